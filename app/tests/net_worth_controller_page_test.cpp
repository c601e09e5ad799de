// The net-worth page's load on the bare interface object with the manual runner and a
// real data file: the figures per currency, the lists and their owners, the tables' money in
// the regional format, a load asked for while one runs, and the rows following a change of
// language.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "format.hpp"
#include "net_worth_loan_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

namespace quillmoor::app {
namespace {

// Maison is stored before Fonds, yet the list is expected by name. The fixture's account gets no
// movement, so the asset figure comes from the two assets alone: 25,000,000 + 100,000 = 25,100,000
// cents, shown as 251 000,00 €. Everything is in EUR, which is why a single summary row and a
// single chart card are enough.
TEST_F(NetWorthControllerTest, TheLoadShowsTheFiguresListsAndOwners) {
    stored_asset("Maison", domain::AssetKind::RealEstate, 25000000);
    stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    load();
    EXPECT_FALSE(page().page_busy());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(asset_names(), (std::vector<std::string>{"Fonds", "Maison"}));
    const RecordListModel* summaries = page().summaries();
    // Asserted rather than expected, since the next line reads row 0 and needs it to exist.
    ASSERT_EQ(summaries->count(), 1);
    const auto summary = summaries->row<NetWorthSummaryData>(0);
    EXPECT_EQ(summary.currency.toStdString(), "EUR");
    EXPECT_EQ(summary.assets_text, QString::fromStdString(format::format_money(25100000, "EUR", 0)));
    EXPECT_EQ(page().primary_currency().toStdString(), "EUR");
    EXPECT_EQ(page().chart_cards()->count(), 1);
    EXPECT_EQ(page().top_assets()->count(), 2);
    // Ann is the only person in the data file, so she is the only owner to choose.
    EXPECT_EQ(window().get_asset_owner_choices()->count(), 1);
    EXPECT_EQ(loan().linked_asset_choices()->count(), 3);  // none, then the two open assets
}

TEST_F(NetWorthControllerTest, AFundWhoseHistoryNoLongerReplaysIsNamedOnItsCurrencysCard) {
    stored_asset("Maison", domain::AssetKind::RealEstate, 25000000);
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    // The service accepts this withdrawal because the opening valuation of 1 January, 1 000,00,
    // covers it and leaves 500,00. It has to be recorded before the low valuation below is
    // written.
    ASSERT_TRUE(fund_movement(fund, "2024-03-01", -50000, "Retrait"));
    // Written past the service: 1,00 on 1 February leaves nothing for the 500,00 taken in March.
    // clang-format off
    run_sql("INSERT INTO asset_valuations VALUES "
            "('f0000000-0000-4000-8000-000000000002', '" + fund.id().to_string() + "', '2024-02-01', 100, 'EUR')");
    // clang-format on
    struct Case {
        int language;
        const char* note;
    };
    // The fund's name is quoted in the style of each language, so the quotation marks are checked
    // along with the words.
    const std::vector<Case> cases = {
        {0, "Historique de « Fonds » incohérent : non compté."},
        {1, "History of “Fonds” inconsistent: not counted."},
        {2, "Historial de «Fonds» incoherente: no contabilizado."},
        {3, "Histórico de «Fonds» incoerente: não contabilizado."},
        {4, "Verlauf von „Fonds“ widersprüchlich: nicht gezählt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the load, so the note read afterwards is expected in that
        // language. The money format does not follow it: the figure further down is expected in
        // locale 0 for all five languages.
        window().set_language_index(c.language);
        load();
        // A fund that cannot be replayed does not make the load fail. The status stays empty and
        // the problem shows only in the card's note.
        EXPECT_EQ(status(), "");
        ASSERT_EQ(page().chart_cards()->count(), 1);
        const QString note = page().chart_cards()->row<NetWorthItemData>(0).note;
        // The trailing line break proves that the sentence is complete and that it stands first,
        // on a line of its own, with the rest of the note below it.
        EXPECT_TRUE(note.startsWith(QString::fromUtf8(c.note) + QLatin1Char('\n'))) << note.toStdString();
        // The figures leave the fund out, as the card says.
        EXPECT_EQ(page().summaries()->row<NetWorthSummaryData>(0).assets_text,
                  QString::fromStdString(format::format_money(25000000, "EUR", 0)));
    }
}

// Three currencies, EUR the household's main one: every list of currencies leads with the
// main currency, then the others by code, and each row counts the items its figures add up.
TEST_F(NetWorthControllerTest, EachCurrencyRowLeadsWithTheMainCurrencyAndCountsItsOwnItems) {
    // With the fixture's EUR account these make four accounts: one in EUR, two in CHF and one in
    // USD. Their ids continue after the fixture's, which ends in 1, so the keys do not collide.
    for (const auto& [id, name, code] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"a0000000-0000-4000-8000-000000000002", "Zurich", "CHF"},
             {"a0000000-0000-4000-8000-000000000003", "Genève", "CHF"},
             {"a0000000-0000-4000-8000-000000000004", "Boston", "USD"}}) {
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + id + "', '" + household_ + "', '" + name + "', 'checking', '" + code + "')");
        // clang-format on
        run_sql("INSERT INTO account_owners VALUES ('" + id + "', '" + ann_ + "', 0)");
    }
    const auto ann = *domain::EntityId::parse(ann_);
    // Stores an asset worth 10,00 in the given currency, owned by Ann. Since the value is the same
    // for all of them, a row's expected total is its number of counted assets times 1000. The
    // asset is returned because one caller needs its id to archive it.
    const auto asset = [&](std::string name, std::string_view code, std::optional<domain::CalendarDate> acquired) {
        const auto currency = *domain::Currency::parse(code);
        auto made =
            application::asset_service::create_asset(database(), {.name = std::move(name),
                                                                  .kind = domain::AssetKind::Valuable,
                                                                  .currency = currency,
                                                                  .acquisition_date = acquired,
                                                                  .acquisition_cost = std::nullopt,
                                                                  .valuation_date = day("2024-01-01"),
                                                                  .initial_value = domain::Money{currency, 1000},
                                                                  .owners = {ann}});
        EXPECT_TRUE(made) << made.error().debug();
        return *made;
    };
    // Stores a personal loan of 5,00 that is linked to no asset. Nothing is returned, as no later
    // step refers to a particular debt.
    const auto debt = [&](std::string name, std::string_view code) {
        const auto currency = *domain::Currency::parse(code);
        auto made = application::liability_service::create_liability(database(),
                                                                     {.name = std::move(name),
                                                                      .kind = domain::LiabilityKind::PersonalLoan,
                                                                      .currency = currency,
                                                                      .original_amount = domain::Money{currency, 500},
                                                                      .start_date = day("2024-01-01"),
                                                                      .linked_asset_id = std::nullopt,
                                                                      .owners = {ann}});
        EXPECT_TRUE(made) << made.error().debug();
    };
    asset("Tableau", "EUR", std::nullopt);
    const auto archived = asset("Bague", "EUR", std::nullopt);
    ASSERT_TRUE(application::asset_service::archive_asset(database(), archived.id()));
    asset("Montre", "CHF", std::nullopt);
    // Bought after today: not yet in the figures, nor in the count.
    asset("Chalet", "CHF", day("2024-09-01"));
    debt("Prêt", "EUR");
    debt("Avance", "EUR");

