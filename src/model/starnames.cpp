// SPDX-License-Identifier: GPL-3.0-or-later
#include "starnames.h"

#include "starrecord.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

namespace model {

namespace {

// The 88 constellations' abbreviations, folded.
const QSet<QString>& Constellations() {
    static const QSet<QString> abbreviations = [] {
        static const char* const names[] = {
            "And", "Ant", "Aps", "Aql", "Aqr", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam",
            "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "CMa", "CMi", "Cnc",
            "Col", "Com", "CrA", "CrB", "Crt", "Cru", "Crv", "CVn", "Cyg", "Del", "Dor",
            "Dra", "Equ", "Eri", "For", "Gem", "Gru", "Her", "Hor", "Hya", "Hyi", "Ind",
            "Lac", "Leo", "Lep", "Lib", "LMi", "Lup", "Lyn", "Lyr", "Men", "Mic", "Mon",
            "Mus", "Nor", "Oct", "Oph", "Ori", "Pav", "Peg", "Per", "Phe", "Pic", "PsA",
            "Psc", "Pup", "Pyx", "Ret", "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Sex",
            "Tau", "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul"};
        static_assert(std::size(names) == 88);
        QSet<QString> set;
        for (const char* name : names)
            set.insert(QString::fromLatin1(name).toCaseFolded());
        return set;
    }();
    return abbreviations;
}

bool IsConstellation(const QString& word) {
    return Constellations().contains(word);
}

// The Greek small letters α (U+03B1) to ω (U+03C9), final sigma included, written out as the
// catalogue writes them.
constexpr std::array<const char*, 25> GreekLetterNames = {
    "alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
    "kappa", "lambda", "my",      "ny",    "xi",      "omikron", "pi",   "rho",   "sigma",
    "sigma", "tau",    "ypsilon", "phi",   "chi",     "psi",     "omega"};

// Other spellings of the Greek letters' names, and the catalogue's.
QString CatalogueSpelling(const QString& word) {
    static const std::pair<const char*, const char*> spellings[] = {
        {"mu", "my"},           {"nu", "ny"},  {"omicron", "omikron"},
        {"upsilon", "ypsilon"}, {"ksi", "xi"}, {"jota", "iota"}};
    for (const auto& [other, catalogue] : spellings)
        if (word == QLatin1String(other))
            return QString::fromLatin1(catalogue);
    return word;
}

// The short forms of the Greek letters' names in astronomers' lists ("alf Cen"). "Del" is also
// the constellation Delphinus, so a short form is read as a letter only beside a constellation.
QString LetterOfShortForm(const QString& word) {
    static const std::pair<const char*, const char*> shortForms[] = {
        {"alf", "alpha"},   {"alp", "alpha"},   {"bet", "beta"},    {"gam", "gamma"},
        {"del", "delta"},   {"eps", "epsilon"}, {"zet", "zeta"},    {"tet", "theta"},
        {"the", "theta"},   {"iot", "iota"},    {"kap", "kappa"},   {"lam", "lambda"},
        {"omi", "omikron"}, {"sig", "sigma"},   {"ups", "ypsilon"}, {"ome", "omega"}};
    for (const auto& [shortForm, letter] : shortForms)
        if (word == QLatin1String(shortForm))
            return QString::fromLatin1(letter);
    return {};
}

// The constellations' names in the genitive, as they follow a letter or number ("Alpha
// Centauri", "61 Cygni", "ε Eridani"), and their abbreviations; folded.
const QHash<QString, QString>& Genitives() {
    static const QHash<QString, QString> genitives = [] {
        static const std::pair<const char*, const char*> names[] = {{"andromedae", "and"},
                                                                    {"antliae", "ant"},
                                                                    {"apodis", "aps"},
                                                                    {"aquilae", "aql"},
                                                                    {"aquarii", "aqr"},
                                                                    {"arae", "ara"},
                                                                    {"arietis", "ari"},
                                                                    {"aurigae", "aur"},
                                                                    {"bootis", "boo"},
                                                                    {"caeli", "cae"},
                                                                    {"camelopardalis", "cam"},
                                                                    {"capricorni", "cap"},
                                                                    {"carinae", "car"},
                                                                    {"cassiopeiae", "cas"},
                                                                    {"centauri", "cen"},
                                                                    {"cephei", "cep"},
                                                                    {"ceti", "cet"},
                                                                    {"chamaeleontis", "cha"},
                                                                    {"circini", "cir"},
                                                                    {"canis majoris", "cma"},
                                                                    {"canis minoris", "cmi"},
                                                                    {"cancri", "cnc"},
                                                                    {"columbae", "col"},
                                                                    {"comae berenices", "com"},
                                                                    {"coronae australis", "cra"},
                                                                    {"coronae borealis", "crb"},
                                                                    {"crateris", "crt"},
                                                                    {"crucis", "cru"},
                                                                    {"corvi", "crv"},
                                                                    {"canum venaticorum", "cvn"},
                                                                    {"cygni", "cyg"},
                                                                    {"delphini", "del"},
                                                                    {"doradus", "dor"},
                                                                    {"draconis", "dra"},
                                                                    {"equulei", "equ"},
                                                                    {"eridani", "eri"},
                                                                    {"fornacis", "for"},
                                                                    {"geminorum", "gem"},
                                                                    {"gruis", "gru"},
                                                                    {"herculis", "her"},
                                                                    {"horologii", "hor"},
                                                                    {"hydrae", "hya"},
                                                                    {"hydri", "hyi"},
                                                                    {"indi", "ind"},
                                                                    {"lacertae", "lac"},
                                                                    {"leonis", "leo"},
                                                                    {"leporis", "lep"},
                                                                    {"librae", "lib"},
                                                                    {"leonis minoris", "lmi"},
                                                                    {"lupi", "lup"},
                                                                    {"lyncis", "lyn"},
                                                                    {"lyrae", "lyr"},
                                                                    {"mensae", "men"},
                                                                    {"microscopii", "mic"},
                                                                    {"monocerotis", "mon"},
                                                                    {"muscae", "mus"},
                                                                    {"normae", "nor"},
                                                                    {"octantis", "oct"},
                                                                    {"ophiuchi", "oph"},
                                                                    {"orionis", "ori"},
                                                                    {"pavonis", "pav"},
                                                                    {"pegasi", "peg"},
                                                                    {"persei", "per"},
                                                                    {"phoenicis", "phe"},
                                                                    {"pictoris", "pic"},
                                                                    {"piscis austrini", "psa"},
                                                                    {"piscium", "psc"},
                                                                    {"puppis", "pup"},
                                                                    {"pyxidis", "pyx"},
                                                                    {"reticuli", "ret"},
                                                                    {"sagittae", "sge"},
                                                                    {"sagittarii", "sgr"},
                                                                    {"scorpii", "sco"},
                                                                    {"sculptoris", "scl"},
                                                                    {"scuti", "sct"},
                                                                    {"serpentis", "ser"},
                                                                    {"sextantis", "sex"},
                                                                    {"tauri", "tau"},
                                                                    {"telescopii", "tel"},
                                                                    {"trianguli", "tri"},
                                                                    {"trianguli australis", "tra"},
                                                                    {"tucanae", "tuc"},
                                                                    {"ursae majoris", "uma"},
                                                                    {"ursae minoris", "umi"},
                                                                    {"velorum", "vel"},
                                                                    {"virginis", "vir"},
                                                                    {"volantis", "vol"},
                                                                    {"vulpeculae", "vul"}};
        static_assert(std::size(names) == 88);
        QHash<QString, QString> table;
        for (const auto& [genitive, abbreviation] : names)
            table.insert(QString::fromLatin1(genitive), QString::fromLatin1(abbreviation));
        return table;
    }();
    return genitives;
}

// The words with a constellation's genitive after the first word written as its abbreviation
// ("epsilon eridani" as "epsilon eri"); names of two words first.
QStringList WithAbbreviatedGenitive(QStringList words) {
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (i + 1 < words.size()) {
            const auto two = Genitives().constFind(words[i] + u' ' + words[i + 1]);
            if (two != Genitives().cend()) {
                words[i] = *two;
                words.removeAt(i + 1);
                return words;
            }
        }
        const auto one = Genitives().constFind(words[i]);
        if (one != Genitives().cend()) {
            words[i] = *one;
            return words;
        }
    }
    return words;
}

QString Joined(const QStringList& words) {
    return words.join(QString());
}

// The designation of a name and its proper name: the parts before and after the first comma.
std::pair<QString, QString> NameParts(const QString& name) {
    const qsizetype comma = name.indexOf(u',');
    if (comma < 0)
        return {name.trimmed(), QString()};
    return {name.left(comma).trimmed(), name.mid(comma + 1).trimmed()};
}

// The restricted edit distance (insertions, deletions, substitutions and swaps of neighbours,
// each counting 1); anything above `bound` gives bound + 1.
int EditDistance(QStringView a, QStringView b, int bound) {
    const int n = int(a.size());
    const int m = int(b.size());
    if (std::abs(n - m) > bound)
        return bound + 1;
    std::vector<int> before(std::size_t(m) + 1), previous(std::size_t(m) + 1),
        current(std::size_t(m) + 1);
    for (int j = 0; j <= m; ++j)
        previous[std::size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowBest = i;
        for (int j = 1; j <= m; ++j) {
            const std::size_t k = std::size_t(j);
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[k] + 1, current[k - 1] + 1, previous[k - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[k - 2] + 1);
            current[k] = d;
            rowBest = std::min(rowBest, d);
        }
        if (rowBest > bound)
            return bound + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[std::size_t(m)], bound + 1);
}

// The query, folded: without blanks, and with each constellation word moved to the front
// ("61 Cyg A" also as "cyg61a"); the first is the query as written.
struct FoldedQuery {
    QString key;
    QStringList orders;
};

FoldedQuery FoldQuery(QStringView query) {
    QStringList words = WithAbbreviatedGenitive(FoldedWords(query));
    // One short form of a Greek letter beside a constellation is read as the letter.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString letter = LetterOfShortForm(words[i]);
        if (letter.isEmpty())
            continue;
        bool besideConstellation = false;
        for (qsizetype j = 0; j < words.size(); ++j)
            besideConstellation |= j != i && IsConstellation(words[j]);
        if (besideConstellation) {
            words[i] = letter;
            break;
        }
    }
    FoldedQuery folded{Joined(words), {}};
    folded.orders << folded.key;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (!IsConstellation(words[i]))
            continue;
        QStringList moved = words;
        moved.move(i, 0);
        folded.orders << Joined(moved);
    }
    return folded;
}

