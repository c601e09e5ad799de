// The Accounts screen of the real program, from a new data file: the first user, two
// accounts, an edit, a transaction recorded on the Transactions screen, a reconciliation,
// and deletions, all as a person does them on the offscreen window (window_script.hpp),
// read back from the report, the screenshots and the data file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::accounts_controller::AccountsView;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }
QColor dark_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, dark_theme_index)); }

class AccountsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        // What the program makes of a new file: a household and its categories, nobody yet.
        data_file_ = make_known_data_file();
        name_shots("accounts-");
    }

    // An operation typed in the transaction editor, an expense unless `income`, without category.
    static std::string operation(const std::string& day, const std::string& label, const std::string& amount,
                                 bool income = false) {
        return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
               step({"choose", "editor_panel/type_field", income ? "Revenu" : "Dépense"}) +
               step({"type", "editor_panel/date_field/line_edit", day}) +
               step({"type", "editor_panel/amount_field", amount}) + step({"type", "editor_panel/label_field", label}) +
               step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
               step({"wait", "transactions_busy", "false"});
    }
    // A statement of `day` checked on the reconciliation panel and confirmed once it balances.
    static std::string statement(const std::string& day, const std::string& balance) {
        return step({"click", "reconcile_button"}) + step({"wait", "reconciliation_dialog_mode", "true"}) +
               step({"type", "reconciliation_panel/statement_date/line_edit", day}) +
               step({"type", "reconciliation_panel/statement_balance", balance}) +
               step({"click", "reconciliation_panel/compute_button"}) +
               step({"wait", AccountsView::balanced_property, "true"}) +
               step({"report", AccountsView::computed_balance_property}) +
               step({"report", AccountsView::difference_property}) +
               step({"report_item", "reconciliation_panel/bank_line", "text"}) +
               step({"click", "reconciliation_panel/confirm_button"}) +
               step({"wait", "reconciliation_dialog_mode", "false"}) + step({"wait", "accounts_busy", "false"});
    }
};

