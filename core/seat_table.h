#pragma once

#include "core/branch_free.h"
#include "core/settings_keys.h"
#include "core/table_state.h"
#include "core/translation.h"
#include "core/view_ids.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

// Where a label of the window starts: its top-left corner in client pixels.
struct LabelPlace {
    std::int32_t x;
    std::int32_t y;
};

// What distinguishes one seat from another: every per-seat routine is written once and looks
// its seat up here.
struct SeatInfo {
    std::int32_t seatcode;
    std::string_view name;  // lower case, inside status and result texts: "freak"
    std::string_view title; // capitalised, in the match-end messages: "Freak"
    std::array<std::int32_t, 2> holeslots;
    LabelId cashlabel;
    LabelId statuslabel;
    std::string_view namelabel; // the label left of the bankroll, with its caption
    std::string_view namecaption;
    Setting cashsetting; // where the settings file keeps the bankroll
    AreaId cardarea;
    std::int32_t cardx; // top-left of the seat's first card; the second lies 75 further right
    std::int32_t cardy;
    std::int32_t outvalue; // showdown value of a seat that takes no part
    LabelPlace nameplace;  // of namelabel
    LabelPlace cashplace;
    LabelPlace statusplace;
};

// Indexed by seatcode; entry 0 is unused.
// clang-format off
inline constexpr std::array<SeatInfo, 7> seatTable = {{
    {},
    {seatcode::pinhead, "pinhead", QUILLANE_TEXT("Seats", "Pinhead"), {18, 19}, LabelId::pinheadCash, LabelId::pinheadStatus, "pinheadcash", QUILLANE_TEXT("Table", "Pinhead:"),   Setting::pinheadcash, AreaId::pinhead, 625, 275, -115, {640, 224}, {696, 224}, {640, 248}},
    {seatcode::champ,   "champ",   QUILLANE_TEXT("Seats", "Champ"),   {27, 28}, LabelId::champCash,    LabelId::champStatus,   "champcash",   QUILLANE_TEXT("Table", "Champ:"),     Setting::champcash,   AreaId::champ,   625, 65,  -110, {640, 16},  {688, 16},  {640, 40}},
    {seatcode::master,  "master",  QUILLANE_TEXT("Seats", "Master"),  {55, 56}, LabelId::masterCash,    LabelId::masterStatus,  "mastercash",  QUILLANE_TEXT("Table", "Master:"),    Setting::mastercash,  AreaId::master,  425, 65,  -170, {440, 16},  {488, 16},  {440, 40}},
    {seatcode::geek,    "geek",    QUILLANE_TEXT("Seats", "Geek"),    {46, 47}, LabelId::geekCash,    LabelId::geekStatus,    "geekcash",    QUILLANE_TEXT("Table", "Geek:"),      Setting::geekcash,    AreaId::geek,    220, 65,  -120, {240, 16},  {280, 16},  {240, 40}},
    {seatcode::freak,   "freak",   QUILLANE_TEXT("Seats", "Freak"),   {0, 1},   LabelId::freakCash,    LabelId::freakStatus,   "freakcash",   QUILLANE_TEXT("Table", "Freak:"),     Setting::freakcash,   AreaId::freak,   15,  65,  -150, {32, 16},   {72, 16},   {32, 40}},
    {seatcode::you,     "you",     QUILLANE_TEXT("Seats", "You"),     {9, 10},  LabelId::yourCash,        LabelId::yourStatus,  "Label2",      QUILLANE_TEXT("Table", "your cash:"), Setting::playercash,  AreaId::you,     25,  275, -180, {192, 320}, {256, 320}, {190, 352}},
}};
// clang-format on

constexpr const SeatInfo& seatInfo(std::int32_t code) {
    assert(isSeatCode(code));
    return seatTable[static_cast<std::size_t>(code)];
}

// All six seats in the order the game lists them: you, Freak, Geek, Master, Champ, Pinhead.
// This is also the play order starting from the human.
inline constexpr std::array<std::int32_t, 6> allSeats = {seatcode::you,   seatcode::freak,
                                                         seatcode::geek,  seatcode::master,
                                                         seatcode::champ, seatcode::pinhead};
// The five opponents in play order: Freak, Geek, Master, Champ, Pinhead.
inline constexpr std::array<std::int32_t, 5> opponents = {
    seatcode::freak, seatcode::geek, seatcode::master, seatcode::champ, seatcode::pinhead};

// The seat that plays after `code`: 5, 4, 3, 2, 1, 6, 5, ...
constexpr std::int32_t nextInPlay(std::int32_t code) {
    // The seat below, but the human after Pinhead; chosen without a branch, as the loops that
    // walk the table stop at seats that follow the play.
    static_assert(seatcode::freak == seatcode::you - 1, "Freak plays after the human");
    return selected(code == seatcode::pinhead, seatcode::you, code - 1);
}

// The seat that plays before `code`: 1, 2, 3, 4, 5, 6, 1, ...
constexpr std::int32_t previousInPlay(std::int32_t code) {
    return code == seatcode::you     ? seatcode::pinhead
           : code == seatcode::freak ? seatcode::you
                                     : code + 1;
}

constexpr bool isOpponent(std::int32_t code) {
    return code >= seatcode::pinhead && code <= seatcode::freak;
}
