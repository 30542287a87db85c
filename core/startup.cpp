#include "core/startup.h"

#include "core/deck.h"
#include "core/seat_table.h"
#include "flow/hand_setup.h"
#include "flow/table_controls.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {
// One value the settings file keeps, in the order start-up reads and writes them.
struct StoredValue {
    std::string_view section;
    std::string_view key;
    std::int32_t fallback;
    std::int32_t& (*field)(TableState&);
    bool (*accepts)(std::int32_t); // a value outside the choices counts as unreadable
};

bool anyValue(std::int32_t) {
    return true;
}
bool isBackground(std::int32_t value) {
    return value >= 0 && value <= 3;
}
bool isCardBack(std::int32_t value) {
    return value == 52 || value == 53;
}

template <std::int32_t code>
std::int32_t& bankroll(TableState& state) {
    return state.seat(code).bankroll;
}

const std::array<StoredValue, 10> storedValues = {{
    {"Background", "Color", 0, [](TableState& s) -> std::int32_t& { return s.backgroundindex; },
     isBackground},
    {"Cash", seatInfo(seatcode::freak).settingskey, 1200, bankroll<seatcode::freak>, anyValue},
    {"Cash", seatInfo(seatcode::you).settingskey, 1200, bankroll<seatcode::you>, anyValue},
    {"Cash", seatInfo(seatcode::geek).settingskey, 1200, bankroll<seatcode::geek>, anyValue},
    {"Cash", seatInfo(seatcode::master).settingskey, 1200, bankroll<seatcode::master>, anyValue},
    {"Cash", seatInfo(seatcode::champ).settingskey, 1200, bankroll<seatcode::champ>, anyValue},
    {"Cash", seatInfo(seatcode::pinhead).settingskey, 1200, bankroll<seatcode::pinhead>, anyValue},
    {"Cash", "until", 600, [](TableState& s) -> std::int32_t& { return s.untilcash; }, anyValue},
    {"Cash", "initial", 1200, [](TableState& s) -> std::int32_t& { return s.initialcash; },
     anyValue},
    {"Card", "back", 52, [](TableState& s) -> std::int32_t& { return s.backimage; }, isCardBack},
}};
} // namespace

bool startup(Table& table) {
    TableState& state = table.state;
    View& view = table.view;
    view.showPanel(false);
    state.leadseat = seatcode::pinhead;

    for (const StoredValue& stored : storedValues) {
        const std::int32_t value =
            table.settings.readint(stored.section, stored.key, stored.fallback);
        stored.field(state) = stored.accepts(value) ? value : stored.fallback;
    }
    // Written back as read, so that a first run creates the file with every default in it.
    for (const StoredValue& stored : storedValues) {
        if (!writeSetting(table, stored.section, stored.key, stored.field(state))) {
            return false;
        }
    }
    // A file the game will not read is left untouched; the player is told once which and why.
    if (const std::optional<std::string> notice = table.settings.takeNotice()) {
        view.showMessage(*notice, "Quillane");
    }

    view.selectItem(ChoiceId::cardbacks, state.backimage - 52);
    view.selectItem(ChoiceId::background, state.backgroundindex);
    view.setFieldText(FieldId::money, std::to_string(state.initialcash));
    view.setFieldText(FieldId::until, std::to_string(state.untilcash));

    state.betsum = 0;
    state.handcount = 0;
    state.aggressive = true;
    state.levelfactor = 100;
    view.selectItem(ChoiceId::Levels, 0);

    state.random.seed(table.clock());
    resetHand(state);
    builddeck(state);
    setOpponentStatus(table, "");

    state.smallbet = 2;
    state.bigbet = 4;
    state.leadseat = seatcode::pinhead;
    state.buttonseat = seatcode::pinhead;
    showNumber(table, LabelId::Label3, state.smallbet);
    showNumber(table, LabelId::Label4, state.bigbet);

    // The first hand: Champ posts the small blind, Pinhead the big blind, the human acts first.
    dealHand(table);
    return true;
}
