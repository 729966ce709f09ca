// SPDX-License-Identifier: GPL-3.0-or-later
// One star's values after its name, as the catalogue's eight value lines give them.
#pragma once

#include "cataloguelines.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <array>

namespace uhrd {

// Stands for a value that the catalogue does not give.
inline constexpr double MissingValue = -10000;

// Lines of one star in a catalogue: name, RA, Dec, PmRA, PmDec, AbsMag, VisMag, Distance, class.
inline constexpr int LinesPerStar = 9;

// A spectral class text of at most 3 characters, held inside the record.
class SpectralClassText {
public:
    SpectralClassText() = default;
    explicit SpectralClassText(QStringView line) { assign(line); }
    // Keeps the first three characters of the line, or the whole line when shorter.
    void assign(QStringView line);
    QStringView view() const { return QStringView(m_chars.data(), m_length); }
    QString toString() const { return view().toString(); }
    bool operator==(QStringView other) const { return view() == other; }

private:
    std::array<QChar, 3> m_chars{};
    qsizetype m_length = 0;
};

struct TStarRecord {
    double RA = 0;       // right ascension [h]
    double Dec = 0;      // declination, north positive [deg]
    double PmRA = 0;     // proper motion in right ascension [0.01 arcsec/yr]
    double PmDec = 0;    // proper motion in declination [0.01 arcsec/yr]
    double AbsMag = 0;   // absolute magnitude [mag]
    double VisMag = 0;   // apparent visual magnitude [mag]
    double Distance = 0; // distance from the Sun [ly]
    SpectralClassText SpClass;
};

// The record of the star whose name line is `nameLine`: the seven numbers read with ParseReal,
// the class line cut to three characters. The lines nameLine + 1 to nameLine + 8 must exist.
TStarRecord ReadRecordAt(const CatalogueLines& lines, qsizetype nameLine);

// Each name's line in the catalogue lines, as a walk from the start finds the name: the first
// star bearing it (a later namesake is never reached).
QHash<QString, qsizetype> FirstNameLines(const CatalogueLines& lines);

} // namespace uhrd
