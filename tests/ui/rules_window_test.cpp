#include "core/table_state.h"
#include "ui/main_window.h"
#include "ui/rules_window.h"
#include "window_driver.h"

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
    LinkCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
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
    EXPECT_EQ(rules.minimumSize(), rules.maximumSize());
    EXPECT_TRUE(rules.isModal());
    const struct {
        const char* name;
        QPoint at;
        const char* text;
    } lines[] = {
        {"Label2", {24, 16}, "First, each player is dealt two cards face down,"},
        {"Label3", {24, 32}, "followed by the first round of betting."},
        {"Label4", {24, 48}, "Three community cards are then dealt face up,"},
        {"Label5", {24, 64}, "and the second round of betting occurs."},
        {"Label6", {24, 80}, "Then a fourth community card is dealt face up"},
        {"Label7", {24, 96}, "followed by another round of betting."},
        {"Label8", {24, 112}, "Finally, the fifth community card is dealt face up"},
        {"Label9", {24, 128}, "and the final round of betting ensues. "},
        {"Label10", {24, 144}, "All players still in the game reveal their cards."},
        {"Label11", {24, 160}, "The best hand formed from the two player's cards"},
        {"Label12", {24, 176}, "and the five community cards wins the pot "},
        {"Label19", {24, 200}, "In the first and second rounds all bets are small"},
        {"Label20", {24, 216}, "while in rounds three and four, they are big"},
        {"Label13", {24, 248}, "Check - a player stays in the game without betting"},
        {"Label14", {24, 264}, "Fold - withdraw from the current deal"},
        {"Label15", {24, 280}, "Call - match the bet made by another player."},
        {"Label16", {24, 296}, "Pot - The money at stake in a deal;"},
        {"Label17", {96, 328}, "Quillane 2.3"},
        {"Label18", {24, 344}, "Copyright (c) the Quillane developers"},
        {"Label1", {88, 360}, "quillane@example.org"},
    };
    const QWidget* panel = findNamed<QWidget>(rules, "Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(16, 8, 289, 385));
    for (const auto& line : lines) {
        const QLabel* label = findNamed<QLabel>(*panel, line.name);
        ASSERT_NE(label, nullptr) << line.name;
        EXPECT_EQ(label->pos(), line.at) << line.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(line.text)) << line.name;
        EXPECT_LE(label->geometry().right(), panel->width()) << line.name << " fits the panel";
        EXPECT_LT(label->height(), 16) << line.name << " is one line high";
    }
    const QLabel* contact = findNamed<QLabel>(*panel, "Label1");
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
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("mailto:quillane@example.org")));
    EXPECT_TRUE(rules.isVisible());
}

// The state a hand in progress is seen by.
bool sameGame(const TableState& a, const TableState& b) {
    for (std::int32_t code = 1; code <= 6; ++code) {
        if (a.seat(code).bankroll != b.seat(code).bankroll ||
            a.seat(code).folded != b.seat(code).folded) {
            return false;
        }
    }
    return a.slots == b.slots && a.pot == b.pot && a.street == b.street && a.tocall == b.tocall &&
           a.random.state == b.random.state;
}

TEST(RulesWindowTest, AboutOpensItModallyAndTheHandGoesOnUnchanged) {
    GameWindow game;
    clickButton(game.button("btnstay"));
    const TableState before = game.state();
    const QImage table = game.surface().copy();

    bool wasModal = false;
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* rules = dynamic_cast<RulesWindow*>(QApplication::activeModalWidget());
        if (rules == nullptr || closed) {
            return;
        }
        wasModal = rules->isVisible() && rules->isModal();
        closed = true;
        QTest::mouseClick(findNamed<QPushButton>(*rules, "OKButton"), Qt::LeftButton);
    });
    closer.start(5);
    game.trigger("About");
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(game.window().rulesWindow().isVisible());
    EXPECT_TRUE(sameGame(game.state(), before));
    EXPECT_TRUE(samePixels(game.surface(), table));

    // The hand plays on as it would have without the rules window.
    GameWindow twin;
    clickButton(twin.button("btnstay"));
    for (int click = 0; click < 3; ++click) {
        clickButton(game.button("btnstay"));
        clickButton(twin.button("btnstay"));
    }
    EXPECT_TRUE(sameGame(game.state(), twin.state()));
}

} // namespace

#include "rules_window_test.moc"
