#include "ui/statistics/statistics_window.h"

#include "core/card_words.h"
#include "core/seat_table.h"
#include "history/figure_texts.h"
#include "showdown/hand_names.h"
#include "ui/statistics/money_plot.h"
#include "ui/widgets/beside_table.h"
#include "ui/widgets/shown_text.h"
#include "ui/widgets/window_thread.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The table's rows: you first, then the opponents in the order of play.
constexpr std::array<std::int32_t, 6> rowSeats = {seatcode::you,   seatcode::freak,
                                                  seatcode::geek,  seatcode::master,
                                                  seatcode::champ, seatcode::pinhead};

// Named for the program by its English heading ("this_run"), for the player by the translated one.
QTableWidget* figureTable(const char* heading, QWidget* parent) {
    const QString name = QCoreApplication::translate("Statistics", heading);
    auto* table = new QTableWidget(static_cast<int>(rowSeats.size()),
                                   static_cast<int>(figureColumns.size()), parent);
    table->setObjectName(
        QString::fromLatin1(heading).toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
    table->setAccessibleName(name);
    QStringList headings;
    for (const FigureColumn& column : figureColumns) {
        headings << shownText("Statistics", column.heading);
    }
    table->setHorizontalHeaderLabels(headings);
    QStringList seats;
    for (const std::int32_t code : rowSeats) {
        seats << shownText("Seats", seatInfo(code).title);
    }
    table->setVerticalHeaderLabels(seats);
    return table;
}

// Read-only, moved through by the arrow keys; Tab leaves the table for the next control.
void settle(QTableWidget* table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setCurrentCell(0, 0);
}

void setNumber(QTableWidget* table, int row, int column, const QString& value) {
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        // Right-aligned: the numbers of a column line up on their last digit and their point.
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    item->setText(value);
    // A screen reader reads a cell by its row, its column, then its figure: "Freak, Hands won:
    // 3.5", not the bare number.
    item->setData(Qt::AccessibleTextRole,
                  //: A figure of the table read out: the seat, the column's name, the figure.
                  QCoreApplication::translate("Statistics", "%1, %2: %3")
                      .arg(table->verticalHeaderItem(row)->text(),
                           table->horizontalHeaderItem(column)->text(), value));
}

// The table in one sentence, which the screen reader reads with it: your hands, your share
// won and your net money.
QString summary(const Statistics& figures) {
    const SeatFigures& you = figures.seat(seatcode::you);
    return QCoreApplication::translate("Statistics",
                                       "You: %1 hands dealt in, %2 won, net money %3.")
        .arg(QString::fromStdString(figureColumns[0].text(you)),
             QString::fromStdString(figureColumns[1].text(you)),
             QString::fromStdString(figureColumns[2].text(you)));
}

void fillFigures(QTableWidget* table, const Statistics& figures) {
    table->setAccessibleDescription(summary(figures));
    for (std::size_t row = 0; row < rowSeats.size(); ++row) {
        const SeatFigures& seat = figures.seat(rowSeats[row]);
        for (std::size_t column = 0; column < figureColumns.size(); ++column) {
            setNumber(table, static_cast<int>(row), static_cast<int>(column),
                      QString::fromStdString(figureColumns[column].text(seat)));
        }
    }
}

// Fits the table to its rows and columns, so that nothing scrolls.
void fitTable(QTableWidget* table) {
    table->resizeColumnsToContents();
    // The row names' header as wide as it will be laid out, not as it happens to be yet.
    int width =
        std::max(table->verticalHeader()->width(), table->verticalHeader()->sizeHint().width()) +
        2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column) {
        width += table->columnWidth(column);
    }
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row) {
        height += table->rowHeight(row);
    }
    table->setMinimumSize(width, height);
    table->setMaximumHeight(height);
}

QString bestText(const BestHand& best) {
    if (best.score < 0) {
        return QCoreApplication::translate("Statistics", "none yet");
    }
    const QString hole = QString::fromStdString(best.cards[0].text() + " " + best.cards[1].text());
    QString board;
    for (std::size_t i = 2; i < best.cards.size(); ++i) {
        board += QStringLiteral(" ") + QString::fromStdString(best.cards[i].text());
    }
    const QString name = shownText("Hands", handname(best.score));
    if (name.isEmpty()) {
        return QCoreApplication::translate("Statistics", "%1, board%2").arg(hole, board);
    }
    //: The best hand: its name, its two cards ("As Kd"), then the board's cards, each after a
    //: blank.
    return QCoreApplication::translate("Statistics", "%1: %2, board%3").arg(name, hole, board);
}

