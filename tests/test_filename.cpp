// SPDX-License-Identifier: GPL-3.0-or-later
// File names kept byte for byte from the command line to the system's file calls.
#include "model/filename.h"
#include "model/utf8.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

TEST(ArgumentText, GivesBackEveryArgumentByteForByte) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char16_t* text;
    } cases[] = {
        {"Ascii", "sterne.txt", u"sterne.txt"},
        {"Utf8", "k\xC3\xA4t.txt", u"kät.txt"},
        {"FourByteCharacter", "\xF0\x9F\x8C\x9E.png", u"\U0001F31E.png"},
        {"Latin1", "k\xE4t.txt", u"k\xDCE4t.txt"},
        {"LoneContinuationByte",
         "a\x80"
         "b",
         u"a\xDC80"
         "b"},
        {"TruncatedAtTheEnd", "a\xC3", u"a\xDCC3"},
        {"Overlong", "\xC0\xAF", u"\xDCC0\xDCAF"},
        // A surrogate written in UTF-8 is no character: its bytes are kept as they are, and
        // one of them looks like the mark of a kept byte without being taken for one.
        {"EncodedSurrogate", "\xED\xB2\x80", u"\xDCED\xDCB2\xDC80"},
        {"Empty", "", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = model::ArgumentText(c.bytes);
        EXPECT_EQ(text, QString::fromUtf16(c.text));
        EXPECT_EQ(model::NativeName(text), c.bytes);
    }
}

TEST(ArgumentText, EveryByteAfterAValidPrefixComesBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray bytes = QByteArray("\xC3\xBC") + char(byte) + "\xF0\x9F\x8C\x9E";
        EXPECT_EQ(model::NativeName(model::ArgumentText(bytes)), bytes) << byte;
    }
}

TEST(NativeName, CharactersBeyondTheBasicPlaneAreNoKeptBytes) {
    // U+10080 is written with the surrogates D800 DC80; the second must not become a byte.
    const QString text = QString::fromUcs4(U"a\U00010080");
    EXPECT_EQ(model::NativeName(text), text.toUtf8());
}

TEST(ShownName, ShowsKeptBytesAndControlCharactersAsReplacement) {
    EXPECT_EQ(model::ShownName(model::ArgumentText("k\xE4t.txt")), QStringLiteral("k\uFFFDt.txt"));
    EXPECT_EQ(model::ShownName(QStringLiteral("a\tb\x1B[31m")),
              QStringLiteral("a\uFFFDb\uFFFD[31m"));
    EXPECT_EQ(model::ShownName(QStringLiteral("Krüger")), QStringLiteral("Krüger"));
}

TEST(Utf8, CharacterLengthsAndFirstFault) {
    EXPECT_EQ(model::Utf8CharacterLength("a"), 1);
    EXPECT_EQ(model::Utf8CharacterLength("\xC3\xBC"), 2);
    EXPECT_EQ(model::Utf8CharacterLength("\xE2\x82\xAC"), 3);
    EXPECT_EQ(model::Utf8CharacterLength("\xF0\x9F\x8C\x9E"), 4);
    EXPECT_EQ(model::Utf8CharacterLength("\xF0\x9F\x8C"), 0);
    EXPECT_EQ(model::Utf8CharacterLength(""), 0);
    EXPECT_EQ(model::FirstInvalidUtf8("ab\xC3\xBC\xFF"), 4);
    EXPECT_EQ(model::FirstInvalidUtf8("ab\xC3\xBC"), -1);
}

} // namespace
