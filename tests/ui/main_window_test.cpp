/*
 * Drives the main window through GameWindow and checks what a player sees: where widgets sit, what
 * they say, the focus order and the pixels painted on the table. Two arrays of expected places
 * feed the layout tests through one shared check, and the label array also names the labels for
 * the overlap tests. The surface tests share a fixture that builds the expected images from the
 * card and tile pictures and compares them with the painted surface at the window's pixel ratio.
 * Tests share no window; within one, clicks follow the order of play, because the state and
 * surface are read right after them.
 */
#include "core/seat_table.h"
#include "core/table_geometry.h"
#include "settings/settings_file.h"
#include "showdown/hand_names.h"
#include "showdown/result_texts.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/table/table_widget.h"
#include "window_driver.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// One expected widget. Both checks beyond the position are optional: {"cash", {256, 320, 0, 0},
// nullptr} fixes just the corner at 256, 320, and neither size nor text is compared.
struct Place {
    // The object name, used for the lookup and in failure messages. Some entries point into the id
    // tables' own strings, so those must end in a zero byte and outlive the arrays.
    const char* name;
    QRect geometry; // an empty size: only the top-left corner is fixed
    // Null leaves the text unchecked, while an empty string would demand an empty text.
    const char* text;
};

// The table's labels: the names that never change, and where every label starts.
const Place tableLabels[] = {
    {"freakcash", {32, 16, 0, 0}, "Freak:"},       {"lblfcash", {72, 16, 0, 0}, nullptr},
    {"freakstatus", {32, 40, 0, 0}, nullptr},      {"geekcash", {240, 16, 0, 0}, "Geek:"},
    {"lblgcash", {280, 16, 0, 0}, nullptr},        {"geekstatus", {240, 40, 0, 0}, nullptr},
    {"mastercash", {440, 16, 0, 0}, "Master:"},    {"lblmcash", {488, 16, 0, 0}, nullptr},
    {"masterstatus", {440, 40, 0, 0}, nullptr},    {"champcash", {640, 16, 0, 0}, "Champ:"},
    {"lblccash", {688, 16, 0, 0}, nullptr},        {"champstatus", {640, 40, 0, 0}, nullptr},
    {"pinheadcash", {640, 224, 0, 0}, "Pinhead:"}, {"lblpinhcash", {696, 224, 0, 0}, nullptr},
    {"pinheadstatus", {640, 248, 0, 0}, nullptr},  {"Label2", {192, 320, 0, 0}, "your cash:"},
    {"cash", {256, 320, 0, 0}, nullptr},           {"playerstatus", {190, 352, 0, 0}, nullptr},
    {"potttt", {192, 288, 0, 0}, "POT:"},          {"betsize", {224, 288, 0, 0}, nullptr},
    {"theresult", {54, 200, 0, 0}, nullptr},
};

// The options panel's controls, positions inside their containers.
const Place panelControls[] = {
    {"Panel1", {160, 32, 441, 361}, nullptr},
    {"Panel3", {16, 16, 273, 105}, nullptr},
    {"Label14", {24, 16, 0, 0}, "Initial cash"},
    {"money", {112, 16, 73, 21}, "1200"},
    {"enter", {184, 16, 57, 17}, "Enter"},
    {"Label16", {24, 56, 0, 0}, "Play until "},
    {"until", {112, 64, 73, 21}, "600"},
    {"unenter", {184, 64, 57, 17}, "Enter"},
    {"Label17", {24, 72, 0, 0}, "someone wins"},
    {"Panel5", {288, 16, 137, 105}, nullptr},
    {"Label1", {40, 8, 0, 0}, "Card back"},
    {"cardbacks", {24, 32, 89, 57}, nullptr},
    {"Panel2", {16, 120, 137, 177}, nullptr},
    {"Label12", {48, 16, 0, 0}, "AI level"},
    {"Levels", {24, 40, 89, 113}, nullptr},
    {"Panel4", {152, 120, 137, 177}, nullptr},
    {"Label15", {32, 16, 0, 0}, "Betting limits"},
    {"Panel7", {0, 41, 137, 7}, nullptr},
    {"Label6", {32, 72, 0, 0}, "Small bet:"},
    {"Label9", {89, 72, 0, 0}, "$"},
    {nameOf(LabelId::smallBet).data(), {96, 72, 0, 0}, "2"},
    {"Label7", {32, 104, 0, 0}, "Big bet:"},
    {"Label10", {80, 104, 0, 0}, "$"},
    {nameOf(LabelId::bigBet).data(), {88, 104, 0, 0}, "4"},
    {control(ControlId::betLimitSpinner).objectName.data(), {32, 136, 73, 17}, nullptr},
    {"Panel6", {288, 120, 137, 177}, nullptr},
    {"Label11", {40, 16, 0, 0}, "Background"},
    {"background", {24, 40, 89, 113}, nullptr},
    {"Close", {176, 312, 89, 33}, "Close"},
};

