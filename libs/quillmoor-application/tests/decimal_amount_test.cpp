#include "quillmoor/application/decimal_amount.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace quillmoor::application {
namespace {

using domain::Currency;

Currency currency(std::string_view code) { return *Currency::parse(code); }

struct Case {
    std::string text;
    std::optional<std::int64_t> refusing_zero;  // no value: refused
    std::optional<std::int64_t> allowing_zero;
};

void expect_case(const Case& c, std::string_view code) {
    for (bool allow_zero : {false, true}) {
        SCOPED_TRACE("text [" + c.text + "] " + std::string{code} + (allow_zero ? " zero allowed" : " zero refused"));
        const auto expected = allow_zero ? c.allowing_zero : c.refusing_zero;
        const auto result = parse_decimal_amount(c.text, currency(code), allow_zero);
        if (expected) {
            ASSERT_TRUE(result.has_value()) << result.error().debug();
            EXPECT_EQ(result->amount_minor, *expected);
            EXPECT_EQ(result->currency, currency(code));
        } else {
            ASSERT_FALSE(result.has_value()) << result->amount_minor;
            EXPECT_EQ(result.error().kind(), ApplicationError::Kind::InvalidDecimalAmount);
        }
    }
}

constexpr std::nullopt_t no = std::nullopt;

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
        {"92233720368547758.07", INT64_MAX, INT64_MAX},
        {"92233720368547758.08", no, no},
        {"92233720368547758.1", no, no},
        {"92233720368547759", no, no},
        {"9223372036854775807", no, no},   // fits the integer read, not the scaling
        {"99999999999999999999", no, no},  // the integer read itself overflows
        {"000000000000000000000000001,00", 100, 100},
    };
    for (const auto& c : cases) expect_case(c, "EUR");
    expect_case({"7,5", 750, 750}, "USD");
}

TEST(DecimalAmount, ReadsWholeYen) {
    const Case cases[] = {
        {"1500", 1500, 1500},
        {"1500.", 1500, 1500},
        {"1500,", 1500, 1500},
        {"1500,0", no, no},
        {"1500.5", no, no},
        {"0", no, 0},
        {"9223372036854775807", INT64_MAX, INT64_MAX},
        {"9223372036854775808", no, no},
        {"-1500", no, no},
    };
    for (const auto& c : cases) expect_case(c, "JPY");
}

}  // namespace
}  // namespace quillmoor::application
