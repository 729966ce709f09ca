// SPDX-License-Identifier: GPL-3.0-or-later
// The plot run: markers for every listed star, and what events handled inside a run do to it.
#include "rawscan.h"
#include "windowfixture.h"

#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "uhrd/sharedstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

const QRgb Yellow = qRgb(255, 255, 0);
const QString Idle = QStringLiteral("alle Sterne eintragen");

// Runs a callable at the next processing of pending events, as a user's action would arrive.
template <class Action> void Post(QObject* receiver, Action action) {
    QMetaObject::invokeMethod(receiver, action, Qt::QueuedConnection);
}

class PlotRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lines = new QStringList(uhrd::EmbeddedCatalogue().toStringList());
    }
    static void TearDownTestSuite() { delete lines; }
    void SetUp() override {
        window = ShownWindow(*lines);
        QObject::connect(window.get(), &uhrd::Thrdform::starPlotted,
                         [this](QPoint p) { plotted.push_back(p); });
    }
    // Presses "alle Sterne eintragen" and returns when the run has ended.
    void run() { window->Button1->click(); }
    void expectIdle() const {
        EXPECT_TRUE(uhrd::PlotIdle);
        EXPECT_EQ(window->Button1->text(), Idle);
    }
    // Listed stars with an absolute magnitude from record `first` on, in catalogue order.
    std::vector<RawStar> listedFrom(qsizetype first) const {
        std::vector<RawStar> stars;
        const std::vector<RawStar> all = RawStars(*lines);
        for (qsizetype i = first; i < qsizetype(all.size()); ++i)
            if (all[i].absMag != -10000 && window->Listbox1->findExact(all[i].name) >= 0)
                stars.push_back(all[i]);
        return stars;
    }

    static QStringList* lines;
    std::unique_ptr<uhrd::Thrdform> window;
    std::vector<QPoint> plotted;
};
QStringList* PlotRun::lines = nullptr;

TEST_F(PlotRun, LeftAloneDrawsEveryListedStar) {
    run();
    EXPECT_EQ(plotted.size(), std::size_t(window->Listbox1->lineCount()));
    ASSERT_FALSE(plotted.empty());
    EXPECT_EQ(plotted.front(), QPoint(374, 341)) << "the Sun comes first";
    EXPECT_EQ(uhrd::LineCursor, lines->size());
    expectIdle();
    for (const QPoint& p : plotted)
        ASSERT_EQ(window->pbox->surface().pixel(p.x() - 3, p.y()) == qRgb(0, 0, 0) ||
                      window->pbox->surface().pixel(p) == Yellow,
                  true)
            << p.x() << "," << p.y();
}

TEST_F(PlotRun, NearestStarsOnly) {
    window->R4->click();
    window->E10->setText(QStringLiteral("4,3"));
    window->Button2->click();
    run();
    EXPECT_EQ(plotted, (std::vector<QPoint>{{374, 341}, {519, 561}}));
    EXPECT_EQ(window->pbox->surface().pixel(519, 561), Yellow);
}

TEST_F(PlotRun, EmptyListDrawsNothing) {
    window->R4->click();
    window->E10->setText(QStringLiteral("0"));
    window->Button2->click();
    ASSERT_EQ(window->Listbox1->lineCount(), 0);
    run();
    EXPECT_TRUE(plotted.empty());
    EXPECT_EQ(uhrd::LineCursor, lines->size());
    expectIdle();
}

TEST_F(PlotRun, CaptionReadsAbbruchWhileRunning) {
    QString during;
    Post(window.get(), [&] { during = window->Button1->text(); });
    run();
    EXPECT_EQ(during, QStringLiteral("Abbruch"));
    expectIdle();
}

TEST_F(PlotRun, SecondPressEndsAfterTheHeldRecord) {
    Post(window.get(), [&] {
        window->Button1->click();
        EXPECT_EQ(window->Button1->text(), Idle) << "the caption changes at once";
    });
    run();
    EXPECT_EQ(plotted, std::vector<QPoint>{QPoint(374, 341)}) << "the held record still plots";
    EXPECT_EQ(uhrd::LineCursor, 9);
    expectIdle();
}