TEST_F(AccountsScreenTest, FromANewFileToReconciledAndDeletedAccounts) {
    const std::string refused = "Ce compte ne peut pas être supprimé car il contient des transactions.";
    const std::string future =
        "La date du relevé (01/01/2099) est dans le futur : saisissez une date jusqu'à aujourd'hui.";
    const std::string script =
        // The first user, on Settings › Users where a file without one opens.
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"wait_item", "accounts_page/empty_state"}) + step({"shot", shot("empty")}) +
        // A first account with an opening balance.
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "250,00"}) + step({"shot", shot("editor")}) +
        step({"geometry", "editor_panel"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        // A second one in another currency, without opening.
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Livret suisse"}) +
        step({"choose", "editor_panel/currency_choice", "CHF"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) +
        step({"wait", "accounts_busy", "false"}) + step({"report", AccountsView::dashboard_account_count_property}) +
        step({"report", AccountsView::dashboard_several_currencies_property}) +
        step({"wait_item", "sidebar/*@text=Livret suisse"}) + step({"shot", shot("page")}) +
        step({"geometry", "accounts_table"}) +
        // Renamed through its row.
        step({"click", "accounts_table/account_row_0"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"wait", "account_editor_name", "Courant"}) + step({"type", "editor_panel/name_field", "Courant joint"}) +
        step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"wait", "accounts_busy", "false"}) +
        // Both are offered by the Transactions screen. Two months of the bank's statements
        // on the first one, typed line by line, then a purchase in January.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"report", "transaction_filter_accounts"}) + operation("03/10/2025", "Loyer", "720,00") +
        operation("05/10/2025", "Salaire", "2150,00", true) + operation("18/10/2025", "Courses", "86,45") +
        operation("03/11/2025", "Loyer", "720,00") + operation("05/11/2025", "Salaire", "2150,00", true) +
        operation("22/11/2025", "Pharmacie", "23,99") + operation("10/01/2026", "Courses", "45,50") +
        // Each month's statement balances to the cent: the opening, the balance before the
        // first operation typed today with the account, now stands on that operation's day.
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        statement("31/10/2025", "1593,55") + statement("30/11/2025", "2999,56") + step({"click", "reconcile_button"}) +
        step({"wait", "reconciliation_dialog_mode", "true"}) +
        step({"report_item", "reconciliation_panel/statement_date/line_edit", "text"}) +
        step({"type", "reconciliation_panel/statement_date/line_edit", "10/01/2026"}) +
        step({"type", "reconciliation_panel/statement_balance", "2954,06"}) +
        step({"click", "reconciliation_panel/compute_button"}) +
        step({"wait", AccountsView::balanced_property, "true"}) +
        step({"report", AccountsView::computed_balance_property}) + step({"shot", shot("reconciliation")}) +
        step({"geometry", "reconciliation_panel/summary"}) + step({"click", "reconciliation_panel/confirm_button"}) +
        step({"wait", "reconciliation_dialog_mode", "false"}) + step({"wait", "accounts_busy", "false"}) +
        // One that does not balance shows its gap and cannot be confirmed.
        step({"click", "reconcile_button"}) + step({"wait", "reconciliation_dialog_mode", "true"}) +
        step({"type", "reconciliation_panel/statement_balance", "300,00"}) +
        step({"click", "reconciliation_panel/compute_button"}) +
        step({"wait_item", "reconciliation_panel/difference_notice"}) +
        step({"report", AccountsView::balanced_property}) +
        step({"report_item", "reconciliation_panel/confirm_button", "enabled"}) +
        // A statement dated in the future is refused, and the gap of the check before it goes.
        step({"type", "reconciliation_panel/statement_date/line_edit", "01/01/2099"}) +
        step({"click", "reconciliation_panel/compute_button"}) + step({"wait", "reconciliation_error", future}) +
        step({"gone", "reconciliation_panel/difference_notice"}) +
        step({"report_item", "reconciliation_panel/computed_line", "text"}) +
        step({"report_item", "reconciliation_panel/difference_line", "text"}) +
        step({"shot", shot("future-statement")}) + step({"geometry", "reconciliation_panel/difference_line"}) +
        step({"click", "reconciliation_panel/panel_cancel"}) + step({"wait", "reconciliation_dialog_mode", "false"}) +
        // The account with a transaction is refused; the empty one goes.
        step({"click", "accounts_table/account_row_0"}) + step({"wait", "account_editor_name", "Courant joint"}) +
        step({"click", "editor_panel/delete_account_button"}) + step({"wait_item", "delete_card/card"}) +
        step({"report_item", "delete_card/title", "text"}) + step({"shot", shot("delete-card")}) +
        step({"geometry", "delete_card/card"}) + step({"click", "delete_card/confirm_button"}) +
        step({"wait", "accounts_status_text", refused}) + step({"gone", "delete_card/card"}) +
        step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"click", "accounts_table/account_row_1"}) + step({"wait", "account_editor_name", "Livret suisse"}) +
        step({"click", "editor_panel/delete_account_button"}) + step({"wait_item", "delete_card/card"}) +
        step({"click", "delete_card/confirm_button"}) + step({"wait", "accounts", "1"}) +
        step({"wait", "account_editor_mode", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, AccountsView::dashboard_account_count_property), "2");
    EXPECT_EQ(reported(lines, AccountsView::dashboard_several_currencies_property), "true");
    EXPECT_EQ(reported(lines, "transaction_filter_accounts"), "3");  // "Tous les comptes" and the two
    EXPECT_EQ(reported(lines, AccountsView::balanced_property), "false");
    EXPECT_EQ(reported(lines, "reconciliation_panel/confirm_button.enabled"), "false");
    EXPECT_NE(reported(lines, "delete_card/title.text").find("Courant joint"), std::string::npos);
    // October, November, then January, each to the cent.
    const std::vector<std::pair<std::string, std::string>> months{{"1 593,55", "1593,55"}, {"2 999,56", "2999,56"}};
    for (std::size_t i = 0; i < months.size(); ++i) {
        SCOPED_TRACE(months[i].second);
        EXPECT_NE(reported(lines, AccountsView::computed_balance_property, i).find(months[i].first), std::string::npos);
        EXPECT_NE(reported(lines, AccountsView::difference_property, i).find("0,00"), std::string::npos);
        // The typed statement reads as the computed balance beside it does.
        EXPECT_EQ(reported(lines, "reconciliation_panel/bank_line.text", i),
                  "Solde banque : " + months[i].first + " €");
    }
    EXPECT_NE(reported(lines, AccountsView::computed_balance_property, 2).find("2 954,06"), std::string::npos);

    EXPECT_EQ(stored("SELECT a.name || ' ' || a.currency_code || ' ' || p.display_name FROM accounts a "
                     "JOIN account_owners o ON o.account_id = a.id JOIN persons p ON p.id = o.person_id"),
              std::vector<std::string>{"Courant joint EUR Ann"});
    EXPECT_EQ(stored("SELECT t.transaction_date || ' ' || t.label || ' ' || e.amount_minor FROM transactions t "
                     "JOIN transaction_entries e ON e.transaction_id = t.id ORDER BY t.transaction_date, t.label"),
              (std::vector<std::string>{"2025-10-03 Loyer -72000", "2025-10-03 Solde initial 25000",
                                        "2025-10-05 Salaire 215000", "2025-10-18 Courses -8645",
                                        "2025-11-03 Loyer -72000", "2025-11-05 Salaire 215000",
                                        "2025-11-22 Pharmacie -2399", "2026-01-10 Courses -4550"}));
    // The panel proposed today's date, which the statement's own date replaced.
    EXPECT_EQ(reported(lines, "reconciliation_panel/statement_date/line_edit.text").size(), 10U);
    EXPECT_EQ(stored("SELECT statement_date || ' ' || statement_balance_minor || ' ' || currency "
                     "FROM account_reconciliations ORDER BY statement_date"),
              (std::vector<std::string>{"2025-10-31 159355 EUR", "2025-11-30 299956 EUR", "2026-01-10 295406 EUR"}));

    const QImage editor = picture(shot("editor"));
    const QRect panel = geometry_of(lines, "editor_panel");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.y() + panel.height() / 2), light_colour(&ThemeTable::surface));
    const QImage page = picture(shot("page"));
    const QRect table = geometry_of(lines, "accounts_table");
    // The table closes on its totals' tinted band.
    EXPECT_PIXEL(page, QPoint(table.x() + table.width() / 2, table.bottom() - 3),
                 light_colour(&ThemeTable::surface_muted));
    const QImage reconciliation = picture(shot("reconciliation"));
    const QRect summary = geometry_of(lines, "reconciliation_panel/summary");
    EXPECT_PIXEL(reconciliation, QPoint(summary.x() + 4, summary.y() + summary.height() / 2),
                 light_colour(&ThemeTable::surface_muted));
    // The refused check shows no figure, in the body text's colour rather than a gap's red.
    EXPECT_EQ(reported(lines, "reconciliation_panel/computed_line.text"), "Solde Quillmoor : —");
    EXPECT_EQ(reported(lines, "reconciliation_panel/difference_line.text"), "Écart : —");
    const QImage future_statement = picture(shot("future-statement"));
    const QRect difference = geometry_of(lines, "reconciliation_panel/difference_line");
    EXPECT_TRUE(testing::area_has_colour(future_statement, difference, light_colour(&ThemeTable::text)));
    EXPECT_FALSE(testing::area_has_colour(future_statement, difference, light_colour(&ThemeTable::error)));
    const QImage card = picture(shot("delete-card"));
    const QRect frame = geometry_of(lines, "delete_card/card");
    EXPECT_PIXEL(card, QPoint(frame.x() + 6, frame.y() + frame.height() / 2), light_colour(&ThemeTable::surface));
    picture(shot("empty"));
}