// QWidget has no text() of its own, so the kinds that do are tried in turn; QAbstractButton covers
// push buttons and radio buttons alike. Another kind of widget gives a null QString, which
// compares equal to an empty one.
QString textOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    return {};
}

void expectPlaced(const QWidget* widget, const Place& place) {
    // The ASSERT returns from this helper alone, not from the test that called it. A caller that
    // goes on to use the widget has to check the pointer itself.
    ASSERT_NE(widget, nullptr) << place.name;
    // pos() is relative to the parent widget, so moving a container does not disturb the entries
    // of the controls inside it.
    EXPECT_EQ(widget->pos(), place.geometry.topLeft()) << place.name;
    // QSize counts as empty when either side is zero or less, so an entry needs both a width and a
    // height for its size to be compared.
    if (!place.geometry.size().isEmpty()) {
        EXPECT_EQ(widget->size(), place.geometry.size()) << place.name;
    }
    if (place.text != nullptr) {
        EXPECT_EQ(textOf(widget), QString::fromLatin1(place.text)) << place.name;
    }
}

TEST(MainWindowTest, IsABlackWindowTitledQuillaneWithTheTableUnderTheMenu) {
    GameWindow game;
    MainWindow& window = game.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillane"));
    EXPECT_TRUE(game.window().started());
    const TableWidget& table = window.tableWidget();
    EXPECT_EQ(table.size(), QSize(790, 468));
    // Mapped into window coordinates, the table's corner must lie directly below the menu bar. The
    // bar's height is read rather than written down, since it varies with style and font.
    EXPECT_EQ(table.mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    EXPECT_EQ(window.size(), QSize(790, 468 + window.menuBar()->height()));
    EXPECT_EQ(window.minimumSize(), window.size()) << "the table at its own size is the smallest";
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the player sizes the window";
    EXPECT_EQ(table.palette().color(QPalette::Window), QColor(Qt::black));

    // The bar's own commands where they were, then the View menu; the View menu's items are
    // told by the View menu's tests.
    QStringList captions;
    // The three lists are filled in bar order and compared whole afterwards, so a missing, extra
    // or swapped item fails as well as a wrong one.
    QStringList names;
    QList<QKeySequence> mnemonics;
    for (QAction* action : window.menuBar()->actions()) {
        // What the menu bar shows: an ampersand marks the underlined letter, "&&" is one "&".
        QString shown = action->text();
        // The match takes an ampersand with the character after it and puts back that character
        // alone: "&View" becomes "View", and "&&" becomes "&" because the second ampersand is the
        // captured character.
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        captions << shown;
        // This needs the raw text: the ampersand that marks the letter is already gone from the
        // shown caption.
        mnemonics << QKeySequence::mnemonic(action->text());
        // For an entry that opens a menu the name is taken from the QMenu, as the entry on the bar
        // is the menu's own action and a separate object.
        names << (action->menu() != nullptr ? action->menu()->objectName() : action->objectName());
        EXPECT_EQ(action->isCheckable(), false) << "no item on the bar shows a mark";
    }
    EXPECT_EQ(captions, (QStringList{"New game", "Options", "About", "View"}));
    EXPECT_EQ(mnemonics, (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_N),
                                              QKeySequence(Qt::ALT | Qt::Key_O),
                                              QKeySequence(Qt::ALT | Qt::Key_A),
                                              QKeySequence(Qt::ALT | Qt::Key_V)}));
    QStringList items;
    for (const ControlId id :
         {ControlId::newGameItem, ControlId::optionsItem, ControlId::rulesItem}) {
        items << QString::fromLatin1(control(id).objectName.data());
    }
    items << QStringLiteral("View");
    EXPECT_EQ(names, items);
}

