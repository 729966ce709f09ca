// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemreason.h"

#include <cstring>

namespace model {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace model
