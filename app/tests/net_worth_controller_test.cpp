// The net-worth page's controller on the bare interface object with the manual runner
// and a real data file: the load, the checks of the editor's actions in their order,
// double presses, results that arrive late or after the editor moved on, the asset
// detail and the reversal of a movement; and the pure builders as tables.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "net_worth_controller_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"

namespace quillmoor::app {
namespace {

// Assets are stored through the fixture before load(), since the page shows only what a load has
// read. The names come back sorted, Fonds before Maison, although Maison was stored first. The
// summary adds both values: 25000000 + 100000 = 25100000 minor units, that is 251 000,00 EUR.
TEST_F(NetWorthControllerTest, TheLoadShowsTheFiguresListsAndOwners) {
    stored_asset("Maison", domain::AssetKind::RealEstate, 25000000);
    stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    load();
    EXPECT_FALSE(page().page_loading());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(asset_names(), (std::vector<std::string>{"Fonds", "Maison"}));
    const RecordListModel* summaries = page().summaries();
    ASSERT_EQ(summaries->count(), 1);
    const auto summary = summaries->row<NetWorthSummaryData>(0);
    EXPECT_EQ(summary.currency.toStdString(), "EUR");
    EXPECT_EQ(summary.assets_text, QString::fromStdString(format::format_money(25100000, "EUR", 0)));
    EXPECT_EQ(page().primary_currency().toStdString(), "EUR");
    EXPECT_EQ(page().chart_cards()->count(), 1);
    EXPECT_EQ(page().top_assets()->count(), 2);
    EXPECT_EQ(window().get_asset_owner_choices()->count(), 1);
    EXPECT_EQ(loan().linked_asset_choices()->count(), 3);  // none, then the two open assets
}

// Five languages are run over the same broken fund, so the load has to succeed with an empty
// status while the fault shows only in the card's note. The fund must drop out of the sums without
// taking the house with it: the expected total stays at 25000000 minor units.
TEST_F(NetWorthControllerTest, AFundWhoseHistoryNoLongerReplaysIsNamedOnItsCurrencysCard) {
    stored_asset("Maison", domain::AssetKind::RealEstate, 25000000);
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    // The withdrawal goes in first, while the fund is worth 1 000,00 and can cover 500,00. The
    // direct insert that follows then lowers the value before that date to 1,00, which makes the
    // replay end at 1 - 500 = -499.
    ASSERT_TRUE(fund_movement(fund, "2024-03-01", -50000, "Retrait"));
    // Written past the service: 1,00 on 1 February leaves nothing for the 500,00 taken in March.
    // clang-format off
    run_sql("INSERT INTO asset_valuations VALUES "
            "('f0000000-0000-4000-8000-000000000002', '" + fund.id().to_string() + "', '2024-02-01', 100, 'EUR')");
    // clang-format on
    struct Case {
        // The language is given as the window's index, and each note carries the quotation marks
        // of its own language around the fund's name.
        int language;
        const char* note;
    };
    const std::vector<Case> cases = {
        {0, "Historique de « Fonds » incohérent : non compté."},
        {1, "History of “Fonds” inconsistent: not counted."},
        {2, "Historial de «Fonds» incoherente: no contabilizado."},
        {3, "Histórico de «Fonds» incoerente: não contabilizado."},
        {4, "Verlauf von „Fonds“ widersprüchlich: nicht gezählt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the load so that the note built from this load's result is in
        // that language.
        window().set_language_index(c.language);
        load();
        EXPECT_EQ(status(), "");
        ASSERT_EQ(page().chart_cards()->count(), 1);
        const QString note = page().chart_cards()->row<NetWorthItemData>(0).note;
        // The sentence has to be the first line of the note, closed by a newline. What comes after
        // it is left open, so a change to the rest of the note does not break this check.
        EXPECT_TRUE(note.startsWith(QString::fromUtf8(c.note) + QLatin1Char('\n'))) << note.toStdString();
        // The figures leave the fund out, as the card says.
        EXPECT_EQ(page().summaries()->row<NetWorthSummaryData>(0).assets_text,
                  QString::fromStdString(format::format_money(25000000, "EUR", 0)));
    }
}

// Three currencies, EUR the household's main one: every list of currencies leads with the
// main currency, then the others by code, and each row counts the items its figures add up.
TEST_F(NetWorthControllerTest, EachCurrencyRowLeadsWithTheMainCurrencyAndCountsItsOwnItems) {
    // These accounts are added by SQL next to the EUR account the fixture already holds, which is
    // why the EUR row below expects one account without any being created here. Each account also
    // needs its row in account_owners.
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
    // Every asset made here is worth 1000 minor units on 1 January 2024, so a row's figure divided
    // by 1000 tells how many assets were added up. The check inside is an EXPECT because gtest's
    // ASSERT macros return void and cannot be used in a function that returns a value.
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
    // Debts are given an original amount of 500 and no linked asset. They must raise
    // liabilities_count without changing the assets figure, which is compared separately for each
    // row.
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
    // Bague is created like the others and only then archived, so it has a valid value and owner.
    // If archived assets were still counted, the EUR row would show 2 assets and 2000 instead of 1
    // and 1000.
    const auto archived = asset("Bague", "EUR", std::nullopt);
    ASSERT_TRUE(application::asset_service::archive_asset(database(), archived.id()));
    asset("Montre", "CHF", std::nullopt);
    // Bought after today: not yet in the figures, nor in the count.
    asset("Chalet", "CHF", day("2024-09-01"));
    debt("Prêt", "EUR");
    debt("Avance", "EUR");

    // One expected row of the page: the three counts, then the assets figure in minor units of the
    // row's own currency. Nothing is converted between currencies.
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
    // EUR holds the fixture's account, Tableau and the two debts. CHF holds two accounts and
    // Montre, since Chalet is acquired after the test's today of 15 June 2024. USD has one account
    // only, and still gets a row with an assets figure of zero.
    const Row eur{"EUR", 1, 1, 2, 1000};
    const Row chf{"CHF", 2, 1, 0, 1000};
    const Row usd{"USD", 1, 0, 0, 0};
    // Only the order differs from case to case; the figures stay the same. With USD as main
    // currency the list reads USD, CHF, EUR: the main one is pulled to the front and the remaining
    // two stay in code order.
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
        // Both sizes are asserted before the loop because it indexes the expected rows and the
        // chart cards with the summaries' row number. The two models have to list the currencies
        // in the same order.
        ASSERT_EQ(summaries->count(), static_cast<int>(c.rows.size()));
        ASSERT_EQ(cards->count(), static_cast<int>(c.rows.size()));
        for (int i = 0; i < summaries->count(); ++i) {
            const Row& expected = c.rows[static_cast<std::size_t>(i)];
            const auto summary = summaries->row<NetWorthSummaryData>(i);
            SCOPED_TRACE(expected.currency);
            EXPECT_EQ(summary.currency.toStdString(), expected.currency);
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

// A fund's row is dated by its latest valuation; its detail gives a reversal its sign and
// its valuation panel starts on today at every opening.
TEST_F(NetWorthControllerTest, AFundsRowAndDetailShowItsDatesAndAReversalsSign) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    // Records a movement on the fund against the fixture's account, positive for a deposit and
    // negative for a withdrawal. Each call draws a fresh operation_key, so two movements are never
    // taken for a repeat of one operation, and correction_of stays empty because neither is a
    // reversal.
    const auto move = [&](const char* date, std::int64_t amount) {
        auto made = application::financial_asset_service::record_movement(
            database(), {.household_id = *domain::EntityId::parse(household_),
                         .asset_id = fund.id(),
                         .account_id = *domain::EntityId::parse("a0000000-0000-4000-8000-000000000001"),
                         .effective_date = day(date),
                         .amount = domain::Money{eur_code(), amount},
                         .label = "Mouvement",
                         .operation_key = domain::EntityId::generate(),
                         .correction_of = std::nullopt});
        EXPECT_TRUE(made) << made.error().debug();
        return *made;
    };
    const auto deposit = move("2024-02-01", 5000);
    move("2024-03-01", -2000);
    const QString id = QString::fromStdString(fund.id().to_string());
    load();
    window().open_financial_asset(id);
    settle();
    // The typed value 1200 means 1 200,00 EUR. Dated 1 April, it is later than both movements and
    // becomes the latest valuation, the one whose date the fund's row has to show.
    window().add_asset_valuation(id, QStringLiteral("01/04/2024"), QStringLiteral("1200"));
    settle();
    ASSERT_EQ(status(), "");
    const RecordListModel* assets = window().get_net_worth_assets();
    ASSERT_EQ(assets->count(), 1);
    EXPECT_EQ(assets->row<AssetData>(0).valuation_date.toStdString(), "01/04/2024");

    // Given the id of a stored movement, this call records the movement that reverses it. The
    // deposit of 1 February is the one reversed here, not the latest movement.
    window().record_financial_asset_operation(QString::fromStdString(deposit.id().to_string()));
    settle();
    ASSERT_EQ(status(), "");
    const RecordListModel* movements = window().get_financial_asset_movements();
    // An ordinary movement is shown by its size alone, because its label already tells the
    // direction: the withdrawal of -2000 appears as Retrait 2000. A reversal can go either way, so
    // it keeps its sign: undoing the deposit of 5000 appears as -5000.
    struct Shown {
        const char* kind;
        std::int64_t amount;
    };
    // Newest first, the reversal on its deposit's day: it takes 50,00 out, and says so.
    const std::vector<Shown> shown = {{"Retrait", 2000}, {"Annulation", -5000}, {"Versement", 5000}};
    ASSERT_EQ(movements->count(), static_cast<int>(shown.size()));
    for (int i = 0; i < movements->count(); ++i) {
        const auto row = movements->row<MovementData>(i);
        const Shown& expected = shown[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.kind_label.toStdString(), expected.kind);
        EXPECT_EQ(row.amount_text.toStdString(), format::format_money(expected.amount, "EUR", 0)) << expected.kind;
    }

    // A date typed and left there is gone at the next opening of the same fund.
    window().set_asset_valuation_date(QStringLiteral("01/05/2024"));
    // The panel is closed and the same fund opened again, so the date is reset by the opening
    // itself and not by a change of asset. The expected 15/06/2024 is the day the fixture gives as
    // today.
    window().set_net_worth_editor_mode(0);
    window().open_financial_asset(id);
    settle();
    EXPECT_EQ(window().get_asset_valuation_date().toStdString(), "15/06/2024");
}

// Three requests end in two loads: the first one posts a job, and the other two are folded into a
// single follow-up. Job and result are stepped by hand here, because settle() would run everything
// through and hide the moment between them.
TEST_F(NetWorthControllerTest, ALoadAskedForWhileOneRunsRunsOnceAfterIt) {
    window().load_net_worth();
    window().load_net_worth();
    window().load_net_worth();
    EXPECT_EQ(runner().jobs().size(), 1U);
    EXPECT_TRUE(page().page_loading());
    // Only the background half runs: the data file is read while still empty and the result waits
    // on the ui queue. Storing Maison after that guarantees that the first load cannot know it.
    runner().jobs().run_next();
    stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    // Delivering the first result shows an empty list and starts the one follow-up load. Without
    // that follow-up the page would stay on data older than the last request.
    runner().ui().run_all();
    EXPECT_TRUE(asset_names().empty());
    // The queued load reads what changed meanwhile.
    EXPECT_EQ(runner().jobs().size(), 1U);
    settle();
    EXPECT_EQ(asset_names(), std::vector<std::string>{"Maison"});
    EXPECT_FALSE(page().page_loading());
}

// The table covers the checks made before anything is posted, and the second half of the test
// covers what the data file decides. The refused attempt without an owner and the double press
// both have to leave the final count at one asset.
TEST_F(NetWorthControllerTest, AssetCreationChecksInOrderAndWritesOnce) {
    load();
    struct Case {
        const char* currency;
        const char* acquired;
        const char* cost;
        const char* valued;
        const char* value;
        std::string_view message;
    };
    // The first two rows hold several wrong fields at once, and the message must name the
    // earliest: currency, then acquisition date. The second row also shows that " eur " is read
    // despite its spaces and lower case. Acquisition date and cost may be blank. Valuation date
    // and value come as a pair, so giving one without the other is refused under the missing one.
    const std::vector<Case> cases = {
        {"EURO", "31/02/2024", "x", "", "", texts::invalid_currency_text},
        {" eur ", "31/02/2024", "x", "", "", texts::invalid_acquisition_date_text},
        {"EUR", "2024-01-05", "-5", "", "", texts::invalid_acquisition_cost_text},
        {"EUR", "", "12,345", "", "", texts::invalid_acquisition_cost_text},
        {"EUR", "", "", "", "100", texts::invalid_valuation_date_text},
        {"EUR", "", "", "01/02/2024", "", texts::invalid_initial_value_text},
        {"EUR", "", "", "01/02/2024", "-1", texts::invalid_initial_value_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.currency} + "|" + c.acquired + "|" + c.cost + "|" + c.valued + "|" + c.value);
        // The status is emptied first because neighbouring cases expect the same message.
        // Otherwise a check that did nothing would pass on the text left by the case before it.
        window().set_net_worth_status_text(QString());
        create(c.currency, c.acquired, c.cost, c.valued, c.value);
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(runner().jobs().empty());
    }
    // Without an owner the data file refuses it and the form keeps its values.
    window().set_asset_form_name(QStringLiteral("Maison"));
    // The typed fields are all readable here, including a value of zero, so the request does reach
    // the data file. The refusal comes back as the general creation failure.
    create("eur", "", "", "01/02/2024", "0");
    settle();
    EXPECT_EQ(status(), texts::create_asset_failed_text);
    EXPECT_EQ(window().get_asset_form_name().toStdString(), "Maison");

    page().toggle_asset_owner(QString::fromStdString(ann_));
    EXPECT_TRUE(window().get_asset_owner_choices()->row<OwnerChoiceData>(0).selected);
    // Mode 1 is the asset form. It has to be open for the test to see that a creation that went
    // through closes it, which sets the mode to 0.
    window().set_net_worth_editor_mode(1);
    create("eur", "", "", "01/02/2024", "0", 4);
    // The first creation is still pending when this second one is asked for. It must be dropped,
    // otherwise the count of assets below would be 2.
    create("eur", "", "", "01/02/2024", "0", 4);  // a double press
    settle();
    EXPECT_EQ(count("assets"), "1");
    // Form index 4 is stored as financial_asset, and the typed "eur" is stored in upper case.
    EXPECT_EQ(column("SELECT kind || ' ' || currency AS v FROM assets")[0], "financial_asset EUR");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(window().get_asset_form_name().toStdString(), "");
    // A successful creation clears the owner ticks together with the name, so the next asset does
    // not silently inherit this one's owners.
    EXPECT_FALSE(window().get_asset_owner_choices()->row<OwnerChoiceData>(0).selected);
    EXPECT_EQ(asset_names(), std::vector<std::string>{"Maison"});
}

// A refusal of the asset form or of a new debt's names the field it stands under and goes
// as soon as that field reads, not at the next press; a field still wrong, or an edit of
// another, leaves it.
TEST_F(NetWorthControllerTest, AnAssetOrDebtRefusalNamesItsFieldAndGoesOnceMended) {
    load();
    using Field = texts::EditorField;
    MainWindow& w = window();
    // The action is fed from the window's own form fields, as a press of the button would be. The
    // refusal is tied to the text of a field, so an argument that differed from the field would
    // leave nothing to mend.
    const auto asset = [&w] {
        w.create_asset(w.get_asset_form_name(), 0, w.get_asset_form_currency(), w.get_asset_form_acquisition_date(),
                       w.get_asset_form_acquisition_cost(), w.get_asset_form_valuation_date(),
                       w.get_asset_form_current_value());
    };
    // The amount and the start date are read through the loan editor's view, while the cases write
    // them through the window's properties. The last three cases therefore also check that both
    // sides mean the same fields.
    const auto debt = [&w] {
        const auto loan = texts::loan_editor_view(w);
        w.create_liability(QStringLiteral("Prêt"), 1, w.get_liability_form_currency(), loan.principal(),
                           loan.start_date(), 0, {}, {}, {}, {}, {}, {}, {}, -1, false);
    };
    using Set = void (MainWindow::*)(const QString&);
    // A case writes wrong to make the action fail, then still_wrong to the same field and some
    // text to another one, neither of which may lift the refusal. Writing mended then has to lift
    // it. The setters are member pointers so that one loop can drive every field.
    struct Case {
        const char* name;
        int mode;
        Set set;
        const char* wrong;
        const char* still_wrong;
        Set other;
        const char* mended;
        Field field;
    };
    // For the acquisition date and the debt's start date the mending text is empty: these fields
    // are optional, so a blank reads as well as a date does. The currency is mended with "chf",
    // since lower case is accepted.
    const Case cases[] = {
        {"asset currency", 1, &MainWindow::set_asset_form_currency, "EURO", "EU", &MainWindow::set_asset_form_name,
         "chf", Field::currency},
        {"acquisition date", 1, &MainWindow::set_asset_form_acquisition_date, "31/02/2024", "30/02/2024",
         &MainWindow::set_asset_form_acquisition_cost, "", Field::acquisition_date},
        {"acquisition cost", 1, &MainWindow::set_asset_form_acquisition_cost, "-5", "12,345",
         &MainWindow::set_asset_form_name, "12,34", Field::acquisition_cost},
        {"initial value", 1, &MainWindow::set_asset_form_current_value, "-1", "x", &MainWindow::set_asset_form_name,
         "1000", Field::initial_value},
        {"debt currency", 3, &MainWindow::set_liability_form_currency, "EURO", "E", &MainWindow::set_loan_form_text_b,
         "USD", Field::currency},
        {"debt start", 3, &MainWindow::set_loan_form_date_b, "31/02/2024", "x", &MainWindow::set_loan_form_text_b, "",
         Field::start_date},
        {"debt amount", 3, &MainWindow::set_loan_preview_amount_text, "0", "-5", &MainWindow::set_loan_form_text_b,
         "500", Field::principal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the editor empties most of the form, so it has to come before the writes below.
        // The currency survives an opening, hence it is written again for each case: the first one
        // leaves "chf" behind.
        w.open_net_worth_editor();
        w.set_net_worth_editor_mode(c.mode);
        w.set_liability_form_kind_index(1);
        w.set_asset_form_currency(QStringLiteral("EUR"));
        w.set_asset_form_valuation_date(QStringLiteral("01/02/2024"));
        w.set_asset_form_current_value(QStringLiteral("10"));
        w.set_liability_form_currency(QStringLiteral("EUR"));
        // Blank amount and start date are valid for a debt, so the only field that can fail is the
        // one the case spoils next.
        texts::loan_editor_view(w).set_principal(QString());
        texts::loan_editor_view(w).set_start_date(QString());
        (w.*c.set)(QString::fromUtf8(c.wrong));
        c.mode == 1 ? asset() : debt();
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(c.field));
        (w.*c.set)(QString::fromUtf8(c.still_wrong));
        (w.*c.other)(QStringLiteral("Autre"));
        // Both edits are checked together: the field was changed to another unreadable text, and a
        // second field was changed as well. A status simply wiped on any keystroke would fail
        // here.
        EXPECT_EQ(status(), refusal);
        (w.*c.set)(QString::fromUtf8(c.mended));
        EXPECT_EQ(status(), "");
        // Zero is the value for no refused field. It has to be reset along with the text,
        // otherwise the form would still mark a field that now reads.
        EXPECT_EQ(w.get_net_worth_refused_field(), 0);
        w.set_net_worth_editor_mode(0);
    }
}

// A refusal of a stored asset's new valuation stands under the date or the value it names and
// goes once that field reads; the field still wrong, or an edit of the other, leaves it.
TEST_F(NetWorthControllerTest, AValuationRefusalNamesItsFieldAndGoesOnceMended) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    load();
    const QString id = QString::fromStdString(fund.id().to_string());
    MainWindow& w = window();
    w.open_financial_asset(id);
    settle();
    ASSERT_EQ(w.get_net_worth_editor_mode(), 2);
    using Set = void (MainWindow::*)(const QString&);
    // Here the second edit carries its own text, other_text, because the other field has to stay
    // readable. For the date case the amount goes from 5 to 6, for the value case the date moves
    // by a day.
    struct Case {
        const char* name;
        Set set;
        const char* wrong;
        const char* still_wrong;
        Set other;
        const char* other_text;
        const char* mended;
        texts::EditorField field;
    };
    const Case cases[] = {
        {"date", &MainWindow::set_asset_valuation_date, "32/03/2024", "x", &MainWindow::set_asset_valuation_amount, "6",
         "01/03/2024", texts::EditorField::valuation_date},
        {"value", &MainWindow::set_asset_valuation_amount, "-5", "5,001", &MainWindow::set_asset_valuation_date,
         "02/03/2024", "5", texts::EditorField::initial_value},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields start readable in each round, so the case's wrong text is the only possible
        // cause of the refusal, and the edits of the previous round do not carry over.
        w.set_asset_valuation_date(QStringLiteral("01/03/2024"));
        w.set_asset_valuation_amount(QStringLiteral("5"));
        (w.*c.set)(QString::fromUtf8(c.wrong));
        w.add_asset_valuation(id, w.get_asset_valuation_date(), w.get_asset_valuation_amount());
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(c.field));
        (w.*c.set)(QString::fromUtf8(c.still_wrong));
        (w.*c.other)(QString::fromUtf8(c.other_text));
        EXPECT_EQ(status(), refusal);
        (w.*c.set)(QString::fromUtf8(c.mended));
        EXPECT_EQ(status(), "");
        EXPECT_EQ(w.get_net_worth_refused_field(), 0);
    }
}

// A valuation the service refused stays while the asset's panel is open, through the reload of
// the page, until a valuation goes through: the refusal it answered goes with it.
TEST_F(NetWorthControllerTest, AValuationRefusedByTheServiceGoesOnceAValuationIsRecorded) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    ASSERT_TRUE(fund_movement(fund, "2024-03-01", -80000, "Retrait"));
    load();
    const QString id = QString::fromStdString(fund.id().to_string());
    window().open_financial_asset(id);
    settle();
    // A value before the withdrawal smaller than what it took.
    window().add_asset_valuation(id, QStringLiteral("01/02/2024"), QStringLiteral("100"));
    settle();
    ASSERT_EQ(status(), texts::overdrawn_text);
    // The reload succeeds, and a successful load must not clear a refusal that belongs to the open
    // panel.
    load();
    EXPECT_EQ(status(), texts::overdrawn_text);
    window().set_asset_valuation_date(QStringLiteral("01/04/2024"));
    // On 1 April the withdrawal already lies in the past, so even 50,00 is acceptable. The count
    // of 2 below is the fund's first valuation plus this one; the refused value was not stored.
    window().add_asset_valuation(id, QStringLiteral("01/04/2024"), QStringLiteral("50"));
    settle();
    EXPECT_EQ(count("asset_valuations"), "2");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(status(), "");
}

