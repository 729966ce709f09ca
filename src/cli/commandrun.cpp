// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandrun.h"

#include "diagramfile.h"
#include "export.h"
#include "printing.h"
#include "starchoice.h"
#include "startable.h"
#include "worksheet.h"

#include "uhrd/findbox.h"
#include "uhrd/hrdform.h"

#include "model/cataloguecheck.h"
#include "model/systemreason.h"

#include "platform/application.h"
#include "platform/fileidentity.h"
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
#include <cerrno>
#include <memory>
#include <optional>
#include <stdexcept>

namespace uhrd {

namespace {

void WriteLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// Text for standard output, every write checked; the first failure is kept.
class Printer {
public:
    explicit Printer(std::FILE* stream) : m_stream(stream) {}
    void print(const QString& text) {
        if (m_error != 0)
            return;
        const QByteArray bytes = text.toUtf8();
        errno = 0;
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_stream) !=
            std::size_t(bytes.size()))
            m_error = errno != 0 ? errno : EIO;
    }
    void printLine(const QString& line) { print(line + u'\n'); }
    // Writes out what is still buffered. False when anything printed was not written.
    bool finish() {
        errno = 0;
        if (m_error == 0 && (std::fflush(m_stream) != 0 || std::ferror(m_stream)))
            m_error = errno != 0 ? errno : EIO;
        return m_error == 0;
    }
    // The exit code after a failure: one line on `err`; nothing when the reader has gone (a
    // closed pipe), which is no fault of the run.
    int failure(std::FILE* err, int code) const {
        if (m_error == EPIPE)
            return code;
        WriteLine(err, QStringLiteral("Die Standardausgabe lässt sich nicht schreiben (%1).")
                           .arg(SystemReason(m_error)));
        return ExitFailed;
    }

private:
    std::FILE* m_stream;
    int m_error = 0;
};

// Prints a text, for --help and --version.
int PrintAll(const QString& text, std::FILE* out, std::FILE* err) {
    Printer printer(out);
    printer.print(text);
    return printer.finish() ? ExitOk : printer.failure(err, ExitOk);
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

bool IsPrinted(const NamedOutput& output) {
    return output.option == u"--list" || output.option == u"--details";
}

QString CatalogueNamed(const QString& catalogue) {
    if (catalogue == u"-")
        return QStringLiteral("die Datei, aus der die Standardeingabe den Katalog liest,");
    return QStringLiteral("die Katalogdatei %1").arg(platform::QuotedPath(catalogue));
}

} // namespace

QList<NamedOutput> Outputs(const CommandLine& options) {
    QList<NamedOutput> outputs;
    if (!options.render.isEmpty())
        outputs.append({QStringLiteral("--render"), options.render});
    if (!options.csv.isEmpty())
        outputs.append({QStringLiteral("--csv"), options.csv});
    if (!options.worksheet.isEmpty())
        outputs.append({QStringLiteral("--worksheet"), options.worksheet});
    if (options.list)
        outputs.append({QStringLiteral("--list"), QStringLiteral("-")});
    else if (options.details)
        outputs.append({QStringLiteral("--details"), QStringLiteral("-")});
    return outputs;
}

QString SameFileFault(const QString& catalogue, const QList<NamedOutput>& outputs) {
    using platform::Dash;
    using platform::FileIdentity;
    QList<FileIdentity> identities;
    for (const NamedOutput& output : outputs)
        identities.append(platform::IdentifyFile(output.path, Dash::StandardOutput));
    if (!catalogue.isEmpty()) {
        // Only a file is lost when written over: a terminal that the catalogue is typed into
        // may well show the lists too.
        const FileIdentity input = platform::IdentifyFile(catalogue, Dash::StandardInput);
        for (qsizetype i = 0; input.regular && i < outputs.size(); ++i)
            if (identities[i] == input)
                return QStringLiteral("Die Ausgabe von %1 ginge in %2 und würde sie "
                                      "überschreiben; bitte eine andere Datei angeben.")
                    .arg(outputs[i].option, CatalogueNamed(catalogue));
    }
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        for (qsizetype j = i + 1; j < outputs.size(); ++j) {
            if (identities[i] != identities[j])
                continue;
            const NamedOutput& one = outputs[i];
            const NamedOutput& other = outputs[j];
            if (IsPrinted(one) || IsPrinted(other) || (one.path == u"-" && other.path == u"-"))
                return QStringLiteral("Die Ausgaben von %1 und %2 gingen beide auf die "
                                      "Standardausgabe und würden sich vermischen; bitte für "
                                      "eine davon eine Datei angeben.")
                    .arg(one.option, other.option);
            return QStringLiteral("Die Ausgaben von %1 und %2 gingen in dieselbe Datei %3, und "
                                  "die eine würde die andere ersetzen; bitte verschiedene "
                                  "Dateien angeben.")
                .arg(one.option, other.option, platform::QuotedPath(other.path));
        }
    }
    return {};
}

