// SPDX-License-Identifier: GPL-3.0-or-later
#include "starchoice.h"

#include "uhrd/catalogue.h"
#include "uhrd/hrdform.h"
#include "uhrd/starresolution.h"

#include "model/commandline.h"
#include "model/quoted.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

namespace cli {

namespace {

using model::OneOf;
using model::Quoted;

QString DidYouMean(const model::StarNames& names, const std::vector<int>& candidates) {
    QStringList quoted;
    for (int star : candidates)
        quoted << Quoted(uhrd::ShownStarName(names.name(star)));
    return QCoreApplication::translate("cli::StarChoice", "Meinten Sie: %1?").arg(OneOf(quoted));
}

QString NoStarText(const QString& query, const model::StarNames& names,
                   const model::StarLookup& found) {
    if (found.several)
        return QCoreApplication::translate("cli::StarChoice",
                                           "Der Name %1 passt auf mehrere Sterne. ")
                   .arg(Quoted(query)) +
               DidYouMean(names, found.candidates);
    if (!found.candidates.empty())
        return QCoreApplication::translate("cli::StarChoice", "Kein Stern im Katalog heißt %1. ")
                   .arg(Quoted(query)) +
               DidYouMean(names, found.candidates);
    return QCoreApplication::translate(
               "cli::StarChoice", "Kein Stern im Katalog heißt %1; „--list“ zeigt die Namen der "
                                  "Sternliste.")
        .arg(Quoted(query));
}

// A filter as the window and the command line name it: „Sterne bis“ (--select near:32).
QString FilterText(const uhrd::FilterButton& choice) {
    const QString limit = choice.limitBox ? choice.limitBox->text() : QString();
    return QStringLiteral("%1 (%2)").arg(Quoted(choice.button->text()),
                                         model::SelectOption(choice.filter, limit));
}

QString NotListedText(const QString& name, const uhrd::StarResolution& resolution) {
    QString chosen;
    for (const uhrd::FilterButton& choice : resolution.chosenFilter)
        chosen = FilterText(choice);
    QStringList listing;
    for (const uhrd::FilterButton& choice : resolution.listingFilters)
        listing << FilterText(choice);
    if (listing.isEmpty())
        return QCoreApplication::translate(
                   "cli::StarChoice",
                   "Der Stern %1 steht in keiner Sternliste: der Katalog gibt seine "
                   "Entfernung nicht an.")
            .arg(Quoted(name));
    return QCoreApplication::translate(
               "cli::StarChoice",
               "Der Stern %1 steht nicht in der Sternliste bei %2; er steht darin "
               "bei %3.")
        .arg(Quoted(name), chosen, OneOf(listing));
}

} // namespace

StarChoice ChooseStar(const uhrd::Thrdform& window, const QString& query) {
    // The names are gathered only when the text is not a list name.
    std::optional<model::StarNames> names;
    const auto gathered = [&window, &names]() -> const model::StarNames& {
        if (!names)
            names.emplace(uhrd::CatalogueStarNames(window.star6));
        return *names;
    };
    const uhrd::StarResolution resolution = uhrd::ResolveStar(window, gathered, query);
    if (resolution.found())
        return {resolution.row, {}};
    if (resolution.star < 0) {
        model::StarLookup found;
        found.several = resolution.several;
        found.candidates = resolution.candidates;
        return {-1, NoStarText(query, *names, found)};
    }
    return {-1, NotListedText(uhrd::ShownStarName(names->name(resolution.star)), resolution)};
}

} // namespace cli
