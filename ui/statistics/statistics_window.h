#pragma once

#include "history/history_database.h"
#include "history/statistics.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class MoneyPlot;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// The non-modal "Statistics" window: for the human and each opponent, this run and all time,
// the figures of history/statistics.h; the human's matches per AI level; the best hand the
// human showed; and a plot of the human's money at the end of the last matches. Every figure
// sits in a table with headers, which keys alone move through and a screen reader reads by
// its row and column. The all-time figures come from the history's own thread and are shown
// when they arrive. It opens beside the table and never changes it.
class StatisticsWindow : public QWidget {
public:
    struct Source {
        std::function<Statistics()> run;
        // Asks for the figures of all runs; the answer may come on any thread. Null when the
        // game keeps no history.
        std::function<void(std::function<void(const HistoryTotals&)>)> allTime;
        // Forgets every figure, of this run and of all time.
        std::function<void()> reset;
        // The money every seat starts a match with, for the plot's line.
        std::function<std::int64_t()> startingMoney;
    };

    StatisticsWindow(Source source, QWidget* table = nullptr);

    // Shows the window with the figures as they are now, or raises it.
    void open();
    // Reads the figures anew; those of all time follow when they come.
    void refresh();
    // Asks, and on Yes forgets everything.
    void askReset();

    // How many answers of all time have been shown: a test or a benchmark waits for one more.
    int allTimeAnswers() const { return answers; }

    QTableWidget* runTable() const { return runFigures; }
    QTableWidget* allTimeTable() const { return allTimeFigures; }
    QTableWidget* matchTable() const { return matches; }
    QLabel* bestHandLabel() const { return bestHand; }
    MoneyPlot* moneyPlot() const { return plot; }
    QPushButton* resetButton() const { return reset; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showAllTime(const HistoryTotals& totals);
    void fillMatches(int firstColumn, const Statistics& figures);
    void showBestHands();
    void placeBesideTable();

    Source source;
    QWidget* table;
    QTableWidget* runFigures = nullptr;
    QTableWidget* allTimeFigures = nullptr;
    QTableWidget* matches = nullptr;
    QLabel* bestHand = nullptr;
    QLabel* allTimeNote = nullptr;
    MoneyPlot* plot = nullptr;
    QPushButton* reset = nullptr;
    QWidget* page = nullptr;
    QScrollArea* scroller = nullptr;
    BestHand runBest;
    BestHand allTimeBest;
    bool allTimeKnown = false;
    int asked = 0; // the refresh whose answer is awaited; older answers are dropped
    int answers = 0;
    bool placed = false;
};
