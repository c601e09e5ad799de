// The guards and views of assets, financial asset events, liabilities, mortgages and
// posted mortgage payments: each case writes one statement on top of a household
// with a financial asset, a mortgage and two posted payments, and expects success,
// a trigger's exact message or a constraint failure. The mortgage adjustment
// windows and the effective views are played through in full.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "quillmoor/testing/schema_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::case_name;
using testing::GuardCase;
using testing::kCheck;
using testing::kForeignKey;
using testing::kOk;
using testing::kUnique;
using testing::TempDir;
using testing::TestDb;
using testing::with_uuids;

// The @names stand for ids that `with_uuids` fills in, and one name gives the same id in separate
// statements. Amounts are in minor units, so -50000 is 500.00 out. Many expected values depend on
// these rows: the fund has a valuation and a movement, so its next history line is number 3; the
// car and the car loan have no valuation, so their currency can still change; the second loan has
// no rule, so one can still be attached. Parents come before the rows that refer to them.
constexpr const char* kBase = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann'), (@bob, @home, 'Bob');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'),
    (@dollars, @home, 'Dollars', 'checking', 'USD');
INSERT INTO categories (id, household_id, name, kind, preset_key) VALUES
    (@loan_cat, @home, 'Mortgage', 'expense', 'credits_et_emprunts.credit_immobilier'),
    (@food, @home, 'Food', 'expense', NULL);

INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@flat, @home, 'Flat', 'EUR', '2020-01-01', 30000000, 0, 'real_estate'),
    (@car, @home, 'Car', 'EUR', NULL, NULL, 0, 'vehicle'),
    (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset'),
    (@fund2, @home, 'Other fund', 'EUR', NULL, NULL, 0, 'financial_asset');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES
    (@flat, @ann, 0), (@car, @ann, 0), (@fund, @ann, 0), (@fund2, @bob, 0);
INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES
    (@flat_v1, @flat, '2024-01-15', 31000000, 'EUR'),
    (@fund_v1, @fund, '2024-03-15', 100000, 'EUR'),
    (@fund2_v1, @fund2, '2024-02-01', 1000, 'EUR'),
    (@fund2_v2, @fund2, '2024-02-01', 1200, 'EUR');

-- 500.00 moved from the main account into the fund on 20 March.
INSERT INTO transactions VALUES (@buy, @home, '2024-03-20', 'posted', 'To fund', 'asset_transfer');
INSERT INTO transaction_entries VALUES (@buy_e, @buy, @main, -50000, 'EUR');
INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date,
                                       amount_minor, currency, correction_of, operation_key)
VALUES (@buy_m, @fund, @buy, @buy_e, @main, '2024-03-20', 50000, 'EUR', NULL, @op_buy);

-- The bank side of a reversal of that movement, ready for its movement row.
INSERT INTO transactions VALUES (@back, @home, '2024-03-20', 'posted', 'From fund', 'asset_transfer');
INSERT INTO transaction_entries VALUES (@back_e, @back, @main, 50000, 'EUR');

INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@loan_rule, @home, @main, 'Loan', -100000, 'EUR', NULL, 'monthly', '2023-02-05', NULL, 1, 'standard', NULL),
    (@spare_rule, @home, @main, 'Spare', -5, 'EUR', NULL, 'monthly', '2023-02-05', NULL, 1, 'standard', NULL),
    (@usd_rule, @home, @dollars, 'Dollar', -5, 'USD', NULL, 'monthly', '2023-02-05', NULL, 1, 'standard', NULL);

INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@house_loan, @home, 'House loan', 'mortgage', 'EUR', 20000000, '2023-01-05', @flat, 0),
    (@second_loan, @home, 'Second loan', 'mortgage', 'EUR', 1000000, '2023-01-05', NULL, 0),
    (@car_loan, @home, 'Car loan', 'car_loan', 'EUR', NULL, NULL, NULL, 0);
INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES
    (@house_loan, @ann, 0), (@second_loan, @ann, 0), (@car_loan, @ann, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@house_loan, 20000000, 9800000, 'EUR', '2023-01-05', 240, 100000, 5, @main, 300, 'Bank', @loan_rule),
    (@second_loan, 1000000, 1000000, 'EUR', '2023-01-05', 120, 10000, 5, @main, NULL, NULL, NULL);

-- An observed debt of 100,000.00, then two posted payments of 1,000.00 that
-- produced the valuations 99,000.00 and 98,000.00.
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@lv0, @house_loan, '2024-01-05', 10000000, 'EUR'),
    (@lv1, @house_loan, '2024-02-05', 9900000, 'EUR'),
    (@lv2, @house_loan, '2024-03-05', 9800000, 'EUR');
INSERT INTO transactions VALUES
    (@pay_feb, @home, '2024-02-05', 'posted', 'Loan', 'standard'),
    (@pay_mar, @home, '2024-03-05', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES
    (@pay_feb_e, @pay_feb, @main, -100000, 'EUR'), (@pay_mar_e, @pay_mar, @main, -100000, 'EUR');
INSERT INTO recurring_postings VALUES
    (@loan_rule, '2024-02-05', @pay_feb, @lv1), (@loan_rule, '2024-03-05', @pay_mar, @lv2);
)sql";

// A data file with every migration and the base rows, copied for each case.
const std::filesystem::path& base_file() {
    // A function-local static, so the migrations and base rows are run once, on the first call,
    // and later cases pay just for a file copy. The returned reference stays valid because the
    // template lives until the program ends.
    static const testing::SchemaTemplate base{kBase};
    return base.path();
}

// Shared base of the table-driven suites. A `GuardCase` holds a name, setup SQL that must succeed,
// the statement under test, the expected outcome, and optionally a query with the value it must
// then return. Deriving a class for each table gives it a suite name and parameters of its own.
class GuardTest : public ::testing::TestWithParam<GuardCase> {
protected:
    // Works on a copy of the base file, so a case cannot see the rows of another and cases can run
    // alone or in any order.
    void run() { testing::run_guard_case(base_file(), GetParam()); }
};

// The copy lives in `dir`, so the directory must outlive the returned database.
TestDb open_copy(const TempDir& dir) { return testing::open_copy(base_file(), dir); }

// Names its columns, so the tuples appended to it must keep this order. Strings at namespace scope
// in one source file are initialised from top to bottom: this one has to stay above `kReversal`
// and the case table, which are built from it.
const std::string kMovementInsert =
    "INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date, "
    "amount_minor, currency, correction_of, operation_key) VALUES ";

// The reversal of the fund's movement, with its bank side from the base rows.
const std::string kReversal = kMovementInsert +
                              "(@back_m, @fund, @back, @back_e, @main, '2024-03-20', -50000, 'EUR', "
                              "@buy_m, @op_back)";

