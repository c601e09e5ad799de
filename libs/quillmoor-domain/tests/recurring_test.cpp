/*
 * Exercises recurring rules from creation to dated occurrences. The fixture supplies one
 * household, two EUR accounts and an expense and an income category, and its rule() helper builds
 * the standard rules that later tests turn into transfers or expand over a date window. Refusal
 * tests often feed input that breaks several rules at once, so the expected error also fixes the
 * order of the checks. The later tests pass dated revisions of one rule to
 * recurring_occurrences_between, then read an occurrence's amount from the side of different
 * accounts.
 */
#include "quillmoor/domain/recurring.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;
using F = RecurringFrequency;

// These three helpers unwrap the parse result at once, so they suit literals that are meant to
// parse, not input under test.
Currency cur(std::string_view code) { return Currency::parse(code).value(); }
// Amounts are in minor units: eur(-5000) is 50.00 EUR going out.
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
CalendarDate d(std::string_view iso) { return CalendarDate::parse_iso(iso).value(); }

// Keeps the order of the occurrences, so comparing with a list of texts checks the sorting as well
// as the dates, and a failure prints readable days.
std::vector<std::string> iso_dates(const std::vector<RecurringOccurrence>& occurrences) {
    std::vector<std::string> out;
    for (const auto& o : occurrences) out.push_back(o.occurrence_date.to_iso());
    return out;
}

// GoogleTest builds a new fixture for each test, so ids are never shared between tests. Members
// are initialised in the order they are declared: household must stay first, because the accounts
// and categories below are created from its id.
struct RecurringFixture : ::testing::Test {
    EntityId household = EntityId::generate();
    Account checking = account(household, "EUR");
    Account savings = account(household, "EUR");
    Category rent = category(household, CategoryKind::Expense);
    Category salary = category(household, CategoryKind::Income);

    // The household and currency are parameters so that a test can also build an account that
    // breaks one of the two rules, or both.
    static Account account(EntityId owner_household, std::string_view currency) {
        return Account::create(EntityId::generate(), owner_household, "Compte", AccountType::Checking, cur(currency),
                               {EntityId::generate()})
            .value();
    }
    static Category category(EntityId owner_household, CategoryKind kind) {
        return Category::create(EntityId::generate(), owner_household, "Catégorie", kind).value();
    }
    // Builds a rule on checking without a category. That makes a positive one usable for
    // check_transfer, which refuses a rule that has a category. Without an end the rule is
    // open-ended, and the default amount is money going out.
    RecurringRule rule(F frequency, std::string_view start, std::optional<std::string_view> end = {},
                       std::int64_t amount = -5000, bool active = true) const {
        // The result is unwrapped directly, so callers must pass a non-zero amount and an end that
        // is not before the start.
        return RecurringRule::create(EntityId::generate(), household, checking, "Loyer", eur(amount), std::nullopt,
                                     frequency, d(start), end ? std::optional{d(*end)} : std::nullopt, active)
            .value();
    }
};

TEST_F(RecurringFixture, CreateKeepsTrimmedLabelAndIds) {
    const auto id = EntityId::generate();
    // Start and end fall on the same day, the shortest range allowed. The negative amount is money
    // out, so it needs an expense category such as rent.
    const auto made = RecurringRule::create(id, household, checking, "  Loyer  ", eur(-80000), rent, F::Monthly,
                                            d("2025-01-05"), d("2025-01-05"), true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id(), id);
    EXPECT_EQ(made->label(), "Loyer");
    EXPECT_EQ(made->account_id(), checking.id());
    EXPECT_EQ(made->category_id(), rent.id());
    // A created rule is standard; it becomes a transfer later, through check_transfer or
    // with_stored_kind.
    EXPECT_FALSE(made->rule_kind().is_transfer());
    EXPECT_EQ(made->rule_kind().as_str(), "standard");
    // The mirror case: a positive amount goes with an income category, and the missing end date is
    // accepted.
    EXPECT_TRUE(RecurringRule::create(id, household, checking, "Salaire", eur(250000), salary, F::Monthly,
                                      d("2025-01-05"), std::nullopt, true));
}

