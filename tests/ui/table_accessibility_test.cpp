/*
 * Checks what a screen reader is told about the table against the cards in the game's state. The
 * fixture finds the card areas among the table's accessible children and builds the expected words
 * from the state with cardsInWords(), which has a test of its own first. The tests then play by
 * clicking buttons and compare along the way, from face-down cards to the showdown, a new deal and
 * a fold. A last one walks the focusable controls and asks for their names and keys.
 */
#include "core/card_words.h"
#include "core/seat_table.h"
#include "core/table_state.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/table/table_widget.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(CardWordsTest, CardsAreSaidAsAPlayerSaysThem) {
    // clang-format off
    const struct {
        // A face-up picture's number is thirteen times the suit plus the rank, with suits in the
        // order clubs, diamonds, hearts, spades and ranks from two up to ace: 2 * 13 + 5 = 31 is
        // the seven of hearts. 52 and 53 are both read as face down; such cards are counted into
        // one phrase, which comes after the named cards even when the back is first in the list.
        std::vector<std::int32_t> pictures;
        const char* words;
    } cases[] = {
        {{},            "no cards"},
        {{0},           "two of clubs"},
        {{2 * 13 + 5, 2 * 13 + 9}, "seven of hearts, jack of hearts"},
        {{12, 13, 51},  "ace of clubs, two of diamonds, ace of spades"},
        {{52, 52},      "two cards face down"},
        {{53},          "one card face down"},
        {{52, 3 * 13 + 10}, "queen of spades, one card face down"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(cardsInWords(c.pictures), c.words);
    }
}

// The accessible objects of the real window, read through Qt's accessibility interfaces as a
// screen reader's bridge reads them.
class TableAccessibilityTest : public testing::Test {
protected:
    GameWindow game;