// In Dark: an account made on the page, a purchase of today made on the Transactions screen,
// and the balance chart the page then draws from them, with the editor's notices.
TEST_F(AccountsScreenTest, TheBalanceChartDrawsWhatTheProgramRecordedInDark) {
    const std::string last_bar = "accounts_page/chart_panel/balance_chart/chart_canvas/chart_bar_0/chart_bar_layer";
    const std::string script =
        first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_5"}) +
        step({"wait_item", "appearance_section/theme_tile_4"}) + step({"click", "appearance_section/theme_tile_4"}) +
        step({"wait", "theme_index", "4"}) +
        // An account without opening: it counts from zero with its first entry.
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"wait_item", "editor_panel/opening_import_hint"}) + step({"type", "editor_panel/name_field", "Courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        step({"wait", "balance_chart_busy", "false"}) + step({"report", AccountsView::chart_currencies_property}) +
        step({"report", AccountsView::chart_change_property}) +
        // A purchase dated today, as the editor proposes.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "45,50"}) + step({"type", "editor_panel/label_field", "Courses"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "nav_accounts"}) +
        step({"wait", "accounts_busy", "false"}) + step({"wait", "balance_chart_busy", "false"}) +
        step({"wait_item", last_bar}) + step({"report", "balance_chart_message"}) +
        step({"report", "balance_chart_zero_line"}) + step({"report", AccountsView::chart_change_property}) +
        step({"report", AccountsView::chart_bars_property}) +
        step({"report_item", "accounts_page/chart_panel/chart_summary_text", "text"}) +
        step({"shot", shot("chart-dark")}) + step({"geometry", "accounts_page/chart_panel/chart_card"}) +
        step({"geometry", last_bar}) + step({"geometry", "accounts_table"}) +
        step({"geometry", "accounts_page/chart_panel/chart_title"}) +
        // Its own history starts from the zero it was opened at.
        step({"click", "accounts_table/account_row_0/history_action"}) +
        step({"wait", "account_history_open", "true"}) + step({"wait", "account_history_busy", "false"}) +
        step({"wait_item", "history_view/figures"}) + step({"report", "account_history_first_balance"}) +
        step({"report", "account_history_change"}) + step({"report", "account_history_point_count"}) +
        step({"shot", shot("history-dark")}) + step({"click", "history_view/history_close"}) +
        step({"wait", "account_history_open", "false"}) +
        // The editor of the account says what a change of its opening recalculates.
        step({"click", "accounts_table/account_row_0"}) + step({"wait", "account_editor_name", "Courant"}) +
        step({"wait_item", "editor_panel/opening_recalculation_notice"}) +
        step({"report_item", "editor_panel/opening_recalculation_notice", "text"}) +
        step({"shot", shot("editor-dark")}) + step({"geometry", "editor_panel"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, AccountsView::chart_currencies_property), "1");
    EXPECT_NE(reported(lines, AccountsView::chart_change_property).find("0,00"), std::string::npos)
        << "no entry yet: a flat zero";
    EXPECT_EQ(reported(lines, "balance_chart_message"), "");
    // Today's −45,50 alone, the account starting with it: nothing above zero, so zero is the
    // top edge and the axis steps down in round amounts; the year has no start balance.
    EXPECT_EQ(reported(lines, AccountsView::chart_bars_property), "1");
    EXPECT_EQ(reported(lines, "balance_chart_zero_line"), "0");
    EXPECT_EQ(reported(lines, AccountsView::chart_change_property, 1), "\u2014");
    EXPECT_NE(reported(lines, "accounts_page/chart_panel/chart_summary_text.text").find("Variation : "),
              std::string::npos);
    // Opened at zero the day before the purchase: the change is all the purchase moved.
    EXPECT_EQ(reported(lines, "account_history_point_count"), "2");
    EXPECT_EQ(reported(lines, "account_history_first_balance").rfind("0,00", 0), 0u)
        << reported(lines, "account_history_first_balance");
    EXPECT_NE(reported(lines, "account_history_change").find("45,50"), std::string::npos)
        << reported(lines, "account_history_change");
    EXPECT_EQ(reported(lines, "editor_panel/opening_recalculation_notice.text"),
              "Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première "
              "opération du compte.");

    const QImage chart = picture(shot("chart-dark"));
    const QRect card = geometry_of(lines, "accounts_page/chart_panel/chart_card");
    EXPECT_PIXEL(chart, QPoint(card.x() + 8, card.y() + card.height() / 2), dark_colour(&ThemeTable::surface));
    const QRect bar = geometry_of(lines, last_bar);
    ASSERT_GT(bar.height(), 20);
    EXPECT_PIXEL(chart, bar.center(), dark_colour(&ThemeTable::error)) << "a balance below zero hangs in red";
    const QRect table = geometry_of(lines, "accounts_table");
    // The table closes on its totals' tinted band.
    EXPECT_PIXEL(chart, QPoint(table.x() + table.width() / 2, table.bottom() - 3),
                 dark_colour(&ThemeTable::surface_muted));
    const QRect title = geometry_of(lines, "accounts_page/chart_panel/chart_title");
    EXPECT_TRUE(testing::area_has_colour(chart, title, dark_colour(&ThemeTable::text), 24)) << "the title in Dark";
    const QImage editor = picture(shot("editor-dark"));
    const QRect panel = geometry_of(lines, "editor_panel");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.y() + panel.height() / 2), dark_colour(&ThemeTable::surface));
}

