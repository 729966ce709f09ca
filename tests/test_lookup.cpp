// SPDX-License-Identifier: GPL-3.0-or-later
// The details lookup: a clicked name is found, marked and described.
#include "windowfixture.h"

#include "platform/canvas.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "uhrd/sharedstate.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QRgb Yellow = qRgb(255, 255, 0);

class Lookup : public ::testing::Test {
protected:
    void SetUp() override { window = ShownWindow(); }

    // Highlights the name as the user's click does and runs the click handler.
    void click(const QString& name) {
        const int row = window->Listbox1->findExact(name);
        ASSERT_GE(row, 0) << name.toStdString();
        window->Listbox1->setItemIndex(row);
        window->LB5C(window->Listbox1);
    }
    QRgb at(int x, int y) const { return window->pbox->surface().pixel(x, y); }

    std::unique_ptr<uhrd::Thrdform> window;
};

TEST_F(Lookup, SunAndSiriusGiveTheirDetailLines) {
    click(QStringLiteral("Sonne"));
    EXPECT_EQ(
        window->Listbox2->lines(),
        (QStringList{
            QStringLiteral("Sternname\tSonne"), QStringLiteral("Rektaszension\t0h0'0\""),
            QStringLiteral("Deklination\t0°0'0\""), QStringLiteral("absolute Helligkeit\t4,72 mag"),
            QStringLiteral("visuelle Helligkeit\t4,8 mag"), QStringLiteral("Entfernung\t0 ly"),
            QStringLiteral("Spektralklasse\tG2"), QStringLiteral("Temperatur\t5740 K"),
            QStringLiteral("Leuchtkraft\t1 L(Sonne)"), QStringLiteral("Radius\t1 R(Sonne)"),
            QStringLiteral("Masse\t1 M(Sonne)")}));
    EXPECT_EQ(uhrd::LineCursor, 9) << "the walk stops after the found record";
    EXPECT_EQ(at(374, 341), Yellow);
    EXPECT_EQ(at(371, 341), qRgb(0, 0, 0));

    click(QStringLiteral("CMa Alpha,Sirius"));
    EXPECT_EQ(
        window->Listbox2->lines(),
        (QStringList{
            QStringLiteral("Sternname\tCMa Alpha,Sirius"),
            QStringLiteral("Rektaszension\t6h45'9\""), QStringLiteral("Deklination\t-16°42'58\""),
            QStringLiteral("absolute Helligkeit\t1,4 mag"),
            QStringLiteral("visuelle Helligkeit\t-1,46 mag"), QStringLiteral("Entfernung\t8,7 ly"),
            QStringLiteral("Spektralklasse\tA1"), QStringLiteral("Temperatur\t9490 K"),
            QStringLiteral("Leuchtkraft\t21 L(Sonne)"), QStringLiteral("Radius\t1,7 R(Sonne)"),
            QStringLiteral("Masse\t2,4 M(Sonne)")}));
    const qsizetype siriusLine =
        uhrd::StarLines->toStringList().indexOf(QStringLiteral("CMa Alpha,Sirius"));
    ASSERT_EQ(siriusLine % 9, 0);
    EXPECT_EQ(uhrd::LineCursor, siriusLine + 9) << "the walk stops after the found record";
    EXPECT_EQ(at(242, 275), Yellow);
    EXPECT_NE(at(374, 341), Yellow) << "the earlier star's marker is wiped";
}

TEST_F(Lookup, FaintAndBoundaryStars) {
    click(QStringLiteral("Aql ,+4 4048 B"));
    const QStringList faint = window->Listbox2->lines();
    ASSERT_EQ(faint.size(), 11);
    EXPECT_EQ(faint.mid(7), (QStringList{QStringLiteral("Temperatur\t3070 K"),
                                         QStringLiteral("Leuchtkraft\t0,000002 L(Sonne)"),
                                         QStringLiteral("Radius\t0,00487 R(Sonne)"),
                                         QStringLiteral("Masse\t0,0233 M(Sonne)")}));
    click(QStringLiteral("And Omega,BD+44 307"));
    const QStringList bound = window->Listbox2->lines();
    ASSERT_EQ(bound.size(), 11);
    EXPECT_EQ(bound.mid(7), (QStringList{QStringLiteral("Temperatur\t6800 K"),
                                         QStringLiteral("Leuchtkraft\t10 L(Sonne)"),
                                         QStringLiteral("Radius\t2,3 R(Sonne)"),
                                         QStringLiteral("Masse\t1,9 M(Sonne)")}));
}

TEST_F(Lookup, TrailingBlankMustMatch) {
    click(QStringLiteral("Psc Zeta B "));
    EXPECT_EQ(window->Listbox2->lines().value(0), QStringLiteral("Sternname\tPsc Zeta B "));
    // The same text without its blank is no catalogue name: the walk runs to the end, the
    // diagram is painted afresh and the details stay empty.
    {
        platform::Canvas canvas = window->pbox->canvas();
        canvas.setBrushSolid(Qt::yellow);
        canvas.ellipse(5, 5, 12, 12);
    }
    window->Listbox1->add(QStringLiteral("Psc Zeta B"));
    click(QStringLiteral("Psc Zeta B"));
    EXPECT_TRUE(window->Listbox2->lines().isEmpty());
    EXPECT_EQ(uhrd::LineCursor, uhrd::StarLines->size());
    EXPECT_NE(at(8, 8), Yellow);
}

TEST_F(Lookup, NothingSelectedOnlyEmptiesTheDetails) {
    click(QStringLiteral("Sonne"));
    window->Listbox1->setItemIndex(-1);
    const QImage before = window->pbox->surface();
    uhrd::LineCursor = 18;
    window->LB5C(window->Listbox1);
    EXPECT_TRUE(window->Listbox2->lines().isEmpty());
    EXPECT_EQ(window->pbox->surface(), before) << "no repaint, marker stays";
    EXPECT_EQ(uhrd::LineCursor, 18);
}

TEST_F(Lookup, UserClickOnTheListRunsTheLookup) {
    window->Listbox1->setFocus();
    QTest::keyClick(window->Listbox1, Qt::Key_Down);
    EXPECT_EQ(window->Listbox2->lines().value(0),
              QStringLiteral("Sternname\t") + window->Listbox1->line(1));
}

} // namespace
