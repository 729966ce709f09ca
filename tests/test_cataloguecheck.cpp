// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a catalogue file: what it accepts, and each fault found at its line.
#include "model/cataloguecheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using uhrd::CatalogueCheck;
using uhrd::CheckCatalogue;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(HRD_FIXTURES "/catalogues/") + QString::fromUtf8(name);
}

QByteArray FixtureBytes(const char* name) {
    QFile file(Fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// One star, the Sun, as the catalogue writes it.
const char* const SunLines[] = {"Sonne", "0", "0", "-10000", "-10000", "4.72", "4.8", "0", "G2"};

QByteArray SunWith(int line, const char* text) {
    QByteArray bytes;
    for (int i = 0; i < 9; ++i)
        bytes += QByteArray(i + 1 == line ? text : SunLines[i]) + '\n';
    return bytes;
}

TEST(CatalogueCheck, GoodFileGivesItsLinesUnchanged) {
    const CatalogueCheck check = CheckCatalogue(FixtureBytes("good.txt"));
    ASSERT_TRUE(check.accepted()) << check.error().toStdString();
    ASSERT_EQ(check.lines.size(), 90);
    EXPECT_EQ(check.lines[0], QStringLiteral("Sonne"));
    EXPECT_EQ(check.lines[36], QStringLiteral("Cep Krüger 60A"));
    EXPECT_EQ(check.lines[43], QStringLiteral("13,1"));        // a decimal comma is kept as written
    EXPECT_EQ(check.lines[45], QStringLiteral("Psc Zeta B ")); // the trailing blank stays
    EXPECT_EQ(check.lines[89], QStringLiteral("F7"));
}

TEST(CatalogueCheck, ByteOrderMarkAndWindowsLineEndsAreAccepted) {
    QByteArray bytes = "\xEF\xBB\xBF" + SunWith(0, "");
    bytes.replace("\n", "\r\n");
    const CatalogueCheck check = CheckCatalogue(bytes);
    ASSERT_TRUE(check.accepted()) << check.error().toStdString();
    ASSERT_EQ(check.lines.size(), 9);
    EXPECT_EQ(check.lines[0], QStringLiteral("Sonne"));
    EXPECT_EQ(check.lines[8], QStringLiteral("G2"));
}

TEST(CatalogueCheck, LastLineNeedsNoLineBreak) {
    QByteArray bytes = SunWith(0, "");
    bytes.chop(1);
    const CatalogueCheck check = CheckCatalogue(bytes);
    ASSERT_TRUE(check.accepted()) << check.error().toStdString();
    EXPECT_EQ(check.lines.size(), 9);
}

struct FaultCase {
    const char* name;
    const char* fixture;
    int line;           // where the fault is named; 0 for the file as a whole
    const char* saying; // a part of the message
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

const FaultCase FaultCases[] = {
    {"NoStarsAtAll", "empty.txt", 0, "keinen Stern"},
    {"NotAMultipleOfNine", "ten-lines.txt", 10, "kein Vielfaches von neun"},
    {"NumberLineHoldsText", "bad-number.txt", 16,
     "„-1.46 mag“ ist keine Zahl (visuelle Helligkeit"},
    // A lost line shifts the star's lines: its class line stands where the distance belongs.
    {"LineMissingInTheMiddle", "line-missing-in-middle.txt", 17, "„A1“ ist keine Zahl (Entfernung"},
    {"NameRepeatedInOtherCase", "duplicate-name.txt", 19, "„SONNE“ steht schon in Zeile 1"},
    {"ProperMotionMarkerAlone", "proper-motion-marker-alone.txt", 13,
     "Eigenbewegung in Rektaszension, aber Zeile 14"},
    {"DistanceMarkerAlone", "distance-marker-alone.txt", 17, "Entfernung, aber Zeile 15"},
    {"MagnitudeMarkerAlone", "magnitude-marker-alone.txt", 15,
     "absoluten Helligkeit, aber Zeile 17"},
    {"MarkerInRightAscension", "marker-in-right-ascension.txt", 11, "bei der Rektaszension"},
    {"MarkerInVisualMagnitude", "marker-in-visual-magnitude.txt", 16,
     "bei der visuellen Helligkeit"},
    {"NotUtf8", "latin1-name.txt", 10, "kein UTF-8-Text"},
    {"EmptyName", "empty-name.txt", 10, "Name des Sterns fehlt"},
    {"NumberTooLarge", "huge-number.txt", 17, "zu groß"},
};

class CatalogueFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(CatalogueFaults, AreNamedWithTheirLine) {
    const FaultCase& c = GetParam();
    const CatalogueCheck check = CheckCatalogue(FixtureBytes(c.fixture));
    ASSERT_FALSE(check.accepted());
    EXPECT_TRUE(check.lines.isEmpty()) << "a refused catalogue gives no lines";
    EXPECT_EQ(check.line, c.line);
    EXPECT_TRUE(check.fault.contains(QString::fromUtf8(c.saying))) << check.fault.toStdString();
    if (c.line > 0) {
        EXPECT_TRUE(check.error().startsWith(QStringLiteral("Zeile %1: ").arg(c.line)))
            << check.error().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CatalogueFaults, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The number form of lines 2 to 8, tried in the visual magnitude (line 7).
struct NumberCase {
    const char* name;
    const char* text;
    bool accepted;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

const NumberCase NumberCases[] = {
    {"Point", "4.8", true},
    {"Comma", "4,8", true},
    {"Negative", "-1.46", true},
    {"Whole", "5", true},
    {"LeadingZeros", "007", true},
    {"Zero", "0", true},
    {"NegativeZero", "-0", true},
    {"PointWithoutDecimals", "4.", false},
    {"PointWithoutWholePart", ".5", false},
    {"PlusSign", "+4.8", false},
    {"Exponent", "1e3", false},
    {"TrailingBlank", "4.8 ", false},
    {"LeadingBlank", " 4.8", false},
    {"LeadingTab", "\t4.8", false},
    {"ThousandsBlank", "1 000", false},
    {"TwoPoints", "4.8.1", false},
    {"PointAndComma", "4.8,1", false},
    {"SignOnly", "-", false},
    {"DoubleSign", "--1", false},
    {"Empty", "", false},
    {"Word", "hell", false},
    {"NonAsciiDigit", "\xD9\xA4", false}, // ARABIC-INDIC DIGIT FOUR
};

class CatalogueNumberForm : public testing::TestWithParam<NumberCase> {};

TEST_P(CatalogueNumberForm, IsCheckedAsTheCatalogueWritesIt) {
    const NumberCase& c = GetParam();
    const CatalogueCheck check = CheckCatalogue(SunWith(7, c.text));
    EXPECT_EQ(check.accepted(), c.accepted) << check.error().toStdString();
    if (!c.accepted) {
        EXPECT_EQ(check.line, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CatalogueNumberForm, testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueCheck, MarkerIsTheNumberNotItsSpelling) {
    // -10000,0 is the marker too: alone in the distance it breaks the pair rule.
    QByteArray bytes = SunWith(6, "-10000.0");
    bytes.replace("\n0\nG2", "\n-10000,0\nG2");
    EXPECT_TRUE(CheckCatalogue(bytes).accepted()) << "both given as -10000";
    const CatalogueCheck alone = CheckCatalogue(SunWith(8, "-10000,0"));
    EXPECT_FALSE(alone.accepted());
    EXPECT_EQ(alone.line, 8);
}

TEST(CatalogueCheck, Utf8FaultsAreFoundWhereTheyLie) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"LoneContinuationByte", SunWith(9, "G\x80"), 9},
        {"TruncatedAtTheEnd", QByteArray("Sonne\xC3"), 1},
        {"OverlongSlash", SunWith(1, "Son\xC0\xAFne"), 1},
        {"Surrogate", SunWith(1, "Son\xED\xA0\x80ne"), 1},
        {"BeyondUnicode", SunWith(1, "Son\xF4\x90\x80\x80ne"), 1},
        {"ByteAfterTheLastLine", SunWith(0, "") + QByteArray("\xFF"), 10},
    };
    for (const Case& c : cases) {
        const CatalogueCheck check = CheckCatalogue(c.bytes);
        EXPECT_FALSE(check.accepted()) << c.name;
        EXPECT_EQ(check.line, c.line) << c.name;
        EXPECT_TRUE(check.fault.contains(QStringLiteral("UTF-8"))) << c.name;
    }
}

TEST(CatalogueCheck, FourByteCharactersAreText) {
    const CatalogueCheck check = CheckCatalogue(SunWith(1, "Sonne \xF0\x9F\x8C\x9E"));
    ASSERT_TRUE(check.accepted()) << check.error().toStdString();
    EXPECT_EQ(check.lines[0], QStringLiteral("Sonne \U0001F31E"));
}

// Every cut of a good file is checked without reading beyond it: each is either a whole
// catalogue or refused at a line that exists.
TEST(CatalogueCheck, EveryCutOfAGoodFileEndsInAnAnswer) {
    const QByteArray good = FixtureBytes("good.txt");
    for (qsizetype size = 0; size <= good.size(); ++size) {
        const std::vector<char> bytes(good.begin(), good.begin() + size); // no byte beyond
        const CatalogueCheck check =
            CheckCatalogue(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        if (check.accepted()) {
            EXPECT_EQ(check.lines.size() % 9, 0) << size;
        } else {
            EXPECT_LE(check.line, good.left(size).count('\n') + 1) << size;
        }
    }
}

TEST(CatalogueFile, IsReadAndNamedInItsRefusal) {
    const CatalogueCheck good = uhrd::ReadCatalogueFile(Fixture("good.txt"));
    EXPECT_TRUE(good.accepted());
    EXPECT_EQ(good.lines.size(), 90);

    const CatalogueCheck bad = uhrd::ReadCatalogueFile(Fixture("bad-number.txt"));
    ASSERT_FALSE(bad.accepted());
    EXPECT_TRUE(bad.error().contains(QStringLiteral("bad-number.txt")));
    EXPECT_TRUE(bad.error().contains(QStringLiteral("Zeile 16: ")));
}

TEST(CatalogueFile, MissingFileAndFolderAreRefused) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CatalogueCheck missing = uhrd::ReadCatalogueFile(folder.filePath("nichts.txt"));
    EXPECT_FALSE(missing.accepted());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("nichts.txt")));
    EXPECT_FALSE(uhrd::ReadCatalogueFile(folder.path()).accepted());
}

TEST(CatalogueFile, TooLargeIsRefusedByItsSize) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("gross.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A sparse file: a good star, then zeros up to one byte beyond the bound.
    file.write(SunWith(0, ""));
    ASSERT_TRUE(file.resize(uhrd::MaxCatalogueBytes + 1));
    file.close();
    const CatalogueCheck check = uhrd::ReadCatalogueFile(path);
    EXPECT_FALSE(check.accepted());
    EXPECT_EQ(check.line, 0);
    EXPECT_TRUE(check.fault.contains(QStringLiteral("200 MB")));
}

} // namespace
