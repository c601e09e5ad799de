// Transfers between accounts and to or from financial assets: the choices offered, the
// checks and their messages, what is stored, and results that arrive after the editor
// moved on, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::transactions_controller;

// Owner of all accounts and assets the fixture adds. SetUp inserts this person before calling the
// add helpers, because their owner rows refer to this id.
constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
// By name, then id: Current, Savings, Savings (a second one), US.
constexpr const char* kCurrent = "b0000000-0000-4000-8000-000000000001";
// Position 1 as a source account, but position 0 among the destinations offered for Current,
// because the source itself is left out of that list. kSavingsToo is then destination 1. The tests
// mix both numberings, so check which list an index belongs to.
constexpr const char* kSavings = "b0000000-0000-4000-8000-000000000002";
constexpr const char* kSavingsToo = "b0000000-0000-4000-8000-000000000003";
// The one dollar account. Picking it as the source (position 3) leaves no destination to offer and
// makes any euro destination a currency mismatch.
constexpr const char* kUs = "b0000000-0000-4000-8000-000000000004";
// After SetUp this is the one euro financial asset that is not archived, so it stands at asset
// position 0 for euro accounts. Its single valuation of 100000 minor units is the 1 000,00 that
// the withdrawal tests measure against.
constexpr const char* kFund = "d0000000-0000-4000-8000-000000000001";
constexpr const char* kMove = "a0000000-0000-4000-8000-000000000001";
constexpr const char* kShop = "a0000000-0000-4000-8000-000000000002";

using Names = std::vector<std::string>;

// Builds one household whose accounts and assets cover the cases a transfer must tell apart: two
// accounts of one name, a second currency, an archived fund, and an asset of another kind. Rows go
// straight into the data file by SQL, so the page learns of them at the next reload. Work waits in
// the manual runner until a test runs it, which lets a test look at the state between a click and
// its result.
class TransfersTest : public testing::TransactionsControllerTest {
protected:
    // The page's members under the names the controller gives them.
    controllers::transactions_controller::TransactionsView page() {
        return controllers::transactions_controller::view(window());
    }
    // The order matters. The household must exist before its id is read, the id and the person
    // before the account and asset rows that use them, and all rows before the reload that brings
    // them to the page.
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        // Takes the first row without a check, so make_household must have stored a household by
        // now.
        home_ = column("SELECT id AS v FROM households")[0];
        run_sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home_ + "', 'Ann')");
        add_account(kCurrent, "Current", "EUR");
        add_account(kSavings, "Savings", "EUR");
        add_account(kSavingsToo, "Savings", "EUR");
        add_account(kUs, "US", "USD");
        add_asset(kFund, "Fund", "financial_asset", "EUR", false);
        // This asset and the next two are decoys: archived, not a financial asset, and in dollars.
        // None of them may appear beside a euro account, and the dollar fund may appear beside the
        // US account alone.
        add_asset("d0000000-0000-4000-8000-000000000002", "Old fund", "financial_asset", "EUR", true);
        add_asset("d0000000-0000-4000-8000-000000000003", "House", "real_estate", "EUR", false);
        add_asset("d0000000-0000-4000-8000-000000000004", "Dollar fund", "financial_asset", "USD", false);
        // clang-format off
        run_sql("INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES "
                "('d1000000-0000-4000-8000-000000000001', '" + std::string{kFund} + "', '2024-01-01', 100000, 'EUR')");
        // clang-format on
        for (const char* name : {"accounts", "dashboard", "net worth", "budget"}) {
            // Copied into a string that the callback captures by value, so each callback keeps its
            // own name after the loop has moved on.
            const std::string asked = name;
            const std::function<void()> note = [this, asked] { asked_.push_back(asked); };
            if (asked == "accounts") window().on_load_accounts(note);
            if (asked == "dashboard") window().on_refresh_dashboard(note);
            if (asked == "net worth") window().on_load_net_worth(note);
            if (asked == "budget") window().on_load_budget_month(note);
        }
        // Without this the page would not hold the accounts inserted above, and the indexes the
        // tests pass would select nothing.
        reload();
    }
    void TearDown() override {
        // The locale is set through a free function, not on the fixture, so it would carry over
        // into the next test. One test ends with locale 1, under which 20/03/2024 is no longer a
        // valid day.
        format::set_current_locale(0);
        TransactionsControllerTest::TearDown();
    }
    // Adds the account and its ownership by Ann. The values are spliced between single quotes, so
    // a name passed here must not contain one.
    void add_account(const std::string& id, const std::string& name, const std::string& currency) {
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + id + "', '" + home_ + "', '" + name + "', 'checking', '" + currency + "')");
        run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "('" + id + "', '" + kAnn + "', 0)");
        // clang-format on
    }
    // Adds the asset without an acquisition or a valuation. SetUp gives a value to kFund alone, so
    // a test that withdraws from another asset has to insert a valuation first.
    void add_asset(const std::string& id, const std::string& name, const std::string& kind, const std::string& currency,
                   bool archived) {
        // clang-format off
        run_sql("INSERT INTO assets (id, household_id, name, currency, "
                "acquisition_date, acquisition_cost_minor, archived, kind) VALUES "
                "('" + id + "', '" + home_ + "', '" + name + "', '" + currency + "', "
                "NULL, NULL, " + (archived ? "1" : "0") + ", '" + kind + "')");
        run_sql(
            "INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES ('" + id + "', '" + kAnn + "', 0)");
        // clang-format on
    }
    // A posted transfer of 1.00 from Current to Savings, on 2024-03-20.
    void add_transfer(const std::string& id, const std::string& status = "posted") {
        // clang-format off
        run_sql("INSERT INTO transactions VALUES "
                "('" + id + "', '" + home_ + "', '2024-03-20', '" + status + "', 'Move', 'transfer')");
        // Entry ids come from the transfer's id: its first character becomes 'e' and its last
        // becomes 1 or 2, so kMove gives e0000000-…-000000000001 and …002. Two transfers whose ids
        // differ just in the last character would get the same entry ids, so they cannot both be
        // added this way.
        run_sql("INSERT INTO transaction_entries VALUES "
                "('e" + id.substr(1, 34) + "1', '" + id + "', '" + kCurrent + "', -100, 'EUR'), "
                "('e" + id.substr(1, 34) + "2', '" + id + "', '" + kSavings + "', 100, 'EUR')");
        // clang-format on
    }
    // The request alone does not finish the reload; running the runner until idle carries it out
    // and delivers the result. Tests call this after inserting rows by SQL, unless the point is
    // that the page does not know the row.
    void reload() {
        window().reload_transactions();
        runner().run_until_idle();
    }
    // Saves the transfer editor's content as its save button does.
    void save_editor(int provenance = 1, int occurrence = -1) {
        // Reads the fields as they stand at the call, so a test sets them first. Provenance 1 is
        // stored as "independent", and occurrence -1 means that none is chosen. The runner is not
        // run here, which lets tests check the busy state or open something else before the result
        // arrives.
        window().save_transfer(page().transfer_source_index(), page().transfer_destination_index(),
                               window().get_transfer_date(), window().get_transfer_amount_text(),
                               window().get_transfer_label(), window().get_transfer_status_index(), provenance,
                               occurrence);
    }
    // Source account, destination account, amount and label of every stored transfer.
    std::vector<std::string> transfers() {
        // The sign tells the two entries apart: the negative one is the source, the positive one
        // the destination. A transfer of 12,50 from Current to Savings reads as both ids followed
        // by "1250 Virement interne posted". A transfer lacking either entry drops out of the join
        // and looks as if it were not stored.
        return column(
            "SELECT s.account_id || ' ' || d.account_id || ' ' || d.amount_minor || ' ' || t.label || ' ' || "
            "t.status AS v FROM transactions t JOIN transaction_entries s ON s.transaction_id = t.id AND "
            "s.amount_minor < 0 JOIN transaction_entries d ON d.transaction_id = t.id AND d.amount_minor > 0 "
            "WHERE t.transaction_kind = 'transfer' ORDER BY t.id");
    }
    // Account entry, label and asset movement of every asset transfer, in the order recorded.
    std::vector<std::string> movements() {
        // The two amounts have opposite signs: 150 paid into the fund reads "-15000 Virement vers
        // Fund 15000", the account's loss first and the asset's gain last.
        return column(
            "SELECT e.amount_minor || ' ' || t.label || ' ' || m.amount_minor AS v FROM "
            "financial_asset_movements m JOIN transactions t ON t.id = m.transaction_id JOIN "
            "transaction_entries e ON e.id = m.entry_id ORDER BY m.rowid");
    }
    std::string status() { return window().get_transactions_status_text().toStdString(); }
    // The refusal on the status line stands under `field`; `still_wrong` keeps it, `mended`
    // takes it away.
    void expect_kept_until_mended(int field, const std::function<void()>& still_wrong,
                                  const std::function<void()>& mended) {
        // The text is kept so that the first change can be compared with it word for word: the
        // refusal must stay the same even if the new input is wrong for another reason. Nothing
        // here saves again or runs the runner, so the refusal has to react to the field change
        // itself.
        const std::string refusal = status();
        // A failed ASSERT leaves this helper but not the test that called it, so the calling loop
        // goes on with its next case.
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_transactions_refused_field(), field);
        still_wrong();
        EXPECT_EQ(status(), refusal);
        mended();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_transactions_refused_field(), 0);
    }
    // Formatted in the current locale, so it matches the date field as long as the test does not
    // change the locale in between.
    static std::string today() { return format::format_date(platform::local_today()); }

    // Id of the household, read in SetUp. The insert helpers splice it into their rows, so they
    // cannot be used before it is set.
    std::string home_;
    // Pages asked to refresh, oldest first. It is not emptied between steps, so a test that cares
    // about one step clears it first or counts what came before.
    std::vector<std::string> asked_;
};

