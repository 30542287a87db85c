#pragma once

#include "core/view_ids.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/table/table_widget.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

// The whole game window as a player starts it, for the tests of its size and place.

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game window started from a settings file of this text (none when empty), shown.
inline std::unique_ptr<MainWindow> startWith(const std::optional<std::string>& settings) {
    const std::filesystem::path path = SettingsFile::defaultPath();
    std::filesystem::remove(path);
    if (settings) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << *settings;
    }
    auto window = std::make_unique<MainWindow>([] { return 20261224u; });
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    return window;
}

// A key pressed where the game's keys work, on the table.
inline void pressKey(MainWindow& window, int key,
                     Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(window.tableWidget().button(ButtonId::checkCall), static_cast<Qt::Key>(key),
                    modifiers);
    QApplication::processEvents();
}