// The closest fit of the query to one star, if any.
struct Fit {
    NameFit fit = NameFit::Near;
    int closeness = 0;
    bool found = false;

    void offer(NameFit f, int c) {
        if (!found || std::tie(f, c) < std::tie(fit, closeness))
            *this = Fit{f, c, true};
    }
};

} // namespace

namespace {

// One line of the alias table: "alias = star" or, with `english` set, "en: English name =
// catalogue name". False for an empty line, a comment or a line of another form (`faulty`
// set for the last).
bool ReadAliasLine(const QString& text, QString* alias, QString* star, bool* english,
                   bool* faulty) {
    QString line = text.trimmed();
    *faulty = false;
    if (line.isEmpty() || line.startsWith(u'#'))
        return false;
    *english = line.startsWith(QLatin1String("en:"));
    if (*english)
        line = line.mid(3);
    const qsizetype equals = line.indexOf(u'=');
    *alias = line.left(equals).trimmed();
    *star = line.mid(equals + 1).trimmed();
    *faulty = equals < 0 || alias->isEmpty() || star->isEmpty() || star->contains(u'=');
    return !*faulty;
}

} // namespace

QList<StarAlias> ReadAliases(const QStringList& lines, QStringList* faults) {
    QList<StarAlias> aliases;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString alias, star;
        bool english = false, faulty = false;
        if (!ReadAliasLine(lines[i], &alias, &star, &english, &faulty)) {
            if (faulty && faults)
                *faults << QCoreApplication::translate(
                               "model::StarNames", "Zeile %1: „Name = Stern“ erwartet, nicht „%2“.")
                               .arg(i + 1)
                               .arg(lines[i].trimmed());
            continue;
        }
        aliases.append({alias, star});
        if (const QString proper = NameParts(alias).second; english && !proper.isEmpty())
            aliases.append({proper, star});
    }
    return aliases;
}