// The same wrong currency is sent whatever editor is open, as only the closing is under test.
// Setting the mode to 0 has to clear the status in each case, or the message would stay on the
// page with no form left to explain it.
TEST_F(NetWorthControllerTest, ClosingTheEditorTakesItsRefusalAway) {
    load();
    // The asset form, an asset's panel, the debt form.
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        window().set_net_worth_editor_mode(mode);
        create("EURO", "", "", "", "");
        ASSERT_EQ(status(), texts::invalid_currency_text);
        window().set_net_worth_editor_mode(0);
        EXPECT_EQ(status(), "");
    }
}

// An editor closed with what the user typed, then opened again for a new item, shows an
// empty form: new typing is not appended to the old text.
TEST_F(NetWorthControllerTest, AnEditorOpenedAnewStartsFromAnEmptyForm) {
    load();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(1);
    window().set_asset_form_name(QStringLiteral("Test"));
    window().set_asset_form_kind_index(1);
    window().set_asset_form_currency(QStringLiteral("CHF"));
    window().set_asset_form_acquisition_date(QStringLiteral("01/12/2026"));
    window().set_asset_form_acquisition_cost(QStringLiteral("100,00"));
    window().set_asset_form_valuation_date(QStringLiteral("02/12/2026"));
    window().set_asset_form_current_value(QStringLiteral("90,00"));
    // Owner ticks are kept apart from the text fields, in one list for assets and one for debts.
    // Both are ticked here because opening the editor has to clear both.
    page().toggle_asset_owner(QString::fromStdString(ann_));
    page().toggle_liability_owner(QString::fromStdString(ann_));
    window().set_net_worth_editor_mode(0);

    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(1);
    // As after a creation, the kind and the currency stay.
    const std::vector<std::pair<std::string, std::string>> fields{
        {"name", window().get_asset_form_name().toStdString()},
        {"kind", std::to_string(window().get_asset_form_kind_index())},
        {"currency", window().get_asset_form_currency().toStdString()},
        {"acquired", window().get_asset_form_acquisition_date().toStdString()},
        {"cost", window().get_asset_form_acquisition_cost().toStdString()},
        {"valued", window().get_asset_form_valuation_date().toStdString()},
        {"value", window().get_asset_form_current_value().toStdString()},
    };
    const std::vector<std::pair<std::string, std::string>> empty{
        {"name", ""}, {"kind", "1"}, {"currency", "CHF"}, {"acquired", ""}, {"cost", ""}, {"valued", ""}, {"value", ""},
    };
    EXPECT_EQ(fields, empty);
    EXPECT_FALSE(window().get_asset_owner_choices()->row<OwnerChoiceData>(0).selected);
    EXPECT_FALSE(window().get_liability_owner_choices()->row<OwnerChoiceData>(0).selected);
}

