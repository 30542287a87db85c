// "Sounds" in the window: off at first and silent, the View menu's item and M turn them on for
// the next runs too, each click's sounds are played once it is done, and the desktop's player
// never holds up the table.
#include "flow/table_sounds.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/reader/desktop_sound_settings.h"
#include "ui/reader/desktop_sounds.h"
#include "ui/reader/event_sounds.h"
#include "ui/reader/sound_player.h"
#include "ui/widgets/named_child.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {
std::string settingsText() {
    std::ifstream in(SettingsFile::defaultPath());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sounds the window asked for, in order.
struct RecordingPlayer : SoundPlayer {
    std::shared_ptr<std::vector<SoundEvent>> played = std::make_shared<std::vector<SoundEvent>>();
    void play(SoundEvent event) override { played->push_back(event); }
};

std::shared_ptr<std::vector<SoundEvent>> record(MainWindow& window) {
    auto player = std::make_unique<RecordingPlayer>();
    auto played = player->played;
    window.eventSounds().playTo(std::move(player));
    return played;
}

QAction* soundsItem(MainWindow& window) {
    return controlObject<QAction>(window, ControlId::soundsItem);
}
} // namespace

TEST(EventSoundsTest, AreOffAndSilentAtFirstAndMTurnsThemOnForTheNextRuns) {
    {
        GameWindow game;
        const auto played = record(game.window());
        QAction* option = soundsItem(game.window());
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isCheckable());
        EXPECT_FALSE(option->isChecked());
        // In the View menu, beside the other things the player chooses to see and hear.
        const auto* menu = qobject_cast<QMenu*>(option->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(option));
        EXPECT_EQ(settingsText().find("Sounds"), std::string::npos) << "start-up wrote it";

        clickButton(game.button(ButtonId::checkCall));
        QApplication::processEvents();
        EXPECT_TRUE(played->empty()) << "a sound while they are off";

        QTest::keyClick(&game.window(), Qt::Key_M);
        QApplication::processEvents();
        EXPECT_TRUE(option->isChecked());
        EXPECT_TRUE(game.window().eventSounds().on());
        EXPECT_NE(settingsText().find("[Sounds]\non=1\n"), std::string::npos) << settingsText();
        EXPECT_TRUE(played->empty()) << "turning them on played a sound";

        // A click, and its sounds once it is done: a new board is cards dealt, then your turn.
        while (game.button(ButtonId::checkCall)->isEnabled() && played->empty()) {
            clickButton(game.button(ButtonId::checkCall));
            QApplication::processEvents();
        }
        ASSERT_FALSE(played->empty());
        if (game.button(ButtonId::checkCall)->isEnabled()) {
            EXPECT_EQ(played->back(), SoundEvent::yourTurn);
        }
        // The background is no moment of the game.
        played->clear();
        findNamed<QAbstractButton>(game.window(), "background2")->click();
        QApplication::processEvents();
        EXPECT_TRUE(played->empty());
    }
    // The next run keeps it, and its start-up writes nothing of it; off is kept as well.
    const std::string kept = settingsText();
    MainWindow next([] { return std::uint32_t{20261222}; });
    EXPECT_TRUE(soundsItem(next)->isChecked());
    EXPECT_TRUE(next.eventSounds().on());
    EXPECT_EQ(settingsText(), kept);
    soundsItem(next)->trigger();
    EXPECT_FALSE(next.eventSounds().on());
    EXPECT_NE(settingsText().find("[Sounds]\non=0\n"), std::string::npos);
}

TEST(EventSoundsTest, TheDealIsHeardAsCardsAndYourTurn) {
    GameWindow game;
    const auto played = record(game.window());
    soundsItem(game.window())->trigger();
    for (int click = 0; click < 200 && !game.button(ButtonId::deal)->isEnabled(); ++click) {
        clickButton(game.button(ButtonId::fold));
        QApplication::processEvents();
    }
    ASSERT_TRUE(game.button(ButtonId::deal)->isEnabled());
    played->clear();
    clickButton(game.button(ButtonId::deal));
    QApplication::processEvents();
    ASSERT_GE(played->size(), 2u);
    EXPECT_EQ(played->front(), SoundEvent::cardsDealt);
    EXPECT_EQ(played->back(), SoundEvent::yourTurn);
}