PreparedRun PrepareRun(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    PreparedRun run;
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.isEmpty()) {
        WriteLine(err, parsed.error);
        run.exitCode = ExitUsage;
        return run;
    }
    run.options = parsed.options;
    const CommandLine& options = run.options;
    if (options.help) {
        run.exitCode = PrintAll(UsageText(), out, err);
        return run;
    }
    if (options.version) {
        run.exitCode = PrintAll(VersionText(QStringLiteral(HRD_VERSION)), out, err);
        return run;
    }
    if (const QString fault = SameFileFault(options.catalogue, Outputs(options));
        !fault.isEmpty()) {
        WriteLine(err, fault);
        run.exitCode = ExitUsage;
        return run;
    }
    // The window reads its catalogue once it can show how far the reading has got.
    if (!options.catalogue.isEmpty() && options.withoutWindow()) {
        CatalogueCheck check = ReadCatalogueFile(options.catalogue);
        if (check.accepted()) {
            run.catalogue = std::move(check.lines);
        } else {
            WriteLine(err, check.error());
            run.exitCode = ExitFailed;
        }
    }
    return run;
}

void ChoosePlatform(const PreparedRun& run, int argc, char** argv) {
    if (!run.options.withoutWindow())
        return;
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" ||
            argument.startsWith("-platform=") || argument.startsWith("--platform="))
            platformChosen = true;
    }
    // The same options give the same files: Qt's PDF writer, for one, lays out its fonts in
    // the order of a hash table, which a random seed would change from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without the window, what the program prints is its whole answer: Qt's notes about its
    // surroundings (a missing runtime directory and the like) would only confuse it.
    QtMessages = qInstallMessageHandler(QuietMessages);
}

QString StartFailureLine(const PreparedRun& run) {
    if (run.options.withoutWindow())
        return QStringLiteral("Die mit -platform oder QT_QPA_PLATFORM gewählte Qt-Plattform "
                              "lässt sich nicht starten; ohne diese Angabe arbeitet hrd ohne "
                              "Bildschirm.");
    // A refused catalogue is the first fault to mend: with a display the window would refuse it.
    if (!run.options.catalogue.isEmpty())
        if (const CatalogueCheck check = ReadCatalogueFile(run.options.catalogue);
            !check.accepted())
            return check.error();
    return QStringLiteral("Das Fenster lässt sich nicht öffnen: es ist keine grafische Anzeige "
                          "erreichbar (DISPLAY). Mit Optionen wie --list oder --render arbeitet "
                          "hrd ohne Fenster.");
}

int FinishRun(const PreparedRun& run, std::FILE* out, std::FILE* err) {
    if (run.exitCode)
        return *run.exitCode;
    const CommandLine& options = run.options;
    if (options.withoutWindow())
        return RunWithoutWindow(
            options, run.catalogue.isEmpty() ? EmbeddedCatalogue() : run.catalogue, out, err);
    CatalogueLines catalogue;
    // A large catalogue takes a while to read and list: a progress window shows how far it has
    // got, from the reading until the main window shows.
    std::unique_ptr<platform::ProgressWindow> progress;
    if (!options.catalogue.isEmpty()) {
        progress = std::make_unique<platform::ProgressWindow>(
            QStringLiteral("Der Sternkatalog wird gelesen …"));
        CatalogueCheck check =
            ReadCatalogueFile(options.catalogue, [&progress](qint64 done, qint64 whole) {
                progress->report(done, whole);
            });
        if (!check.accepted()) {
            progress.reset();
            platform::reportError(std::runtime_error(check.error().toStdString()));
            return ExitFailed;
        }
        catalogue = std::move(check.lines);
    } else {
        catalogue = EmbeddedCatalogue();
    }
    Thrdform window(std::move(catalogue));
    BindExportKeys(window, options.catalogue);
    BindFindKey(window);
    BindPrintKey(window, options.catalogue);
    if (qEnvironmentVariableIsSet("HRD_EXIT_AFTER_FIRST_PAINT"))
        window.pbox->installEventFilter(new QuitAfterFirstPaint(window.pbox));
    // The progress window stays until the star list is filled, when the window shows.
    return platform::runMainWindow(window, [&progress] { progress.reset(); });
}

int RunProgram(const QStringList& arguments) {
    return FinishRun(PrepareRun(arguments, stdout, stderr), stdout, stderr);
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

    // The files first: a reader of the lists that stops early must not keep them from being
    // written.
    QString reason;
    if (!options.render.isEmpty() &&
        !SaveDiagram(options.render, TakeShownDiagram(window),
                     {qreal(options.scale), options.pageA4}, &reason)) {
        WriteLine(err, QStringLiteral("Das Bild wurde nicht gespeichert: %1").arg(reason));
        return ExitFailed;
    }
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
    Printer printer(out);
    // The list line by line: a list of half a million names is never copied whole.
    if (options.list)
        for (int row = 0; row < window.Listbox1->lineCount(); ++row)
            printer.printLine(window.Listbox1->line(row));
    if (options.details)
        for (const QString& line : window.detailLines())
            printer.printLine(line);
    return printer.finish() ? ExitOk : printer.failure(err, ExitOk);
}

} // namespace uhrd
