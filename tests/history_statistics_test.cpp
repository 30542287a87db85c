// A played session's figures, as the history keeps them in the file and for this run, equal
// those worked out from the session's hand log alone.
#include "tests/history_from_log.h"
#include "tests/history_session.h"

#include <functional>

namespace {
// Checks the recorded figures against an independent calculation from the session's hand log. Each
// case names a situation and a predicate that recognises it; the test plays random sessions seed
// by seed until one contains it, then compares both the file's totals and the run's own statistics
// with the log. A second test plays two sessions into one file and expects the file to hold their
// sum, while each session's run statistics cover that session alone.
struct Case {
    const char* what;
    std::function<bool(const LogFigures&)> holds;
};

class HistoryStatisticsTest : public ::testing::TestWithParam<Case> {};

// Small money makes seats run out and matches end within a few hundred clicks.
void startSmall(HistorySession& game) {
    game.run("money 150");
    game.run("enter");
}

TEST_P(HistoryStatisticsTest, FileAndRunFiguresEqualThoseOfTheHandLog) {
    const Case& wanted = GetParam();
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // Every seed gets a new temporary folder and so an empty file, which is why the file's
        // totals and this run's can be held against the same log.
        HistorySession game(seed, soakClock(seed));
        startSmall(game);
        game.play(400);
        const LogFigures fromLog = figuresFromLog(game.session.log());
        if (!wanted.holds(fromLog)) {
            continue;
        }
        // Waits until the writer has finished its queue; reading sooner could miss the last hands.
        const HistoryTotals file = game.fileTotals();
        ASSERT_TRUE(file.available);
        EXPECT_EQ(file.hands, fromLog.hands);
        expectSameFigures(file.figures, fromLog.figures, "the file");
        expectSameFigures(game.session.historyRecorder()->runStatistics(), fromLog.figures,
                          "this run");
        // One session with the wanted situation settles the case, so the failure below is reached
        // only when none of the 60 seeds produced it.
        return;
    }
    FAIL() << "no session of the seeds tried had " << wanted.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, HistoryStatisticsTest,
    ::testing::Values(
        Case{"a split pot", [](const LogFigures& log) { return log.splitPots > 0; }},
        Case{"a pot taken when every opponent folds",
             [](const LogFigures& log) { return log.potsTaken > 0; }},
        Case{"a dropped hand", [](const LogFigures& log) { return log.droppedHands > 0; }},
        Case{"a seat out of money", [](const LogFigures& log) { return log.seatsSittingOut > 0; }},
        Case{"a match won or lost",
             [](const LogFigures& log) {
                 for (const MatchFigures& level : log.figures.levels) {
                     if (level.won + level.lost > 0) {
                         return true;
                     }
                 }
                 return false;
             }},
        Case{"a hand you showed",
             [](const LogFigures& log) { return log.figures.best.score >= 0; }}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        // Only letters and digits are kept, so "a split pot" becomes "asplitpot"; the descriptions
        // must stay distinct without their spaces, because test names have to be unique.
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

// A second run adds to the file what the first left there, and keeps its own figures apart.
TEST(HistoryRunsTest, AllTimeIsTheSumOfTheRuns) {
    // Declared outside the loop so that both sessions share the history file and the settings.
    TempFolder folder;
    Statistics expected;
    std::int64_t hands = 0;
    for (std::uint32_t seed : {3u, 4u}) {
        RecordingView view;
        ScriptSession session(view, folder / "quillane.ini", seed, folder / "history.sqlite3");
        ASSERT_TRUE(session.start());
        RandomPlayer player(seed);
        for (int i = 0; i < 300; ++i) {
            session.run(parseScriptLine(player.nextCommand(view)).command);
        }
        const LogFigures run = figuresFromLog(session.log());
        expectSameFigures(session.historyRecorder()->runStatistics(), run.figures, "the run");
        for (const std::int32_t code : allSeats) {
            addFigures(expected.seat(code), run.figures.seat(code));
        }
        for (std::size_t level = 0; level < expected.levels.size(); ++level) {
            expected.levels[level].played += run.figures.levels[level].played;
            expected.levels[level].won += run.figures.levels[level].won;
            expected.levels[level].lost += run.figures.levels[level].lost;
        }
        // Strictly greater, so on equal scores the earlier run's hand stays: with 112 in both
        // runs, the first one's cards are expected from the file.
        if (run.figures.best.score > expected.best.score) {
            expected.best = run.figures.best;
        }
        hands += run.hands;
    }
    // Opened only after the loop, when both sessions have been destroyed and their queued hands
    // written.
    HistoryDatabase reader(folder / "history.sqlite3");
    const HistoryTotals file = reader.totals();
    ASSERT_TRUE(file.available);
    EXPECT_EQ(file.hands, hands);
    expectSameFigures(file.figures, expected, "all time");
}
} // namespace
