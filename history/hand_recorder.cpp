/*
 * Builds one HandRecord per hand from the table's events and passes it to the sink when the hand
 * ends. handDealt opens the record, the events that follow are appended to it, and potWon,
 * potTaken or newMatch close it through finish, which fills in cards and final bankrolls from the
 * table state. Events that come between hands wait in beforeDeal for the next record. Finished
 * hands also go into the run's figures, while the current match is added to them only when the
 * next one begins.
 */
#include "history/hand_recorder.h"

#include "core/money.h"
#include "core/seat_table.h"

#include <ctime>

namespace {
bool paysIn(SeatAction action) {
    return action == SeatAction::smallBlind || action == SeatAction::bigBlind ||
           action == SeatAction::calls || action == SeatAction::raises;
}

// What a seat held when New game threw its hand away: what it had at the deal, or what a new
// initial cash gave it during the hand, less what it paid in since.
std::int32_t moneyBeforeNewGame(const HandRecord& hand, std::int32_t code) {
    // Events are applied in order, because a new initial cash replaces whatever was left: 100 at
    // the deal less a blind of 2 is 98, an initial cash of 500 makes it 500, and a call of 4
    // leaves 496.
    std::int32_t money = hand.seat(code).before;
    for (const HandRecord::Event& event : hand.events) {
        if (event.kind == HandRecord::Event::Kind::initialcash) {
            money = event.amount;
        } else if (event.kind == HandRecord::Event::Kind::acts && event.seat == code &&
                   paysIn(event.action)) {
            money = wrapSub(money, event.amount);
        }
    }
    return money;
}
} // namespace

HandSink& discardedHands() {
    class Discard final : public HandSink {
    public:
        void handFinished(const HandRecord& /*hand*/) override {}
        void matchDecided(std::int32_t /*match*/, std::int32_t /*result*/) override {}
    };
    // HandRecorder keeps a reference to its sink, so the object has to outlive the call; the
    // static one does.
    static Discard discard;
    return discard;
}

// The state and the sink are held by reference and must outlive the recorder.
HandRecorder::HandRecorder(const TableState& state, HandSink& sink, Clock clock)
    : state(state), sink(sink), clock(std::move(clock)) {}

std::int64_t HandRecorder::wallClock() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

Statistics HandRecorder::runStatistics() const {
    // The current match is added to a copy only. Added to run itself, it would be counted again by
    // each further call and by newMatch.
    Statistics figures = run;
    if (matchInRun) {
        addMatch(figures, matchLevel, matchResult);
    }
    return figures;
}

void HandRecorder::forgetRun() {
    run = Statistics{};
    // The match goes on: it counts again once a hand of it is recorded after the reset.
    matchInRun = false;
}

void HandRecorder::note(const HandRecord::Event& event) {
    if (inPlay) {
        inPlay->events.push_back(event);
    } else {
        beforeDeal.push_back(event);
    }
}

void HandRecorder::handDealt(std::int32_t smallblind, std::int32_t bigblind) {
    HandRecord hand;
    hand.match = match;
    handsInMatch += 1;
    hand.number = handsInMatch;
    hand.level = level;
    hand.smallbet = state.smallbet;
    hand.bigbet = state.bigbet;
    hand.smallblind = smallblind;
    hand.bigblind = bigblind;
    // Read at this moment, so the call has to come before the blinds are paid.
    for (const std::int32_t code : allSeats) {
        hand.seat(code).before = state.seat(code).bankroll;
    }
    hand.events = std::move(beforeDeal);
    // A vector that was moved from has unspecified contents; clearing it makes sure the next hand
    // starts with no old events.
    beforeDeal.clear();
    inPlay = std::move(hand);
    winnersPaid = 0;
}

void HandRecorder::seatActs(std::int32_t seat, SeatAction action, std::int32_t amount,
                            std::int32_t /*pot*/) {
    // The seat becomes an index into the record's seats, so other codes are turned away.
    if (!inPlay || !isSeatCode(seat)) {
        return;
    }
    HandRecord::Event event;
    event.kind = HandRecord::Event::Kind::acts;
    event.seat = static_cast<std::uint8_t>(seat);
    event.action = action;
    event.amount = amount;
    inPlay->events.push_back(event);
}

void HandRecorder::boardShown(std::int32_t street, const Card* /*cards*/, std::int32_t /*count*/) {
    if (inPlay) {
        inPlay->events.push_back(
            HandRecord::Event{HandRecord::Event::Kind::street, 0, SeatAction::checks, street, 0});
    }
}

