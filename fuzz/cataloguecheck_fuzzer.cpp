// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the check of catalogue files: any bytes are either refused with a message or accepted,
// never a crash, a hang or a read outside the bytes (AddressSanitizer watches the input, which
// libFuzzer hands over in a buffer of exactly its size). What is accepted must keep the rules
// the check promises: the number form, the marks of values not given, values that make sense,
// names without control characters, visible, and not alike after normalisation and case
// folding; class lines of a capital letter and a digit, or empty.
#include "fuzzcommon.h"

#include "model/cataloguecheck.h"
#include "model/floatingpointoverflow.h"
#include "model/numbertext.h"

#include <QByteArrayView>
#include <QSet>
#include <cstdint>

namespace {

// An optional "-", digits, optionally "." or "," and digits; nothing else.
bool IsPlainNumber(const QString& line) {
    int digitsBefore = 0, separators = 0, digitsAfter = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'-' && i == 0)
            continue;
        if (c >= u'0' && c <= u'9')
            ++(separators == 0 ? digitsBefore : digitsAfter);
        else if ((c == u'.' || c == u',') && separators == 0)
            ++separators;
        else
            return false;
    }
    return digitsBefore > 0 && (separators == 0 || digitsAfter > 0);
}

// What the values of lines 2 to 8 may be, -10000 aside where it marks a value not given.
bool ExpectedToMakeSense(int k, double value) {
    switch (k) {
    case 0: // right ascension [h]
        return value >= 0 && value < 24;
    case 1: // declination [deg]
        return value >= -90 && value <= 90;
    case 2: // proper motions
    case 3:
        return value >= -100000 && value <= 100000;
    case 4: // magnitudes [mag]
    case 5:
        return value >= -30 && value <= 30;
    default: // distance [ly]
        return value >= 0 && value <= 1e6;
    }
}

// The name with its format characters left out and without blanks at the end.
QString SeenPart(const QString& name) {
    QString seen;
    const QList<uint> points = name.toUcs4();
    for (uint c : points)
        if (QChar::category(c) != QChar::Other_Format)
            seen += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    while (!seen.isEmpty() && seen.back().isSpace())
        seen.chop(1);
    return seen;
}

// A capital letter and a digit, or nothing.
bool IsClassForm(const QString& line) {
    return line.isEmpty() || (line.size() == 2 && line[0] >= u'A' && line[0] <= u'Z' &&
                              line[1] >= u'0' && line[1] <= u'9');
}

bool HasControl(const QString& name) {
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            return true;
    return false;
}

void CheckAccepted(const model::CatalogueCheck& check, QByteArrayView bytes) {
    const model::CatalogueLines& lines = check.lines;
    if (lines.isEmpty() || lines.size() % 9 != 0)
        fuzz::Fail("CheckCatalogue", QString::fromUtf8(bytes), "accepted a line count not 9n");
    if (check.line != 0)
        fuzz::Fail("CheckCatalogue", QString::fromUtf8(bytes), "accepted with a fault line");
    QSet<QString> names;
    for (qsizetype base = 0; base < lines.size(); base += 9) {
        const QString& name = lines[base];
        if (name.isEmpty())
            fuzz::Fail("CheckCatalogue", name, "accepted an empty name");
        if (HasControl(name))
            fuzz::Fail("CheckCatalogue", name, "accepted a control character in a name");
        if (name.toUcs4().size() > model::MaxNameCharacters)
            fuzz::Fail("CheckCatalogue", name.left(100), "accepted a name too long");
        // Names that differ in less than the check ignores (format characters, blanks at the
        // end, composed or decomposed letters, letter case) are never both accepted.
        const QString key = SeenPart(name).normalized(QString::NormalizationForm_C).toCaseFolded();
        if (key.trimmed().isEmpty())
            fuzz::Fail("CheckCatalogue", name, "accepted a name of blanks and format characters");
        if (!IsClassForm(lines[base + 8]))
            fuzz::Fail("CheckCatalogue", lines[base + 8], "accepted a class line not of the form");
        if (names.contains(key))
            fuzz::Fail("CheckCatalogue", name, "accepted a name twice");
        names.insert(key);
        double values[7];
        for (int k = 0; k < 7; ++k) {
            const QString& line = lines[base + 1 + k];
            if (!IsPlainNumber(line))
                fuzz::Fail("CheckCatalogue", line, "accepted a value line that is no number");
            try {
                values[k] = model::ParseReal(line);
            } catch (const model::FloatingPointOverflow&) {
                fuzz::Fail("CheckCatalogue", line, "accepted a number too large for a double");
            }
            if (line.contains(u'\n') || line.contains(u'\r'))
                fuzz::Fail("CheckCatalogue", line, "kept a line break in a line");
        }
        // -10000 only for the proper motions and absolute magnitude and distance, in pairs.
        const double missing = -10000;
        if (values[0] == missing || values[1] == missing || values[5] == missing)
            fuzz::Fail("CheckCatalogue", name, "accepted -10000 where a value is required");
        if ((values[2] == missing) != (values[3] == missing) ||
            (values[4] == missing) != (values[6] == missing))
            fuzz::Fail("CheckCatalogue", name, "accepted -10000 in only one line of a pair");
        for (int k = 0; k < 7; ++k)
            if (!ExpectedToMakeSense(k, values[k]) && !(values[k] == missing && (k == 4 || k == 6)))
                fuzz::Fail("CheckCatalogue", lines[base + 1 + k], "accepted a senseless value");
        for (int k = 0; k < 9; ++k)
            if (lines[base + k].contains(u'\r'))
                fuzz::Fail("CheckCatalogue", lines[base + k], "kept a carriage return");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const model::CatalogueCheck check = model::CheckCatalogue(bytes);
    if (check.accepted()) {
        CheckAccepted(check, bytes);
    } else {
        if (check.error().isEmpty())
            fuzz::Fail("CheckCatalogue", QString::fromUtf8(bytes), "refused without a message");
        if (!check.lines.isEmpty())
            fuzz::Fail("CheckCatalogue", QString::fromUtf8(bytes), "refused but gave lines");
        if (check.line < 0 || check.line > bytes.count('\n') + 1)
            fuzz::Fail("CheckCatalogue", QString::fromUtf8(bytes), "named a line not there");
    }
    return 0;
}
