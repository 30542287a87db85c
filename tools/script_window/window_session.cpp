/*
 * Works the main window with simulated clicks and keys, and reads its widgets back into a Screen.
 * A command that names a control goes through press, which lends pressControl one way of working
 * each kind of control; a clock command only changes the number that the window's clock callback
 * returns. The message boxes met on the way gather in the answerer until the next command and
 * appear in the screen. A window must have been built by start before run works a control or
 * state, log or screen is called, since these use it unchecked.
 */
#include "tools/script_window/window_session.h"

#include "settings/settings_file.h"
#include "ui/keys/control_press.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/named_child.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {
// Only yellow and white get words; any other colour comes out as its hex code, so pure red gives
// #ff0000.
std::string colourName(const QColor& colour) {
    if (colour == QColor(Qt::yellow)) {
        return "yellow";
    }
    return colour == QColor(Qt::white) ? "white" : colour.name().toStdString();
}

// A null point, the default, makes QTest click the middle of the widget.
void click(QWidget* widget, QPoint at = QPoint()) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// The mouse clicks a button on screen. A button of the hidden options panel, which no mouse
// reaches and whose layout may never have been worked out, is clicked through the button
// itself, which sends the same signals as the mouse's click.
void click(QAbstractButton* button) {
    if (button->isVisible()) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        button->click();
    }
}

// A keyboard types printable ASCII; anything else arrives as a paste would bring it.
bool typeable(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}
} // namespace

WindowSession::WindowSession(std::filesystem::path settingsPath, std::uint32_t clock,
                             std::optional<std::filesystem::path> historyPath)
    : settingsPath(std::move(settingsPath)), historyPath(std::move(historyPath)),
      clockSeconds(clock) {}

// Defined here because the unique_ptr needs the complete MainWindow to delete it, and the header
// only declares that class.
WindowSession::~WindowSession() = default;

// With keepClock the session's own clock stands against the header's; the settings are stored
// either way.
void WindowSession::applyHeader(const ReplayHeader& header, bool keepClock) {
    if (header.clock && !keepClock) {
        clockSeconds = *header.clock;
    }
    storeHeaderSettings(header, SettingsFile(settingsPath));
}

bool WindowSession::start() {
    // Cleared before the window is built, so that boxes answered during start-up stay in the list
    // until the first command.
    answerer.seen.clear();
    // The callback reads clockSeconds afresh at each call, so a later clock command reaches the
    // running window without rebuilding it.
    window =
        std::make_unique<MainWindow>([this] { return clockSeconds; }, settingsPath, historyPath);
    // A window that did not start is kept, though never shown, so finishSettings can still ask it
    // about its settings file.
    if (!window->started()) {
        return false;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return false;
    }
    QApplication::processEvents();
    return true;
}

const TableState& WindowSession::state() const {
    return window->state();
}

const HandLog& WindowSession::log() const {
    return window->handLog();
}

std::optional<std::string> WindowSession::finishSettings() const {
    if (!window) {
        return std::nullopt;
    }
    if (const std::optional<SettingsError> lost = window->settingsFile().finish()) {
        return lost->message;
    }
    return std::nullopt;
}

void WindowSession::type(QLineEdit& field, const std::string& text) {
    // Everything the field holds is selected first, so that the typing replaces it.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    // The text is taken apart into UTF-16 units: for "5€" the 5 is a key press and the € is
    // inserted.
    const QString typed = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // With no characters to type, nothing would replace the selection, so it is deleted by key.
    if (typed.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Delete);
    }
    for (const QChar c : typed) {
        if (typeable(c)) {
            QTest::keyClick(&field, c.toLatin1());
        } else {
            // Inserting also replaces a selection, so the old text goes even when the first
            // character cannot be typed.
            field.insert(QString(c));
        }
    }
}

bool WindowSession::press(const ScriptCommand& command) {
    const ControlHands hands{[](QAbstractButton& button) { click(&button); },
                             [this, &command](QAction& item) {
                                 // Set before the click, because a message box may open and want
                                 // its answer before the click returns.
                                 answerer.answer = command.yes ? QMessageBox::Yes : QMessageBox::No;
                                 QMenuBar* bar = window->menuBar();
                                 // An item on the menu bar has no widget of its own, so the bar is
                                 // clicked at the middle of the item's rectangle.
                                 click(bar, bar->actionGeometry(&item).center());
                             },
                             [this, &command](QLineEdit& field) { type(field, command.text); }};
    if (pressControl(*window, command, hands) != nullptr) {
        return true;
    }
    // Lets events queued by the press run before the caller reads the screen.
    QApplication::processEvents();
    return false;
}

bool WindowSession::run(const ScriptCommand& command) {
    answerer.seen.clear();
    if (command.control != nullptr) {
        return press(command);
    }
    if (command.kind == CommandKind::clock) {
        clockSeconds = command.number;
    }
    return false;
}

Screen WindowSession::screen(bool withPainted) const {
    Screen shown;
    for (std::size_t i = 0; i < labelCount; ++i) {
        const QLabel* label = namedChild<QLabel>(*window, labelNames[i]);
        shown.labels[i] = label->text().toStdString();
        shown.colours[i] = colourName(label->palette().color(QPalette::WindowText));
    }
    for (std::size_t i = 0; i < buttonCount; ++i) {
        const auto* button = namedChild<QPushButton>(*window, buttonNames[i]);
        shown.buttons[i] = {button->text().toStdString(), button->isEnabled()};
    }
    for (std::size_t i = 0; i < fieldCount; ++i) {
        shown.fields[i] = namedChild<QLineEdit>(*window, fieldNames[i])->text().toStdString();
    }
    // The cast is to a reference, so a widget of another type under this name throws std::bad_cast
    // instead of giving a null pointer.
    shown.spin = dynamic_cast<const HorizontalSpinner&>(
                     *namedChild<QWidget>(*window, control(ControlId::betLimitSpinner).objectName))
                     .position();
    for (std::size_t i = 0; i < choiceCount; ++i) {
        // The id is -1 when no button of the group is checked.
        shown.selected[i] = namedChild<QButtonGroup>(*window, choiceNames[i])->checkedId();
    }
    // Asks for the panel's own hidden flag, which does not depend on whether the window around it
    // is visible.
    shown.panel = !namedChild<QWidget>(*window, "Panel1")->isHidden();
    shown.messages = answerer.seen;
    // Reading the pixels is done only on request; the reader is mutable because it keeps what it
    // has learned about the pictures between calls.
    if (withPainted) {
        shown.painted = reader.read(window->tableWidget().surface().image());
    }
    return shown;
}
