#include "commandline.h"

#include <array>

namespace uhrd {

namespace {

enum class Option { Catalogue, Overlays, Select, Star, Plot, Render, List, Details, Csv, Count };

struct KnownOption {
    const char* name;
    Option option;
    const char* valueExample; // nullptr: the option takes no value
};

const KnownOption Options[] = {
    {"--catalogue", Option::Catalogue, "sterne.txt"},
    {"--overlays", Option::Overlays, "axes,grid"},
    {"--select", Option::Select, "near:32"},
    {"--star", Option::Star, "Sonne"},
    {"--plot", Option::Plot, nullptr},
    {"--render", Option::Render, "diagramm.png"},
    {"--list", Option::List, nullptr},
    {"--details", Option::Details, nullptr},
    {"--csv", Option::Csv, "sterne.csv"},
};

const KnownOption* FindOption(const QString& name) {
    for (const KnownOption& known : Options)
        if (name == QLatin1String(known.name))
            return &known;
    return nullptr;
}

QString Quoted(const QString& text) {
    return u'„' + text + u'“';
}

const QString SeeHelp = QStringLiteral(" „hrd --help“ erklärt alle Optionen.");

// "axes,grid" and the like; gives the error text or an empty one.
QString ParseOverlays(const QString& value, Overlays& overlays) {
    overlays = Overlays{};
    const QStringList items = value.split(u',');
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        if (item == u"axes")
            overlays.axes = true;
        else if (item == u"grid")
            overlays.grid = true;
        else if (item == u"labels")
            overlays.regionNames = true;
        else if (item == u"examples")
            overlays.exampleStars = true;
        else if (item == u"none" && items.size() == 1)
            continue;
        else if (item == u"none")
            return QStringLiteral("„none“ steht bei --overlays allein, ohne weitere Ebenen.");
        else
            return QStringLiteral("Unbekannte Ebene %1 bei --overlays; möglich sind axes, grid, "
                                  "labels, examples (mit Komma getrennt) oder none.")
                .arg(Quoted(item));
    }
    return {};
}

// "all", "near:32", "bright:4", "north", "south".
QString ParseSelection(const QString& value, Selection& selection) {
    selection = Selection{};
    const qsizetype colon = value.indexOf(u':');
    const QString kind = colon < 0 ? value : value.left(colon);
    struct Kind {
        const char16_t* name;
        SelectFilter filter;
        bool takesLimit;
    };
    static const Kind kinds[] = {{u"all", SelectFilter::All, false},
                                 {u"near", SelectFilter::Near, true},
                                 {u"bright", SelectFilter::Bright, true},
                                 {u"north", SelectFilter::North, false},
                                 {u"south", SelectFilter::South, false}};
    for (const Kind& k : kinds) {
        if (kind != QStringView(k.name))
            continue;
        selection.filter = k.filter;
        if (colon < 0)
            return {};
        if (!k.takesLimit)
            return QStringLiteral("Die Auswahl %1 hat keine Grenze: „--select %2“.")
                .arg(Quoted(kind), kind);
        const QString limit = value.mid(colon + 1);
        if (limit.isEmpty())
            return QStringLiteral("Bei „--select %1:“ fehlt die Grenze, z. B. „--select %1:%2“.")
                .arg(kind,
                     k.filter == SelectFilter::Near ? QStringLiteral("32") : QStringLiteral("4"));
        selection.limit = limit;
        return {};
    }
    return QStringLiteral("Unbekannte Auswahl %1 bei --select; möglich sind all, near:LICHTJAHRE, "
                          "bright:MAGNITUDE, north oder south.")
        .arg(Quoted(kind));
}

} // namespace

