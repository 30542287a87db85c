/*
 * Holds the hand log's text in a window of its own, with a line above it that can be shown or
 * hidden and a button that saves a replay. While the window is hidden, growth of the log is
 * ignored; open() catches up before showing it. Saving runs from the file dialog through
 * writeReplay(), which returns the reason for a failure, to a message box.
 */
#include "ui/log/hand_log_window.h"

#include "files/write_target.h"
#include "flow/hand_log.h"
#include "ui/log/hand_log_view.h"
#include "ui/widgets/beside_table.h"
#include "ui/widgets/box_text.h"
#include "ui/widgets/box_width.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QAccessibleInterface* windowInterface(const QString& key, QObject* object) {
    // The check for a widget comes before the cast, which relies on it.
    if (key == QLatin1String("HandLogWindow") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// The table as parent owns the window, while Qt::Window still makes it a separate one. The log is
// kept by reference and must outlive it.
HandLogWindow::HandLogWindow(const HandLog& log, std::function<std::string()> replayText,
                             QWidget* table)
    : QWidget(table, Qt::Window), log(log), replayText(std::move(replayText)), table(table) {
    installRole();
    setObjectName(QStringLiteral("HandLogWindow"));
    setWindowTitle(QCoreApplication::translate("Log", "Hand log"));
    resize(360, 480);

    chance = new QLabel(this);
    chance->setObjectName(QStringLiteral("chanceheader"));
    QFont bold = chance->font();
    bold.setBold(true);
    chance->setFont(bold);
    chance->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until showChance(true).
    chance->hide();

    text = new HandLogView(log, this);
    text->setObjectName(QStringLiteral("handlog"));
    text->setAccessibleName(QCoreApplication::translate("Log", "Hand log"));

    save = new QPushButton(QCoreApplication::translate("Log", "Save replay…"), this);
    save->setObjectName(QStringLiteral("savereplay"));
    connect(save, &QPushButton::clicked, this, [this] { saveReplayAs(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chance);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

void HandLogWindow::showChance(bool shown) {
    chance->setVisible(shown);
}

void HandLogWindow::setChanceText(const QString& line) {
    // An unchanged line returns early, so the label and its accessible name are not set again.
    if (chance->text() == line) {
        return;
    }
    chance->setText(line);
    // What a screen reader reads on the header; the figure is also said through the speech of
    // the game at each turn.
    chance->setAccessibleName(line);
}

void HandLogWindow::installRole() {
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
}

void HandLogWindow::open() {
    // Fetches what the log gained while the window was hidden, since logGrew() passed it over.
    refresh();
    show();
    raise();
}

void HandLogWindow::showEvent(QShowEvent* event) {
    // Placed on the first showing only, so a window the user has moved stays there when it is
    // opened again.
    if (!placed) {
        placed = true;
        placeBesideTable();
    }
    QWidget::showEvent(event);
}

void HandLogWindow::placeBesideTable() {
    // Without a table the window system chooses the place.
    if (table == nullptr) {
        return;
    }
    setGeometry(besideTable(*table, *this, size()));
}

void HandLogWindow::logGrew() {
    if (isVisible()) {
        refreshing.ask();
    }
}

void HandLogWindow::refresh() {
    // New lines bring the end into view even if the user had scrolled up; without new lines the
    // scroll position is left alone.
    if (text->follow()) {
        text->showEnd();
    }
}

// Empty on success, otherwise the reason it failed. The replay's text is made at this moment, so
// it covers the game up to the saving.
std::optional<std::string> HandLogWindow::writeReplay(const QString& path) const {
    return replaceWholeFile(QFile::encodeName(path).toStdString(), replayText());
}

bool HandLogWindow::saveReplay(const QString& path) {
    if (const std::optional<std::string> why = writeReplay(path)) {
        // Both arguments are filled in by one arg() call, so a "%2" within the path is not taken
        // for a place to fill.
        QMessageBox box(
            QMessageBox::Warning, QCoreApplication::translate("Log", "Save replay"),
            boxText(QCoreApplication::translate("Log", "The replay cannot be written to %1: %2")
                        .arg(path, QString::fromStdString(*why))),
            QMessageBox::Ok, this);
        // Keeps Qt from reading angle brackets in a path or reason as markup.
        box.setTextFormat(Qt::PlainText);
        widenForCaption(box);
        box.exec();
        return false;
    }
    return true;
}

void HandLogWindow::saveReplayAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Log", "Save replay"),
        QStringLiteral("quillane-replay.script"),
        QCoreApplication::translate("Log", "Table scripts (*.script);;All files (*)"));
    // The path is empty when the dialog was cancelled. The result of saving is not needed here, as
    // saveReplay() has already told the user of a failure.
    if (!path.isEmpty()) {
        saveReplay(path);
    }
}