// Calls refresh_split_lines with a source position, as picking a source does, and reads both lists
// it rebuilds. Positions outside the account list must give empty lists, not those of the previous
// source.
TEST_F(TransfersTest, TheChoicesFitTheSourceAccountAndStartAtTheirFirstEntry) {
    struct Case {
        const char* name;
        int source;
        Names destinations;
        Names assets;
    };
    const std::vector<Case> cases{
        // A second account of the same name is another account; archived funds, other
        // kinds and other currencies are never offered.
        {"euro account", 0, {"Savings", "Savings"}, {"Fund"}},
        {"one of two of a name", 1, {"Current", "Savings"}, {"Fund"}},
        {"dollar account", 3, {}, {"Dollar fund"}},
        {"beyond the list", 4, {}, {}},
        {"before the list", -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start at 1 so that the 0 expected below proves a reset. Starting from 0, a
        // selection that was left alone would pass as well.
        page().set_transfer_destination_index(1);
        page().set_transfer_asset_index(1);
        window().refresh_split_lines(c.source);
        // Names cannot tell the two Savings accounts apart, so this checks which names are offered
        // and in what order. Which account is meant shows in the tests that read stored ids.
        EXPECT_EQ(texts_of(page().transfer_destinations()), c.destinations);
        EXPECT_EQ(texts_of(page().transfer_assets()), c.assets);
        EXPECT_EQ(page().transfer_destination_index(), 0);
        EXPECT_EQ(page().transfer_asset_index(), 0);
    }
}

// Fills the editor with leftovers of both a transaction and a transfer, then opens a new one. Each
// value set here differs from the one expected after the opening, so a field that is not cleared
// shows up.
TEST_F(TransfersTest, ANewTransferOpensEmptyOnTheFirstAccount) {
    window().set_editor_transaction_id(kShop);
    window().set_transfer_id(kMove);
    page().set_transfer_kind(2);
    page().set_transfer_source_index(3);
    window().set_transfer_amount_text("5");
    window().set_transfer_label("old");
    window().set_transfer_status_index(1);
    window().set_transactions_status_text("old");
    window().set_editor_signed_amount_text("−12,40 €");
    window().new_transfer();
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    EXPECT_EQ(window().get_editor_signed_amount_text(), QString());
    EXPECT_EQ(window().get_transfer_id(), QString());
    EXPECT_EQ(page().transfer_kind(), 0);
    EXPECT_EQ(page().transfer_source_index(), 0);
    // The source was left on the dollar account, which has no destinations. Two Savings here show
    // that the opening rebuilt the list for account 0 and did not merely move the index.
    EXPECT_EQ(texts_of(page().transfer_destinations()), (Names{"Savings", "Savings"}));
    EXPECT_EQ(window().get_transfer_date().toStdString(), today());
    EXPECT_EQ(window().get_transfer_amount_text(), QString());
    EXPECT_EQ(window().get_transfer_label(), QString());
    EXPECT_EQ(window().get_transfer_status_index(), 0);
    EXPECT_EQ(window().get_planned_origin_choice(), 1);
    // The due date of an occurrence starts at today as well, like the transfer's own date.
    EXPECT_EQ(window().get_occurrence_due_date_text().toStdString(), today());
    EXPECT_EQ(status(), "");
}

// Most cases are wrong in several ways at once, so the message shows which check comes first: the
// id, both accounts being in their lists, the same account, the currency, the amount, the date,
// then what a planned transfer needs. The first case fails on the id although its accounts, amount
// and date are wrong too.
TEST_F(TransfersTest, ASaveIsRefusedAtTheFirstFailedCheckAndTheEditorStaysOpen) {
    struct Case {
        const char* name;
        const char* transfer_id;
        int source;
        int destination;
        const char* amount;
        const char* date;
        int status;
        int provenance;
        int language;
        std::string message;
    };
    const std::string date_fr = "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.";
    // The thousands separator is a no-break space, written as an escape because it looks like a
    // plain space in the source. The escape takes exactly four digits, so the 234 after it stays
    // text.
    const std::string zero = "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.";
    // Sources are positions in the full account list, destinations positions in the list built for
    // Current. Source 9 is beyond the four accounts, and destination 2 is one past the two
    // offered. Source 3 with destination 0 pairs the dollar account with kSavings in euros.
    const std::vector<Case> cases{
        {"an id that does not parse", "nope", 9, 9, "0", "x", 1, 0, 0, std::string{texts::transfer_invalid_text}},
        {"no source", "", 9, 0, "0", "x", 1, 0, 0, std::string{texts::transfer_accounts_text}},
        {"no destination", "", 0, 2, "0", "x", 1, 0, 0, std::string{texts::transfer_accounts_text}},
        // The destinations were built for Current: Savings is offered first, and chosen from Savings.
        {"same account on both sides", "", 1, 0, "0", "x", 1, 0, 0, std::string{texts::transfer_same_accounts_text}},
        {"another currency", "", 3, 0, "0", "x", 1, 0, 0, std::string{texts::transfer_currencies_text}},
        {"zero, before the date", "", 0, 0, "0", "x", 1, 0, 0, zero},
        {"negative", "", 0, 0, "-5", "20/03/2024", 0, 1, 0,
         "Saisissez le montant sans signe, par exemple 1\u00A0234,56."},
        {"three decimals", "", 0, 0, "1 000,005", "20/03/2024", 0, 1, 0,
         "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234,56."},
        // Read as en-US groups it rather than as a third decimal.
        {"grouped as in en-US", "", 0, 0, "1,005", "20/03/2024", 0, 1, 0,
         "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56."},
        {"no such day", "", 0, 0, "5", "31/02/2024", 1, 0, 0, date_fr},
        {"no such day, in German", "", 0, 0, "5", "31/02/2024", 0, 1, 4,
         "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein."},
        {"planned without provenance", "", 0, 0, "5", "2024-03-20", 1, 0, 0,
         std::string{texts::choose_provenance_text}},
        {"planned, linked to no occurrence", "", 0, 0, "5", "2024-03-20", 1, 2, 0,
         std::string{texts::choose_occurrence_text}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh opening per case clears the previous message and id. The id under test therefore
        // has to be set after it, or the opening would wipe it.
        window().new_transfer();
        // The language changes the words but not the regional format: the German message still
        // gives its example as 31/12/2026.
        window().set_language_index(c.language);
        window().set_transfer_id(c.transfer_id);
        window().save_transfer(c.source, c.destination, c.date, c.amount, "", c.status, c.provenance, -1);
        EXPECT_EQ(status(), c.message);
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(window().get_editor_mode(), 2);
        // These refusals are decided before any work is queued, which is why the message can be
        // read without running the runner.
        EXPECT_EQ(runner().jobs().size(), 0U);
    }
    EXPECT_TRUE(transfers().empty());
}

// The accounts', the date's and the amount's refusals name their field, where the form shows them, and
// go as soon as that field reads, not at the next press.
TEST_F(TransfersTest, TheAccountsDateAndAmountRefusalsNameTheirFieldAndGoOnceMended) {
    // Each case gives a refused input and two edits: one that leaves the field wrong and one that
    // makes it right.
    struct Case {
        const char* name;
        const char* amount;
        const char* date;
        // As a refused field, 1 is the amount, 3 the accounts and 4 the date. 0 means that the
        // message belongs to no field.
        int field;
        std::function<void()> still_wrong;
        std::function<void()> mended;
    };
    // The edit that is still wrong may fail for another reason: "-5" becomes "0" and the message
    // about the sign stays. 2024 is a leap year, so 30/02 is still no day while 29/02 is one. With
    // a statement to 10/03, the date 01/03 is still covered and 11/03 is the first free day.
    const std::vector<Case> cases{
        {"a negative amount", "-5", "20/03/2024", 1, [this] { window().set_transfer_amount_text("0"); },
         [this] { window().set_transfer_amount_text("5"); }},
        {"three decimals", "1,005", "20/03/2024", 1, [this] { window().set_transfer_amount_text("1,0,5"); },
         [this] { window().set_transfer_amount_text("1,05"); }},
        {"no such day", "5", "31/02/2024", 4, [this] { window().set_transfer_date("30/02/2024"); },
         [this] { window().set_transfer_date("29/02/2024"); }},
        // The source's statement of 10/03/2024 is confirmed.
        {"the day of a confirmed statement", "5", "10/03/2024", 4, [this] { window().set_transfer_date("01/03/2024"); },
         [this] { window().set_transfer_date("11/03/2024"); }},
    };
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('d2000000-0000-4000-8000-000000000002', '" + std::string{kCurrent} + "', '2024-03-10', 0, 'EUR')");
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_transfer();
        // The save takes its values as arguments, while the mending is judged by the window's
        // fields. Both must hold the same input, or the refusal would be compared with text that
        // was not refused.
        window().set_transfer_amount_text(c.amount);
        window().set_transfer_date(c.date);
        window().save_transfer(0, 0, c.date, c.amount, "", 0, 1, -1);
        // Refusals of badly written input are already there, but the confirmed statement is a row
        // in the data file, so that case needs the queued work to run before its message can be
        // checked.
        runner().run_until_idle();
        expect_kept_until_mended(c.field, c.still_wrong, c.mended);
    }
    // No destination the list holds: the refusal stands under the account boxes, and goes once
    // both hold one of the lists' accounts.
    window().new_transfer();
    // The list for Current holds positions 0 and 1. Both 2 and the later 5 lie outside it, so
    // moving from one to the other does not mend the choice.
    page().set_transfer_destination_index(2);
    window().save_transfer(0, 2, "20/03/2024", "5", "", 0, 1, -1);
    EXPECT_EQ(status(), std::string{texts::transfer_accounts_text});
    EXPECT_EQ(window().get_transactions_refused_field(), 3);
    page().set_transfer_destination_index(5);
    EXPECT_EQ(status(), std::string{texts::transfer_accounts_text});
    page().set_transfer_destination_index(0);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_transactions_refused_field(), 0);
    // Accounts that do not fit stand above the footer: no field of the form names them.
    window().new_transfer();
    // Source 3 is in dollars and destination 0 is kSavings in euros. Both positions exist, so this
    // is the currency refusal and not the one about a missing account.
    window().save_transfer(3, 0, "20/03/2024", "5", "", 0, 1, -1);
    EXPECT_EQ(status(), std::string{texts::transfer_currencies_text});
    EXPECT_EQ(window().get_transactions_refused_field(), 0);
}