// The order is account household, zero amount, account currency, label, date range, category
// household, category kind. The first cases also break rules that come later in this list, so
// swapping two checks would change the error they report.
TEST_F(RecurringFixture, CreateChecksInOrder) {
    const auto stranger_account = account(EntityId::generate(), "USD");
    const auto usd_account = account(household, "USD");
    // An income category on purpose: next to an amount of -5000 it breaks the kind rule too, so
    // the household error proves that the household is looked at first.
    const auto stranger_category = category(EntityId::generate(), CategoryKind::Income);
    // One character over the limit of 200.
    const std::string long_label(201, 'x');
    struct Case {
        const char* what;
        // Points at the locals above or at fixture members, which outlive the table.
        const Account* account;
        std::string label;
        std::int64_t amount;
        std::optional<Category> category;
        std::string_view end;
        DomainError error;
    };
    // Ends are measured against the fixed start of 2025-01-01 used in the loop: 2024-12-31 is one
    // day too early, while 2026-01-01 leaves the range valid so that the category checks are
    // reached.
    const std::vector<Case> cases{
        {"household first", &stranger_account, long_label, 0, stranger_category, "2024-01-01",
         K::RecurringAccountHouseholdMismatch},
        {"zero amount", &usd_account, long_label, 0, std::nullopt, "2024-01-01", K::InvalidRecurringAmount},
        {"account currency", &usd_account, long_label, -5000, std::nullopt, "2024-01-01",
         DomainError::currency_mismatch("USD", "EUR")},
        {"label", &checking, long_label, -5000, stranger_category, "2024-01-01",
         DomainError::too_long(K::InvalidTransactionLabel, 200)},
        {"blank label", &checking, " \t ", -5000, std::nullopt, "2026-01-01",
         DomainError::too_long(K::InvalidTransactionLabel, 200)},
        {"date range", &checking, "Loyer", -5000, stranger_category, "2024-12-31", K::InvalidRecurringDateRange},
        {"category household", &checking, "Loyer", -5000, stranger_category, "2026-01-01",
         K::RecurringCategoryHouseholdMismatch},
        {"income category for money out", &checking, "Loyer", -5000, salary, "2026-01-01",
         K::RecurringCategoryKindMismatch},
        {"expense category for money in", &checking, "Loyer", 5000, rent, "2026-01-01",
         K::RecurringCategoryKindMismatch},
    };
    for (const auto& c : cases) {
        const auto made = RecurringRule::create(EntityId::generate(), household, *c.account, c.label, eur(c.amount),
                                                c.category, F::Monthly, d("2025-01-01"), d(c.end), true);
        // Stops here on an unexpected success, before error() is read from a result that holds a
        // rule.
        ASSERT_FALSE(made) << c.what;
        EXPECT_EQ(made.error(), c.error) << c.what << ": " << made.error().debug();
    }
}

// from_row receives bare ids instead of an account and a category, so it has nothing to compare
// households, currencies or category kinds with. That is why a USD amount on random ids loads
// here. Amount, label and dates are still checked, in that order.
TEST_F(RecurringFixture, FromRowChecksAmountLabelAndDatesOnly) {
    const auto make = [&](std::int64_t amount, std::string_view label, std::string_view end) {
        return RecurringRule::from_row(EntityId::generate(), household, EntityId::generate(), label,
                                       Money{cur("USD"), amount}, EntityId::generate(), F::Weekly, d("2025-01-01"),
                                       d(end), false);
    };
    // These calls mend one thing at a time. Amount 0, a blank label and an early end give the
    // amount error; with amount 1 the label error shows, and with label "x" the date error.
    EXPECT_EQ(make(0, "", "2024-01-01").error(), DomainError{K::InvalidRecurringAmount});
    EXPECT_EQ(make(1, "", "2024-01-01").error(), DomainError::too_long(K::InvalidTransactionLabel, 200));
    EXPECT_EQ(make(1, "x", "2024-01-01").error(), DomainError{K::InvalidRecurringDateRange});
    // The end equals the start, and the label is trimmed just as in create.
    const auto made = make(1, " Epargne ", "2025-01-01");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->label(), "Epargne");
    EXPECT_FALSE(made->rule_kind().is_transfer());
    // from_row has no parameter for the kind and yields a standard rule, so the stored kind is put
    // on afterwards. This returns a new rule directly rather than a result that could hold an
    // error.
    const auto transfer = made->with_stored_kind(RecurringRuleKind::transfer(savings.id()));
    EXPECT_EQ(transfer.rule_kind().destination_account_id(), savings.id());
    EXPECT_EQ(RecurringRuleKind::parse("transfer"), RecurringRuleKind::Transfer);
    // Parsing is case-sensitive, so the text must match the stored form exactly.
    EXPECT_FALSE(RecurringRuleKind::parse("Transfer"));
    EXPECT_EQ(RecurringFrequency::parse("yearly"), RecurringFrequency{F::Yearly});
    EXPECT_FALSE(RecurringFrequency::parse("daily"));
}

