/*
 * Checks the rules window by itself and as opened from the main window. The first tests build a
 * RulesWindow directly and look at its layout, its mail link and the order in which Tab and a
 * screen reader go through it. Where a link is opened, a catcher registered for "mailto" records
 * the address, so it has to exist before the click. The last test opens the window modally over a
 * hand and compares the game with its earlier state and with a second game that never opened the
 * rules.
 */
#include "core/game_version.h"
#include "core/table_state.h"
#include "ui/main_window.h"
#include "ui/rules/rules_window.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Receives the links the rules window asks the desktop to open, instead of a mail program.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by its name, so "open" has to stay a slot with that
    // spelling, and the class needs Q_OBJECT and the moc file included at the end.
    LinkCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // Hands mail links back to the desktop, so that one test's catcher doesn't take the links of
    // the next.
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

TEST(RulesWindowTest, ShowsTheRulesAtTheirPlaces) {
    RulesWindow rules;
    EXPECT_EQ(rules.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(rules.windowTitle(), QStringLiteral("Quillane rules"));
    EXPECT_EQ(rules.size(), QSize(321, 448));
    // Equal limits mean that the user can't resize the window, which the fixed positions checked
    // below rely on.
    EXPECT_EQ(rules.minimumSize(), rules.maximumSize());
    EXPECT_TRUE(rules.isModal());
    const QWidget* panel = findNamed<QWidget>(rules, "Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(16, 8, 289, 385));
    // Every line reads in full: inside the panel, one line high, clear of the others.
    const QList<QLabel*> labels = panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Only direct children of the panel are counted, so a line added to the text or nested in
    // another widget changes this number.
    EXPECT_EQ(labels.size(), 20) << "nineteen lines and the contact address";
    for (const QLabel* label : labels) {
        const std::string name = label->objectName().toStdString();
        EXPECT_FALSE(label->text().isEmpty()) << name;
        EXPECT_TRUE(QRect(QPoint(0, 0), panel->size()).contains(label->geometry())) << name;
        // A label that wrapped onto a second line would be taller than this, even if it still
        // fitted in the panel.
        EXPECT_LT(label->height(), 16) << name << " is one line high";
        for (const QLabel* other : labels) {
            EXPECT_TRUE(label == other || !label->geometry().intersects(other->geometry()))
                << name << " and " << other->objectName().toStdString() << " overlap";
        }
    }
    // The rules start at the top left; the version and the address are the build's.
    const QLabel* first = findNamed<QLabel>(*panel, "Label2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPoint(24, 16));
    EXPECT_TRUE(first->text().startsWith(QStringLiteral("First, each player")));
    const QLabel* version = findNamed<QLabel>(*panel, "Label17");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(),
              QStringLiteral("Quillane ") + QString::fromLatin1(gameVersion.data()));
    EXPECT_EQ(version->pos(), QPoint(96, 328));
    const QLabel* contact = findNamed<QLabel>(*panel, "Label1");
    ASSERT_NE(contact, nullptr);
    // Compared with the constant, not with a literal, so a build with another address still
    // passes.
    EXPECT_EQ(contact->text(), QString::fromLatin1(contactAddress.data()));
    EXPECT_EQ(contact->pos(), QPoint(88, 360));
    EXPECT_EQ(contact->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(contact->cursor().shape(), Qt::PointingHandCursor);
    const QPushButton* ok = findNamed<QPushButton>(rules, "OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(119, 404, 75, 29));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(RulesWindowTest, TheContactAddressOpensANewMailAndTheWindowStays) {
    LinkCatcher catcher;
    RulesWindow rules;
    rules.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rules));
    QTest::mouseClick(findNamed<QLabel>(rules, "Label1"), Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0],
              QUrl(QStringLiteral("mailto:") + QString::fromLatin1(contactAddress.data())));
    // Following the link must not act like OK and close the window.
    EXPECT_TRUE(rules.isVisible());
}

// A screen reader reads the text paragraph by paragraph, as the gaps show them, each a stop of
// Tab from the first on, the version and the rights notice among them, then the address as a
// link that Return opens, then OK.
TEST(RulesWindowTest, TabReadsTheTextByParagraphsThenTheLinkAndOK) {
    LinkCatcher catcher;
    RulesWindow rules;
    rules.show();
    rules.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rules));
    QStringList stops;
    // The focus is read before Tab is pressed, so stop 0 is the widget that has the focus when the
    // window opens. Stops 0 to 3 are paragraphs, 4 is the link and 5 is OK.
    for (int step = 0; step < 6; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focus);
        stops << read->text(QAccessible::Name);
        if (step == 4) {
            EXPECT_EQ(read->role(), QAccessible::Link);
            // OK is the default button of the window, so Return here also shows that the link
            // takes the key for itself: one address is opened and the window stays.
            QTest::keyClick(focus, Qt::Key_Return);
            EXPECT_EQ(catcher.opened.size(), 1);
            EXPECT_TRUE(rules.isVisible());
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    ASSERT_EQ(stops.size(), 6);
    EXPECT_TRUE(stops[0].startsWith(QStringLiteral("First, each player is dealt two cards face "
                                                   "down, followed by the first round")));
    EXPECT_TRUE(stops[0].endsWith(QStringLiteral("and the five community cards wins the pot")));
    EXPECT_EQ(stops[1], QStringLiteral("In the first and second rounds all bets are small while in "
                                       "rounds three and four, they are big"));
    EXPECT_TRUE(stops[2].startsWith(QStringLiteral("Check - a player stays")));
    EXPECT_TRUE(stops[2].endsWith(QStringLiteral("Pot - The money at stake in a deal;")));
    EXPECT_EQ(stops[3], QStringLiteral("Quillane ") + QString::fromLatin1(gameVersion.data()) +
                            QStringLiteral(". Copyright (c) the Quillane developers"));
    EXPECT_EQ(stops[4], QString::fromLatin1(contactAddress.data()));
    EXPECT_EQ(stops[5], QStringLiteral("OK"));
    // A line that goes on a paragraph is not read again on its own.
    QAccessibleInterface* continued =
        QAccessible::queryAccessibleInterface(findNamed<QLabel>(rules, "Label3"));
    // Its words are already part of the name of the paragraph's first label; a name here would
    // have them read twice.
    EXPECT_TRUE(continued->text(QAccessible::Name).isEmpty());
}

