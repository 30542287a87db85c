#pragma once

#include "core/view_ids.h"
#include "flow/controls.h"

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// Answers the modal message boxes the game opens while a test drives it: each box found is
// recorded with its title and text and closed with the answer given (Yes, or OK where a box
// has no Yes).
class ModalAnswerer {
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Yes);

    struct Box {
        QString title;
        QString text;
        QString shown; // the text as the box displays it to the user
        QStringList buttons;
    };
    std::vector<Box> boxes;

    // From now on boxes, and any other modal dialog such as the rules window, are answered by
    // a fresh key press the way a keyboard player answers them: Y for Yes, Return for the
    // default button.
    void answerWithKeys() { byKeys = true; }

private:
    void pressAnswerKey(QWidget& dialog);
    bool byKeys = false;
    // The dialog already answered by a key that may take a moment to close it.
    QPointer<QWidget> answered;
    QPointer<QWidget> recorded;
    void answerOpenBox();
    QMessageBox::StandardButton answer;
    QTimer timer;
};

// Clicks a button the way the user does, with the mouse, and lets the window repaint.
void clickButton(QAbstractButton* button);

template <typename T>
T* findNamed(const QObject& root, const char* name) {
    return root.findChild<T*>(QString::fromLatin1(name));
}

// The widget of a control of the control table, null when the window has none.
template <typename T>
T* findControl(const QObject& root, ControlId id) {
    return findNamed<T>(root, control(id).objectName.data());
}

// A rectangle of device-independent pixels out of an image that carries its own ratio.
QImage logicalRegion(const QImage& image, const QRect& logical);

// A card picture or a tile as the game's resources hold it, at the ratio's sharpness.
QImage cardPicture(std::int32_t picture, qreal ratio);
QImage tilePicture(std::int32_t backgroundindex, qreal ratio);

// The expected look of a rectangle filled with a tile repeated from the table's origin.
QImage tiledRegion(const QImage& tile, const QRect& logical, qreal ratio);

// The expected look of a card drawn at the table: the picture with its twelve corner pixels
// black.
QImage cardWithCorners(const QImage& picture);

// Whether two images hold the same pixels, whatever their ratio.
bool samePixels(const QImage& a, const QImage& b);

class MainWindow;
class QLabel;
class QPushButton;
struct TableState;

// A game window started offscreen with no settings file and a fixed clock, shown and exposed.
// It keeps no history unless given a file.
// Message boxes the game opens meanwhile are answered Yes (or OK) and recorded.
class GameWindow {
public:
    // With a history file, the game records its hands there.
    explicit GameWindow(std::uint32_t clock = 20261222,
                        std::optional<std::filesystem::path> history = std::nullopt);
    ~GameWindow();

    MainWindow& window() const { return *game; }
    const TableState& state() const;
    const QImage& surface() const;
    qreal ratio() const;
    QPushButton* button(const char* name) const;
    QPushButton* button(ButtonId id) const { return button(nameOf(id).data()); }
    QLabel* label(const char* name) const;
    QLabel* label(LabelId id) const { return label(nameOf(id).data()); }
    void trigger(const char* menuItem) const;
    void trigger(ControlId menuItem) const { trigger(control(menuItem).objectName.data()); }

    // Plays on with Check/Call until the hand is over, then deals the next one.
    void playHands(int hands);

    // The places of the cards the table shows now, read from the game state, with their
    // pictures.
    struct ShownCard {
        std::int32_t picture;
        QRect place;
    };
    std::vector<ShownCard> opponentAndPlayerCards() const;

    ModalAnswerer answerer;

private:
    std::unique_ptr<MainWindow> game;
};
