/*
 * Runs a real main window for the tests and works out the pictures they expect to see in it.
 * GameWindow starts the window from a clean settings path and passes clicks and menu items to it,
 * while its ModalAnswerer polls on a timer and closes dialogs that would otherwise block the call
 * that opened them. The answerer is declared before the window, so it is ready before the window
 * is built and outlives it. The image helpers build expected pixels from the resources, and
 * samePixels compares them with what was painted.
 */
#include "window_driver.h"

#include "core/seat_table.h"
#include "core/table_geometry.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/table/table_widget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// What the box's text label displays: markup in a text the label takes for rich text is
// rendered, not shown.
QString shownText(const QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return box.text();
    }
    // For rich text "<b>Pot</b>" gives "Pot"; a plain text label keeps the tags, since the user
    // would see them.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}
} // namespace

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton answer) : answer(answer) {
    // A modal box runs its own event loop; the timer fires inside it.
    QObject::connect(&timer, &QTimer::timeout, [this] { answerOpenBox(); });
    // Looks for an open dialog every 5 ms. The timer is a member, so it cannot fire after the
    // captured object is gone.
    timer.start(5);
}

void ModalAnswerer::pressAnswerKey(QWidget& dialog) {
    QWidget* focus = QApplication::focusWidget();
    // A key goes to the focused widget only when that lies inside the dialog; otherwise the dialog
    // itself gets it.
    QWidget* target = focus != nullptr && dialog.isAncestorOf(focus) ? focus : &dialog;
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    // Y is used only when Yes is wanted and the box offers it; an OK box or a plain dialog gets
    // Return.
    const bool yes =
        box != nullptr && answer == QMessageBox::Yes && box->button(QMessageBox::Yes) != nullptr;
    if (dialog.isVisible()) {
        // Y clicks after a short animation, which a second Y would start again; Return is
        // pressed anew on every tick, since a first press may meet a key still held down.
        answered = yes ? &dialog : nullptr;
        QTest::keyClick(target, yes ? Qt::Key_Y : Qt::Key_Return);
    }
}

void ModalAnswerer::answerOpenBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        // With nothing open both marks are cleared, so the same dialog object shown again later
        // counts as new.
        answered = nullptr;
        recorded = nullptr;
        return;
    }
    // Y was already sent to this dialog, so this tick only waits for it to close.
    if (byKeys && modal == answered) {
        return;
    }
    // Already listed but still open after Return: press again without adding a second entry.
    if (byKeys && modal == recorded) {
        pressAnswerKey(*modal);
        return;
    }
    recorded = modal;
    if (byKeys && modal != nullptr && modal->isVisible() &&
        qobject_cast<QMessageBox*>(modal) == nullptr) {
        // A dialog that is not a message box has no text or buttons to read, so only its title is
        // kept. Without answerWithKeys such a dialog is neither recorded nor closed.
        boxes.push_back(Box{modal->windowTitle(), {}, {}, {}});
        pressAnswerKey(*modal);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    Box seen{box->windowTitle(), box->text(), shownText(*box), {}};
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text().remove(QLatin1Char('&'));
    }
    // Recorded before it is answered, because the answer may lead straight to another box, whose
    // entry must come after this one.
    boxes.push_back(seen);
    if (byKeys) {
        pressAnswerKey(*box);
        return;
    }
    QAbstractButton* button = box->button(answer);
    if (button == nullptr) {
        button = box->button(QMessageBox::Ok);
    }
    if (button != nullptr) {
        button->click();
    }
}

void clickButton(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

QImage logicalRegion(const QImage& image, const QRect& logical) {
    const qreal ratio = image.devicePixelRatio();
    // QImage::copy counts in device pixels, so position and size are scaled and rounded one by
    // one: at ratio 1.5, x 3 and width 7 become 5 and 11.
    return image.copy(QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                            qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}

namespace {
QImage resource(const QString& path, qreal ratio) {
    QString file = path;
    if (ratio > 1.0) {
        file.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    }
    QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio > 1.0 ? 2.0 : 1.0);
    return image;
}
} // namespace

QImage cardPicture(std::int32_t picture, qreal ratio) {
    if (picture == backEgypt) {
        return resource(QStringLiteral(":/cards/back-egypt.png"), ratio);
    }
    if (picture == backPalmTree) {
        return resource(QStringLiteral(":/cards/back-palm-tree.png"), ratio);
    }
    // Other pictures are numbered with at least two digits: 7 loads card-07.png.
    return resource(QStringLiteral(":/cards/card-%1.png").arg(picture, 2, 10, QLatin1Char('0')),
                    ratio);
}

QImage tilePicture(std::int32_t backgroundindex, qreal ratio) {
    static const char* const names[] = {"casino", "bricks", "navy", "wood"};
    // The index goes straight into the array, so it must be 0 to 3; 1 gives bricks.
    return resource(QStringLiteral(":/tiles/%1.png").arg(QLatin1String(names[backgroundindex])),
                    ratio);
}

QImage tiledRegion(const QImage& tile, const QRect& logical, qreal ratio) {
    // Worked out pixel by pixel, independently of the painter's tiling.
    const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                       qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    QImage region(device.size(), QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            // The tile repeats from the table's origin, not the region's corner: with a tile 64
            // pixels wide, a region starting at device x 100 begins with tile column 36.
            region.setPixel(
                x, y,
                tile.pixel((device.x() + x) % (tile.width()), (device.y() + y) % (tile.height())));
        }
    }
    return region;
}