// The state a hand in progress is seen by.
bool sameGame(const TableState& a, const TableState& b) {
    // Seat codes run from 1 to 6, not from 0.
    for (std::int32_t code = 1; code <= 6; ++code) {
        if (a.seat(code).bankroll != b.seat(code).bankroll ||
            a.seat(code).folded != b.seat(code).folded) {
            return false;
        }
    }
    return a.slots == b.slots && a.pot == b.pot && a.street == b.street && a.tocall == b.tocall &&
           a.random.state == b.random.state;
}

// Opening the rules blocks until they are closed, so a timer does the closing from inside the
// modal loop.
TEST(RulesWindowTest, AboutOpensItModallyAndTheHandGoesOnUnchanged) {
    GameWindow game;
    clickButton(game.button(ButtonId::checkCall));
    const TableState before = game.state();
    // A deep copy, so that later painting on the surface can't change the picture compared at the
    // end.
    const QImage table = game.surface().copy();

    bool wasModal = false;
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* rules = dynamic_cast<RulesWindow*>(QApplication::activeModalWidget());
        // The timer fires again and again. Ticks before the rules are up find no such modal
        // widget, and ticks after the click are stopped by `closed`, so OK is pressed once.
        if (rules == nullptr || closed) {
            return;
        }
        // Recorded before the click, because OK hides the window.
        wasModal = rules->isVisible() && rules->isModal();
        closed = true;
        QTest::mouseClick(findNamed<QPushButton>(*rules, "OKButton"), Qt::LeftButton);
    });
    // Must run before the trigger, which doesn't return while the rules are open.
    closer.start(5);
    game.trigger(ControlId::rulesItem);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(game.window().rulesWindow().isVisible());
    EXPECT_TRUE(sameGame(game.state(), before));
    EXPECT_TRUE(samePixels(game.surface(), table));

    // The hand plays on as it would have without the rules window.
    GameWindow twin;
    // The twin gets the same first call the game had before the rules were opened, so both start
    // the loop level.
    clickButton(twin.button(ButtonId::checkCall));
    // Three more calls in each window, four in all. A random number drawn while the rules were
    // open would show up in the comparison after them.
    for (int click = 0; click < 3; ++click) {
        clickButton(game.button(ButtonId::checkCall));
        clickButton(twin.button(ButtonId::checkCall));
    }
    EXPECT_TRUE(sameGame(game.state(), twin.state()));
}

} // namespace

#include "rules_window_test.moc"
