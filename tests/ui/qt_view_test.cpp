/*
 * Drives the view through its public calls and checks the results in the real widgets and in the
 * image the table is drawn on. The fixture shows the window before a test body runs, because the
 * pixel tests build their expected images at the surface's device pixel ratio. Those tests paint
 * the background first, then cards, and compare regions given in logical table units. The other
 * fixture tests write through the view and read the label, button, field or radio group, or go the
 * other way. The test of the Yes answer and the spinner test do without the fixture.
 */
#include "bare_table.h"
#include "core/card.h"
#include "core/table_geometry.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/table_pictures.h"
#include "ui/table/table_widget.h"
#include "ui/view/qt_view.h"
#include "window_driver.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class QtViewTest : public testing::Test, protected BareTable {
protected:
    // Shown, the surface takes the screen's device pixel ratio.
    void SetUp() override {
        window.show();
        // A fatal failure in SetUp keeps the test body from running, so no pixels are compared
        // before the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A reference to the image, not a snapshot: a test that needs earlier pixels must copy() them
    // before painting again.
    const QImage& surface() const { return table->surface().image(); }
    qreal ratio() const { return table->surface().ratio(); }

    // The position is in logical units, while the expected picture is fetched at the surface's
    // ratio. The whole card must lie uncovered, or the pixels of its neighbour fail the
    // comparison.
    void expectCardAt(std::int32_t picture, int x, int y) const {
        const QImage drawn = logicalRegion(surface(), QRect(x, y, cardWidth, cardHeight));
        EXPECT_TRUE(samePixels(drawn, cardWithCorners(cardPicture(picture, ratio()))))
            << "picture " << picture << " at " << x << ", " << y;
    }
};

TEST_F(QtViewTest, BackgroundRepeatsTheTileFromTheOrigin) {
    for (std::int32_t background = 0; background < 4; ++background) {
        view.paintBackground(background);
        const QRect whole(0, 0, tableRect.width(), tableRect.height());
        EXPECT_TRUE(
            samePixels(surface(), tiledRegion(tilePicture(background, ratio()), whole, ratio())))
            << "background " << background;
    }
}

TEST_F(QtViewTest, CardsAreDrawnOpaqueWithTwelveBlackCornerPixelsOnEveryTile) {
    for (std::int32_t background = 0; background < 4; ++background) {
        view.paintBackground(background);
        CardPlacements cards;
        cards.add(0, 25, 275);
        cards.add(51, 100, 275);
        cards.add(backEgypt, 15, 65);
        cards.add(backPalmTree, 625, 275);
        // The board overlaps: each later card covers the right part of the one before.
        cards.add(13, 310, 250);
        // This card starts 40 units right of the one at 310, so only a left strip of picture 13
        // stays visible. That is why 13 is compared by its strip below and not with expectCardAt.
        cards.add(26, 350, 250);
        view.paintCards(cards);
        expectCardAt(0, 25, 275);
        expectCardAt(51, 100, 275);
        expectCardAt(backEgypt, 15, 65);
        expectCardAt(backPalmTree, 625, 275);
        expectCardAt(26, 350, 250);
        const QImage earlier = logicalRegion(surface(), QRect(310, 250, boardSpacing, cardHeight));
        // The corners go onto the whole card before the strip is cut. Done the other way round,
        // the strip's cut edge would be treated as a card edge.
        const QImage expected = logicalRegion(cardWithCorners(cardPicture(13, ratio())),
                                              QRect(0, 0, boardSpacing, cardHeight));
        EXPECT_TRUE(samePixels(earlier, expected)) << "background " << background;
    }
}

