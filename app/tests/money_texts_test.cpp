// Every place that shows a money figure shows it as `format::format_money` writes it, in
// each of the five regional formats: one look per format on every screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/dashboard_controller/dashboard_rows.hpp"
#include "controllers/financial_calendar_controller/calendar_cells.hpp"
#include "format.hpp"
#include "quillmoor/domain/account.hpp"

namespace {

using namespace quillmoor;
namespace format = app::format;
using app::DataLanguage;

domain::Currency currency(const char* code) { return *domain::Currency::parse(code); }

struct Amount {
    std::int64_t minor;
    const char* code;
};

const std::vector<Amount> amounts = {
    {142740, "EUR"}, {999, "EUR"}, {-123456, "USD"}, {0, "CHF"}, {-98765, "GBP"}, {1234, "JPY"},
};

// The accounts page and the side bar read the same account record.
application::accounts_overview::AccountsOverview overview_of(const Amount& amount) {
    auto account =
        domain::Account::create(domain::EntityId::generate(), domain::EntityId::generate(), "Compte",
                                domain::AccountType::Checking, currency(amount.code), {domain::EntityId::generate()});
    application::accounts_overview::AccountsOverview overview;
    overview.accounts.push_back({*account, domain::Money{currency(amount.code), amount.minor}, {}});
    return overview;
}

class MoneyTexts : public ::testing::TestWithParam<std::uint8_t> {
protected:
    void SetUp() override { format::set_current_locale(GetParam()); }
    void TearDown() override { format::set_current_locale(0); }
};

TEST_P(MoneyTexts, EveryPlaceShowsTheOneMoneyText) {
    const std::uint8_t locale = GetParam();
    for (const Amount& amount : amounts) {
        const QString expected = QString::fromStdString(format::format_money(amount.minor, amount.code, locale));
        SCOPED_TRACE(expected.toStdString());

        const auto accounts = app::controllers::accounts_controller::page_texts(overview_of(amount), amount.code,
                                                                                DataLanguage::French, locale);
        ASSERT_EQ(accounts.rows.size(), 1U);
        EXPECT_EQ(accounts.rows[0].balance_money, expected) << "account row (side bar, accounts table)";
        ASSERT_EQ(accounts.totals.size(), 1U);
        EXPECT_EQ(accounts.totals[0].amount_text, expected) << "accounts total";

        const domain::Money money{currency(amount.code), amount.minor};
        const QString signed_text = app::controllers::dashboard_rows::signed_money_text(money, locale);
        EXPECT_EQ(signed_text, amount.minor > 0 ? QStringLiteral("+") + expected : expected) << "dashboard";

        // The calendar's short form of a large sum places the currency as the full text does.
        const std::int64_t large = amount.minor < 0 ? -250000000 : 250000000;
        const std::string compact =
            app::controllers::financial_calendar_controller::compact_amount_text(large, amount.code, "full");
        const std::string figure =
            std::string{large < 0 ? "\xE2\x88\x92" : "+"} + (std::string{amount.code} == "JPY" ? "250M" : "2,5M");
        const std::string us_figure =
            std::string{large < 0 ? "\xE2\x88\x92" : "+"} + (std::string{amount.code} == "JPY" ? "250M" : "2.5M");
        EXPECT_EQ(compact,
                  "\xE2\x89\x88" + format::with_currency(locale == 1 ? us_figure : figure, amount.code, locale))
            << "calendar cell";
    }
}

INSTANTIATE_TEST_SUITE_P(FiveFormats, MoneyTexts, ::testing::Values(0, 1, 2, 3, 4));

// The routine that places the currency, over the five formats: the United States put the
// symbol first (after the sign), the others after the figure with a space.
TEST(MoneyTextsCurrency, PlacedByRegionalFormat) {
    struct Case {
        std::uint8_t locale;
        const char* figure;
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {0, "1 427,40", "EUR", "1 427,40 \xE2\x82\xAC"},
        {1, "1,427.40", "EUR",
         "\xE2\x82\xAC"
         "1,427.40"},
        {1,
         "\xE2\x88\x92"
         "9.99",
         "USD", "\xE2\x88\x92$9.99"},
        {1, "+2.5M", "CHF", "+CHF 2.5M"},
        {2, "1.427,40", "EUR", "1.427,40 \xE2\x82\xAC"},
        {3, "1 427,40", "GBP", "1 427,40 \xC2\xA3"},
        {4, "1.427,40", "USD", "1.427,40 $"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format::with_currency(c.figure, c.code, c.locale), c.expected);
    }
}

}  // namespace
