// SPDX-License-Identifier: GPL-3.0-or-later
// The filters that decide which catalogue stars the star list holds.
#pragma once

#include "starrecord.h"

namespace model {

// One filter per radio button under "Auswahl".
enum class StarFilter {
    All,        // "alle Sterne"
    Distance,   // "Sterne bis": nearer than the distance limit [ly]
    Brightness, // "Sterne heller als": brighter than the magnitude limit [mag]
    North,      // "nördlicher Sternhimmel": declination 0 or more
    South,      // "südlicher Sternhimmel": declination 0 or less
};

// Whether the star list takes the record: it needs a distance of 0 or more and must pass the
// filter; both limits are strict, both hemispheres include the celestial equator.
bool IsListed(const TStarRecord& record, StarFilter filter, double distanceLimit,
              double magnitudeLimit);

} // namespace model