QList<EnglishName> ReadEnglishNames(const QStringList& lines) {
    QList<EnglishName> names;
    for (const QString& line : lines) {
        QString english, name;
        bool isEnglish = false, faulty = false;
        if (ReadAliasLine(line, &english, &name, &isEnglish, &faulty) && isEnglish)
            names.append({english, name});
    }
    return names;
}

WrittenNames::WrittenNames(const QList<EnglishName>& names) {
    for (const EnglishName& entry : names)
        english.insert(entry.name, entry.english);
    // A proper name alone never takes the place of a whole name.
    for (const EnglishName& entry : names) {
        const QString proper = NameParts(entry.name).second;
        const QString englishProper = NameParts(entry.english).second;
        if (!proper.isEmpty() && !englishProper.isEmpty() && !english.contains(proper))
            english.insert(proper, englishProper);
    }
}

QString WrittenStarName(const QString& name, Language language, const WrittenNames& names) {
    if (language != Language::English)
        return name;
    return names.english.value(name, name);
}

QStringList CatalogueNames(const CatalogueLines& catalogueLines) {
    QStringList names;
    for (qsizetype i = 0; i + LinesPerStar <= catalogueLines.size(); i += LinesPerStar)
        names << catalogueLines[i];
    return names;
}

QStringList FoldedWords(QStringView name) {
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    QStringList words;
    QString word;
    bool digits = false;
    auto finish = [&] {
        if (!word.isEmpty())
            words << CatalogueSpelling(word);
        word.clear();
    };
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        const QChar folded = c.toCaseFolded();
        if (folded.unicode() >= 0x03B1 && folded.unicode() <= 0x03C9) {
            finish();
            words << QString::fromLatin1(GreekLetterNames[folded.unicode() - 0x03B1]);
        } else if (folded.isDigit()) {
            if (!digits)
                finish();
            digits = true;
            word += QChar(u'0' + folded.digitValue());
        } else if (folded.isLetter()) {
            if (digits)
                finish();
            digits = false;
            word += folded == u'ß' ? QStringLiteral("ss") : QString(folded);
        } else {
            finish();
        }
    }
    finish();
    return words;
}

