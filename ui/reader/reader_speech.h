#pragma once

#include "ui/widgets/later_once.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QTimer;
class SpokenPlay;
struct TableState;

// A line for the screen reader only: an invisible text object, named with what is to be said.
class SpokenLine : public QWidget {
    Q_OBJECT
public:
    explicit SpokenLine(QWidget* window);

    // The accessible role of the lines: a filler, which Orca reads by its name alone.
    static void installRole();
};

// Speaks the game to the screen reader, once the handler that played is done: the news of the
// table (SpokenPlay), then any line said with say(). Qt 6.4 tells the accessibility bus of a
// changed name or description without the new text, and Orca 43 drops such events; what Orca
// does speak is an object that takes the focus. So the text is spoken by giving the reader's
// focus, and only the reader's, to a spoken line of the active window named with it: the
// keyboard focus stays where it is, and the next focus change is read as usual. The lines of a
// window take turns, since Orca does not read the object it already has as its focus again.
//
// Orca also skips a focus event when a newer one is already waiting behind it, so two texts
// given one right after the other lose the first: what one handler leads to is said as one
// text, a line still being worked out for it (the chance figure) is waited for, and a text never
// follows the one before it more closely than a reader takes to pick that one up.
class ReaderSpeech : public QObject {
public:
    ReaderSpeech(SpokenPlay& play, const TableState& state, QWidget& table);

    // Speaks one line after the current handler, after the news of the game. For anything the
    // player should hear that the table's listener does not tell.
    void say(const std::string& line);
    // A line for the news is being worked out: they wait for it, a little while at most, so
    // that the reader hears them and it as one text.
    void awaitLine();
    // The line awaited, said after the news; or none after all.
    void sayAwaited(const std::string& line);
    void dropAwaited();
    // Speaks the whole table at once: cards, board, pot, every seat's money, what to call.
    void sayWholeTable();
    // Another window of the game whose keys play: while it is active, it speaks.
    void speakIn(QWidget& window);

    // What was spoken last, and how many texts have been, for the tests.
    const QString& lastSpoken() const { return spoken; }
    int spokenCount() const { return deliveries; }

    // How long the news wait for an awaited line, and the least time between two texts.
    static constexpr int awaitMilliseconds = 1500;
    static constexpr int gapMilliseconds = 300;

private:
    struct Voice {
        QPointer<QWidget> window;
        // Three, so that the next line is never the reader's focus even when it skipped one.
        std::array<SpokenLine*, 3> lines{};
        std::size_t next = 0;
        bool shown = false; // it has been the active window before
    };

    void queue();
    void flush();
    // A window of the game became the active one.
    void windowBack();
    // Flushes again in so many milliseconds, or sooner when already due sooner.
    void flushIn(int milliseconds);
    // Milliseconds before the text may be given to the reader: 0 when now.
    int millisecondsToWait() const;
    // The voice of the active window; none while a box, another program or no window is active:
    // the text waits for the game's window.
    Voice* activeVoice();
    void deliver(Voice& voice, const QString& text);

    SpokenPlay& play;
    const TableState& state;
    std::vector<Voice> voices;
    std::vector<std::string> extraLines;
    QString waiting;
    QString spoken;
    LaterOnce flushing{*this, [this] { flush(); }};
    QTimer* again = nullptr;
    bool awaiting = false;
    QElapsedTimer awaitingSince;
    QElapsedTimer sinceDelivery;
    int deliveries = 0;
    static constexpr int heldCharacters = 1000;
};
