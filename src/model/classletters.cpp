// SPDX-License-Identifier: GPL-3.0-or-later
#include "classletters.h"

namespace model {

int ClassIndex(QStringView spClass) {
    int k = 1;
    if (spClass.isEmpty())
        return k;
    for (int i = 1; i <= 8; ++i) {
        if (spClass[0] == QChar(ClassLetters[i - 1]))
            k = i;
    }
    return k;
}

int SubclassDigit(QStringView spClass) {
    if (spClass.size() < 2)
        return 0;
    const char16_t c = spClass[1].unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

double SpectralPosition(QStringView spClass) {
    // The whole part is added as one exact integer, so every class lands on the double nearest
    // its decimal position: (0.2 + 1) - 1 would miss 0.2 by one unit in the last place.
    return SubclassDigit(spClass) / 10.0 + (ClassIndex(spClass) - 1);
}

} // namespace model
