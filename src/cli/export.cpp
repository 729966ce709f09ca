// SPDX-License-Identifier: GPL-3.0-or-later
#include "export.h"

#include "output/diagramfile.h"
#include "output/startable.h"

#include "uhrd/hrdform.h"

#include "platform/application.h"
#include "platform/fileidentity.h"
#include "platform/listbox.h"
#include "platform/progress.h"
#include "platform/replaceable.h"
#include "platform/savefile.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace uhrd {

namespace {

QString AskWithFileDialog(QWidget* parent, const QString& caption, const QString& fileName,
                          const QString& filter, const QString& suffix) {
    const QFileInfo suggested(fileName);
    QFileDialog dialog(parent, caption, suggested.absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // A name typed without a suffix takes the one of the file type chosen in the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        const qsizetype star = f.indexOf(QLatin1String("(*."));
        if (star >= 0)
            dialog.setDefaultSuffix(f.mid(star + 3).section(u')', 0, 0).section(u' ', 0, 0));
    });
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void TellWithMessageBox(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

platform::Replaceable<ExportDialogs>& Dialogs() {
    static platform::Replaceable<ExportDialogs> dialogs{{AskWithFileDialog, TellWithMessageBox}};
    return dialogs;
}

// The folder of the last file saved, where the next dialog starts.
QString& LastFolder() {
    static QString folder = [] {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    }();
    return folder;
}

// Where and how a save asks and writes.
struct SaveRequest {
    QString caption;
    QString fileName;
    QString filter;
    QString suffix;
    QString what; // the subject of the failure message
};

// Asks for a file name and writes the data there; a failure is told with its reason.
void SaveAsked(Thrdform& window, const QString& cataloguePath, const SaveRequest& request,
               const std::function<bool(const QString&, QString*)>& write) {
    const QString path =
        Dialogs()->askFileName(&window, request.caption, LastFolder() + u'/' + request.fileName,
                               request.filter, request.suffix);
    if (path.isEmpty())
        return;
    LastFolder() = QFileInfo(path).absolutePath();
    QString reason = CatalogueFileFault(path, cataloguePath);
    if (reason.isEmpty() && write(path, &reason))
        return;
    TellFailure(&window, request.caption,
                QStringLiteral("%1 wurde nicht gespeichert: %2").arg(request.what, reason));
}

QAction* AddKey(Thrdform& window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

} // namespace

QString CatalogueFileFault(const QString& path, const QString& cataloguePath) {
    if (cataloguePath.isEmpty())
        return {};
    const platform::FileIdentity catalogue =
        platform::IdentifyFile(cataloguePath, platform::Dash::StandardInput);
    if (!catalogue.regular ||
        platform::IdentifyFile(path, platform::Dash::StandardOutput) != catalogue)
        return {};
    return QStringLiteral("%1 ist die Katalogdatei, deren Sterne das Fenster zeigt; sie würde "
                          "überschrieben.")
        .arg(platform::QuotedPath(path));
}

void TellFailure(QWidget* parent, const QString& caption, const QString& text) {
    Dialogs()->tellFailure(parent, caption, text);
}

QByteArray StarListTable(const Thrdform& window, platform::ProgressWindow* progress) {
    // Row by row from the list: a list of a million names is never copied whole.
    const platform::ListBox& list = *window.Listbox1;
    std::function<void(qsizetype, qsizetype)> report;
    if (progress)
        report = [progress](qsizetype done, qsizetype whole) { progress->report(done, whole); };
    return StarTable(
        list.lineCount(), [&list](qsizetype row) { return list.line(int(row)); }, window.star6,
        report);
}

void BindExportKeys(Thrdform& window, const QString& cataloguePath) {
    QAction* save =
        AddKey(window, QStringLiteral("Diagramm speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(save, &QAction::triggered, &window, [&window, cataloguePath] {
        // Taken before the dialog opens: what the window shows now, markers included. A picture
        // has the screen's pixels: on a screen of a higher pixel density, that many more.
        const ShownDiagram shown = TakeShownDiagram(window);
        const DiagramFileOptions options{window.devicePixelRatioF(), false};
        SaveAsked(
            window, cataloguePath,
            {QStringLiteral("Diagramm speichern"),
             QStringLiteral("Hertzsprung-Russell-Diagramm.png"),
             QStringLiteral("PNG-Bilder (*.png);;PDF-Dokumente (*.pdf);;SVG-Grafiken (*.svg)"),
             QStringLiteral("png"), QStringLiteral("Das Diagramm")},
            [shown, options](const QString& path, QString* reason) {
                return SaveDiagram(path, shown, options, reason);
            });
    });

    QAction* copy =
        AddKey(window, QStringLiteral("Diagramm kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QObject::connect(copy, &QAction::triggered, &window, [&window] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setImage(
                PictureAtScale(TakeShownDiagram(window), window.devicePixelRatioF()));
    });

    QAction* table = AddKey(window, QStringLiteral("Sternliste exportieren…"),
                            QKeySequence(Qt::CTRL | Qt::Key_E));
    QObject::connect(table, &QAction::triggered, &window, [&window, cataloguePath] {
        // Reading the catalogue's numbers is the one step here that can raise an error.
        platform::dispatch([&window, &cataloguePath] {
            // A long list takes a while: the progress window shows from half a second on.
            QByteArray data;
            {
                platform::ProgressWindow progress(QCoreApplication::translate(
                    "uhrd::BindExportKeys", "Die Sternliste wird exportiert …"));
                data = StarListTable(window, &progress);
            }
            SaveAsked(window, cataloguePath,
                      {QStringLiteral("Sternliste exportieren"), QStringLiteral("Sternliste.csv"),
                       QStringLiteral("Tabellen, durch Semikolon getrennt (*.csv)"),
                       QStringLiteral("csv"), QStringLiteral("Die Sternliste")},
                      [data](const QString& path, QString* reason) {
                          return platform::WriteWholeFile(path, data, reason);
                      });
        });
    });
}

void SetExportDialogs(ExportDialogs dialogs) {
    Dialogs().replace(std::move(dialogs));
}

void ResetExportDialogs() {
    Dialogs().reset();
}

} // namespace uhrd
