// The program's one window: the diagram on the left, the control panel on the right.
#pragma once

#include "catalogue.h"
#include "diagram.h"
#include "starrecord.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class ListBox;
class PaintBox;
} // namespace platform

namespace uhrd {

class Thrdform : public QWidget {
    Q_OBJECT
public:
    // The window with its controls, carrying the given catalogue lines (nine a star).
    explicit Thrdform(QStringList catalogue = EmbeddedCatalogue(), QWidget* parent = nullptr);
    ~Thrdform() override;

    QWidget* P2;
    QWidget* P3;
    QWidget* hrd;
    QWidget* P1;
    QLabel* Label3;
    platform::ListBox* Listbox1;
    platform::PaintBox* pbox;
    QCheckBox* check1;
    QLabel* Label2;
    QRadioButton* R5;
    QRadioButton* R4;
    QRadioButton* R3;
    QLineEdit* E10;
    QLineEdit* E11;
    QPushButton* Button1;
    QLabel* Label7;
    QLabel* Label6;
    QPushButton* Button2;
    QRadioButton* R2;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label1;
    QRadioButton* R1;
    platform::ListBox* Listbox2;
    QCheckBox* check2;
    QCheckBox* check3;
    QCheckBox* check4;
    // The hidden data: the background picture, the example-star lines, the catalogue lines.
    QImage I1;
    QStringList star7;
    QStringList star6;

    // Copies the catalogue into StarLines and runs the selection.
    void FormShow(QObject* Sender);
    // Composes the whole diagram off the screen and copies it onto the paint box.
    void PB14P(QObject* Sender);
    // Rebuilds the star list by the chosen filter, then repaints.
    void R6C(QObject* Sender);
    // Starts a plot run of every listed star, or ends the one under way.
    void D3C(QObject* Sender);
    // Repaints, finds the clicked star, marks it and lists its details.
    void LB5C(QObject* Sender);
    // Releases StarLines.
    void FormDestroy(QObject* Sender);

signals:
    // A plot run drew a star's marker at this point of the paint box.
    void starPlotted(QPoint point);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void bindEvents();
    void MarkStar(const DiagramFrame& frame, const TStarRecord& record);
    void PlotStar(const DiagramFrame& frame, const TStarRecord& record);

    bool m_shown = false;
    bool m_closed = false;
};

// The program's main window, while it exists.
extern Thrdform* hrdform;

} // namespace uhrd
