// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's four optional overlays, one per check box.
#pragma once

namespace model {

// Which overlays a painting draws.
struct Overlays {
    bool axes = false;         // "Achsen": scales and axis titles
    bool grid = false;         // "Hilfslinien"
    bool regionNames = false;  // "HRD beschriften"
    bool exampleStars = false; // "Beispielsterne"
};

} // namespace model
