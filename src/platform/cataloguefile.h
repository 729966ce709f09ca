// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a catalogue file: only a regular file or standard input, never more than the check
// accepts, then the check of its bytes.
#pragma once

#include "model/cataloguecheck.h"

#include <QString>

namespace platform {

// Reads a catalogue file, after making sure it is a regular file and not too large, and checks
// it; "-" reads standard input. Nothing else is opened: a pipe or a device is refused (reading
// a pipe that no one writes would wait for ever). The path may hold bytes kept by ArgumentText.
// A refusal's error() names the file as well.
model::CatalogueCheck ReadCatalogueFile(const QString& path,
                                        const model::CheckProgress& progress = {});

} // namespace platform
