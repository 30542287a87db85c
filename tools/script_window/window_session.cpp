#include "tools/script_window/window_session.h"

#include "settings/settings_file.h"
#include "ui/horizontal_spinner.h"
#include "ui/main_window.h"
#include "ui/table_widget.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
QString objectName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

template <typename Widget>
Widget* named(const QWidget& window, std::string_view name) {
    return window.findChild<Widget*>(objectName(name));
}

std::string colourName(const QColor& colour) {
    if (colour == QColor(Qt::yellow)) {
        return "yellow";
    }
    return colour == QColor(Qt::white) ? "white" : colour.name().toStdString();
}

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

WindowSession::WindowSession(std::filesystem::path settingsPath, std::uint32_t clock)
    : settingsPath(std::move(settingsPath)), clockSeconds(clock) {}

WindowSession::~WindowSession() = default;

void WindowSession::applyHeader(const ReplayHeader& header, bool keepClock) {
    if (header.clock && !keepClock) {
        clockSeconds = *header.clock;
    }
    storeHeaderSettings(header, SettingsFile(settingsPath));
}

bool WindowSession::start() {
    answerer.seen.clear();
    window = std::make_unique<MainWindow>([this] { return clockSeconds; }, settingsPath);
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

void WindowSession::type(const Control& field, const std::string& text) {
    auto* edit = named<QLineEdit>(*window, field.name);
    // Everything the field holds is selected first, so that the typing replaces it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    const QString typed = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    if (typed.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    for (const QChar c : typed) {
        if (typeable(c)) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            edit->insert(QString(c));
        }
    }
}

bool WindowSession::press(const Control& control, const ScriptCommand& command) {
    switch (control.kind) {
    case ControlKind::tableButton:
    case ControlKind::panelButton: {
        auto* button = named<QPushButton>(*window, control.name);
        if (!button->isEnabled()) {
            return true;
        }
        click(button);
        break;
    }
    case ControlKind::menuItem: {
        answerer.answer = command.yes ? QMessageBox::Yes : QMessageBox::No;
        QMenuBar* bar = window->menuBar();
        auto* item = named<QAction>(*window, control.name);
        click(bar, bar->actionGeometry(item).center());
        break;
    }
    case ControlKind::field:
        type(control, command.text);
        break;
    case ControlKind::spinner: {
        auto& spinner = dynamic_cast<HorizontalSpinner&>(*named<QWidget>(*window, control.name));
        click(command.step > 0 ? spinner.upButton() : spinner.downButton());
        break;
    }
    case ControlKind::radioGroup: {
        const std::string item = std::string(control.name) + std::to_string(command.number);
        click(named<QAbstractButton>(*window, item));
        break;
    }
    }
    QApplication::processEvents();
    return false;
}

bool WindowSession::run(const ScriptCommand& command) {
    answerer.seen.clear();
    if (command.control != nullptr) {
        return press(*command.control, command);
    }
    if (command.kind == CommandKind::clock) {
        clockSeconds = command.number;
    }
    return false;
}

Screen WindowSession::screen(bool withPainted) const {
    Screen shown;
    for (std::size_t i = 0; i < labelCount; ++i) {
        const QLabel* label = named<QLabel>(*window, labelNames[i]);
        shown.labels[i] = label->text().toStdString();
        shown.colours[i] = colourName(label->palette().color(QPalette::WindowText));
    }
    for (std::size_t i = 0; i < buttonCount; ++i) {
        const auto* button = named<QPushButton>(*window, buttonNames[i]);
        shown.buttons[i] = {button->text().toStdString(), button->isEnabled()};
    }
    for (std::size_t i = 0; i < fieldCount; ++i) {
        shown.fields[i] = named<QLineEdit>(*window, fieldNames[i])->text().toStdString();
    }
    shown.spin = dynamic_cast<const HorizontalSpinner&>(
                     *named<QWidget>(*window, control(ControlId::UpDown1).name))
                     .position();
    for (std::size_t i = 0; i < choiceCount; ++i) {
        shown.selected[i] = named<QButtonGroup>(*window, choiceNames[i])->checkedId();
    }
    shown.panel = !named<QWidget>(*window, "Panel1")->isHidden();
    shown.messages = answerer.seen;
    if (withPainted) {
        shown.painted = reader.read(window->tableWidget().surface().image());
    }
    return shown;
}
