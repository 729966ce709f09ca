// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks for the system's locale variables and --language.
#include "model/language.h"
#include "model/systemreason.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

using model::Language;
using model::LocaleVariables;

TEST(Language, ChosenByTheLocaleVariables) {
    struct Case {
        const char* label;
        LocaleVariables variables;
        Language expected;
    };
    const Case cases[] = {
        {"nothing set", {}, Language::German},
        {"C", {{}, {}, {}, "C"}, Language::German},
        {"POSIX", {{}, {}, {}, "POSIX"}, Language::German},
        {"C.UTF-8", {{}, {}, {}, "C.UTF-8"}, Language::German},
        {"German", {{}, {}, {}, "de_DE.UTF-8"}, Language::German},
        {"English", {{}, {}, {}, "en_US.UTF-8"}, Language::English},
        {"British English with a modifier",
         {{}, {}, {}, "en_GB.ISO-8859-15@euro"},
         Language::English},
        {"a language without a translation", {{}, {}, {}, "fr_FR.UTF-8"}, Language::German},
        {"LC_MESSAGES before LANG", {{}, {}, "en_US.UTF-8", "de_DE.UTF-8"}, Language::English},
        {"LC_ALL before LC_MESSAGES", {{}, "de_AT.UTF-8", "en_US.UTF-8", {}}, Language::German},
        {"LANGUAGE before the locale", {"en", {}, {}, "de_DE.UTF-8"}, Language::English},
        {"LANGUAGE's first known language",
         {"fr:en_GB:de", {}, {}, "fr_FR.UTF-8"},
         Language::English},
        {"LANGUAGE without a known language", {"fr:it", {}, {}, "en_US.UTF-8"}, Language::English},
        {"LANGUAGE passed over under C", {"en", {}, {}, "C"}, Language::German},
        {"LANGUAGE passed over with nothing set", {"en", {}, {}, {}}, Language::German},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model::SystemLanguage(c.variables), c.expected) << c.label;
}

TEST(Language, OptionOverridesTheSystem) {
    const LocaleVariables english{{}, {}, {}, "en_US.UTF-8"};
    const LocaleVariables german{{}, {}, {}, "de_DE.UTF-8"};
    struct Case {
        QStringList arguments;
        LocaleVariables variables;
        Language expected;
    };
    const Case cases[] = {
        {{"--language", "en"}, german, Language::English},
        {{"--list", "--language=de"}, english, Language::German},
        {{"--language", "fr"}, english, Language::English}, // a bad value: the system's
        {{"--language"}, german, Language::German},         // no value: the system's
        {{"--star", "Sirius"}, english, Language::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model::ChosenLanguage(c.arguments, c.variables), c.expected)
            << c.arguments.join(u' ').toStdString();
}

// English also under a German locale: the system's reasons come untranslated, in English.
TEST(Language, SystemReasonsInTheProgramsLanguage) {
    model::SetProgramLanguage(model::Language::English);
    const QString reason = model::SystemReason(ENOENT);
    model::SetProgramLanguage(model::Language::German);
    EXPECT_EQ(reason, QStringLiteral("No such file or directory"));
}

} // namespace