TEST_F(PlotRun, ThirdPressStartsANestedRun) {
    Post(window.get(), [&] {
        window->Button1->click();
        window->Button1->click();
    });
    run();
    // The nested run plots every listed star; then the outer run plots the Sun it held.
    EXPECT_EQ(plotted.size(), std::size_t(window->Listbox1->lineCount()) + 1);
    EXPECT_EQ(plotted.back(), QPoint(374, 341));
    EXPECT_EQ(uhrd::LineCursor, lines->size());
    expectIdle();
}

TEST_F(PlotRun, RepaintWipesMarkersAndTheRunGoesOn) {
    const QPoint sun(374, 341);
    bool wiped = false;
    QObject::connect(window.get(), &uhrd::Thrdform::starPlotted, [&](QPoint) {
        if (plotted.size() == 1)
            Post(window.get(), [&] {
                window->check2->click();
                wiped = window->pbox->surface().pixel(sun) != Yellow;
            });
    });
    run();
    EXPECT_TRUE(wiped);
    EXPECT_EQ(plotted.size(), std::size_t(window->Listbox1->lineCount()));
    EXPECT_EQ(uhrd::LineCursor, lines->size());
    const QPoint last = plotted.back();
    EXPECT_EQ(window->pbox->surface().pixel(last), Yellow) << "later stars stay";
}

TEST_F(PlotRun, SelectionEndsTheRunAfterTheHeldRecord) {
    Post(window.get(), [&] {
        window->R4->click();
        window->E10->setText(QStringLiteral("4,3"));
        window->Button2->click();
    });
    run();
    EXPECT_EQ(plotted, std::vector<QPoint>{QPoint(374, 341)}) << "the Sun is in the new list";
    EXPECT_EQ(uhrd::LineCursor, lines->size());
    expectIdle();
}

TEST_F(PlotRun, DetailsLookupMovesTheSharedCursor) {
    const std::vector<RawStar> all = RawStars(*lines);
    const qsizetype sirius = std::find_if(all.begin(), all.end(),
                                          [](const RawStar& s) {
                                              return s.name == QStringLiteral("CMa Alpha,Sirius");
                                          }) -
                             all.begin();
    ASSERT_LT(sirius, qsizetype(all.size()));
    Post(window.get(), [&] {
        window->Listbox1->setItemIndex(
            window->Listbox1->findExact(QStringLiteral("CMa Alpha,Sirius")));
        window->LB5C(window->Listbox1);
    });
    run();
    // The Sun, which the run held, then the listed stars after Sirius.
    const std::vector<RawStar> rest = listedFrom(sirius + 1);
    ASSERT_EQ(plotted.size(), rest.size() + 1);
    EXPECT_EQ(plotted.front(), QPoint(374, 341));
    EXPECT_EQ(uhrd::LineCursor, lines->size());
    EXPECT_EQ(window->Listbox2->lines().value(0), QStringLiteral("Sternname\tCMa Alpha,Sirius"));
}

TEST_F(PlotRun, ClosingTheWindowEndsTheRunAtOnce) {
    Post(window.get(), [&] { window->close(); });
    run();
    EXPECT_TRUE(plotted.empty()) << "nothing drawn on a window that is gone";
    EXPECT_EQ(uhrd::LineCursor, 9);
    EXPECT_TRUE(uhrd::PlotIdle);
}

TEST_F(PlotRun, RunKeepsAClickedStarsMarker) {
    window->Listbox1->setItemIndex(window->Listbox1->findExact(QStringLiteral("Sonne")));
    window->LB5C(window->Listbox1);
    ASSERT_EQ(window->pbox->surface().pixel(374, 341), Yellow);
    window->Listbox1->clearLines();
    run();
    EXPECT_TRUE(plotted.empty());
    EXPECT_EQ(window->pbox->surface().pixel(374, 341), Yellow) << "the run does not repaint";
}

} // namespace