TEST(MainWindowTest, TableLabelsAreTransparentWhiteAtTheirPlaces) {
    GameWindow game;
    for (const Place& place : tableLabels) {
        const QLabel* label = game.label(place.name);
        expectPlaced(label, place);
        // Needed in addition to the check in expectPlaced, which ends only that helper; the lines
        // below dereference the label.
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->autoFillBackground()) << place.name;
        // The overlap tests compare whole label rectangles, which says something about the texts
        // only while a label is exactly as large as its text needs.
        EXPECT_EQ(label->size(), label->sizeHint()) << place.name << " fits its text";
        const QColor expected = QString::fromLatin1(place.name) == QStringLiteral("theresult")
                                    ? QColor(Qt::yellow)
                                    : QColor(Qt::white);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected) << place.name;
    }
    const QFont result = game.label("theresult")->font();
    EXPECT_TRUE(result.bold());
    // pixelSize() is -1 for a font set in points, so this also holds the font to a size in pixels.
    EXPECT_EQ(result.pixelSize(), 16);
    EXPECT_EQ(game.label("cash")->font().pixelSize(), 11);
}

TEST(MainWindowTest, ActionButtonsInARowWithTheirCaptionsStatesAndTabOrder) {
    GameWindow game;
    // The buttons step by 56 but are 57 wide, so neighbours share one column: the first covers 24
    // to 80, and the second starts at 80.
    const struct {
        const char* name;
        int x;
        const char* caption;
        bool enabled;
    } buttons[] = {{"btnnew", 24, "Deal", false},
                   {"btnstay", 80, "Call", true},
                   {"btnbet", 136, "Raise", true},
                   {"btnpass", 192, "Fold", true}};
    for (const auto& expected : buttons) {
        const QPushButton* button = game.button(expected.name);
        ASSERT_NE(button, nullptr) << expected.name;
        EXPECT_EQ(button->geometry(), QRect(expected.x, 408, 57, 25)) << expected.name;
        EXPECT_EQ(button->text(), QString::fromLatin1(expected.caption)) << expected.name;
        // A hand is already under way when the window opens, so Deal is off and the three playing
        // buttons are on.
        EXPECT_EQ(button->isEnabled(), expected.enabled) << expected.name;
        EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText),
                  QColor(Qt::black));
        // The palette keeps a colour for each state. Setting black for all of them would leave a
        // disabled button looking like an enabled one.
        EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
                  QColor(Qt::black))
            << "a disabled button looks disabled";
    }
    // Deal, Raise, Check, Fold, then the options panel.
    EXPECT_EQ(game.button(ButtonId::deal)->nextInFocusChain(), game.button(ButtonId::raise));
    // Each link is checked by itself because nextInFocusChain() gives just the following widget.
    // The chain is not the left-to-right order: Raise comes before the Check button although it
    // stands further right.
    EXPECT_EQ(game.button(ButtonId::raise)->nextInFocusChain(), game.button(ButtonId::checkCall));
    EXPECT_EQ(game.button(ButtonId::checkCall)->nextInFocusChain(), game.button(ButtonId::fold));
    // The focus chain holds hidden widgets too, so the panel can be found here while it is still
    // closed.
    EXPECT_EQ(game.button(ButtonId::fold)->nextInFocusChain(),
              findNamed<QWidget>(game.window(), "Panel1"));
}