TEST_F(QtViewTest, ClearingAnAreaRestoresExactlyTheTileThere) {
    for (std::int32_t background = 0; background < 4; ++background) {
        for (std::size_t area = 0; area < areaCount; ++area) {
            // Every area starts from a freshly painted table, so what the previous pass cleared or
            // drew cannot count for this one.
            view.paintBackground(background);
            // The bare tile, kept as the source of the pixels that clearing must bring back.
            const QImage clean = surface().copy();
            CardPlacements cards;
            for (const std::int32_t x : {15, 225, 425, 625}) {
                cards.add(backEgypt, x, 65);
                cards.add(backEgypt, x + holeCardSpacing, 65);
            }
            for (const std::int32_t x : {25, 100, 625, 700}) {
                cards.add(7, x, 275);
            }
            cards.add(30, 310, 250);
            view.paintCards(cards);
            const QImage painted = surface().copy();

            const Rect& rect = areaRects[area];
            view.clearArea(static_cast<AreaId>(area));
            // Outside the area the cards must survive, so the expected image starts from the
            // painted table. QImage shares its data until the first setPixel, which leaves the
            // painted copy unchanged.
            QImage expected = painted;
            const qreal r = ratio();
            // Edges and sizes are scaled to device pixels and rounded separately: at a ratio of
            // 1.5 a left edge of 25 gives 37.5, which becomes 38.
            const QRect device(qRound(rect.left * r), qRound(rect.top * r),
                               qRound(rect.width() * r), qRound(rect.height() * r));
            // QRect's bottom() and right() are the last pixels inside, hence the <=. The second
            // condition stops at the image's edge, where rounding may reach past it.
            for (int y = device.top(); y <= device.bottom() && y < expected.height(); ++y) {
                for (int x = device.left(); x <= device.right() && x < expected.width(); ++x) {
                    expected.setPixel(x, y, clean.pixel(x, y));
                }
            }
            EXPECT_TRUE(samePixels(surface(), expected))
                << "area " << area << " on background " << background;
        }
    }
}

TEST_F(QtViewTest, LabelsTakeTextAndColourAndFitTheirText) {
    QLabel* status = table->label(LabelId::geekStatus);
    view.setText(LabelId::geekStatus, "Raises");
    EXPECT_EQ(status->text(), QStringLiteral("Raises"));
    EXPECT_EQ(status->size(), status->sizeHint());
    const int shortWidth = status->width();
    view.setText(LabelId::geekStatus, "One pair Aces and more");
    EXPECT_GT(status->width(), shortWidth);
    EXPECT_EQ(status->pos(), QPoint(240, 40)) << "labels grow to the right";

    view.setColour(LabelId::geekStatus, Colour::yellow);
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    view.setColour(LabelId::geekStatus, Colour::white);
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::white));

    // This label belongs to the options panel, not the table, yet is set through the same call.
    view.setText(LabelId::smallBet, "10");
    EXPECT_EQ(panel->smallBetLabel()->text(), QStringLiteral("10"));
}

TEST_F(QtViewTest, ButtonsTakeCaptionAndEnabledState) {
    view.setCaption(ButtonId::checkCall, "Call");
    view.setEnabled(ButtonId::deal, true);
    view.setEnabled(ButtonId::raise, false);
    EXPECT_EQ(table->button(ButtonId::checkCall)->text(), QStringLiteral("Call"));
    EXPECT_TRUE(table->button(ButtonId::deal)->isEnabled());
    EXPECT_FALSE(table->button(ButtonId::raise)->isEnabled());
}

