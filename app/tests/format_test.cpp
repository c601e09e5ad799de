#include "format.hpp"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quillmoor/domain/amount_limit.hpp"
#include "regional_format.hpp"

using quillmoor::app::format::AmountSign;
using quillmoor::app::format::DateFault;
using quillmoor::app::format::format_amount_for_field;
using quillmoor::app::format::format_date;
using quillmoor::app::format::format_day_month;
using quillmoor::app::format::format_grouped_amount;
using quillmoor::app::format::format_money;
using quillmoor::app::format::parse_user_amount;
using quillmoor::app::format::parse_user_date;
using quillmoor::app::format::parse_user_date_opt;
using quillmoor::app::format::set_current_locale;
using quillmoor::app::format::unbroken;
using quillmoor::domain::CalendarDate;
using quillmoor::domain::Currency;
using quillmoor::domain::int128;

namespace {

constexpr std::uint8_t fr = 0, en = 1, es = 2, pt = 3, de = 4;

// U+2212, never the ASCII hyphen.
#define MINUS "\xE2\x88\x92"
#define EURO "\xE2\x82\xAC"
#define YEN "\xC2\xA5"
#define NBSP "\xC2\xA0"
#define NNBSP "\xE2\x80\xAF"

// Every test sets the regional format it needs and leaves the process at fr-FR.
class FormatTest : public ::testing::Test {
protected:
    void TearDown() override { set_current_locale(fr); }
};

CalendarDate date(int y, unsigned m, unsigned d) { return *CalendarDate::from_ymd(y, m, d); }

// One amount, its currency and the regional format passed in, with the text expected.
struct AmountCase {
    int128 amount;
    const char* code;
    std::uint8_t locale;
    const char* expected;
};

template <typename Format>
void expect_texts(std::span<const AmountCase> cases, Format format) {
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.amount, c.code, c.locale), c.expected)
            << static_cast<long long>(c.amount) << " " << c.code << " " << int{c.locale};
    }
}

TEST_F(FormatTest, GroupedAmountsInTheFiveFormats) {
    const AmountCase cases[] = {
        {123456789, "EUR", fr, "1 234 567,89"},
        {123456789, "EUR", en, "1,234,567.89"},
        {123456789, "EUR", es, "1.234.567,89"},
        {123456789, "EUR", pt, "1 234 567,89"},
        {123456789, "EUR", de, "1.234.567,89"},
        {123456789, "EUR", 5, "1 234 567,89"},
        {123456789, "EUR", 255, "1 234 567,89"},
        {-123456789, "EUR", en, MINUS "1,234,567.89"},
        {5, "EUR", fr, "0,05"},
        {-5, "EUR", fr, MINUS "0,05"},
        {0, "EUR", fr, "0,00"},
        {99900, "EUR", fr, "999,00"},
        {100000, "EUR", fr, "1 000,00"},
        {-100, "USD", de, MINUS "1,00"},
        {1234, "JPY", en, "1,234"},
        {1234, "JPY", fr, "1 234"},
        {-1234567, "JPY", de, MINUS "1.234.567"},
        {0, "JPY", en, "0"},
        {1234, "jpy", en, "12.34"},
        {1234, "JPYX", en, "12.34"},
        {1234, "", en, "12.34"},
        {std::numeric_limits<std::int64_t>::min(), "EUR", fr, MINUS "92 233 720 368 547 758,08"},
        // The widest amount a caller can build: the magnitude of the most negative 128-bit value.
        {std::numeric_limits<int128>::min(), "JPY", en, MINUS "170,141,183,460,469,231,731,687,303,715,884,105,728"},
    };
    expect_texts(cases, format_grouped_amount);
}

