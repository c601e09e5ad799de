/*
 * Runs parse_decimal_amount over tables of typed texts, reading each text once with zero refused
 * and once with zero allowed. A row holds, for each of the two readings, either the expected count
 * of minor units or the reason for refusal. The currency decides how many decimals a text may
 * have: two for EUR and USD, none for JPY. A refusal for size is told apart from one for writing,
 * and a badly written text counts as the latter however large it is.
 */
#include "quillmoor/application/decimal_amount.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

namespace quillmoor::application {
namespace {

using domain::Currency;

Currency currency(std::string_view code) { return *Currency::parse(code); }

// Why a text is refused: how it is written, or its size.
enum class Refused : std::uint8_t { malformed, too_large };
// Short names that keep the tables narrow. Besides bad writing, "no" also marks a well-formed zero
// where zero is refused.
constexpr Refused no = Refused::malformed;
constexpr Refused big = Refused::too_large;

struct Case {
    std::string text;
    std::variant<std::int64_t, Refused> refusing_zero;
    std::variant<std::int64_t, Refused> allowing_zero;
};

// The alternative held by the variant chooses the checks: a number means success with that amount,
// a Refused means an error of that sort. The ASSERT lines leave only this function, so the next
// row still runs, but the second reading of this text is skipped.
void expect_case(const Case& c, std::string_view code) {
    for (bool allow_zero : {false, true}) {
        // The brackets make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE("text [" + c.text + "] " + std::string{code} + (allow_zero ? " zero allowed" : " zero refused"));
        const auto& expected = allow_zero ? c.allowing_zero : c.refusing_zero;
        const auto result = parse_decimal_amount(c.text, currency(code), allow_zero);
        if (const auto* minor = std::get_if<std::int64_t>(&expected)) {
            ASSERT_TRUE(result.has_value()) << result.error().debug();
            EXPECT_EQ(result->amount_minor, *minor);
            EXPECT_EQ(result->currency, currency(code));
        } else {
            // The amount is read only when the assertion fails, which is when the result holds
            // one.
            ASSERT_FALSE(result.has_value()) << result->amount_minor;
            const bool too_large = std::get<Refused>(expected) == Refused::too_large;
            EXPECT_EQ(beyond_amount_limit(result.error()), too_large) << result.error().debug();
            if (!too_large) {
                EXPECT_EQ(result.error().kind(), ApplicationError::Kind::InvalidDecimalAmount);
            }
        }
    }
}

// Digits are required before the separator but not after it: "12," is 1200 while ",5" is refused.
// Blanks, no-break ones included, are dropped at both ends but refused inside, and no grouping of
// thousands is accepted.
TEST(DecimalAmount, ReadsTwoDecimalCurrencies) {
    const Case cases[] = {
        {"12", 1200, 1200},
        {"12,5", 1250, 1250},
        {"12.50", 1250, 1250},
        {"  12,50 ", 1250, 1250},
        {"\t12,50\r\n", 1250, 1250},
        {"\u00A012,50\u202F", 1250, 1250},
        {"12.", 1200, 1200},
        {"12,", 1200, 1200},
        {"0012,05", 1205, 1205},
        {"0,01", 1, 1},
        {"0", no, 0},
        {"0,00", no, 0},
        {"000", no, 0},
        {"0.", no, 0},
        {"", no, no},
        {"   ", no, no},
        {",5", no, no},
        {".5", no, no},
        {",", no, no},
        {"+5", no, no},
        {"-5", no, no},
        {"-0", no, no},
        {"1 234,56", no, no},
        {"1\u00A0234,56", no, no},
        {"1.234,56", no, no},
        {"1,234.56", no, no},
        {"12,,", no, no},
        {"12,345", no, no},
        {"12,5 ", 1250, 1250},
        {"12, 5", no, no},
        {"1e3", no, no},
        {"0x10", no, no},
        {"12€", no, no},
        {"\xEF\xBC\x91", no, no},  // a full-width digit one
        // The largest amount and one minor unit more; the largest 64-bit count and figures beyond it.
        {"999999999999.99", 99'999'999'999'999, 99'999'999'999'999},
        {"000999999999999,99", 99'999'999'999'999, 99'999'999'999'999},
        {"1000000000000.00", big, big},
        {"1000000000000", big, big},
        {"92233720368547758.07", big, big},
        {"9223372036854775807", big, big},
        {"99999999999999999999999999999", big, big},
        // Written wrong whatever its size.
        {"1000000000000.001", no, no},
        {"1000000000000x", no, no},
        {"000000000000000000000000001,00", 100, 100},
    };
    for (const auto& c : cases) expect_case(c, "EUR");
    expect_case({"7,5", 750, 750}, "USD");
}

// A separator may end the text, but no digit may follow it, not even a zero: "1500," is read and
// "1500,0" is refused.
TEST(DecimalAmount, ReadsWholeYen) {
    const Case cases[] = {
        {"1500", 1500, 1500},
        {"1500.", 1500, 1500},
        {"1500,", 1500, 1500},
        {"1500,0", no, no},
        {"1500.5", no, no},
        {"0", no, 0},
        // The same count of minor units as with decimals.
        {"99999999999999", 99'999'999'999'999, 99'999'999'999'999},
        {"100000000000000", big, big},
        {"9223372036854775807", big, big},
        {"-1500", no, no},
    };
    for (const auto& c : cases) expect_case(c, "JPY");
}

}  // namespace
}  // namespace quillmoor::application
