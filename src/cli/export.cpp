// SPDX-License-Identifier: GPL-3.0-or-later
#include "export.h"

#include "diagramfile.h"
#include "startable.h"

#include "uhrd/hrdform.h"

#include "platform/application.h"
#include "platform/fileidentity.h"
#include "platform/replaceable.h"
#include "platform/savefile.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <png.h>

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

// zlib's level for the PNG files. Measured on the rendered diagrams (bench/README.md): level 3
// without row filters writes a plot run's picture in a quarter of the time that Qt's default
// (level 6, every row filter tried) takes, at 1.2 times its size; higher levels cost twice the
// time for a quarter less.
constexpr int PngCompressionLevel = 3;

void AppendPngBytes(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void FlushNothing(png_structp) {}

[[noreturn]] void PngFailed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarningIgnored(png_structp, png_const_charp) {}

// Writes the rows of an 8-bit RGB or RGBA picture; false when libpng reports an error. libpng
// leaves this frame by longjmp on an error, so it holds nothing that needs destroying.
bool WritePngRows(png_structp png, png_infop info, const QImage& rows, int colourType) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, PngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    return true;
}

// The picture as PNG; empty when it cannot be encoded.
QByteArray EncodePng(const QImage& picture) {
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows =
        picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray png;
    png_structp writer =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarningIgnored);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    bool written = false;
    if (info) {
        png_set_write_fn(writer, &png, AppendPngBytes, FlushNothing);
        written =
            WritePngRows(writer, info, rows, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    }
    png_destroy_write_struct(&writer, &info);
    return written ? png : QByteArray();
}

QAction* AddKey(Thrdform& window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

} // namespace

bool SavePng(const QString& path, const QImage& picture, QString* reason) {
    const QByteArray png = EncodePng(picture);
    if (png.isEmpty()) {
        *reason = QStringLiteral("das Bild lässt sich nicht als PNG darstellen.");
        return false;
    }
    return platform::WriteWholeFile(path, png, reason);
}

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

QByteArray StarListTable(const Thrdform& window) {
    return StarTable(window.listedStars(), window.star6);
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
            const QByteArray data = StarListTable(window);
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
