/*
 * Collects what the table reports as translated sentences until someone takes them. Each listener
 * call first updates what is remembered of the hand (cards, board, winners), then adds its words
 * through say or sayInChain, which trim the backlog and run sentenceAdded. takeNews empties the
 * list and closes it with the money after a hand or with the human's choice during one. wholeTable
 * changes nothing and can be asked at any time; it joins the remembered cards with the money, pot
 * and folds of the state it is given.
 */
#include "flow/spoken_play.h"

#include "core/card_words.h"
#include "core/seat_table.h"
#include "core/translation.h"
#include "flow/betting.h"
#include "flow/seat_sentence.h"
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
    return seatTitle(seat);
}

std::string aboutSeat(std::int32_t seat, std::string_view yours, std::string_view theirs,
                      std::initializer_list<std::string_view> rest) {
    // The leading :: is needed: without it the name would mean this function, which takes no
    // context.
    return ::aboutSeat("Speech", seat, yours, theirs, rest);
}

std::string inWords(const std::vector<Card>& cards) {
    std::vector<std::int32_t> pictures;
    pictures.reserve(cards.size());
    for (const Card& card : cards) {
        pictures.push_back(card.pictureIndex());
    }
    return cardsInWords(pictures);
}

struct ActionWords {
    std::string_view yours;  // %1 the amount
    std::string_view theirs; // %1 the seat, %2 the amount
};

// By SeatAction.
// clang-format off
constexpr std::array<ActionWords, seatActionCount> actionWords = {{
    {QUILLANE_TEXT("Speech", "You pay the small blind %1"),          QUILLANE_TEXT("Speech", "%1 small blind %2")},
    {QUILLANE_TEXT("Speech", "You pay the big blind %1"),            QUILLANE_TEXT("Speech", "%1 big blind %2")},
    {QUILLANE_TEXT("Speech", "You have no money for the small blind"), QUILLANE_TEXT("Speech", "%1 has no money for the small blind")},
    {QUILLANE_TEXT("Speech", "You have no money for the big blind"), QUILLANE_TEXT("Speech", "%1 has no money for the big blind")},
    {QUILLANE_TEXT("Speech", "You call %1"),                         QUILLANE_TEXT("Speech", "%1 calls %2")},
    {QUILLANE_TEXT("Speech", "You check"),                           QUILLANE_TEXT("Speech", "%1 checks")},
    {QUILLANE_TEXT("Speech", "You raise %1"),                        QUILLANE_TEXT("Speech", "%1 raises %2")},
    {QUILLANE_TEXT("Speech", "You fold"),                            QUILLANE_TEXT("Speech", "%1 folds")},
}};

// The board of a street as it is turned; %1 its cards.
constexpr std::string_view streetSentences[] = {
    "", "", QUILLANE_TEXT("Speech", "Flop: %1"), QUILLANE_TEXT("Speech", "Turn: %1"),
    QUILLANE_TEXT("Speech", "River: %1")};
// clang-format on

// The parts as sentences, each closed by a full stop unless it ends with its own mark.
std::string joined(const std::vector<std::string>& parts) {
    // "Freak checks" and "Game over: You lose!" become "Freak checks. Game over: You lose!".
    std::string text;
    for (const std::string& part : parts) {
        const bool closed = !part.empty() && (part.back() == '!' || part.back() == '.');
        text += (text.empty() ? "" : " ") + part + (closed ? "" : ".");
    }
    return text;
}

std::string turnSentence(const TableState& state) {
    const std::int32_t cost = costToCall(state);
    if (cost > 0) {
        return withArguments(translated("Speech", "Pot %1. Your turn: call %2"),
                             {number(state.pot), number(cost)});
    }
    return withArguments(translated("Speech", "Pot %1. Your turn: check"), {number(state.pot)});
}
} // namespace

std::int32_t costToCall(const TableState& state) {
    if (pendingRaiser(state) == 0) {
        return 0;
    }
    return state.street == streetcode::preflop ? state.smallbet : state.tocall;
}

// Judges by the street, the human's fold and the number of opponents out; it does not look at
// which seat acts next.
bool humansTurn(const TableState& state) {
    return state.street >= streetcode::preflop && state.street <= streetcode::river &&
           !state.seat(seatcode::you).folded && state.opponentsOut < 5;
}