// Without a sound device (as here) the desktop's player fails quietly on its own thread: asking
// for every sound, many times, returns at once.
TEST(EventSoundsTest, TheDesktopsPlayerNeverHoldsUpTheCaller) {
    DesktopSounds sounds(DesktopSounds::installedFolder());
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 20; ++round) {
        for (const SoundName& row : soundNames) {
            sounds.play(row.event);
        }
    }
    EXPECT_LT(clock.elapsed(), 200);
    // Each of the game's sounds is where the player looks for it.
    for (const SoundName& row : soundNames) {
        EXPECT_TRUE(std::filesystem::is_regular_file(DesktopSounds::installedFolder() /
                                                     std::string(row.file)))
            << row.file;
    }
}

namespace {
// An X settings property as a settings manager writes it.
struct XSettingsProperty {
    bool bigEndian = false;
    QByteArray bytes;
    std::uint32_t count = 0;

    void number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            bytes.append(static_cast<char>((value >> shift) & 0xffu));
        }
    }
    void text(const std::string& value) {
        bytes.append(value.data(), static_cast<qsizetype>(value.size()));
        while (bytes.size() % 4 != 0) {
            bytes.append('\0');
        }
    }
    void head(std::uint8_t type, const std::string& name) {
        number(type, 1);
        number(0, 1);
        number(static_cast<std::uint32_t>(name.size()), 2);
        text(name);
        number(7, 4);
        count += 1;
    }
    void integer(const std::string& name, std::int32_t value) {
        head(0, name);
        number(static_cast<std::uint32_t>(value), 4);
    }
    void string(const std::string& name, const std::string& value) {
        head(1, name);
        number(static_cast<std::uint32_t>(value.size()), 4);
        text(value);
    }
    void color(const std::string& name) {
        head(2, name);
        number(0, 4);
        number(0, 4);
    }
    QByteArray property() const {
        XSettingsProperty top;
        top.bigEndian = bigEndian;
        top.number(bigEndian ? 1 : 0, 1);
        top.number(0, 3);
        top.number(42, 4);
        top.number(count, 4);
        return top.bytes + bytes;
    }
};
} // namespace

TEST(EventSoundsTest, TheDesktopsEventSoundSwitchAndThemeAreReadFromItsXSettings) {
    for (const bool bigEndian : {false, true}) {
        XSettingsProperty settings;
        settings.bigEndian = bigEndian;
        settings.string("Gtk/FontName", "Cantarell 11");
        settings.color("Gtk/Color");
        settings.integer("Net/EnableEventSounds", 0);
        settings.string("Net/SoundThemeName", "freedesktop");
        const DesktopSoundSettings read = parseXSettings(settings.property());
        EXPECT_EQ(read.eventSounds, std::optional<bool>(false)) << bigEndian;
        EXPECT_EQ(read.theme, std::optional<std::string>("freedesktop")) << bigEndian;

        // Cut anywhere, it yields what came whole before the cut, and reads nothing past it.
        const QByteArray whole = settings.property();
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            const DesktopSoundSettings part = parseXSettings(whole.left(cut));
            EXPECT_FALSE(part.theme.has_value()) << cut;
        }
    }
    // A settings list claiming more than it holds, or a name longer than the property.
    XSettingsProperty lying;
    lying.count = 1000;
    lying.integer("Net/EnableEventSounds", 1);
    EXPECT_EQ(parseXSettings(lying.property()).eventSounds, std::optional<bool>(true));
    XSettingsProperty longName;
    longName.number(0, 1);
    longName.number(0, 1);
    longName.number(0xffff, 2);
    longName.count = 1;
    EXPECT_FALSE(parseXSettings(longName.property()).eventSounds.has_value());
}
