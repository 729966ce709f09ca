// SPDX-License-Identifier: GPL-3.0-or-later
// One short session with the window, for the leak check under valgrind: start, select with
// each filter (and once with a limit too large, which is reported), click some names, tick and
// untick the overlays, plot all listed stars (once to the end, once ended by a second press),
// render the diagram to a PNG file, close. Runs on Qt's offscreen platform unless another is
// asked for. The picture goes to the file given as the argument, or is only composed.
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "uhrd/hrdform.h"
#include "uhrd/sharedstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

namespace {

// A user's click on a row of the star list.
void ClickRow(platform::ListBox& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::setApplicationTitle(QStringLiteral("Hertzsprung-Russell-Diagramm"));
    int reports = 0;
    platform::setErrorReporter([&reports](const QString&, const QString& text) {
        ++reports;
        std::printf("reported: %s\n", text.toUtf8().constData());
    });

    int plotted = 0;
    {
        uhrd::Thrdform window;
        QObject::connect(&window, &uhrd::Thrdform::starPlotted, [&plotted] { ++plotted; });
        window.show();
        QCoreApplication::processEvents();

        for (QRadioButton* filter : {window.R4, window.R3, window.R2, window.R1, window.R5}) {
            filter->setChecked(true);
            window.Button2->click();
            QCoreApplication::processEvents();
        }
        window.R4->setChecked(true);
        window.E10->setText(QStringLiteral("1e400"));
        window.Button2->click();
        window.E10->setText(QStringLiteral("4,3"));
        window.Button2->click();
        window.R5->setChecked(true);
        window.Button2->click();

        const int count = window.Listbox1->lineCount();
        for (int row : {0, count / 2, count - 1})
            if (row >= 0 && row < count)
                ClickRow(*window.Listbox1, row);

        // Every overlay on and off once; all four on in the end.
        for (QCheckBox* box : {window.check1, window.check2, window.check3, window.check4})
            box->click();
        window.check4->click();

        window.Button1->click();
        // A second run, ended by a second press that waits among the pending events.
        QMetaObject::invokeMethod(window.Button1, &QPushButton::click, Qt::QueuedConnection);
        window.Button1->click();

        window.pbox->invalidate();
        QCoreApplication::processEvents();
        if (argc > 1 && !window.pbox->surface().save(QString::fromLocal8Bit(argv[1])))
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
        window.close();
        QCoreApplication::processEvents();
    }
    std::printf("session done: %d markers plotted, %d errors reported\n", plotted, reports);
    return reports == 1 ? 0 : 1;
}
