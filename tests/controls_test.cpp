// The control table: the driver finds a table button, an edit field and a radio group by the
// control's name among the ids the view knows, so each such row must name one of them.
#include "core/view_ids.h"
#include "flow/controls.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
TEST(Controls, RowsNameTheViewsButtonsFieldsAndGroups) {
    for (const Control& row : controls) {
        EXPECT_EQ(&control(row.id), &row) << row.name << " is out of its place in the table";
        switch (row.kind) {
        case ControlKind::tableButton:
            EXPECT_LT(indexNamed(buttonNames, row.name), buttonCount) << row.name;
            break;
        case ControlKind::field:
            EXPECT_LT(indexNamed(fieldNames, row.name), fieldCount) << row.name;
            break;
        case ControlKind::radioGroup:
            EXPECT_LT(indexNamed(choiceNames, row.name), choiceCount) << row.name;
            break;
        default:
            break;
        }
    }
}

TEST(Controls, AHandlerReadsAnEditField) {
    for (const Control& row : controls) {
        if (row.reads) {
            EXPECT_EQ(control(*row.reads).kind, ControlKind::field) << row.name;
            EXPECT_NE(row.handler, nullptr) << row.name;
        }
    }
}

TEST(Controls, EveryButtonTheViewKnowsIsATableButton) {
    for (const std::string_view name : buttonNames) {
        const auto row = std::find_if(controls.begin(), controls.end(),
                                      [&](const Control& c) { return c.name == name; });
        ASSERT_NE(row, controls.end()) << name;
        EXPECT_EQ(row->kind, ControlKind::tableButton) << name;
        EXPECT_NE(row->handler, nullptr) << name;
    }
}
} // namespace
