// SPDX-License-Identifier: GPL-3.0-or-later
#include "germantext.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace germantext {

namespace {

// Common German words of the program's texts, in lower case. Left out are those that English
// has too ("alter", "radius", "isochrone", "war", "am", "an", "in", "so"); "die" is kept, as the
// program's English has no use for the verb. Words with umlauts or ß need no entry.
const QSet<QString>& CommonWords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {// articles, pronouns, conjunctions, prepositions, adverbs
              "der", "die", "das", "den", "dem", "des", "ein", "eine", "einen", "einem", "einer",
              "eines", "kein", "keine", "keinen", "keinem", "keiner", "und", "oder", "aber",
              "nicht", "nur", "noch", "auch", "mit", "von", "vom", "für", "auf", "bei", "beim",
              "zu", "zum", "zur", "aus", "nach", "bis", "als", "wie", "im", "ins", "sich", "sie",
              "wir", "ihr", "ihre", "ihren", "sein", "seine", "seiner", "dieser", "diese", "dieses",
              "jeder", "jede", "jedes", "alle", "allen", "zwischen", "unter", "oben", "unten",
              "mehr", "weniger", "heller", "dunkler", "gibt", "hier", "jetzt", "nein", "zeigt",
              "zeigen",
              // verbs
              "ist", "sind", "wird", "werden", "wurde", "wurden", "kann", "können", "konnte",
              "muss", "fehlt", "fehlen", "gibt", "lesen", "gelesen", "schreiben", "geschrieben",
              "speichern", "gespeichert", "drucken", "gedruckt", "kopieren", "exportieren",
              "suchen", "gefunden", "erwartet", "erlaubt", "angegeben", "abbrechen", "schließen",
              "öffnen", "wählen", "gewählt", "erklären",
              // nouns of the program's texts
              "datei", "dateien", "zeile", "zeilen", "spalte", "spalten", "ordner", "fenster",
              "stern", "sterne", "sternen", "sterns", "bild", "bilder", "tabelle", "tabellen",
              "helligkeit", "entfernung", "fehler", "zahl", "zahlen", "wert", "werte", "katalog",
              "katalogdatei", "sternkatalog", "sternliste", "diagramm", "diagramms", "auswahl",
              "zeichen", "namen", "klasse", "spektralklasse", "leuchtkraft", "temperatur", "masse",
              "jahre", "jahren", "millionen", "milliarden", "hauptreihe", "riese", "riesen",
              "überriese", "zwerg", "zwerge", "sonne", "sonnen", "sternhaufen", "sternentwicklung",
              "lebenslauf", "lichtjahre", "größe", "grafik", "grafiken", "dokument", "dokumente",
              "bilder", "ansicht", "projektoransicht", "hilfe", "sprache", "unbekannt",
              "unbekannte", "unbekannter", "ungültig", "ungültige", "ungültiger", "leere", "seite",
              "arbeitsblatt", "linie", "linien", "radien", "farbe", "hintergrund", "formen",
              "drucker", "nördlicher", "südlicher", "sternhimmel", "überlauf", "gleitkommaüberlauf",
              "metallizität", "entwicklung", "endstadium", "weißer", "roter", "blauer", "schwarzes",
              "loch", "neutronenstern"})
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words;
}

bool HasUmlaut(const QString& word) {
    for (const QChar c : word)
        if (QStringView(u"äöüÄÖÜßẞ").contains(c))
            return true;
    return false;
}

// The words of a text: runs of letters.
QStringList Words(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (QRegularExpressionMatchIterator it = letters.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// Takes every whole occurrence of the name out of the text.
QString WithoutName(QString text, const QString& name) {
    qsizetype at = 0;
    while ((at = text.indexOf(name, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = at + name.size();
        const bool whole = (at == 0 || !text.at(at - 1).isLetter()) &&
                           (end == text.size() || !text.at(end).isLetter());
        if (whole)
            text.replace(at, name.size(), QStringLiteral(" "));
        else
            at = end;
    }
    return text;
}

// The text without the parts in quotation marks: German „…“ and ‚…‘, English “…” and ‘…’,
// "…" and «…», each within a line.
QString WithoutQuotations(const QString& text) {
    static const QRegularExpression quoted(
        QString::fromUtf8("„[^“”\\n]*[“”]|‚[^‘’\\n]*[‘’]|“[^”\\n]*”|‘[^’\\n]*’|\"[^\"\\n]*\"|"
                          "«[^»\\n]*»"));
    return QString(text).replace(quoted, QStringLiteral(" "));
}

} // namespace

QStringList GermanWords(const QString& text) {
    QStringList found;
    for (const QString& word : Words(WithoutQuotations(text)))
        if ((HasUmlaut(word) || CommonWords().contains(word.toLower())) && !found.contains(word))
            found << word;
    return found;
}

Names::Names(const QStringList& names) {
    QSet<QString> all;
    for (const QString& name : names) {
        all.insert(name.trimmed());
        if (name.contains(u','))
            for (const QString& part : name.split(u','))
                all.insert(part.trimmed());
    }
    all.remove(QString());
    QStringList longestFirst(all.begin(), all.end());
    std::sort(longestFirst.begin(), longestFirst.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    for (const QString& name : longestFirst) {
        const QStringList words = Words(name);
        for (const QString& word : QSet<QString>(words.begin(), words.end()))
            m_byWord[word.toLower()] << name;
    }
}

QStringList Names::germanWords(const QString& text) const {
    QStringList found = GermanWords(text);
    if (found.isEmpty())
        return found;
    // The names that hold a word found, longest first, so that "Cep Krüger 60A" goes whole
    // before a shorter name inside it.
    QStringList candidates;
    for (const QString& word : found)
        candidates << m_byWord.value(word.toLower());
    std::sort(candidates.begin(), candidates.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString rest = text;
    for (const QString& name : candidates)
        rest = WithoutName(rest, name);
    return GermanWords(rest);
}

} // namespace germantext