// The creation is still pending when the user opens the house. Its success normally closes the
// editor, but by then the editor shows another item, so the result may only refresh the data. Mode
// 2 and the name Maison show that the house's panel was left alone.
TEST_F(NetWorthControllerTest, ACreationFinishingAfterTheEditorMovedOnLeavesItOpen) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    load();
    page().toggle_asset_owner(QString::fromStdString(ann_));
    window().set_net_worth_editor_mode(1);
    // An asset may be created with neither a valuation date nor a value, in contrast to giving
    // only one of the two.
    create("EUR", "", "", "", "");
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    EXPECT_EQ(count("assets"), "2");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(page().editor_item_name().toStdString(), "Maison");
}

// The table comes before any panel is opened, so these checks do not depend on an open asset.
// After that one valuation is recorded from the panel, and the test follows what the reload
// changes in it and what it has to leave as typed.
TEST_F(NetWorthControllerTest, ValuationsAreCheckedThenRecordedAndTheDetailFollows) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    load();
    const QString id = QString::fromStdString(fund.id().to_string());
    struct Case {
        QString id;
        const char* date;
        const char* value;
        std::string_view message;
    };
    // An id that does not parse and a date that does not exist share one message. A well-formed id
    // that is not among the loaded assets gets its own. Negative values and values with three
    // decimals are refused as values.
    const std::vector<Case> cases = {
        {QStringLiteral("nothing"), "01/03/2024", "5", texts::asset_valuation_input_text},
        {id, "32/03/2024", "5", texts::asset_valuation_input_text},
        {QStringLiteral("b0000000-0000-4000-8000-000000000009"), "01/03/2024", "5", texts::asset_not_found_text},
        {id, "01/03/2024", "-5", texts::invalid_valuation_value_text},
        {id, "01/03/2024", "5,001", texts::invalid_valuation_value_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.date} + " " + c.value);
        window().add_asset_valuation(c.id, QString::fromUtf8(c.date), QString::fromUtf8(c.value));
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(runner().jobs().empty());
    }
    window().open_financial_asset(id);
    settle();
    EXPECT_EQ(window().get_asset_valuation_date().toStdString(), "15/06/2024");
    EXPECT_EQ(window().get_asset_valuations()->count(), 1);
    window().set_asset_valuation_date(QStringLiteral("2024-03-01"));
    // Zero is a valid valuation: the asset is worth nothing from that date. The date is typed in
    // ISO form here, which the panel accepts next to the day-first form.
    window().set_asset_valuation_amount(QStringLiteral("0"));
    window().add_asset_valuation(id, window().get_asset_valuation_date(), window().get_asset_valuation_amount());
    window().add_asset_valuation(id, window().get_asset_valuation_date(), window().get_asset_valuation_amount());
    settle();
    EXPECT_EQ(status(), "");
    // The first valuation plus one: the second of the two presses was ignored while the first was
    // pending.
    EXPECT_EQ(count("asset_valuations"), "2");
    // A recorded valuation empties the amount, so pressing again cannot send the same value by
    // accident.
    EXPECT_EQ(window().get_asset_valuation_amount().toStdString(), "");
    // The reload rebuilt the detail without touching the typed date.
    EXPECT_EQ(window().get_asset_valuations()->count(), 2);
    EXPECT_EQ(window().get_asset_valuation_date().toStdString(), "2024-03-01");
    // The tracked value follows the newest valuation, which is now the zero of 1 March and no
    // longer the initial 1 000,00.
    EXPECT_EQ(window().get_financial_asset_tracked_value_text(),
              QString::fromStdString(format::format_money(0, "EUR", 0)));
}

