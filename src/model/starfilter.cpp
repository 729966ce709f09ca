// SPDX-License-Identifier: GPL-3.0-or-later
#include "starfilter.h"

namespace model {

bool IsListed(const TStarRecord& record, StarFilter filter, double distanceLimit,
              double magnitudeLimit) {
    if (!(record.Distance >= 0))
        return false;
    switch (filter) {
    case StarFilter::All:
        return true;
    case StarFilter::Distance:
        return record.Distance < distanceLimit;
    case StarFilter::Brightness:
        return record.VisMag < magnitudeLimit;
    case StarFilter::North:
        return record.Dec >= 0;
    case StarFilter::South:
        return record.Dec <= 0;
    }
    return false;
}

} // namespace model
