#pragma once

#include "tools/script/script_driver.h"
#include "tools/script_window/box_answerer.h"
#include "tools/script_window/surface_reader.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class MainWindow;
class QLineEdit;

// The game in its real main window, worked as a player works it: the mouse clicks buttons, menu
// items, radio items and spinner arrows, the keyboard types into the fields, and the message
// boxes are answered with their buttons. What the window shows is read back from its widgets and
// the pixels of its table; only the game state comes from the window's table state.
class WindowSession : public ScriptDriver {
public:
    WindowSession(std::filesystem::path settingsPath, std::uint32_t clock,
                  std::optional<std::filesystem::path> historyPath = std::nullopt);
    ~WindowSession() override;
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Builds the window, whose construction starts the game, and shows it when start-up went
    // well.
    void applyHeader(const ReplayHeader& header, bool keepClock) override;
    [[nodiscard]] bool start() override;
    bool run(const ScriptCommand& command) override;
    const TableState& state() const override;
    Screen screen(bool withPainted) const override;
    const HandLog& log() const override;
    std::optional<std::string> finishSettings() const override;

private:
    // Works the command's control; true when it was a disabled button.
    bool press(const ScriptCommand& command);
    void type(QLineEdit& field, const std::string& text);

    std::filesystem::path settingsPath;
    std::optional<std::filesystem::path> historyPath;
    std::uint32_t clockSeconds;
    BoxAnswerer answerer;
    std::unique_ptr<MainWindow> window;
    mutable SurfaceReader reader;
};
