// SPDX-License-Identifier: GPL-3.0-or-later
// Spectral classes: the letters the diagram places and a class text's position among them.
#pragma once

#include <QStringView>

namespace model {

// The class letters of the horizontal axis, O at the left; index 1 is O, index 8 is S.
inline constexpr char16_t ClassLetters[] = u"OBAFGKMS";

// Index 1..8 of the class text's first character in ClassLetters; 1 (O) for any other letter,
// lower case or an empty text.
int ClassIndex(QStringView spClass);

// The subclass digit 0..9 from the second character; 0 when it is missing or not a digit.
int SubclassDigit(QStringView spClass);

// Class index minus 1 plus a tenth of the subclass digit: O0 is 0, G2 is 4.2, S9 is 7.9.
double SpectralPosition(QStringView spClass);

} // namespace model
