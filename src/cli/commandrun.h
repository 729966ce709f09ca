// SPDX-License-Identifier: GPL-3.0-or-later
// A run without the window: the same window, never shown, driven through the handlers that a
// user's clicks run, then the outputs written.
#pragma once

#include "model/cataloguelines.h"
#include "model/commandline.h"

#include <cstdio>

namespace cli {

// The steps and outputs of the options in the window, unseen: overlays, selection, star, plot,
// then the files (picture, table, worksheet), then the printed lists. Lines go to `out`, messages
// to `err`, in UTF-8; every write to `out` is checked.
int RunWithoutWindow(const model::CommandLine& options, const model::CatalogueLines& catalogue,
                     std::FILE* out, std::FILE* err);

} // namespace cli
