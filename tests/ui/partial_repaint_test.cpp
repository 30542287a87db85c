/*
 * Checks that drawing only what changed leaves the table exactly as drawing everything would.
 * ReferenceTable is the measure: it gets the same backgrounds, clearings and cards, draws them in
 * full, and firstDifference() compares the two pictures. The surface is tested on its own with
 * lists of cards, then behind a QtView through played matches, where CheckedView passes the
 * drawing calls to both sides. A last test watches the paint events of the real table widget. Both
 * sides need the same calls in the same order, since board cards overlap and later ones cover
 * earlier ones.
 */
#include "core/seat_table.h"
#include "core/table.h"
#include "core/table_geometry.h"
#include "core/view.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"
#include "flow/startup.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/table_pictures.h"
#include "ui/table/table_surface.h"
#include "ui/table/table_widget.h"
#include "ui/view/qt_view.h"
#include "window_driver.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <array>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the table must show, painted the plain way: every area refilled from the tile worked
// out pixel by pixel, and every card drawn whole, whether or not it was there already.
class ReferenceTable {
public:
    explicit ReferenceTable(qreal ratio)
        : ratio(ratio), table(qRound(tableRect.width() * ratio), qRound(tableRect.height() * ratio),
                              QImage::Format_RGB32) {
        // The pixels of a new QImage are undefined, so the table needs a colour of its own until
        // the first background comes.
        table.fill(Qt::black);
    }

    // Replaces the whole table, so the cards on it are gone until they are drawn again. The tiled
    // picture is made once for each index and kept; an index outside 0 to 3 makes at() throw.
    void background(std::int32_t backgroundindex) {
        const auto index = static_cast<std::size_t>(backgroundindex);
        if (tiles.at(index).isNull()) {
            tiles.at(index) =
                tiledRegion(tilePicture(backgroundindex, ratio),
                            QRect(0, 0, tableRect.width(), tableRect.height()), ratio);
        }
        tiled = tiles.at(index);
        // The table gets pixels of its own, so cards drawn on it leave the tiled picture as
        // clear() needs it.
        table = tiled.copy();
    }

    // Before the first background there is no fill pattern, and clearing changes nothing.
    void clear(const QRect& area) {
        if (!tiled.isNull()) {
            // Source and target are the same place, so the pattern goes on without a seam.
            put(tiled, device(area), device(area).topLeft());
        }
    }

    // Pictures are prepared once and kept by their number, 0 to 53; a negative number turns into a
    // huge index and makes at() throw.
    void draw(std::int32_t picture, QPoint at) {
        QImage& card = cards.at(static_cast<std::size_t>(picture));
        if (card.isNull()) {
            card = cardWithCorners(cardPicture(picture, ratio));
        }
        // Only the corner of this rectangle is used; its size of 1 by 1 merely lets device() scale
        // a point.
        put(card, card.rect(), device(QRect(at, QSize(1, 1))).topLeft());
    }

