// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs' writers, as the window's actions use them: the diagram as PNG, PDF or SVG, the
// star list as a table, the printout.
#pragma once

#include "uhrd/windowactions.h"

namespace output {

uhrd::WindowWriters OutputWriters();

} // namespace output
