/*
 * Names seats and words sentences about them, in the player's language, with one pattern for the
 * human and another for everyone else.
 */
#include "flow/seat_sentence.h"

#include "core/seat_table.h"
#include "core/translation.h"

#include <vector>

std::string seatTitle(std::int32_t seat) {
    return isSeatCode(seat) ? translatedText("Seats", seatInfo(seat).title)
                            : translated("Seats", "Nobody");
}

std::string aboutSeat(const char* context, std::int32_t seat, std::string_view yours,
                      std::string_view theirs, std::initializer_list<std::string_view> rest) {
    if (seat == seatcode::you) {
        return withArguments(translatedText(context, yours), rest);
    }
    const std::string name = seatTitle(seat);
    // The name goes first, so the first of rest is %1 in yours but %2 in theirs.
    std::vector<std::string_view> arguments{name};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return withArguments(translatedText(context, theirs), arguments);
}
