/*
 * Checks the rows that mortgage_payment_rows returns for a household and a date range: ordinary
 * posted transactions newest first, followed by mortgage payments reduced to their interest and
 * insurance. The tests write rows through the ledger fixture, read them through rows() and mostly
 * compare the numbers taken back out of the ids. They cover how a payment's category is chosen,
 * what is left out, ranges longer than a page, and failures, where one bad row must fail the whole
 * list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::storage {
namespace {

using namespace testing;
using application::ApplicationError;
using domain::DomainError;
using domain::StandardTransaction;

class PostedTransactionRowsTest : public LedgerRowsTest {
protected:
    // Despite the name of the call below, the result also holds the ordinary posted transactions.
    // The defaults span the year 2024, in which most cases put their rows.
    Result<std::vector<StandardTransaction>> rows(std::string_view from = "2024-01-01",
                                                  std::string_view to = "2024-12-31") {
        return transaction_page::mortgage_payment_rows(*database, id(kHome), date(from), date(to));
    }
    static std::vector<int> numbers(const std::vector<StandardTransaction>& list) {
        std::vector<int> out;
        // The last group of an id starts at offset 24, after groups of 8, 4, 4 and 4 digits with
        // their dashes. Its zero-padded decimal number is what the helpers were given:
        // "000000002200" gives 2200.
        for (const auto& item : list) out.push_back(std::stoi(item.header().id().to_string().substr(24)));
        return out;
    }
};

TEST_F(PostedTransactionRowsTest, MortgagePaymentCountsOnlyItsInterestAndInsurance) {
    standard(100, "2024-03-01", -4000, {{kFood, -4000}});
    // 900.00 = 700.00 principal + 180.00 interest + 20.00 insurance.
    mortgage_payment(101, "2024-03-05", 70000, 18000, kDining, 2000);
    standard(102, "2024-03-09", 9000, {{kSalary, 9000}});

    auto list = rows();
    ASSERT_TRUE(list) << list.error().debug();
    // The ordinary rows newest first, then the payments.
    ASSERT_EQ(numbers(*list), (std::vector<int>{102, 100, 101}));
    // By date the payment of 5 March would stand between 102 and 100; it comes last because
    // payments are appended after the ordinary rows.
    const StandardTransaction& payment = (*list)[2];
    EXPECT_EQ(payment.header().label(), "Loan");
    EXPECT_EQ(payment.header().transaction_date(), date("2024-03-05"));
    EXPECT_EQ(payment.header().status(), domain::TransactionStatus::Posted);
    EXPECT_EQ(payment.header().household_id(), id(kHome));
    // The 180.00 of interest and 20.00 of insurance, negative as spending. The 700.00 of principal
    // repays the debt and is not counted.
    const domain::Money spent{domain::Currency::parse("EUR").value(), -20000};
    // The entry keeps its stored id, number 10101, and its account, while its amount is the
    // reduced one.
    EXPECT_EQ(payment.entry(), (domain::TransactionEntry{id(10101), id(101), id(kMain), spent}));
    ASSERT_EQ(payment.splits().size(), 1u);
    // The synthetic split has no row of its own and reuses the entry's id.
    EXPECT_EQ(payment.splits()[0], (domain::TransactionSplit{id(10101), id(10101), id(kDining), spent}));
    // The ordinary rows come back as stored.
    EXPECT_EQ((*list)[1].splits().at(0).category_id, id(kFood));
}

// One way of finding a payment's category. An empty own_category means that the payment names
// none, and an empty expected means that no split may appear.
struct CategoryCase {
    const char* name;
    std::optional<int> own_category;
    bool preset_exists;
    std::optional<int> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const CategoryCase& c, std::ostream* out) { *out << c.name; }

class PaymentCategoryTest : public PostedTransactionRowsTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(PaymentCategoryTest, ComesFromItsRowElseThePreset) {
    const CategoryCase& c = GetParam();
    // Clearing the key leaves the category itself in place, so it can no longer be found as the
    // preset.
    if (!c.preset_exists) arrange("UPDATE categories SET preset_key = NULL WHERE id = " + q(kMortgageCat));
    mortgage_payment(101, "2024-03-05", 70000, 18000, c.own_category);
    auto list = rows();
    ASSERT_TRUE(list) << list.error().debug();
    ASSERT_EQ(list->size(), 1u);
    // The amount is the interest whatever the category, so a payment without one still counts as
    // spending.
    EXPECT_EQ((*list)[0].entry().amount.amount_minor, -18000);
    if (c.expected) {
        ASSERT_EQ((*list)[0].splits().size(), 1u);
        EXPECT_EQ((*list)[0].splits()[0].category_id, id(*c.expected));
        // The single split carries the full reduced amount, so entry and split agree.
        EXPECT_EQ((*list)[0].splits()[0].amount.amount_minor, -18000);
    } else {
        // The payment is still listed when no category is found; it just has no split.
        EXPECT_TRUE((*list)[0].splits().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, PaymentCategoryTest,
                         ::testing::Values(CategoryCase{"OwnCategoryWinsOverThePreset", kDining, true, kDining},
                                           CategoryCase{"PresetWithoutOwnCategory", std::nullopt, true, kMortgageCat},
                                           CategoryCase{"NeitherGivesNoSplit", std::nullopt, false, std::nullopt},
                                           CategoryCase{"OwnCategoryWithoutPreset", kFood, false, kFood}),
                         [](const ::testing::TestParamInfo<CategoryCase>& info) {
                             return std::string{info.param.name};
                         });

TEST_F(PostedTransactionRowsTest, PaymentsOfPrincipalOnlyAreLeftOut) {
    mortgage_payment(101, "2024-03-05", 70000, 0);
    // Without a breakdown a payment is all principal.
    mortgage_payment(102, "2024-04-05", 70000, 0, std::nullopt, 0, false);
    // No interest, but 5.00 of insurance is enough to keep the payment in the list.
    mortgage_payment(103, "2024-05-05", 70000, 0, std::nullopt, 500);
    auto list = rows();
    ASSERT_TRUE(list) << list.error().debug();
    EXPECT_EQ(numbers(*list), (std::vector<int>{103}));
    EXPECT_EQ((*list)[0].entry().amount.amount_minor, -500);
}

// The rows lie just inside or outside each rule: 104 and 105 miss the year by one day on either
// side, and 109 falls on its last day.
TEST_F(PostedTransactionRowsTest, LeavesOutWhatIsNotPostedSpendingOfTheRange) {
    standard(100, "2024-03-01", -100);
    standard(101, "2024-03-02", -100, {}, "planned");
    transfer(102, "2024-03-03", -500);
    asset_transfer(103, "2024-03-04");
    standard(104, "2023-12-31", -100);
    standard(105, "2025-01-01", -100);
    mortgage_payment(106, "2024-03-05", 70000, 18000);
    mortgage_payment(107, "2025-01-05", 70000, 18000);
    // A cancelled payment: the cancellation repeats its breakdown.
    mortgage_payment(108, "2024-02-05", 70000, 18000);
    // clang-format off
    arrange("INSERT INTO mortgage_payment_cancellations VALUES "
            "(" + q(80) + ", " + q(108) + ", " + q(60) + ", '2024-02-05', " + q(61) + ", "
            "10000000, 70000, 18000, 0, 88000, 9930000, 'EUR', CURRENT_TIMESTAMP);");
    // clang-format on
    standard(109, "2024-12-31", -100);

    auto list = rows();
    ASSERT_TRUE(list) << list.error().debug();
    // 109 shows that the end date is part of the range. 106 is older than 109 but newer than 100,
    // and still comes last as a payment.
    EXPECT_EQ(numbers(*list), (std::vector<int>{109, 100, 106}));
}

TEST_F(PostedTransactionRowsTest, LongRangesComeBackWholeAcrossPages) {
    // 1,201 posted transactions, five per day: three pages of 500.
    // clang-format off
    arrange("WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 2200) "
            "INSERT INTO transactions "
            "SELECT printf('a0000000-0000-4000-8000-%012d', x), " + q(kHome) + ", "
            "date('2020-01-01', '+' || ((x - 1000) / 5) || ' days'), 'posted', 'Bulk', 'standard' FROM n;"
            "WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 2200) "
            "INSERT INTO transaction_entries "
            "SELECT printf('a0000000-0000-4000-8000-%012d', x + 100000), "
            "printf('a0000000-0000-4000-8000-%012d', x), " + q(kMain) + ", -100, 'EUR' FROM n;");
    // clang-format on
    mortgage_payment(101, "2020-06-05", 70000, 18000);
    auto list = rows("2020-01-01", "2020-12-31");
    ASSERT_TRUE(list) << list.error().debug();
    const auto got = numbers(*list);
    // The 1,201 ordinary rows and the payment.
    ASSERT_EQ(got.size(), 1202u);
    // The size alone could hide one row missed and another repeated. Newest first, the first page
    // ends at 1701 while 1700 has the same date, so going on by date alone would lose or repeat
    // rows.
    EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), got.size());
    EXPECT_EQ(got.front(), 2200);
    EXPECT_EQ(got[1200], 1000);
    EXPECT_EQ(got.back(), 101);
}

TEST_F(PostedTransactionRowsTest, FailuresFailTheWholeList) {
    // Made without a breakdown, so that the one with the extreme numbers can be inserted by hand
    // below.
    mortgage_payment(101, "2024-03-05", 70000, 0, std::nullopt, 0, false);
    // A breakdown beyond 64 bits, as a file written before such sums were refused may hold.
    // clang-format off
    arrange_beyond_range("INSERT INTO mortgage_payment_details VALUES "
            "(" + q(101) + ", " + q(61) + ", " + q(60) + ", '2024-03-05', "
            "10000000, 70000, 9223372036854775807, 1, 9930000, 'EUR');");
    // clang-format on
    auto overflow = rows();
    // The interest is the largest 64-bit value and the insurance is 1, so their sum does not fit.
    // The read must refuse it and not wrap round to a negative amount.
    ASSERT_FALSE(overflow);
    // Asserted before the next line, which follows the pointer to the domain error.
    ASSERT_EQ(overflow.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(overflow.error().domain_error()->kind(), DomainError::Kind::MoneyOverflow);

    // A bad row on a page ends the walk before the payments are read.
    entry(200, "2024-02-30", -1, kMain, "EUR", "standard", "Bad");
    auto bad_page = rows();
    ASSERT_FALSE(bad_page);
    // The overflowing payment is still stored. Getting a Repository error and not the Domain one
    // shows that the pages are read first.
    EXPECT_EQ(bad_page.error().kind(), ApplicationError::Kind::Repository);
}

}  // namespace
}  // namespace quillmoor::storage