    static QString name(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    // The card areas among the table's accessible children, by name.
    std::map<QString, QAccessibleInterface*> cardAreas() const {
        std::map<QString, QAccessibleInterface*> areas;
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(&game.window().tableWidget());
        // A table without an accessible object gives an empty map instead of a null pointer being
        // followed.
        for (int i = 0; table != nullptr && i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            if (child != nullptr && child->role() == QAccessible::Graphic) {
                // The name carries the cards as well, so the part before the colon is the key:
                // "Board: no cards" is filed under Board.
                areas[child->text(QAccessible::Name).section(QStringLiteral(": "), 0, 0)] = child;
            }
        }
        return areas;
    }

    QString described(const char* area) const {
        const auto areas = cardAreas();
        const auto found = areas.find(QString::fromLatin1(area));
        // An area that is not there gives a text of its own, so a comparison reports it as
        // missing.
        return found == areas.end() ? QStringLiteral("<missing>")
                                    : found->second->text(QAccessible::Description);
    }

    QString holeCards(std::int32_t code) const {
        const SeatInfo& info = seatInfo(code);
        std::vector<std::int32_t> pictures;
        // Taken from the state whether or not the cards are shown face up, so the caller decides
        // when these words are the right ones.
        for (const std::int32_t slot : info.holeslots) {
            pictures.push_back(game.state().card(slot).pictureIndex());
        }
        return QString::fromStdString(cardsInWords(pictures));
    }

    QString boardCards(std::int32_t count) const {
        std::vector<std::int32_t> pictures;
        for (std::int32_t j = 0; j < count; ++j) {
            pictures.push_back(game.state().board(j).pictureIndex());
        }
        return QString::fromStdString(cardsInWords(pictures));
    }
};

TEST_F(TableAccessibilityTest, EachSeatAndTheBoardIsAnAccessiblePictureOfItsCards) {
    const auto areas = cardAreas();
    QStringList names;
    for (const auto& area : areas) {
        names << area.first;
    }
    // The map sorts by name, hence the alphabetical order.
    EXPECT_EQ(names, (QStringList{"Board", "Champ", "Freak", "Geek", "Master", "Pinhead", "You"}));

    // A hand just dealt: your cards by name, the opponents' face down, an empty board.
    EXPECT_EQ(described("You"), holeCards(seatcode::you));
    for (const char* opponent : {"Freak", "Geek", "Master", "Champ", "Pinhead"}) {
        EXPECT_EQ(described(opponent), QStringLiteral("two cards face down")) << opponent;
    }
    EXPECT_EQ(described("Board"), QStringLiteral("no cards"));
}

// Orca's flat review reads an object's name and never its description.
TEST_F(TableAccessibilityTest, EveryAreaIsNamedWithItsCardsForTheFlatReview) {
    // Up to three clicks take the hand onward, so the names are compared at several points; a
    // disabled button ends the loop early.
    for (int click = 0; click < 3 && game.button("btnstay")->isEnabled(); ++click) {
        for (const auto& [area, face] : cardAreas()) {
            EXPECT_EQ(face->text(QAccessible::Name),
                      area + QStringLiteral(": ") + face->text(QAccessible::Description))
                << area.toStdString();
        }
        clickButton(game.button("btnstay"));
    }
}

TEST_F(TableAccessibilityTest, TheWordsFollowThePaintingThroughAHand) {
    // The loop ends when the button is disabled; the limit of twenty clicks keeps a hand that does
    // not end from hanging the test.
    for (int click = 0; click < 20 && game.button(ButtonId::checkCall)->isEnabled(); ++click) {
        clickButton(game.button(ButtonId::checkCall));
        const TableState& state = game.state();
        if (state.street >= streetcode::flop && state.street <= streetcode::river) {
            const std::int32_t shown = state.street == streetcode::flop   ? 3
                                       : state.street == streetcode::turn ? 4
                                                                          : 5;
            EXPECT_EQ(described("Board"), boardCards(shown)) << "street " << state.street;
        }
    }
    const TableState& state = game.state();
    // What follows holds for a finished hand alone, so the test ends here if play stopped short.
    ASSERT_EQ(state.street, 5);
    EXPECT_EQ(described("Board"), boardCards(5));
    for (const std::int32_t code : opponents) {
        const std::string title(seatInfo(code).title);
        EXPECT_EQ(described(title.c_str()),
                  state.inHand(code) ? holeCards(code) : QStringLiteral("no cards"))
            << title << ": face up at the showdown, or gone when it folded";
    }
    // The result line is a label: its name is what it shows.
    const QString result = game.label("theresult")->text();
    // Checked first, since an empty name would equal an empty result.
    EXPECT_FALSE(result.isEmpty());
    EXPECT_EQ(name(game.label("theresult")), result);

    // A new back keeps face-down cards face down; a fold of yours takes your cards away.
    clickButton(game.button(ButtonId::deal));
    // The card backs are picked in the options panel, which is opened first.
    game.trigger(ControlId::optionsItem);
    clickButton(findNamed<QAbstractButton>(game.window(), "cardbacks1"));
    for (const std::int32_t code : opponents) {
        const std::string title(seatInfo(code).title);
        // An opponent may already have folded after the deal, so the expected words follow the
        // state and are not fixed.
        EXPECT_EQ(described(title.c_str()), game.state().inHand(code)
                                                ? QStringLiteral("two cards face down")
                                                : QStringLiteral("no cards"))
            << title;
    }
    EXPECT_EQ(described("Board"), QStringLiteral("no cards")) << "the deal cleared the board";
    clickButton(game.button(ButtonId::fold));
    EXPECT_EQ(described("You"), QStringLiteral("no cards"));
}

TEST_F(TableAccessibilityTest, EveryControlTheKeyboardReachesHasAName) {
    // Opened so that the panel's controls are visible; the loop below passes over hidden ones.
    game.trigger(ControlId::optionsItem);
    int controls = 0;
    for (QWidget* widget : game.window().findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) {
            continue;
        }
        ++controls;
        EXPECT_FALSE(name(widget).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    // The sum asks for at least 21 controls. Without it the loop could meet too few widgets and
    // still pass.
    EXPECT_GE(controls, 4 + 4 + 2 + 1 + 10) << "buttons, Enter and fields, Close, radios";

    auto* spinner = findControl<HorizontalSpinner>(game.window(), ControlId::betLimitSpinner);
    EXPECT_EQ(name(spinner->downButton()), QStringLiteral("Smaller bets"));
    EXPECT_EQ(name(spinner->upButton()), QStringLiteral("Larger bets"));
    EXPECT_EQ(name(findNamed<QLineEdit>(game.window(), "money")), QStringLiteral("Initial cash"));
    EXPECT_EQ(name(findNamed<QLineEdit>(game.window(), "until")),
              QStringLiteral("Play until someone wins"));
    // The captions stay; the key is told beside them.
    EXPECT_EQ(name(game.button(ButtonId::deal)), QStringLiteral("Deal"));
    QAccessibleInterface* deal = QAccessible::queryAccessibleInterface(game.button(ButtonId::deal));
    EXPECT_TRUE(deal->text(QAccessible::Description).contains(QStringLiteral("(D)")));
    // The last three characters are compared, so the key has to close the tooltip.
    EXPECT_EQ(game.button(ButtonId::checkCall)->toolTip().right(3), QStringLiteral("(C)"));
    EXPECT_EQ(game.button(ButtonId::raise)->toolTip().right(3), QStringLiteral("(R)"));
    EXPECT_EQ(game.button(ButtonId::fold)->toolTip().right(3), QStringLiteral("(F)"));
}

} // namespace
