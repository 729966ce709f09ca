// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the diagram from the window: the system's print dialog, then the diagram as shown,
// as vectors, centred on the page at the printing scale (DiagramPixelsPerInch).
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace uhrd {

class Thrdform;
struct DiagramScene;

// Binds Ctrl+P, "Drucken…", as an action on the window: the print dialog, then the printout
// (PrintChosen). A failure is told with the export's failure message. `cataloguePath` is the
// file that the window's catalogue was read from (empty for the embedded catalogue).
void BindPrintKey(Thrdform& window, const QString& cataloguePath = {});

// Prints the scene on one page of the printer; on failure gives false and the reason.
bool PrintDiagram(QPrinter& printer, const DiagramScene& scene, QString* reason);

// Prints the scene as the print dialog has set up the printer. Printed into a file ("In
// PDF-Datei drucken"), the file is an output like every other: the catalogue file is refused
// (CatalogueFileFault), and the printout is made apart and then written whole or not at all
// (platform::WriteWholeFile), with the system's reason on failure.
bool PrintChosen(QPrinter& printer, const DiagramScene& scene, const QString& cataloguePath,
                 QString* reason);

// How Ctrl+P asks for the printer: the program shows the system's print dialog; tests put
// their own in place (a PDF file, say). Gives whether to print.
struct PrintDialog {
    std::function<bool(QWidget* parent, QPrinter& printer)> askPrinter;
};
void SetPrintDialog(PrintDialog dialog);
void ResetPrintDialog();

} // namespace uhrd