TEST_F(QtViewTest, MessageBoxesAreModalWithTheGamesTextsAndCaptions) {
    // The answerer must exist before the first box opens, since a modal box holds up the test
    // until it is answered.
    ModalAnswerer answerer(QMessageBox::No);
    view.showMessage("Invalid value", "");
    view.showMessage("You lose!", "Game over");
    EXPECT_FALSE(view.askYesNo("Are you sure?", "New game"));
    // Fatal, because the lines below index the recorded boxes.
    ASSERT_EQ(answerer.boxes.size(), 3u);
    EXPECT_EQ(answerer.boxes[0].title, QStringLiteral("Quillane"));
    EXPECT_EQ(answerer.boxes[0].text, QStringLiteral("Invalid value"));
    EXPECT_EQ(answerer.boxes[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(answerer.boxes[1].title, QStringLiteral("Game over"));
    EXPECT_EQ(answerer.boxes[2].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(answerer.boxes[2].buttons,
              (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
}

// A box shows its text character for character, also a text that looks like markup (the
// New game command repeats what the user typed).
TEST_F(QtViewTest, MessageBoxesShowTheirTextsAsGiven) {
    ModalAnswerer answerer;
    // Read as rich text, the first would lose its tags and the second would show < in place of the
    // entity.
    const char* const texts[] = {"'<b>12</b>' is not a valid whole number",
                                 "'&lt;3' is not a valid whole number", "Invalid value"};
    for (const char* text : texts) {
        view.showMessage(text, "New game");
    }
    view.askYesNo("<i>sure</i>?", "");
    ASSERT_EQ(answerer.boxes.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(answerer.boxes[i].shown, QString::fromLatin1(texts[i]));
    }
    EXPECT_EQ(answerer.boxes[3].shown, QStringLiteral("<i>sure</i>?"));
}

TEST(QtViewYesTest, YesAnswersTrue) {
    BareTable bare;
    ModalAnswerer answerer(QMessageBox::Yes);
    EXPECT_TRUE(bare.view.askYesNo("Are you sure?", "New game"));
}

TEST_F(QtViewTest, FieldsAndRadioGroupsReadAndWrite) {
    view.setFieldText(FieldId::initialCash, "500");
    EXPECT_EQ(panel->field(FieldId::initialCash)->text(), QStringLiteral("500"));
    panel->field(FieldId::matchTarget)->setText(QStringLiteral("12x"));
    // The view hands back the field's text as it stands, not a parsed number.
    EXPECT_EQ(view.fieldText(FieldId::matchTarget), "12x");

    for (const ChoiceId group : {ChoiceId::aiLevel, ChoiceId::background, ChoiceId::cardBack}) {
        EXPECT_EQ(view.selectedItem(group), 0) << "the first item is selected at the start";
    }
    view.selectItem(ChoiceId::background, 3);
    EXPECT_EQ(view.selectedItem(ChoiceId::background), 3);
    EXPECT_TRUE(findNamed<QRadioButton>(*panel, "background3")->isChecked());
    // An item the group does not have leaves nothing selected.
    view.selectItem(ChoiceId::cardBack, 5);
    EXPECT_EQ(view.selectedItem(ChoiceId::cardBack), -1);
    view.selectItem(ChoiceId::cardBack, 1);
    EXPECT_EQ(view.selectedItem(ChoiceId::cardBack), 1);
}

TEST_F(QtViewTest, OnlyTheUsersChoiceAnnouncesASelection) {
    QButtonGroup* backgrounds = panel->group(ChoiceId::background);
    int announced = 0;
    // A change toggles two buttons, the old one off and the new one on. Adding the flag counts
    // only the one switched on, so a change counts once.
    QObject::connect(backgrounds, &QButtonGroup::idToggled, [&](int, bool on) { announced += on; });
    view.selectItem(ChoiceId::background, 2);
    EXPECT_EQ(announced, 0);
    panel->show();
    clickButton(findNamed<QRadioButton>(*panel, "background1"));
    EXPECT_EQ(announced, 1);
    clickButton(findNamed<QRadioButton>(*panel, "background1"));
    EXPECT_EQ(announced, 1) << "a click on the selected item changes nothing";
}

TEST_F(QtViewTest, PanelShowsAndHides) {
    EXPECT_FALSE(view.panelShown());
    view.showPanel(true);
    EXPECT_TRUE(view.panelShown());
    view.showPanel(false);
    EXPECT_FALSE(view.panelShown());
}

// Each press runs the change handler with the position before the step; the position stays
// within 1..5.
TEST(HorizontalSpinnerTest, AnnouncesEachStepBeforeTakingIt) {
    HorizontalSpinner spinner(1, 5);
    std::vector<int> seen;
    spinner.changing = [&] { seen.push_back(spinner.position()); };
    // Each row holds the step, the position the handler must see and the position afterwards. The
    // rows share one spinner, so their order matters. At the ends the handler still runs but the
    // position stays: down at 1 gives 1, 1 and up at 5 gives 5, 5.
    const struct {
        int delta;
        int announced;
        int after;
    } presses[] = {{+1, 1, 2}, {+1, 2, 3}, {-1, 3, 2}, {-1, 2, 1}, {-1, 1, 1},
                   {+1, 1, 2}, {+1, 2, 3}, {+1, 3, 4}, {+1, 4, 5}, {+1, 5, 5}};
    for (const auto& press : presses) {
        // Emptied before each press, so the comparison below also proves that the handler ran
        // exactly once.
        seen.clear();
        (press.delta > 0 ? spinner.upButton() : spinner.downButton())->click();
        ASSERT_EQ(seen, std::vector<int>{press.announced});
        EXPECT_EQ(spinner.position(), press.after);
    }
}

} // namespace
