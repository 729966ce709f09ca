// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguecheck.h"

#include "floatingpointoverflow.h"
#include "foldedset.h"
#include "numbertext.h"
#include "starrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <array>
#include <vector>

namespace uhrd {

namespace {

// What lines 2 to 8 of a star hold, for the messages: as subject and after "bei der".
const std::array<const char*, 7> ValueNames = {"Rektaszension",
                                               "Deklination",
                                               "Eigenbewegung in Rektaszension",
                                               "Eigenbewegung in Deklination",
                                               "absolute Helligkeit",
                                               "visuelle Helligkeit",
                                               "Entfernung"};
const std::array<const char*, 7> ValueNamesAfterBeiDer = {"Rektaszension",
                                                          "Deklination",
                                                          "Eigenbewegung in Rektaszension",
                                                          "Eigenbewegung in Deklination",
                                                          "absoluten Helligkeit",
                                                          "visuellen Helligkeit",
                                                          "Entfernung"};

// Offsets of the value lines within a star, counted from its name line.
enum ValueLine { RA = 1, Dec, PmRA, PmDec, AbsMag, VisMag, Distance };

QString ValueName(int offset) {
    return QString::fromUtf8(ValueNames[std::size_t(offset - 1)]);
}

QString ValueNameAfterBeiDer(int offset) {
    return QString::fromUtf8(ValueNamesAfterBeiDer[std::size_t(offset - 1)]);
}

QString TooLarge() {
    return QStringLiteral("die Datei ist größer als %1 MB.").arg(MaxCatalogueBytes / 1000000);
}

CatalogueCheck Refusal(int line, const QString& fault) {
    CatalogueCheck check;
    check.line = line;
    check.fault = fault;
    return check;
}

// The offset of the first byte that is not part of well-formed UTF-8, or -1 when all is.
// Overlong forms, surrogates and code points beyond U+10FFFF count as faults.
qsizetype FirstInvalidUtf8(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80; // the range of the second byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        if (size - i < length)
            return i;
        if (data[i + 1] < low || data[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k)
            if (data[i + k] < 0x80 || data[i + k] > 0xBF)
                return i;
        i += length;
    }
    return -1;
}

int LineOfOffset(QByteArrayView bytes, qsizetype offset) {
    return int(bytes.first(offset).count('\n')) + 1;
}

// Reads well-formed UTF-8 text line by line: LF or CR LF ends a line, a final line break ends
// the last line. Each line is decoded into the string given, whose memory is used again.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : m_bytes(bytes) {}
    // The offset of the line that the next call reads.
    qsizetype offset() const { return m_start; }
    bool next(QString& line) {
        if (m_start >= m_bytes.size())
            return false;
        qsizetype end = m_bytes.indexOf('\n', m_start);
        const bool broken = end >= 0;
        if (!broken)
            end = m_bytes.size();
        qsizetype stop = end;
        if (broken && stop > m_start && m_bytes[stop - 1] == '\r')
            --stop;
        const QByteArrayView text = m_bytes.sliced(m_start, stop - m_start);
        line.resize(text.size());
        line.truncate(m_decoder.appendToBuffer(line.data(), text) - line.constData());
        m_start = end + 1;
        return true;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_start = 0;
    // A byte order mark inside a line is a character of the line.
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                         QStringConverter::Flag::ConvertInitialBom};
};

// The text of the line that starts at `start`, without its line end.
QByteArrayView LineAt(QByteArrayView bytes, qsizetype start) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        end = bytes.size();
    if (end > start && bytes[end - 1] == '\r')
        --end;
    return bytes.sliced(start, end - start);
}

using StarText = std::array<QString, std::size_t(LinesPerStar)>;

// The catalogue's number form: an optional "-", digits, optionally "." or "," and digits.
bool IsCatalogueNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    auto digits = [&] {
        const qsizetype first = i;
        while (i < size && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i > first;
    };
    if (i < size && text[i] == u'-')
        ++i;
    if (!digits())
        return false;
    if (i < size && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        if (!digits())
            return false;
    }
    return i == size;
}

// A line as it may be quoted in a message: at most 40 characters.
QString QuotedLine(const QString& line) {
    constexpr qsizetype Shown = 40;
    const QString shown = line.size() > Shown ? line.left(Shown) + u'…' : line;
    return u'„' + shown + u'“';
}

// Checks the value lines of a star whose name stands in line `base`: the number form and the
// marks of values not given.
CatalogueCheck CheckValues(const StarText& star, int base) {
    std::array<double, std::size_t(LinesPerStar)> values{};
    for (int offset = RA; offset <= Distance; ++offset) {
        const QString& line = star[std::size_t(offset)];
        const int number = base + offset;
        if (!IsCatalogueNumber(line))
            return Refusal(number, QStringLiteral("%1 ist keine Zahl (%2 erwartet, z. B. „4.72“ "
                                                  "oder „-10000“).")
                                       .arg(QuotedLine(line), ValueName(offset)));
        try {
            values[std::size_t(offset)] = ParseReal(line);
        } catch (const uhrd::FloatingPointOverflow&) {
            return Refusal(number,
                           QStringLiteral("die Zahl ist zu groß (%1).").arg(ValueName(offset)));
        }
    }
    for (int offset : {int(RA), int(Dec), int(VisMag)})
        if (values[std::size_t(offset)] == MissingValue)
            return Refusal(base + offset,
                           QStringLiteral("-10000 (Wert nicht angegeben) ist bei der %1 nicht "
                                          "erlaubt, nur bei Eigenbewegung, absoluter Helligkeit "
                                          "und Entfernung.")
                               .arg(ValueNameAfterBeiDer(offset)));
    for (auto [one, other] : {std::pair{int(PmRA), int(PmDec)}, {int(AbsMag), int(Distance)}}) {
        const bool oneMissing = values[std::size_t(one)] == MissingValue;
        const bool otherMissing = values[std::size_t(other)] == MissingValue;
        if (oneMissing == otherMissing)
            continue;
        const int missing = oneMissing ? one : other;
        const int given = oneMissing ? other : one;
        return Refusal(base + missing,
                       QStringLiteral("-10000 (Wert nicht angegeben) bei der %1, aber Zeile %2 "
                                      "gibt die %3 an; beide fehlen nur zusammen.")
                           .arg(ValueNameAfterBeiDer(missing))
                           .arg(base + given)
                           .arg(ValueName(given)));
    }
    return {};
}

} // namespace

