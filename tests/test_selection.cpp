// SPDX-License-Identifier: GPL-3.0-or-later
// The star selection: which names each filter lists, its order, and what it leaves alone.
#include "rawscan.h"
#include "windowfixture.h"

#include "model/floatingpointoverflow.h"
#include "model/starfilter.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "uhrd/selection.h"
#include "uhrd/sharedstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

class Selection : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lines = new QStringList(uhrd::EmbeddedCatalogue().toStringList());
    }
    static void TearDownTestSuite() { delete lines; }
    void SetUp() override { window = ShownWindow(*lines); }

    void select(QRadioButton* radio, const QString& distance, const QString& magnitude) {
        radio->click();
        window->E10->setText(distance);
        window->E11->setText(magnitude);
        window->Button2->click();
    }

    static QStringList* lines;
    std::unique_ptr<uhrd::Thrdform> window;
};
QStringList* Selection::lines = nullptr;

TEST_F(Selection, EachFilterListsWhatAScanOfTheCatalogueGives) {
    struct Case {
        const char* name;
        QRadioButton* uhrd::Thrdform::*radio;
        const char* distance;
        const char* magnitude;
        std::function<bool(const RawStar&)> keep;
    } cases[] = {
        {"all", &uhrd::Thrdform::R5, "32", "4", [](const RawStar&) { return true; }},
        {"nearer than 32", &uhrd::Thrdform::R4, "32", "4",
         [](const RawStar& s) { return s.distance < 32; }},
        {"nearer than 4,3", &uhrd::Thrdform::R4, "4,3", "4",
         [](const RawStar& s) { return s.distance < 4.3; }},
        {"nearer than 4.3", &uhrd::Thrdform::R4, "4.3", "4",
         [](const RawStar& s) { return s.distance < 4.3; }},
        {"nearer than 0", &uhrd::Thrdform::R4, "0", "4", [](const RawStar&) { return false; }},
        {"empty distance reads 0", &uhrd::Thrdform::R4, "", "4",
         [](const RawStar&) { return false; }},
        {"not a number reads 0", &uhrd::Thrdform::R4, "abc", "4",
         [](const RawStar&) { return false; }},
        {"brighter than 4", &uhrd::Thrdform::R3, "32", "4",
         [](const RawStar& s) { return s.visMag < 4; }},
        {"brighter than -1", &uhrd::Thrdform::R3, "32", "-1",
         [](const RawStar& s) { return s.visMag < -1; }},
        {"brighter than 6", &uhrd::Thrdform::R3, "32", "6",
         [](const RawStar& s) { return s.visMag < 6; }},
        {"north", &uhrd::Thrdform::R2, "32", "4", [](const RawStar& s) { return s.dec >= 0; }},
        {"south", &uhrd::Thrdform::R1, "32", "4", [](const RawStar& s) { return s.dec <= 0; }},
    };
    for (const Case& c : cases) {
        select(window.get()->*c.radio, QString::fromUtf8(c.distance),
               QString::fromUtf8(c.magnitude));
        const QStringList expected = RawNames(*lines, c.keep);
        EXPECT_EQ(Sorted(window->Listbox1->lines()), expected) << c.name;
        EXPECT_EQ(uhrd::LineCursor, lines->size()) << c.name;
        EXPECT_EQ(window->Listbox1->itemIndex(), expected.isEmpty() ? -1 : 0) << c.name;
    }
}

TEST_F(Selection, TellingCasesOfTheEmbeddedCatalogue) {
    EXPECT_EQ(window->Listbox1->lineCount(), RawNames(*lines, [](auto&) { return true; }).size());
    EXPECT_TRUE(window->Listbox1->lines().contains(QStringLiteral("Sonne")));
    EXPECT_TRUE(window->Listbox1->lines().contains(QStringLiteral("Psc Zeta B ")))
        << "a trailing blank belongs to the name";
    EXPECT_FALSE(window->Listbox1->lines().contains(QStringLiteral("Aur UU")));

    select(window->R4, QStringLiteral("4,3"), QStringLiteral("4"));
    EXPECT_EQ(window->Listbox1->lines(),
              (QStringList{QStringLiteral("Cen Proxima"), QStringLiteral("Sonne")}));
    select(window->R4, QStringLiteral("32"), QStringLiteral("4"));
    for (const char* atLimit : {"Vir Gamma,Porrima", "Vir Gamma B", "Vir Beta,Alaraph"})
        EXPECT_FALSE(window->Listbox1->lines().contains(QString::fromUtf8(atLimit))) << atLimit;
    select(window->R3, QStringLiteral("32"), QStringLiteral("-1"));
    EXPECT_EQ(window->Listbox1->lines(), QStringList{QStringLiteral("CMa Alpha,Sirius")});
    select(window->R3, QStringLiteral("32"), QStringLiteral("4"));
    for (const char* atLimit : {"Cep Delta", "For Alpha", "Sonne"})
        EXPECT_FALSE(window->Listbox1->lines().contains(QString::fromUtf8(atLimit))) << atLimit;
    for (QRadioButton* hemisphere : {window->R2, window->R1}) {
        select(hemisphere, QStringLiteral("32"), QStringLiteral("4"));
        EXPECT_TRUE(window->Listbox1->lines().contains(QStringLiteral("Sonne")));
    }
}

