/*
 * Packs a hand record into a compact byte string and rebuilds it from one. packHand appends fields
 * through Writer, and unpackHand takes them back through Reader, which keeps its position in the
 * string. No field carries a name or tag, so both functions must go through the same fields in the
 * same order. Unpacking stops at the first read or check that fails and returns nothing instead of
 * a partly filled hand.
 */
#include "history/hand_record.h"

#include <cstddef>

// The packed form, in order: a format byte; the ending and the level in one byte; the limits,
// blinds, pot and number of winners; per seat its two cards, its money before, the change and
// its share; the board; the scores of the seats that showed, flagged in one byte; and the events.
// Numbers are zigzag varints, cards one byte each (255 for none). A betting action takes one
// byte, and one more for its amount when it pays: a whole hand packs into about a hundred bytes.
namespace {
// unpackHand refuses any other first byte. A changed layout needs a new number, or old bytes would
// be read as the wrong fields.
constexpr std::uint8_t formatVersion = 1;
constexpr std::uint8_t noCard = 255;
// The top bit tells a betting action from the other events, whose first byte is just their kind.
constexpr std::uint8_t actsFlag = 0x80;

class Writer {
public:
    void byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    // The shift by 63 yields all ones for a negative value, so -3 becomes 5 and 3 becomes 6.
    void number(std::int64_t value) {
        // Zigzag: small negative numbers stay short too.
        auto bits =
            (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
        // Seven bits go out at a time, lowest first, with the top bit set while more follow. 150
        // zigzags to 300 and is written as 0xAC 0x02.
        while (bits >= 0x80) {
            byte(static_cast<std::uint8_t>(bits | 0x80));
            bits >>= 7;
        }
        byte(static_cast<std::uint8_t>(bits));
    }
    void card(const Card& card) {
        byte(card.isReal() ? static_cast<std::uint8_t>(card.pictureIndex()) : noCard);
    }
    std::string bytes;
};

// Keeps a reference, so the string must outlive the reader. A failed read may already have moved
// the position; the caller has to give up then.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes(bytes) {}
    bool byte(std::uint8_t& value) {
        if (at >= bytes.size()) {
            return false;
        }
        value = static_cast<std::uint8_t>(bytes[at++]);
        return true;
    }
    bool number(std::int32_t& value) {
        std::uint64_t bits = 0;
        // Allows at most ten bytes, enough for 64 bits; a longer run without an end is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t part = 0;
            if (!byte(part)) {
                return false;
            }
            bits |= static_cast<std::uint64_t>(part & 0x7f) << shift;
            if ((part & 0x80) == 0) {
                // Undoes the zigzag: the low bit becomes a mask of all zeros or all ones, so 5
                // gives 2 with every bit flipped, which is -3.
                const auto decoded = static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
                if (decoded < INT32_MIN || decoded > INT32_MAX) {
                    return false;
                }
                value = static_cast<std::int32_t>(decoded);
                return true;
            }
        }
        return false;
    }
    bool card(Card& card) {
        std::uint8_t index = 0;
        // Indexes 52 to 254 stand for neither a card nor an empty place.
        if (!byte(index) || (index >= 52 && index != noCard)) {
            return false;
        }
        card = index == noCard ? Card::placeholder(-1) : Card::fromPictureIndex(index);
        return true;
    }
    bool atEnd() const { return at == bytes.size(); }

private:
    const std::string& bytes;
    std::size_t at = 0;
};

// Decides for both packing and unpacking whether an amount follows the action byte. The blinds a
// seat has no money for count as paying here, so they carry an amount too.
bool paysIn(SeatAction action) {
    return action != SeatAction::checks && action != SeatAction::folds;
}
} // namespace

std::string packHand(const HandRecord& hand) {
    Writer out;
    out.byte(formatVersion);
    // The ending takes the two low bits and the level the next two: ending 1 at level 2 gives 9.
    out.byte(static_cast<std::uint8_t>(static_cast<std::uint8_t>(hand.ending) |
                                       (static_cast<std::uint8_t>(hand.level & 3) << 2)));
    for (const std::int32_t value :
         {hand.smallbet, hand.bigbet, hand.smallblind, hand.bigblind, hand.pot, hand.winners}) {
        out.number(value);
    }
    std::uint8_t shownSeats = 0;
    std::uint8_t winnerSeats = 0;
    for (std::size_t i = 0; i < hand.seats.size(); ++i) {
        const HandRecord::SeatHand& seat = hand.seats[i];
        if (seat.winner) {
            winnerSeats = static_cast<std::uint8_t>(winnerSeats | (1u << i));
        }
        out.card(seat.hole[0]);
        out.card(seat.hole[1]);
        out.number(seat.before);
        // The change is usually shorter to write than the new total. Subtracting in 64 bits cannot
        // overflow.
        out.number(static_cast<std::int64_t>(seat.after) - seat.before);
        out.number(seat.share);
        if (seat.shown) {
            shownSeats = static_cast<std::uint8_t>(shownSeats | (1u << i));
        }
    }
    for (const Card& card : hand.board) {
        out.card(card);
    }
    // Both masks use bit i for hand.seats[i]. The shown mask must come before the scores, because
    // it tells the reader which seats have one.
    out.byte(shownSeats);
    out.byte(winnerSeats);
    for (const HandRecord::SeatHand& seat : hand.seats) {
        if (seat.shown) {
            out.number(*seat.shown);
        }
    }
    out.number(static_cast<std::int64_t>(hand.events.size()));
    for (const HandRecord::Event& event : hand.events) {
        if (event.kind == HandRecord::Event::Kind::acts) {
            // The flag is bit 7, the action bits 3 to 5 and the seat bits 0 to 2: action 6 by seat
            // 4 gives 0xB4.
            out.byte(static_cast<std::uint8_t>(
                actsFlag | (static_cast<std::uint8_t>(event.action) << 3) | (event.seat & 7)));
            if (paysIn(event.action)) {
                out.number(event.amount);
            }
            continue;
        }
        out.byte(static_cast<std::uint8_t>(event.kind));
        out.number(event.amount);
        if (event.kind == HandRecord::Event::Kind::bets) {
            out.number(event.other);
        }
    }
    return out.bytes;
}

