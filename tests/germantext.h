// SPDX-License-Identifier: GPL-3.0-or-later
// Finding German in texts that the English program shows or prints: words with umlauts or ß
// and the common German words of the program's texts, as whole words, letter case ignored.
// Names of stars and star clusters come from the program's data as they are and are no German
// text of the program's: they are taken out of a text before it is looked at.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace germantext {

// The German words of the text, in the order they occur (each once); empty for a text without.
// What stands in quotation marks is passed over: a file's name, a typed value, a catalogue's
// line, or a word that the text is about (the finder finds a control's untranslated caption at
// the control itself).
QStringList GermanWords(const QString& text);

// Names that are no German text of the program's, and texts looked at without them.
class Names {
public:
    Names() = default;
    // Each name whole ("Ori Alpha,Beteigeuze") and, where it has a comma, each of its parts.
    explicit Names(const QStringList& names);

    // The German words of the text once every name in it is taken out (whole names only: the
    // name's first and last letters must not go on in a letter).
    QStringList germanWords(const QString& text) const;

private:
    // The names by their words in lower case, longest name first: only the names holding a
    // word that was found are taken out.
    QHash<QString, QStringList> m_byWord;
};

} // namespace germantext
