#include "tools/script/state_line.h"

#include "core/seat_table.h"
#include "tools/script/json_line.h"

#include <array>

namespace {
constexpr std::array<LabelId, 6> statusLabels = {LabelId::playerstatus, LabelId::freakstatus,
                                                 LabelId::geekstatus,   LabelId::masterstatus,
                                                 LabelId::champstatus,  LabelId::pinheadstatus};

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
} // namespace

std::string stateLine(std::string_view cmd, bool ignored, const TableState& state,
                      const RecordingView& view) {
    JsonLine line;
    line.field("cmd", cmd).field("ignored", ignored);
    seatObject(line, "bankroll", [&](std::int32_t code) { return state.seat(code).bankroll; });
    seatObject(line, "folded", [&](std::int32_t code) { return state.seat(code).folded; });
    line.key("raised").beginObject();
    for (const std::int32_t code : opponents) {
        line.field(seatInfo(code).name, state.seat(code).raised);
    }
    line.endObject();

    line.field("pot", state.pot)
        .field("street", state.street)
        .field("buttonseat", state.buttonseat)
        .field("leadseat", state.leadseat)
        .field("tocall", state.tocall)
        .field("raiseamount", state.raiseamount)
        .field("outcount", state.outcount)
        .field("smallbet", state.smallbet)
        .field("bigbet", state.bigbet)
        .field("smallblind", state.smallblind)
        .field("bigblind", state.bigblind)
        .field("initialcash", state.initialcash)
        .field("untilcash", state.untilcash)
        .field("levelfactor", state.levelfactor)
        .field("handcount", state.handcount)
        .field("betsum", state.betsum)
        .field("aggressive", state.aggressive)
        .field("quietwin", state.quietwin)
        .field("backgroundindex", state.backgroundindex)
        .field("backimage", state.backimage);

    line.key("hole").beginObject();
    for (const std::int32_t code : allSeats) {
        line.key(seatInfo(code).name);
        cardList(line, state, seatInfo(code).holeslots[0], 2);
    }
    line.endObject();
    line.key("board");
    cardList(line, state, slot::board, 5);

    line.key("labels").beginObject();
    for (std::size_t i = 0; i < labelCount; ++i) {
        const auto label = static_cast<LabelId>(i);
        line.field(nameOf(label), view.text(label));
    }
    line.endObject();
    line.key("colors").beginObject();
    for (const LabelId label : statusLabels) {
        line.field(nameOf(label), view.colour(label) == Colour::yellow ? "yellow" : "white");
    }
    line.endObject();
    line.key("buttons").beginObject();
    for (std::size_t i = 0; i < buttonCount; ++i) {
        const auto button = static_cast<ButtonId>(i);
        const RecordingView::ButtonState& shown = view.button(button);
        line.key(nameOf(button)).beginObject();
        line.field("caption", shown.caption).field("enabled", shown.enabled);
        line.endObject();
    }
    line.endObject();
    line.key("fields").beginObject();
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const auto field = static_cast<FieldId>(i);
        line.field(nameOf(field), view.fieldText(field));
    }
    line.endObject();
    line.field("spin", view.spinnerPosition());
    line.key("selected").beginObject();
    line.field("levels", view.selectedItem(ChoiceId::Levels))
        .field("background", view.selectedItem(ChoiceId::background))
        .field("cardbacks", view.selectedItem(ChoiceId::cardbacks));
    line.endObject();
    line.field("panel", view.panelShown());
    line.key("messages").beginList();
    for (const RecordingView::Message& message : view.messages) {
        line.beginObject();
        line.field("text", message.text).field("caption", message.caption);
        line.endObject();
    }
    line.endList();
    return line.finish();
}

std::string errorLine(std::string_view cmd, std::string_view error) {
    JsonLine line;
    line.field("cmd", cmd).field("error", error);
    return line.finish();
}
