// The worker that works out the chance away from the user-interface thread: only the answer to
// the last question arrives, on the user-interface thread.
#include "ui/chances/chance_worker.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace {

ChanceQuestion question(std::array<Card, 2> hole, std::vector<Card> board, std::int32_t opponents) {
    ChanceQuestion asked;
    asked.hole = {hole[0].pictureIndex(), hole[1].pictureIndex()};
    for (std::size_t i = 0; i < board.size(); ++i) {
        asked.board[i] = board[i].pictureIndex();
    }
    asked.boardShown = static_cast<std::int32_t>(board.size());
    asked.opponents = opponents;
    return asked;
}

// Ace-king before the flop against five: sampled, some milliseconds of work.
const ChanceQuestion slow = question({Card{2, 12}, Card{1, 11}}, {}, 5);
// Four aces on a river where nobody can come near: 1, at once.
const ChanceQuestion sure = question(
    {Card{0, 12}, Card{3, 12}}, {Card{2, 12}, Card{1, 12}, Card{0, 5}, Card{3, 0}, Card{2, 7}}, 1);

struct Answers {
    std::vector<std::int32_t> figures;
    std::vector<bool> onTheWindowThread;
};

TEST(ChanceWorkerTest, OnlyTheLastQuestionIsAnswered) {
    Answers answers;
    ChanceWorker worker([&answers](std::int32_t figure) {
        answers.figures.push_back(figure);
        answers.onTheWindowThread.push_back(QThread::currentThread() == qApp->thread());
    });
    worker.ask(slow);
    worker.ask(slow);
    worker.ask(sure);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.figures.empty(); }, 5000));
    QTest::qWait(100); // time enough for a dropped answer to come in after all
    EXPECT_EQ(answers.figures, std::vector<std::int32_t>{1000});
    EXPECT_EQ(answers.onTheWindowThread, std::vector<bool>{true});
}

TEST(ChanceWorkerTest, ADroppedQuestionIsNeverAnswered) {
    std::vector<std::int32_t> figures;
    ChanceWorker worker([&figures](std::int32_t figure) { figures.push_back(figure); });
    worker.ask(slow);
    worker.drop();
    QTest::qWait(200);
    EXPECT_TRUE(figures.empty());
    // And the worker answers what comes next.
    worker.ask(sure);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !figures.empty(); }, 5000));
    EXPECT_EQ(figures, std::vector<std::int32_t>{1000});
}

TEST(ChanceWorkerTest, GoesAwayInTheMiddleOfAQuestion) {
    std::vector<std::int32_t> figures;
    {
        ChanceWorker worker([&figures](std::int32_t figure) { figures.push_back(figure); });
        worker.ask(slow);
    }
    QTest::qWait(50);
    EXPECT_TRUE(figures.empty());
}

} // namespace