// A second movement of 200.00 into the fund on 22 March, bank side included.
constexpr const char* kTopUpBank = R"sql(
INSERT INTO transactions VALUES (@top, @home, '2024-03-22', 'posted', 'To fund', 'asset_transfer');
INSERT INTO transaction_entries VALUES (@top_e, @top, @main, -20000, 'EUR');
)sql";

// Financial and other assets, their valuations and history lines.
class AssetsSchema : public GuardTest {};
// The reversal cases probe both sides of two date limits. The movement is dated 20 March: a
// reconciliation of the main account on 20 March blocks its reversal, one on 19 March does not. A
// valuation entered later for 20 March blocks it as well, while one for 21 March does not. A
// second reversal of the same movement passes the other checks and then meets the uniqueness
// constraint.
TEST_P(AssetsSchema, Guard) { run(); }

// One message covers many rules, so each case that expects it differs from an accepted movement in
// one respect. The bank entry must be the exact opposite (-20000 for a movement of 20000, so 30000
// fails), posted, of the same date and in an asset transfer; the asset must be financial and not
// archived. A reversal must undo the full amount on the original date, and cannot itself be
// reversed.
const std::string kInvalidMovement = "invalid financial asset movement";
const std::string kEventOrders =
    "SELECT group_concat(event_order, ',') FROM (SELECT event_order FROM asset_events WHERE asset_id = @car "
    "ORDER BY event_order)";