TEST_F(NetWorthControllerTest, OnlyTheLastOpenedAssetsDetailIsShown) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    load();
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    // Only the job runs, so the house's rows are ready but still waiting on the ui queue when the
    // car is opened. This is the order in which a late result could land in the wrong panel.
    runner().jobs().run_next();
    window().open_financial_asset(QString::fromStdString(car.id().to_string()));
    // Opening another asset empties the panel until its own rows arrive.
    EXPECT_EQ(window().get_asset_valuations()->count(), 0);
    runner().ui().run_all();
    // The house's result has now been delivered and must have been thrown away, since the panel
    // belongs to the car. The single row of 2,00 that arrives afterwards is the car's.
    EXPECT_EQ(window().get_asset_valuations()->count(), 0);
    settle();
    ASSERT_EQ(window().get_asset_valuations()->count(), 1);
    EXPECT_EQ(window().get_asset_valuations()->row<ValuationData>(0).value_text,
              QString::fromStdString(format::format_money(200, "EUR", 0)));
    EXPECT_EQ(page().editor_item_name().toStdString(), "Voiture");
}

// Three defences are checked in turn: a second confirmation while the first is pending, one after
// the result while the panel is still open, and one after the panel was opened anew. The first two
// are stopped before a job is posted; the last reaches the data file, which refuses it. The count
// stays at 2 throughout.
TEST_F(NetWorthControllerTest, AMovementIsReversedOnceForADoubleConfirmation) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    auto deposit = fund_movement(fund, "2024-02-01", 5000, "Versement");
    ASSERT_TRUE(deposit);
    load();
    window().open_financial_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    ASSERT_EQ(window().get_financial_asset_movements()->count(), 1);
    EXPECT_TRUE(window().get_financial_asset_movements()->row<MovementData>(0).reversible);
    const QString movement = QString::fromStdString(deposit->id().to_string());
    window().record_financial_asset_operation(movement);
    window().record_financial_asset_operation(movement);
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("financial_asset_movements"), "2");
    ASSERT_EQ(window().get_financial_asset_movements()->count(), 2);
    // Row 0 is the reversal, listed above the deposit of the same day. A reversal cannot itself be
    // reversed, so the row must not offer it.
    EXPECT_FALSE(window().get_financial_asset_movements()->row<MovementData>(0).reversible);
    EXPECT_EQ(window().get_financial_asset_movements()->row<MovementData>(0).kind_label.toStdString(), "Annulation");
    // A press landing after the result repeats nothing and keeps the success.
    window().record_financial_asset_operation(movement);
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "");
    // The panel opened anew: a reversal asked again is refused by the data file.
    window().open_financial_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    window().record_financial_asset_operation(movement);
    settle();
    EXPECT_EQ(status(), "Ce mouvement a déjà été annulé.");
    EXPECT_EQ(count("financial_asset_movements"), "2");
}

// The editor knows before the delete question whether the data file would keep the item:
// a fund with a movement cannot be deleted, a fund without one and a house can.
TEST_F(NetWorthControllerTest, TheDeleteQuestionKnowsAFundWithMovementsStays) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto empty_fund = stored_asset("Livret fonds", domain::AssetKind::FinancialAsset, 100);
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    ASSERT_TRUE(fund_movement(fund, "2024-02-01", 5000, "Versement"));
    load();
    // The fund that is blocked comes before and between the others, so the flag has to change in
    // both directions. A flag that was set once and never recomputed would fail on the house, and
    // one only ever cleared would fail on the fund's second turn.
    const std::vector<std::pair<const domain::Asset*, bool>> opened{
        {&fund, true}, {&house, false}, {&fund, true}, {&empty_fund, false}};
    for (const auto& [asset, blocked] : opened) {
        SCOPED_TRACE(asset->name());
        window().open_financial_asset(QString::fromStdString(asset->id().to_string()));
        settle();
        EXPECT_EQ(page().editor_item_blocked(), blocked);
    }
    window().open_net_worth_editor();
    EXPECT_FALSE(page().editor_item_blocked()) << "a new item's editor";
    // What the flag foretells: the data file refuses the fund's deletion.
    window().delete_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    // The filter is passed to count() along with the table name, so the result speaks of this fund
    // alone and not of the two assets stored beside it.
    EXPECT_EQ(count("assets WHERE name = 'Fonds'"), "1");
}