TEST(MainWindowTest, OptionsPanelHoldsItsControlsAtTheirPlaces) {
    GameWindow game;
    for (const Place& place : panelControls) {
        // Looked up as plain QWidget because the array mixes frames, labels, edits and buttons. A
        // missing name gives a failure for that entry and the loop goes on to the next.
        expectPlaced(findNamed<QWidget>(game.window(), place.name), place);
    }
    const struct {
        const char* group;
        QStringList items;
    } groups[] = {{"cardbacks", {"Egypt", "Palm tree"}},
                  {"Levels", {"Amateur", "Expert", "Master", "Genius"}},
                  {"background", {"Casino", "Bricks", "Navy", "Wood"}}};
    for (const auto& group : groups) {
        // These names also belong to widgets in panelControls; asking for QButtonGroup picks the
        // group object instead of the box on screen.
        const auto* buttons = findNamed<QButtonGroup>(game.window(), group.group);
        ASSERT_NE(buttons, nullptr) << group.group;
        QStringList items;
        for (QAbstractButton* button : buttons->buttons()) {
            items << button->text();
        }
        EXPECT_EQ(items, group.items) << group.group;
        // checkedId() is -1 when no button is checked, so 0 proves both that something is selected
        // and that it is the first item. The ids count from 0 in the order of the captions above.
        EXPECT_EQ(buttons->checkedId(), 0) << group.group << " starts with its first item";
    }
    // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    EXPECT_TRUE(findNamed<QWidget>(game.window(), "Panel1")->isHidden());
}

TEST(MainWindowTest, NoTwoTableLabelsOverlapAfterAFewHands) {
    GameWindow game;
    // Playing first fills labels with texts from real hands, whose lengths differ from those at
    // start-up.
    game.playHands(4);
    std::vector<const QLabel*> labels;
    for (const Place& place : tableLabels) {
        labels.push_back(game.label(place.name));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 takes each pair once and keeps a label from being compared with
        // itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            // A label without text shows nothing, so its rectangle may lie under another one.
            if (labels[i]->text().isEmpty() || labels[j]->text().isEmpty()) {
                continue;
            }
            EXPECT_FALSE(labels[i]->geometry().intersects(labels[j]->geometry()))
                << labels[i]->objectName().toStdString() << " \"" << labels[i]->text().toStdString()
                << "\" and " << labels[j]->objectName().toStdString() << " \""
                << labels[j]->text().toStdString() << "\"";
        }
    }
}

// The widest texts the game writes into each label still leave every label clear of the others.
TEST(MainWindowTest, NoTwoTableLabelsOverlapWithTheWidestTexts) {
    GameWindow game;
    // Which text is widest depends on the font. The status labels are measured with one font and
    // the result line with its own, which is larger and bold.
    const QFontMetrics table(game.label("freakstatus")->font());
    const QFontMetrics result(game.label("theresult")->font());
    // Starts from the empty string, whose width is 0, and replaces it only by a strictly wider
    // text: on a tie the earlier one stays, and an empty list gives an empty string.
    const auto widest = [](const QFontMetrics& metrics, const std::vector<std::string>& texts) {
        std::string best;
        for (const std::string& text : texts) {
            if (metrics.horizontalAdvance(QString::fromStdString(text)) >
                metrics.horizontalAdvance(QString::fromStdString(best))) {
                best = text;
            }
        }
        return best;
    };
    std::vector<std::string> statuses = {"small blind", "big blind", "Raises",  "Calls",
                                         "Folds",       "Checks",    "you fold"};
    // All 1101 scores are asked for their names. Repeated names do no harm, since only the widest
    // text is used.
    for (std::int32_t score = 0; score <= 1100; ++score) {
        statuses.emplace_back(handname(score));
    }
    std::vector<std::string> results;
    // The values 1 to 63 are the non-empty combinations of six bits, as many bits as there are
    // seats; 5, for example, sets the first and the third. Zero, a result without a winner, is
    // left out.
    for (unsigned winners = 1; winners < 64; ++winners) {
        results.emplace_back(resulttext(static_cast<SeatSet>(winners)));
    }
    // Writing through the game's View, not into the QLabels directly, lets the labels take their
    // size the way they do in play.
    View& view = game.window().gameView();
    for (const std::int32_t code : allSeats) {
        view.setText(seatInfo(code).statuslabel, widest(table, statuses));
        // The lowest 32-bit integer: a minus sign and ten digits, 11 characters, the longest that
        // such a number can print.
        view.setText(seatInfo(code).cashlabel, "-2147483648");
    }
    view.setText(LabelId::pot, "-2147483648");
    view.setText(LabelId::result, widest(result, results));

    for (const Place& first : tableLabels) {
        for (const Place& second : tableLabels) {
            const QLabel* a = game.label(first.name);
            const QLabel* b = game.label(second.name);
            // Both loops run over the whole array, so a label meets itself, which is skipped here,
            // and each pair is checked in both orders.
            if (a == b || a->text().isEmpty() || b->text().isEmpty()) {
                continue;
            }
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << first.name << " \"" << a->text().toStdString() << "\" and " << second.name
                << " \"" << b->text().toStdString() << "\"";
        }
    }
}

