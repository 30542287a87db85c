// The history's tables from their first version on, the packed hand, the reset and the writer's
// thread.
#include "history/history_writer.h"
#include "history/schema.h"
#include "tests/history_samples.h"
#include "tests/history_session.h"

#include <fstream>
#include <mutex>

namespace {
// Reads in binary and to the end, so the result can be searched for raw record bytes. A file that
// cannot be opened gives an empty string, so a missing "-wal" file adds nothing to a search.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Leaves out match, number and playedAt: the hands table keeps those in columns of their own,
// beside the packed record.
bool sameHand(const HandRecord& a, const HandRecord& b) {
    if (a.ending != b.ending || a.level != b.level || a.smallbet != b.smallbet ||
        a.bigbet != b.bigbet || a.smallblind != b.smallblind || a.bigblind != b.bigblind ||
        a.pot != b.pot || a.winners != b.winners || a.board != b.board || a.events != b.events) {
        return false;
    }
    for (std::size_t i = 0; i < a.seats.size(); ++i) {
        const auto& x = a.seats[i];
        const auto& y = b.seats[i];
        if (x.hole != y.hole || x.before != y.before || x.after != y.after || x.shown != y.shown ||
            x.winner != y.winner || x.share != y.share) {
            return false;
        }
    }
    return true;
}

TEST(HistoryPackedHand, ComesBackAsItWasAndDamageIsRefused) {
    HandRecord hand = sampleHand(1, 1);
    hand.seat(seatcode::geek).before = -37; // money below zero stays money
    // The lowest 32-bit value has no positive counterpart in 32 bits, so a packing that simply
    // negated it would overflow.
    hand.seat(seatcode::geek).after = INT32_MIN;
    // sampleHand has only acts and street events; these two add the other kinds used here, one of
    // them with a negative amount.
    hand.events.push_back({HandRecord::Event::Kind::bets, 0, SeatAction::checks, 10, 20});
    hand.events.push_back({HandRecord::Event::Kind::newMatch, 0, SeatAction::checks, -5, 0});
    hand.ending = HandRecord::Ending::dropped;
    hand.level = 3;
    const std::string packed = packHand(hand);
    const std::optional<HandRecord> back = unpackHand(packed);
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameHand(*back, hand));
    // Four numbers for each of six seats would fill 96 bytes at four bytes apiece, before a single
    // card or event, so the limit holds only while small numbers pack into fewer bytes.
    EXPECT_LT(packed.size(), 100u);
    // Tries each shorter length, from the empty string to one byte short of the whole. A cut must
    // be refused even where it falls cleanly between two fields.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_FALSE(unpackHand(packed.substr(0, size))) << "cut at " << size;
    }
    EXPECT_FALSE(unpackHand(packed + "x")) << "a byte too many";
    // The first byte tells the version of the packing; the rest stays intact, so only that byte
    // can be the cause of the refusal.
    std::string wrongVersion = packed;
    wrongVersion[0] = 9;
    EXPECT_FALSE(unpackHand(wrongVersion));
}

