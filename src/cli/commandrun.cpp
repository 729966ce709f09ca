// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandrun.h"

#include "diagramfile.h"
#include "export.h"
#include "printing.h"
#include "starchoice.h"
#include "worksheet.h"

#include "uhrd/findbox.h"
#include "uhrd/hrdform.h"

#include "model/cataloguecheck.h"

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/progress.h"
#include "platform/savefile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>
#include <optional>
#include <stdexcept>

namespace uhrd {

namespace {

void WriteText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

void WriteLine(std::FILE* stream, const QString& line) {
    WriteText(stream, line + u'\n');
}

QtMessageHandler QtMessages = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && QtMessages)
        QtMessages(type, context, message);
}

// Lets the window handle what is pending: its first painting, and what a click left behind.
void Settle() {
    QCoreApplication::sendPostedEvents();
    platform::processMessages();
}

// Records the first error report of the run in place of a message box.
class ReportRecorder {
public:
    ReportRecorder() {
        platform::setErrorReporter([this](const QString&, const QString& text) {
            if (!m_report)
                m_report = text;
        });
    }
    ~ReportRecorder() { platform::resetErrorReporter(); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;
    const std::optional<QString>& report() const { return m_report; }

private:
    std::optional<QString> m_report;
};

void SetOverlays(Thrdform& window, const Overlays& overlays) {
    for (const OverlayBox& choice : window.overlayBoxes()) {
        if (choice.box->isChecked() != overlays.*choice.overlay) {
            choice.box->click();
            Settle();
        }
    }
}

void Select(Thrdform& window, const Selection& selection) {
    for (const FilterButton& choice : window.filterButtons()) {
        if (choice.filter != selection.filter)
            continue;
        choice.button->click();
        if (choice.limitBox && selection.limit)
            choice.limitBox->setText(*selection.limit);
    }
    window.Button2->click();
    Settle();
}

// Ends the event loop right after the first painting of the watched widget: with
// HRD_EXIT_AFTER_FIRST_PAINT set, the window ends once its diagram has first been painted, so
// that the start-up benchmark can time start-up as a whole process.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool WantsOffscreen(const QStringList& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.isEmpty()) {
        // A single-dash argument may be one of Qt's own (-style, -reverse ...), which the
        // application object takes away; then the window may well be meant.
        for (const QString& argument : arguments)
            if (argument.startsWith(u'-') && !argument.startsWith(u"--") && argument != u"-h")
                return false;
        return true;
    }
    return parsed.options.help || parsed.options.version || parsed.options.withoutWindow();
}

void PrepareCommandLine(int argc, char** argv) {
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" ||
            argument.startsWith("-platform=") || argument.startsWith("--platform="))
            platformChosen = true;
        arguments << QString::fromLocal8Bit(argument);
    }
    if (!WantsOffscreen(arguments))
        return;
    // The same options give the same files: Qt's PDF writer, for one, lays out its fonts in
    // the order of a hash table, which a random seed would change from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without the window, what the program prints is its whole answer: Qt's notes about its
    // surroundings (a missing runtime directory and the like) would only confuse it.
    QtMessages = qInstallMessageHandler(QuietMessages);
}

int RunProgram(const QStringList& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.isEmpty()) {
        WriteLine(stderr, parsed.error);
        return ExitUsage;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        WriteText(stdout, UsageText());
        return ExitOk;
    }
    if (options.version) {
        WriteText(stdout, VersionText(QStringLiteral(HRD_VERSION)));
        return ExitOk;
    }

    CatalogueLines catalogue;
    // A large catalogue takes a while to read and list: the window shows how far it has got.
    std::unique_ptr<platform::ProgressWindow> progress;
    if (!options.withoutWindow() && !options.catalogue.isEmpty())
        progress = std::make_unique<platform::ProgressWindow>(
            QStringLiteral("Der Sternkatalog wird gelesen …"));
    if (options.catalogue.isEmpty()) {
        catalogue = EmbeddedCatalogue();
    } else {
        CatalogueCheck check =
            ReadCatalogueFile(options.catalogue, [&progress](qint64 done, qint64 whole) {
                if (progress)
                    progress->report(done, whole);
            });
        if (!check.accepted()) {
            progress.reset();
            if (options.withoutWindow())
                WriteLine(stderr, check.error());
            else
                platform::reportError(std::runtime_error(check.error().toStdString()));
            return ExitFailed;
        }
        catalogue = std::move(check.lines);
    }

    if (!options.withoutWindow()) {
        Thrdform window(std::move(catalogue));
        BindExportKeys(window);
        BindFindKey(window);
        BindPrintKey(window);
        if (qEnvironmentVariableIsSet("HRD_EXIT_AFTER_FIRST_PAINT"))
            window.pbox->installEventFilter(new QuitAfterFirstPaint(window.pbox));
        // The progress window stays until the star list is filled, when the window shows.
        return platform::runMainWindow(window, [&progress] { progress.reset(); });
    }
    const int code = RunWithoutWindow(options, catalogue, stdout, stderr);
    std::fflush(stdout);
    return code;
}

