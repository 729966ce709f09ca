// SPDX-License-Identifier: GPL-3.0-or-later
// A synthetic star catalogue of any size, for measuring how costs grow with the catalogue.
#pragma once

#include "model/cataloguelines.h"

#include <QByteArray>
#include <cstdint>

namespace bench {

// A catalogue of the given number of records, nine lines each, in the embedded catalogue's
// format and with a similar mix of values: "Sonne" first, then unique names (also when letter
// case is ignored) of 8 to 16 characters, numbers with up to four decimals and a point, -10000
// for the two proper motions of about half the records and for absolute magnitude and distance
// of about 47 % of them, class letters O to M with a subclass digit, and a few N, C and empty
// classes among the records without a distance. The same arguments always give the same text:
// UTF-8, one line a line, each ended by a line feed.
QByteArray GenerateCatalogueText(int records, std::uint64_t seed = 1);

// The generated catalogue's lines as the program holds a catalogue text read from a resource or
// a file.
model::CatalogueLines GenerateCatalogue(int records, std::uint64_t seed = 1);

} // namespace bench
