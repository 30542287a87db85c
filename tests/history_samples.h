#pragma once

// Hands to record where what they hold does not matter, only that they are hands, and the means
// to look into a history file from the outside.

#include "core/seat_table.h"
#include "history/hand_record.h"
#include "history/history_database.h"
#include "history/sqlite_handle.h"

#include <cstdint>
#include <filesystem>
#include <string>

// A hand of the run's match `match`: Freak raises, you call, Pinhead folds, and you win at the
// showdown with a pair of aces.
inline HandRecord sampleHand(std::int32_t match, std::int32_t number) {
    HandRecord hand;
    hand.playedAt = 1766530000 + number;
    hand.match = match;
    hand.number = number;
    hand.smallbet = 2;
    hand.bigbet = 4;
    hand.smallblind = 1;
    hand.bigblind = 2;
    for (const std::int32_t code : allSeats) {
        hand.seat(code).before = 1200;
        hand.seat(code).after = 1200;
        hand.seat(code).hole = {Card::fromPictureIndex(code * 2),
                                Card::fromPictureIndex(code * 2 + 1)};
    }
    hand.board = {*Card::fromText("Ah"), *Card::fromText("Ad"), *Card::fromText("7c"),
                  *Card::fromText("5s"), *Card::fromText("2h")};
    using Kind = HandRecord::Event::Kind;
    hand.events = {
        {Kind::acts, seatcode::champ, SeatAction::smallBlind, 1, 0},
        {Kind::acts, seatcode::pinhead, SeatAction::bigBlind, 2, 0},
        {Kind::acts, seatcode::freak, SeatAction::raises, 4, 0},
        {Kind::acts, seatcode::you, SeatAction::calls, 4, 0},
        {Kind::acts, seatcode::pinhead, SeatAction::folds, 0, 0},
        {Kind::street, 0, SeatAction::checks, 2, 0},
        {Kind::acts, seatcode::you, SeatAction::checks, 0, 0},
    };
    hand.pot = 11;
    hand.winners = 1;
    hand.seat(seatcode::you).winner = true;
    hand.seat(seatcode::you).share = 11;
    hand.seat(seatcode::you).shown = 112;
    hand.seat(seatcode::freak).shown = 7;
    hand.seat(seatcode::you).after = 1207;
    hand.seat(seatcode::freak).after = 1196;
    hand.seat(seatcode::champ).after = 1199;
    hand.seat(seatcode::pinhead).after = 1198;
    return hand;
}

// One number from the file, through a connection of the test's own (one that may write: after
// a kill the log is recovered first); -1 when it cannot be read.
inline std::int64_t queryNumber(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        return -1;
    }
    SqliteConnection db(raw);
    SqliteStatement statement(db.get(), sql);
    if (!statement.ready() || statement.step() != SQLITE_ROW) {
        return -1;
    }
    return statement.integer(0);
}

inline std::string queryText(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        return "cannot open";
    }
    SqliteConnection db(raw);
    SqliteStatement statement(db.get(), sql);
    if (!statement.ready() || statement.step() != SQLITE_ROW) {
        return sqlite3_errmsg(db.get());
    }
    return statement.blob(0);
}

// The figures made anew from the hands the file holds, to hold the kept totals against: a hand
// and its figures are written in one transaction, or neither is.
inline Statistics figuresOfRecordedHands(const std::filesystem::path& file) {
    Statistics figures;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteConnection db(raw);
    SqliteStatement hands(db.get(), "SELECT record FROM hands ORDER BY id");
    while (hands.ready() && hands.step() == SQLITE_ROW) {
        if (const auto hand = unpackHand(hands.blob(0))) {
            addHand(figures, *hand);
        }
    }
    return figures;
}