TEST_F(Selection, ListIsSortedIgnoringCase) {
    const QStringList listed = window->Listbox1->lines();
    for (qsizetype i = 1; i < listed.size(); ++i)
        EXPECT_FALSE(window->Listbox1->lessThan(listed[i], listed[i - 1]))
            << listed[i - 1].toStdString() << " / " << listed[i].toStdString();
    const qsizetype krueger = listed.indexOf(QStringLiteral("Cep Krüger 60A"));
    ASSERT_GE(krueger, 0);
    EXPECT_LT(listed.indexOf(QStringLiteral("Cep Krüger 60A")),
              listed.indexOf(QStringLiteral("Cep Krüger 60B")));
}

TEST_F(Selection, OverflowingLimitChangesNothing) {
    QStringList reports;
    platform::setErrorReporter([&](const QString&, const QString& text) { reports << text; });
    select(window->R4, QStringLiteral("4,3"), QStringLiteral("4"));
    {
        platform::Canvas canvas = window->pbox->canvas();
        canvas.setBrushSolid(Qt::yellow);
        canvas.ellipse(5, 5, 12, 12);
    }
    const QImage before = window->pbox->surface();
    const QStringList listed = window->Listbox1->lines();
    uhrd::LineCursor = 27;
    for (const char* distance : {"1e400", "32"}) {
        window->E10->setText(QString::fromLatin1(distance));
        window->E11->setText(QString::fromLatin1(distance[0] == '1' ? "4" : "1e400"));
        window->R5->click();
        window->Button2->click();
        EXPECT_EQ(window->Listbox1->lines(), listed);
        EXPECT_EQ(window->pbox->surface(), before);
        EXPECT_EQ(uhrd::LineCursor, 27);
    }
    platform::resetErrorReporter();
    EXPECT_EQ(reports, (QStringList{QStringLiteral("Gleitkommaüberlauf."),
                                    QStringLiteral("Gleitkommaüberlauf.")}));
}

TEST_F(Selection, KeepsDetailsButWipesTheMarker) {
    window->Listbox1->setItemIndex(window->Listbox1->findExact(QStringLiteral("Sonne")));
    window->LB5C(window->Listbox1);
    ASSERT_EQ(window->pbox->surface().pixel(374, 341), qRgb(255, 255, 0));
    const QStringList details = window->Listbox2->lines();
    ASSERT_FALSE(details.isEmpty());
    window->Button2->click();
    EXPECT_EQ(window->Listbox2->lines(), details);
    EXPECT_NE(window->pbox->surface().pixel(374, 341), qRgb(255, 255, 0));
}

TEST(IsListed, LimitsAreStrictAndHemispheresIncludeTheEquator) {
    model::TStarRecord r;
    r.Distance = 4.3;
    r.VisMag = 4;
    r.Dec = 0;
    using F = model::StarFilter;
    EXPECT_FALSE(model::IsListed(r, F::Distance, 4.3, 0));
    EXPECT_TRUE(model::IsListed(r, F::Distance, 4.31, 0));
    EXPECT_FALSE(model::IsListed(r, F::Brightness, 0, 4));
    EXPECT_TRUE(model::IsListed(r, F::North, 0, 0));
    EXPECT_TRUE(model::IsListed(r, F::South, 0, 0));
    r.Distance = model::MissingValue;
    for (F f : {F::All, F::Distance, F::Brightness, F::North, F::South})
        EXPECT_FALSE(model::IsListed(r, f, 1e9, 1e9));
    r.Distance = 0;
    EXPECT_TRUE(model::IsListed(r, F::All, 0, 0));
    EXPECT_FALSE(model::IsListed(r, F::Distance, 0, 0)) << "distance 0 is not below 0";
}

TEST(EditValue, ReadsCommaOrPointAndLeavesTextAlone) {
    QLineEdit edit;
    edit.setText(QStringLiteral("1,5"));
    EXPECT_EQ(uhrd::EditValue(edit), 1.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1,5"));
    edit.setText(QStringLiteral("1.5"));
    EXPECT_EQ(uhrd::EditValue(edit), 1.5);
    edit.setText(QStringLiteral(" 12"));
    EXPECT_EQ(uhrd::EditValue(edit), 12);
    edit.setText(QStringLiteral("x"));
    EXPECT_EQ(uhrd::EditValue(edit), 0);
    edit.setText(QStringLiteral("1e400"));
    EXPECT_THROW(uhrd::EditValue(edit), model::FloatingPointOverflow);
}

} // namespace