// At display scale 1.5, a window of 1280 × 720 has 853 × 480 to lay out: in Portuguese and
// Dark, the account editor opens with its opening balance in view, no room kept under a field
// before it is refused. Refused, the IBAN stands with its refusal under it, both in view, and
// the refusal says what to type.
TEST_F(AccountsScreenTest, TheEditorOpensWithItsOpeningBalanceInViewAtDisplayScaleOneAndAHalf) {
    const std::string at = "pt-dark-1280x720-scale-1.5";
    const auto lines = run_script(
        first_user_steps() + first_account_steps() + step({"click", "nav_settings"}) +
            step({"click", "settings_tab_5"}) + step({"wait_item", "appearance_section/theme_tile_4"}) +
            step({"click", "appearance_section/theme_tile_4"}) + step({"wait", "theme_index", "4"}) +
            step({"language", "pt"}) + step({"resize", "853", "480"}) + step({"click", "nav_accounts"}) +
            step({"wait", "accounts_busy", "false"}) + step({"click", "new_account_button"}) +
            step({"wait", "account_editor_mode", "true"}) + step({"in_view", "opened", "editor_panel/opening_field"}) +
            step({"shot", shot(at + "-editor")}) + step({"type", "editor_panel/name_field", "Poupança"}) +
            step({"type", "editor_panel/iban_field", "PT50 0002 0123 1234 5678 9015 5"}) +
            step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
            step({"click", "editor_panel/save_button"}) + step({"wait_item", "editor_panel/iban_refusal"}) +
            step({"in_view", "refused", "editor_panel/iban_field"}) +
            step({"in_view", "refused", "editor_panel/iban_refusal"}) +
            step({"report_item", "editor_panel/iban_refusal", "text"}) + step({"shot", shot(at + "-refused")}),
        {"QT_SCALE_FACTOR=1.5"});

    int checked = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "in_view") ++checked;
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
    }
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(reported(lines, "editor_panel/iban_refusal.text"),
              "Introduza o IBAN do seu extrato, por exemplo "
              "PT50\u00A00002\u00A00123\u00A01234\u00A05678\u00A09015\u00A04, ou "
              "deixe o campo vazio.");
    EXPECT_EQ(stored("SELECT name FROM accounts"), (std::vector<std::string>{"Courant"}));
}

// At display scale 1.5 in the least window, in English, beside a savings account of a million,
// an account renamed with a name of 76 characters: the table's titles stay whole over their
// columns (the owners' title is not cut while another column has room to spare), and no text
// of the page is cut but as the table allows it (elided with the whole text in a tooltip).
TEST_F(AccountsScreenTest, TheTitlesStayWholeBesideALongNameAtDisplayScaleOneAndAHalf) {
    const std::string at = "en-1280x720-scale-1.5";
    const std::string long_name = "Joint checking account of the Fitzgerald-Montgomery family at First National";
    std::string script =
        first_user_steps() + first_account_steps() + step({"click", "new_account_button"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", "Savings"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "1234567,89"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) + step({"language", "en"}) +
        step({"resize", "853", "480"}) + step({"click", "accounts_table/account_row_0"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", long_name}) +
        step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"wait", "accounts_busy", "false"}) +
        step({"wait_item", "accounts_table/account_row_0/*@text=" + long_name}) + step({"fit", at + " page"}) +
        step({"shot", shot(at + "-long-name")});
    for (int title = 0; title < 3; ++title) {
        script += step({"report_item", "accounts_table/table_header/title_" + std::to_string(title), "text"}) +
                  step({"report_item", "accounts_table/table_header/title_" + std::to_string(title), "truncated"});
    }
    const auto lines = run_script(script, {"QT_SCALE_FACTOR=1.5"});

    EXPECT_EQ(stored("SELECT name FROM accounts ORDER BY name"), (std::vector<std::string>{long_name, "Savings"}));
    EXPECT_EQ(reported(lines, "accounts_table/table_header/title_2.text"), "Owners");
    for (int title = 0; title < 3; ++title) {
        const std::string path = "accounts_table/table_header/title_" + std::to_string(title);
        EXPECT_EQ(reported(lines, path + ".truncated"), "false") << reported(lines, path + ".text");
    }
    int judged = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "fit") ++judged;
        EXPECT_NE(line.fields.front(), "cut") << line.fields.back();
    }
    EXPECT_EQ(judged, 1);
}