// An asset transfer's impossible date and a withdrawal beyond the fund's value stand under
// the date and the amount, and go once mended.
TEST_F(TransfersTest, AnAssetTransfersDateAndWithdrawalRefusalsNameTheirFieldAndGoOnceMended) {
    // The cases depend on reading the day first: 03/15/2026 then asks for a fifteenth month, and a
    // comma starts the decimals.
    format::set_current_locale(0);
    struct Case {
        const char* name;
        int kind;
        const char* amount;
        const char* date;
        int field;
        std::function<void()> still_wrong;
        std::function<void()> mended;
    };
    // The fund holds 1 000,00.
    const std::vector<Case> cases{
        {"month and day swapped", 1, "5", "03/15/2026", 4, [this] { window().set_transfer_date("31/02/2026"); },
         [this] { window().set_transfer_date("15/03/2026"); }},
        {"more than the fund holds", 2, "5000", "15/03/2024", 1,
         [this] { window().set_transfer_amount_text("5000,00"); }, [this] { window().set_transfer_amount_text("50"); }},
        {"more than the fund holds, then money paid in instead", 2, "1000,01", "15/03/2024", 1,
         [this] { window().set_transfer_amount_text("2000"); }, [this] { page().set_transfer_kind(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_transfer();
        // Set on the page as well as passed to the call, because the last case mends the refusal
        // by switching the page from 2 (from the asset) to 1 (to the asset). That is a change only
        // if the page stood at 2 before.
        page().set_transfer_kind(c.kind);
        window().set_transfer_amount_text(c.amount);
        window().set_transfer_date(c.date);
        window().record_asset_transfer(c.kind, 0, 0, c.date, c.amount, "");
        // Whether the fund holds enough is known once the queued work has run. 1000,01 is one cent
        // more than its 1 000,00, so that case tests the limit itself.
        runner().run_until_idle();
        expect_kept_until_mended(c.field, c.still_wrong, c.mended);
    }
    // Nothing was recorded in between, so each case met the fund at the same value and the order
    // of the cases does not matter.
    EXPECT_TRUE(movements().empty());
}

// A description longer than a label may be is refused under it, in each kind of transfer, as
// the transaction editor refuses its label, before anything is written; it goes once shortened
// (a blank one names the transfer after its kind), and a second one too long keeps it.
TEST_F(TransfersTest, ADescriptionTooLongIsRefusedUnderItAndGoesOnceShortened) {
    // One character beyond the 200 that a label may hold.
    const QString too_long = QString(201, QChar('a'));
    // Exactly 200 characters, but 201 bytes in UTF-8 because é takes two. Accepting it shows that
    // the limit counts characters and not bytes.
    const QString longest = QString(199, QChar('a')) + QStringLiteral("é");
    // The three kinds of transfer: 0 between two accounts, 1 to an asset, 2 from an asset. Kind 0
    // is saved through save_transfer and the others through record_asset_transfer, so both ways in
    // must check the label.
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        window().new_transfer();
        page().set_transfer_kind(kind);
        window().set_transfer_amount_text("5");
        window().set_transfer_date("20/03/2024");
        window().set_transfer_label(too_long);
        if (kind == 0) {
            save_editor();
        } else {
            window().record_asset_transfer(kind, 0, 0, "20/03/2024", "5", too_long);
        }
        // Checked before anything runs: the refusal comes without queued work, so a label that is
        // too long never reaches the data file.
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(status(), std::string{texts::label_length_text});
        expect_kept_until_mended(
            static_cast<int>(texts::RefusedField::label),
            [&] { window().set_transfer_label(too_long + QStringLiteral(" x")); },
            [&] { window().set_transfer_label(longest); });
    }
    EXPECT_TRUE(transfers().empty());
    EXPECT_TRUE(movements().empty());
}

// The id for the insert belongs to the opening and not to the click, so repeating the save of one
// opening cannot add a second row. The window's transfer id stays empty for a new transfer, since
// a filled one means that a stored transfer is being corrected.
TEST_F(TransfersTest, ANewTransferIsStoredOnceUnderTheIdDrawnAtTheOpening) {
    window().new_transfer();
    window().set_transfer_amount_text("12,50");
    // A label of blanks counts as none, and the transfer is stored under the name of its kind,
    // "Virement interne".
    window().set_transfer_label("   ");
    save_editor();
    EXPECT_TRUE(window().get_transactions_busy());
    // A second click while the first save runs is not a second save.
    save_editor();
    // The job count is read before the runner runs, while the first save is still waiting.
    // Afterwards a wrongly queued second save could no longer be told from one that was never
    // queued.
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_EQ(transfers(), (Names{std::string{kCurrent} + " " + kSavings + " 1250 Virement interne posted"}));
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(window().get_transfer_id(), QString());
    // A successful save leaves the form as a new opening does, with today's date and no amount,
    // ready for the next transfer.
    EXPECT_EQ(window().get_transfer_date(), QString::fromStdString(format::format_date(platform::local_today())));
    EXPECT_EQ(window().get_transfer_amount_text(), QString());
    // Balances have changed, so the accounts are asked to refresh, once for the two clicks. The
    // list of this page is reloaded directly, as the count below shows.
    EXPECT_EQ(asked_, Names{"accounts"});
    EXPECT_EQ(window().get_transactions()->count(), 1);
    EXPECT_FALSE(window().get_transactions_busy());

    // The same opening saved again (its result lost, say) cannot insert the transfer twice.
    window().set_editor_mode(2);
    // The successful save emptied the form, so it is filled again. Without a new opening the id is
    // still the one already stored, and the insert fails on it.
    window().set_transfer_date("2024-03-20");
    window().set_transfer_amount_text("12,50");
    save_editor();
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::transfer_failed_text);
    EXPECT_EQ(window().get_editor_mode(), 2);
    // The failure was reported and the first row is still the only one, so the user can try again
    // without doubling the transfer.
    EXPECT_EQ(transfers().size(), 1U);

    // A new opening is a new transfer.
    window().new_transfer();
    window().set_transfer_amount_text("3");
    window().set_transfer_label(" Rent ");
    save_editor();
    runner().run_until_idle();
    EXPECT_EQ(transfers().size(), 2U);
}

// Provenance matters for planned transfers: choice 1 is written beside the transfer as
// "independent". With choice 0 the same new transfer would be refused, as the table of refusals
// shows.
TEST_F(TransfersTest, ANewPlannedTransferKeepsItsProvenance) {
    window().new_transfer();
    window().set_transfer_amount_text("4");
    window().set_transfer_status_index(1);
    save_editor(1);
    runner().run_until_idle();
    EXPECT_EQ(transfers(), (Names{std::string{kCurrent} + " " + kSavings + " 400 Virement interne planned"}));
    EXPECT_EQ(column("SELECT provenance AS v FROM planned_provenance"), Names{"independent"});
}

TEST_F(TransfersTest, AStoredTransferOpensFilledAndIsCorrectedInPlace) {
    add_transfer(kMove);
    reload();
    // A leftover of the transaction editor. It must be gone after the opening, or an action on the
    // transaction id would hit the wrong row.
    window().set_editor_transaction_id(kShop);
    window().edit_transaction(kMove);
    // The save waits for the stored transfer's protection: free, it is the same as a new one's.
    EXPECT_EQ(window().get_editor_transaction_kind(), static_cast<int>(texts::EditorProtection::loading));
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), static_cast<int>(texts::EditorProtection::none));
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    EXPECT_EQ(window().get_transfer_id().toStdString(), kMove);
    EXPECT_EQ(page().transfer_source_index(), 0);
    EXPECT_EQ(texts_of(page().transfer_destinations()), (Names{"Savings", "Savings"}));
    EXPECT_EQ(page().transfer_destination_index(), 0);
    EXPECT_EQ(window().get_transfer_date(), QStringLiteral("20/03/2024"));
    // Stored as -100 on the source and 100 on the destination, and shown without a sign because
    // the two accounts already give the direction.
    EXPECT_EQ(window().get_transfer_amount_text(), QStringLiteral("1,00"));
    // The amount a question names: with its currency, as a transaction's.
    EXPECT_EQ(window().get_editor_signed_amount_text(), QStringLiteral("1,00 €"));
    EXPECT_EQ(window().get_transfer_label(), QStringLiteral("Move"));
    EXPECT_EQ(window().get_transfer_status_index(), 0);

    // Made planned, to the other Savings: a stored transfer needs no provenance choice, and
    // turning posted into planned records it as independent.
    page().set_transfer_destination_index(1);
    window().set_transfer_amount_text("2,50");
    window().set_transfer_status_index(1);
    save_editor(0);
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    // Exactly one row, under the same label: the correction changed the stored transfer and did
    // not add another. Destination 1 of Current is kSavingsToo, and 2,50 is stored as 250.
    EXPECT_EQ(transfers(), (Names{std::string{kCurrent} + " " + kSavingsToo + " 250 Move planned"}));
    EXPECT_EQ(column("SELECT provenance AS v FROM planned_provenance"), Names{"independent"});
    EXPECT_EQ(window().get_editor_mode(), 0);
}

