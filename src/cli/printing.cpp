// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include "export.h"
#include "output/diagramfile.h"

#include "uhrd/hrdform.h"

#include "platform/replaceable.h"

#include <QAction>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace uhrd {

namespace {

const QString Caption = QStringLiteral("Drucken");

bool AskWithPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Diagramm drucken"));
    return dialog.exec() == QDialog::Accepted;
}

platform::Replaceable<PrintDialog>& Dialog() {
    static platform::Replaceable<PrintDialog> dialog{{AskWithPrintDialog}};
    return dialog;
}

} // namespace

bool PrintDiagram(QPrinter& printer, const DiagramScene& scene, QString* reason) {
    // The printable area as the printer's margins leave it, then the whole paper to draw on.
    const int dotsPerInch = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRectPixels(dotsPerInch);
    const QRectF printable = layout.paintRectPixels(dotsPerInch);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        *reason = QStringLiteral("der Drucker nimmt keinen Auftrag an.");
        return false;
    }
    DrawSceneOnPage(painter, paper, printable, dotsPerInch, scene);
    if (!painter.end()) {
        *reason = QStringLiteral("der Druckauftrag ist nicht vollständig.");
        return false;
    }
    return true;
}

void BindPrintKey(Thrdform& window) {
    auto* action = new QAction(QStringLiteral("Drucken…"), &window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window] {
        // Taken before the dialog opens: what the window shows now, markers included.
        const DiagramScene scene = window.shownDiagram();
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Hertzsprung-Russell-Diagramm"));
        if (!Dialog()->askPrinter(&window, printer))
            return;
        QString reason;
        if (!PrintDiagram(printer, scene, &reason))
            TellFailure(&window, Caption,
                        QStringLiteral("Das Diagramm wurde nicht gedruckt: %1").arg(reason));
    });
}

void SetPrintDialog(PrintDialog dialog) {
    Dialog().replace(std::move(dialog));
}

void ResetPrintDialog() {
    Dialog().reset();
}

} // namespace uhrd