// clang-format off
const GuardCase kAssets[] = {
    {"second_vehicle_valuation_on_a_date_refused",
     "INSERT INTO asset_valuations VALUES (@car_v1, @car, '2024-01-01', 900000, 'EUR');",
     "INSERT INTO asset_valuations VALUES (@car_v2, @car, '2024-01-01', 800000, 'EUR')",
     "nonfinancial asset already has a valuation on this date"},
    {"same_day_observations_of_financial_asset_kept_in_order", "",
     "INSERT INTO asset_valuations VALUES (@fund2_v3, @fund2, '2024-02-01', 1300, 'EUR')", kOk,
     "SELECT group_concat(event_order, ',') FROM (SELECT event_order FROM asset_events WHERE asset_id = @fund2 "
     "ORDER BY event_order)",
     "1,2,3"},
    {"valuation_in_other_currency_refused", "",
     "INSERT INTO asset_valuations VALUES (@car_v1, @car, '2024-01-01', 1, 'USD')",
     "asset valuation currency mismatch"},
    {"valuation_on_30_february_refused", "",
     "INSERT INTO asset_valuations VALUES (@car_v1, @car, '2024-02-30', 1, 'EUR')", kCheck},
    {"negative_valuation_refused", "", "INSERT INTO asset_valuations VALUES (@car_v1, @car, '2024-02-29', -1, 'EUR')",
     kCheck},
    {"currency_change_after_valuation_refused", "", "UPDATE assets SET currency = 'USD' WHERE id = @flat",
     "asset currency is locked after valuation"},
    {"currency_change_without_valuation_accepted", "", "UPDATE assets SET currency = 'USD' WHERE id = @car", kOk},
    {"leaving_financial_kind_with_same_day_observations_refused", "",
     "UPDATE assets SET kind = 'other' WHERE id = @fund2", "same-day observations require a financial asset"},
    {"kind_change_after_movement_refused", "", "UPDATE assets SET kind = 'other' WHERE id = @fund",
     "financial asset kind and currency are locked after movement"},
    {"currency_change_after_movement_refused", "", "UPDATE assets SET currency = 'USD' WHERE id = @fund",
     "financial asset kind and currency are locked after movement"},
    {"same_kind_and_currency_after_movement_accepted", "",
     "UPDATE assets SET kind = 'financial_asset', currency = 'EUR', name = 'Renamed' WHERE id = @fund", kOk},
    {"unknown_kind_refused", "", "UPDATE assets SET kind = 'boat' WHERE id = @car", kCheck},
    {"acquisition_on_30_february_refused", "", "UPDATE assets SET acquisition_date = '2023-02-30' WHERE id = @car",
     kCheck},
    {"negative_acquisition_cost_refused", "", "UPDATE assets SET acquisition_cost_minor = -1 WHERE id = @car", kCheck},
    {"owner_with_missing_person_refused", "", "INSERT INTO asset_owners VALUES (@car, @nobody, 1)",
     "asset owner must belong to asset household"},
    {"two_owners_at_one_position_refused", "", "INSERT INTO asset_owners VALUES (@car, @bob, 0)", kUnique},
    {"movement_accepted_with_its_history_line", kTopUpBank,
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-22', 20000, 'EUR', NULL, @op_top)", kOk,
     "SELECT event_kind || ' ' || event_order FROM asset_events WHERE id = @top_m", "movement 3"},
    {"movement_with_bank_entry_not_opposite_refused", kTopUpBank,
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-22', 30000, 'EUR', NULL, @op_top)",
     kInvalidMovement},
    {"movement_with_planned_bank_transaction_refused",
     "INSERT INTO transactions VALUES (@top, @home, '2024-03-22', 'planned', 'To fund', 'asset_transfer');"
     "INSERT INTO transaction_entries VALUES (@top_e, @top, @main, -20000, 'EUR');",
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-22', 20000, 'EUR', NULL, @op_top)",
     kInvalidMovement},
    {"movement_dated_another_day_refused", kTopUpBank,
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-23', 20000, 'EUR', NULL, @op_top)",
     kInvalidMovement},
    {"movement_of_archived_asset_refused", std::string(kTopUpBank) + "UPDATE assets SET archived = 1 WHERE id = @fund;",
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-22', 20000, 'EUR', NULL, @op_top)",
     kInvalidMovement},
    {"movement_of_vehicle_refused", kTopUpBank,
     kMovementInsert + "(@top_m, @car, @top, @top_e, @main, '2024-03-22', 20000, 'EUR', NULL, @op_top)",
     kInvalidMovement},
    {"movement_on_standard_transaction_refused",
     "INSERT INTO transactions VALUES (@top, @home, '2024-03-22', 'posted', 'To fund', 'standard');"
     "INSERT INTO transaction_entries VALUES (@top_e, @top, @main, -20000, 'EUR');",
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-22', 20000, 'EUR', NULL, @op_top)",
     kInvalidMovement},
    {"operation_key_used_twice_refused", kTopUpBank,
     kMovementInsert + "(@top_m, @fund, @top, @top_e, @main, '2024-03-22', 20000, 'EUR', NULL, @op_buy)", kUnique},
    {"reversal_accepted", "", kReversal, kOk},
    {"second_reversal_refused",
     kReversal + ";"
     "INSERT INTO transactions VALUES (@back2, @home, '2024-03-20', 'posted', 'From fund', 'asset_transfer');"
     "INSERT INTO transaction_entries VALUES (@back2_e, @back2, @main, 50000, 'EUR');",
     kMovementInsert + "(@back2_m, @fund, @back2, @back2_e, @main, '2024-03-20', -50000, 'EUR', @buy_m, @op_back2)",
     kUnique},
    {"reversal_of_a_reversal_refused",
     kReversal + ";"
     "INSERT INTO transactions VALUES (@again, @home, '2024-03-20', 'posted', 'To fund', 'asset_transfer');"
     "INSERT INTO transaction_entries VALUES (@again_e, @again, @main, -50000, 'EUR');",
     kMovementInsert + "(@again_m, @fund, @again, @again_e, @main, '2024-03-20', 50000, 'EUR', @back_m, @op_again)",
     kInvalidMovement},
    {"reversal_of_other_amount_refused",
     "INSERT INTO transactions VALUES (@part, @home, '2024-03-20', 'posted', 'From fund', 'asset_transfer');"
     "INSERT INTO transaction_entries VALUES (@part_e, @part, @main, 10000, 'EUR');",
     kMovementInsert + "(@part_m, @fund, @part, @part_e, @main, '2024-03-20', -10000, 'EUR', @buy_m, @op_part)",
     kInvalidMovement},
    {"reversal_on_other_date_refused",
     "INSERT INTO transactions VALUES (@late, @home, '2024-03-21', 'posted', 'From fund', 'asset_transfer');"
     "INSERT INTO transaction_entries VALUES (@late_e, @late, @main, 50000, 'EUR');",
     kMovementInsert + "(@late_m, @fund, @late, @late_e, @main, '2024-03-21', -50000, 'EUR', @buy_m, @op_late)",
     kInvalidMovement},
    {"reversal_under_reconciliation_refused",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-20', 0, 'EUR');", kReversal,
     "reconciled financial asset movement cannot be corrected"},
    {"reversal_before_reconciliation_date_accepted",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-19', 0, 'EUR');", kReversal, kOk},
    {"reversal_after_later_same_day_observation_refused",
     "INSERT INTO asset_valuations VALUES (@fund_v2, @fund, '2024-03-20', 150000, 'EUR');", kReversal,
     "later same-day observation prevents correction"},
    {"reversal_after_later_observation_of_other_day_accepted",
     "INSERT INTO asset_valuations VALUES (@fund_v2, @fund, '2024-03-21', 150000, 'EUR');", kReversal, kOk},
    {"real_estate_valuation_deleted_with_its_line", "", "DELETE FROM asset_valuations WHERE id = @flat_v1", kOk,
     "SELECT count(*) FROM asset_events WHERE asset_id = @flat", "0"},
    {"financial_valuation_not_deleted_after_movement", "", "DELETE FROM asset_valuations WHERE id = @fund_v1",
     "financial asset observation is immutable after movement"},
    {"financial_valuation_deleted_before_movement", "", "DELETE FROM asset_valuations WHERE id = @fund2_v1", kOk},
    {"financial_valuation_never_updated", "", "UPDATE asset_valuations SET value_minor = 5 WHERE id = @fund2_v1",
     "financial asset observation is immutable"},
    {"other_valuation_updated", "", "UPDATE asset_valuations SET value_minor = 5 WHERE id = @flat_v1", kOk},
    {"movement_line_not_deleted", "", "DELETE FROM asset_events WHERE id = @buy_m",
     "asset movement event is immutable"},
    {"history_line_never_updated", "", "UPDATE asset_events SET event_order = event_order WHERE id = @flat_v1",
     "asset event is immutable"},
    {"history_line_without_source_refused", "",
     "INSERT INTO asset_events (id, asset_id, effective_date, event_order, event_kind, valuation_id) "
     "VALUES (@ghost, @car, '2024-01-01', 9, 'valuation', @ghost)",
     "asset event must reference its source"},
    {"movement_never_updated", "", "UPDATE financial_asset_movements SET operation_key = operation_key",
     "financial asset movement is immutable"},
    {"movement_never_deleted", "", "DELETE FROM financial_asset_movements", "financial asset movement is immutable"},
    {"asset_with_movement_not_deleted", "",
     "DELETE FROM asset_owners WHERE asset_id = @fund; DELETE FROM assets WHERE id = @fund", kForeignKey},
    {"history_orders_follow_insertion_and_skip_deleted_lines",
     "INSERT INTO asset_valuations VALUES (@car_v1, @car, '2024-01-01', 3, 'EUR'), "
     "(@car_v2, @car, '2023-06-01', 2, 'EUR'), (@car_v3, @car, '2024-02-01', 1, 'EUR');",
     "DELETE FROM asset_valuations WHERE id = @car_v2; "
     "INSERT INTO asset_valuations VALUES (@car_v4, @car, '2024-03-01', 0, 'EUR');",
     kOk, kEventOrders, "1,3,4"},
    {"deleting_the_highest_line_reuses_its_order",
     "INSERT INTO asset_valuations VALUES (@car_v1, @car, '2024-01-01', 3, 'EUR'), "
     "(@car_v2, @car, '2023-06-01', 2, 'EUR'), (@car_v3, @car, '2024-02-01', 1, 'EUR');",
     "DELETE FROM asset_valuations WHERE id = @car_v3; "
     "INSERT INTO asset_valuations VALUES (@car_v4, @car, '2024-03-01', 0, 'EUR');",
     kOk, kEventOrders, "1,2,3"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, AssetsSchema, ::testing::ValuesIn(kAssets), case_name);

// Liabilities, mortgage terms and detailed plan revisions.
class LiabilitiesSchema : public GuardTest {};
// Cases that insert new mortgage terms first delete those of the second loan. With the old row
// still there, the insert could fail as a duplicate and hide the rule being tested. The house loan
// would not do for this, as its rule and posted payments bring further locks into play.
TEST_P(LiabilitiesSchema, Guard) { run(); }

// The original plan that the plan revision cases build on. Its first payment is on 5 February 2023
// and it runs for 240 months; the default revision's installment number, date and remaining
// duration are worked out from these values, so they have to change together.
constexpr const char* kTerms = R"sql(
INSERT INTO mortgage_amortization_terms (liability_id, recurring_rule_id, anchor_principal_minor, currency,
    annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind, insurance_kind)
VALUES (@house_loan, @loan_rule, 20000000, 'EUR', 300, 240, '2023-02-05', 5, 'ordinary', 'none');
)sql";

struct PlanRevision {
    // The fields of this struct are SQL fragments and not plain values: dates and currencies carry
    // their own quotes, and ids are @names. The defaults form a row that is accepted right after
    // `kTerms`, so a case overrides just what it wants to break. Designated initialisers must
    // follow the order of declaration.
    std::string id = "@rev2";
    // Revisions are numbered from 2, the original terms counting as the first plan. Numbers must
    // follow without a gap: 3 is refused when no revision exists, and 4 is refused straight after
    // 2.
    std::string number = "2";
    // Must lie after the first payment of the original terms; 5 February 2023 itself is refused.
    std::string effective = "'2024-02-05'";
    // Has to equal `effective`, or the table's CHECK fails before the numbering rules matter. A
    // case that moves one date must move the other too.
    std::string first_payment = "'2024-02-05'";
    // Counted in months from the original first payment: February 2023 is installment 1, so
    // February 2024 is 13 and June 2024, used by the later revisions, is 17. Installment 1 is
    // refused for a revision.
    std::string installment = "13";
    // An account in another currency than the mortgage, such as @dollars, is refused with the
    // general revision message.
    std::string account = "@main";
    std::string currency = "'EUR'";
};

// Builds the row by position, without a column list, so the order here must match the table. The
// fixed 228 is what remains of the 240 months after 12 installments, which fits the default
// installment 13. The text ends with a semicolon, so it can be appended to `kTerms` as setup or
// serve as the statement under test.
std::string insert(const PlanRevision& r) {
    // clang-format off
    return "INSERT INTO mortgage_plan_revisions VALUES "
           "(" + r.id + ", @house_loan, " + r.number + ", " + r.effective + ", " +
           r.installment + ", " + r.account + ", @lv0, 19000000, " + r.currency + ", 300, "
           "228, " + r.first_payment + ", 5, 'ordinary', NULL, NULL, 'none', NULL, NULL);";
    // clang-format on
}

// Shared by several refusals: changing the original principal or the currency, replacing or
// clearing an attached rule, and choosing a rule or account in another currency. A missing rule
// may be filled in once. Attaching a rule that already backs another mortgage is not covered by
// this message; that case ends in the uniqueness constraint.
const std::string kInvalidUpdate = "invalid mortgage update or immutable principal/link";
// Also the answer when terms are added to the car loan, although the account's household and
// currency match there: the liability must be a mortgage as well.
const std::string kMortgageAccount = "mortgage account must match liability household and currency";
// Names its columns, so the tuples in the cases follow this order. The last three values, rate,
// lender and rule, may be NULL.
const std::string kDetailsInsert =
    "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency, "
    "start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, annual_interest_rate_bps, "
    "lender, recurring_rule_id) VALUES ";

// Some cases rest on details that are easy to miss. Valuations @lv1 and @lv2 are locked because
// postings refer to them, while the observed @lv0 stays editable. Deleting mortgage terms takes
// rates, amortization terms and insurance along, so the three counts add up to 0, but a plan
// revision blocks the deletion through its foreign key. The long lender is made from 121 zero
// bytes: `hex` gives 121 pairs "00", and each pair becomes one "x", giving 121 characters.
const GuardCase kLiabilities[] = {
    {"second_valuation_on_a_date_refused", "",
     "INSERT INTO liability_valuations VALUES (@lvx, @house_loan, '2024-01-05', 1, 'EUR')", kUnique},
    {"valuation_in_other_currency_refused", "",
     "INSERT INTO liability_valuations VALUES (@lvx, @car_loan, '2024-01-05', 1, 'USD')",
     "liability valuation currency mismatch"},
    {"currency_change_after_valuation_refused", "", "UPDATE liabilities SET currency = 'USD' WHERE id = @house_loan",
     "liability currency is locked after valuation"},
    {"currency_change_without_valuation_accepted", "", "UPDATE liabilities SET currency = 'USD' WHERE id = @car_loan",
     kOk},
    {"owner_with_missing_person_refused", "", "INSERT INTO liability_owners VALUES (@car_loan, @nobody, 1)",
     "liability owner must belong to liability household"},
    {"missing_linked_asset_refused", "",
     "INSERT INTO liabilities VALUES (@l1, @home, 'L', 'other_debt', 'EUR', NULL, NULL, @nothing, 0)",
     "linked asset must belong to liability household"},
    {"link_changed_to_missing_asset_refused", "",
     "UPDATE liabilities SET linked_asset_id = @nothing WHERE id = @car_loan",
     "linked asset must belong to liability household"},
    {"link_to_asset_of_household_accepted", "", "UPDATE liabilities SET linked_asset_id = @car WHERE id = @car_loan",
     kOk},
    {"unknown_kind_refused", "", "UPDATE liabilities SET kind = 'loan' WHERE id = @car_loan", kCheck},
    {"mortgage_terms_for_car_loan_refused", "",
     kDetailsInsert + "(@car_loan, 100, 100, 'EUR', '2023-01-05', 12, 10, 5, @main, NULL, NULL, NULL)",
     kMortgageAccount},
    {"mortgage_terms_with_account_of_other_currency_refused",
     "DELETE FROM mortgage_details WHERE liability_id = @second_loan;",
     kDetailsInsert + "(@second_loan, 100, 100, 'EUR', '2023-01-05', 12, 10, 5, @dollars, NULL, NULL, NULL)",
     kMortgageAccount},
    {"outstanding_above_original_refused", "DELETE FROM mortgage_details WHERE liability_id = @second_loan;",
     kDetailsInsert + "(@second_loan, 100, 101, 'EUR', '2023-01-05', 12, 10, 5, @main, NULL, NULL, NULL)", kCheck},
    {"lender_of_121_characters_refused", "",
     "UPDATE mortgage_details SET lender = replace(hex(zeroblob(121)), '00', 'x') WHERE liability_id = @second_loan",
     kCheck},
    {"mortgage_rule_of_other_household_or_missing_refused",
     "DELETE FROM mortgage_details WHERE liability_id = @second_loan;",
     kDetailsInsert + "(@second_loan, 100, 100, 'EUR', '2023-01-05', 12, 10, 5, @main, NULL, NULL, @nothing)",
     "mortgage recurring rule must match liability household"},
    {"original_principal_change_refused", "",
     "UPDATE mortgage_details SET original_principal_minor = 30000000 WHERE liability_id = @house_loan",
     kInvalidUpdate},
    {"mortgage_currency_change_refused", "",
     "UPDATE mortgage_details SET currency = 'USD', payment_account_id = @dollars WHERE liability_id = @second_loan",
     kInvalidUpdate},
    {"attached_rule_replaced_refused", "",
     "UPDATE mortgage_details SET recurring_rule_id = @spare_rule WHERE liability_id = @house_loan", kInvalidUpdate},
    {"attached_rule_cleared_refused", "",
     "UPDATE mortgage_details SET recurring_rule_id = NULL WHERE liability_id = @house_loan", kInvalidUpdate},
    {"rule_attached_once_accepted", "",
     "UPDATE mortgage_details SET recurring_rule_id = @spare_rule WHERE liability_id = @second_loan", kOk},
    {"rule_of_other_currency_attached_refused", "",
     "UPDATE mortgage_details SET recurring_rule_id = @usd_rule WHERE liability_id = @second_loan", kInvalidUpdate},
    {"rule_backing_another_mortgage_refused", "",
     "UPDATE mortgage_details SET recurring_rule_id = @loan_rule WHERE liability_id = @second_loan", kUnique},
    {"payment_account_and_terms_updated", "",
     "UPDATE mortgage_details SET duration_months = 300, monthly_payment_minor = 90000, payment_day = 6, "
     "annual_interest_rate_bps = 250, lender = 'Other' WHERE liability_id = @house_loan",
     kOk},
    {"payment_account_of_other_currency_refused", "",
     "UPDATE mortgage_details SET payment_account_id = @dollars WHERE liability_id = @house_loan", kInvalidUpdate},
    {"rate_upsert_replaces_the_rate_of_a_date",
     "INSERT INTO mortgage_rate_revisions VALUES (@house_loan, '2024-01-01', 300);",
     "INSERT INTO mortgage_rate_revisions VALUES (@house_loan, '2024-01-01', 280) ON CONFLICT (liability_id, "
     "effective_from) DO UPDATE SET annual_interest_rate_bps = excluded.annual_interest_rate_bps",
     kOk, "SELECT group_concat(annual_interest_rate_bps) FROM mortgage_rate_revisions", "280"},
    {"rate_above_100000_refused", "", "INSERT INTO mortgage_rate_revisions VALUES (@house_loan, '2024-01-01', 100001)",
     kCheck},
    {"first_plan_revision_accepted", kTerms, insert(PlanRevision{}), kOk},
    {"first_plan_revision_numbered_three_refused", kTerms, insert(PlanRevision{.number = "3"}),
     "invalid mortgage plan revision"},
    {"first_plan_revision_at_first_installment_refused", kTerms, insert(PlanRevision{.installment = "1"}),
     "invalid mortgage plan revision"},
    {"first_plan_revision_on_first_payment_date_refused", kTerms,
     insert(PlanRevision{.effective = "'2023-02-05'", .first_payment = "'2023-02-05'"}),
     "invalid mortgage plan revision"},
    {"revision_numbered_four_after_two_refused", kTerms + insert(PlanRevision{}),
     insert(PlanRevision{.id = "@rev4",
                         .number = "4",
                         .effective = "'2024-06-05'",
                         .first_payment = "'2024-06-05'",
                         .installment = "17"}),
     "invalid mortgage plan revision"},
    {"revision_three_after_two_accepted", kTerms + insert(PlanRevision{}),
     insert(PlanRevision{.id = "@rev3",
                         .number = "3",
                         .effective = "'2024-06-05'",
                         .first_payment = "'2024-06-05'",
                         .installment = "17"}),
     kOk},
    {"revision_with_account_of_other_currency_refused", kTerms, insert(PlanRevision{.account = "@dollars"}),
     "invalid mortgage plan revision"},
    {"revision_starting_off_its_first_payment_refused", kTerms, insert(PlanRevision{.first_payment = "'2024-02-06'"}),
     kCheck},
    {"plan_revision_never_updated", kTerms + insert(PlanRevision{}),
     "UPDATE mortgage_plan_revisions SET payment_day = 6", "mortgage plan revisions are immutable"},
    {"plan_revision_never_deleted", kTerms + insert(PlanRevision{}), "DELETE FROM mortgage_plan_revisions",
     "mortgage plan revisions are immutable"},
    {"revision_insurance_never_updated",
     kTerms + insert(PlanRevision{}) + "INSERT INTO mortgage_plan_revision_insurance VALUES (@rev2, 13, 1500);",
     "UPDATE mortgage_plan_revision_insurance SET amount_minor = 1", "mortgage insurance revisions are immutable"},
    {"revision_insurance_never_deleted",
     kTerms + insert(PlanRevision{}) + "INSERT INTO mortgage_plan_revision_insurance VALUES (@rev2, 13, 1500);",
     "DELETE FROM mortgage_plan_revision_insurance", "mortgage insurance revisions are immutable"},
    {"mortgage_terms_deleted_with_rates_plan_and_insurance",
     "INSERT INTO mortgage_rate_revisions VALUES (@second_loan, '2023-01-05', NULL);"
     "INSERT INTO mortgage_amortization_terms (liability_id, recurring_rule_id, anchor_principal_minor, currency, "
     "annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind, insurance_kind) "
     "VALUES (@second_loan, @spare_rule, 1000000, 'EUR', 100, 120, '2023-02-05', 5, 'ordinary', 'schedule');"
     "INSERT INTO mortgage_amortization_insurance VALUES (@second_loan, 1, 500);",
     "DELETE FROM mortgage_details WHERE liability_id = @second_loan", kOk,
     "SELECT (SELECT count(*) FROM mortgage_rate_revisions) + (SELECT count(*) FROM mortgage_amortization_terms) + "
     "(SELECT count(*) FROM mortgage_amortization_insurance)",
     "0"},
    {"mortgage_with_plan_revision_not_deleted", kTerms + insert(PlanRevision{}),
     "DELETE FROM mortgage_details WHERE liability_id = @house_loan", kForeignKey},
    {"payment_valuation_not_deleted", "", "DELETE FROM liability_valuations WHERE id = @lv1",
     "posted mortgage valuation is locked"},
    {"payment_valuation_not_updated_outside_adjustment", "",
     "UPDATE liability_valuations SET outstanding_minor = 9910000 WHERE id = @lv1",
     "posted mortgage valuation is locked"},
    {"observed_valuation_updated", "", "UPDATE liability_valuations SET outstanding_minor = 10010000 WHERE id = @lv0",
     kOk},
};
// `case_name` supplies the test names, which must be unique within a suite and hold just letters,
// digits and underscores. The same case name may appear in another suite, as
// `unknown_kind_refused` does.
INSTANTIATE_TEST_SUITE_P(Cases, LiabilitiesSchema, ::testing::ValuesIn(kLiabilities), case_name);

// Posted mortgage payments: breakdowns, corrections, cancellations and categories.
struct PaymentCorrection {
    // As in `PlanRevision`, the fields are SQL fragments and the defaults form an accepted row. It
    // corrects the March payment from 100000 of principal to 80000 of principal and 20000 of
    // interest.
    std::string id = "@mfix1";
    std::string transaction = "@pay_mar";
    // Unique for a payment, so a second correction needs the next number. The effective view
    // reports it, with 0 for a payment that was never corrected.
    std::string version = "1";
    // The debt before the March payment, which is the closing value of February. The insert also
    // derives the old closing from it, so overriding it moves the old side but leaves
    // `new_closing` as it was.
    std::string opening = "9900000";
    std::string new_principal = "80000";
    std::string new_interest = "20000";
    // Insurance raises the total but does not reduce the debt: with 5000 here the total must be
    // 80000 + 20000 + 5000 = 105000, and the closing stays at 9820000.
    std::string new_insurance = "0";
    std::string new_total = "100000";
    // Opening less the new principal: 9900000 - 80000 = 9820000. A value that does not add up,
    // such as 9800000, fails the table's CHECK.
    std::string new_closing = "9820000";
};

// Writes the old side of the correction as constants: 100000 of principal, no interest or
// insurance, total 100000. SQLite computes the old closing itself, 9900000 - 100000 = 9800000 by
// default. The values go in by position, so their order must match the table.
std::string insert(const PaymentCorrection& c) {
    // clang-format off
    return "INSERT INTO mortgage_payment_corrections VALUES "
           "(" + c.id + ", " + c.transaction + ", " + c.version + ", " + c.opening + ", 100000, 0, "
           "0, 100000, " + c.opening + " - 100000, " + c.new_principal + ", " + c.new_interest + ", " +
           c.new_insurance + ", " + c.new_total + ", " + c.new_closing + ", 'EUR', CURRENT_TIMESTAMP);";
    // clang-format on
}

// A cancellation row restates the payment as it currently counts, and the database compares it
// with the effective values before accepting it. The defaults describe the February payment:
// 10000000 - 100000 = 9900000.
struct PaymentCancellation {
    std::string id = "@mcancel1";
    std::string transaction = "@pay_feb";
    // Belongs to `transaction`: the March payment needs '2024-03-05', so the cases that switch to
    // @pay_mar override both.
    std::string occurrence = "'2024-02-05'";
    // Moving opening and closing together is not enough. 9990000 and 9890000 still differ by
    // 100000, yet the row is refused because the closing is not the effective one.
    std::string opening = "10000000";
    // After a correction this must be the corrected principal, 80000 for March. The insert writes
    // interest and insurance as 0, and the row is still accepted with a total of 100000, so
    // principal and total are not tied to each other here.
    std::string principal = "100000";
    // Has to match the amount debited from the bank, 100000; a row that is consistent in itself
    // but states 90000 is refused.
    std::string total = "100000";
    // Compared with the payment's effective closing and not with the stored valuation. Once March
    // is corrected, 9820000 is accepted and 9800000 is refused.
    std::string closing = "9900000";
};

// The rule and the liability are fixed, so this can describe payments of the house loan alone.
// Values go in by position and must keep the table's order.
std::string insert(const PaymentCancellation& c) {
    // clang-format off
    return "INSERT INTO mortgage_payment_cancellations VALUES "
           "(" + c.id + ", " + c.transaction + ", @loan_rule, " + c.occurrence + ", @house_loan, " +
           c.opening + ", " + c.principal + ", 0, 0, " + c.total + ", " + c.closing + ", 'EUR', CURRENT_TIMESTAMP);";
    // clang-format on
}

// Gives the February payment a detailed split: 70000 + 30000 + 0 = 100000, and the debt falls by
// the principal alone, 10000000 - 70000 = 9930000. Without such a row the payment reads as 100000
// of principal. The closing differs from the stored valuation of 9900000, so the view test can
// tell which source was read.
constexpr const char* kBreakdown =
    "INSERT INTO mortgage_payment_details VALUES (@pay_feb, @house_loan, @loan_rule, '2024-02-05', 10000000, "
    "70000, 30000, 0, 9930000, 'EUR');";

// Covers three causes: a reconciliation of the paying account on or after the payment date (5
// February blocks, 4 February does not), a total other than the bank debit, and a closing other
// than the effective one.
const std::string kNoMortgageCancel = "mortgage cancellation is not eligible";

// Postings, audit rows and effective views are tested together here because the checks on a new
// audit row depend on the ones already written.
class MortgagePaymentsSchema : public GuardTest {};
TEST_P(MortgagePaymentsSchema, Guard) { run(); }

// Entries with an empty statement check just what a view returns after the setup. In the last one
// the observed 9950000 of 20 February replaces the running debt, so March closes at 9950000 -
// 100000 = 9850000 although its stored valuation says 9800000. In the category case the change row
// is written before the upsert, and the second change names the category left by the first.
const GuardCase kMortgagePayments[] = {
    {"breakdown_never_updated", kBreakdown, "UPDATE mortgage_payment_details SET interest_minor = interest_minor",
     "posted mortgage breakdown is immutable"},
    {"breakdown_never_deleted", kBreakdown, "DELETE FROM mortgage_payment_details",
     "posted mortgage breakdown is immutable"},
    {"breakdown_not_adding_up_refused", "",
     "INSERT INTO mortgage_payment_details VALUES (@pay_feb, @house_loan, @loan_rule, '2024-02-05', 10000000, "
     "70000, 30000, 0, 9900000, 'EUR')",
     kCheck},
    {"second_breakdown_of_an_occurrence_refused", kBreakdown,
     "INSERT INTO mortgage_payment_details VALUES (@pay_mar, @house_loan, @loan_rule, '2024-02-05', 9930000, "
     "70000, 30000, 0, 9860000, 'EUR')",
     kUnique},
    {"correction_accepted", "", insert(PaymentCorrection{}), kOk},
    {"correction_not_adding_up_refused", "", insert(PaymentCorrection{.new_closing = "9800000"}), kCheck},
    {"two_corrections_with_one_version_refused", insert(PaymentCorrection{}), insert(PaymentCorrection{.id = "@mfix2"}),
     kUnique},
    {"correction_of_missing_posting_refused", "", insert(PaymentCorrection{.transaction = "@food"}), kForeignKey},
    {"correction_never_updated", insert(PaymentCorrection{}), "UPDATE mortgage_payment_corrections SET version = 1",
     "mortgage correction is immutable"},
    {"correction_never_deleted", insert(PaymentCorrection{}), "DELETE FROM mortgage_payment_corrections",
     "mortgage correction is immutable"},
    {"cancellation_accepted", "", insert(PaymentCancellation{}), kOk},
    {"cancellation_under_reconciliation_refused",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-02-05', 0, 'EUR');", insert(PaymentCancellation{}),
     kNoMortgageCancel},
    {"cancellation_before_reconciliation_date_accepted",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-02-04', 0, 'EUR');", insert(PaymentCancellation{}),
     kOk},
    {"cancellation_of_other_total_refused", "",
     insert(PaymentCancellation{.principal = "90000", .total = "90000", .closing = "9910000"}), kNoMortgageCancel},
    {"cancellation_of_other_closing_than_effective_refused", "",
     insert(PaymentCancellation{.opening = "9990000", .closing = "9890000"}), kNoMortgageCancel},
    {"cancellation_at_effective_closing_after_correction", insert(PaymentCorrection{}),
     insert(PaymentCancellation{.id = "@mcancel2",
                                .transaction = "@pay_mar",
                                .occurrence = "'2024-03-05'",
                                .opening = "9900000",
                                .principal = "80000",
                                .closing = "9820000"}),
     kOk},
    {"cancellation_at_stored_closing_after_correction_refused", insert(PaymentCorrection{}),
     insert(PaymentCancellation{.id = "@mcancel2",
                                .transaction = "@pay_mar",
                                .occurrence = "'2024-03-05'",
                                .opening = "9900000",
                                .principal = "100000",
                                .closing = "9800000"}),
     kNoMortgageCancel},
    // Once cancelled, the payment's effective closing is its opening, so a second
    // row that passes the eligibility check still meets the uniqueness.
    {"second_cancellation_refused", insert(PaymentCancellation{}),
     insert(PaymentCancellation{.id = "@mcancel2", .principal = "0", .closing = "10000000"}), kUnique},
    {"cancellation_never_updated", insert(PaymentCancellation{}),
     "UPDATE mortgage_payment_cancellations SET cancelled_at = cancelled_at", "mortgage cancellation is immutable"},
    {"cancellation_never_deleted", insert(PaymentCancellation{}), "DELETE FROM mortgage_payment_cancellations",
     "mortgage cancellation is immutable"},
    {"category_set_by_upsert_after_its_change_row", "",
     "INSERT INTO mortgage_payment_category_changes VALUES (@chg1, @pay_feb, NULL, @food, CURRENT_TIMESTAMP);"
     "INSERT INTO mortgage_payment_categories VALUES (@pay_feb, @food) ON CONFLICT (transaction_id) DO UPDATE SET "
     "category_id = excluded.category_id;"
     "INSERT INTO mortgage_payment_category_changes VALUES (@chg2, @pay_feb, @food, @loan_cat, CURRENT_TIMESTAMP);"
     "INSERT INTO mortgage_payment_categories VALUES (@pay_feb, @loan_cat) ON CONFLICT (transaction_id) DO UPDATE SET "
     "category_id = excluded.category_id;",
     kOk, "SELECT category_id = @loan_cat FROM mortgage_payment_categories", "1"},
    {"category_change_never_updated",
     "INSERT INTO mortgage_payment_category_changes VALUES (@chg1, @pay_feb, NULL, @food, CURRENT_TIMESTAMP);",
     "UPDATE mortgage_payment_category_changes SET new_category_id = @loan_cat",
     "mortgage category change is immutable"},
    {"category_change_never_deleted",
     "INSERT INTO mortgage_payment_category_changes VALUES (@chg1, @pay_feb, NULL, @food, CURRENT_TIMESTAMP);",
     "DELETE FROM mortgage_payment_category_changes", "mortgage category change is immutable"},
    {"category_classifying_a_payment_not_deleted", "INSERT INTO mortgage_payment_categories VALUES (@pay_feb, @food);",
     "DELETE FROM categories WHERE id = @food", kForeignKey},
    {"adjustment_context_of_missing_posting_refused", "",
     "INSERT INTO mortgage_payment_adjustment_context VALUES (@food)", kForeignKey},
    {"simplified_payment_reads_as_all_principal", "", "", kOk,
     "SELECT group_concat(principal_minor || '/' || interest_minor || '/' || insurance_minor || '/' || version, ' ') "
     "FROM (SELECT * FROM effective_mortgage_payments ORDER BY occurrence_date)",
     "100000/0/0/0 100000/0/0/0"},
    {"detailed_payment_reads_its_breakdown", kBreakdown, "", kOk,
     "SELECT opening_principal_minor || '/' || principal_minor || '/' || interest_minor || '/' || "
     "closing_principal_minor FROM effective_mortgage_payments WHERE transaction_id = @pay_feb",
     "10000000/70000/30000/9930000"},
    {"observed_valuation_restarts_the_chain",
     "INSERT INTO liability_valuations VALUES (@lv_seen, @house_loan, '2024-02-20', 9950000, 'EUR');", "", kOk,
     "SELECT group_concat(outstanding_minor, ' ') FROM (SELECT outstanding_minor FROM effective_liability_valuations "
     "ORDER BY valuation_date)",
     "10000000 9900000 9950000 9850000"},
};
INSTANTIATE_TEST_SUITE_P(Cases, MortgagePaymentsSchema, ::testing::ValuesIn(kMortgagePayments), case_name);

// These tests need several steps on one connection, with some statements refused in the middle of
// an open transaction, which a single-statement `GuardCase` cannot express.
class MortgageEffectiveValues : public ::testing::Test {
protected:
    // A fixture member outlives the locals of the test body, so the database is closed before its
    // directory is removed.
    TempDir dir;

    // Reads the debt after corrections and cancellations, in date order. No liability filter is
    // needed because in the base rows just the house loan has valuations.
    static std::vector<std::vector<std::string>> valuations(TestDb& db) {
        return db.rows("SELECT outstanding_minor FROM effective_liability_valuations ORDER BY valuation_date");
    }
    // A cancelled payment does not appear here at all, and a corrected one shows its new split
    // under the correction's version.
    static std::vector<std::vector<std::string>> payments(TestDb& db) {
        return db.rows(
            "SELECT occurrence_date, opening_principal_minor, principal_minor, interest_minor, insurance_minor, "
            "total_minor, closing_principal_minor, currency, version FROM effective_mortgage_payments "
            "ORDER BY occurrence_date");
    }
};

// 100,000.00 observed, two payments of 1,000.00; then the second corrected to 800.00
// of principal and 200.00 of interest; then the first cancelled.
TEST_F(MortgageEffectiveValues, CorrectionsAndCancellationsChangeTheEffectiveDebt) {
    TestDb db = open_copy(dir);
    using Rows = std::vector<std::vector<std::string>>;
    // With no audit rows the effective debt equals the stored valuations, and each payment counts
    // as pure principal at version 0.
    EXPECT_EQ(valuations(db), (Rows{{"10000000"}, {"9900000"}, {"9800000"}}));
    EXPECT_EQ(payments(db), (Rows{{"2024-02-05", "10000000", "100000", "0", "0", "100000", "9900000", "EUR", "0"},
                                  {"2024-03-05", "9900000", "100000", "0", "0", "100000", "9800000", "EUR", "0"}}));

    // Shows the order of an adjustment: take the write lock, open the window with a context row
    // for the payment, add the audit row, then delete the context row before the commit so that
    // the window does not outlast the transaction. The stored debit and valuation are left alone
    // here, so the changes seen below come from the views.
    ASSERT_EQ(
        db.exec(with_uuids("BEGIN IMMEDIATE; INSERT INTO mortgage_payment_adjustment_context VALUES (@pay_mar);" +
                           insert(PaymentCorrection{}) + "DELETE FROM mortgage_payment_adjustment_context; COMMIT;")),
        "");
    // March now repays 80000, so it closes at 9900000 - 80000 = 9820000; January and February are
    // not affected.
    EXPECT_EQ(valuations(db), (Rows{{"10000000"}, {"9900000"}, {"9820000"}}));
    EXPECT_EQ(payments(db), (Rows{{"2024-02-05", "10000000", "100000", "0", "0", "100000", "9900000", "EUR", "0"},
                                  {"2024-03-05", "9900000", "80000", "20000", "0", "100000", "9820000", "EUR", "1"}}));

    // Cancels February although a later payment, already corrected, builds on its closing. The row
    // still describes February as it counts at this moment, closing at 9900000.
    ASSERT_EQ(
        db.exec(with_uuids("BEGIN IMMEDIATE; INSERT INTO mortgage_payment_adjustment_context VALUES (@pay_feb);" +
                           insert(PaymentCancellation{}) + "DELETE FROM mortgage_payment_adjustment_context; COMMIT;")),
        "");
    // February no longer reduces the debt, so its valuation reads 10000000, and March follows from
    // there: 10000000 - 80000 = 9920000. The views recompute the chain from each payment's
    // principal; the closing of 9820000 written in the correction is not what is returned.
    EXPECT_EQ(valuations(db), (Rows{{"10000000"}, {"10000000"}, {"9920000"}}));
    // The remaining March payment gets a new opening, while its split and its version 1 are kept.
    EXPECT_EQ(payments(db), (Rows{{"2024-03-05", "10000000", "80000", "20000", "0", "100000", "9920000", "EUR", "1"}}));
    // The cancelled payment drops out of the effective view, but its original row stays in
    // `transactions` as history.
    EXPECT_EQ(db.value(with_uuids("SELECT count(*) FROM effective_transactions WHERE id = @pay_feb")), "0");
    EXPECT_EQ(db.value(with_uuids("SELECT count(*) FROM transactions WHERE id = @pay_feb")), "1");
}

// A correction that changes the total: inside its window the bank debit follows
// the new total and the produced valuation the new closing principal; outside it,
// neither moves.
TEST_F(MortgageEffectiveValues, AdjustmentWindowLetsOnlyTheAuditedChangeThrough) {
    TestDb db = open_copy(dir);
    // Adding 5000 of insurance lifts the total to 105000 and leaves the closing at 9820000, so the
    // debit and the valuation each have their own target value.
    const std::string correction = insert(PaymentCorrection{.new_insurance = "5000", .new_total = "105000"});
    // No COMMIT yet: the transaction and the window stay open while the refused updates are tried.
    // Each refusal undoes its own statement, and the transaction goes on.
    ASSERT_EQ(db.exec(with_uuids("BEGIN IMMEDIATE; INSERT INTO mortgage_payment_adjustment_context VALUES (@pay_mar);" +
                                 correction)),
              "");
    // The window does not simply unlock the debit. It accepts the corrected total of 105000, and
    // -104000 is neither that nor the old amount.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -104000 WHERE id = @pay_mar_e")),
              "posted recurring entry is locked");
    // Here the amount is right but the currency changes too, so the update is refused: the other
    // columns have to stay as they were.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET account_id = @main, amount_minor = -105000, "
                                 "currency_code = 'USD' WHERE id = @pay_mar_e")),
              "posted recurring entry is locked");
    // Off the corrected closing of 9820000, so refused although the window is open.
    EXPECT_EQ(db.exec(with_uuids("UPDATE liability_valuations SET outstanding_minor = 9800001 WHERE id = @lv2")),
              "posted mortgage valuation is locked");
    // The correct amount does not help when the same update also moves the valuation date.
    EXPECT_EQ(db.exec(with_uuids("UPDATE liability_valuations SET valuation_date = '2024-03-06', "
                                 "outstanding_minor = 9820000 WHERE id = @lv2")),
              "posted mortgage valuation is locked");
    // The transaction row itself gets no exception: its date stays locked even inside the window.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transactions SET transaction_date = '2024-03-06' WHERE id = @pay_mar")),
              "posted recurring transaction is locked");
    // Both updates must come before the context row is deleted, since the deletion closes the
    // window. The commit then stores the correction, the debit and the valuation together.
    ASSERT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -105000 WHERE id = @pay_mar_e;"
                                 "UPDATE liability_valuations SET outstanding_minor = 9820000 WHERE id = @lv2;"
                                 "DELETE FROM mortgage_payment_adjustment_context; COMMIT;")),
              "");
    EXPECT_EQ(db.value(with_uuids("SELECT amount_minor FROM transaction_entries WHERE id = @pay_mar_e")), "-105000");

    // The row already holds this amount. Once the window is closed the update is refused even
    // though it would change nothing, so the lock depends on the context row as well as on the
    // values.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -105000 WHERE id = @pay_mar_e")),
              "posted recurring entry is locked");
    EXPECT_EQ(db.exec(with_uuids("UPDATE liability_valuations SET outstanding_minor = 9820000 WHERE id = @lv2")),
              "posted mortgage valuation is locked");
}