// Waits until the backlog passes twice keptCharacters, so that not every new sentence costs an
// erase. With sentences of 1000 characters, the ninth makes 9000, above 8192; four are dropped and
// 5000 stay, because dropping a fifth would leave less than 4096. The newest sentence stays
// however long it is.
void SpokenPlay::keepLatest() {
    if (sentenceCharacters <= 2 * keptCharacters) {
        return;
    }
    auto first = sentences.begin();
    while (first + 1 < sentences.end() && sentenceCharacters - first->size() >= keptCharacters) {
        // The count must equal the summed sizes of the sentences, or this unsigned subtraction
        // could wrap. Whoever changes the list changes the count too.
        sentenceCharacters -= first->size();
        ++first;
    }
    sentences.erase(sentences.begin(), first);
}

void SpokenPlay::say(std::string sentence) {
    chainOpen = false;
    // The size is read before the move, which may leave the string empty.
    sentenceCharacters += sentence.size();
    sentences.push_back(std::move(sentence));
    keepLatest();
    // Runs last, when the list and its count agree again, so the callback finds the new sentence
    // in place.
    if (sentenceAdded) {
        sentenceAdded();
    }
}

void SpokenPlay::sayInChain(std::string action) {
    if (chainOpen && !sentences.empty()) {
        // The 2 is the comma and blank: "Champ small blind 1" and "Pinhead big blind 2" have 19
        // characters each and make a sentence of 40.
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
    // A moved-from vector has no promised content; clear makes it surely empty.
    sentences.clear();
    sentenceCharacters = 0;
    // The next opponent's action must begin a sentence, as the one it would have continued is
    // gone.
    chainOpen = false;
    // The end of a hand comes before the question of whose turn it is, so this news names the
    // money and no call.
    if (handEnded) {
        std::string money = withArguments(translated("Speech", "Money: you %1"),
                                          {number(state.seat(seatcode::you).bankroll)});
        // The human already leads the list and is passed over. The line grows winner by winner:
        // "Money: you 480", then "Money: you 480, Freak 520".
        for (const std::int32_t seat : winners) {
            if (seat != seatcode::you) {
                //: A winner's money added to the list before it: %1 the list, %2 the seat.
                money = withArguments(translated("Speech", "%1, %2 %3"),
                                      {money, seatName(seat), number(state.seat(seat).bankroll)});
            }
        }
        parts.push_back(std::move(money));
        // Cleared so that the money is told once for a hand, not with each later call.
        handEnded = false;
        winners.clear();
    } else if (humansTurn(state)) {
        parts.push_back(turnSentence(state));
    }
    return joined(parts);
}

std::string SpokenPlay::wholeTable(const TableState& state) const {
    std::vector<std::string> parts;
    // The fold is asked first, so a human who folded hears that and not "You have no cards".
    if (state.seat(seatcode::you).folded) {
        parts.push_back(translated("Speech", "You folded"));
    } else if (yourCards) {
        parts.push_back(withArguments(translated("Speech", "Your cards: %1"),
                                      {inWords({yourCards->first, yourCards->second})}));
    } else {
        parts.push_back(translated("Speech", "You have no cards"));
    }
    parts.push_back(board.empty()
                        ? translated("Speech", "Board: no cards yet")
                        : withArguments(translated("Speech", "Board: %1"), {inWords(board)}));
    parts.push_back(withArguments(translated("Speech", "Pot %1"), {number(state.pot)}));
    std::string money;
    for (const std::int32_t seat : allSeats) {
        const std::string cash = number(state.seat(seat).bankroll);
        std::string item;
        // Being without money is tested before the fold: an opponent to whom both apply is read as
        // out.
        if (seat == seatcode::you) {
            item = withArguments(state.hasMoney(seat) ? translated("Speech", "you %1")
                                                      : translated("Speech", "you %1 out"),
                                 {cash});
        } else {
            //: A seat's money in the list of the whole table: %1 the seat, %2 its money.
            const std::string pattern = !state.hasMoney(seat) ? translated("Speech", "%1 %2 out")
                                        : state.seat(seat).folded
                                            ? translated("Speech", "%1 %2 folded")
                                            : translated("Speech", "%1 %2");
            item = withArguments(pattern, {seatName(seat), cash});
        }
        // The first item stands alone, and each later one is joined through a pattern, which
        // leaves the separator to the translation.
        money = money.empty() ? item : withArguments(translated("Speech", "%1, %2"), {money, item});
    }
    parts.push_back(withArguments(translated("Speech", "Money: %1"), {money}));
    if (humansTurn(state)) {
        const std::int32_t cost = costToCall(state);
        parts.push_back(cost > 0
                            ? withArguments(translated("Speech", "To call: %1"), {number(cost)})
                            : translated("Speech", "Nothing to call"));
    } else {
        parts.push_back(translated("Speech", "The hand is over"));
    }
    return joined(parts);
}

// Sentences not yet taken stay. A money line still due for the last hand is dropped, since
// takeNews would fill it from the state of the new one.
void SpokenPlay::handDealt(std::int32_t, std::int32_t) {
    yourCards.reset();
    board.clear();
    handEnded = false;
    winners.clear();
}

void SpokenPlay::yourCardsDealt(Card first, Card second) {
    yourCards = std::make_pair(first, second);
    say(withArguments(translated("Speech", "Your cards: %1"), {inWords({first, second})}));
}

void SpokenPlay::seatActs(std::int32_t seat, SeatAction action, std::int32_t amount, std::int32_t) {
    const auto index = static_cast<std::size_t>(action);
    // The value of the action is the row in actionWords, so the two must keep the same order. A
    // value past the end takes the last row instead of reading outside the array.
    const ActionWords& words = actionWords[std::min<std::size_t>(index, seatActionCount - 1)];
    std::string text = aboutSeat(seat, words.yours, words.theirs, {number(amount)});
    // The human's action stands as its own sentence and ends the chain; opponents who act one
    // after another share one.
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
    // A negative count is taken as no cards, so the range never runs backwards.
    const std::vector<Card> turned(cards, cards + std::max(count, 0));
    // The board gathers every street for wholeTable, while the sentence names just the cards
    // turned now.
    board.insert(board.end(), turned.begin(), turned.end());
    // The street is the index into the sentences, held within 0 to river. The entries before the
    // flop are empty, and for them the cards are spoken alone through "%1".
    const std::string_view sentence = streetSentences[std::clamp(street, 0, streetcode::river)];
    say(withArguments(sentence.empty() ? std::string("%1") : translatedText("Speech", sentence),
                      {inWords(turned)}));
}

void SpokenPlay::handShown(std::int32_t seat, Card first, Card second, std::int32_t score) {
    const std::string cards = inWords({first, second});
    const std::string_view name = handname(score);
    // A score without a name gets the pattern that has no place for one.
    if (name.empty()) {
        say(aboutSeat(seat, QUILLANE_TEXT("Speech", "You show %1"),
                      QUILLANE_TEXT("Speech", "%1 shows %2"), {cards}));
        return;
    }
    //: The cards a seat shows at the end of a hand, then the name of its hand.
    say(aboutSeat(seat, QUILLANE_TEXT("Speech", "You show %1: %2"),
                  QUILLANE_TEXT("Speech", "%1 shows %2: %3"),
                  {cards, translatedText("Hands", name)}));
}

// The last parameter is called count here because the name winners would hide the member that the
// seats are added to.
void SpokenPlay::potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                        std::int32_t count) {
    // Set before any say, which runs sentenceAdded: a callback that takes the news at once must
    // find the hand ended.
    handEnded = true;
    if (!isSeatCode(seat)) {
        say(withArguments(translated("Speech", "Nobody takes the pot of %1"), {number(pot)}));
        return;
    }
    winners.push_back(seat);
    // In a split pot each call tells one seat's share: 50 of 100 for Freak gives "Freak wins 50 of
    // the pot of 100".
    if (count <= 1) {
        say(aboutSeat(seat, QUILLANE_TEXT("Speech", "You win the pot of %1"),
                      QUILLANE_TEXT("Speech", "%1 wins the pot of %2"), {number(pot)}));
        return;
    }
    //: A share of a split pot: the share, then the whole pot.
    say(aboutSeat(seat, QUILLANE_TEXT("Speech", "You win %1 of the pot of %2"),
                  QUILLANE_TEXT("Speech", "%1 wins %2 of the pot of %3"),
                  {number(share), number(pot)}));
}

void SpokenPlay::potTaken(std::int32_t pot) {
    handEnded = true;
    // takeNews passes over this seat, so the money line names the human once and nobody else.
    winners.push_back(seatcode::you);
    say(withArguments(translated("Speech", "Every opponent is out: you win the pot of %1"),
                      {number(pot)}));
}

void SpokenPlay::matchEnds(std::int32_t winner) {
    // A winner of 0 has its own text here and does not reach matchendtext.
    const std::string_view text =
        winner == 0 ? std::string_view("You lose!") : matchendtext(winner);
    say(withArguments(translated("Speech", "Game over: %1"), {translatedText("Table", text)}));
}

// Forgets the cards and board of the old match, so wholeTable does not read them out before the
// next deal.
void SpokenPlay::newMatch(std::int32_t cash) {
    yourCards.reset();
    board.clear();
    say(withArguments(translated("Speech", "New game: every seat has %1"), {number(cash)}));
}
