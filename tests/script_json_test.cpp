#include "tests/script_json_reader.h"
#include "tools/script/json_line.h"

#include <gtest/gtest.h>

namespace {
std::string escaped(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

struct EscapeCase {
    std::string input;
    std::string output;
};

const EscapeCase escapeCases[] = {
    {"you win    ", "you win    "},
    {"say \"hi\"", "say \\\"hi\\\""},
    {"a\\b", "a\\\\b"},
    {"tab\there", "tab\\there"},
    {"\n\r\b\f", "\\n\\r\\b\\f"},
    {std::string("nul\0end", 7), "nul\\u0000end"},
    {"\x01\x1f", "\\u0001\\u001f"},
    {"\x7f", "\x7f"},
    {"/", "/"},
    // Valid UTF-8 passes through unchanged, up to four bytes.
    {"caf\xc3\xa9", "caf\xc3\xa9"},
    {"\xe2\x82\xac", "\xe2\x82\xac"},
    {"\xf0\x9f\x82\xa1", "\xf0\x9f\x82\xa1"},
    // A byte of no valid sequence is written as the code point of its Latin-1 reading.
    {"12\xe9", "12\\u00e9"},
    {"\xff", "\\u00ff"},
    {"\xc3", "\\u00c3"},                                  // cut short
    {"\xc0\xaf", "\\u00c0\\u00af"},                       // overlong
    {"\xed\xa0\x80", "\\u00ed\\u00a0\\u0080"},            // a surrogate
    {"\xf4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"}, // beyond U+10FFFF
    {"\x80"
     "a",
     "\\u0080a"},
};

class JsonEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscape, WritesTheStringContents) {
    EXPECT_EQ(escaped(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Script, JsonEscape, testing::ValuesIn(escapeCases));

TEST(JsonEscape, EveryByteGivesAStringThatReadsBack) {
    // Each single byte, and each byte inside valid text, makes a well-formed JSON string; ASCII
    // and valid UTF-8 read back as they were.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string input = "a" + std::string(1, static_cast<char>(byte)) + "\xc3\xa9z";
        const auto json = readJson("\"" + escaped(input) + "\"");
        ASSERT_TRUE(json) << "byte " << byte;
        if (byte < 0x80) {
            EXPECT_EQ(json->text, input) << "byte " << byte;
        }
    }
}

TEST(JsonLine, LaysOutNestedValues) {
    JsonLine line;
    line.field("cmd", "deal").field("ignored", false).field("pot", -3);
    line.key("hole").beginObject();
    line.key("you").beginList().value("2c").value("As").endList();
    line.endObject();
    line.key("messages").beginList().endList();
    line.key("empty").beginObject().endObject();
    EXPECT_EQ(line.finish(), "{\"cmd\": \"deal\", \"ignored\": false, \"pot\": -3, "
                             "\"hole\": {\"you\": [\"2c\", \"As\"]}, \"messages\": [], "
                             "\"empty\": {}}");
}

TEST(JsonLine, EscapesKeysAndValues) {
    JsonLine line;
    line.field("cmd", "money \"12\"\t");
    const std::string text = line.finish();
    EXPECT_EQ(text, "{\"cmd\": \"money \\\"12\\\"\\t\"}");
    const auto json = readJson(text);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["cmd"].text, "money \"12\"\t");
}
} // namespace