TEST_F(FormatTest, MoneyPlacesTheSymbolByFormat) {
    const AmountCase cases[] = {
        {-123456, "EUR", fr, MINUS "1 234,56 " EURO},
        {-123456, "EUR", en, MINUS EURO "1,234.56"},
        {123456, "USD", en, "$1,234.56"},
        {123456, "USD", de, "1.234,56 $"},
        {123456, "CHF", en, "CHF 1,234.56"},
        {-123456, "CHF", en, MINUS "CHF 1,234.56"},
        {123456, "CHF", fr, "1 234,56 CHF"},
        {123456, "GBP", es, "1.234,56 \xC2\xA3"},
        {123456, "GBP", en,
         "\xC2\xA3"
         "1,234.56"},
        {1234, "JPY", en, YEN "1,234"},
        {1234, "JPY", fr, "1 234 " YEN},
        {-1234, "JPY", pt, MINUS "1 234 " YEN},
        {0, "BRL", en, "BRL 0.00"},
        {0, "CAD", de, "0,00 CAD"},
        // A one-letter code has no gap; the code stands as its own symbol.
        {100, "X", en, "X1.00"},
        {100, "eur", fr, "1,00 eur"},
        {-500, "EUR", 9, MINUS "5,00 " EURO},
    };
    expect_texts(cases, format_money);
}

// Any piece of a sentence is kept on one line: an amount with its currency, a number with
// its date; every other byte (the euro sign, a no-break space already there) is kept.
TEST_F(FormatTest, AnUnbrokenPieceHasNoBlankLeft) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"1 234,56 " EURO, "1" NBSP "234,56" NBSP EURO},
        {"n° 3 (20/05/2026)", "n°" NBSP "3" NBSP "(20/05/2026)"},
        {"  a" NBSP "b ", NBSP NBSP "a" NBSP "b" NBSP},
        {"1" NNBSP "234", "1" NNBSP "234"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(unbroken(text), expected) << text;
    EXPECT_EQ(unbroken(format_money(-123456, "EUR", fr)), MINUS "1" NBSP "234,56" NBSP EURO);
}

TEST_F(FormatTest, FieldAmountIsGroupedWithNoSignOrCurrency) {
    struct Case {
        std::int64_t amount;
        const char* code;
        std::uint8_t locale;
        const char* expected;
    } cases[] = {
        {-123456, "EUR", fr, "1 234,56"},
        {-123456, "EUR", en, "1,234.56"},
        {123456, "EUR", de, "1.234,56"},
        {123456, "EUR", 7, "1 234,56"},
        {5, "USD", en, "0.05"},
        {0, "EUR", fr, "0,00"},
        {1234, "JPY", en, "1,234"},
        {-1234, "JPY", fr, "1 234"},
        {1234, "jpy", fr, "12,34"},
        {std::numeric_limits<std::int64_t>::min(), "EUR", fr, "92 233 720 368 547 758,08"},
        {std::numeric_limits<std::int64_t>::min(), "JPY", fr, "9 223 372 036 854 775 808"},
        {std::numeric_limits<std::int64_t>::max(), "EUR", en, "92,233,720,368,547,758.07"},
    };
    for (const auto& c : cases) {
        set_current_locale(c.locale);
        EXPECT_EQ(format_amount_for_field(c.amount, c.code), c.expected) << c.amount << " " << int{c.locale};
    }
}

// The minor units `text` reads to in `locale`, none when refused (always as InvalidDecimalAmount).
std::optional<std::int64_t> typed(std::uint8_t locale, std::string_view text, std::string_view code, AmountSign sign) {
    set_current_locale(locale);
    const Currency currency = *Currency::parse(code);
    const auto read = parse_user_amount(text, currency, sign);
    if (!read) {
        EXPECT_EQ(read.error().kind(), quillmoor::application::ApplicationError::Kind::InvalidDecimalAmount);
        return std::nullopt;
    }
    EXPECT_EQ(read->currency, currency);
    return read->amount_minor;
}

