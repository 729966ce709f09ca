// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatedcatalogue.h"

#include <QString>
#include <cstdlib>

namespace bench {

namespace {

// splitmix64: a small generator whose output depends on nothing but the seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    long long between(long long lo, long long hi) {
        return lo + (long long)(next() % std::uint64_t(hi - lo + 1));
    }
    // True with the given chance in percent.
    bool percent(int chance) { return between(0, 99) < chance; }

private:
    std::uint64_t m_state;
};

const char* const Constellations[] = {
    "And", "Ant", "Aps", "Aqr", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam", "Cnc", "CVn",
    "CMa", "CMi", "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Col", "Com", "CrA",
    "CrB", "Crv", "Crt", "Cru", "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru",
    "Her", "Hor", "Hya", "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup", "Lyn", "Lyr",
    "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori", "Pav", "Peg", "Per", "Phe", "Pic",
    "Psc", "PsA", "Pup", "Pyx", "Ret", "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Sex", "Tau",
    "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul"};

// The number units / 10^decimals as the catalogue writes it: a "-" when negative, no trailing
// zeros after the point, no point for a whole number.
QString Decimal(long long units, int decimals) {
    const bool negative = units < 0;
    unsigned long long magnitude = negative ? 0ULL - (unsigned long long)units : units;
    unsigned long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    unsigned long long fraction = magnitude % scale;
    int places = decimals;
    while (places > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    QString text = QString::number(magnitude / scale);
    if (places > 0)
        text += QLatin1Char('.') + QString::number(fraction).rightJustified(places, u'0');
    if (negative && magnitude != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString ClassText(Random& random, bool hasDistance) {
    // Roughly the embedded catalogue's mix of letters.
    static const char Letters[] = "KKKKKKKBBBBBBAAAAAAFFFFMMMMGGGOS";
    if (!hasDistance) {
        const long long odd = random.between(0, 199);
        if (odd == 0)
            return QString();
        if (odd == 1)
            return QStringLiteral("N") + QString::number(random.between(0, 9));
        if (odd == 2)
            return QStringLiteral("C") + QString::number(random.between(0, 9));
    }
    const char letter = Letters[random.between(0, sizeof Letters - 2)];
    return QLatin1Char(letter) + QString::number(random.between(0, 9));
}

} // namespace

QByteArray GenerateCatalogueText(int records, std::uint64_t seed) {
    // Written line by line into the text: a catalogue of millions of records is never held as
    // separate strings.
    QByteArray text;
    text.reserve(qsizetype(records) * 66);
    auto line = [&text](const QString& value) {
        text += value.toUtf8();
        text += '\n';
    };
    Random random(seed);
    const QString missing = QStringLiteral("-10000");
    const int constellations = int(std::size(Constellations));
    for (int n = 0; n < records; ++n) {
        if (n == 0) {
            for (const char* sun :
                 {"Sonne", "0", "0", "-10000", "-10000", "4.72", "4.8", "0", "G2"})
                line(QString::fromLatin1(sun));
            continue;
        }
        // The record number makes the name unique; the constellation only varies its start.
        line(QString::fromLatin1(Constellations[random.between(0, constellations - 1)]) +
             QStringLiteral(" Gen ") + QString::number(n));
        line(Decimal(random.between(0, 239999), 4));       // RA [h]
        line(Decimal(random.between(-889564, 892642), 4)); // Dec [deg]
        if (random.percent(48)) {                          // proper motions
            line(Decimal(random.between(-3608, 2229), 1));
            line(Decimal(random.between(-3418, 1167), 1));
        } else {
            line(missing);
            line(missing);
        }
        const bool hasDistance = random.percent(53);
        line(hasDistance ? Decimal(random.between(-730, 1900), 2) : missing); // AbsMag
        line(Decimal(random.between(-146, 1800), 2));                         // VisMag
        line(hasDistance ? Decimal(random.between(1, 49000), 1) : missing);   // Distance
        line(ClassText(random, hasDistance));
    }
    return text;
}

model::CatalogueLines GenerateCatalogue(int records, std::uint64_t seed) {
    return model::CatalogueLines(GenerateCatalogueText(records, seed));
}

} // namespace bench