// The table's surface after the game has painted it, checked against the pictures.
class SurfaceTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so a test starts with a fresh window and
    // the state it has at start-up.
    GameWindow game;

    // Read from the state at each call, so that after a change of background the comparisons use
    // the new tile.
    QImage tile() const { return tilePicture(game.state().backgroundindex, game.ratio()); }

    // Compares each card the driver lists with its picture, corners applied, and then looks at the
    // seats that folded. It can be called at any point of a hand because it takes what to expect
    // from the current state.
    void expectCardsShown() const {
        for (const GameWindow::ShownCard& card : game.opponentAndPlayerCards()) {
            const QImage drawn = logicalRegion(game.surface(), card.place);
            EXPECT_TRUE(samePixels(drawn, cardWithCorners(cardPicture(card.picture, game.ratio()))))
                << "picture " << card.picture << " at " << card.place.x() << ", " << card.place.y();
        }
        // An opponent that folded has had its card area cleared back to the tile.
        for (const std::int32_t code : opponents) {
            if (!game.state().seat(code).folded) {
                continue;
            }
            const Rect& rect = areaRect(seatInfo(code).cardarea);
            // The QRect constructor takes a width and a height, not the right and bottom edges,
            // hence the conversion.
            const QRect area(rect.left, rect.top, rect.width(), rect.height());
            EXPECT_TRUE(samePixels(logicalRegion(game.surface(), area),
                                   tiledRegion(tile(), area, game.ratio())))
                << seatInfo(code).name << " folded";
        }
    }

    // The board shows `count` cards, each later one over the right part of the one before,
    // and the tile elsewhere in the board area.
    void expectBoard(int count) const {
        const TableState& state = game.state();
        for (int j = 0; j < count; ++j) {
            // A covered card shows only the strip up to the next one. With three cards, cards 0
            // and 1 are compared over boardSpacing columns and card 2 over its full cardWidth.
            const int width = j + 1 < count ? boardSpacing : cardWidth;
            const QRect seen(boardBaseX + boardSpacing * j, boardY, width, cardHeight);
            const QImage picture =
                cardWithCorners(cardPicture(state.board(j).pictureIndex(), game.ratio()));
            EXPECT_TRUE(samePixels(logicalRegion(game.surface(), seen),
                                   logicalRegion(picture, QRect(0, 0, width, cardHeight))))
                << "board card " << j;
        }
        const Rect& board = areaRect(AreaId::board);
        // The first column past the cards. For three cards that is boardBaseX + 2 * boardSpacing +
        // cardWidth; with none the formula would give a wrong place, so the check starts at the
        // area's left edge.
        const int cardsEnd =
            count == 0 ? board.left : boardBaseX + boardSpacing * (count - 1) + cardWidth;
        // The subtraction gives the remaining width, with board.right taken as the first column
        // outside the area. A card left over from an earlier hand or street would show up here.
        const QRect right(cardsEnd, board.top, board.right - cardsEnd, board.height());
        EXPECT_TRUE(samePixels(logicalRegion(game.surface(), right),
                               tiledRegion(tile(), right, game.ratio())))
            << "nothing else in the board area";
        // The strip between the top of the board area and the tops of the cards, which must be
        // bare tile whatever the count.
        const QRect above(board.left, board.top, board.width(), boardY - board.top);
        EXPECT_TRUE(samePixels(logicalRegion(game.surface(), above),
                               tiledRegion(tile(), above, game.ratio())));
    }
};

TEST_F(SurfaceTest, AfterStartUpYourTwoCardsAndTenBacksAndNoBoardCard) {
    const std::vector<GameWindow::ShownCard> cards = game.opponentAndPlayerCards();
    // Six seats with two cards each; the ten backs counted below leave two cards face up, yours.
    ASSERT_EQ(cards.size(), 12u);
    int backs = 0;
    for (const GameWindow::ShownCard& card : cards) {
        // The comparison adds 1 when it holds and 0 otherwise.
        backs += card.picture == backEgypt;
    }
    EXPECT_EQ(backs, 10);
    expectCardsShown();
    expectBoard(0);
}

