// SPDX-License-Identifier: GPL-3.0-or-later
// Saving what the window shows: the diagram as a picture, PDF or SVG (diagramfile.h), the star
// list as a table. Files are written whole or not at all (platform::WriteWholeFile).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class ProgressWindow;
}

namespace uhrd {

class Thrdform;

// The window's star list as a table (StarTable over the window's catalogue); a progress window,
// when given, shows how far it has got.
QByteArray StarListTable(const Thrdform& window, platform::ProgressWindow* progress = nullptr);

// Binds the window's export keys, as actions on the window (no menu bar, no visible control;
// the window's context menu lists them): Ctrl+S saves the diagram ("Diagramm speichern…") as
// PNG, PDF or SVG by the chosen name's suffix, Ctrl+C copies it to the clipboard ("Diagramm
// kopieren"), Ctrl+E saves the star list as a table ("Sternliste exportieren…"). Pictures have
// the screen's pixel density. A save into the file that the window's catalogue was read from
// (`cataloguePath`; empty for the embedded catalogue) is refused.
void BindExportKeys(Thrdform& window, const QString& cataloguePath = {});

// How the export keys ask for a file name and tell of a failure. The program shows a file
// dialog and a message box; tests put their own in place.
struct ExportDialogs {
    // Gives the chosen file name, or an empty one when the user cancels.
    std::function<QString(QWidget* parent, const QString& caption, const QString& fileName,
                          const QString& filter, const QString& suffix)>
        askFileName;
    std::function<void(QWidget* parent, const QString& caption, const QString& text)> tellFailure;
};
void SetExportDialogs(ExportDialogs dialogs);
void ResetExportDialogs();

// Why a save or a printout into the file at `path` is refused because the window's catalogue
// was read from it (`cataloguePath`; empty for the embedded catalogue): through a symbolic link
// or by a second name too. Empty where the file is another.
QString CatalogueFileFault(const QString& path, const QString& cataloguePath);

// Tells of a failed save or print through the dialogs in use.
void TellFailure(QWidget* parent, const QString& caption, const QString& text);

} // namespace uhrd