    // What one currency's row must show. The total is kept in minor units and formatted only at
    // the comparison, so the table does not depend on the regional format.
    struct Row {
        const char* currency;
        int accounts;
        int assets;
        int liabilities;
        std::int64_t assets_minor;
    };
    struct Case {
        const char* main;
        std::vector<Row> rows;
    };
    // EUR has the fixture's account, Tableau without the archived Bague, and the two debts. CHF
    // has Zurich and Genève but only Montre among its assets. USD has Boston and nothing else, and
    // still gets a row of its own with zero assets.
    const Row eur{"EUR", 1, 1, 2, 1000};
    const Row chf{"CHF", 2, 1, 0, 1000};
    const Row usd{"USD", 1, 0, 0, 0};
    // The stored data is the same in every case and only the main currency changes. With USD as
    // main the order is USD, then CHF and EUR by code. With CHF as main the result equals plain
    // code order, because CHF already comes first.
    const std::vector<Case> cases = {
        {"EUR", {eur, chf, usd}},
        {"USD", {usd, chf, eur}},
        {"CHF", {chf, eur, usd}},
        // A main currency the household holds nothing in: code order.
        {"JPY", {chf, eur, usd}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        window().set_main_currency(QString::fromUtf8(c.main));
        load();
        ASSERT_EQ(status(), "");
        const RecordListModel* summaries = page().summaries();
        const RecordListModel* cards = page().chart_cards();
        // Both counts are asserted before the loop, which uses one index for the summaries, the
        // cards and the expected rows.
        ASSERT_EQ(summaries->count(), static_cast<int>(c.rows.size()));
        ASSERT_EQ(cards->count(), static_cast<int>(c.rows.size()));
        for (int i = 0; i < summaries->count(); ++i) {
            const Row& expected = c.rows[static_cast<std::size_t>(i)];
            const auto summary = summaries->row<NetWorthSummaryData>(i);
            SCOPED_TRACE(expected.currency);
            EXPECT_EQ(summary.currency.toStdString(), expected.currency);
            // The cards must follow the same order as the summaries, so row i of both lists speaks
            // of the same currency.
            EXPECT_EQ(cards->row<NetWorthItemData>(i).currency.toStdString(), expected.currency);
            EXPECT_EQ(summary.accounts_count, expected.accounts);
            EXPECT_EQ(summary.assets_count, expected.assets);
            EXPECT_EQ(summary.liabilities_count, expected.liabilities);
            // The counts agree with the figures: the archived ring and the chalet are in neither.
            EXPECT_EQ(summary.assets_text, QString::fromStdString(format::format_money(
                                               expected.assets_minor, expected.currency, format::current_locale())));
        }
    }
}

// Three requests in a row lead to two loads in total: the first one, and a single further one that
// stands for both requests made while it was pending. The manual runner keeps the background job
// apart from the posted result, which lets the test change the data between the two.
TEST_F(NetWorthControllerTest, ALoadAskedForWhileOneRunsRunsOnceAfterIt) {
    window().load_net_worth();
    window().load_net_worth();
    window().load_net_worth();
    EXPECT_EQ(runner().jobs().size(), 1U);
    EXPECT_TRUE(page().page_busy());
    // Runs only the background part of the first load. What it read waits among the posted results
    // until the interface queue is run.
    runner().jobs().run_next();
    // Stored after the first job has read the data file and before its result is shown, so only a
    // second load can bring Maison to the page.
    stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    runner().ui().run_all();
    // The first result is shown as it was read, without Maison.
    EXPECT_TRUE(asset_names().empty());
    // The queued load reads what changed meanwhile.
    EXPECT_EQ(runner().jobs().size(), 1U);
    settle();
    EXPECT_EQ(asset_names(), std::vector<std::string>{"Maison"});
    // The page stops being busy only once the queued load has finished too.
    EXPECT_FALSE(page().page_busy());
}

// The update of a debt's outstanding amount: its refusal stands under the date or the
// amount it names and goes once that field reads.
// A change of language with the page on view rewrites its rows and the linked-asset choices
// from the last load, and leaves the open editor, its choice and its refusal as they were.
TEST_F(NetWorthControllerTest, AChangeOfLanguageRewritesTheRowsAndKeepsTheOpenEditor) {
    stored_asset("Maison", domain::AssetKind::RealEstate, 25000000);
    const auto eur = *domain::Currency::parse("EUR");
    ASSERT_TRUE(
        application::liability_service::create_liability(database(), {.name = "Prêt auto",
                                                                      .kind = domain::LiabilityKind::CarLoan,
                                                                      .currency = eur,
                                                                      .original_amount = domain::Money{eur, 1200000},
                                                                      .start_date = day("2024-02-01"),
                                                                      .linked_asset_id = std::nullopt,
                                                                      .owners = {*domain::EntityId::parse(ann_)}}));
    // The only load in this test. Whatever the rows show after a change of language has to come
    // from what this load brought.
    load();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(3);
    // Entry 0 is the choice of no linked asset, so Maison, the only asset, is entry 1.
    loan().set_linked_asset_index(1);  // Maison
    // EURO is not a three-letter code, and the refusal names the currency although other fields
    // hold unreadable text as well.
    window().create_liability(QStringLiteral("Prêt"), 1, QStringLiteral("EURO"), QStringLiteral("x"),
                              QStringLiteral("x"), 1, {}, {}, {}, {}, {}, {}, {}, -1, false);
    // Checked without settling: the refusal is set during the call itself, before any job has run.
    ASSERT_EQ(status(), texts::invalid_currency_text);
    struct Case {
        int language;
        std::string asset_kind, liability_kind, no_link;
    };
    const std::vector<Case> cases{
        {1, "Real estate", "Car loan", "No linked asset"},
        {4, "Immobilie", "Autokredit", "Kein verknüpfter Vermögenswert"},
        {0, "Immobilier", "Crédit auto", "Aucun actif lié"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // No load follows the change, so the checks below see what the change of language alone
        // has done.
        window().set_language_index(c.language);
        EXPECT_EQ(window().get_net_worth_assets()->row<AssetData>(0).kind.toStdString(), c.asset_kind);
        EXPECT_EQ(window().get_net_worth_liabilities()->row<LiabilityData>(0).kind.toStdString(), c.liability_kind);
        // Only the entry for no link is translated. Maison is the user's own text and stays as
        // typed.
        EXPECT_EQ(texts_of(loan().linked_asset_choices()), (std::vector<std::string>{c.no_link, "Maison"}));
        // Rewriting the choices must not move the selection, which still points at Maison.
        EXPECT_EQ(loan().linked_asset_index(), 1);
        EXPECT_EQ(window().get_net_worth_editor_mode(), 3);
        EXPECT_EQ(status(), texts::invalid_currency_text);
        // An empty job queue shows that the rows were rewritten without reading the data file
        // again.
        EXPECT_TRUE(runner().jobs().empty());
    }
}

// The tables show money as every screen does ("342 000,00 €", never "342000,00 EUR"), and
// a rate with the regional decimal mark.
TEST_F(NetWorthMortgageTest, TheTablesShowMoneyAndRatesInTheRegionalFormat) {
    // A house, a simple mortgage valued at 120 000,00 and a detailed one at 3,5 %.
    stored_asset("Maison", domain::AssetKind::RealEstate, 34200000);
    simple_mortgage();
    load();
    fill_new_mortgage(new_loan());
    // The plan's preview is settled before the creation is asked for, and the creation before its
    // status is read.
    window().preview_mortgage_plan();
    settle();
    window().create_detailed_mortgage();
    settle();
    ASSERT_EQ(status(), "");
    struct Case {
        int locale;
        const char* value;
        const char* outstanding;
        const char* payment;
        const char* rate;
    };
    // The cases vary the regional format, not the language. The rate is written with two decimals
    // and a no-break space before the percent sign, and the separators on both sides make sure it
    // is matched as a whole segment of the status: 3,5 % reads 3,50 % in locale 0 and 3.50 % in
    // locale 1.
    for (const Case& c : std::vector<Case>{{0, "342 000,00 €", "120 000,00 €", "1 189,92 €", " · 3,50\u00A0% · "},
                                           {1, "€342,000.00", "€120,000.00", "€1,189.92", " · 3.50\u00A0% · "},
                                           {4, "342.000,00 €", "120.000,00 €", "1.189,92 €", " · 3,50\u00A0% · "}}) {
        SCOPED_TRACE(c.locale);
        const ScopedLocale locale{static_cast<std::uint8_t>(c.locale)};
        // Loaded after the locale is set, so that the texts are built in that format.
        load();
        ASSERT_EQ(window().get_net_worth_assets()->count(), 1);
        EXPECT_EQ(window().get_net_worth_assets()->row<AssetData>(0).value.toStdString(), c.value);
        const RecordListModel* liabilities = window().get_net_worth_liabilities();
        ASSERT_EQ(liabilities->count(), 2);
        for (int i = 0; i < liabilities->count(); ++i) {
            const auto row = liabilities->row<LiabilityData>(i);
            // Rows are told apart by name, so the test does not rely on their order. With exactly
            // two liabilities asserted above, the row that is not Appartement is the detailed
            // mortgage, which is checked by its payment and rate instead of its outstanding
            // amount.
            if (row.name == QStringLiteral("Appartement")) {
                EXPECT_EQ(row.outstanding.toStdString(), c.outstanding);
            } else {
                EXPECT_EQ(row.monthly_payment.toStdString(), c.payment);
                EXPECT_TRUE(row.status.contains(QString::fromUtf8(c.rate))) << row.status.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace quillmoor::app