TEST_F(FormatTest, WhatEveryFormatShowsReadsBackAsTyped) {
    constexpr std::int64_t largest = quillmoor::domain::largest_amount_minor;
    const std::int64_t amounts[] = {0, 5, 99900, 100000, 210000, 800000, 123456789, largest, -5, -210000, -largest};
    for (std::uint8_t locale = 0; locale < 5; ++locale) {
        for (const char* code : {"EUR", "JPY"}) {
            for (const std::int64_t amount : amounts) {
                const std::string grouped = format_grouped_amount(amount, code, locale);
                SCOPED_TRACE(grouped + " " + code + " " + std::to_string(locale));
                EXPECT_EQ(typed(locale, grouped, code, AmountSign::any), amount);
                // The same digits grouped by the spaces a keyboard or another program types.
                for (const char* space : {" ", NBSP, NNBSP}) {
                    std::string respaced;
                    const char own = locale == en ? ',' : locale == es || locale == de ? '.' : ' ';
                    for (const char c : grouped) c == own ? respaced.append(space) : respaced.append(1, c);
                    EXPECT_EQ(typed(locale, respaced, code, AmountSign::any), amount) << respaced;
                }
                set_current_locale(locale);
                const std::string plain = format_amount_for_field(amount, code);
                EXPECT_EQ(typed(locale, plain, code, AmountSign::zero_or_more), amount < 0 ? -amount : amount);
            }
        }
    }
}

TEST_F(FormatTest, TypedAmountsReadInTheCurrentFormatOnly) {
    constexpr auto any = AmountSign::any;
    constexpr auto positive = AmountSign::positive;
    constexpr auto zero_or_more = AmountSign::zero_or_more;
    constexpr std::nullopt_t refused = std::nullopt;
    struct Case {
        std::uint8_t locale;
        const char* text;
        std::optional<std::int64_t> expected;
        AmountSign sign = positive;
        const char* code = "EUR";
    };
    const Case cases[] = {
        // fr-FR (pt-PT reads the same): spaces group, the comma marks the decimals.
        {fr, "2 100,00", 210000},
        {fr, "8" NBSP "000,00", 800000},
        {fr, "8" NNBSP "000,00", 800000},
        {fr, "1 234 567,89", 123456789},
        {fr, " 2 100,00\t", 210000},
        {fr, "2100", 210000},
        {fr, "12,5", 1250},
        {fr, "12,", 1200},
        {fr, "0012,05", 1205},
        {fr, "12.50", 1250},  // the point groups nothing here: a keypad's decimal mark
        {fr, "1 234.56", 123456},
        {fr, "1.234,56", refused},  // two decimal marks
        {fr, "1,234.56", refused},
        {fr, "12,5,0", refused},
        {fr, "12 34,00", refused},  // a group of two
        {fr, "1 2345", refused},
        {fr, "1234 567", refused},  // a first group of four
        {fr, "1  234", refused},
        {fr, " 234", 23400},  // the leading space is trimmed
        {fr, "1 234 ,56", refused},
        {fr, "1 234" NBSP "567", refused},  // two kinds of separator
        {fr, "2 100,0 0", refused},
        {fr, "12,345", refused},  // three decimals
        {fr, ",5", refused},
        {fr, "", refused},
        {fr, "   ", refused},
        {fr, "12a", refused},
        {fr, "1e3", refused},
        {fr, "12,50 " EURO, refused},
        {fr, EURO "12", refused},
        {fr, "\xEF\xBC\x91", refused},  // a full-width digit one
        // A "+" says what the field takes; nothing may stand after it but the digits.
        {fr, "+5", 500, any},
        {fr, "+ 5", refused, any},
        {fr, "--5", refused, any},
        {fr, "- 5", refused, any},
        {fr, "5-", refused, any},
        {fr, "(5)", refused, any},
        {fr, MINUS "1 234,56", -123456, any},
        {fr, "-120,50", -12050, any},
        {fr, "-0", 0, any},
        {fr, "-5", refused, zero_or_more},
        {fr, MINUS "5", refused, positive},
        {fr, "0,00", refused, positive},
        {fr, "0,00", 0, zero_or_more},
        {fr, "0", 0, any},
        // The largest amount, one cent more, and the largest 64-bit count of cents.
        {fr, "999 999 999 999,99", quillmoor::domain::largest_amount_minor},
        {fr, "1 000 000 000 000,00", refused},
        {fr, "92 233 720 368 547 758,07", refused},
        {fr, "99 999 999 999 999 999 999", refused},
        {pt, "2 100,00", 210000},
        {pt, "12.50", 1250},
        {pt, "1.234,56", refused},
        // en-US: the comma groups, the point marks the decimals.
        {en, "2,100.00", 210000},
        {en, "2 100.00", 210000},
        {en, "1,234", 123400},
        {en, "12.5", 1250},
        {en, "12,50", refused},  // a group of two, not decimals
        {en, "1,23", refused},
        {en, "1,,234", refused},
        {en, "1.234,56", refused},
        {en, "1 234,567.00", refused},
        {en, "1.2.3", refused},
        {en, "12.345", refused},
        // es-ES and de-DE: the point groups, the comma marks the decimals.
        {es, "2.100,00", 210000},
        {de, "8.000,00", 800000},
        {de, "1.234.567,89", 123456789},
        {de, "1.234", 123400},
        {de, "2 100,00", 210000},
        {de, "12.5", refused},  // a group of one, not decimals
        {de, "1,234.56", refused},
        {de, "1.23,00", refused},
        {es, "12,50", 1250},
        {es, "12.50", refused},
        {de, MINUS "1.234,56", -123456, any},
        // Whole yen: no decimals, whatever the format.
        {fr, "1 500", 1500, positive, "JPY"},
        {fr, "1500,", 1500, positive, "JPY"},
        {fr, "1500,5", refused, positive, "JPY"},
        {fr, "1.500", refused, positive, "JPY"},
        {en, "1,500", 1500, positive, "JPY"},
        {de, "1.500", 1500, positive, "JPY"},
        {de, "1.500,0", refused, positive, "JPY"},
        {fr, "99 999 999 999 999", quillmoor::domain::largest_amount_minor, positive, "JPY"},
        {fr, "100 000 000 000 000", refused, any, "JPY"},
        {fr, "9 223 372 036 854 775 807", refused, positive, "JPY"},
        // A format past the five reads as fr-FR.
        {9, "2 100,00", 210000},
        {9, "2,100.00", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{"["} + c.text + "] " + c.code + " locale " + std::to_string(c.locale) + " sign " +
                     std::to_string(static_cast<int>(c.sign)));
        EXPECT_EQ(typed(c.locale, c.text, c.code, c.sign), c.expected);
    }
}

