#include "core/seat_table.h"

#include <gtest/gtest.h>

namespace {

// The sanitizer build checks the invariants that indexing relies on; a release build does not.
// Each bad index below still lies inside its table, so the release run reads harmless memory.
TEST(InvariantsDeathTest, AnIndexOutsideItsRangeStopsACheckedBuild) {
    TableState state;
    EXPECT_DEBUG_DEATH(static_cast<void>(state.seat(0)), "isSeatCode");
    EXPECT_DEBUG_DEATH(static_cast<void>(seatInfo(0)), "isSeatCode");
    EXPECT_DEBUG_DEATH(static_cast<void>(state.board(-1)), "boardCount");
}

} // namespace