// "Nouveau compte" opens with the keyboard in the account's name: a name typed at once, Tab,
// an IBAN, Tab and Down fill the editor and choose the next account type, the page and the
// editor staying where they are.
TEST_F(AccountsScreenTest, ANameTypedAtOnceTabAnIbanTabAndDownFillTheNewAccount) {
    const auto lines =
        run_script(first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                   step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
                   step({"drawn"}) + step({"type_here", "Livret"}) + step({"key", "Tab"}) +
                   step({"type_here", "FR76 3000 6000 0112 3456 7890 189"}) + step({"key", "Tab"}) +
                   step({"key", "Down"}) + step({"report", "current_page"}) + step({"report", "account_editor_mode"}) +
                   step({"report", "account_editor_name"}) + step({"report", "account_editor_iban"}) +
                   step({"report", "account_editor_type_index"}));
    EXPECT_EQ(reported(lines, "current_page"), "accounts");
    EXPECT_EQ(reported(lines, "account_editor_mode"), "true") << "the editor stayed open";
    EXPECT_EQ(reported(lines, "account_editor_name"), "Livret");
    EXPECT_EQ(reported(lines, "account_editor_iban"), "FR76 3000 6000 0112 3456 7890 189");
    EXPECT_EQ(reported(lines, "account_editor_type_index"), "1");
}

// A language and regional format chosen in Settings, the texts typed under them, and what
// the refusals then read.
struct ChosenFormat {
    const char* code;
    const char* language;         // the language's entry in Settings
    const char* region;           // the regional format's entry
    const char* region_index;     // its index
    const char* language_index;   // the window's language index
    const char* other_currency;   // the editor's "Autre devise" entry
    const char* foreign_balance;  // a balance typed in another region's format
    const char* own_balance;      // the same balance in the region's own
    const char* currency_line;
    const char* balance_line;
};

void PrintTo(const ChosenFormat& format, std::ostream* out) { *out << format.code; }

class AccountsRefusalTest : public AccountsScreenTest, public ::testing::WithParamInterface<ChosenFormat> {};

// A refusal on this screen names the field at fault, in the language and regional format
// the user chose: a file set to them in Settings, started again, refuses a two-letter
// currency and a balance typed in another region's format, and says which field and why,
// in the editor's and the panel's own lines, whole at 1280 × 720.
TEST_P(AccountsRefusalTest, NamesTheFieldInTheChosenLanguageAndFormat) {
    const ChosenFormat& chosen = GetParam();
    run_script(first_user_steps() + first_account_steps() + step({"click", "nav_settings"}) +
               step({"wait_item", "settings_tab_0"}) + step({"click", "settings_tab_0"}) +
               step({"wait_item", "general_section/regional_format_row/box"}) +
               step({"choose", "general_section/regional_format_row/box", chosen.region}) +
               step({"wait", "regional_format_choice", chosen.region_index}) +
               step({"choose", "general_section/language_row/box", chosen.language}) +
               step({"wait", "language_index", chosen.language_index}) + step({"quit"}));

    const std::string at = std::string{"refusal-"} + chosen.code + "-1280x720";
    const auto lines = run_script(
        step({"resize", "1280", "720"}) + step({"own_texts", "Ann", "Courant", "Poupança"}) +
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) + step({"wait", "accounts", "1"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Poupança"}) +
        step({"choose", "editor_panel/currency_choice", chosen.other_currency}) +
        step({"type", "editor_panel/currency_code_field", "EU"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "accounts_status_text", "Saisissez un code devise de trois lettres."}) +
        step({"wait", "accounts_busy", "false"}) + step({"report_item", "editor_panel/currency_refusal", "text"}) +
        step({"fit", "account refusal"}) + step({"shot", shot(at + "-editor")}) +
        step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"click", "reconcile_button"}) + step({"wait_item", "reconciliation_panel/panel_cancel"}) +
        step({"type", "reconciliation_panel/statement_balance", chosen.foreign_balance}) +
        step({"click", "reconciliation_panel/compute_button"}) +
        step({"wait", "reconciliation_error", chosen.balance_line}) +
        step({"report_item", "reconciliation_panel/balance_refusal", "text"}) + step({"fit", "statement refusal"}) +
        step({"shot", shot(at + "-reconciliation")}) +
        // Typed in the regional format, the same balance is read.
        step({"type", "reconciliation_panel/statement_balance", chosen.own_balance}) +
        step({"click", "reconciliation_panel/compute_button"}) +
        step({"wait_item", "reconciliation_panel/difference_notice"}) + step({"report", "reconciliation_error"}) +
        step({"click", "reconciliation_panel/panel_cancel"}) + step({"wait", "reconciliation_dialog_mode", "false"}));

    // The code's refusal stands under the code it names.
    EXPECT_EQ(reported(lines, "editor_panel/currency_refusal.text"), chosen.currency_line);
    // The balance's refusal stands under the balance.
    EXPECT_EQ(reported(lines, "reconciliation_panel/balance_refusal.text"), chosen.balance_line);
    EXPECT_EQ(reported(lines, "reconciliation_error"), "");
    // The refusal lines are whole and in the language (the table squeezed beside the editor
    // is the table's own affair).
    int judged = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "fit") ++judged;
        if (line.fields.front() != "cut" && line.fields.front() != "french") continue;
        EXPECT_EQ(line.fields.back().find("currency_refusal"), std::string::npos) << line.fields.back();
        EXPECT_EQ(line.fields.back().find("reconciliation_error"), std::string::npos) << line.fields.back();
        EXPECT_EQ(line.fields.back().find("balance_refusal"), std::string::npos) << line.fields.back();
    }
    EXPECT_EQ(judged, 2);
    EXPECT_EQ(stored("SELECT name FROM accounts"), (std::vector<std::string>{"Courant"}));
}

