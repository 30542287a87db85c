/*
 * Turns table events into English sentences, queues them until a reader takes them, and describes
 * the whole table on demand. The event methods build the text and pass it to say or, for the
 * opponents' actions, to sayInChain, which joins neighbouring actions into one sentence. takeNews
 * empties the queue and adds the closing money or turn sentence. The hole cards and board
 * remembered from the events serve wholeTable, so handDealt has to clear them before the new
 * hand's cards arrive.
 */
#include "flow/spoken_play.h"

#include "core/card_words.h"
#include "core/seat_table.h"
#include "flow/betting.h"
#include "showdown/hand_names.h"
#include "showdown/result_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
std::string number(std::int32_t value) {
    return std::to_string(value);
}

std::string seatName(std::int32_t seat) {
    return isSeatCode(seat) ? std::string(seatInfo(seat).title) : std::string("Nobody");
}

// "You call" or "Geek calls".
std::string subject(std::int32_t seat, std::string_view yours, std::string_view theirs) {
    return seat == seatcode::you ? "You " + std::string(yours)
                                 : seatName(seat) + " " + std::string(theirs);
}

std::string inWords(const std::vector<Card>& cards) {
    std::vector<std::int32_t> pictures;
    pictures.reserve(cards.size());
    for (const Card& card : cards) {
        pictures.push_back(card.pictureIndex());
    }
    return cardsInWords(pictures);
}

// `yours` follows "You" and `theirs` a seat's name. With withAmount set, seatActs appends the
// number, as in "Geek raises 4".
struct ActionWords {
    std::string_view yours;
    std::string_view theirs;
    bool withAmount;
};

// By SeatAction.
// clang-format off
constexpr std::array<ActionWords, seatActionCount> actionWords = {{
    {"pay the small blind",               "small blind",                      true},
    {"pay the big blind",                 "big blind",                        true},
    {"have no money for the small blind", "has no money for the small blind", false},
    {"have no money for the big blind",   "has no money for the big blind",   false},
    {"call",                              "calls",                            true},
    {"check",                             "checks",                           false},
    {"raise",                             "raises",                           true},
    {"fold",                              "folds",                            false},
}};
// clang-format on

constexpr std::string_view streetNames[] = {"", "", "Flop", "Turn", "River"};

// The parts as sentences, each closed by a full stop unless it ends with its own mark.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // "Pot 6" and "Game over: You lose!" become "Pot 6. Game over: You lose!", without a
        // second mark after the exclamation.
        const bool closed = !part.empty() && (part.back() == '!' || part.back() == '.');
        text += (text.empty() ? "" : " ") + part + (closed ? "" : ".");
    }
    return text;
}

// Leaves out the last full stop, because joined adds it.
std::string turnSentence(const TableState& state) {
    const std::int32_t cost = costToCall(state);
    return "Pot " + number(state.pot) +
           ". Your turn: " + (cost > 0 ? "call " + number(cost) : std::string("check"));
}
} // namespace

std::int32_t costToCall(const TableState& state) {
    if (pendingRaiser(state) == 0) {
        return 0;
    }
    return state.street == streetcode::preflop ? state.smallbet : state.tocall;
}

bool humansTurn(const TableState& state) {
    // With all five opponents out the pot is already the human's, so there is nothing left to
    // decide even though the street may still be in range.
    return state.street >= streetcode::preflop && state.street <= streetcode::river &&
           !state.seat(seatcode::you).folded && state.opponentsOut < 5;
}

// Trims only past twice the limit, so that the erase does not run for each new sentence. With
// sentences of 100 characters, 8200 characters shrink to 4100: dropping one more would leave fewer
// than 4096. The newest sentence always stays, which keeps an open chain's sentence in place for
// sayInChain.
void SpokenPlay::keepLatest() {
    if (sentenceCharacters <= 2 * keptCharacters) {
        return;
    }
    auto first = sentences.begin();
    while (first + 1 < sentences.end() && sentenceCharacters - first->size() >= keptCharacters) {
        sentenceCharacters -= first->size();
        ++first;
    }
    sentences.erase(sentences.begin(), first);
}

void SpokenPlay::say(std::string sentence) {
    chainOpen = false;
    // Counted before the move, which leaves the string's size unspecified. The count must equal
    // the sum of the queued sizes, or the unsigned subtraction in keepLatest could wrap.
    sentenceCharacters += sentence.size();
    sentences.push_back(std::move(sentence));
    keepLatest();
    // An empty std::function throws when called. The callback comes last, when the queue and its
    // count are up to date.
    if (sentenceAdded) {
        sentenceAdded();
    }
}

void SpokenPlay::sayInChain(std::string action) {
    if (chainOpen && !sentences.empty()) {
        // The 2 counts the comma and space put before the action.
        sentenceCharacters += 2 + action.size();
        sentences.back() += ", " + action;
    } else {
        sentenceCharacters += action.size();
        sentences.push_back(std::move(action));
        chainOpen = true;
    }
    keepLatest();
    if (sentenceAdded) {
        sentenceAdded();
    }
}

