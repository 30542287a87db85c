/*
 * Writes the table state and what the screen shows as a single JSON object on one line. Keys come
 * out in the order of the calls, so moving a statement moves its key in the line printed. Each
 * nested object or list must be closed where it ends, since finish closes just the outer object.
 * Bad input gets a separate, much smaller object that holds no table state.
 */
#include "tools/script/state_line.h"

#include "chances/table_chance.h"
#include "core/quoted_text.h"
#include "core/seat_table.h"
#include "tools/script/json_line.h"

#include <array>

namespace {
// The order here is the order of the keys under "colors"; a label left out of this list still has
// its text written, but not its colour.
constexpr std::array<LabelId, 6> statusLabels = {LabelId::yourStatus,  LabelId::freakStatus,
                                                 LabelId::geekStatus,  LabelId::masterStatus,
                                                 LabelId::champStatus, LabelId::pinheadStatus};

// The type that valueOf returns picks the JsonLine overload, so folded flags come out as true or
// false and not as numbers.
template <typename Value>
void seatObject(JsonLine& line, std::string_view name, Value valueOf) {
    line.key(name).beginObject();
    for (const std::int32_t code : allSeats) {
        line.field(seatInfo(code).name, valueOf(code));
    }
    line.endObject();
}

void cardList(JsonLine& line, const TableState& state, std::int32_t firstSlot, std::int32_t count) {
    line.beginList();
    for (std::int32_t i = 0; i < count; ++i) {
        line.value(state.card(firstSlot + i).text());
    }
    line.endList();
}

// Each card area with what its places show, in slot order; the places of one area follow one
// another.
void paintedObject(JsonLine& line, const std::array<std::int32_t, cardPlaceCount>& painted) {
    line.key("painted").beginObject();
    std::string_view open;
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        // A change of area ends one list and starts the next: areas A, A, B open a list at place
        // 0, then close it at place 2, where the list of B opens. Places of one area that stood
        // apart would write its key twice.
        if (cardPlaces[i].area != open) {
            if (!open.empty()) {
                line.endList();
            }
            open = cardPlaces[i].area;
            line.key(open).beginList();
        }
        line.value(shownAs(painted[i]));
    }
    // The last area has no following place to end its list, so it is closed here.
    line.endList();
    line.endObject();
}
} // namespace

std::string stateLine(std::string_view cmd, bool ignored, const TableState& state,
                      const RecordingView& view) {
    return stateLine(cmd, ignored, state, readScreen(view));
}

std::string stateLine(std::string_view cmd, bool ignored, const TableState& state,
                      const Screen& screen) {
    JsonLine line;
    line.field("cmd", cmd).field("ignored", ignored);
    seatObject(line, "bankroll", [&](std::int32_t code) { return state.seat(code).bankroll; });
    seatObject(line, "folded", [&](std::int32_t code) { return state.seat(code).folded; });
    line.key("raised").beginObject();
    for (const std::int32_t code : opponents) {
        line.field(seatInfo(code).name, state.seat(code).raised);
    }
    line.endObject();

    // Some keys differ from the member they are read from: buttonseat is bigBlindSeat, outcount is
    // opponentsOut, handcount is handsDealt and backimage is cardBack. Renaming a member must
    // leave the key alone, or the output changes.
    line.field("pot", state.pot)
        .field("street", state.street)
        .field("buttonseat", state.bigBlindSeat)
        .field("leadseat", state.leadseat)
        .field("tocall", state.tocall)
        .field("raiseamount", state.raiseamount)
        .field("outcount", state.opponentsOut)
        .field("smallbet", state.smallbet)
        .field("bigbet", state.bigbet)
        .field("smallblind", state.smallblind)
        .field("bigblind", state.bigblind)
        .field("initialcash", state.initialcash)
        .field("untilcash", state.untilcash)
        .field("levelfactor", state.levelfactor)
        .field("handcount", state.handsDealt)
        .field("betsum", state.betsum)
        .field("aggressive", state.aggressive)
        .field("quietwin", state.quietwin)
        .field("backgroundindex", state.backgroundindex)
        .field("backimage", state.cardBack);

    line.key("hole").beginObject();
    for (const std::int32_t code : allSeats) {
        line.key(seatInfo(code).name);
        // Just the first hole slot is looked up; the second card is read from the slot after it,
        // so the two slots of a seat must be neighbours.
        cardList(line, state, seatInfo(code).holeslots[0], 2);
    }
    line.endObject();
    line.key("board");
    cardList(line, state, slot::board, 5);

    line.key("labels").beginObject();
    for (std::size_t i = 0; i < labelCount; ++i) {
        line.field(labelNames[i], screen.labels[i]);
    }
    line.endObject();
    line.key("colors").beginObject();
    for (const LabelId label : statusLabels) {
        line.field(nameOf(label), screen.colours[indexOf(label)]);
    }
    line.endObject();
    line.key("buttons").beginObject();
    for (std::size_t i = 0; i < buttonCount; ++i) {
        line.key(buttonNames[i]).beginObject();
        line.field("caption", screen.buttons[i].caption)
            .field("enabled", screen.buttons[i].enabled);
        line.endObject();
    }
    line.endObject();
    line.key("fields").beginObject();
    for (std::size_t i = 0; i < fieldCount; ++i) {
        line.field(fieldNames[i], screen.fields[i]);
    }
    line.endObject();
    line.field("spin", screen.spin);
    line.key("selected").beginObject();
    line.field("levels", screen.selected[indexOf(ChoiceId::aiLevel)])
        .field("background", screen.selected[indexOf(ChoiceId::background)])
        .field("cardbacks", screen.selected[indexOf(ChoiceId::cardBack)]);
    line.endObject();
    line.field("panel", screen.panel);
    line.key("messages").beginList();
    for (const RecordingView::Message& message : screen.messages) {
        line.beginObject();
        line.field("text", message.text).field("caption", message.caption);
        line.endObject();
    }
    line.endList();
    if (screen.painted) {
        paintedObject(line, *screen.painted);
    }
    if (screen.chance) {
        // Three cases stay distinct: no key when the screen holds no chance, null when it holds
        // one without a value, and otherwise a number, written without quotes.
        line.key("chance");
        if (screen.chance->thousandths) {
            line.number(chanceText(*screen.chance->thousandths));
        } else {
            line.null();
        }
    }
    return line.finish();
}

std::string errorLine(std::string_view cmd, std::string_view error) {
    JsonLine line;
    // Only the command is cut, to 200 characters; the error text is written whole.
    line.field("cmd", leadingCharacters(cmd, errorCommandLength)).field("error", error);
    return line.finish();
}