INSTANTIATE_TEST_SUITE_P(
    GermanAndPortuguese, AccountsRefusalTest,
    ::testing::Values(ChosenFormat{"de", "Deutsch", "Deutschland", "4", "4", "Andere Währung", "1,185.07", "1.185,07",
                                   "Geben Sie einen Währungscode aus drei Buchstaben ein.",
                                   "Die Ziffern sind nicht wie in diesem Regionalformat gruppiert: Schreiben Sie zum "
                                   "Beispiel 1.234,56."},
                      ChosenFormat{"pt", "Português", "Portugal", "3", "3", "Outra moeda", "1.185,07", "1185,07",
                                   "Introduza um código de moeda de três letras.",
                                   "Os algarismos não estão agrupados como neste formato regional: escreva, por "
                                   "exemplo, 1\u00A0234,56."}));

// The page's actions row, its side panels and the delete question in the five languages at
// 1280 × 720 and 1920 × 1080, with a long account name and a short one: where each stands,
// that no text of theirs is cut, and that the keyboard (Tab, Enter on a button, Escape) and
// a double click still act once.
TEST_F(AccountsScreenTest, ActionsRowSidePanelsAndDeleteCardStandWhereTheyBelong) {
    const std::string long_name = "Compte joint de la famille Lefèvre-Dubois-Martinez à Saint-Rémy";
    std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        // A double click on "Nouveau compte" opens one editor, which saves one account.
        step({"double_click", "new_account_button", "account_editor_mode"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", long_name}) +
        // Tab goes from the name to the IBAN field; Escape closes the editor without a save,
        // and the account is typed again.
        step({"key", "Tab"}) + step({"report_item", "editor_panel/iban_field", "activeFocus"}) +
        step({"key", "Escape"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"report", "account_editor_mode"}) + step({"report", "accounts"}) + step({"click", "new_account_button"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", long_name}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "1234567890,12"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Livret"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) +
        step({"wait", "accounts_busy", "false"}) +
        // A double click on "Rapprocher" opens the panel once; Escape on the delete card
        // answers like "Annuler".
        step({"double_click", "reconcile_button", "reconciliation_dialog_mode"}) +
        step({"wait_item", "reconciliation_panel/panel_cancel"}) +
        step({"type", "reconciliation_panel/statement_balance", "12,00"}) + step({"key", "Tab"}) +
        step({"report_item", "reconciliation_panel/compute_button", "focused"}) + step({"key", "Return"}) +
        step({"wait_item", "reconciliation_panel/difference_notice"}) +
        step({"click", "reconciliation_panel/panel_cancel"}) + step({"wait", "reconciliation_dialog_mode", "false"}) +
        step({"click", "accounts_table/account_row_1"}) + step({"wait", "account_editor_name", "Livret"}) +
        step({"click", "editor_panel/delete_account_button"}) + step({"wait_item", "delete_card/card"}) +
        step({"key", "Escape"}) + step({"gone", "delete_card/card"}) + step({"report", "account_editor_mode"}) +
        // In the least window the editor lies over the table; "Rapprocher" stays above its
        // shade, and a double click on it turns the editor into the reconciliation, once.
        step({"resize", "1280", "720"}) + step({"double_click", "reconcile_button", "reconciliation_dialog_mode"}) +
        step({"wait_item", "reconciliation_panel/panel_cancel"}) + step({"report", "account_editor_mode"}) +
        step({"click", "reconciliation_panel/panel_cancel"}) + step({"wait", "reconciliation_dialog_mode", "false"});
    const std::vector<std::pair<int, int>> sizes{{1280, 720}, {1920, 1080}};
    const std::vector<std::string> languages{"fr", "de", "en", "es", "pt"};
    for (const auto& [width, height] : sizes) {
        for (const std::string& language : languages) {
            const std::string at = language + "-" + std::to_string(width) + "x" + std::to_string(height);
            const auto fit = [&](const std::string& what) { return step({"fit", at + " " + what}); };
            script +=
                step({"resize", std::to_string(width), std::to_string(height)}) + step({"language", language}) +
                step({"wait_item", "accounts_table/account_row_1"}) + fit("page") + step({"shot", shot(at + "-page")}) +
                step({"geometry", "accounts_page"}) + step({"geometry", "new_account_button"}) +
                step({"geometry", "reconcile_button"}) + step({"geometry", "accounts_table"}) +
                // The stored account with the long name in the editor, then its question.
                step({"click", "accounts_table/account_row_0"}) + step({"wait", "account_editor_name", long_name}) +
                step({"wait_item", "editor_panel/delete_account_button"}) + fit("editor") +
                step({"shot", shot(at + "-editor")}) + step({"geometry", "editor_panel"}) +
                step({"geometry", "accounts_table"}) + step({"geometry", "new_account_button"}) +
                step({"click", "editor_panel/delete_account_button"}) + step({"wait_item", "delete_card/card"}) +
                fit("long delete card") + step({"shot", shot(at + "-delete-long")}) +
                step({"geometry", "delete_card/card"}) + step({"click", "delete_card/cancel_button"}) +
                step({"gone", "delete_card/card"}) +
                // The short one's question has the card's own size (the editor closed first: where
                // it lies over the table, the table is not pressed through its shade).
                step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"}) +
                step({"click", "accounts_table/account_row_1"}) + step({"wait", "account_editor_name", "Livret"}) +
                step({"click", "editor_panel/delete_account_button"}) + step({"wait_item", "delete_card/card"}) +
                fit("delete card") + step({"shot", shot(at + "-delete")}) + step({"geometry", "delete_card/card"}) +
                step({"click", "delete_card/cancel_button"}) + step({"gone", "delete_card/card"}) +
                step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"}) +
                // The reconciliation panel in the same cell.
                step({"click", "reconcile_button"}) + step({"wait_item", "reconciliation_panel/panel_cancel"}) +
                fit("reconciliation") + step({"shot", shot(at + "-reconciliation")}) +
                step({"geometry", "reconciliation_panel"}) + step({"click", "reconciliation_panel/panel_cancel"}) +
                step({"gone", "reconciliation_panel/panel_cancel"});
        }
    }
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "editor_panel/iban_field.activeFocus"), "true");
    EXPECT_EQ(reported(lines, "account_editor_mode", 0), "false") << "Escape closes the editor";
    EXPECT_EQ(reported(lines, "accounts"), "0") << "Escape saves nothing";
    EXPECT_EQ(reported(lines, "reconciliation_panel/compute_button.focused"), "true");
    EXPECT_EQ(reported(lines, "account_editor_mode", 1), "true") << "Escape on the card leaves the editor open";
    EXPECT_EQ(reported(lines, "account_editor_mode", 2), "false") << "\"Rapprocher\" over the editor closes it";
    EXPECT_EQ(stored("SELECT count(*) FROM accounts"), std::vector<std::string>{"2"});

    // Each state reported its geometry in this order, once per language and size.
    const auto all_of = [&](const std::string& path) {
        std::vector<QRect> found;
        for (const auto& line : lines) {
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path) {
                found.emplace_back(std::stoi(line.fields[2]), std::stoi(line.fields[3]), std::stoi(line.fields[4]),
                                   std::stoi(line.fields[5]));
            }
        }
        return found;
    };
    const auto pages = all_of("accounts_page");
    const auto created = all_of("new_account_button");
    const auto reconcile = all_of("reconcile_button");
    const auto tables = all_of("accounts_table");
    const auto editors = all_of("editor_panel");
    const auto cards = all_of("delete_card/card");
    const auto panels = all_of("reconciliation_panel");
    const std::size_t states = sizes.size() * languages.size();
    ASSERT_EQ(pages.size(), states);
    ASSERT_EQ(created.size(), 2 * states);
    ASSERT_EQ(tables.size(), 2 * states);
    ASSERT_EQ(editors.size(), states);
    ASSERT_EQ(cards.size(), 2 * states);
    ASSERT_EQ(panels.size(), states);
    for (std::size_t i = 0; i < states; ++i) {
        const QRect page = pages[i];
        SCOPED_TRACE(languages[i % languages.size()] + " " + std::to_string(page.width()));
        for (const QRect& button : {created[2 * i], created[2 * i + 1]}) {
            EXPECT_EQ(button.topLeft(), page.topLeft() + QPoint(24, 98)) << "closed, then beside the editor";
            EXPECT_EQ(button.height(), 34);
        }
        EXPECT_EQ(reconcile[i].left(), created[2 * i].right() + 1 + 10);
        EXPECT_EQ(reconcile[i].top(), page.top() + 98);
        const QRect cell(page.right() + 1 - 390, page.top(), 390, page.height());
        EXPECT_EQ(editors[i], cell);
        EXPECT_EQ(panels[i], cell);
        EXPECT_EQ(tables[2 * i].right(), page.right() - 24);
        // At 1280 px the table cannot give the long names twelve characters beside the editor,
        // which then lies over it; at 1920 px the table stands beside it.
        if (page.width() < 1500) {
            EXPECT_EQ(tables[2 * i + 1].right(), page.right() - 24) << "the editor over the table";
        } else {
            EXPECT_EQ(tables[2 * i + 1].right(), cell.left() - 16 - 24 - 1) << "the table beside the editor";
        }
        const QRect long_card = cards[2 * i];
        const QRect card = cards[2 * i + 1];
        EXPECT_EQ(card, QRect(page.left() + page.width() / 2 - 210, page.top() + page.height() / 2 - 100, 420, 200));
        EXPECT_EQ(long_card.width(), 420);
        EXPECT_GE(long_card.height(), 200);
    }

    // No text of the row, the panels or the card is cut in any of these states; the name field
    // opened on a long stored name shows its end, a place the every-screen walk still lists.
    std::string cut;
    int checked = 0;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "cut") {
            const std::string& where = line.fields[2];
            if (where.find("editor_panel/name_field \"") != std::string::npos) continue;
            for (const char* mine : {"page_header", "new_account_button", "reconcile_button", "refreshing_text",
                                     "editor_panel", "reconciliation_panel", "delete_card"}) {
                if (where.find(mine) != std::string::npos) {
                    cut += line.fields[1] + ": " + where + "\n";
                    break;
                }
            }
        }
        if (!line.fields.empty() && line.fields[0] == "fit") ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(5 * states));
    EXPECT_EQ(cut, "");
    // The panels reach the window's top right corner: no page background above or beside them.
    const QImage editor = picture(shot("fr-1280x720-editor"));
    const QImage reconciliation = picture(shot("pt-1920x1080-reconciliation"));
    EXPECT_PIXEL(editor, QPoint(editor.width() - 3, 2), light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(reconciliation, QPoint(reconciliation.width() - 3, reconciliation.height() - 3),
                 light_colour(&ThemeTable::surface));
}

