// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide state that the window's handlers share.
#pragma once

#include "model/cataloguelines.h"

#include <QtGlobal>
#include <memory>

namespace uhrd {

// The working copy of the catalogue, nine lines a star; absent until the window is first
// shown, released when it is destroyed, never changed in between.
extern std::unique_ptr<model::CatalogueLines> StarLines;
// Index of the next record's name line in StarLines; every catalogue walk starts it at 0.
extern qint32 LineCursor;
// True while no plot run is under way.
extern bool PlotIdle;

} // namespace uhrd