// The obstacle appears after the editor has opened, so the page cannot know of it and the refusal
// has to come back from the save.
TEST_F(TransfersTest, ACorrectionRefusedByTheServiceKeepsTheEditorAndWhatWasTyped) {
    add_transfer(kMove);
    reload();
    window().edit_transaction(kMove);
    // The protection has to load as free before the statement is inserted below. Otherwise the
    // editor would open protected and no save would start at all.
    runner().run_until_idle();
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('d2000000-0000-4000-8000-000000000001', '" + std::string{kCurrent} + "', '2024-03-31', 0, 'EUR')");
    // clang-format on
    window().set_transfer_amount_text("9");
    save_editor();
    runner().run_until_idle();
    EXPECT_EQ(status(), "Cette opération ou la date choisie est protégée par un rapprochement confirmé.");
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(window().get_transfer_amount_text(), QStringLiteral("9"));

    // Gone meanwhile: the general refusal.
    run_sql("DELETE FROM account_reconciliations");
    // The entries refer to the transaction, so they are deleted before it.
    run_sql("DELETE FROM transaction_entries WHERE transaction_id = '" + std::string{kMove} + "'");
    run_sql("DELETE FROM transactions WHERE id = '" + std::string{kMove} + "'");
    save_editor();
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::transfer_failed_text);
    EXPECT_EQ(window().get_editor_mode(), 2);
}