QString CatalogueCheck::error() const {
    QString text;
    if (!file.isEmpty())
        text = QStringLiteral("Die Katalogdatei „%1“ wird nicht verwendet: ")
                   .arg(QDir::toNativeSeparators(file));
    if (line > 0)
        text += QStringLiteral("Zeile %1: ").arg(line);
    return text + fault;
}

namespace {

// The check of the bytes; `owner`, when given, holds them, and the lines share its memory.
CatalogueCheck CheckBytes(QByteArrayView bytes, const QByteArray* owner,
                          const CheckProgress& progress) {
    if (bytes.size() > MaxCatalogueBytes)
        return Refusal(0, TooLarge());
    qsizetype skipped = 0; // a byte order mark
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        skipped = 3;
        bytes = bytes.sliced(skipped);
    }
    if (const qsizetype bad = FirstInvalidUtf8(bytes); bad >= 0)
        return Refusal(
            LineOfOffset(bytes, bad),
            QStringLiteral("kein UTF-8-Text (Byte %1 der Datei).").arg(skipped + bad + 1));

    // The names seen so far, with letter case ignored; the names stay in the text.
    const qsizetype expectedStars = bytes.count('\n') / LinesPerStar + 1;
    std::vector<qsizetype> nameStarts;
    nameStarts.reserve(std::size_t(expectedStars));
    FoldedSet names([&](qsizetype star) {
        return QString::fromUtf8(LineAt(bytes, nameStarts[std::size_t(star)])).toCaseFolded();
    });
    names.reserve(expectedStars);
    // Star by star, so that a line too many or too few is found where it lies, and a broken
    // file is refused before much of it is taken in.
    LineReader reader(bytes);
    StarText star;
    int stars = 0;
    for (int base = 1;; base += LinesPerStar) {
        const qsizetype nameStart = reader.offset();
        if (progress && stars % 4096 == 0)
            progress(nameStart, bytes.size());
        int read = 0;
        while (read < LinesPerStar && reader.next(star[std::size_t(read)]))
            ++read;
        if (read == 0)
            break;
        if (read < LinesPerStar)
            return Refusal(base,
                           QStringLiteral("der letzte Stern ist unvollständig: die Datei hat %1 "
                                          "Zeilen, das ist kein Vielfaches von neun (neun Zeilen "
                                          "je Stern).")
                               .arg(base - 1 + read));
        const QString& name = star[0];
        if (name.isEmpty())
            return Refusal(base, QStringLiteral("der Name des Sterns fehlt (leere Zeile)."));
        nameStarts.push_back(nameStart);
        if (const qsizetype earlier = names.insert(stars, name.toCaseFolded()); earlier >= 0)
            return Refusal(base, QStringLiteral("der Name %1 steht schon in Zeile %2 "
                                                "(Groß- und Kleinschreibung zählen nicht).")
                                     .arg(QuotedLine(name))
                                     .arg(earlier * LinesPerStar + 1));
        if (CatalogueCheck values = CheckValues(star, base); !values.accepted())
            return values;
        ++stars;
    }
    if (stars == 0)
        return Refusal(0, QStringLiteral("die Datei enthält keinen Stern."));
    // The lines keep the offsets found here, counted in the whole text.
    for (qsizetype& start : nameStarts)
        start += owner ? skipped : 0;
    CatalogueCheck check;
    check.lines =
        CatalogueLines::FromRecordStarts(owner ? *owner : bytes.toByteArray(),
                                         std::move(nameStarts), qsizetype(stars) * LinesPerStar);
    return check;
}

} // namespace

CatalogueCheck CheckCatalogue(QByteArrayView bytes, const CheckProgress& progress) {
    return CheckBytes(bytes, nullptr, progress);
}

CatalogueCheck CheckCatalogue(const QByteArray& bytes, const CheckProgress& progress) {
    return CheckBytes(bytes, &bytes, progress);
}

CatalogueCheck ReadCatalogueFile(const QString& path, const CheckProgress& progress) {
    auto refuse = [&](const QString& fault) {
        CatalogueCheck check = Refusal(0, fault);
        check.file = path;
        return check;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(QStringLiteral("die Datei gibt es nicht."));
    if (info.isDir())
        return refuse(QStringLiteral("das ist ein Ordner, keine Datei."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("sie lässt sich nicht öffnen (%1).").arg(file.errorString()));
    if (file.size() > MaxCatalogueBytes)
        return refuse(TooLarge());
    // A device may tell no size: read at most one byte more than allowed.
    const QByteArray bytes = file.read(MaxCatalogueBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("sie lässt sich nicht lesen (%1).").arg(file.errorString()));
    CatalogueCheck check = CheckCatalogue(bytes, progress);
    if (!check.accepted())
        check.file = path;
    return check;
}

} // namespace uhrd