// Three deletions or archivings with different outcomes: on the item being edited the editor
// closes, on another item it stays open, and on an item still linked to a debt the data file
// refuses.
TEST_F(NetWorthControllerTest, ArchivingAndDeletingCloseTheEditorOnTheirItem) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    load();
    const QString house_id = QString::fromStdString(house.id().to_string());
    window().open_financial_asset(house_id);
    settle();
    window().archive_asset(house_id);
    // The repeated press has to be harmless: the status is not touched and the asset ends up
    // archived once.
    window().archive_asset(house_id);
    settle();
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    // The id has to be emptied with the mode. An editor that is closed but still names the
    // archived house would let a later action address it.
    EXPECT_EQ(page().editor_asset_id().toStdString(), "");
    EXPECT_EQ(column("SELECT CAST(archived AS TEXT) AS v FROM assets WHERE name = 'Maison'")[0], "1");

    // Deleting the house while the car is open leaves the car's editor open.
    window().open_financial_asset(QString::fromStdString(car.id().to_string()));
    settle();
    // The house is archived by now and can still be deleted by its id. The count falls from 2 to
    // 1, leaving the car whose editor is open.
    window().delete_asset(house_id);
    settle();
    EXPECT_EQ(count("assets"), "1");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(asset_names(), std::vector<std::string>{"Voiture"});

    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived, linked_asset_id) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', "
            "'Prêt', 'car_loan', 'EUR', 0, '" + car.id().to_string() + "')");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    // The debt inserted above points at the car through linked_asset_id. Deleting the car would
    // leave that link without a target, so the refusal has its own message in place of the general
    // one.
    window().delete_asset(QString::fromStdString(car.id().to_string()));
    settle();
    EXPECT_EQ(status(), texts::asset_in_use_text);
    EXPECT_EQ(count("assets"), "1");
}

TEST_F(NetWorthControllerTest, AnAssetDeletedElsewhereClosesItsEditorAtTheNextLoad) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    load();
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    // The deletion goes straight to the service, so the controller is not told. It can only notice
    // at the next load that the asset its editor shows is no longer in the list.
    ASSERT_TRUE(application::asset_service::delete_asset(database(), house.id()));
    load();
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(page().editor_asset_id().toStdString(), "");
    EXPECT_TRUE(runner().jobs().empty());
}

// Ancienne sorts before Voiture but is archived, so it must not take a place among the choices.
// Index 0 means no link and index 1 has to mean Voiture; counting the archived car would link the
// debt to the wrong asset.
TEST_F(NetWorthControllerTest, ADebtIsCheckedInOrderThenCreatedOnceWithItsOwnersAndLinkedAsset) {
    stored_asset("Ancienne", domain::AssetKind::Vehicle, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    run_sql("UPDATE assets SET archived = 1 WHERE name = 'Ancienne'");
    load();
    // The name is passed with a space at both ends to check that it is trimmed: the stored row
    // below reads "Prêt auto". By default the kind is 1, a car loan, and the link is the first
    // real asset.
    const auto create = [&](const char* currency, const char* amount, const char* start, int kind = 1, int linked = 1) {
        window().create_liability(QStringLiteral(" Prêt auto "), kind, QString::fromUtf8(currency),
                                  QString::fromUtf8(amount), QString::fromUtf8(start), linked, {}, {}, {}, {}, {}, {},
                                  {}, -1, false);
    };
    struct Case {
        const char* currency;
        const char* amount;
        const char* start;
        std::string_view message;
    };
    // The second row has both a wrong amount and an impossible date and must be answered with the
    // date, so the order is currency, start date, amount. An amount of zero is refused, unlike an
    // amount left blank.
    const std::vector<Case> cases = {
        {"EURO", "x", "x", texts::invalid_currency_text},
        {"eur", "x", "31/02/2024", texts::invalid_start_date_text},
        {"eur", "0", "", texts::invalid_initial_amount_text},
        {"eur", "-5", "", texts::invalid_initial_amount_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.currency} + "|" + c.amount + "|" + c.start);
        create(c.currency, c.amount, c.start);
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(runner().jobs().empty());
    }
    // No owner ticked: nothing is stored.
    create("eur", "", "");
    settle();
    EXPECT_EQ(status(), texts::create_liability_failed_text);
    EXPECT_EQ(count("liabilities"), "0");

    page().toggle_liability_owner(QString::fromStdString(ann_));
    window().set_net_worth_editor_mode(3);
    create("eur", "12000", "01/02/2024");
    create("eur", "12000", "01/02/2024");  // a double press
    settle();
    // The whole row is read back as one text, so each stored form is checked at once: 12000 typed
    // becomes 1200000 minor units, 01/02/2024 becomes 2024-02-01, and the link holds the id of
    // Voiture.
    EXPECT_EQ(column("SELECT name || ' ' || kind || ' ' || currency || ' ' || original_amount_minor || ' ' || "
                     "start_date || ' ' || linked_asset_id AS v FROM liabilities")[0],
              "Prêt auto car_loan EUR 1200000 2024-02-01 " + car.id().to_string());
    EXPECT_EQ(count("liability_owners"), "1");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(window().get_net_worth_liabilities()->count(), 1);
    // The mortgage kind is created from the detailed loan form, in the liability editor only.
    create("eur", "12000", "01/02/2024", 0);
    EXPECT_TRUE(runner().jobs().empty());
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
    load();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(3);
    // The choice is kept by index, so rewriting the list must keep its order as well as its
    // length. If the model were reset and the index fell back to 0, the debt would lose its link
    // without the user seeing why.
    loan().set_linked_asset_index(1);  // Maison
    window().create_liability(QStringLiteral("Prêt"), 1, QStringLiteral("EURO"), QStringLiteral("x"),
                              QStringLiteral("x"), 1, {}, {}, {}, {}, {}, {}, {}, -1, false);
    ASSERT_EQ(status(), texts::invalid_currency_text);
    struct Case {
        int language;
        std::string asset_kind, liability_kind, no_link;
    };
    // The last case returns to index 0, the language the page was first loaded in, so the original
    // labels have to come back too. The asset's own name, Maison, is the user's text and is never
    // translated.
    const std::vector<Case> cases{
        {1, "Real estate", "Car loan", "No linked asset"},
        {4, "Immobilie", "Autokredit", "Kein verknüpfter Vermögenswert"},
        {0, "Immobilier", "Crédit auto", "Aucun actif lié"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        EXPECT_EQ(window().get_net_worth_assets()->row<AssetData>(0).kind.toStdString(), c.asset_kind);
        EXPECT_EQ(window().get_net_worth_liabilities()->row<LiabilityData>(0).kind.toStdString(), c.liability_kind);
        EXPECT_EQ(texts_of(loan().linked_asset_choices()), (std::vector<std::string>{c.no_link, "Maison"}));
        EXPECT_EQ(loan().linked_asset_index(), 1);
        EXPECT_EQ(window().get_net_worth_editor_mode(), 3);
        EXPECT_EQ(status(), texts::invalid_currency_text);
        // An empty job queue shows that the rows were rebuilt in memory. A reload instead would
        // pass the label checks only later, after its result had arrived.
        EXPECT_TRUE(runner().jobs().empty());
    }
}

TEST_F(NetWorthControllerTest, AnOutstandingUpdateRefusalGoesOnceItsFieldReads) {
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Prêt', 'car_loan', 'EUR', 0)");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    load();
    const QString id = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    // The editor is put on the debt by hand: first its id, then mode 4, the update of the
    // outstanding amount.
    page().set_editor_liability_id(id);
    window().set_net_worth_editor_mode(4);
    using Field = texts::EditorField;
    // Each round sends date and amount once, then writes still_wrong_date and still_wrong_amount,
    // then date_typed and amount_typed. In either pair the field that was not refused is readable
    // throughout, so the refusal has to follow its own field alone.
    struct Case {
        const char* date;
        const char* amount;
        Field field;
        const char* still_wrong_date;
        const char* still_wrong_amount;
        const char* date_typed;
        const char* amount_typed;
    };
    const Case cases[] = {
        {"31/02/2024", "5", Field::valuation_date, "30/02/2024", "6", "01/03/2024", "6"},
        {"01/03/2024", "-5", Field::outstanding, "02/03/2024", "x", "02/03/2024", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        window().set_outstanding_principal_date(QString::fromUtf8(c.date));
        window().set_outstanding_principal_amount(QString::fromUtf8(c.amount));
        window().add_liability_valuation(id, window().get_outstanding_principal_date(),
                                         window().get_outstanding_principal_amount());
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        // In the first round the date changes from one impossible day to another and the amount
        // goes from 5 to 6. In the second round the date moves to another valid day and the amount
        // becomes "x". Neither may lift the message.
        window().set_outstanding_principal_date(QString::fromUtf8(c.still_wrong_date));
        window().set_outstanding_principal_amount(QString::fromUtf8(c.still_wrong_amount));
        EXPECT_EQ(status(), refusal);
        window().set_outstanding_principal_date(QString::fromUtf8(c.date_typed));
        window().set_outstanding_principal_amount(QString::fromUtf8(c.amount_typed));
        EXPECT_EQ(status(), "");
    }
    // Mending a field only removes the message; nothing is sent until the user asks again, so no
    // valuation exists after either round.
    EXPECT_EQ(count("liability_valuations"), "0");
}

// The debt is put in by SQL with no amount at all, so the only figure its history can show is the
// one recorded here. The test follows it from the refused updates through the zero valuation to
// the deletion.
TEST_F(NetWorthControllerTest, LiabilitiesAreValuedAndDeleted) {
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Prêt', 'car_loan', 'EUR', 0)");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    load();
    const QString id = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    struct Case {
        QString id;
        const char* date;
        const char* amount;
        std::string_view message;
    };
    // The amount is required here: a blank one is refused, while creating a debt accepts it. The
    // unknown debt has a well-formed id, so it is refused for not being in the loaded list.
    const std::vector<Case> cases = {
        {id, "", "5", texts::liability_valuation_input_text},
        {QStringLiteral("c0000000-0000-4000-8000-000000000002"), "01/03/2024", "5", texts::liability_not_found_text},
        {id, "01/03/2024", "-5", texts::invalid_outstanding_text},
        {id, "01/03/2024", "", texts::invalid_outstanding_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.date} + " " + c.amount);
        window().add_liability_valuation(c.id, QString::fromUtf8(c.date), QString::fromUtf8(c.amount));
        EXPECT_EQ(status(), c.message);
    }
    // Paid off, from the editor open on the debt.
    page().set_editor_liability_id(id);
    window().set_net_worth_editor_mode(4);
    window().set_outstanding_principal_amount(QStringLiteral("0"));
    window().add_liability_valuation(id, QStringLiteral("01/03/2024"), QStringLiteral("0"));
    // The second press comes while the first is pending and is ignored, hence one valuation in the
    // count below.
    window().add_liability_valuation(id, QStringLiteral("01/03/2024"), QStringLiteral("0"));
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("liability_valuations"), "1");
    EXPECT_EQ(window().get_outstanding_principal_amount().toStdString(), "");

    // The expected text is written with plain spaces and then converted, because the page joins
    // amount, currency sign and date with no-break spaces. Compared as typed, the two would look
    // the same and still differ.
    EXPECT_EQ(loan().valuation_history(),
              QStringLiteral("0,00 € (01/03/2024)").replace(QLatin1Char(' '), QChar(0x00A0)));
    window().delete_liability(id);
    // The busy flag has to be up as soon as the deletion is asked for, before any job has run, and
    // to come down with the result. The press in between is ignored, and the empty status shows
    // that it did not end as a debt not found.
    EXPECT_TRUE(page().liability_busy());
    window().delete_liability(id);
    settle();
    EXPECT_FALSE(page().liability_busy());
    EXPECT_EQ(count("liabilities"), "0");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(status(), "");
}