QImage cardWithCorners(const QImage& picture) {
    QImage card = picture.copy();
    const int scale = qRound(picture.devicePixelRatio());
    const int w = cardWidth - 1;
    const int h = cardHeight - 1;
    // Each corner is three pixels, the tip and its two neighbours along the edges; w and h are the
    // last column and row.
    const QPoint corners[] = {{0, 0}, {1, 0},     {0, 1}, {w, 0}, {w - 1, 0}, {w, 1},
                              {0, h}, {0, h - 1}, {1, h}, {w, h}, {w, h - 1}, {w - 1, h}};
    // Each table pixel covers scale x scale pixels of the picture.
    for (const QPoint& corner : corners) {
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                card.setPixel(corner.x() * scale + dx, corner.y() * scale + dy, qRgb(0, 0, 0));
            }
        }
    }
    return card;
}

bool samePixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size()) {
        return false;
    }
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            // The mask leaves out the top byte, so only red, green and blue are compared.
            if ((left.pixel(x, y) & 0xFFFFFF) != (right.pixel(x, y) & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

GameWindow::GameWindow(std::uint32_t clock, std::optional<std::filesystem::path> history) {
    // Must come before the window is built, so that settings left by an earlier test are not there
    // to be read.
    std::filesystem::remove(SettingsFile::defaultPath());
    game = std::make_unique<MainWindow>([clock] { return clock; }, SettingsFile::defaultPath(),
                                        std::move(history));
    game->show();
    if (!QTest::qWaitForWindowExposed(game.get())) {
        // ADD_FAILURE notes the failure and goes on; the fatal ASSERT macros cannot be used in a
        // constructor.
        ADD_FAILURE() << "the window was never shown";
    }
    QApplication::processEvents();
}

// Defined here because the header only declares MainWindow, and unique_ptr needs the complete type
// to delete it.
GameWindow::~GameWindow() = default;

const TableState& GameWindow::state() const {
    return game->state();
}

const QImage& GameWindow::surface() const {
    return game->tableWidget().surface().image();
}

qreal GameWindow::ratio() const {
    return game->tableWidget().surface().ratio();
}

QPushButton* GameWindow::button(const char* name) const {
    return findNamed<QPushButton>(*game, name);
}

QLabel* GameWindow::label(const char* name) const {
    return findNamed<QLabel>(*game, name);
}

void GameWindow::trigger(const char* menuItem) const {
    findNamed<QAction>(*game, menuItem)->trigger();
    QApplication::processEvents();
}

void GameWindow::playHands(int hands) {
    for (int hand = 0; hand < hands; ++hand) {
        // Clicks until the button is disabled, at most 20 times, so a hand that never ends cannot
        // hang the test.
        for (int click = 0; click < 20 && button(ButtonId::checkCall)->isEnabled(); ++click) {
            clickButton(button(ButtonId::checkCall));
        }
        // Without a Deal button to press, the remaining hands are dropped. Otherwise playHands(1)
        // finishes the current hand and leaves the next one dealt.
        if (!button(ButtonId::deal)->isEnabled()) {
            return;
        }
        clickButton(button(ButtonId::deal));
    }
}

std::vector<GameWindow::ShownCard> GameWindow::opponentAndPlayerCards() const {
    const TableState& table = state();
    // Opponents' cards are face up only once the hand is over and quietwin is not set; until then
    // they are expected as the card back.
    const bool faceUp = table.street == streetcode::handOver && !table.quietwin;
    std::vector<ShownCard> cards;
    for (const std::int32_t code : allSeats) {
        const SeatInfo& info = seatInfo(code);
        const bool you = code == seatcode::you;
        // A seat without money or with a folded hand adds no cards, and that goes for the player's
        // own seat too.
        if (table.seat(code).bankroll <= 0 || table.seat(code).folded) {
            continue;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const std::int32_t picture =
                you || faceUp ? table.card(info.holeslots[i]).pictureIndex() : table.cardBack;
            // The second card lies holeCardSpacing to the right of the first, at the same height.
            const QRect place(info.cardx + holeCardSpacing * static_cast<int>(i), info.cardy,
                              cardWidth, cardHeight);
            cards.push_back({picture, place});
        }
    }
    return cards;
}