TEST_F(SurfaceTest, TheFlopShowsThreeBoardCards) {
    clickButton(game.button(ButtonId::checkCall));
    // One click carries the game through the opponents' turns to the next street. The ASSERT stops
    // the test if it did not, because the three cards expected below belong to street 2.
    ASSERT_EQ(game.state().street, 2);
    expectCardsShown();
    expectBoard(3);
}

TEST_F(SurfaceTest, EveryStreetShowsItsBoardCards) {
    // Indexed by street: 2 gives 3 cards, 3 gives 4 and 4 gives 5. It must have an entry for each
    // street below handOver.
    const int shown[] = {0, 0, 3, 4, 5, 5};
    while (game.button(ButtonId::checkCall)->isEnabled() &&
           game.state().street < streetcode::handOver) {
        clickButton(game.button(ButtonId::checkCall));
        // The click may have ended the hand, so the street is tested again before it is used as an
        // index. A hand that ended with quietwin set is not held to its street's count.
        if (game.state().street < streetcode::handOver && !game.state().quietwin) {
            expectBoard(shown[game.state().street]);
        }
    }
    expectCardsShown();
}

TEST_F(SurfaceTest, AFoldClearsExactlyYourCardArea) {
    // copy() makes a deep copy, so these pixels stay as they were before the fold whatever is
    // painted afterwards.
    const QImage before = game.surface().copy();
    clickButton(game.button(ButtonId::fold));
    ASSERT_TRUE(game.state().seat(seatcode::you).folded);
    const QImage after = game.surface();
    const Rect& yours = areaRect(AreaId::you);
    const QRect area(yours.left, yours.top, yours.width(), yours.height());
    EXPECT_TRUE(samePixels(logicalRegion(after, area), tiledRegion(tile(), area, game.ratio())));

    // Elsewhere only the cards that the showdown turns up may have changed.
    std::vector<QRect> cardPlaces;
    for (const GameWindow::ShownCard& card : game.opponentAndPlayerCards()) {
        cardPlaces.push_back(card.place);
    }
    // The whole board as one rectangle, from the first card to the right edge of the fifth: four
    // steps of boardSpacing plus one full card.
    cardPlaces.push_back(QRect(boardBaseX, boardY, boardSpacing * 4 + cardWidth, cardHeight));
    const qreal r = game.ratio();
    int changedElsewhere = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // The loops run over device pixels while the card places are logical, so each pixel is
            // scaled down. At a ratio of 1.5, pixels 0 and 1 belong to logical column 0 and pixel
            // 2 to column 1.
            const QPoint logical(qFloor(x / r), qFloor(y / r));
            // Your own area was compared with the tile above, so only changed pixels outside it
            // matter from here on.
            if (area.contains(logical) || before.pixel(x, y) == after.pixel(x, y)) {
                continue;
            }
            bool onCard = false;
            for (const QRect& place : cardPlaces) {
                onCard = onCard || place.contains(logical);
            }
            changedElsewhere += onCard ? 0 : 1;
        }
    }
    // One total is checked instead of each pixel, so a misplaced repaint gives a single failure
    // and not thousands.
    EXPECT_EQ(changedElsewhere, 0);
    expectCardsShown();
}

TEST_F(SurfaceTest, AnOpponentsFoldClearsItsCardArea) {
    const auto someoneFolded = [this] {
        for (const std::int32_t code : opponents) {
            if (game.state().seat(code).folded) {
                return true;
            }
        }
        return false;
    };
    // Whether an opponent folds depends on the play, so hands are played on until one does: check
    // or call while that is possible, otherwise deal the next hand. The limit of 100 clicks keeps
    // the test from running forever.
    for (int click = 0; click < 100 && !someoneFolded(); ++click) {
        QPushButton* next = game.button(ButtonId::checkCall)->isEnabled()
                                ? game.button(ButtonId::checkCall)
                                : game.button(ButtonId::deal);
        ASSERT_TRUE(next->isEnabled());
        clickButton(next);
    }
    // The loop also ends at its click limit. Without this check the comparison below could pass
    // with no cleared area to look at.
    ASSERT_TRUE(someoneFolded());
    expectCardsShown();
}