// Both parsers return two things: whether the text is acceptable, and the value if there is one.
// That keeps a blank field (acceptable, no value) apart from an unreadable one (not acceptable, no
// value either).
TEST(NetWorthRows, TypedAmountsAndRates) {
    const auto eur = eur_code();
    // Amounts come back in minor units: "12,5" is 1250. A space may separate groups of three
    // digits, so " 2 100,00 " reads as 210000 while "21 00,00" is refused. A third decimal is
    // refused and never rounded.
    const std::vector<std::pair<const char*, texts::OptionalAmount>> amounts = {
        {"", {true, std::nullopt}},
        {"  ", {true, std::nullopt}},
        {"0", {true, domain::Money{eur, 0}}},
        {"12,5", {true, domain::Money{eur, 1250}}},
        {" 2 100,00 ", {true, domain::Money{eur, 210000}}},
        {"21 00,00", {false, std::nullopt}},
        {"-5", {false, std::nullopt}},
        {"12,345", {false, std::nullopt}},
        {"douze", {false, std::nullopt}},
    };
    for (const auto& [text, expected] : amounts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(texts::parse_optional_amount(text, eur), expected);
    }
    // Rates are held in hundredths of a percent: "3,5 %" is 350. The upper bound of 1000 % is
    // itself allowed, giving 100000. Percent signs at the end are dropped as long as they stand
    // together, so "5%%" reads and "5% %" does not. A digit is needed before the separator but not
    // after it.
    const std::vector<std::pair<const char*, texts::OptionalPercent>> rates = {
        {"", {true, std::nullopt}},
        {" % ", {true, std::nullopt}},
        {"3,5 %", {true, 350U}},
        {"3.25%", {true, 325U}},
        {"5%%", {true, 500U}},
        {"5.", {true, 500U}},
        {"+2", {true, 200U}},
        {".5", {false, std::nullopt}},
        {"-1", {false, std::nullopt}},
        {"1.2.3", {false, std::nullopt}},
        {"3.125", {false, std::nullopt}},
        {"1000", {true, 100000U}},
        {"1000,01", {false, std::nullopt}},
        {"5% %", {false, std::nullopt}},
        {"0", {true, 0U}},
    };
    for (const auto& [text, expected] : rates) {
        SCOPED_TRACE(text);
        EXPECT_EQ(texts::parse_percent(text), expected);
    }
}

// An index outside the form's list, above or below, falls to the catch-all kind and never to the
// first entry, so a bad index cannot turn into a house or a mortgage. Language indexes without a
// translation, 5 and 7 here, give the French labels.
TEST(NetWorthRows, TheFormsKindIndexMapsToStoredKindsAndLabelsFallBackToFrench) {
    using domain::AssetKind;
    const std::vector<std::pair<int, AssetKind>> kinds = {
        {0, AssetKind::RealEstate},     {1, AssetKind::Vehicle}, {2, AssetKind::Valuable}, {3, AssetKind::Other},
        {4, AssetKind::FinancialAsset}, {9, AssetKind::Other},   {-1, AssetKind::Other}};
    for (const auto& [index, kind] : kinds) EXPECT_EQ(texts::asset_kind_of_index(index), kind) << index;
    EXPECT_EQ(texts::asset_kind_label(AssetKind::FinancialAsset, DataLanguage::German), "Finanzanlage");
    EXPECT_EQ(texts::asset_kind_label(AssetKind::FinancialAsset, data_language(7)), "Actif financier");
    EXPECT_EQ(texts::no_linked_asset_label(DataLanguage::English), "No linked asset");
    EXPECT_EQ(texts::no_linked_asset_label(data_language(5)), "Aucun actif lié");
    using domain::LiabilityKind;
    const std::vector<std::pair<int, LiabilityKind>> debts = {
        {0, LiabilityKind::Mortgage},  {1, LiabilityKind::CarLoan},   {2, LiabilityKind::PersonalLoan},
        {3, LiabilityKind::OtherDebt}, {7, LiabilityKind::OtherDebt}, {-1, LiabilityKind::OtherDebt}};
    for (const auto& [index, kind] : debts) EXPECT_EQ(texts::liability_kind_of_index(index), kind) << index;
}

// The table mixes domain errors with the application's own kinds, because a reversal can fail with
// either. A currency mismatch is reported without naming the currencies, and a plain repository
// failure gets the general text that asks to check the fields and the history.
TEST(NetWorthRows, ReversalMessagesByError) {
    using application::ApplicationError;
    using Kind = ApplicationError::Kind;
    using domain::DomainError;
    const std::vector<std::pair<ApplicationError, std::string_view>> cases = {
        {DomainError{DomainError::Kind::NegativeFinancialAssetValue}, "Retrait supérieur à la valeur disponible."},
        {DomainError::currency_mismatch("CHF", "EUR"), "Devise incompatible."},
        {Kind::AssetNotFound, "Compte ou actif financier indisponible."},
        {Kind::FinancialAssetMovementAlreadyCorrected, "Ce mouvement a déjà été annulé."},
        {Kind::FinancialAssetMovementReconciled, "Ce mouvement est protégé par un rapprochement bancaire."},
        {Kind::FinancialAssetCorrectionAmbiguous, "Une valorisation ultérieure rend l'annulation ambiguë."},
        {Kind::FinancialAssetOperationConflict, "Opération déjà comptabilisée avec des données différentes."},
        {Kind::FinancialAssetValueUnknown, "Aucune valorisation de référence n'est disponible à cette date."},
        {Kind::Repository, "Virement patrimonial impossible. Vérifiez les champs et l'historique."},
    };
    for (const auto& [error, message] : cases) {
        EXPECT_EQ(texts::reversal_error_text(error, DataLanguage::French), message) << error.debug();
    }
}