// A refused amount is told apart when another format reads it with its own group mark: the
// grouping, not the figure, is then what was not read.
TEST_F(FormatTest, ARefusedAmountGroupedAsAnotherFormatIsToldApart) {
    struct Case {
        std::uint8_t locale;
        const char* text;
        bool grouped;
    };
    const Case cases[] = {
        {fr, "1.234,56", true},
        {fr, "12,345", true},
        {fr, "1,234.56", true},
        {pt, "1.234.567,89", true},
        {en, "1.234,56", true},
        {de, "1,234.56", true},
        {de, "12,345.00", true},
        // The decimal comma of a format that groups with spaces, under en-US.
        {en, "1 234,5", true},
        {en, "1,5", true},
        // Read as typed, or refused for something else than its grouping.
        {fr, "1 234,56", false},
        {fr, "12,34", false},
        {fr, "1 234,567", false},
        {fr, "abc", false},
        {fr, "1,2,5", false},
        {de, "1.234,56", false},
        {en, "", false},
    };
    const Currency eur = *Currency::parse("EUR");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{"["} + c.text + "] locale " + std::to_string(c.locale));
        set_current_locale(c.locale);
        EXPECT_EQ(quillmoor::app::format::grouped_as_another_format(c.text, eur), c.grouped);
    }
}

