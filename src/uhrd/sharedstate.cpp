// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharedstate.h"

namespace uhrd {

std::unique_ptr<model::CatalogueLines> StarLines;
qint32 LineCursor = 0;
bool PlotIdle = true;

} // namespace uhrd