QString bestWords(const BestHand& best) {
    if (best.score < 0) {
        return QCoreApplication::translate("Statistics", "none yet");
    }
    std::vector<std::int32_t> hole;
    std::vector<std::int32_t> board;
    for (std::size_t i = 0; i < best.cards.size(); ++i) {
        (i < 2 ? hole : board).push_back(best.cards[i].pictureIndex());
    }
    //: The best hand read out: its name, its two cards, the board's cards.
    return QCoreApplication::translate("Statistics", "%1, with %2; board %3")
        .arg(shownText("Hands", handname(best.score)), QString::fromStdString(cardsInWords(hole)),
             QString::fromStdString(cardsInWords(board)));
}

constexpr int matchColumns = 6;
} // namespace

StatisticsWindow::StatisticsWindow(Source source, QWidget* table)
    : QWidget(table, Qt::Window), source(std::move(source)), table(table) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QCoreApplication::translate("Statistics", "Statistics"));

    //: The figures of the games played since the program started.
    auto* runHeading = new QLabel(QCoreApplication::translate("Statistics", "This run"), this);
    runFigures = figureTable(QT_TRANSLATE_NOOP("Statistics", "This run"), this);
    runHeading->setBuddy(runFigures);
    auto* allTimeHeading = new QLabel(QCoreApplication::translate("Statistics", "All time"), this);
    allTimeFigures = figureTable(QT_TRANSLATE_NOOP("Statistics", "All time"), this);
    allTimeHeading->setBuddy(allTimeFigures);
    allTimeNote = new QLabel(this);
    allTimeNote->setObjectName(QStringLiteral("alltimenote"));
    allTimeNote->hide();

    auto* matchHeading =
        new QLabel(QCoreApplication::translate("Statistics", "Your matches"), this);
    matches = new QTableWidget(static_cast<int>(levelNames.size()) + 1, matchColumns, this);
    matches->setObjectName(QStringLiteral("matches"));
    matches->setAccessibleName(QCoreApplication::translate("Statistics", "Your matches"));
    matches->setHorizontalHeaderLabels(
        {QCoreApplication::translate("Statistics", "Played this run"),
         QCoreApplication::translate("Statistics", "Won this run"),
         QCoreApplication::translate("Statistics", "Lost this run"),
         QCoreApplication::translate("Statistics", "Played all time"),
         QCoreApplication::translate("Statistics", "Won all time"),
         QCoreApplication::translate("Statistics", "Lost all time")});
    QStringList levels;
    for (const std::string_view name : levelNames) {
        levels << shownText("Options", name);
    }
    levels << QCoreApplication::translate("Statistics", "All levels");
    matches->setVerticalHeaderLabels(levels);
    matchHeading->setBuddy(matches);

    bestHand = new QLabel(this);
    bestHand->setObjectName(QStringLiteral("besthand"));
    bestHand->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bestHand->setFocusPolicy(Qt::TabFocus);

    auto* plotHeading = new QLabel(
        QCoreApplication::translate("Statistics", "Your money at the end of the last matches"),
        this);
    plot = new MoneyPlot(this);
    plotHeading->setBuddy(plot);

    reset = new QPushButton(QCoreApplication::translate("Statistics", "Reset statistics…"), this);
    reset->setObjectName(QStringLiteral("resetstatistics"));
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] { askReset(); });
    auto* close = new QPushButton(QCoreApplication::translate("Statistics", "Close"), this);
    close->setObjectName(QStringLiteral("closestatistics"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    for (QTableWidget* figures : {runFigures, allTimeFigures, matches}) {
        settle(figures);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(close);
    // All of it scrolls in a window larger than the screen it opens on.
    page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(runHeading);
    layout->addWidget(runFigures);
    layout->addWidget(allTimeHeading);
    layout->addWidget(allTimeNote);
    layout->addWidget(allTimeFigures);
    layout->addWidget(matchHeading);
    layout->addWidget(matches);
    layout->addWidget(bestHand);
    layout->addWidget(plotHeading);
    layout->addWidget(plot);
    layout->addWidget(plot->figures());
    layout->addLayout(buttons);
    scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("statisticspage"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    // The first table takes the focus, as before the page scrolled, and the reader reads it; the
    // page scrolls to whatever has the focus.
    scroller->setFocusPolicy(Qt::NoFocus);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroller);
    setTabOrder(runFigures, allTimeFigures);
    setTabOrder(allTimeFigures, matches);
    setTabOrder(matches, bestHand);
    setTabOrder(bestHand, plot);
    setTabOrder(plot, plot->figures());
    setTabOrder(plot->figures(), reset);
    setTabOrder(reset, close);

    refresh();
}

void StatisticsWindow::open() {
    refresh();
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes it, as it closes a dialog: by the key itself, since the shortcuts of the
    // game's windows are the rows of the key table alone.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    if (!placed) {
        placed = true;
        placeBesideTable();
    }
    QWidget::showEvent(event);
}

void StatisticsWindow::placeBesideTable() {
    if (table == nullptr) {
        return;
    }
    // The whole page where the screen has room for it.
    setGeometry(besideTable(*table, *this, page->sizeHint().expandedTo(page->minimumSizeHint())));
}

void StatisticsWindow::fillMatches(int firstColumn, const Statistics& figures) {
    MatchFigures all;
    for (std::size_t level = 0; level <= levelNames.size(); ++level) {
        const MatchFigures row = level < levelNames.size() ? figures.levels[level] : all;
        if (level < levelNames.size()) {
            all.played += row.played;
            all.won += row.won;
            all.lost += row.lost;
        }
        const std::array<std::int64_t, 3> values = {row.played, row.won, row.lost};
        for (std::size_t i = 0; i < values.size(); ++i) {
            setNumber(matches, static_cast<int>(level), firstColumn + static_cast<int>(i),
                      QString::number(values[i]));
        }
    }
}

void StatisticsWindow::showBestHands() {
    QString shown = QCoreApplication::translate("Statistics", "Best hand you showed this run: %1")
                        .arg(bestText(runBest));
    QString words = QCoreApplication::translate("Statistics", "Best hand you showed this run: %1")
                        .arg(bestWords(runBest));
    if (allTimeKnown) {
        shown += QStringLiteral("\n") +
                 QCoreApplication::translate("Statistics", "Best hand you showed of all time: %1")
                     .arg(bestText(allTimeBest));
        words += QCoreApplication::translate("Statistics", ". Of all time: %1")
                     .arg(bestWords(allTimeBest));
    }
    bestHand->setText(shown);
    bestHand->setAccessibleName(words);
}

void StatisticsWindow::refresh() {
    const Statistics run = source.run ? source.run() : Statistics{};
    fillFigures(runFigures, run);
    fillMatches(0, run);
    runBest = run.best;
    showBestHands();
    fitTable(runFigures);
    fitTable(matches);
    asked += 1;
    if (!source.allTime) {
        allTimeNote->setText(
            QCoreApplication::translate("Statistics", "The game keeps no history in this run."));
        allTimeNote->show();
        allTimeFigures->setEnabled(false);
        return;
    }
    const int awaited = asked;
    // The answer comes from the history's thread: it is shown on this one, unless a later
    // refresh has asked again meanwhile.
    source.allTime([this, awaited](const HistoryTotals& totals) {
        runOnThreadOf(this, [this, awaited, totals] {
            if (awaited == asked) {
                showAllTime(totals);
            }
        });
    });
}

void StatisticsWindow::showAllTime(const HistoryTotals& totals) {
    answers += 1;
    allTimeKnown = totals.available;
    if (!totals.available) {
        allTimeNote->setText(
            QCoreApplication::translate("Statistics", "The history cannot be read now."));
        allTimeNote->show();
    } else {
        allTimeNote->hide();
    }
    fillFigures(allTimeFigures, totals.figures);
    fillMatches(3, totals.figures);
    fitTable(allTimeFigures);
    fitTable(matches);
    allTimeBest = totals.figures.best;
    showBestHands();
    plot->setMoney(totals.recentMatchMoney, source.startingMoney ? source.startingMoney() : 0);
}

void StatisticsWindow::askReset() {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("Statistics", "Reset statistics"),
                    QCoreApplication::translate("Statistics",
                                                "Forget every hand and match kept so far, of this "
                                                "run and of all earlier ones? This cannot be "
                                                "undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    if (source.reset) {
        source.reset();
    }
    refresh();
}