std::string SpokenPlay::takeNews(const TableState& state) {
    if (sentences.empty() && !handEnded) {
        return {};
    }
    std::vector<std::string> parts = std::move(sentences);
    // A moved-from vector has unspecified contents, so it is cleared before new sentences go in.
    sentences.clear();
    sentenceCharacters = 0;
    chainOpen = false;
    // The end of a hand takes precedence over the turn sentence. The human's money comes first in
    // any case, so a winning human is skipped in the loop and not named twice.
    if (handEnded) {
        std::string money = "Money: you " + number(state.seat(seatcode::you).bankroll);
        for (const std::int32_t seat : winners) {
            if (seat != seatcode::you) {
                money += ", " + seatName(seat) + " " + number(state.seat(seat).bankroll);
            }
        }
        parts.push_back(std::move(money));
        handEnded = false;
        winners.clear();
    } else if (humansTurn(state)) {
        parts.push_back(turnSentence(state));
    }
    return joined(parts);
}

std::string SpokenPlay::wholeTable(const TableState& state) const {
    std::vector<std::string> parts;
    if (state.seat(seatcode::you).folded) {
        parts.emplace_back("You folded");
    } else if (yourCards) {
        parts.push_back("Your cards: " + inWords({yourCards->first, yourCards->second}));
    } else {
        parts.emplace_back("You have no cards");
    }
    parts.push_back("Board: " + (board.empty() ? std::string("no cards yet") : inWords(board)));
    parts.push_back("Pot " + number(state.pot));
    std::string money = "Money:";
    for (const std::int32_t seat : allSeats) {
        const bool you = seat == seatcode::you;
        // The human gets a space and the others a comma, so the list reads properly only while the
        // human comes first in allSeats.
        money += std::string(you ? " " : ", ") + (you ? std::string("you") : seatName(seat)) + " " +
                 number(state.seat(seat).bankroll);
        // A seat without money is "out" even if it also folded. The human's own fold is left to
        // the first sentence.
        if (!state.hasMoney(seat)) {
            money += " out";
        } else if (!you && state.seat(seat).folded) {
            money += " folded";
        }
    }
    parts.push_back(std::move(money));
    if (humansTurn(state)) {
        const std::int32_t cost = costToCall(state);
        parts.push_back(cost > 0 ? "To call: " + number(cost) : std::string("Nothing to call"));
    } else {
        parts.emplace_back("The hand is over");
    }
    return joined(parts);
}

// Sentences still waiting stay queued, but an untaken hand's closing money sentence is dropped,
// since the winners belong to the old hand.
void SpokenPlay::handDealt(std::int32_t, std::int32_t) {
    yourCards.reset();
    board.clear();
    handEnded = false;
    winners.clear();
}

void SpokenPlay::yourCardsDealt(Card first, Card second) {
    yourCards = std::make_pair(first, second);
    say("Your cards: " + inWords({first, second}));
}

void SpokenPlay::seatActs(std::int32_t seat, SeatAction action, std::int32_t amount, std::int32_t) {
    const auto index = static_cast<std::size_t>(action);
    // An action number beyond the table gets the last row's words instead of reading outside the
    // array.
    const ActionWords& words = actionWords[std::min<std::size_t>(index, seatActionCount - 1)];
    std::string text = subject(seat, words.yours, words.theirs);
    if (words.withAmount) {
        text += " " + number(amount);
    }
    // The human's action is a sentence of its own, so opponents acting before and after it land in
    // separate chains.
    if (seat == seatcode::you) {
        if (action == SeatAction::folds) {
            yourCards.reset();
        }
        say(std::move(text));
    } else {
        sayInChain(std::move(text));
    }
}

void SpokenPlay::boardShown(std::int32_t street, const Card* cards, std::int32_t count) {
    // `cards` holds just the newly turned cards, which are appended to the board. A negative count
    // is read as none.
    const std::vector<Card> turned(cards, cards + std::max(count, 0));
    board.insert(board.end(), turned.begin(), turned.end());
    const std::string_view name = streetNames[std::clamp(street, 0, streetcode::river)];
    say(std::string(name) + ": " + inWords(turned));
}

void SpokenPlay::handShown(std::int32_t seat, Card first, Card second, std::int32_t score) {
    std::string text = subject(seat, "show", "shows") + " " + inWords({first, second});
    const std::string_view name = handname(score);
    // Without a name for the score the colon is left out too.
    say(name.empty() ? text : text + ": " + std::string(name));
}

void SpokenPlay::potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                        std::int32_t count) {
    handEnded = true;
    if (!isSeatCode(seat)) {
        say("Nobody takes the pot of " + number(pot));
        return;
    }
    // Each call adds one winner, so a shared pot fills the list call by call. With a share of 10
    // from a pot of 20 and a count of 2, the text is "Geek wins 10 of the pot of 20".
    winners.push_back(seat);
    say(count <= 1
            ? subject(seat, "win", "wins") + " the pot of " + number(pot)
            : subject(seat, "win", "wins") + " " + number(share) + " of the pot of " + number(pot));
}

void SpokenPlay::potTaken(std::int32_t pot) {
    handEnded = true;
    winners.push_back(seatcode::you);
    say("Every opponent is out: you win the pot of " + number(pot));
}

void SpokenPlay::matchEnds(std::int32_t winner) {
    // Winner 0 means the human lost; other codes get their text from matchendtext.
    say("Game over: " +
        std::string(winner == 0 ? std::string_view("You lose!") : matchendtext(winner)));
}

void SpokenPlay::newMatch(std::int32_t cash) {
    yourCards.reset();
    board.clear();
    say("New game: every seat has " + number(cash));
}