// check_transfer takes a standard rule and returns a new one whose kind holds the destination
// account. The destination must share the household and currency and differ from the rule's own
// account; the amount must be positive and the category absent.
TEST_F(RecurringFixture, CheckTransfer) {
    // A transfer is stated as a positive amount. Its direction comes from the two accounts, and
    // the minus for the source account appears when signed_amount_for_account is called.
    const auto positive = rule(F::Monthly, "2025-01-01", std::nullopt, 10000);
    const auto transfer = positive.check_transfer(savings);
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->rule_kind().destination_account_id(), savings.id());
    EXPECT_EQ(transfer->rule_kind().as_str(), "transfer");

    // A positive amount has to be paired with an income category to get through create, which
    // leaves the category as the one thing check_transfer can object to.
    const auto with_category = RecurringRule::create(EntityId::generate(), household, checking, "Prime", eur(10000),
                                                     salary, F::Yearly, d("2025-01-01"), std::nullopt, true)
                                   .value();
    struct Case {
        const char* what;
        RecurringRule rule;
        Account destination;
        DomainError error;
    };
    // The first destination breaks both the household and the currency rule, which shows their
    // order. The other cases break one rule apiece.
    const std::vector<Case> cases{
        {"household before currency", positive, account(EntityId::generate(), "USD"),
         K::RecurringAccountHouseholdMismatch},
        {"currency", positive, account(household, "USD"), DomainError::currency_mismatch("EUR", "USD")},
        {"own account", positive, checking, K::SameTransferAccount},
        {"money out", rule(F::Monthly, "2025-01-01", std::nullopt, -100), savings, K::InvalidTransferAmount},
        {"category", with_category, savings, K::TransactionKindMismatch},
    };
    for (const auto& c : cases) {
        const auto checked = c.rule.check_transfer(c.destination);
        ASSERT_FALSE(checked) << c.what;
        EXPECT_EQ(checked.error(), c.error) << c.what << ": " << checked.error().debug();
    }
}

TEST_F(RecurringFixture, CheckMortgageTerms) {
    const auto with_category = RecurringRule::create(EntityId::generate(), household, checking, "Prêt", eur(-1), rent,
                                                     F::Monthly, d("2025-01-01"), std::nullopt, true)
                                   .value();
    // The terms replace the rule's amount, here -1 by -123456, and drop its category, while
    // with_category itself stays unchanged for the refusals below.
    const auto checked = with_category.check_mortgage_terms(eur(-123456));
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->amount(), eur(-123456));
    EXPECT_FALSE(checked->category_id());

    // The amount is positive because check_transfer would refuse it otherwise.
    const auto transfer = rule(F::Monthly, "2025-01-01", std::nullopt, 100).check_transfer(savings).value();
    // USD 5 has the wrong sign as well, so this also shows that the currency is compared first.
    EXPECT_EQ(with_category.check_mortgage_terms(Money{cur("USD"), 5}).error(),
              DomainError{K::MortgageCurrencyMismatch});
    // The new amount must be strictly negative: 0 is refused just like 5 on the next line.
    EXPECT_EQ(with_category.check_mortgage_terms(eur(0)).error(), DomainError{K::InvalidMortgageDetails});
    EXPECT_EQ(with_category.check_mortgage_terms(eur(5)).error(), DomainError{K::InvalidMortgageDetails});
    // The amount of -5 is fine here; the refusal comes from the rule being a transfer.
    EXPECT_EQ(transfer.check_mortgage_terms(eur(-5)).error(), DomainError{K::InvalidMortgageDetails});
}

