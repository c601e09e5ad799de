// The rows of the transactions list and of the CSV export, in every language.

#include "controllers/transactions_controller/transaction_rows.hpp"
#include "controllers/common/shared_labels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format.hpp"
#include "quillmoor/testing/repository_support.hpp"

namespace quillmoor::app {
namespace {

namespace rows = controllers::transactions_controller;
namespace common = controllers::common;
using domain::Category;
using domain::CategoryKind;
using domain::EntityId;
using domain::Money;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionStatus;
using storage::testing::date;
using storage::testing::id;
using storage::transaction_page::PagedAssetTransfer;
using storage::transaction_page::PagedTransaction;
using storage::transaction_repository::PlannedProvenance;
using storage::transaction_repository::PlannedProvenanceMap;

// The sign is kept as a literal of its own because a hex escape takes in as many hex digits as
// follow it: with the number in the same literal, the 1 of "1 234,56" would be read as part of the
// escape. Adjacent literals are joined after their escapes are read, so MINUS "1 234,56 " EURO
// gives the intended bytes.
#define MINUS "\xE2\x88\x92"
#define EURO "\xE2\x82\xAC"

// Amounts are given in minor units, negative for money leaving the account: eur(-123456) is
// displayed as 1 234,56 behind a minus sign.
Money eur(std::int64_t minor) { return Money{domain::Currency::default_currency(), minor}; }

// The id is made from the name, so an entry written with id("main") refers to the account named
// "main". A test that needs an unknown account can therefore use a name that is absent from the
// list.
domain::Account account(std::string_view name) {
    return *domain::Account::create(id(name), id("home"), name, domain::AccountType::Checking,
                                    domain::Currency::default_currency(), {id("ann")});
}

// As with accounts, the name also makes the id, which lets standard() take plain category names
// and turn them into references.
Category category(std::string_view name, CategoryKind kind = CategoryKind::Expense) {
    return *Category::create(id(name), id("home"), name, kind);
}

// Builds a transaction with one entry on "main" and one split for each category named. An empty
// list leaves it without splits, which is how the tests get an uncategorised transaction. The ids
// derive from tx, so tests can key provenance and mortgage data by the same text.
PagedTransaction standard(std::string_view tx, std::string_view day, std::int64_t amount,
                          std::vector<std::string> categories = {},
                          TransactionStatus status = TransactionStatus::Posted, std::string_view label = "Courses") {
    // An owning string is needed to build the derived ids by concatenation with + below.
    const std::string name{tx};
    auto header = Transaction::new_standard(id(tx), id("home"), date(day), status, label);
    TransactionEntry entry{id(name + "_e"), id(tx), id("main"), eur(amount)};
    std::vector<domain::TransactionSplit> splits;
    std::int64_t left = amount;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        // The last split takes what is left, so the parts add up to the amount even when the
        // division is not exact: -100 over three categories gives -33, -33 and -34. The cast keeps
        // the division signed; dividing by the unsigned size would turn a negative amount into a
        // huge positive one. With no categories the loop body is not entered, so there is no
        // division by zero.
        const std::int64_t part =
            i + 1 == categories.size() ? left : amount / static_cast<std::int64_t>(categories.size());
        left -= part;
        // The split's id joins the transaction and category names, so a category listed twice for
        // one transaction would produce the same split id twice.
        splits.push_back({id(name + categories[i]), entry.id, id(categories[i]), eur(part)});
    }
    return PagedTransaction{*Transaction::check_standard(*header, entry, splits)};
}

// The amount is passed as a positive number and moves from "main" to "savings": 5000 becomes an
// entry of -5000 on the first and one of 5000 on the second. The header's own label is not what
// the rows show; they name the accounts instead.
PagedTransaction transfer(std::string_view tx, std::string_view day, std::int64_t amount,
                          TransactionStatus status = TransactionStatus::Posted) {
    const std::string name{tx};
    auto header = Transaction::new_transfer(id(tx), id("home"), date(day), status, "Épargne");
    return PagedTransaction{*domain::Transfer::check(*header, {id(name + "_out"), id(tx), id("main"), eur(-amount)},
                                                     {id(name + "_in"), id(tx), id("savings"), eur(amount)})};
}

// An asset transfer has a single account entry, on "main", so the sign alone gives its direction:
// a negative amount goes to the asset, a positive one comes back from it. The asset may be an id
// the fixture does not list, such as "sold", to get the row of an asset that is gone.
PagedTransaction asset_transfer(std::string_view tx, std::int64_t amount, std::string_view label,
                                std::string_view asset = "fund") {
    auto header = Transaction::new_asset_transfer(id(tx), id("home"), date("2024-03-01"), label);
    return PagedTransaction{PagedAssetTransfer{
        *header, {id(std::string{tx} + "_e"), id(tx), id("main"), eur(amount)}, id(asset), id("movement")}};
}

// Holds the lists a row is resolved against. Tests change these members before calling build(),
// which makes a fresh context each time, so the change shows in the next rows. GoogleTest creates
// a new fixture object for each test, so such changes do not leak into others.
class TransactionRowsTest : public ::testing::Test {
protected:
    // The locale is state shared by the whole process, unlike the members, so it is reset both
    // before and after a test. It governs how numbers and dates are written, while the language
    // passed to build() governs the words.
    void SetUp() override { format::set_current_locale(0); }
    void TearDown() override { format::set_current_locale(0); }

