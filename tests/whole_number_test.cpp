/*
 * Runs tables of texts through the signed and the unsigned number parser and compares each result
 * with the expected number, or with nullopt where the text must be refused. The accepted rows
 * reach the limits of 32 bits, and refused rows lie one step beyond them.
 */
#include "core/whole_number.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
struct WholeNumberCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// 2147483648 does not fit an int, so the lowest value is written as -2147483647 - 1.
const WholeNumberCase wholeNumberCases[] = {
    {"0", 0},
    {"1200", 1200},
    {"+500", 500},
    {"-7", -7},
    {"0042", 42},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"+-5", std::nullopt},
    {"12a", std::nullopt},
    {"abc", std::nullopt},
    {" 500", std::nullopt},
    {"500 ", std::nullopt},
    {"1 000", std::nullopt},
    {"1.5", std::nullopt},
    {"0x10", std::nullopt},
};
} // namespace

TEST(WholeNumber, ReadsOnlyASignAndDecimalDigitsWithin32Bits) {
    for (const WholeNumberCase& c : wholeNumberCases) {
        EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(WholeNumber, AZeroByteEndsNothing) {
    using namespace std::string_view_literals;
    // The sv suffix keeps zero bytes inside the length. The literals are split because "\05" would
    // be read as one octal escape; joined from two pieces, the text is two bytes, a zero and the
    // digit 5.
    for (const std::string_view text : {"5000\0junk"sv, "5000\0"sv,
                                        "\0"sv
                                        "5"sv,
                                        "-\0"sv
                                        "1"sv}) {
        EXPECT_EQ(parseWholeNumber(text), std::nullopt) << text.size() << " bytes";
    }
}

namespace {
struct UnsignedCase {
    const char* text;
    std::optional<std::uint32_t> value;
};

// "-0" is refused although its value would fit: the sign itself is what the unsigned parser does
// not take.
const UnsignedCase unsignedCases[] = {
    {"0", 0u},
    {"77", 77u},
    {"0042", 42u},
    {"4294967295", 4294967295u},
    {"4294967296", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"+5", std::nullopt},
    {"-1", std::nullopt},
    {"-0", std::nullopt},
    {" 5", std::nullopt},
    {"5 ", std::nullopt},
    {"5x", std::nullopt},
};
} // namespace

// The clock and the item numbers of a script and a replay take no sign.
TEST(WholeNumber, AnUnsignedNumberIsDigitsOnlyWithin32Bits) {
    for (const UnsignedCase& c : unsignedCases) {
        EXPECT_EQ(parseUnsignedNumber(c.text), c.value) << '"' << c.text << '"';
    }
}