bool CommandLine::withoutWindow() const {
    return overlays || selection || star || plot || !render.isEmpty() || list || details ||
           !csv.isEmpty();
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine result;
    CommandLine& options = result.options;
    if (arguments.contains(u"--help") || arguments.contains(u"-h")) {
        options.help = true;
        return result;
    }
    auto fail = [&](const QString& error) {
        result.options = CommandLine{};
        result.error = error;
        return result;
    };

    std::array<bool, std::size_t(Option::Count)> seen{};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(u"--")) {
            if (argument.startsWith(u'-'))
                return fail(QStringLiteral("Unbekannte Option %1.").arg(Quoted(argument)) +
                            SeeHelp);
            return fail(QStringLiteral("Unerwartetes Argument %1.").arg(Quoted(argument)) +
                        SeeHelp);
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        const KnownOption* known = FindOption(name);
        if (!known)
            return fail(QStringLiteral("Unbekannte Option %1.").arg(Quoted(name)) + SeeHelp);
        bool& given = seen[std::size_t(known->option)];
        if (given)
            return fail(QStringLiteral("Die Option %1 ist doppelt angegeben.").arg(name));
        given = true;

        QString value;
        if (!known->valueExample) {
            if (equals >= 0)
                return fail(QStringLiteral("Die Option %1 nimmt keinen Wert.").arg(name));
        } else {
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u"--"))
                value = arguments[++i];
            if (value.isEmpty())
                return fail(QStringLiteral("Bei %1 fehlt der Wert, z. B. „%1 %2“.")
                                .arg(name, QString::fromUtf8(known->valueExample)));
        }

        switch (known->option) {
        case Option::Catalogue:
            options.catalogue = value;
            break;
        case Option::Overlays: {
            Overlays overlays;
            if (const QString error = ParseOverlays(value, overlays); !error.isEmpty())
                return fail(error);
            options.overlays = overlays;
            break;
        }
        case Option::Select: {
            Selection selection;
            if (const QString error = ParseSelection(value, selection); !error.isEmpty())
                return fail(error);
            options.selection = selection;
            break;
        }
        case Option::Star:
            options.star = value;
            break;
        case Option::Plot:
            options.plot = true;
            break;
        case Option::Render:
            options.render = value;
            break;
        case Option::List:
            options.list = true;
            break;
        case Option::Details:
            options.details = true;
            break;
        case Option::Csv:
            options.csv = value;
            break;
        case Option::Count:
            break;
        }
    }
    return result;
}

QString UsageText() {
    return QStringLiteral(
        "Aufruf: hrd [Optionen]\n"
        "\n"
        "Ohne Optionen öffnet hrd das Fenster mit dem Hertzsprung-Russell-Diagramm.\n"
        "Mit Optionen arbeitet hrd ohne sichtbares Fenster: es stellt das Diagramm so ein,\n"
        "wie man es im Fenster mit der Maus täte, und gibt Bild, Listen oder Tabelle aus.\n"
        "Die Schritte laufen immer in dieser Reihenfolge: Ebenen, Auswahl, Stern,\n"
        "Eintragen, dann die Ausgaben.\n"
        "\n"
        "  --catalogue DATEI   einen eigenen Sternkatalog statt des eingebauten verwenden\n"
        "                      (neun Zeilen je Stern wie im eingebauten Katalog). Allein\n"
        "                      angegeben öffnet sich das Fenster mit diesem Katalog.\n"
        "  --overlays LISTE    die Häkchen im Fenster setzen, mit Komma getrennt:\n"
        "                        axes      Achsen\n"
        "                        grid      Hilfslinien\n"
        "                        labels    HRD beschriften\n"
        "                        examples  Beispielsterne\n"
        "                      oder none für keines. Ohne die Option: nur die Achsen.\n"
        "  --select AUSWAHL    Sterne auswählen wie mit „Sterne auswählen“:\n"
        "                        all          alle Sterne\n"
        "                        near:GRENZE  Sterne bis GRENZE Lichtjahre (z. B. near:4,3)\n"
        "                        bright:GRENZE  Sterne heller als GRENZE mag (z. B. bright:2)\n"
        "                        north        nördlicher Sternhimmel\n"
        "                        south        südlicher Sternhimmel\n"
        "                      Die Grenze wird genau so eingetragen, wie sie dasteht; Komma\n"
        "                      und Punkt gehen beide. Ohne Grenze gilt die des Fensters.\n"
        "  --star NAME         den Stern NAME in der Sternliste anklicken: er wird im\n"
        "                      Diagramm markiert und seine Daten erscheinen. NAME muss\n"
        "                      genau so geschrieben sein wie in der Sternliste.\n"
        "  --plot              „alle Sterne eintragen“ drücken und warten, bis alle\n"
        "                      Sterne der Liste eingetragen sind.\n"
        "  --render DATEI.png  das Diagramm als PNG-Bild speichern (660 x 694 Pixel).\n"
        "  --list              die Sternliste ausgeben, ein Name je Zeile.\n"
        "  --details           die Sterndaten ausgeben, je Zeile Bezeichnung, Tabulator, Wert.\n"
        "  --csv DATEI         die Sternliste als Tabelle für die Tabellenkalkulation\n"
        "                      speichern (Semikolon zwischen den Spalten, Dezimalkomma).\n"
        "  --help              diese Hilfe zeigen.\n"
        "\n"
        "Beispiel: hrd --select near:20 --plot --render nahe-sterne.png\n"
        "\n"
        "Rückgabewert: 0 wenn alles geklappt hat, 1 wenn eine Zahl zu groß ist, der Katalog\n"
        "nicht verwendet werden kann oder eine Datei nicht geschrieben werden kann, 2 bei\n"
        "einer falschen Option oder einem Stern, der nicht in der Sternliste steht.\n");
}

} // namespace uhrd