// The chart of a currency on the 0-1000 grid.
TEST(NetWorthRows, TheChartCardScalesTheTrendAndTheRing) {
    const auto eur = eur_code();
    std::vector<application::NetWorthPoint> trend;
    for (int j = 0; j < 12; ++j) {
        // Every month gets a point, but with an empty list of totals. The chart has to draw such
        // months on the zero line without treating them as data.
        trend.push_back({*day("2024-01-31").add_months(j), {}});
    }
    const auto section = *application::CurrencyNetWorth::from_sums(eur, 0, 0, 0);
    application::NetWorthComposition empty{{}, domain::Money{eur, 0}, domain::Money{eur, 0}, domain::Money{eur, 0}};
    auto flat = texts::chart_card(section, trend, empty, DataLanguage::French);
    // Nothing below zero: the axis starts at zero, at the bottom of the band.
    EXPECT_EQ(flat.zero_y, 1000);
    // Twelve points make eleven steps, and each x is the whole part of j * 1000 / 11: 90.9 gives
    // 90, 181.8 gives 181, and the last point lands exactly on 1000.
    EXPECT_EQ(flat.path.toStdString(),
              "M 0 1000 L 90 1000 L 181 1000 L 272 1000 L 363 1000 L 454 1000 L 545 1000 "
              "L 636 1000 L 727 1000 L 818 1000 L 909 1000 L 1000 1000 ");
    EXPECT_EQ(flat.note.toStdString(), "Aucune valeur positive à répartir.");
    // Only the lowest and the highest data point are emphasized. With no data in any month, none
    // may be.
    for (const auto& point : flat.points) EXPECT_FALSE(point.value<ChartTickData>().emphasized);

    // 0 to 1000 rising over the last eleven points; today alone holds the largest.
    for (int j = 1; j < 12; ++j) {
        trend[static_cast<std::size_t>(j)].totals = {
            *application::CurrencyNetWorth::from_sums(eur, (j - 1) * 100, 0, 0)};
    }
    // A single slice equal to the positive total, so its share has to be the whole: 100 % and a
    // sweep of 360 degrees.
    application::NetWorthComposition whole{{{"Comptes", domain::Money{eur, 1000}}},
                                           domain::Money{eur, 1000},
                                           domain::Money{eur, 0},
                                           domain::Money{eur, 1000}};
    auto rising = texts::chart_card(section, trend, whole, DataLanguage::German);
    EXPECT_EQ(rising.zero_y, 1000);
    // The highest value is a round step: the top of the axis.
    EXPECT_EQ(rising.points.back().value<ChartTickData>().value, 0);
    std::vector<bool> shown;
    for (const auto& point : rising.points) shown.push_back(point.value<ChartTickData>().emphasized);
    // First data point (also the lowest) and last (also the highest); the first month has no data.
    EXPECT_EQ(shown,
              (std::vector<bool>{false, true, false, false, false, false, false, false, false, false, false, true}));
    // The months follow from the dates, January first, so index 2 is March in the card's language.
    // The slice named "Comptes" is shown as "Konten" for the same reason.
    EXPECT_EQ(rising.period_labels[2].value<ChartValueData>().text.toStdString(), "März");
    ASSERT_EQ(rising.slices.size(), 1);
    const auto slice = rising.slices[0].value<DashboardBudgetData>();
    EXPECT_EQ(slice.percent_text.toStdString(), "100 %");
    EXPECT_EQ(slice.label.toStdString(), "Konten");
    EXPECT_FLOAT_EQ(slice.sweep, 360.0F);
}

// The trend's axis reaches below zero only when a value does, above it only when a value
// does, in round steps.
TEST(NetWorthRows, TheTrendAxisLeavesOutTheSideNoValueReaches) {
    // The expected ticks are formatted with index 0, while the chart uses the current locale,
    // which is shared state that another test may have changed.
    format::set_current_locale(0);
    const auto eur = eur_code();
    struct Case {
        const char* name;
        std::vector<std::int64_t> values;
        std::vector<long long> ticks;
        int zero_y;
    };
    // The position of zero follows from the ticks. In the mixed case zero lies halfway between
    // -500 and 500, hence 500. In the last case the axis spans 200000000000 with 50000000000 below
    // zero, a quarter of the height, so zero stands at 1000 - 250 = 750. All zeros still get an
    // axis of 0 to 100, so the scale never has a span of zero.
    const std::vector<Case> cases = {
        {"all positive", {400, 1000}, {0, 250, 500, 750, 1000}, 1000},
        {"all negative", {-400, -1000}, {-1000, -750, -500, -250, 0}, 0},
        {"mixed", {-500, 500}, {-500, -250, 0, 250, 500}, 500},
        {"all zero", {0, 0}, {0, 100}, 1000},
        // A small debt beside a large fortune: one round step below zero, not a tenth of the
        // fortune's span.
        {"small low", {-1500000, 123456789012}, {-50000000000, 0, 50000000000, 100000000000, 150000000000}, 750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<application::NetWorthPoint> trend;
        for (std::size_t j = 0; j < c.values.size(); ++j) {
            trend.push_back({*day("2024-01-31").add_months(static_cast<int>(j)),
                             {*application::CurrencyNetWorth::from_sums(eur, c.values[j], 0, 0)}});
        }
        // The section's own figures and the composition are all zero, so the axis can only come
        // from the trend's values.
        const auto section = *application::CurrencyNetWorth::from_sums(eur, 0, 0, 0);
        const application::NetWorthComposition none{
            {}, domain::Money{eur, 0}, domain::Money{eur, 0}, domain::Money{eur, 0}};
        const auto card = texts::chart_card(section, trend, none, DataLanguage::French);
        EXPECT_EQ(card.zero_y, c.zero_y);
        ASSERT_EQ(card.ticks.size(), static_cast<qsizetype>(c.ticks.size()));
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            EXPECT_EQ(card.ticks[static_cast<qsizetype>(i)].value<ChartValueData>().text.toStdString(),
                      format::format_money(c.ticks[i], "EUR", 0))
                << "tick " << i;
        }
    }
}

// The trend axis: a label per step, each at its place in percent from the bottom.
TEST(NetWorthRows, TheTrendAxisPlacesEachStepWhereItsValueLies) {
    format::set_current_locale(0);
    const auto eur = eur_code();
    // The axis runs from -100000 to 300000 in steps of 100000, which gives 400000 / 100000 + 1 = 5
    // labels. They lie 25 percent apart, so zero, the second one, stands at 25 and not at the
    // bottom.
    const auto ticks = texts::net_worth_axis_ticks(controllers::common::ValueAxis{-100000, 300000, 100000}, eur);
    ASSERT_EQ(ticks.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto tick = ticks[i].value<ChartValueData>();
        EXPECT_EQ(tick.position, 25 * i);
        EXPECT_EQ(tick.text.toStdString(), format::format_money(-100000 + 100000 * i, "EUR", format::current_locale()));
    }
}

// The value history's texts, axis and points on the 0-1000 grid.
TEST(NetWorthRows, TheValueHistoryScalesItsPointsAndRoundsTheChangeHalfUp) {
    const auto eur = eur_code();
    const auto house =
        *domain::Asset::create(domain::EntityId::generate(), domain::EntityId::generate(), "Maison",
                               domain::AssetKind::RealEstate, eur, {}, {}, false, {domain::EntityId::generate()});
    // Builds the view from dated values of one house. Neither the series nor its points are
    // flagged here: it is not partial, and no value comes from a movement.
    const auto history = [&](std::vector<std::pair<const char*, std::int64_t>> values) {
        application::AssetHistory series{house, {}, false};
        for (const auto& [date, value] : values) series.points.push_back({domain::Money{eur, value}, day(date), false});
        return texts::asset_history_view(series);
    };
    const auto single = history({{"2024-01-01", 100000}});
    // The round steps of the accounts chart, from zero.
    EXPECT_EQ(single.axis_bottom, QString::fromStdString(format::format_money(0, "EUR", 0)));
    EXPECT_EQ(single.axis_middle, QString::fromStdString(format::format_money(50000, "EUR", 0)));
    EXPECT_EQ(single.axis_top, QString::fromStdString(format::format_money(100000, "EUR", 0)));
    ASSERT_EQ(single.rows.size(), 1U);
    // A single point has no span of time to be placed in, so it goes to the middle, x = 500. Its
    // value is the top of the axis, hence y = 0.
    EXPECT_EQ(std::pair(single.rows[0].x, single.rows[0].y), std::pair(500, 0));
    // A dip of only 99,00 beside a value of some 13,8 million still costs a full step of 500000000
    // below zero. The axis then runs from -500000000 to 1500000000, and its middle is 500000000,
    // not zero.
    const auto dip = history({{"2024-01-01", -9900}, {"2024-02-01", 1378194741}});
    EXPECT_EQ(dip.axis_bottom, QString::fromStdString(format::format_money(-500000000, "EUR", 0)));
    EXPECT_EQ(dip.axis_middle, QString::fromStdString(format::format_money(500000000, "EUR", 0)));
    EXPECT_EQ(dip.axis_top, QString::fromStdString(format::format_money(1500000000, "EUR", 0)));
    // With every value at zero the points have to lie on the bottom line; dividing by the span of
    // the values would have nothing to divide by.
    EXPECT_EQ(history({{"2024-01-01", 0}, {"2024-02-01", 0}}).rows.back().y, 1000);
    // The change is -5000 on 20000, that is -25,0 %. On an axis from 0 to 20000 the second value
    // lies at 15000 / 20000 of the height, so y = 1000 - 750 = 250. The percentage is written with
    // the typographic minus sign, not a hyphen.
    const auto fall = history({{"2024-01-01", 20000}, {"2024-01-11", 15000}});
    EXPECT_EQ(fall.change_text, QString::fromStdString(format::format_money(-5000, "EUR", 0)));
    EXPECT_EQ(fall.change_percent_text, QString::fromUtf8(" (\u2212"
                                                          "25,0 %)"));
    ASSERT_EQ(fall.rows.size(), 2U);
    EXPECT_EQ(std::pair(fall.rows[0].x, fall.rows[0].y), std::pair(0, 0));
    EXPECT_EQ(std::pair(fall.rows[1].x, fall.rows[1].y), std::pair(1000, 250));
    // A rise of 100 on 30000 is 0,33 %, shown with one decimal as 0,3 %. Starting from zero there
    // is no percentage to give, so the text is left empty.
    EXPECT_EQ(history({{"2024-01-01", 30000}, {"2024-01-02", 30100}}).change_percent_text.toStdString(), " (0,3 %)");
    EXPECT_EQ(history({{"2024-01-01", 0}, {"2024-01-02", 100}}).change_percent_text.toStdString(), "");
    // Two values on one day leave no time to spread them over, so both stand at x = 500. They keep
    // their own heights: 100 is half of the axis up to 200, and 200 is its top.
    const auto same_day = history({{"2024-01-01", 100}, {"2024-01-01", 200}});
    ASSERT_EQ(same_day.rows.size(), 2U);
    EXPECT_EQ(std::pair(same_day.rows[0].x, same_day.rows[0].y), std::pair(500, 500));
    EXPECT_EQ(std::pair(same_day.rows[1].x, same_day.rows[1].y), std::pair(500, 0));
}