    // The language is the window's index and goes through data_language(), so an index outside the
    // known ones can be passed too. Without a filter a transfer is seen from neither side; with
    // one, it is seen from that account.
    std::vector<rows::TransactionRow> build(const std::vector<PagedTransaction>& items, int language = 0,
                                            std::optional<EntityId> filter = std::nullopt) {
        const rows::TransactionRowContext context{
            accounts, categories, assets, provenance, mortgage, filter, data_language(language)};
        return rows::build_rows(items, context);
    }

    // "savings" has to stay last: the transfer test drops it with pop_back() to leave the
    // destination unlisted.
    std::vector<domain::Account> accounts{account("main"), account("savings")};
    // The first three have no preset and show their own name in whatever language. The last two
    // carry a preset key, through which the row gets a translated name: "Épicerie" reads
    // "Groceries" in English. The preset key is also how one test finds the ones to erase.
    std::vector<Category> categories{
        category("food"), category("fuel"), category("rent"),
        Category::create(id("grocer"), id("home"), "Épicerie", CategoryKind::Expense)
            ->with_preset("Alimentation", "alimentation.epicerie"),
        Category::create(id("mortgage"), id("home"), "Crédit immobilier", CategoryKind::Expense)
            ->with_preset("Crédits et emprunts", "credits_et_emprunts.credit_immobilier")};
    // The asset's id is "fund" and its name "Livret"; the labels of asset transfers are compared
    // with the name, the entry refers to the id.
    std::vector<domain::Asset> assets{
        *domain::Asset::create(id("fund"), id("home"), "Livret", domain::AssetKind::FinancialAsset,
                               domain::Currency::default_currency(), std::nullopt, std::nullopt, false, {id("ann")})};
    // Keyed by transaction id. A planned transaction missing from this map has an unknown origin,
    // which its status shows with a question mark.
    PlannedProvenanceMap provenance;
    // Keyed by transaction id, with three cases: no entry means an ordinary transaction, an entry
    // without a value is a mortgage payment with no category of its own, and an entry with a value
    // names the payment's category.
    std::unordered_map<EntityId, std::optional<EntityId>> mortgage;
};

TEST_F(TransactionRowsTest, AStandardTransactionShowsItsAccountCategoryAndSignedAmount) {
    // Language 1 with locale 0 shows that the two are independent: the category is in English,
    // while the date and amount keep the French form.
    const auto shown = build({standard("t", "2024-03-05", -123456, {"grocer"})}, 1);
    ASSERT_EQ(shown.size(), 1U);
    const auto& row = shown.front();
    EXPECT_EQ(row.id, id("t").to_string());
    EXPECT_EQ(row.date, "05/03/2024");
    EXPECT_EQ(row.label, "Courses");
    EXPECT_EQ(row.account, "main");
    EXPECT_EQ(row.category, "Groceries");
    EXPECT_EQ(row.amount, MINUS "1 234,56 " EURO);
    EXPECT_EQ(row.debit, "1 234,56 " EURO);
    EXPECT_EQ(row.credit, "");
    // Direction is 2 for money going out, 1 for money coming in and 0 for a transfer seen from
    // neither side. The debit above carries no sign because its column already tells the
    // direction.
    EXPECT_EQ(row.direction, 2);
    EXPECT_EQ(row.status, "Posted");
    EXPECT_FALSE(row.is_transfer);
    EXPECT_TRUE(row.is_posted);
}

TEST_F(TransactionRowsTest, TheCategoryTextFollowsTheSplitsOrTheMortgagePayment) {
    // The three payments cover a category that is listed, none at all, and one whose id is not
    // among the categories.
    mortgage = {{id("loan_own"), id("rent")}, {id("loan_preset"), std::nullopt}, {id("loan_gone"), id("deleted")}};
    struct Case {
        PagedTransaction item;
        int language;
        std::string category;
    };
    // One split shows its category's name, several show their count, and an id that is not listed
    // reads as uncategorised. A mortgage entry takes precedence over the splits: "loan_own" is
    // split on "food" but shows "rent". "loan_preset" falls back on the household's mortgage
    // preset, while "loan_gone" does not, since it names a category that cannot be found.
    const std::vector<Case> cases{
        {standard("none", "2024-03-01", -100), 0, "Non catégorisé"},
        {standard("one", "2024-03-01", -100, {"food"}), 0, "food"},
        {standard("unknown", "2024-03-01", -100, {"nowhere"}), 4, "Nicht kategorisiert"},
        {standard("three", "2024-03-01", -300, {"food", "fuel", "rent"}), 0, "3 catégories"},
        {standard("three_en", "2024-03-01", -300, {"food", "fuel", "rent"}), 1, "3 categories"},
        {standard("loan_own", "2024-03-01", -300, {"food"}), 0, "rent"},
        {standard("loan_preset", "2024-03-01", -300), 1, "Mortgage"},
        {standard("loan_gone", "2024-03-01", -300), 2, "Sin categoría"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(build({c.item}, c.language).front().category, c.category);
    }
    // Without the household's mortgage category, a payment without its own is uncategorised.
    std::erase_if(categories, [](const Category& c) { return c.preset_key().has_value(); });
    // The payment is still in the mortgage map without a category, but the preset it would fall
    // back on was erased just above.
    EXPECT_EQ(build({standard("loan_preset", "2024-03-01", -300)}).front().category, "Non catégorisé");
}

TEST_F(TransactionRowsTest, ZeroAndIncomeAmountsFillTheirColumns) {
    // With no categories and a positive amount, only the credit column is filled.
    const auto income = build({standard("in", "2024-03-01", 250000, {}, TransactionStatus::Posted)}).front();
    EXPECT_EQ(income.amount, "2 500,00 " EURO);
    EXPECT_EQ(income.credit, "2 500,00 " EURO);
    EXPECT_EQ(income.debit, "");
    EXPECT_EQ(income.direction, 1);
    // Texts are formatted while the rows are built, so the locale has to be set before the next
    // build(). This row keeps language 0; only its numbers and date change form.
    format::set_current_locale(1);
    const auto american = build({standard("out", "2024-03-01", -250000)}).front();
    // In this locale the currency symbol stands before the number and the minus sign before the
    // symbol. The date below is 1 March written month first.
    EXPECT_EQ(american.amount, MINUS EURO "2,500.00");
    EXPECT_EQ(american.debit, EURO "2,500.00");
    EXPECT_EQ(american.date, "03/01/2024");
}

TEST_F(TransactionRowsTest, APlannedTransactionShowsWhereItComesFrom) {
    // "posted" is given a provenance on purpose, to show that the origin is not displayed once a
    // transaction is posted.
    provenance = {{id("own"), PlannedProvenance::independent()},
                  {id("linked"), PlannedProvenance::linked(id("rule"), date("2024-04-01"))},
                  {id("posted"), PlannedProvenance::independent()}};
    struct Case {
        std::string tx;
        TransactionStatus status;
        int language;
        std::string shown;
        bool posted;
    };
    // "unknown" is absent from the provenance map, hence the question mark. Index 9 matches no
    // language and falls back to French, where the question mark follows a space.
    const std::vector<Case> cases{
        {"own", TransactionStatus::Planned, 0, "Prévue", false},
        {"linked", TransactionStatus::Planned, 1, "Linked plan", false},
        {"unknown", TransactionStatus::Planned, 4, "Geplant?", false},
        {"posted", TransactionStatus::Posted, 3, "Contabilizada", true},
        {"other_language", TransactionStatus::Planned, 9, "Prévue ?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tx);
        const auto row = build({standard(c.tx, "2024-04-01", -100, {}, c.status)}, c.language).front();
        EXPECT_EQ(row.status, c.shown);
        EXPECT_EQ(row.is_posted, c.posted);
    }
    // Provenance is looked up by the transaction's id whatever its kind, so a planned transfer is
    // marked as linked too.
    EXPECT_EQ(build({transfer("linked", "2024-04-01", 100, TransactionStatus::Planned)}, 2).front().status,
              "Prevista vinculada");
}

TEST_F(TransactionRowsTest, ATransferIsShownFromTheSideOfTheFilteredAccount) {
    const auto item = transfer("t", "2024-03-10", 5000);
    const auto unfiltered = build({item}).front();
    // The account stays empty because the transfer has two and neither is the filtered one; the
    // label names both.
    EXPECT_EQ(unfiltered.account, "");
    EXPECT_EQ(unfiltered.category, "Virement");
    EXPECT_EQ(unfiltered.label, "main \xE2\x86\x92 savings");
    // Its two ends, which the list keeps both of however narrow the label's column.
    EXPECT_EQ(unfiltered.route_from, "main");
    EXPECT_EQ(unfiltered.route_to, "savings");
    const TransactionData shown = rows::to_transaction_data(unfiltered);
    EXPECT_EQ(shown.route_from, QStringLiteral("main"));
    EXPECT_EQ(shown.route_to, QStringLiteral("savings"));
    EXPECT_EQ(unfiltered.amount, "50,00 " EURO);
    EXPECT_EQ(unfiltered.credit, "50,00 " EURO);
    // Without a side to take, both columns are filled with the unsigned amount and the direction
    // is neutral.
    EXPECT_EQ(unfiltered.debit, "50,00 " EURO);
    EXPECT_EQ(unfiltered.direction, 0);
    EXPECT_TRUE(unfiltered.is_transfer);

    // Filtering on the source turns the same transfer into an outgoing row: the label names only
    // the other account, and the amount becomes negative.
    const auto from_source = build({item}, 1, id("main")).front();
    EXPECT_EQ(from_source.label, "Transfer to savings");
    EXPECT_EQ(from_source.route_to, "") << "seen from one side, the row names one account";
    EXPECT_EQ(from_source.amount, MINUS "50,00 " EURO);
    EXPECT_EQ(from_source.debit, "50,00 " EURO);
    EXPECT_EQ(from_source.credit, "");
    EXPECT_EQ(from_source.direction, 2);
    // The exported value follows the side shown, -5000 here and 5000 from the destination, so the
    // CSV agrees with the list.
    EXPECT_EQ(from_source.exported, eur(-5000));

    const auto from_destination = build({item}, 4, id("savings")).front();
    EXPECT_EQ(from_destination.label, "Überweisung von main");
    EXPECT_EQ(from_destination.amount, "50,00 " EURO);
    EXPECT_EQ(from_destination.credit, "50,00 " EURO);
    EXPECT_EQ(from_destination.direction, 1);
    EXPECT_EQ(from_destination.exported, eur(5000));

    // An account no longer listed is named in the window's language, as the rest of the row.
    accounts.pop_back();
    // "savings" is the missing account now, so the name of the other end is replaced, while "main"
    // is still found by the filter.
    EXPECT_EQ(build({item}, 0, id("main")).front().label, "Virement vers Compte inconnu");
    EXPECT_EQ(build({item}, 1, id("main")).front().label, "Transfer to Unknown account");
    EXPECT_EQ(build({item}, 4).front().label, "main \xE2\x86\x92 Unbekanntes Konto");
    EXPECT_EQ(build({item}, 4).front().route_to, "Unbekanntes Konto");
}

TEST_F(TransactionRowsTest, AnAssetTransferNamesItsAssetInTheUserLanguage) {
    struct Case {
        PagedTransaction item;
        int language;
        std::string label;
    };
    // A label is translated only if it is the French text the program writes for that direction:
    // "Virement vers" with a negative amount, "Retrait depuis" with a positive one. Other labels
    // are shown as stored, like "Épargne de mars".
    const std::vector<Case> cases{
        {asset_transfer("into", -1000, "Virement vers Livret"), 1, "Transfer to Livret"},
        {asset_transfer("out", 1000, "Retrait depuis Livret"), 3, "Levantamento de Livret"},
        {asset_transfer("mine", -1000, "Épargne de mars"), 1, "Épargne de mars"},
        // The French label of the other direction is the user's text.
        {asset_transfer("other_way", 1000, "Virement vers Livret"), 1, "Virement vers Livret"},
        // An asset no longer listed is named "—".
        {asset_transfer("lost", -1000, "Virement vers \xE2\x80\x94", "sold"), 4, "Überweisung an \xE2\x80\x94"},
        // The program's label of an asset no longer listed keeps the name it was written with.
        {asset_transfer("lost_named", -1000, "Virement vers Livret", "sold"), 4, "Überweisung an Livret"},
        {asset_transfer("lost_out", 1000, "Retrait depuis Livret", "sold"), 2, "Retirada de Livret"},
        // A movement's reversal, stored in French, reads in the list's language.
        {asset_transfer("reversal", 1000, "Annulation de virement patrimonial"), 0,
         "Annulation de virement patrimonial"},
        {asset_transfer("reversal", 1000, "Annulation de virement patrimonial"), 1, "Asset transfer reversal"},
        {asset_transfer("reversal", 1000, "Annulation de virement patrimonial"), 2,
         "Anulación de transferencia patrimonial"},
        {asset_transfer("reversal", 1000, "Annulation de virement patrimonial"), 3,
         "Anulação de transferência patrimonial"},
        {asset_transfer("reversal", 1000, "Annulation de virement patrimonial"), 4, "Storno des Vermögenstransfers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto row = build({c.item}, c.language).front();
        EXPECT_EQ(row.label, c.label);
        EXPECT_TRUE(row.is_transfer);
        // The helper passes no status for an asset transfer, and its row counts as posted.
        EXPECT_TRUE(row.is_posted);
    }
    // The columns follow the entry on "main": -1000 is a debit of 10,00 with direction 2.
    const auto row = build({asset_transfer("into", -1000, "Virement vers Livret")}, 2).front();
    EXPECT_EQ(row.account, "main");
    EXPECT_EQ(row.category, "Transferencia patrimonial");
    EXPECT_EQ(row.status, "Contabilizada");
    EXPECT_EQ(row.debit, "10,00 " EURO);
    EXPECT_EQ(row.direction, 2);
}

TEST_F(TransactionRowsTest, RowsComeNewestFirstThenByIdTextDescendingWhateverTheirKind) {
    // The items are passed out of order and with their kinds mixed, so the order checked below can
    // come only from build_rows().
    const auto shown = build({standard("a", "2024-03-01", -100), transfer("b", "2024-03-02", 100),
                              asset_transfer("c", -100, "x"), standard("d", "2024-02-01", -100)});
    std::vector<std::string> ids;
    for (const auto& row : shown) ids.push_back(row.id);
    std::vector<std::string> same_day{id("a").to_string(), id("c").to_string()};
    // "a" and "c" share a date, and the order of their id texts cannot be told from their names,
    // so the expected order is computed. Sorting through reverse iterators leaves the vector in
    // descending order.
    std::sort(same_day.rbegin(), same_day.rend());
    EXPECT_EQ(ids, (std::vector<std::string>{id("b").to_string(), same_day[0], same_day[1], id("d").to_string()}));
}

TEST_F(TransactionRowsTest, ExportLinesCarryTheShownTextsAndTheRawAmountOfTheShownSide) {
    const auto shown =
        build({standard("s", "2024-03-05", -2000, {"food"}), transfer("t", "2024-03-04", 5000)}, 0, id("main"));
    // Export lines are made from rows already built, so the filter, language and order given to
    // build() carry over to the file.
    const auto lines = rows::export_rows(shown);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].date, date("2024-03-05"));
    EXPECT_EQ(lines[0].label, "Courses");
    EXPECT_EQ(lines[0].account, "main");
    EXPECT_EQ(lines[0].category, "food");
    // The export holds the raw number of minor units and the currency code, where the list shows
    // formatted text with a symbol.
    EXPECT_EQ(lines[0].amount_minor, -2000);
    EXPECT_EQ(lines[0].currency, "EUR");
    EXPECT_EQ(lines[0].status, "Comptabilisée");
    EXPECT_EQ(lines[1].label, "Virement vers savings");
    // With the filter on "main" the transfer is exported as money going out.
    EXPECT_EQ(lines[1].amount_minor, -5000);

    const TransactionData data = rows::to_transaction_data(shown[1]);
    EXPECT_EQ(data.label, QString::fromUtf8("Virement vers savings"));
    EXPECT_EQ(data.direction, 2);
    EXPECT_TRUE(data.is_transfer);
}

TEST(FormatSignedAmount, WritesTheMinusSignAndDropsItForTheUnsignedText) {
    // This test has no fixture to reset the locale, so it sets the German one itself and puts
    // index 0 back on its last line.
    format::set_current_locale(4);
    EXPECT_EQ(rows::format_signed_amount(eur(-123456)), MINUS "1.234,56 " EURO);
    // Zero takes no sign. An amount below one unit, as in the next check, is padded with zeros: 5
    // gives 0,05.
    EXPECT_EQ(rows::format_signed_amount(eur(0)), "0,00 " EURO);
    EXPECT_EQ(rows::format_signed_amount(eur(5)), "0,05 " EURO);
    EXPECT_EQ(rows::unsigned_amount(eur(-123456)), "1.234,56 " EURO);
    // The locale decides where the symbol stands, not the currency: the dollar sign follows the
    // number here.
    EXPECT_EQ(rows::format_signed_amount(Money{*domain::Currency::parse("USD"), -100}), MINUS "1,00 $");
    format::set_current_locale(0);
}

TEST(AccountNameOrUnknown, NamesTheFirstAccountOfTheIdElseTheUnknownOneInTheLanguage) {
    const std::vector<domain::Account> accounts{account("main")};
    EXPECT_EQ(common::account_name_or_unknown(id("main"), accounts, DataLanguage::German), "main");
    EXPECT_EQ(common::account_name_or_unknown(id("other"), accounts, DataLanguage::French), "Compte inconnu");
    // An empty list is valid input and gives the unknown name, even for an id that exists
    // elsewhere.
    EXPECT_EQ(common::account_name_or_unknown(id("main"), {}, DataLanguage::Spanish), "Cuenta desconocida");
}

TEST(AccountChoiceLabels, NameAndCurrencyOfEachAccountInOrder) {
    // Both accounts are named "Courant", so only the currency in the label tells them apart.
    const std::vector<domain::Account> accounts{
        account("Courant"), *domain::Account::create(id("swiss"), id("home"), "Courant", domain::AccountType::Savings,
                                                     *domain::Currency::parse("CHF"), {id("ann")})};
    EXPECT_EQ(common::account_choice_label_strings(accounts),
              (std::vector<std::string>{"Courant (EUR)", "Courant (CHF)"}));
    EXPECT_EQ(common::account_choice_labels(accounts), (std::vector<QString>{"Courant (EUR)", "Courant (CHF)"}));
    EXPECT_EQ(common::account_choice_labels({}), std::vector<QString>{});
}

TEST(NamesForIds, OneTextPerRecordEmptyWhenTheMapLacksIt) {
    const std::vector<domain::Account> accounts{account("main"), account("savings")};
    // The result has one entry per record in the records' order, so positions stay aligned: "main"
    // is missing from the map and keeps an empty text at index 0.
    EXPECT_EQ(common::names_for_ids(accounts, {{id("savings"), "Épargne"}}), (std::vector<std::string>{"", "Épargne"}));
    EXPECT_EQ(common::names_for_ids(accounts, {}), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace quillmoor::app