// A window of the reconciliation's refusals: its language, the one it changes to and back,
// its size and display scale.
using StatementScreen = RefusalScreen;

class StatementRefusalTest : public AccountsScreenTest, public ::testing::WithParamInterface<StatementScreen> {};

// The reconciliation panel refuses a statement only once "Calculer l'écart" is pressed: the
// account chosen and the date typed, an empty balance is no fault yet; pressed, it stands
// under the balance. A date after today and a date already reconciled stand right under the
// statement's date, in view, in the danger colour, kept through a change of language (worded
// in the new one), gone once the date is mended.
TEST_P(StatementRefusalTest, EachRefusalOfTheStatementStandsUnderItsFieldOnceThePanelIsPressed) {
    const StatementScreen& screen = GetParam();
    const std::string panel = "reconciliation_panel";
    const std::string date_field = "reconciliation_panel/statement_date";
    const std::string date_line = "reconciliation_panel/statement_date/line_edit";
    const std::string balance_field = "reconciliation_panel/statement_balance";
    const std::string compute = step({"click", "reconciliation_panel/compute_button"});
    const std::string today = walk::today_typed();
    const std::string tomorrow = walk::typed(*platform::local_today().add_days(1));
    const std::string open = step({"click", "reconcile_button"}) +
                             step({"wait", "reconciliation_dialog_mode", "true"}) +
                             step({"choose", "reconciliation_panel/account_choice", "Courant"});
    const std::string script =
        first_user_steps() + first_account_steps() + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + open +
        step({"no_refusal", "account chosen", panel}) + step({"type", date_line, today}) +
        step({"no_refusal", "date typed", panel}) + compute + step({"refusal", "empty balance", panel, balance_field}) +
        step({"type", balance_field, "0"}) + step({"no_refusal", "balance typed", panel}) +
        step({"type", date_line, tomorrow}) + compute + step({"refusal", "future date", panel, date_field}) +
        step({"language", screen.other}) +
        step({"refusal", "future date after a change of language", panel, date_field}) +
        step({"language", screen.language}) + step({"type", date_line, today}) +
        step({"no_refusal", "date mended", panel}) + compute + step({"wait", AccountsView::balanced_property, "true"}) +
        step({"click", "reconciliation_panel/confirm_button"}) + step({"wait", "reconciliation_dialog_mode", "false"}) +
        step({"wait", "accounts_busy", "false"}) + open + step({"type", date_line, today}) +
        step({"type", balance_field, "0"}) + compute + step({"wait", AccountsView::balanced_property, "true"}) +
        step({"click", "reconciliation_panel/confirm_button"}) +
        step({"refusal", "date already reconciled", panel, date_field}) +
        step({"click", "reconciliation_panel/panel_cancel"}) + step({"gone", "reconciliation_panel/panel_cancel"});
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    std::string faults;
    std::map<std::string, std::string> refused;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "misplaced" && line.fields.size() >= 3) faults += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "refused" && line.fields.size() >= 3) refused[line.fields[1]] = line.fields[2];
    }
    EXPECT_TRUE(faults.empty()) << faults;
    for (const char* name :
         {"empty balance", "future date", "future date after a change of language", "date already reconciled"}) {
        EXPECT_FALSE(refused[name].empty()) << name;
    }
    EXPECT_NE(refused["future date"], refused["future date after a change of language"]);
    EXPECT_EQ(stored("SELECT count(*) FROM account_reconciliations"), std::vector<std::string>{"1"});
}

INSTANTIATE_TEST_SUITE_P(Screens, StatementRefusalTest,
                         ::testing::Values(StatementScreen{"de", "pt", 1280, 720, "1", "1280x720"},
                                           StatementScreen{"pt", "de", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           StatementScreen{"fr", "es", 1920, 1080, "1", "1920x1080"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
