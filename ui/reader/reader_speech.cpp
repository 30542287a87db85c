#include "ui/reader/reader_speech.h"

#include "flow/spoken_play.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {
QAccessibleInterface* spokenLineInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("SpokenLine") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    }
    return nullptr;
}
} // namespace

SpokenLine::SpokenLine(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("spokenline"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Never on the screen: the reader finds it in the tree.
    hide();
}

void SpokenLine::installRole() {
    static const bool installed = [] {
        QAccessible::installFactory(spokenLineInterface);
        return true;
    }();
    (void)installed;
}

ReaderSpeech::ReaderSpeech(SpokenPlay& play, const TableState& state, QWidget& table)
    : QObject(&table), play(play), state(state) {
    SpokenLine::installRole();
    again = new QTimer(this);
    again->setSingleShot(true);
    connect(again, &QTimer::timeout, this, [this] { queue(); });
    speakIn(table);
    play.sentenceAdded = [this] { queue(); };
    // Text held back while a box, another program or no window was active is spoken when the
    // game's window is back: that window, or the one the box leaves, then takes the focus.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { windowBack(); });
}

void ReaderSpeech::windowBack() {
    Voice* voice = activeVoice();
    if (voice == nullptr) {
        return;
    }
    // The reader reads a window that comes back with its focused control, as it did the first
    // time. The table, from then on, is heard only with what changed meanwhile, or nothing: the
    // text (perhaps empty) takes the reader's focus at once, before the reader has read the
    // button again. A window whose text the reader moves through keeps the reader's focus on it.
    if (std::exchange(voice->shown, true) && voice == &voices.front()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Voice* back = activeVoice()) {
                    flush();
                    if (!waiting.isEmpty()) {
                        deliver(*back, waiting);
                        waiting.clear();
                    } else if (sinceDelivery.isValid() &&
                               sinceDelivery.elapsed() >= gapMilliseconds) {
                        deliver(*back, QString());
                    }
                }
            },
            Qt::QueuedConnection);
    } else if (!waiting.isEmpty()) {
        queue();
    }
}

void ReaderSpeech::speakIn(QWidget& window) {
    Voice voice;
    voice.window = &window;
    for (SpokenLine*& line : voice.lines) {
        line = new SpokenLine(&window);
    }
    voices.push_back(voice);
}

void ReaderSpeech::say(const std::string& line) {
    extraLines.push_back(line);
    queue();
}

void ReaderSpeech::awaitLine() {
    awaiting = true;
    awaitingSince.start();
}

void ReaderSpeech::sayAwaited(const std::string& line) {
    awaiting = false;
    say(line);
}

void ReaderSpeech::dropAwaited() {
    if (awaiting) {
        awaiting = false;
        queue();
    }
}

void ReaderSpeech::sayWholeTable() {
    // The news come first, so the table is heard after what led to it.
    QString text = QString::fromStdString(play.takeNews(state));
    const QString table = QString::fromStdString(play.wholeTable(state));
    waiting += (waiting.isEmpty() ? QString() : QStringLiteral(" ")) + text +
               (text.isEmpty() ? QString() : QStringLiteral(" ")) + table;
    queue();
}

void ReaderSpeech::queue() {
    flushing.ask();
}

void ReaderSpeech::flush() {
    const QString news = QString::fromStdString(play.takeNews(state));
    QStringList parts;
    if (!waiting.isEmpty()) {
        parts << waiting;
    }
    if (!news.isEmpty()) {
        parts << news;
    }
    for (const std::string& line : extraLines) {
        parts << QString::fromStdString(line);
    }
    extraLines.clear();
    waiting = parts.join(QLatin1Char(' '));
    if (waiting.isEmpty()) {
        return;
    }
    // While the window is away (a replay played in the background) only the latest sentences
    // are kept.
    if (waiting.size() > heldCharacters) {
        const auto cut = waiting.indexOf(QStringLiteral(". "), waiting.size() - heldCharacters);
        waiting = cut < 0 ? waiting.right(heldCharacters) : waiting.mid(cut + 2);
    }
    if (const int wait = millisecondsToWait(); wait > 0) {
        flushIn(wait);
        return;
    }
    // Otherwise it waits, with no timer, for the focus to come back to a window of the game: an
    // idle game in the background does not wake.
    if (Voice* voice = activeVoice()) {
        deliver(*voice, waiting);
        waiting.clear();
    }
}

int ReaderSpeech::millisecondsToWait() const {
    qint64 wait = 0;
    if (awaiting) {
        wait = awaitMilliseconds - awaitingSince.elapsed();
    }
    if (sinceDelivery.isValid()) {
        wait = std::max(wait, gapMilliseconds - sinceDelivery.elapsed());
    }
    return static_cast<int>(std::clamp<qint64>(wait, 0, awaitMilliseconds));
}

void ReaderSpeech::flushIn(int milliseconds) {
    if (!again->isActive() || again->remainingTime() > milliseconds) {
        again->start(milliseconds);
    }
}

ReaderSpeech::Voice* ReaderSpeech::activeVoice() {
    // A box of the game is read by the screen reader as a dialog; the table waits for it.
    if (QApplication::activeModalWidget() != nullptr) {
        return nullptr;
    }
    const QWidget* active = QApplication::activeWindow();
    for (Voice& voice : voices) {
        if (voice.window != nullptr && voice.window->window() == active) {
            return &voice;
        }
    }
    return nullptr;
}

void ReaderSpeech::deliver(Voice& voice, const QString& text) {
    spoken = text;
    ++deliveries;
    sinceDelivery.start();
    SpokenLine* line = voice.lines[voice.next];
    voice.next = (voice.next + 1) % voice.lines.size();
    line->setAccessibleName(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(line, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
