#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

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
// keyboard focus stays where it is, and the next focus change is read as usual. Two lines per
// window take turns, since Orca does not read the object it already has as its focus again.
class ReaderSpeech : public QObject {
public:
    ReaderSpeech(SpokenPlay& play, const TableState& state, QWidget& table);

    // Speaks one line after the current handler, after the news of the game. For anything the
    // player should hear that the table's listener does not tell.
    void say(const std::string& line);
    // Speaks the whole table at once: cards, board, pot, every seat's money, what to call.
    void sayWholeTable();
    // Another window of the game whose keys play: while it is active, it speaks.
    void speakIn(QWidget& window);

    // What was spoken last, for the tests.
    const QString& lastSpoken() const { return spoken; }

private:
    struct Voice {
        QPointer<QWidget> window;
        std::array<SpokenLine*, 2> lines{};
        std::size_t next = 0;
    };

    void queue();
    void flush();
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
    bool queued = false;
    static constexpr int heldCharacters = 1000;
};