// A stored transfer moved into a confirmed statement's period (by its date, or to an account
// the statement covers) is refused under its date, as a transaction is; the refusal stays
// while the date and accounts are those refused and goes once either changes.
TEST_F(TransfersTest, AStoredTransferMovedIntoAConfirmedPeriodIsRefusedUnderItsDate) {
    // The transfer is dated 20/03/2024 and the statement runs to 10/03/2024, so it opens free and
    // meets the statement through the new date alone.
    add_transfer(kMove);
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('d2000000-0000-4000-8000-000000000001', '" + std::string{kCurrent} + "', '2024-03-10', 0, 'EUR')");
    // clang-format on
    reload();
    struct Case {
        const char* name;
        std::function<void()> moved;
        std::function<void()> mended;
    };
    // 06/03 is still inside the confirmed period, yet the refusal goes. For a stored transfer it
    // speaks of the date and accounts that were tried, so a change to either retires it and the
    // next save decides again.
    const std::vector<Case> cases{
        {"dated inside the period", [this] { window().set_transfer_date("05/03/2024"); },
         [this] { window().set_transfer_date("06/03/2024"); }},
        {"to another destination", [this] { window().set_transfer_date("05/03/2024"); },
         [this] { page().set_transfer_destination_index(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening it again brings back the stored date, amount and accounts, so the edits of the
        // previous case do not leak into this one.
        window().edit_transaction(kMove);
        runner().run_until_idle();
        ASSERT_EQ(window().get_editor_transaction_kind(), static_cast<int>(texts::EditorProtection::none));
        c.moved();
        save_editor();
        runner().run_until_idle();
        EXPECT_EQ(window().get_editor_mode(), 2);
        // Changing the amount does not touch what was refused, so the message must survive it.
        expect_kept_until_mended(
            static_cast<int>(texts::RefusedField::date), [this] { window().set_transfer_amount_text("3"); }, c.mended);
    }
    // All the refused saves left the stored row as it was, including the amounts of 3 typed along
    // the way.
    EXPECT_EQ(transfers(), (Names{std::string{kCurrent} + " " + kSavings + " 100 Move posted"}));
}

// A posted transfer that a confirmed statement of either account covers opens protected, as a
// reconciled transaction does: what was typed while its protection loaded goes, and no save
// starts; another transfer opened next is free again.
TEST_F(TransfersTest, ATransferInAConfirmedPeriodOpensProtected) {
    add_transfer(kMove);
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('d2000000-0000-4000-8000-000000000001', '" + std::string{kSavings} + "', '2024-03-31', 0, 'EUR')");
    // clang-format on
    reload();
    // The statement is on Savings, the destination, and runs to 31/03. The transfer of 20/03 is
    // therefore protected although its source account has no statement.
    window().edit_transaction(kMove);
    // Typed before the runner has delivered the protection. The result puts the stored 1,00 back,
    // so the editor does not show an amount that could not be saved.
    window().set_transfer_amount_text("9");
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), static_cast<int>(texts::EditorProtection::reconciled));
    EXPECT_EQ(window().get_transfer_amount_text(), QStringLiteral("1,00"));
    save_editor();
    // Neither a job nor a message: with a reconciled transfer in the editor, the save stops before
    // its checks.
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "");
    window().new_transfer();
    EXPECT_EQ(window().get_editor_transaction_kind(), static_cast<int>(texts::EditorProtection::none));
}

