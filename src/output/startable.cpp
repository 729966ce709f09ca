// SPDX-License-Identifier: GPL-3.0-or-later
#include "startable.h"

#include "model/details.h"
#include "model/starrecord.h"

#include <QHash>
#include <charconv>
#include <cmath>

namespace output {

namespace {

const char* const Header[] = {"Name",
                              "Rektaszension [h]",
                              "Deklination [°]",
                              "absolute Helligkeit [mag]",
                              "visuelle Helligkeit [mag]",
                              "Entfernung [ly]",
                              "Spektralklasse",
                              "Temperatur [K]",
                              "Leuchtkraft [L(Sonne)]",
                              "Radius [R(Sonne)]",
                              "Masse [M(Sonne)]"};

void AppendRow(QString& table, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            table += u';';
        table += TableField(fields[i]);
    }
    table += QLatin1String("\r\n");
}

} // namespace

QString TableNumber(double value) {
    if (!std::isfinite(value))
        return {};
    // Fixed notation of a double takes at most 309 digits before and 1074 after the point.
    char buffer[1500];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return {};
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(u'.', u',');
    return text;
}

QString TableField(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString TableText(const QString& text) {
    if (text.startsWith(u'=') || text.startsWith(u'+') || text.startsWith(u'-') ||
        text.startsWith(u'@'))
        return u'\'' + text;
    return text;
}

QByteArray StarTable(const QStringList& names, const model::CatalogueLines& catalogueLines) {
    const QHash<QString, qsizetype> nameLines = model::FirstNameLines(catalogueLines);

    QString table;
    QStringList header;
    for (const char* title : Header)
        header << QString::fromUtf8(title);
    AppendRow(table, header);

    for (const QString& name : names) {
        QStringList fields{TableText(name)};
        const auto at = nameLines.constFind(name);
        if (at != nameLines.cend() && *at >= 0) {
            const model::StarDetails star =
                model::MakeStarDetails(name, model::ReadRecordAt(catalogueLines, *at));
            const model::TStarRecord& record = star.record;
            fields << TableNumber(record.RA) << TableNumber(record.Dec)
                   << TableNumber(record.AbsMag)
                   << (star.visMagShown ? TableNumber(record.VisMag) : QString())
                   << (star.distanceShown ? TableNumber(record.Distance) : QString())
                   << TableText(record.SpClass.toString()) << TableNumber(star.temperature)
                   << TableNumber(star.solar.L) << TableNumber(star.solar.R)
                   << TableNumber(star.solar.M);
        }
        while (fields.size() < qsizetype(std::size(Header)))
            fields << QString();
        AppendRow(table, fields);
    }
    return QByteArray("\xEF\xBB\xBF") + table.toUtf8();
}

} // namespace output