TEST_F(FormatTest, DatesAndDayMonthFollowTheCurrentFormat) {
    struct Case {
        std::uint8_t locale;
        const char* full;
        const char* short_form;
    } cases[] = {
        {fr, "05/03/2025", "05/03"}, {en, "03/05/2025", "03/05"}, {es, "05/03/2025", "05/03"},
        {pt, "05/03/2025", "05/03"}, {de, "05.03.2025", "05.03"}, {6, "05/03/2025", "05/03"},
    };
    for (const auto& c : cases) {
        set_current_locale(c.locale);
        EXPECT_EQ(format_date(date(2025, 3, 5)), c.full) << int{c.locale};
        EXPECT_EQ(format_day_month(date(2025, 3, 5)), c.short_form) << int{c.locale};
    }
    set_current_locale(fr);
    EXPECT_EQ(format_date(date(7, 12, 31)), "31/12/0007");
}

TEST_F(FormatTest, TypedDatesReadInTheFormatThenAsYearMonthDay) {
    struct Case {
        std::uint8_t locale;
        const char* text;
        std::optional<CalendarDate> expected;
    } cases[] = {
        {fr, " 05/03/2025 ", date(2025, 3, 5)},
        {fr, "\t05/03/2025\xE2\x80\x83", date(2025, 3, 5)},  // Unicode white space (em space) is trimmed
        {fr, "2025-03-05", date(2025, 3, 5)},
        {fr, "5/3/2025", date(2025, 3, 5)},
        {fr, "2025-3-5", date(2025, 3, 5)},
        {fr, "25-3-5", std::nullopt},
        {fr, "29/02/2024", date(2024, 2, 29)},
        {fr, "5/3/0025", date(25, 3, 5)},
        {fr, "01/01/02025", date(2025, 1, 1)},
        {fr, "31/02/2025", std::nullopt},
        {fr, "29/02/2025", std::nullopt},
        {fr, "05/03/2025a", std::nullopt},
        {fr, "005/03/2025", std::nullopt},
        {fr, "05/13/2025", std::nullopt},
        {fr, "00/03/2025", std::nullopt},
        {fr, "05/03/", std::nullopt},
        {fr, "05 /03/2025", std::nullopt},
        {fr, "+5/03/2025", std::nullopt},
        {fr, "05/03/99999999999999999999", std::nullopt},
        {fr, "", std::nullopt},
        {fr, "   ", std::nullopt},
        {fr, "2025-03-05 10:00", std::nullopt},
        {en, "05/03/2025", date(2025, 5, 3)},
        {en, "13/03/2025", std::nullopt},
        {en, "2025-03-05", date(2025, 3, 5)},
        {es, "05/03/2025", date(2025, 3, 5)},
        {pt, "05/03/2025", date(2025, 3, 5)},
        {de, "05.03.2025", date(2025, 3, 5)},
        {de, "05/03/2025", std::nullopt},
        {de, "2025-03-05", date(2025, 3, 5)},
        {9, "05/03/2025", date(2025, 3, 5)},
    };
    for (const auto& c : cases) {
        set_current_locale(c.locale);
        const auto parsed = parse_user_date(c.text);
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.text << " " << int{c.locale};
        if (parsed && c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
        }
        EXPECT_EQ(parse_user_date_opt(c.text), c.expected) << c.text << " " << int{c.locale};
    }
}

