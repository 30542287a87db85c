// The control table: the driver finds a table button, an edit field and a radio group by the
// control's name among the ids the view knows, so each such row must name one of them.
#include "core/view_ids.h"
#include "flow/controls.h"
#include "flow/game_keys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {
TEST(Controls, RowsNameTheViewsButtonsFieldsAndGroups) {
    for (const Control& row : controls) {
        EXPECT_EQ(&control(row.id), &row) << row.objectName << " is out of its place in the table";
        switch (row.kind) {
        case ControlKind::tableButton:
            EXPECT_LT(indexNamed(buttonNames, row.objectName), buttonCount) << row.objectName;
            break;
        case ControlKind::field:
            EXPECT_LT(indexNamed(fieldNames, row.objectName), fieldCount) << row.objectName;
            break;
        case ControlKind::radioGroup:
            EXPECT_LT(indexNamed(choiceNames, row.objectName), choiceCount) << row.objectName;
            break;
        default:
            break;
        }
    }
}

TEST(Controls, AHandlerReadsAnEditField) {
    for (const Control& row : controls) {
        if (row.reads) {
            EXPECT_EQ(control(*row.reads).kind, ControlKind::field) << row.objectName;
            EXPECT_NE(row.handler, nullptr) << row.objectName;
        }
    }
}

TEST(Controls, EveryButtonTheViewKnowsIsATableButton) {
    for (const std::string_view name : buttonNames) {
        const auto row = std::find_if(controls.begin(), controls.end(),
                                      [&](const Control& c) { return c.objectName == name; });
        ASSERT_NE(row, controls.end()) << name;
        EXPECT_EQ(row->kind, ControlKind::tableButton) << name;
        EXPECT_NE(row->handler, nullptr) << name;
    }
}
} // namespace

namespace {
// The key table: each key does one thing, a key works a control or runs a window command, and
// a tooltip names the key that the Keys page lists.
TEST(GameKeys, EachKeyDoesOneThingAndItsTooltipNamesIt) {
    for (const GameKey& key : gameKeys) {
        const std::string name(key.sequence.empty() ? key.listed : key.sequence);
        EXPECT_NE(key.control.has_value(), key.command != WindowCommand::none) << name;
        // One key may do one thing in the table's window and another in the hand log's.
        for (const GameKey& other : gameKeys) {
            const bool sameWindow =
                (worksIn(key.place, KeyPlace::table) && worksIn(other.place, KeyPlace::table)) ||
                (worksIn(key.place, KeyPlace::handLog) && worksIn(other.place, KeyPlace::handLog));
            EXPECT_TRUE(&key == &other || key.sequence.empty() || key.sequence != other.sequence ||
                        !sameWindow)
                << name << " is in the table twice";
        }
        // A key the toolkit handles is only told on the Keys page.
        EXPECT_EQ(key.sequence.empty(), key.command == WindowCommand::toolkit) << name;
        if (!key.tooltip.empty()) {
            ASSERT_TRUE(key.control) << name;
            const std::string ending = "(" + std::string(key.listed) + ")";
            EXPECT_EQ(key.tooltip.substr(key.tooltip.size() - ending.size()), ending) << name;
        }
        EXPECT_EQ(key.listed.empty(), key.does.empty()) << name;
    }
}

TEST(GameKeys, EveryTableButtonAndMenuItemHasAKeyOnTheKeysPage) {
    for (const Control& row : controls) {
        if (row.kind == ControlKind::tableButton || row.kind == ControlKind::menuItem) {
            const GameKey* key = keyOf(row.id);
            ASSERT_NE(key, nullptr) << row.objectName;
            EXPECT_FALSE(key->does.empty()) << row.objectName;
        }
    }
}
} // namespace