TEST_F(TransfersTest, ATransferPostedFromAScheduleIsNotCorrectedHere) {
    add_transfer(kMove);
    // clang-format off
    run_sql("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + home_ + "', '" + kCurrent + "', 'Move', "
            "100, 'EUR', NULL, 'monthly', '2024-03-20', NULL, 1, 'transfer', '" + kSavings + "')");
    // Ties the transfer to the rule's occurrence of 20/03. This row is what blocks the correction;
    // the transfer itself looks like any posted one.
    run_sql("INSERT INTO recurring_postings VALUES "
            "('c0000000-0000-4000-8000-000000000001', '2024-03-20', '" + std::string{kMove} + "', NULL)");
    // clang-format on
    reload();
    window().edit_transaction(kMove);
    runner().run_until_idle();
    window().set_transfer_amount_text("9");
    // Unlike a transfer under a confirmed statement, this one does start a save, and the refusal
    // arrives with its result.
    save_editor();
    runner().run_until_idle();
    EXPECT_EQ(status(),
              "Cette échéance comptabilisée est liée à une règle ou un crédit et ne peut pas être modifiée ni "
              "supprimée directement.");
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(transfers(), (Names{std::string{kCurrent} + " " + kSavings + " 100 Move posted"}));
}

// A result may arrive after the user has moved on. It must still count as stored, but it may not
// close or empty an editor that shows another opening.
TEST_F(TransfersTest, AResultClosesTheEditorOnlyWhileItShowsTheSameOpening) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        // Editor modes: 0 closed, 1 the transaction editor, 2 the transfer editor.
        int mode_after;
    };
    const std::vector<Case> cases{
        {"another transfer opened", [this] { window().new_transfer(); }, 2},
        {"a transaction opened", [this] { window().new_transaction(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_transfer();
        window().set_transfer_amount_text("1");
        save_editor();
        // Runs between the click and the result, while the save still waits in the runner. The 7
        // typed next belongs to the new opening and must outlive the result of the old one.
        c.meanwhile();
        window().set_transfer_amount_text("7");
        runner().run_until_idle();
        EXPECT_EQ(window().get_editor_mode(), c.mode_after);
        EXPECT_EQ(window().get_transfer_amount_text(), QStringLiteral("7"));
    }
    // Both saves were stored although neither result found its own editor still open.
    EXPECT_EQ(transfers().size(), 2U);
}

// Selections are positions, but a reload can shift them. The test checks that the chosen account
// and asset are kept by identity, and uses the two Savings accounts because a match by name could
// pick the wrong one.
TEST_F(TransfersTest, AReloadKeepsTheTransferOnTheAccountsAndAssetItChose) {
    add_asset("d0000000-0000-4000-8000-000000000005", "Bonds", "financial_asset", "EUR", false);
    reload();
    window().new_transfer();
    page().set_transfer_source_index(1);  // Savings
    // Moving the index selects the source; this call is what fits the destinations and assets to
    // it.
    window().refresh_split_lines(1);
    EXPECT_EQ(texts_of(page().transfer_destinations()), (Names{"Current", "Savings"}));
    EXPECT_EQ(texts_of(page().transfer_assets()), (Names{"Bonds", "Fund"}));
    page().set_transfer_destination_index(1);  // the other Savings
    page().set_transfer_asset_index(1);        // Fund
    // An account and an asset that sort first move every position.
    add_account("b0000000-0000-4000-8000-000000000005", "Aaa", "EUR");
    add_asset("d0000000-0000-4000-8000-000000000006", "Aardvark", "financial_asset", "EUR", false);
    reload();
    // Aaa now sorts first, so Savings moves from 1 to 2. Its other choices move too: the second
    // Savings from 1 to 2 among the destinations, and Fund from 1 to 2 among the assets.
    EXPECT_EQ(page().transfer_source_index(), 2);
    EXPECT_EQ(texts_of(page().transfer_destinations()), (Names{"Aaa", "Current", "Savings"}));
    EXPECT_EQ(page().transfer_destination_index(), 2);
    EXPECT_EQ(texts_of(page().transfer_assets()), (Names{"Aardvark", "Bonds", "Fund"}));
    EXPECT_EQ(page().transfer_asset_index(), 2);
    window().set_transfer_amount_text("6");
    save_editor();
    runner().run_until_idle();
    // The stored ids settle what the names cannot: the money went from the first Savings to the
    // second, as chosen before the reload.
    EXPECT_EQ(transfers(), (Names{std::string{kSavings} + " " + kSavingsToo + " 600 Virement interne posted"}));

    // Picking another source is what resets them.
    window().new_transfer();
    page().set_transfer_destination_index(1);
    page().set_transfer_asset_index(1);
    window().refresh_split_lines(2);
    EXPECT_EQ(page().transfer_destination_index(), 0);
    // The asset choice goes back as well, although both sources are euro accounts and offer the
    // same assets.
    EXPECT_EQ(page().transfer_asset_index(), 0);
}

// Opens one item after the other, in both orders, to show that an id left behind by the editor
// shown earlier cannot be the one deleted.
TEST_F(TransfersTest, DeleteActsOnTheItemTheEditorShows) {
    // clang-format off
    run_sql("INSERT INTO transactions VALUES "
            "('" + std::string{kShop} + "', '" + home_ + "', '2024-03-12', 'posted', 'Shop', 'standard')");
    // This entry's id ends in 9, clear of the ids ending in 1 and 2 that add_transfer derives for
    // kMove.
    run_sql("INSERT INTO transaction_entries VALUES "
            "('e0000000-0000-4000-8000-000000000009', '" + std::string{kShop} + "', '" + kCurrent + "', -2000, 'EUR')");
    // clang-format on
    add_transfer(kMove);
    reload();
    // What the delete confirmation sends: the transfer in the transfer editor, else the transaction.
    const auto confirm_delete = [&] {
        // The editor's mode decides which of the two ids is sent, and it is read at the moment of
        // confirming. A stale id in the other field therefore has no effect.
        window().delete_transaction(window().get_editor_mode() == 2 ? window().get_transfer_id()
                                                                    : window().get_editor_transaction_id());
        runner().run_until_idle();
    };
    const auto stored = [&](const char* id) {
        return column("SELECT id AS v FROM transactions WHERE id = '" + std::string{id} + "'").size() == 1;
    };
    window().edit_transaction(kShop);
    runner().run_until_idle();
    window().set_editor_mode(0);
    window().edit_transaction(kMove);
    confirm_delete();
    EXPECT_FALSE(stored(kMove));
    EXPECT_TRUE(stored(kShop));
    EXPECT_EQ(window().get_editor_mode(), 0);

    // The same id can be inserted again because the deletion above removed the transfer.
    add_transfer(kMove);
    reload();
    window().edit_transaction(kMove);
    window().set_editor_mode(0);
    window().edit_transaction(kShop);
    runner().run_until_idle();
    // Opening the transaction has to clear the transfer's id, just as opening a transfer clears
    // the transaction's.
    EXPECT_EQ(window().get_transfer_id(), QString());
    confirm_delete();
    EXPECT_FALSE(stored(kShop));
    EXPECT_TRUE(stored(kMove));
}

// One write of the page at a time. The deletion is queued but not run, so the page is busy for all
// four calls below.
TEST_F(TransfersTest, NoTransferStartsWhileAnotherWriteOfThePageRuns) {
    add_transfer(kMove);
    reload();
    window().new_transfer();
    window().delete_transaction(kMove);
    ASSERT_TRUE(window().get_transactions_busy());
    // Neither a refusal nor a save: the running deletion's result ends the busy state.
    window().save_transfer(9, 9, "x", "0", "", 0, 1, -1);
    // The call before this one is wrong throughout and would leave a message if its checks ran.
    // This one is valid and would queue a job. Together they show that the busy test comes before
    // both, and the two asset calls repeat the pair.
    window().save_transfer(0, 0, "2024-03-20", "5", "", 0, 1, -1);
    window().record_asset_transfer(1, 9, 9, "x", "0", "");
    window().record_asset_transfer(1, 0, 0, "2024-03-20", "5", "");
    EXPECT_TRUE(window().get_transactions_busy());
    EXPECT_EQ(status(), "");
    // The one job is the deletion. Once it has run, the page is free again and no transfer or
    // movement remains.
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_TRUE(transfers().empty());
    EXPECT_TRUE(movements().empty());
    EXPECT_FALSE(window().get_transactions_busy());
}

TEST_F(TransfersTest, ATransferNotListedIsReadById) {
    add_transfer(kMove, "planned");
    // The row was inserted without a reload, so the page's list does not have it. The editor stays
    // closed until the row has been read, where a listed transfer opens at once.
    window().edit_transaction(kMove);
    EXPECT_EQ(window().get_editor_mode(), 0);
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(window().get_transfer_id().toStdString(), kMove);
    EXPECT_EQ(window().get_transfer_status_index(), 1);
    EXPECT_EQ(window().get_transfer_amount_text(), QStringLiteral("1,00"));
}

// The checks run in order: account and asset in their lists, then the amount, then the date.
// Account 7 and asset 1 do not exist here, as Fund alone is offered for Current.
TEST_F(TransfersTest, AnAssetTransferIsRefusedAtTheFirstFailedCheck) {
    struct Case {
        const char* name;
        int kind;
        int account;
        int asset;
        const char* amount;
        const char* date;
        std::uint8_t locale;
        std::string message;
    };
    const std::string choose{texts::asset_transfer_choice_text};
    const std::vector<Case> cases{
        {"no account", 1, 7, 0, "0", "x", 0, choose},
        {"no asset", 2, 0, 1, "0", "x", 0, choose},
        {"zero, before the date", 1, 0, 0, "0", "x", 0,
         "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56."},
        {"not a number", 2, 0, 0, "abc", "20/03/2024", 0,
         "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56."},
        {"not a date", 1, 0, 0, "5", "20-03-2024", 0, "Saisissez une date valide, par exemple 31/12/2026."},
        {"day first in en-US", 1, 0, 0, "5", "15/03/2024", 1,
         "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 12/31/2026."},
    };
    // Fills the asset list for Current, so that asset 0 is Fund. The editor is then shown by its
    // mode alone, without a new opening.
    window().refresh_split_lines(0);
    window().set_editor_mode(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case switches to locale 1, where the month comes first and 15/03/2024 names no
        // day. The example in the message follows the locale while its language stays French.
        format::set_current_locale(c.locale);
        window().record_asset_transfer(c.kind, c.account, c.asset, c.date, c.amount, "");
        EXPECT_EQ(status(), c.message);
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(runner().jobs().size(), 0U);
    }
    // Kinds other than to or from an asset are not asset transfers: nothing happens.
    for (const int kind : {0, 3}) {
        // A known text on the status line shows that neither a refusal nor a cleared message came
        // from the call.
        window().set_transactions_status_text("old");
        window().record_asset_transfer(kind, 0, 0, "20/03/2024", "5", "");
        EXPECT_EQ(status(), "old");
    }
    EXPECT_TRUE(movements().empty());
}

// Follows the money into the fund and out again, with a repeated click and a refused withdrawal on
// the way, and checks that each accepted request is recorded once.
TEST_F(TransfersTest, MoneyGoesToTheAssetAndBackEachTimeOnce) {
    window().new_transfer();
    page().set_transfer_kind(1);
    window().record_asset_transfer(1, 0, 0, "2024-03-10", "150", "");
    // A second click before the result is not a second movement.
    window().record_asset_transfer(1, 0, 0, "2024-03-10", "150", "");
    runner().run_until_idle();
    // With an empty label the movement is named after its direction and the asset: "Virement vers
    // Fund" going in, "Retrait depuis Fund" coming out.
    EXPECT_EQ(movements(), Names{"-15000 Virement vers Fund 15000"});
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(asked_, Names{"accounts"});
    EXPECT_EQ(window().get_transactions()->count(), 1);

    // More than the fund holds: refused, the editor keeps what was typed.
    window().new_transfer();
    page().set_transfer_kind(2);
    window().set_transfer_amount_text("5000");
    // 5000 is far beyond the 1 000,00 valuation and the 150 just paid in, so the withdrawal is
    // refused with the result and not at the click.
    window().record_asset_transfer(2, 0, 0, "15/03/2024", "5000", "  ");
    runner().run_until_idle();
    EXPECT_EQ(status(), "Retrait supérieur à la valeur disponible.");
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(window().get_transfer_amount_text(), QStringLiteral("5000"));

    // The same opening again with a fitting amount: recorded, under a key of its own.
    window().record_asset_transfer(2, 0, 0, "15/03/2024", "50", "  ");
    runner().run_until_idle();
    // The withdrawal turns the signs round: the account gains 5000 minor units and the asset loses
    // them.
    EXPECT_EQ(movements(), (Names{"-15000 Virement vers Fund 15000", "5000 Retrait depuis Fund -5000"}));
    // Counts the different keys: two movements sharing one key would give 1.
    EXPECT_EQ(column("SELECT CAST(count(DISTINCT operation_key) AS TEXT) AS v FROM financial_asset_movements"),
              Names{"2"});
}

// The same rule as for transfers between accounts: the movement is recorded, but its result does
// not touch an editor opened since.
TEST_F(TransfersTest, AnAssetTransferResultLeavesAnEditorOpenedSince) {
    window().new_transfer();
    window().record_asset_transfer(1, 0, 0, "2024-03-10", "10", "Top-up");
    // Opened before the runner runs, so the result of the first opening arrives while this one is
    // on screen.
    window().new_transfer();
    window().set_transfer_label("next");
    runner().run_until_idle();
    EXPECT_EQ(movements(), Names{"-1000 Top-up 1000"});
    EXPECT_EQ(window().get_editor_mode(), 2);
    EXPECT_EQ(window().get_transfer_label(), QStringLiteral("next"));
}

// A movement of an asset is not edited in the transfer editor. Opening its transaction leads to
// the asset on the net worth page and leaves the transfer editor closed.
TEST_F(TransfersTest, OpeningAnAssetTransferShowsItsAssetOnTheNetWorthPage) {
    window().set_editor_mode(2);
    window().record_asset_transfer(1, 0, 0, "2024-03-10", "10", "");
    runner().run_until_idle();
    // Recording the movement already asked for a refresh. It is cleared so that the list below
    // holds just what the opening asks for.
    asked_.clear();
    // The id was drawn during the save, so it is read back from the movement that was just
    // recorded.
    const std::string id = column("SELECT transaction_id AS v FROM financial_asset_movements")[0];
    window().edit_transaction(QString::fromStdString(id));
    // Checked without running the runner: the change of page happens within the call itself.
    EXPECT_EQ(window().get_current_page(), MainWindow::Page::net_worth);
    EXPECT_EQ(window().get_net_worth_tab_index(), 1);
    EXPECT_EQ(controllers::net_worth_controller::view(window()).editor_asset_id().toStdString(), kFund);
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(asked_, Names{"net worth"});
}

}  // namespace
}  // namespace quillmoor::app