// A year of two digits is the one the household means, within the hundred years around
// today; one of one or three digits is refused, in every regional format and as
// year-month-day.
TEST_F(FormatTest, ATwoDigitYearIsReadAroundToday) {
    struct Case {
        std::uint8_t locale;
        const char* text;
        CalendarDate today;
        std::expected<CalendarDate, DateFault> expected;
    };
    const CalendarDate today = date(2027, 1, 2);
    const auto refused = [](DateFault fault) { return std::unexpected(fault); };
    const std::vector<Case> cases{
        {fr, "1/1/27", today, date(2027, 1, 1)},
        {en, "1/1/27", today, date(2027, 1, 1)},
        {en, "12/31/26", today, date(2026, 12, 31)},
        {es, "15/6/80", today, date(1980, 6, 15)},
        {pt, "29/02/28", today, date(2028, 2, 29)},
        {de, "1.1.27", today, date(2027, 1, 1)},
        {de, "31.12.99", today, date(1999, 12, 31)},
        // Fifty years ahead is the last year read forward; the next is a century back.
        {fr, "01/01/77", today, date(2077, 1, 1)},
        {fr, "01/01/78", today, date(1978, 1, 1)},
        {fr, "01/01/00", today, date(2000, 1, 1)},
        {fr, "01/01/30", date(2090, 6, 1), date(2130, 1, 1)},
        {fr, "01/01/41", date(2090, 6, 1), date(2041, 1, 1)},
        {fr, "01/01/40", date(2090, 6, 1), date(2140, 1, 1)},
        // A day that the year read does not hold.
        {de, "29.2.27", today, refused(DateFault::no_such_day)},
        {fr, "1/1/7", today, refused(DateFault::partial_year)},
        {en, "1/1/202", today, refused(DateFault::partial_year)},
        {de, "1.1.202", today, refused(DateFault::partial_year)},
        // Year-month-day takes the year whole: "05-03-25" is no day first.
        {fr, "202-01-01", today, refused(DateFault::not_a_date)},
        {fr, "05-03-25", today, refused(DateFault::not_a_date)},
        {fr, "0027-01-01", today, date(27, 1, 1)},
        // Four digits are the year as written.
        {fr, "15/6/2026", today, date(2026, 6, 15)},
        {fr, "01/01/0027", today, date(27, 1, 1)},
    };
    for (const Case& c : cases) {
        set_current_locale(c.locale);
        const auto read = parse_user_date(c.text, c.today);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text << " in format " << int{c.locale};
        if (read) {
            EXPECT_EQ(*read, *c.expected) << c.text << " in format " << int{c.locale};
        } else {
            EXPECT_EQ(read.error().fault, c.expected.error()) << c.text << " in format " << int{c.locale};
        }
    }
}

TEST_F(FormatTest, AFormattedDateReadsBackInEveryFormat) {
    for (std::uint8_t locale = 0; locale < 5; ++locale) {
        set_current_locale(locale);
        for (const CalendarDate d : {date(2025, 3, 5), date(2024, 12, 31), date(1, 1, 1), date(9999, 12, 31)}) {
            EXPECT_EQ(parse_user_date_opt(format_date(d)), d) << int{locale} << " " << d.to_iso();
        }
    }
}

// What a window shows of its regional format (a field's example, the order and separator of a
// typed date's hint and of a picked day) is what the program writes and reads in that format,
// an unknown format included (taken as fr-FR).
TEST_F(FormatTest, TheWindowsRegionalFormatShowsWhatTheProgramWritesAndReads) {
    quillmoor::app::RegionalFormat shown(nullptr);
    for (const std::uint8_t locale : {fr, en, es, pt, de, std::uint8_t{6}}) {
        shown.set_locale_index(locale);
        SCOPED_TRACE(int{locale});
        for (const int hundredths : {0, 145, 12542, 50000, 35000000}) {
            for (const bool grouped : {true, false}) {
                const std::string example = shown.decimal_example(hundredths, locale, grouped).toStdString();
                EXPECT_EQ(typed(locale, example, "EUR", AmountSign::zero_or_more), hundredths) << example;
            }
        }
        set_current_locale(locale);
        const std::string day = "05", month = "03", year = "2025";
        const std::string separator = shown.date_separator().toStdString();
        const std::string hinted = shown.month_first() ? month + separator + day + separator + year
                                                       : day + separator + month + separator + year;
        EXPECT_EQ(hinted, format_date(date(2025, 3, 5)));
    }
    EXPECT_EQ(shown.decimal_example(12542, en).toStdString(), "125.42");
    EXPECT_EQ(shown.decimal_example(12542, de).toStdString(), "125,42");
    EXPECT_EQ(shown.decimal_example(35000000, fr, false).toStdString(), "350000,00");
    EXPECT_EQ(shown.decimal_example(35000000, en, false).toStdString(), "350000.00");
    EXPECT_EQ(shown.decimal_example(35000000, de, false).toStdString(), "350000,00");
}

}  // namespace
