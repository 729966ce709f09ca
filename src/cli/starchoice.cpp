// SPDX-License-Identifier: GPL-3.0-or-later
#include "starchoice.h"

#include "uhrd/catalogue.h"
#include "uhrd/hrdform.h"
#include "uhrd/selection.h"

#include "model/commandline.h"
#include "model/starfilter.h"

#include "platform/listbox.h"

#include <QLineEdit>
#include <QRadioButton>

namespace cli {

namespace {

QString Quoted(const QString& text) {
    return u'„' + text + u'“';
}

// "„A“, „B“ oder „C“".
QString OneOf(const QStringList& items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" oder ") +
           items.back();
}

QString DidYouMean(const model::StarNames& names, const std::vector<int>& candidates) {
    QStringList quoted;
    for (int star : candidates)
        quoted << Quoted(names.name(star));
    return QStringLiteral("Meinten Sie: %1?").arg(OneOf(quoted));
}

QString NoStarText(const QString& query, const model::StarNames& names,
                   const model::StarLookup& found) {
    if (found.several)
        return QStringLiteral("Der Name %1 passt auf mehrere Sterne. ").arg(Quoted(query)) +
               DidYouMean(names, found.candidates);
    if (!found.candidates.empty())
        return QStringLiteral("Kein Stern im Katalog heißt %1. ").arg(Quoted(query)) +
               DidYouMean(names, found.candidates);
    return QStringLiteral("Kein Stern im Katalog heißt %1; „--list“ zeigt die Namen der "
                          "Sternliste.")
        .arg(Quoted(query));
}

// A filter as the window and the command line name it: „Sterne bis“ (--select near:32).
QString FilterText(const uhrd::FilterButton& choice) {
    const QString limit = choice.limitBox ? choice.limitBox->text() : QString();
    return QStringLiteral("%1 (%2)").arg(Quoted(choice.button->text()),
                                         model::SelectOption(choice.filter, limit));
}

QString NotListedText(const uhrd::Thrdform& window, const QString& name,
                      const model::TStarRecord& record) {
    const double distanceLimit = uhrd::EditValue(*window.E10);
    const double magnitudeLimit = uhrd::EditValue(*window.E11);
    QString chosen;
    QStringList listing;
    for (const uhrd::FilterButton& choice : window.filterButtons()) {
        if (choice.filter == window.chosenFilter())
            chosen = FilterText(choice);
        else if (model::IsListed(record, choice.filter, distanceLimit, magnitudeLimit))
            listing << FilterText(choice);
    }
    if (listing.isEmpty())
        return QStringLiteral("Der Stern %1 steht in keiner Sternliste: der Katalog gibt seine "
                              "Entfernung nicht an.")
            .arg(Quoted(name));
    return QStringLiteral("Der Stern %1 steht nicht in der Sternliste bei %2; er steht darin "
                          "bei %3.")
        .arg(Quoted(name), chosen, OneOf(listing));
}

} // namespace

StarChoice ChooseStar(const uhrd::Thrdform& window, const QString& query) {
    const platform::ListBox& listed = *window.Listbox1;
    if (const int row = listed.indexOf(query); row >= 0)
        return {row, {}};
    const model::StarNames names = uhrd::CatalogueStarNames(window.star6);
    const model::StarLookup found = names.lookup(query, 5);
    if (found.star < 0)
        return {-1, NoStarText(query, names, found)};
    const QString& name = names.name(found.star);
    if (const int row = listed.indexOf(name); row >= 0)
        return {row, {}};
    return {-1, NotListedText(window, name,
                              model::ReadRecordAt(window.star6,
                                                  qsizetype(found.star) * model::LinesPerStar))};
}

} // namespace cli