// A star whose designation ends in a component letter ("CMa Alpha B"): the star, the letter,
// and the folded designation of the star it belongs to ("cmaalpha").
struct StarNames::Component {
    int star;
    QChar letter;
    QString primaryKey;
};

StarNames::StarNames(const QStringList& names, const QList<StarAlias>& aliases) : m_names(names) {
    add(names.size(), {}, aliases);
}

StarNames::StarNames(const CatalogueLines& catalogueLines, const QList<StarAlias>& aliases,
                     const std::function<void(qsizetype, qsizetype)>& progress)
    : m_names(catalogueLines), m_linesPerName(LinesPerStar) {
    add(catalogueLines.size() / LinesPerStar, progress, aliases);
}

void StarNames::add(qsizetype count, const std::function<void(qsizetype, qsizetype)>& progress,
                    const QList<StarAlias>& aliases) {
    // The stars that each alias's star text stands for, found in the same pass.
    QHash<QString, std::vector<int>> aliasStars;
    for (const StarAlias& alias : aliases)
        aliasStars.insert(alias.star, {});
    const auto note = [&aliasStars](const QString& text, int star) {
        const auto at = aliasStars.find(text);
        if (at != aliasStars.end() && (at->empty() || at->back() != star))
            at->push_back(star);
    };
    std::vector<Component> components;
    m_stars.reserve(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        if (progress && i % 4096 == 0)
            progress(i, count);
        const QString name = this->name(int(i));
        const auto [designation, properName] = NameParts(name);
        const QStringList designationWords = FoldedWords(designation);
        Star star{quint32(m_keys.size()), 0, 0};
        m_keys += Joined(designationWords);
        if (designationWords.size() > 2 && designationWords.back().size() == 1 &&
            designationWords.back().front() >= u'a' && designationWords.back().front() <= u'e')
            components.push_back({int(i), designationWords.back().front().toUpper(),
                                  Joined(designationWords.mid(0, designationWords.size() - 1))});
        star.unqualifiedStart = star.start;
        if (designationWords.size() > 1 && IsConstellation(designationWords.front()))
            star.unqualifiedStart += quint32(designationWords.front().size());
        star.properStart = quint32(m_keys.size());
        m_keys += Joined(FoldedWords(properName));
        m_stars.push_back(star);
        if (!aliasStars.isEmpty()) {
            note(name, int(i));
            note(designation, int(i));
            if (!properName.isEmpty())
                note(properName, int(i));
        }
    }
    m_keys.squeeze();
    for (const StarAlias& alias : aliases) {
        const std::vector<int>& stars = aliasStars[alias.star];
        if (stars.size() != 1)
            continue;
        Aliases& forms = m_aliases[stars.front()];
        forms.aliases << alias.alias;
        forms.aliasKeys << Joined(FoldedWords(alias.alias));
    }
    addComponentNames(components);
}