TEST_F(SurfaceTest, EveryBackgroundRepaintsTheTableWithBlackCardCorners) {
    game.trigger(ControlId::optionsItem);
    // The game starts on background 0, so visiting it last makes each of the four clicks a real
    // change.
    for (const int background : {1, 2, 3, 0}) {
        const QString name = QStringLiteral("background%1").arg(background);
        clickButton(game.window().findChild<QRadioButton*>(name));
        ASSERT_EQ(game.state().backgroundindex, background);
        expectCardsShown();
        expectBoard(0);
        const qreal r = game.ratio();
        for (const GameWindow::ShownCard& card : game.opponentAndPlayerCards()) {
            const QRect& p = card.place;
            // Three pixels at each of the four corners: the corner itself and its neighbour along
            // either edge. QRect's right() and bottom() are the last column and row inside the
            // rectangle, so these points all lie on the card.
            const QPoint corners[] = {
                {p.left(), p.top()},     {p.left() + 1, p.top()},     {p.left(), p.top() + 1},
                {p.right(), p.top()},    {p.right() - 1, p.top()},    {p.right(), p.top() + 1},
                {p.left(), p.bottom()},  {p.left(), p.bottom() - 1},  {p.left() + 1, p.bottom()},
                {p.right(), p.bottom()}, {p.right(), p.bottom() - 1}, {p.right() - 1, p.bottom()}};
            for (const QPoint& corner : corners) {
                // The mask drops the alpha byte of the QRgb value, leaving red, green and blue to
                // compare with black. The logical corner is scaled to a device pixel first: at a
                // ratio of 2, column 10 is read at 20.
                EXPECT_EQ(game.surface().pixel(qRound(corner.x() * r), qRound(corner.y() * r)) &
                              0xFFFFFF,
                          0u)
                    << "corner " << corner.x() << ", " << corner.y() << " on background "
                    << background;
            }
        }
    }
}

TEST_F(SurfaceTest, ChangingTheCardBackRedrawsTheFaceDownCardsAtOnce) {
    game.trigger(ControlId::optionsItem);
    clickButton(game.window().findChild<QRadioButton*>(QStringLiteral("cardbacks1")));
    EXPECT_EQ(game.state().cardBack, backPalmTree);
    // Nothing is dealt or clicked in between, so the new back must have been painted by the choice
    // itself. Going back to the first one afterwards checks the other direction.
    expectCardsShown();
    clickButton(game.window().findChild<QRadioButton*>(QStringLiteral("cardbacks0")));
    EXPECT_EQ(game.state().cardBack, backEgypt);
    expectCardsShown();
}

TEST_F(SurfaceTest, OptionsPanelOpensOverTheTableAndClosesWithTheTableUnchanged) {
    QWidget* panel = findNamed<QWidget>(game.window(), "Panel1");
    game.trigger(ControlId::optionsItem);
    ASSERT_TRUE(panel->isVisible());
    // The game goes on under the open panel, and nothing it paints covers the panel.
    clickButton(game.button(ButtonId::checkCall));
    ASSERT_EQ(game.state().street, 2);
    // Grabbing the table widget renders its children too, so the panel's part of this picture
    // equals the panel grabbed alone only if nothing was drawn over it. The game's own surface
    // would not show that.
    const QImage shown = game.window().tableWidget().grab().toImage();
    const QImage own = panel->grab().toImage();
    // The position is logical and has to be scaled, while the size comes from a grabbed image and
    // is already in device pixels. At a ratio of 1.5 the corner 160, 32 becomes 240, 48.
    const QRect onTable(panel->pos() * game.ratio(), own.size());
    EXPECT_TRUE(samePixels(shown.copy(onTable), own));

    // The menu item works as a switch: it closes the open panel here and opens it again below, so
    // that the Close button has something to close.
    game.trigger(ControlId::optionsItem);
    EXPECT_TRUE(panel->isHidden());
    game.trigger(ControlId::optionsItem);
    clickButton(findNamed<QPushButton>(game.window(), "Close"));
    EXPECT_TRUE(panel->isHidden());
    expectCardsShown();
    // Three cards, because the flop was dealt while the panel was open; the part it covered must
    // be intact as well.
    expectBoard(3);
}

} // namespace
