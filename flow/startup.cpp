#include "flow/startup.h"

#include "core/deck.h"
#include "core/seat_table.h"
#include "core/table_controls.h"
#include "flow/hand_setup.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
// One value the settings file keeps, in the order start-up reads and writes them.
struct StoredValue {
    Setting setting;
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
    return value == backEgypt || value == backPalmTree;
}

template <std::int32_t code>
std::int32_t& bankroll(TableState& state) {
    return state.seat(code).bankroll;
}

// clang-format off
constexpr std::array<StoredValue, settingCount> storedValues = {{
    {Setting::background,  [](TableState& s) -> std::int32_t& { return s.backgroundindex; }, isBackground},
    {Setting::freakcash,   bankroll<seatcode::freak>,   anyValue},
    {Setting::playercash,  bankroll<seatcode::you>,     anyValue},
    {Setting::geekcash,    bankroll<seatcode::geek>,    anyValue},
    {Setting::mastercash,  bankroll<seatcode::master>,  anyValue},
    {Setting::champcash,   bankroll<seatcode::champ>,   anyValue},
    {Setting::pinheadcash, bankroll<seatcode::pinhead>, anyValue},
    {Setting::until,       [](TableState& s) -> std::int32_t& { return s.untilcash; },       anyValue},
    {Setting::initial,     [](TableState& s) -> std::int32_t& { return s.initialcash; },     anyValue},
    {Setting::cardback,    [](TableState& s) -> std::int32_t& { return s.cardBack; },       isCardBack},
}};
// clang-format on

constexpr bool storedInSettingsOrder() {
    for (std::size_t i = 0; i < settingCount; ++i) {
        if (storedValues[i].setting != allSettings[i]) {
            return false;
        }
    }
    return true;
}
static_assert(storedInSettingsOrder(), "start-up reads the settings in the order of the keys");
} // namespace

bool startup(Table& table) {
    TableState& state = table.state;
    View& view = table.view;
    view.showPanel(false);
    state.leadseat = seatcode::pinhead;

    for (const StoredValue& stored : storedValues) {
        const std::int32_t value = readSetting(table, stored.setting);
        stored.field(state) = stored.accepts(value) ? value : settingsKey(stored.setting).fallback;
    }
    // Written back as read, so that a first run creates the file with every default in it, in
    // this order; as one change of the file, which writing them one by one would also leave.
    std::vector<std::pair<Setting, std::int32_t>> values;
    for (const StoredValue& stored : storedValues) {
        values.emplace_back(stored.setting, stored.field(state));
    }
    if (!writeSettings(table, values)) {
        return false;
    }

    view.selectItem(ChoiceId::cardBack, state.cardBack - backEgypt);
    view.selectItem(ChoiceId::background, state.backgroundindex);
    view.setFieldText(FieldId::initialCash, std::to_string(state.initialcash));
    view.setFieldText(FieldId::matchTarget, std::to_string(state.untilcash));

    state.betsum = 0;
    state.handsDealt = 0;
    state.aggressive = true;
    state.levelfactor = 100;
    view.selectItem(ChoiceId::aiLevel, 0);

    state.random.seed(table.clock());
    resetHand(state);
    builddeck(state);
    setOpponentStatus(table, "");

    state.smallbet = 2;
    state.bigbet = 4;
    state.leadseat = seatcode::pinhead;
    state.bigBlindSeat = seatcode::pinhead;
    showNumber(table, LabelId::smallBet, state.smallbet);
    showNumber(table, LabelId::bigBet, state.bigbet);

    // The first hand: Champ posts the small blind, Pinhead the big blind, the human acts first.
    dealHand(table);
    return true;
}