void StarNames::addComponentNames(const std::vector<Component>& components) {
    if (components.empty())
        return;
    // A component answers to its primary's proper name and aliases followed by its letter
    // ("Sirius B", "Alpha Centauri B"); where no component A is listed, the primary answers
    // to them followed by "A" ("Sirius A").
    QHash<QString, std::vector<const Component*>> byPrimary;
    QSet<size_t> primaryHashes;
    for (const Component& component : components) {
        byPrimary[component.primaryKey].push_back(&component);
        primaryHashes.insert(qHash(component.primaryKey));
    }
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        const QStringView designationKey = QStringView(m_keys).mid(
            m_stars[i].start, qsizetype(m_stars[i].properStart) - m_stars[i].start);
        if (!primaryHashes.contains(qHash(designationKey)))
            continue;
        const auto at = byPrimary.constFind(designationKey.toString());
        if (at == byPrimary.cend())
            continue;
        const QString properName = NameParts(name(int(i))).second;
        QStringList primaryNames = m_aliases.value(int(i)).aliases;
        if (!properName.isEmpty())
            primaryNames.prepend(properName);
        bool hasA = false;
        for (const Component* component : *at) {
            hasA |= component->letter == u'A';
            Aliases& forms = m_aliases[component->star];
            for (const QString& primaryName : primaryNames) {
                const QString alias = primaryName + u' ' + component->letter;
                forms.componentNames << alias;
                forms.componentKeys << Joined(FoldedWords(alias));
            }
        }
        if (!hasA) {
            Aliases& forms = m_aliases[int(i)];
            for (const QString& primaryName : primaryNames) {
                const QString alias = primaryName + QStringLiteral(" A");
                forms.componentNames << alias;
                forms.componentKeys << Joined(FoldedWords(alias));
            }
        }
    }
}

std::vector<int> StarNames::starsCalled(const QString& text) const {
    std::vector<int> stars;
    const QByteArray utf8 = text.toUtf8();
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        // A name that does not hold the text has no part equal to it.
        if (!text.isEmpty() &&
            !m_names.utf8At(qsizetype(i) * m_linesPerName).contains(QByteArrayView(utf8)))
            continue;
        const QString name = this->name(int(i));
        const auto [designation, properName] = NameParts(name);
        if (name == text || designation == text || (!properName.isEmpty() && properName == text))
            stars.push_back(int(i));
    }
    return stars;
}

