#include "catalogue.h"

#include "numbertext.h"
#include "sharedstate.h"

#include <QFile>

// The resources live in the library, so they are registered before the first read.
static void registerResources() {
    Q_INIT_RESOURCE(hrd);
}

namespace uhrd {

void ReadStarRecord(TStarRecord& record) {
    const QStringList& lines = *StarLines;
    double* const numbers[] = {&record.RA,     &record.Dec,    &record.PmRA,    &record.PmDec,
                               &record.AbsMag, &record.VisMag, &record.Distance};
    for (double* field : numbers) {
        ++LineCursor;
        *field = ParseReal(lines.at(LineCursor));
    }
    ++LineCursor;
    record.SpClass.assign(lines.at(LineCursor));
    ++LineCursor;
}

QStringList SplitLines(const QByteArray& utf8) {
    QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList ReadResourceLines(const QString& path) {
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Embedded resource %s is missing", qPrintable(path));
    return SplitLines(file.readAll());
}

QStringList EmbeddedCatalogue() {
    return ReadResourceLines(QStringLiteral(":/catalogue.txt"));
}

QStringList EmbeddedExampleStars() {
    return ReadResourceLines(QStringLiteral(":/examplestars.txt"));
}

} // namespace uhrd