std::optional<HandRecord> unpackHand(const std::string& packed) {
    Reader in(packed);
    HandRecord hand;
    std::uint8_t version = 0;
    std::uint8_t endingAndLevel = 0;
    // A value above 15 has bits set that packHand leaves clear, so it is refused.
    if (!in.byte(version) || version != formatVersion || !in.byte(endingAndLevel) ||
        (endingAndLevel & 3) > static_cast<std::uint8_t>(HandRecord::Ending::dropped) ||
        endingAndLevel > 15) {
        return std::nullopt;
    }
    hand.ending = static_cast<HandRecord::Ending>(endingAndLevel & 3);
    hand.level = endingAndLevel >> 2;
    for (std::int32_t* value : {&hand.smallbet, &hand.bigbet, &hand.smallblind, &hand.bigblind,
                                &hand.pot, &hand.winners}) {
        if (!in.number(*value)) {
            return std::nullopt;
        }
    }
    for (HandRecord::SeatHand& seat : hand.seats) {
        std::int32_t change = 0;
        if (!in.card(seat.hole[0]) || !in.card(seat.hole[1]) || !in.number(seat.before) ||
            !in.number(change) || !in.number(seat.share)) {
            return std::nullopt;
        }
        // Added as unsigned, because a damaged change could push the sum past 32 bits and signed
        // overflow is undefined.
        seat.after = static_cast<std::int32_t>(static_cast<std::uint32_t>(seat.before) +
                                               static_cast<std::uint32_t>(change));
    }
    for (Card& card : hand.board) {
        if (!in.card(card)) {
            return std::nullopt;
        }
    }
    std::uint8_t shownSeats = 0;
    std::uint8_t winnerSeats = 0;
    // Six seats use six bits; a higher bit marks damage.
    if (!in.byte(shownSeats) || shownSeats >= (1u << 6) || !in.byte(winnerSeats) ||
        winnerSeats >= (1u << 6)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < hand.seats.size(); ++i) {
        hand.seats[i].winner = (winnerSeats & (1u << i)) != 0;
        if ((shownSeats & (1u << i)) != 0) {
            std::int32_t score = 0;
            if (!in.number(score)) {
                return std::nullopt;
            }
            hand.seats[i].shown = score;
        }
    }
    std::int32_t count = 0;
    // Each event takes a byte at least: a count beyond the bytes left is damage.
    if (!in.number(count) || count < 0 || static_cast<std::size_t>(count) > packed.size()) {
        return std::nullopt;
    }
    // Reserved only after the count is checked against the packed size, so a damaged count cannot
    // demand a huge allocation.
    hand.events.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t head = 0;
        if (!in.byte(head)) {
            return std::nullopt;
        }
        HandRecord::Event event;
        if ((head & actsFlag) != 0) {
            event.kind = HandRecord::Event::Kind::acts;
            event.seat = head & 7;
            event.action = static_cast<SeatAction>((head >> 3) & 7);
            // Three bits can also hold 0 and 7, which are no seats.
            if (event.seat < 1 || event.seat > 6 ||
                (paysIn(event.action) && !in.number(event.amount))) {
                return std::nullopt;
            }
        } else {
            // The range check depends on the order of the enumerators, with street first and
            // target last among the kinds written this way.
            if (head < static_cast<std::uint8_t>(HandRecord::Event::Kind::street) ||
                head > static_cast<std::uint8_t>(HandRecord::Event::Kind::target)) {
                return std::nullopt;
            }
            event.kind = static_cast<HandRecord::Event::Kind>(head);
            if (!in.number(event.amount) ||
                (event.kind == HandRecord::Event::Kind::bets && !in.number(event.other))) {
                return std::nullopt;
            }
        }
        hand.events.push_back(event);
    }
    // Bytes left over mean that the count or a field was wrong, even though every read succeeded.
    if (!in.atEnd()) {
        return std::nullopt;
    }
    return hand;
}
