// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "sharedstate.h"

#include "model/textlines.h"

#include <QFile>

// The resources live in the library, so they are registered before the first read.
static void registerResources() {
    Q_INIT_RESOURCE(hrd);
}

namespace uhrd {

void ReadStarRecord(TStarRecord& record) {
    record = ReadRecordAt(*StarLines, LineCursor);
    LineCursor += LinesPerStar;
}

namespace {

QByteArray ReadResource(const QString& path) {
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Embedded resource %s is missing", qPrintable(path));
    return file.readAll();
}

} // namespace

QStringList ReadResourceLines(const QString& path) {
    return SplitLines(ReadResource(path));
}

CatalogueLines EmbeddedCatalogue() {
    return CatalogueLines(ReadResource(QStringLiteral(":/catalogue.txt")));
}

QStringList EmbeddedExampleStars() {
    return ReadResourceLines(QStringLiteral(":/examplestars.txt"));
}

QList<StarAlias> EmbeddedAliases() {
    return ReadAliases(ReadResourceLines(QStringLiteral(":/aliases.txt")));
}

StarNames CatalogueStarNames(const CatalogueLines& catalogue,
                             const std::function<void(qsizetype, qsizetype)>& progress) {
    return StarNames(catalogue, EmbeddedAliases(), progress);
}

} // namespace uhrd
