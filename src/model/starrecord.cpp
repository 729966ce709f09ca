// SPDX-License-Identifier: GPL-3.0-or-later
#include "starrecord.h"

#include "numbertext.h"
#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace uhrd {

void SpectralClassText::assign(QStringView line) {
    m_length = std::min<qsizetype>(line.size(), qsizetype(m_chars.size()));
    std::copy_n(line.begin(), m_length, m_chars.begin());
}

namespace {

// The longest line that is read through a buffer on the stack, without a string of its own.
constexpr qsizetype ShortLine = 64;

bool IsAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Powers of ten that a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The catalogue's own number form, an optional "-", digits, and optionally "." or "," and
// digits, with at most 15 significant digits and 22 decimals: read straight from the bytes, as
// ParseReal reads it (the digits and the power of ten are exact doubles, so one division rounds
// correctly). False for any other text, which ParseReal then reads.
bool ReadCatalogueNumber(QByteArrayView line, double* value) {
    const qsizetype size = line.size();
    qsizetype i = 0;
    const bool negative = size > 0 && line[0] == '-';
    if (negative)
        ++i;
    std::uint64_t digits = 0;
    int count = 0;    // significant digits, leading zeros left out
    int decimals = 0; // digits after the point
    auto readDigits = [&](bool afterPoint) {
        const qsizetype first = i;
        for (; i < size && line[i] >= '0' && line[i] <= '9'; ++i) {
            const int digit = line[i] - '0';
            decimals += afterPoint ? 1 : 0;
            if (count == 0 && digit == 0)
                continue;
            if (++count <= 15)
                digits = digits * 10 + unsigned(digit);
        }
        return i > first;
    };
    if (!readDigits(false))
        return false;
    if (i < size && (line[i] == '.' || line[i] == ',')) {
        ++i;
        if (!readDigits(true))
            return false;
    }
    if (i != size || count > 15 || decimals > 22)
        return false;
    const double magnitude = count == 0 ? 0.0 : double(digits) / ExactPowersOfTen[decimals];
    *value = negative ? -magnitude : magnitude;
    return true;
}

// ParseReal of a line given as UTF-8. The catalogue's numbers are short ASCII lines, read
// straight from the bytes or widened in place.
double ParseUtf8Real(QByteArrayView line) {
    if (double value = 0; ReadCatalogueNumber(line, &value))
        return value;
    if (line.size() > ShortLine || !IsAscii(line))
        return ParseReal(Utf8LineText(line));
    char16_t text[ShortLine];
    for (qsizetype i = 0; i < line.size(); ++i)
        text[i] = char16_t(static_cast<unsigned char>(line[i]));
    return ParseReal(QStringView(text, line.size()));
}

} // namespace

TStarRecord ReadRecordAt(const CatalogueLines& lines, qsizetype nameLine) {
    TStarRecord record;
    double* const numbers[] = {&record.RA,     &record.Dec,    &record.PmRA,    &record.PmDec,
                               &record.AbsMag, &record.VisMag, &record.Distance};
    QByteArrayView values[LinesPerStar - 1];
    lines.utf8Lines(nameLine + 1, values, LinesPerStar - 1);
    for (std::size_t k = 0; k < std::size(numbers); ++k)
        *numbers[k] = ParseUtf8Real(values[k]);
    // The class keeps its first three characters: as bytes when they are ASCII.
    const QByteArrayView classLine = values[LinesPerStar - 2];
    const QByteArrayView first = classLine.first(std::min<qsizetype>(classLine.size(), 3));
    if (IsAscii(first)) {
        char16_t text[3] = {};
        for (qsizetype i = 0; i < first.size(); ++i)
            text[i] = char16_t(first[i]);
        record.SpClass.assign(QStringView(text, first.size()));
    } else {
        record.SpClass.assign(Utf8LineText(classLine));
    }
    return record;
}

QHash<QString, qsizetype> FirstNameLines(const CatalogueLines& lines) {
    QHash<QString, qsizetype> nameLines;
    for (qsizetype first = 0; first + LinesPerStar <= lines.size(); first += LinesPerStar) {
        const QString name = lines[first];
        if (!nameLines.contains(name))
            nameLines.insert(name, first);
    }
    return nameLines;
}

} // namespace uhrd
