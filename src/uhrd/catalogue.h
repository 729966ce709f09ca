// The star catalogue: nine lines a star (name, RA, Dec, PmRA, PmDec, AbsMag, VisMag, Distance,
// class), read record by record from StarLines at LineCursor.
#pragma once

#include "starrecord.h"

#include <QString>
#include <QStringList>

namespace uhrd {

// Fills the record from the eight value lines after the name line at LineCursor and moves
// LineCursor 9 on, to the next record's name line.
void ReadStarRecord(TStarRecord& record);

// The lines of a text resource or file in UTF-8, one item a line, kept exactly (trailing
// blanks included); a final line break ends the last line.
QStringList SplitLines(const QByteArray& utf8);
QStringList ReadResourceLines(const QString& path);

// The catalogue and the example-star list that the program carries.
QStringList EmbeddedCatalogue();
QStringList EmbeddedExampleStars();

} // namespace uhrd