// The value is close to the largest a signed 64-bit integer holds, about 9.22e18. The round top of
// the axis, the change in percent and the points' positions all need wider numbers on the way, and
// a wrapped one would show as a negative or a misplaced figure.
TEST(NetWorthRows, TheValueHistoryOfHugeValuesIsFormattedNotWrapped) {
    const auto eur = eur_code();
    const auto fund =
        *domain::Asset::create(domain::EntityId::generate(), domain::EntityId::generate(), "Fonds",
                               domain::AssetKind::FinancialAsset, eur, {}, {}, false, {domain::EntityId::generate()});
    // Takes 128 bits because the expected top is 9e18 + 1e18 = 1e19, which a 64-bit amount cannot
    // hold.
    const auto money = [](domain::int128 minor) {
        return QString::fromStdString(format::format_money(minor, "EUR", 0));
    };
    struct Case {
        const char* name;
        std::vector<application::AssetValuePoint> points;
        QString top;
        QString bottom;
        QString percent;
    };
    const std::int64_t huge = 9'000'000'000'000'000'000;
    // From 100 to 9e18 the change is (9e18 - 100) / 100, or 8999999999999999900 percent. From 3 to
    // 1 it is two thirds, 66,66 and so on, rounded to 66,7 with the sign put in front. Such small
    // values still get an axis up to 100 minor units.
    const std::vector<Case> cases = {
        // The axis's round top lies beyond 64 bits here.
        {"one huge value",
         {{domain::Money{eur, huge}, day("2024-01-01"), false}},
         money(domain::int128{huge} + huge / 9),
         money(0),
         QStringLiteral(" (0,0 %)")},
        {"from one unit to a huge value",
         {{domain::Money{eur, 100}, day("2024-01-01"), false}, {domain::Money{eur, huge}, day("2024-02-01"), true}},
         money(domain::int128{huge} + huge / 9),
         money(0),
         QStringLiteral(" (8999999999999999900,0 %)")},
        {"a fall rounded half up",
         {{domain::Money{eur, 3}, day("2024-01-01"), false}, {domain::Money{eur, 1}, day("2024-02-01"), true}},
         money(100),
         money(0),
         QString::fromUtf8(" (\u2212"
                           "66,7 %)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = texts::asset_history_view(application::AssetHistory{fund, c.points, true});
        EXPECT_TRUE(view.partial);
        EXPECT_EQ(view.axis_top, c.top);
        EXPECT_EQ(view.axis_bottom, c.bottom);
        EXPECT_EQ(view.change_percent_text, c.percent);
        // There is one row for each point, in the same order, which is what lets the loop below
        // compare them by index.
        ASSERT_EQ(view.rows.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // A value carried by a movement is drawn, but not as an observed valuation.
            EXPECT_EQ(view.rows[i].observed, !c.points[i].from_movement);
            EXPECT_GE(view.rows[i].y, 0);
            EXPECT_LE(view.rows[i].y, 1000);
        }
    }
}

// Two histories are requested and their jobs run in reverse order, so the older answer arrives
// last. It has to be ignored although it is the most recent to arrive: what counts is which asset
// was asked for last.
TEST_F(NetWorthControllerTest, OnlyTheNewestValueHistoryFillsAnOpenView) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100000);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 5000);
    load();
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    window().open_asset_history(QString::fromStdString(car.id().to_string()));
    // The name is filled in as soon as the view is opened, before any job has run; only the
    // figures wait for the result.
    EXPECT_EQ(window().get_asset_history_asset_name().toStdString(), "Voiture");
    runner().jobs().run_last();
    runner().ui().run_all();
    EXPECT_EQ(window().get_asset_history_last_value(), QString::fromStdString(format::format_money(5000, "EUR", 0)));
    // This runs the house's older job. Had its result been taken, the last value would now read 1
    // 000,00 instead of 50,00.
    settle();
    EXPECT_EQ(window().get_asset_history_last_value(), QString::fromStdString(format::format_money(5000, "EUR", 0)));
    EXPECT_FALSE(page().history_loading());
    // Closed before its result: nothing is filled.
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    // The view is closed while the house's history is still pending. The value stays that of the
    // car, so a result for a closed view changes nothing.
    window().set_asset_history_open(false);
    settle();
    EXPECT_EQ(window().get_asset_history_last_value(), QString::fromStdString(format::format_money(5000, "EUR", 0)));
}

TEST_F(NetWorthControllerTest, TheLoanEndDateFollowsStartAndDuration) {
    // 31 January plus one month ends on 29 February, the last day of a shorter month. Plus two
    // months it ends on 31 March, so the months are added to the start date in one go and not one
    // after the other from the shortened day. The duration has to be a whole number: 0, 1201 and
    // "1,5" give no date.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"31/01/2024", "1", "29/02/2024"}, {"2024-01-31", "+12", "31/01/2025"}, {"31/01/2024", "0", ""},
        {"31/01/2024", "1201", ""},        {"31/01/2024", "1,5", ""},           {"31/01/2024", " 2 ", "31/03/2024"},
    };
    for (const auto& [start, months, end] : cases) {
        window().mortgage_form_changed(QString::fromUtf8(start), QString::fromUtf8(months));
        // The date is set at once, with no job to run. An unusable duration has to empty it,
        // because the case before it has left a valid date in the same field.
        EXPECT_EQ(loan().expected_end().toStdString(), end) << start << " + " << months;
    }
}

}  // namespace
// The value history is the net worth page's own dialog: showing another page closes it, so
// coming back to the page shows the page, not the dialog left behind.
TEST_F(NetWorthControllerTest, AnotherPageShownClosesTheValueHistory) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100000);
    window().set_current_page(MainWindow::Page::net_worth);
    load();
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    settle();
    ASSERT_TRUE(window().get_asset_history_open());
    for (const auto other : {MainWindow::Page::accounts, MainWindow::Page::dashboard, MainWindow::Page::settings}) {
        // The history is opened again in each round, because the page change of the round before
        // has closed it.
        window().open_asset_history(QString::fromStdString(house.id().to_string()));
        settle();
        window().set_current_page(other);
        EXPECT_FALSE(window().get_asset_history_open()) << static_cast<int>(other);
        window().set_current_page(MainWindow::Page::net_worth);
        // Coming back must not open the dialog again, so the flag has to be cleared by leaving the
        // page and not merely hidden while another page is shown.
        EXPECT_FALSE(window().get_asset_history_open()) << static_cast<int>(other);
    }
}

}  // namespace quillmoor::app