int RunWithoutWindow(const CommandLine& options, const CatalogueLines& catalogue, std::FILE* out,
                     std::FILE* err) {
    const ReportRecorder recorder;
    Thrdform window(catalogue);
    // Shown as far as the window itself can tell, but never on a screen, whatever the platform.
    // Nobody sees its controls, so they are never painted; the paint box's surface, which the
    // outputs take, is drawn by the handlers as always.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.setUpdatesEnabled(false);
    window.show();
    Settle();

    // Each step as the user would take it; an error report ends the run.
    auto failed = [&] {
        if (!recorder.report())
            return false;
        WriteLine(err, *recorder.report());
        return true;
    };
    if (failed())
        return ExitFailed;
    if (options.overlays) {
        SetOverlays(window, *options.overlays);
        if (failed())
            return ExitFailed;
    }
    if (options.selection) {
        Select(window, *options.selection);
        if (failed())
            return ExitFailed;
    }
    // Each star named is clicked in turn; the worksheet takes them as the list names them.
    QStringList chosenStars;
    for (const QString& star : options.stars) {
        StarChoice choice;
        platform::dispatch([&] { choice = ChooseStar(window, star); });
        if (failed())
            return ExitFailed;
        if (choice.row < 0) {
            WriteLine(err, choice.error);
            return ExitUsage;
        }
        chosenStars << window.Listbox1->line(choice.row);
        // The highlight moves to the star, and the list's click runs as the user's would.
        window.Listbox1->setItemIndex(choice.row);
        platform::dispatch(window.Listbox1->onClick);
        Settle();
        if (failed())
            return ExitFailed;
    }
    if (options.plot) {
        window.Button1->click();
        Settle();
        if (failed())
            return ExitFailed;
    }

    QString reason;
    if (!options.render.isEmpty() &&
        !SaveDiagram(options.render, TakeShownDiagram(window),
                     {qreal(options.scale), options.pageA4}, &reason)) {
        WriteLine(err, QStringLiteral("Das Bild wurde nicht gespeichert: %1").arg(reason));
        return ExitFailed;
    }
    // The list line by line: a list of half a million names is never copied whole.
    if (options.list)
        for (int row = 0; row < window.Listbox1->lineCount(); ++row)
            WriteLine(out, window.Listbox1->line(row));
    if (options.details)
        for (const QString& line : window.detailLines())
            WriteLine(out, line);
    if (!options.csv.isEmpty() &&
        !platform::WriteWholeFile(options.csv, StarListTable(window), &reason)) {
        WriteLine(err, QStringLiteral("Die Tabelle wurde nicht gespeichert: %1").arg(reason));
        return ExitFailed;
    }
    if (!options.worksheet.isEmpty()) {
        const QStringList names =
            options.stars.isEmpty()
                ? ChosenWorksheetStars(window.listedStars(), window.star6, options.worksheetStars)
                : chosenStars;
        const QString catalogueName =
            options.catalogue.isEmpty()
                ? QStringLiteral("eingebauter Katalog")
                : platform::QuotedPath(QFileInfo(options.catalogue).fileName());
        if (names.isEmpty())
            reason = QStringLiteral("die Sternliste enthält keinen Stern mit einer Entfernung "
                                    "über 0 Lichtjahren.");
        if (names.isEmpty() ||
            !platform::WriteWholeFile(options.worksheet,
                                      WorksheetPdf(MakeWorksheet(window, names, catalogueName)),
                                      &reason)) {
            WriteLine(err,
                      QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert: %1").arg(reason));
            return ExitFailed;
        }
    }
    return ExitOk;
}

} // namespace uhrd