// The first version kept the hands and matches only; opening such a file makes the figures of
// the second from the hands it holds, and recording goes on from there.
TEST(HistoryMigration, AFileOfTheFirstVersionGetsTheFiguresOfItsHands) {
    TempFolder folder;
    const std::filesystem::path file = folder / "history.sqlite3";
    std::vector<HandRecord> hands;
    for (int i = 1; i <= 30; ++i) {
        // The division spreads the hands over four matches: 1 to 9 in match 1, 10 to 19 in match
        // 2, 20 to 29 in match 3 and hand 30 alone in match 4.
        HandRecord hand = sampleHand(1 + i / 10, i);
        // The scores run from 100 to 112; hands 12 and 25 reach 112, the best score expected after
        // the upgrade.
        hand.seat(seatcode::you).shown = 100 + i % 13; // pairs, the best of them aces
        hands.push_back(hand);
    }
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        SqliteConnection db(raw);
        // Stops at version 1, so the file has the old tables and none of the later figures when
        // HistoryDatabase opens it.
        ASSERT_EQ(migrateSchema(db.get(), 1), SQLITE_OK);
        int version = 0;
        ASSERT_EQ(readSchemaVersion(db.get(), version), SQLITE_OK);
        ASSERT_EQ(version, 1);
        for (int match = 1; match <= 4; ++match) {
            const std::string sql = "INSERT INTO matches(id, started, level, money) VALUES (" +
                                    std::to_string(match) + ", 1766530000, 2, 1200)";
            ASSERT_EQ(runSql(db.get(), sql.c_str()), SQLITE_OK);
        }
        SqliteStatement insert(db.get(), "INSERT INTO hands(match, number, played, record)"
                                         " VALUES (?1, ?2, ?3, ?4)");
        for (const HandRecord& hand : hands) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset; on
            // the first round the reset changes nothing.
            insert.reset();
            insert.bind(1, std::int64_t{hand.match});
            insert.bind(2, std::int64_t{hand.number});
            insert.bind(3, hand.playedAt);
            insert.bind(4, packHand(hand));
            ASSERT_EQ(insert.step(), SQLITE_DONE);
        }
        // 6 is your seat code, so match 2 counts as won by you while the other three keep no
        // result.
        ASSERT_EQ(runSql(db.get(), "UPDATE matches SET result = 6 WHERE id = 2"), SQLITE_OK);
    }
    Statistics expected;
    for (const HandRecord& hand : hands) {
        addHand(expected, hand);
    }
    // Matches 1, 3 and 4 are the three undecided ones; match 2 is added on the next line with its
    // winner. The level is 2, as in the inserted rows.
    addMatch(expected, 2, matchresult::undecided, 3);
    addMatch(expected, 2, seatcode::you);

    HistoryDatabase database(file);
    HistoryTotals totals = database.totals();
    ASSERT_TRUE(totals.available);
    EXPECT_TRUE(database.takeNotices().empty());
    EXPECT_EQ(queryNumber(file, "PRAGMA user_version"), historySchemaVersion);
    EXPECT_EQ(totals.hands, 30);
    expectSameFigures(totals.figures, expected, "migrated");
    EXPECT_EQ(totals.figures.best.score, 112);

    const HandRecord more = sampleHand(9, 1);
    ASSERT_TRUE(database.record(more));
    addHand(expected, more);
    // Match 9 is new to the file, so its first hand also adds one undecided match to the figures.
    addMatch(expected, more.level, matchresult::undecided);
    totals = database.totals();
    expectSameFigures(totals.figures, expected, "after one more hand");
}

// The writer of a copy that plays makes the figures of an upgraded file between its hands, a
// step at a time, until all the old hands count.
TEST(HistoryMigration, TheWriterMakesTheOldHandsFiguresBetweenHands) {
    TempFolder folder;
    const std::filesystem::path file = folder / "history.sqlite3";
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        SqliteConnection db(raw);
        ASSERT_EQ(migrateSchema(db.get(), 1), SQLITE_OK);
        ASSERT_EQ(runSql(db.get(), "INSERT INTO matches(id, started, level, money)"
                                   " VALUES (1, 1766530000, 1, 1200)"),
                  SQLITE_OK);
        // One statement makes 23456 hands that share a single packed record and differ only in
        // number and time, enough to keep the rebuilding going past one step.
        SqliteStatement insert(db.get(),
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                               " WHERE i < 23456) INSERT INTO hands(match, number, played, record)"
                               " SELECT 1, i, 1766530000 + i, ?1 FROM n");
        insert.bind(1, packHand(sampleHand(1, 1)));
        ASSERT_EQ(insert.step(), SQLITE_DONE);
    }
    HistoryWriter writer(file, nullptr);
    writer.handFinished(sampleHand(2, 1));
    ASSERT_TRUE(writer.waitUntilDone(std::chrono::seconds(10)));
    // waitUntilDone does not promise that the old hands are counted, so this polls until the
    // totals_rebuild table is gone, for 1000 rounds of 10 ms at most. A query that fails gives -1,
    // which just means another round.
    for (int waited = 0; waited < 1000 && queryNumber(file, "SELECT count(*) FROM sqlite_master"
                                                            " WHERE name = 'totals_rebuild'") != 0;
         ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asked again because the loop also ends when its rounds run out.
    EXPECT_EQ(queryNumber(file, "SELECT count(*) FROM sqlite_master WHERE name = 'totals_rebuild'"),
              0);
    // Covers 23457 hands, the old ones and the one just played, so an old hand skipped or counted
    // twice would show in the totals below.
    const Statistics recorded = figuresOfRecordedHands(file);
    EXPECT_EQ(queryNumber(file, "SELECT dealt FROM seat_totals WHERE seat = 6"),
              recorded.seat(seatcode::you).dealt);
    EXPECT_EQ(queryNumber(file, "SELECT net FROM seat_totals WHERE seat = 1"),
              recorded.seat(seatcode::pinhead).net);
}