void HandRecorder::handShown(std::int32_t seat, Card /*first*/, Card /*second*/,
                             std::int32_t score) {
    if (inPlay && isSeatCode(seat)) {
        inPlay->seat(seat).shown = score;
    }
}

void HandRecorder::potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                          std::int32_t winners) {
    if (!inPlay) {
        return;
    }
    inPlay->pot = pot;
    inPlay->winners = winners;
    if (isSeatCode(seat)) {
        inPlay->seat(seat).winner = true;
        inPlay->seat(seat).share = share;
        winnersPaid += 1;
    }
    // The showdown pays its winners one after another; nobody is paid when no seat took part.
    if (winnersPaid >= winners) {
        // With two winners the first call brings winnersPaid to 1 and leaves the hand open, and
        // the second ends it. With none, 0 >= 0 ends it at once. The bankrolls are read in finish,
        // so the shares must be paid by then.
        finish(HandRecord::Ending::showdown);
    }
}

void HandRecorder::potTaken(std::int32_t pot) {
    if (!inPlay) {
        return;
    }
    inPlay->pot = pot;
    inPlay->winners = 1;
    inPlay->seat(seatcode::you).winner = true;
    inPlay->seat(seatcode::you).share = pot;
    finish(HandRecord::Ending::taken);
}

void HandRecorder::matchEnds(std::int32_t winner) {
    // Several seats can reach the target in one showdown; the first box tells the result.
    if (matchResult != matchresult::undecided) {
        return;
    }
    matchResult = winner;
    sink.matchDecided(match, winner);
}

void HandRecorder::newMatch(std::int32_t cash) {
    // The order matters. The dropped hand still belongs to the old match, and finish sets
    // matchInRun, which decides whether that match is counted. Only then do the numbers move on,
    // so after hand 7 of match 2 comes hand 1 of match 3. The event is noted last, when no hand is
    // in play, and so opens the next hand's record.
    if (inPlay) {
        finish(HandRecord::Ending::dropped);
    }
    if (matchInRun) {
        addMatch(run, matchLevel, matchResult);
    }
    match += 1;
    handsInMatch = 0;
    matchResult = matchresult::undecided;
    matchInRun = false;
    note(HandRecord::Event{HandRecord::Event::Kind::newMatch, 0, SeatAction::checks, cash, 0});
}

void HandRecorder::betsChanged(std::int32_t smallbet, std::int32_t bigbet) {
    note(HandRecord::Event{HandRecord::Event::Kind::bets, 0, SeatAction::checks, smallbet, bigbet});
}

void HandRecorder::optionChanged(GameOption option, std::int32_t value) {
    HandRecord::Event::Kind kind = HandRecord::Event::Kind::level;
    switch (option) {
    case GameOption::level:
        // The hand in play keeps the level it was dealt at; the change appears among its events
        // and applies from the next deal.
        level = value;
        kind = HandRecord::Event::Kind::level;
        break;
    case GameOption::initialcash:
        kind = HandRecord::Event::Kind::initialcash;
        break;
    case GameOption::target:
        kind = HandRecord::Event::Kind::target;
        break;
    }
    note(HandRecord::Event{kind, 0, SeatAction::checks, value, 0});
}

void HandRecorder::finish(HandRecord::Ending ending) {
    HandRecord hand = std::move(*inPlay);
    // Moving the record out leaves the optional engaged, so it is reset to show that no hand is in
    // play.
    inPlay.reset();
    hand.ending = ending;
    hand.playedAt = clock();
    for (const std::int32_t code : allSeats) {
        const SeatInfo& info = seatInfo(code);
        HandRecord::SeatHand& seat = hand.seat(code);
        // Copied for every seat, shown or not, so the table must still hold this hand's cards.
        seat.hole = {state.card(info.holeslots[0]), state.card(info.holeslots[1])};
        seat.after = state.seat(code).bankroll;
    }
    if (ending == HandRecord::Ending::dropped) {
        // New game has already given every seat its new money: the hand left each seat what the
        // table showed before it.
        for (const std::int32_t code : allSeats) {
            hand.seat(code).after = moneyBeforeNewGame(hand, code);
        }
    }
    for (std::int32_t i = 0; i < 5; ++i) {
        hand.board[static_cast<std::size_t>(i)] = state.board(i);
    }
    addHand(run, hand);
    // The match counts under the level of its last recorded hand, not under one chosen since.
    matchLevel = hand.level;
    matchInRun = true;
    sink.handFinished(hand);
}
