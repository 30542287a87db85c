/*
 * Checks the JSON text from both sides: what appendJsonString and JsonLine write, and what
 * readJson takes or refuses. The escape tests compare a table of inputs with the exact bytes
 * expected, then try single bytes and random mixtures, put quotes around the result and parse it
 * with readJson. In the random test iconv decides what valid UTF-8 is, so the writer is not judged
 * by its own rules. The last tests build whole lines with JsonLine and compare the finished text,
 * spaces included.
 */
#include "tests/script_json_reader.h"
#include "tools/script/json_line.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <random>

namespace {
// Gives the contents of the string without the quotes around it, so a test that parses the result
// has to add them itself.
std::string escaped(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

struct EscapeCase {
    std::string input;
    std::string output;
};

// The NUL case gives its length, 7, because a string made from a plain literal would end at the
// zero byte. The last case is split into two literals because a hex escape takes each hex digit
// that follows: "\x80a" would be read as one escape.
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
        // The byte stands between an "a" and a whole two-byte character. Byte 0xc3, for example,
        // is followed by another 0xc3, which cannot continue it, so it must be escaped alone and
        // the character after it kept whole.
        const std::string input = "a" + std::string(1, static_cast<char>(byte)) + "\xc3\xa9z";
        const auto json = readJson("\"" + escaped(input) + "\"");
        ASSERT_TRUE(json) << "byte " << byte;
        if (byte < 0x80) {
            EXPECT_EQ(json->get<std::string>(), input) << "byte " << byte;
        }
    }
}

// The C library's own converter decides, independently of the writer, what valid UTF-8 is.
bool validUtf8(const std::string& text) {
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    std::string input = text;
    // A byte of input gives at most one UTF-32 unit of four bytes, so the conversion cannot fail
    // for want of room. The extra four bytes keep the buffer from being empty when the text is.
    std::vector<char> output(4 * input.size() + 4);
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv returns -1 both for an invalid sequence and for one cut short at the end of the input,
    // so either makes the text invalid.
    return result != static_cast<std::size_t>(-1) && inLeft == 0;
}

TEST(JsonEscape, RandomBytesGiveValidUtf8AndValidTextPassesThrough) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> plain(0x20, 0x7e);
    // The last three samples lie at the edges of what UTF-8 allows: U+D7FF and U+E000 on either
    // side of the surrogates, and U+10FFFF, the highest code point.
    const std::string samples[] = {"\xc3\xa9",     "\xe2\x82\xac", "\xf0\x9f\x82\xa1",
                                   "\xed\x9f\xbf", "\xee\x80\x80", "\xf4\x8f\xbf\xbf"};
    for (int round = 0; round < 20000; ++round) {
        std::string input;
        for (int i = length(random); i > 0; --i) {
            // About a third of the steps each add a raw byte, a whole sample or a printable ASCII
            // character, quote and backslash among them. Raw bytes thus land beside valid
            // sequences, where a lead byte may or may not find its continuation.
            switch (byte(random) % 3) {
            case 0:
                input += static_cast<char>(byte(random));
                break;
            case 1:
                input += samples[static_cast<std::size_t>(byte(random)) % std::size(samples)];
                break;
            default:
                input += static_cast<char>(plain(random));
            }
        }
        const std::string output = escaped(input);
        ASSERT_TRUE(validUtf8(output)) << output;
        const auto json = readJson("\"" + output + "\"");
        ASSERT_TRUE(json) << output;
        if (validUtf8(input)) {
            EXPECT_EQ(json->get<std::string>(), input) << output;
        }
    }
}

TEST(JsonReader, HoldsTheLinesToWhatTheDriverWrites) {
    EXPECT_TRUE(readJson(R"({"a": [1, {"a": -2}], "b": {"a": 0}, "c": "1.5"})"));
    // In turn: a key twice in the outer object, then in an inner one, a fraction, a number with an
    // exponent, which the parser holds as floating point though its value is whole, an object left
    // open, and a raw byte that is not UTF-8. The accepted line above repeats "a" too, but in
    // different objects.
    for (const char* bad : {R"({"a": 1, "a": 2})", R"({"a": {"b": 1, "b": 1}})", R"({"a": 1.5})",
                            R"({"a": [2e3]})", R"({"a": 1)", "{\"a\": \"\xff\"}"}) {
        EXPECT_FALSE(readJson(bad)) << bad;
    }
}

// Empty lists and objects are closed right after they are opened, and the member after one must
// still get its comma.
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
    EXPECT_EQ(json->at("cmd"), "money \"12\"\t");
}
} // namespace