    const QImage& image() const { return table; }

private:
    // Position and size are rounded separately. At ratio 1.5 the place 25, 275 becomes 37.5, 412.5
    // and so 38, 413.
    QRect device(const QRect& logical) const {
        return {qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
    }

    // Copies a part of a picture pixel for pixel, cut at the table's edges.
    void put(const QImage& from, const QRect& part, QPoint to) {
        // Only the target is cut, so the part has to lie inside the source picture. With the
        // target starting at -3, the first column written is 0 and it takes column 3 of the part.
        const QRect target = QRect(to, part.size()).intersected(table.rect());
        for (int y = target.top(); y <= target.bottom(); ++y) {
            // Rows are read as QRgb values, which requires a source with 32 bits per pixel. Pixels
            // replace what was there without blending.
            const auto* source =
                reinterpret_cast<const QRgb*>(from.constScanLine(part.y() + y - to.y()));
            auto* row = reinterpret_cast<QRgb*>(table.scanLine(y));
            for (int x = target.left(); x <= target.right(); ++x) {
                row[x] = source[part.x() + x - to.x()];
            }
        }
    }

    qreal ratio;
    QImage table;
    // The current background without cards; null until the first one is painted, which clear()
    // tests for.
    QImage tiled;
    std::array<QImage, 4> tiles;
    std::array<QImage, 54> cards;
};

// Where two pictures of the whole table first differ, in device pixels.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        // No pixel has this position, so a difference in size is reported as a difference and
        // never as "nowhere".
        return QPoint(-1, -1);
    }
    // One common format gives both pictures the same layout in memory, which the comparison of raw
    // rows relies on.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(left.width()) * sizeof(QRgb);
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        // Equal rows, the usual case, are passed over in one step. A row that differs only in the
        // unused top byte gets through here but finds no difference in the masked loop below.
        if (std::memcmp(l, r, rowBytes) == 0) {
            continue;
        }
        for (int x = 0; x < left.width(); ++x) {
            if ((l[x] & 0xFFFFFF) != (r[x] & 0xFFFFFF)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// Turns the result into text, so that a failed comparison with "nowhere" prints the place of the
// first wrong pixel.
std::string describe(const std::optional<QPoint>& at) {
    return at ? std::to_string(at->x()) + ", " + std::to_string(at->y()) : "nowhere";
}

// A surface at the screen's density with the game's pictures, and the reference beside it.
class TableSurfaceTest : public testing::Test {
protected:
    // Has to stay above the reference, whose initialiser uses it: members are initialised in the
    // order they are declared.
    const qreal ratio = QApplication::primaryScreen()->devicePixelRatio();
    TablePictures pictures;
    TableSurface surface;
    ReferenceTable reference{ratio};

    // Both sides start from the same background with no cards on it.
    void SetUp() override {
        surface.reset(ratio);
        surface.paintBackground(pictures.tile(1, ratio));
        reference.background(1);
    }

    struct Placed {
        std::int32_t picture;
        QPoint at;
    };

    // Gives the same cards to both sides and returns the region the surface says it drew. The
    // reference draws every card each time, the surface only those it finds necessary.
    QRegion draw(const std::vector<Placed>& cards) {
        std::vector<TableSurface::Card> pictured;
        for (const Placed& card : cards) {
            // The list holds addresses, so a picture already handed out must stay where it is
            // while the next ones are fetched.
            pictured.push_back({&pictures.card(card.picture, ratio), card.at});
            reference.draw(card.picture, card.at);
        }
        return surface.drawCards(pictured);
    }
};

QPoint boardPlace(int j) {
    return {boardBaseX + boardSpacing * j, boardY};
}

// Overlapping cards merge in the region, so the result compares by area covered and not by the
// number of cards.
QRegion places(const std::vector<QPoint>& corners) {
    QRegion region;
    for (const QPoint& at : corners) {
        region += QRect(at, QSize(cardWidth, cardHeight));
    }
    return region;
}

TEST_F(TableSurfaceTest, TheSameCardsAgainDrawNothing) {
    const std::vector<Placed> cards = {{12, {25, 275}},
                                       {52, {15, 65}},
                                       {5, boardPlace(0)},
                                       {40, boardPlace(1)},
                                       {51, boardPlace(2)}};
    EXPECT_EQ(draw(cards),
              places({{25, 275}, {15, 65}, boardPlace(0), boardPlace(1), boardPlace(2)}));
    // The reference has drawn all five again by now; the pictures still have to agree, although
    // the surface drew nothing.
    EXPECT_TRUE(draw(cards).isEmpty());
    EXPECT_EQ(describe(firstDifference(surface.image(), reference.image())), "nowhere");
}

// The first and the second paint of the same places, and which places the second one must
// draw again: a changed picture, everything later that lies over it, what was cleared between.
struct Repaint {
    const char* what;
    std::vector<std::int32_t> first;  // pictures at the places below, in drawing order
    std::vector<std::int32_t> second; // the same places; -1 where no card is drawn any more
    std::optional<AreaId> clearedBetween;
    std::vector<int> redrawn; // indices into the places
};

// GoogleTest finds this by the type of the parameter and prints the case by its name instead of as
// raw bytes.
void PrintTo(const Repaint& repaint, std::ostream* out) {
    *out << repaint.what;
}

// Places 0 and 1 are your two cards, 2 is another seat's, and 3 to 7 are the board from left to
// right. The board cards overlap, so a change at 3 also brings 4 and 5 again; your cards do not,
// so a change at 0 stays alone.
const std::vector<QPoint> placesInOrder = {{25, 275},     {100, 275},    {15, 65},
                                           boardPlace(0), boardPlace(1), boardPlace(2),
                                           boardPlace(3), boardPlace(4)};

// The base is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second one.
class RepaintTest : public TableSurfaceTest, public testing::WithParamInterface<Repaint> {};

TEST_P(RepaintTest, DrawsOnlyWhatChangedAndEndsAsIfAllWereDrawn) {
    const Repaint& repaint = GetParam();
    std::vector<Placed> first;
    std::vector<Placed> second;
    // Both lists need the same length, since one index walks them together. A -1 is left out of
    // the drawing altogether: neither side removes a card that is no longer listed, so it stays on
    // the table until its area is cleared.
    for (std::size_t i = 0; i < repaint.first.size(); ++i) {
        if (repaint.first[i] >= 0) {
            first.push_back({repaint.first[i], placesInOrder[i]});
        }
        if (repaint.second[i] >= 0) {
            second.push_back({repaint.second[i], placesInOrder[i]});
        }
    }
    draw(first);
    if (repaint.clearedBetween) {
        const Rect& rect = areaRect(*repaint.clearedBetween);
        const QRect area(rect.left, rect.top, rect.width(), rect.height());
        surface.clear(area);
        reference.clear(area);
    }
    std::vector<QPoint> expected;
    for (const int i : repaint.redrawn) {
        expected.push_back(placesInOrder[static_cast<std::size_t>(i)]);
    }
    // The second paint happens inside this check, so the comparison of the pictures has to come
    // after it. For "the flop comes" places 0 to 2 are unchanged and the region is that of 3, 4
    // and 5.
    EXPECT_EQ(draw(second), places(expected)) << repaint.what;
    EXPECT_EQ(describe(firstDifference(surface.image(), reference.image())), "nowhere")
        << repaint.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RepaintTest, testing::Values(
    Repaint{"the flop comes",
            {3, 4, 52, -1, -1, -1, -1, -1}, {3, 4, 52, 20, 21, 22, -1, -1}, {}, {3, 4, 5}},
    Repaint{"the turn comes over the flop",
            {3, 4, 52, 20, 21, 22, -1, -1}, {3, 4, 52, 20, 21, 22, 23, -1}, {}, {6}},
    Repaint{"the first board card changes under the others",
            {3, 4, 52, 20, 21, 22, -1, -1}, {3, 4, 52, 30, 21, 22, -1, -1}, {}, {3, 4, 5}},
    Repaint{"the last board card changes",
            {3, 4, 52, 20, 21, 22, 23, 24}, {3, 4, 52, 20, 21, 22, 23, 30}, {}, {7}},
    Repaint{"the backs turn up at the showdown",
            {3, 4, 52, 20, 21, 22, 23, 24}, {3, 4, 9, 20, 21, 22, 23, 24}, {}, {2}},
    Repaint{"a new card back",
            {3, 4, 52, -1, -1, -1, -1, -1}, {3, 4, 53, -1, -1, -1, -1, -1}, {}, {2}},
    Repaint{"your cards are dealt anew over the old ones",
            {3, 4, 52, -1, -1, -1, -1, -1}, {7, 4, 52, -1, -1, -1, -1, -1}, {}, {0}},
    Repaint{"the board area was cleared",
            {3, 4, 52, 20, 21, 22, -1, -1}, {3, 4, 52, 20, 21, 22, -1, -1}, AreaId::board,
            {3, 4, 5}},
    Repaint{"Freak's area was cleared and Freak is dealt again",
            {3, 4, 52, -1, -1, -1, -1, -1}, {3, 4, 52, -1, -1, -1, -1, -1}, AreaId::freak, {2}},
    Repaint{"your area was cleared: both your cards again",
            {3, 4, 52, -1, -1, -1, -1, -1}, {3, 4, 52, -1, -1, -1, -1, -1}, AreaId::you, {0, 1}},
    Repaint{"a folded seat's cards are no longer drawn and stay",
            {3, 4, 52, 20, 21, 22, -1, -1}, {3, 4, -1, 20, 21, 22, -1, -1}, {}, {}}));
// clang-format on

// A repaint of the whole table, with the tile it had (after a clearing has made the pre-tiled
// table) or with another one.
TEST_F(TableSurfaceTest, ABackgroundPaintedAgainDrawsEveryCardAgain) {
    const std::vector<Placed> cards = {{12, {25, 275}}, {5, boardPlace(0)}, {40, boardPlace(1)}};
    // The table starts with background 1, so the first two rounds repeat the tile it has, the
    // third changes it and the last goes back.
    for (const std::int32_t background : {1, 1, 3, 1}) {
        draw(cards);
        const Rect& board = areaRect(AreaId::board);
        const QRect area(board.left, board.top, board.width(), board.height());
        surface.clear(area);
        reference.clear(area);
        surface.paintBackground(pictures.tile(background, ratio));
        reference.background(background);
        // The cards are the same as before the background, yet all three are due again, because
        // the background has covered them, including the one outside the cleared board.
        EXPECT_EQ(draw(cards), places({{25, 275}, boardPlace(0), boardPlace(1)}))
            << "background " << background;
        EXPECT_EQ(describe(firstDifference(surface.image(), reference.image())), "nowhere")
            << "background " << background;
    }
}

// The game's drawing goes to the window's view and, as well, to the reference; message boxes
// are answered Yes (or OK) at once without being shown.
class CheckedView : public View {
public:
    // Keeps references only, so both the view and the reference have to outlive this object.
    CheckedView(QtView& shown, ReferenceTable& reference) : shown(shown), reference(reference) {}

    void setText(LabelId label, std::string_view text) override { shown.setText(label, text); }
    void setColour(LabelId label, Colour colour) override { shown.setColour(label, colour); }
    void setCaption(ButtonId button, std::string_view caption) override {
        shown.setCaption(button, caption);
    }
    void setEnabled(ButtonId button, bool enabled) override { shown.setEnabled(button, enabled); }
    void paintBackground(std::int32_t backgroundindex) override {
        shown.paintBackground(backgroundindex);
        reference.background(backgroundindex);
    }
    void clearArea(AreaId area) override {
        shown.clearArea(area);
        const Rect& rect = areaRect(area);
        reference.clear(QRect(rect.left, rect.top, rect.width(), rect.height()));
    }
    // The reference gets the complete list, even where the shown view leaves out cards that are
    // already there.
    void paintCards(const CardPlacements& cards) override {
        shown.paintCards(cards);
        for (const CardPlacement& card : cards) {
            reference.draw(card.picture, QPoint(card.x, card.y));
        }
    }
    void showMessage(std::string_view, std::string_view) override {}
    // The answer Yes lets a new match go ahead without a modal box that would stop the test.
    bool askYesNo(std::string_view, std::string_view) override { return true; }
    std::string fieldText(FieldId field) const override { return shown.fieldText(field); }
    void setFieldText(FieldId field, std::string_view text) override {
        shown.setFieldText(field, text);
    }
    std::int32_t selectedItem(ChoiceId group) const override { return shown.selectedItem(group); }
    void selectItem(ChoiceId group, std::int32_t item) override { shown.selectItem(group, item); }
    std::int32_t spinnerPosition() const override { return shown.spinnerPosition(); }
    bool panelShown() const override { return shown.panelShown(); }
    void showPanel(bool shownNow) override { shown.showPanel(shownNow); }

private:
    QtView& shown;
    ReferenceTable& reference;
};

// Whole matches played on the window's view: after every click the surface, which draws only
// what changed, holds exactly what drawing everything every time gives.
TEST(PartialRepaintTest, APlayedMatchLooksAsIfEveryPaintDrewEverything) {
    QWidget window;
    auto* tableWidget = new TableWidget(&window);
    auto* panel = new OptionsPanelWidget(tableWidget);
    TablePictures pictures;
    QtView qtView(*tableWidget, *panel, pictures, window);
    window.show();
    // The pixel ratio is read only after the window is on a screen, as it depends on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = tableWidget->devicePixelRatioF();
    // With another ratio the reference would have another size and every comparison would fail.
    ASSERT_EQ(tableWidget->surface().ratio(), ratio);

    ReferenceTable reference(ratio);
    CheckedView view(qtView, reference);
    // Removed before the settings are read, so that nothing an earlier test saved decides how the
    // match starts.
    std::filesystem::remove(SettingsFile::defaultPath());
    const SettingsFile settings(SettingsFile::defaultPath());
    TableState state;
    // The clock is a plain variable, so each run gets the same numbers; the lambda reads it by
    // reference and sees later changes.
    std::uint32_t seconds = 20261223;
    Table table{state, view, settings, [&seconds] { return seconds; }};
    ASSERT_TRUE(startup(table));
    ASSERT_EQ(describe(firstDifference(tableWidget->surface().image(), reference.image())),
              "nowhere");

    // Small stakes, so that matches end and new ones start within the run.
    view.setFieldText(FieldId::initialCash, "40");
    askForNewMatch(table);
    ASSERT_EQ(describe(firstDifference(tableWidget->surface().image(), reference.image())),
              "nowhere");
    // Asks the real buttons, so the run takes only steps a player could take at that moment.
    const auto enabled = [&](ButtonId id) { return tableWidget->button(id)->isEnabled(); };
    int deals = 0;
    int folds = 0;
    int matches = 0;
    int showdowns = 0;
    for (int step = 0; step < 400; ++step) {
        std::string action;
        if (enabled(ButtonId::checkCall)) {
            // Folding goes before raising: step 26 fits both patterns, as 26 % 11 is 4 and 26 % 5
            // is 1, and it folds.
            if (step % 11 == 4) {
                action = "Fold";
                foldHand(table);
                ++folds;
            } else if (step % 5 == 1 && enabled(ButtonId::raise)) {
                action = "Raise";
                raiseBet(table);
            } else {
                action = "Call";
                checkOrCall(table);
            }
            showdowns += state.street == streetcode::handOver ? 1 : 0;
        } else if (enabled(ButtonId::deal)) {
            ++deals;
            action = "Deal";
            // Every fifth deal changes the background, going through 1, 2, 3 and 0. Every seventh
            // changes the card back, in turn 1 and 0, except where both fall together, as at deal
            // 35, where the background goes first.
            if (deals % 5 == 0) {
                action = "Background, then Deal";
                view.selectItem(ChoiceId::background, (deals / 5) % 4);
                changeBackground(table);
            } else if (deals % 7 == 0) {
                action = "Card back, then Deal";
                view.selectItem(ChoiceId::cardBack, (deals / 7) % 2);
                changeCardBack(table);
            }
            dealNextHand(table);
        } else {
            action = "New game";
            // The clock moves on first, so the new match does not start from the same number as
            // the last one.
            ++seconds;
            askForNewMatch(table);
            ++matches;
        }
        // Stops at the first difference, while the message can still name the step that caused it.
        ASSERT_EQ(describe(firstDifference(tableWidget->surface().image(), reference.image())),
                  "nowhere")
            << "after step " << step << ": " << action;
    }
    // The run went through what the painting must get right.
    EXPECT_GT(folds, 0);
    EXPECT_GT(showdowns, 0);
    EXPECT_GT(matches, 0);
}

// Sees the region of each paint event of a widget.
class PaintRegions : public QObject {
public:
    // Adds up over all paint events since the filter was installed, in the widget's logical
    // coordinates.
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // Passes the event on, so the widget still paints as usual.
        return QObject::eventFilter(watched, event);
    }
};

// The first Call of this deal brings the flop: what the screen gets again is the board, the
// labels and the areas of the seats that folded, never your cards or the backs that stay.
TEST(PartialRepaintTest, ACallRepaintsOnScreenOnlyWhatChanged) {
    GameWindow game;
    // Paints left over from start-up have to be done before the filter is installed, or they would
    // count as painted by the Call.
    QApplication::processEvents();
    PaintRegions regions;
    game.window().tableWidget().installEventFilter(&regions);
    clickButton(game.button(ButtonId::checkCall));
    QApplication::processEvents();
    ASSERT_EQ(game.state().street, 2);

    // Three overlapping cards take two spacings and the full width of the last one.
    const QRect flop(boardBaseX, boardY, boardSpacing * 2 + cardWidth, cardHeight);
    EXPECT_TRUE(regions.painted.contains(flop));
    int stayingSeats = 0;
    for (const std::int32_t code : allSeats) {
        // Seats that folded are left out, since their areas may be painted again.
        if (game.state().seat(code).folded) {
            continue;
        }
        const SeatInfo& info = seatInfo(code);
        // The two hole cards together: one spacing and the width of the second card.
        const QRect cards(info.cardx, info.cardy, holeCardSpacing + cardWidth, cardHeight);
        EXPECT_FALSE(regions.painted.intersects(cards)) << info.name;
        ++stayingSeats;
    }
    // Makes sure the loop has really checked seats, and not skipped them as folded.
    EXPECT_GE(stayingSeats, 2);
}

} // namespace