TEST_F(MortgageEffectiveValues, CancellationWindowSetsTheValuationAndFreezesTheDebit) {
    TestDb db = open_copy(dir);
    // Opens the window for February and adds the cancellation, again without a commit, so the next
    // statements run inside it.
    ASSERT_EQ(db.exec(with_uuids("BEGIN IMMEDIATE; INSERT INTO mortgage_payment_adjustment_context VALUES (@pay_feb);" +
                                 insert(PaymentCancellation{}))),
              "");
    // One unit away from the stored 9900000; the target is 10000000, the opening of the cancelled
    // payment.
    EXPECT_EQ(db.exec(with_uuids("UPDATE liability_valuations SET outstanding_minor = 9900001 WHERE id = @lv1")),
              "posted mortgage valuation is locked");
    // Writes the amount the entry already has and is still refused. A cancellation, unlike a
    // correction, gives no new total for the debit to follow, so the original bank entry stays
    // frozen.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -100000 WHERE id = @pay_feb_e")),
              "posted recurring entry is locked");
    // The cancelled payment repaid nothing, so its valuation goes back to the opening, 10000000.
    // As with a correction, the update has to precede the deletion of the context row.
    ASSERT_EQ(db.exec(with_uuids("UPDATE liability_valuations SET outstanding_minor = 10000000 WHERE id = @lv1;"
                                 "DELETE FROM mortgage_payment_adjustment_context; COMMIT;")),
              "");
    // With the window closed, even writing the value just stored is refused.
    EXPECT_EQ(db.exec(with_uuids("UPDATE liability_valuations SET outstanding_minor = 10000000 WHERE id = @lv1")),
              "posted mortgage valuation is locked");
    // The valuation produced by a cancelled payment cannot be deleted either; its posting still
    // refers to it.
    EXPECT_EQ(db.exec(with_uuids("DELETE FROM liability_valuations WHERE id = @lv1")),
              "posted mortgage valuation is locked");
}

}  // namespace
}  // namespace quillmoor::storage