std::vector<NameMatch> StarNames::matches(QStringView query, std::size_t limit) const {
    const FoldedQuery folded = FoldQuery(query);
    const QString& key = folded.key;
    const int length = int(key.size());
    // Letters that may be wrong in a near name: one in four, none in a query of three or less.
    const int wrongLetters = length < 4 ? 0 : std::max(1, length / 4);
    const QByteArray queryUtf8 = query.toUtf8();
    const QStringList noAliases;
    std::vector<QStringView> forms;

    std::vector<NameMatch> found;
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        const Star& star = m_stars[i];
        const auto aliasesAt = m_aliases.constFind(int(i));
        const QStringList& aliases = aliasesAt == m_aliases.cend() ? noAliases : aliasesAt->aliases;
        const QStringList& aliasKeys =
            aliasesAt == m_aliases.cend() ? noAliases : aliasesAt->aliasKeys;
        const QStringList& componentNames =
            aliasesAt == m_aliases.cend() ? noAliases : aliasesAt->componentNames;
        const QStringList& componentKeys =
            aliasesAt == m_aliases.cend() ? noAliases : aliasesAt->componentKeys;
        Fit fit;
        // A name that does not hold the query has no part equal to it.
        if (query.isEmpty() ||
            m_names.utf8At(qsizetype(i) * m_linesPerName).contains(QByteArrayView(queryUtf8))) {
            const QString name = this->name(int(i));
            const auto [designation, properName] = NameParts(name);
            if (name == query) {
                fit.offer(NameFit::Exact, 0);
            } else if ((!properName.isEmpty() && properName == query) || designation == query ||
                       aliases.contains(query) || componentNames.contains(query)) {
                fit.offer(NameFit::Written, 0);
            }
        } else if (aliases.contains(query) || componentNames.contains(query)) {
            fit.offer(NameFit::Written, 0);
        }
        if (!key.isEmpty()) {
            const qsizetype end =
                i + 1 < m_stars.size() ? qsizetype(m_stars[i + 1].start) : m_keys.size();
            const QStringView keys(m_keys);
            const QStringView wholeKey = keys.mid(star.start, end - star.start);
            const QStringView designationKey =
                keys.mid(star.start, qsizetype(star.properStart) - star.start);
            const QStringView properKey = keys.mid(star.properStart, end - star.properStart);
            const QStringView unqualifiedKey =
                star.unqualifiedStart == star.start
                    ? QStringView()
                    : keys.mid(star.unqualifiedStart,
                               qsizetype(star.properStart) - star.unqualifiedStart);
            // Every name form of the star, folded; the designation in either order.
            forms.assign(aliasKeys.begin(), aliasKeys.end());
            for (const QStringView form : {properKey, wholeKey, unqualifiedKey})
                forms.push_back(form);
            forms.erase(std::remove_if(forms.begin(), forms.end(),
                                       [](QStringView form) { return form.isEmpty(); }),
                        forms.end());
            if (wholeKey == key || folded.orders.contains(designationKey) ||
                (!properKey.isEmpty() && properKey == key) || aliasKeys.contains(key) ||
                componentKeys.contains(key))
                fit.offer(NameFit::Folded, 0);
            if (!unqualifiedKey.isEmpty() && unqualifiedKey == key)
                fit.offer(NameFit::WithoutConstellation, 0);
            for (const QString& order : folded.orders)
                if (designationKey.startsWith(order))
                    fit.offer(NameFit::Start, int(designationKey.size()) - length);
            for (const QStringView form : forms)
                if (form.startsWith(key))
                    fit.offer(NameFit::Start, int(form.size()) - length);
            if (wholeKey.contains(key))
                fit.offer(NameFit::Part, int(wholeKey.size()) - length);
            for (const QString& alias : aliasKeys)
                if (alias.contains(key))
                    fit.offer(NameFit::Part, int(alias.size()) - length);
            if (wrongLetters > 0 && !fit.found) {
                forms.push_back(designationKey);
                for (const QStringView form : forms) {
                    const int wrong = EditDistance(key, form, wrongLetters);
                    if (wrong <= wrongLetters)
                        fit.offer(NameFit::Near, wrong);
                }
                for (const QString& order : folded.orders) {
                    const int wrong = EditDistance(order, designationKey, wrongLetters);
                    if (wrong <= wrongLetters)
                        fit.offer(NameFit::Near, wrong);
                }
            }
        }
        if (fit.found)
            found.push_back({int(i), fit.fit, fit.closeness});
    }
    const auto closer = [](const NameMatch& a, const NameMatch& b) {
        return std::tie(a.fit, a.closeness, a.star) < std::tie(b.fit, b.closeness, b.star);
    };
    if (limit < found.size()) {
        std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(limit), found.end(),
                          closer);
        found.resize(limit);
    } else {
        std::sort(found.begin(), found.end(), closer);
    }
    return found;
}

StarLookup StarNames::lookup(QStringView query, int maxCandidates) const {
    StarLookup result;
    // The closest two tell whether one star is named.
    const std::vector<NameMatch> all = matches(query, std::size_t(std::max(maxCandidates, 2)));
    if (!all.empty() && NamesTheStar(all.front().fit)) {
        const bool alone = all.size() == 1 || all[1].fit != all.front().fit;
        if (alone) {
            result.star = all.front().star;
            return result;
        }
        result.several = true;
    }
    for (std::size_t i = 0; i < all.size() && int(i) < maxCandidates; ++i)
        result.candidates.push_back(all[i].star);
    return result;
}

} // namespace model