TEST(HistoryReset, KeepsNothingOfWhatWasRecorded) {
    TempFolder folder;
    const std::filesystem::path file = folder / "history.sqlite3";
    HistoryDatabase database(file);
    HandRecord marked = sampleHand(1, 1);
    // A hand whose packed bytes are found nowhere else.
    marked.seat(seatcode::master).before = 123456789;
    const std::string packed = packHand(marked);
    for (int i = 0; i < 200; ++i) {
        // The marked hand sits in the middle of the 200 and repeats number 1 of match 1, which
        // record accepts.
        ASSERT_TRUE(database.record(i == 100 ? marked : sampleHand(1, i)));
    }
    // Shows that the search can find the bytes, without which the same search after the reset
    // would prove nothing. The log is searched too, since committed pages may still be there and
    // not yet in the main file.
    ASSERT_NE((fileBytes(file) + fileBytes(file.string() + "-wal")).find(packed),
              std::string::npos);
    ASSERT_TRUE(database.reset());
    const HistoryTotals totals = database.totals();
    ASSERT_TRUE(totals.available);
    EXPECT_EQ(totals.hands, 0);
    expectSameFigures(totals.figures, Statistics{}, "after the reset");
    EXPECT_TRUE(totals.recentMatchMoney.empty());
    // SQLite can leave deleted rows in free pages, so a count of zero hands is not enough; the raw
    // bytes have to be gone as well.
    EXPECT_EQ((fileBytes(file) + fileBytes(file.string() + "-wal")).find(packed), std::string::npos)
        << "no trace of the hand in the file or its log";
    ASSERT_TRUE(database.record(sampleHand(2, 1)));
    EXPECT_EQ(database.totals().hands, 1) << "recording goes on";
}

TEST(HistoryWriterTest, WritesInOrderOffTheCallersThreadAndTellsOnce) {
    TempFolder folder;
    std::mutex guard;
    std::vector<std::string> told;
    std::vector<std::thread::id> tellers;
    {
        // SQLite cannot open a folder as a database, so none of the five hands can be written, yet
        // only one notice may come of them.
        std::filesystem::create_directory(folder / "history.sqlite3"); // a folder in its place
        HistoryWriter writer(folder / "history.sqlite3", [&](const std::string& text) {
            // The callback runs on another thread than the test's, and both vectors are declared
            // outside the block so that they outlive the writer.
            std::lock_guard<std::mutex> lock(guard);
            told.push_back(text);
            tellers.push_back(std::this_thread::get_id());
        });
        for (int i = 1; i <= 5; ++i) {
            writer.handFinished(sampleHand(1, i));
        }
        ASSERT_TRUE(writer.waitUntilDone(std::chrono::seconds(10)));
    }
    // Read without the lock, as the writer is already destroyed here. The assertion also guards
    // the access to tellers[0] below.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(tellers[0], std::this_thread::get_id());

    const std::filesystem::path file = folder / "kept.sqlite3";
    {
        HistoryWriter writer(file, nullptr);
        for (int i = 1; i <= 50; ++i) {
            writer.handFinished(sampleHand(1, i));
        }
        writer.matchDecided(1, seatcode::you);
        // The writer is closed with hands still queued: they are written all the same.
    }
    EXPECT_EQ(queryNumber(file, "SELECT count(*) FROM hands"), 50);
    // The comparison is made in SQL and yields 1 when the numbers were stored in the order they
    // were handed over, since queryNumber can return only an integer.
    EXPECT_EQ(queryNumber(file, "SELECT group_concat(number, ',') = '1,2,3,4,5,6,7,8,9,10,11,12,"
                                "13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,"
                                "34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50' FROM hands"),
              1);
    // The result was queued behind the 50 hands, so finding it shows that closing the writer
    // worked through the queue to its end.
    EXPECT_EQ(queryNumber(file, "SELECT result FROM matches"), seatcode::you);
}
} // namespace