TEST_F(RecurringFixture, WithStartDate) {
    const auto bounded = rule(F::Monthly, "2025-01-15", "2025-06-15");
    // The start may move as far as the end date itself, which leaves a one-day range. One day
    // later, 2025-06-16, the start would pass the end and the call is refused.
    EXPECT_EQ(bounded.with_start_date(d("2025-06-15"))->start_date(), d("2025-06-15"));
    EXPECT_EQ(bounded.with_start_date(d("2025-06-16")).error(), DomainError{K::InvalidRecurringDateRange});
    // Without an end date there is no upper bound to respect, so a move of several years passes.
    EXPECT_EQ(rule(F::Monthly, "2025-01-15").with_start_date(d("2030-01-01"))->start_date(), d("2030-01-01"));
}

// Dates are counted from the start date, not from the previous occurrence. A rule starting on 31
// January gives 28 February and then 31 March again; stepping from 28 February would stay on the
// 28th. Likewise a yearly rule from 2024-02-29 falls on 28 February until 2028, when the 29th
// returns.
TEST_F(RecurringFixture, OccurrenceDates) {
    struct Case {
        const char* what;
        F frequency;
        std::string_view start;
        // The end date is inclusive: with an end of 2025-03-15, the occurrence on that day is kept
        // and April's is not.
        std::optional<std::string_view> end;
        // Both bounds are inclusive, so a window from 2025-02-15 to 2025-02-15 still finds that
        // day. If from lies after to, the list is empty and not an error. Dates before from are
        // skipped without moving the rhythm: weekly from 2025-01-01, seen from 2025-01-02,
        // continues on 2025-01-08.
        std::string_view from, to;
        // Near the end of the calendar the list simply stops: monthly from 9999-11-30 gives two
        // dates, since the next one would fall in the year 10000.
        std::vector<std::string> dates;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"month ends come back to the 31st", F::Monthly, "2025-01-31", std::nullopt, "2025-01-01", "2025-06-30", {"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30", "2025-05-31", "2025-06-30"}},
        {"leap February", F::Monthly, "2024-01-30", std::nullopt, "2024-02-01", "2024-03-31", {"2024-02-29", "2024-03-30"}},
        {"day before from is skipped", F::Monthly, "2025-01-15", std::nullopt, "2025-03-20", "2025-05-15", {"2025-04-15", "2025-05-15"}},
        {"end date", F::Monthly, "2025-01-15", "2025-03-15", "2025-01-01", "2025-12-31", {"2025-01-15", "2025-02-15", "2025-03-15"}},
        {"end date before from", F::Monthly, "2025-01-15", "2025-03-15", "2025-04-01", "2025-12-31", {}},
        {"to before start", F::Monthly, "2025-01-15", std::nullopt, "2024-01-01", "2025-01-14", {}},
        {"from after to", F::Monthly, "2025-01-15", std::nullopt, "2025-05-01", "2025-04-01", {}},
        {"one-day range on the date", F::Monthly, "2025-01-15", std::nullopt, "2025-02-15", "2025-02-15", {"2025-02-15"}},
        {"year crossing", F::Monthly, "2024-11-30", std::nullopt, "2024-12-01", "2025-03-01", {"2024-12-30", "2025-01-30", "2025-02-28"}},
        {"weekly after start", F::Weekly, "2025-01-01", std::nullopt, "2025-01-02", "2025-01-22", {"2025-01-08", "2025-01-15", "2025-01-22"}},
        {"weekly on an occurrence", F::Weekly, "2025-01-01", std::nullopt, "2025-01-08", "2025-01-14", {"2025-01-08"}},
        {"weekly from before start", F::Weekly, "2025-01-01", std::nullopt, "2024-12-01", "2025-01-08", {"2025-01-01", "2025-01-08"}},
        {"leap day yearly", F::Yearly, "2024-02-29", std::nullopt, "2025-01-01", "2028-12-31", {"2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"}},
        {"yearly before from this year", F::Yearly, "2020-06-10", std::nullopt, "2025-06-11", "2027-06-10", {"2026-06-10", "2027-06-10"}},
        {"monthly stops after 9999", F::Monthly, "9999-11-30", std::nullopt, "9999-01-01", "9999-12-31", {"9999-11-30", "9999-12-30"}},
        {"yearly stops after 9999", F::Yearly, "9998-03-01", std::nullopt, "9998-01-01", "9999-12-31", {"9998-03-01", "9999-03-01"}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(iso_dates(rule(c.frequency, c.start, c.end).occurrences_between(d(c.from), d(c.to))), c.dates)
            << c.what;
}

TEST_F(RecurringFixture, OccurrencesCarryTheRuleValues) {
    // The occurrence of a transfer keeps the rule's positive amount and names the source account;
    // the destination travels inside the kind.
    const auto r = rule(F::Monthly, "2025-01-15", std::nullopt, 10000).check_transfer(savings).value();
    const auto occurrences = r.occurrences_between(d("2025-01-01"), d("2025-01-31"));
    // Must be an ASSERT: the next line indexes the first element.
    ASSERT_EQ(occurrences.size(), 1u);
    EXPECT_EQ(occurrences[0], (RecurringOccurrence{r.id(), d("2025-01-15"), checking.id(), "Loyer", eur(10000),
                                                   RecurringRuleKind::transfer(savings.id()), std::nullopt}));
}

// The window would hold weekly dates starting on 2025-01-01 if the rule were active, so the
// inactive flag alone empties both results.
TEST_F(RecurringFixture, InactiveRuleHasNoOccurrence) {
    const auto inactive = rule(F::Weekly, "2025-01-01", std::nullopt, -5000, false);
    EXPECT_TRUE(inactive.occurrences_between(d("2025-01-01"), d("2025-12-31")).empty());
    EXPECT_FALSE(inactive.first_occurrence_from(d("2025-01-01")));
}

// The search covers a limited window ahead of the given date and returns an empty optional when no
// occurrence falls in it.
TEST_F(RecurringFixture, FirstOccurrenceFrom) {
    // The rule's day 31 does not exist in February, so it falls on the last day of the month.
    EXPECT_EQ(rule(F::Monthly, "2025-01-31").first_occurrence_from(d("2025-02-01")), d("2025-02-28"));
    EXPECT_EQ(rule(F::Weekly, "2025-01-01").first_occurrence_from(d("2025-01-02")), d("2025-01-08"));
    // The window reaches 370 days ahead, inclusive: 2024-05-27 to 2025-05-27 is 365 days, and five
    // more reach 1 June. That is enough for an active yearly rule that has already started, whose
    // dates are at most 366 days apart.
    EXPECT_EQ(rule(F::Yearly, "2025-06-01").first_occurrence_from(d("2024-05-27")), d("2025-06-01"));  // 370 days
    EXPECT_FALSE(rule(F::Yearly, "2025-06-01").first_occurrence_from(d("2024-05-26")));                // 371 days
    // The March date was the 10th, one day before the search begins, and the end date rules out
    // April.
    EXPECT_FALSE(rule(F::Monthly, "2025-01-10", "2025-03-10").first_occurrence_from(d("2025-03-11")));
    EXPECT_FALSE(rule(F::Weekly, "2025-01-01")
                     .first_occurrence_from(
                         CalendarDate::from_ymd(CalendarDate::max_year, 12, 30).value()));  // window end out of range
}

// Each pair holds a version of the rule and the date it takes effect; a version applies until the
// day before the next one takes effect. Here the first covers March up to the 31st with -5000, and
// the second covers April and May with -6000.
TEST_F(RecurringFixture, RevisionsChangeOnlyTheirOwnRange) {
    const auto first = rule(F::Monthly, "2025-01-31");
    // Reusing the id of first makes this a revision of the same rule rather than a second rule.
    const auto second = RecurringRule::from_row(first.id(), household, checking.id(), "Loyer révisé", eur(-6000),
                                                std::nullopt, F::Monthly, d("2025-01-31"), std::nullopt, true)
                            .value();
    // Given out of order: the sort by effective date puts them back.
    const auto occurrences = recurring_occurrences_between({{second, d("2025-04-01")}, {first, d("2025-01-01")}},
                                                           d("2025-03-01"), d("2025-05-31"));
    ASSERT_EQ(iso_dates(occurrences), (std::vector<std::string>{"2025-03-31", "2025-04-30", "2025-05-31"}));
    EXPECT_EQ(occurrences[0].amount, eur(-5000));
    EXPECT_EQ(occurrences[1].amount, eur(-6000));
    EXPECT_EQ(occurrences[1].label, "Loyer révisé");
    // The id stays the same across revisions, so occurrences from both versions still lead back to
    // one rule.
    EXPECT_EQ(occurrences[2].recurring_rule_id, first.id());
}

// The old version runs until 2025-03-14 and the moved one from 2025-03-15, so March holds both the
// 10th and the 25th. Neither version's dates leak into the range of the other.
TEST_F(RecurringFixture, RevisionMovingTheAnchorShiftsOnlyItsRange) {
    const auto first = rule(F::Monthly, "2025-01-10");
    // The new start lies in January, but 2025-01-25 and 2025-02-25 stay out of the result because
    // this version takes effect in mid-March.
    const auto moved = first.with_start_date(d("2025-01-25")).value();
    const auto occurrences = recurring_occurrences_between({{first, d("2025-01-01")}, {moved, d("2025-03-15")}},
                                                           d("2025-01-01"), d("2025-04-30"));
    EXPECT_EQ(iso_dates(occurrences),
              (std::vector<std::string>{"2025-01-10", "2025-02-10", "2025-03-10", "2025-03-25", "2025-04-25"}));
}

// When two versions take effect on the same day, the one given later replaces the other entirely.
// Expanding both would give four occurrences for January and February instead of two, so the order
// of the input matters for ties.
TEST_F(RecurringFixture, SameEffectiveDateLaterRevisionWins) {
    const auto a = rule(F::Monthly, "2025-01-10", std::nullopt, -1);
    const auto b = RecurringRule::from_row(a.id(), household, checking.id(), "B", eur(-2), std::nullopt, F::Monthly,
                                           d("2025-01-10"), std::nullopt, true)
                       .value();
    const auto occurrences =
        recurring_occurrences_between({{a, d("2025-01-01")}, {b, d("2025-01-01")}}, d("2025-01-01"), d("2025-02-28"));
    ASSERT_EQ(occurrences.size(), 2u);
    for (const auto& o : occurrences) EXPECT_EQ(o.amount, eur(-2));
    // A revision taking effect after `to`, and the window clipped by `from`.
    EXPECT_EQ(iso_dates(recurring_occurrences_between({{a, d("2025-01-01")}, {b, d("2026-01-01")}}, d("2025-02-01"),
                                                      d("2025-03-31"))),
              (std::vector<std::string>{"2025-02-10", "2025-03-10"}));
    // No revisions means no occurrences, not an error.
    EXPECT_TRUE(recurring_occurrences_between({}, d("2025-01-01"), d("2025-12-31")).empty());
}

// An occurrence stores one amount, and this method gives it the sign seen by the account asked
// about: for a transfer of 250, the source sees -250 and the destination 250. The result has two
// layers: the outer one reports an overflow, the inner optional is empty when the account takes no
// part.
TEST_F(RecurringFixture, SignedAmountForAccount) {
    const auto transfer = rule(F::Monthly, "2025-01-01", std::nullopt, 250).check_transfer(savings).value();
    // A window of one day, the start date itself, yields exactly the occurrence needed; at(0)
    // would throw on an empty list.
    const auto occurrence = transfer.occurrences_between(d("2025-01-01"), d("2025-01-01")).at(0);
    EXPECT_EQ(occurrence.signed_amount_for_account(checking.id()).value(), eur(-250));
    EXPECT_EQ(occurrence.signed_amount_for_account(savings.id()).value(), eur(250));
    EXPECT_EQ(occurrence.signed_amount_for_account(EntityId::generate()).value(), std::nullopt);

    // A standard amount already carries its sign, so its own account gets it unchanged, and
    // another account of the same household gets nothing.
    const auto standard = rule(F::Monthly, "2025-01-01", std::nullopt, -80000);
    const auto paid = standard.occurrences_between(d("2025-01-01"), d("2025-01-01")).at(0);
    EXPECT_EQ(paid.signed_amount_for_account(checking.id()).value(), eur(-80000));
    EXPECT_EQ(paid.signed_amount_for_account(savings.id()).value(), std::nullopt);

    // A copy is edited by hand, because check_transfer would refuse a negative amount.
    auto extreme = occurrence;
    extreme.amount = eur(std::numeric_limits<std::int64_t>::min());
    // The source side has to negate the amount, and the lowest 64-bit value, -2^63, has no
    // positive counterpart, as the maximum is 2^63 - 1. The destination side needs no negation and
    // still succeeds.
    EXPECT_EQ(extreme.signed_amount_for_account(checking.id()).error(), DomainError{K::MoneyOverflow});
    EXPECT_EQ(extreme.signed_amount_for_account(savings.id()).value(), extreme.amount);
}

}  // namespace
