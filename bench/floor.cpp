// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does for the job of `hrd --plot --render`: the yardstick that
// bench/startup.sh times beside the program.
//
//   floor render FILE.png   a 959 x 694 window with one label, never on a screen; one line of
//                           text in the program's font drawn into a 660 x 694 picture; events
//                           processed once; the picture saved as PNG.
//   floor window            the same window shown on the screen; the program ends right after
//                           the window's first painting, as hrd does with
//                           HRD_EXIT_AFTER_FIRST_PAINT set.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// Ends the program once the watched widget has been painted for the first time.
class QuitAfterPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (!(mode == "window" && argc == 2) && !(mode == "render" && argc == 3)) {
        std::fprintf(stderr, "usage: %s render FILE.png | %s window\n", argv[0], argv[0]);
        return 2;
    }
    if (mode == "render" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QWidget window;
    window.setFixedSize(959, 694);
    QLabel label(QStringLiteral("Hertzsprung-Russell-Diagramm"), &window);
    label.move(16, 16);

    if (mode == "window") {
        QuitAfterPaint quit;
        window.installEventFilter(&quit);
        window.show();
        return QApplication::exec();
    }

    QImage picture(660, 694, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(13);
        painter.setFont(font);
        painter.drawText(109, 30, QStringLiteral("Hertzsprung-Russell-Diagramm"));
    }
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QCoreApplication::processEvents();
    return picture.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
