// A double click is one click on the real window, also where the first click closes what
// it was on: the second press then lands on whatever lies beneath (a row of a full list of
// transactions, the button that opened the panel) and must do nothing there; on a button
// that stays (a rule's status badge) it must not press it again.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "e2e/end_to_end_support.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// How many purchases fill the list from the table's top to below the editor's footer; the
// rent's first payment comes with them.
constexpr int purchases = 40;

using Shown = std::function<std::string(const std::string&)>;

struct DoubleClickCase {
    std::string name;
    // From the Transactions list with its purchases shown to the double click and what it is
    // read by afterwards.
    std::string steps;
    // Checks what the window reported (read by name) and what the data file holds.
    std::function<void(const Shown&, const fs::path&)> check;

    friend void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.name; }
};

class DoubleClickTest : public EndToEndTest, public ::testing::WithParamInterface<DoubleClickCase> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        // The household as the program's own services make it: Ann, her account, a monthly
        // rent and a list of purchases.
        auto database = storage::Database::lock_and_open(data_file_);
        ASSERT_TRUE(database);
        auto ann = application::household_service::add_person(*database, "Ann");
        ASSERT_TRUE(ann);
        const auto eur = domain::Currency::default_currency();
        const auto day = *domain::CalendarDate::from_ymd(2025, 1, 1);
        auto account = application::account_service::create_account(
            *database, {"Courant", domain::AccountType::Checking, eur, {ann->id()}, ""}, domain::Money{eur, 0}, day);
        ASSERT_TRUE(account);
        for (int n = 1; n <= purchases; ++n) {
            application::transaction_service::StandardTransactionRequest purchase{
                .label = "Achat " + std::to_string(n),
                .amount = domain::Money{eur, -100 * n},
                .splits = {},
                .transaction_id = domain::EntityId::generate(),
                .account_id = account->id(),
                .date = *day.add_days(n),
                .status = domain::TransactionStatus::Posted};
            ASSERT_TRUE(application::transaction_service::record_transaction(*database, purchase, {}));
        }
        application::recurring_service::RuleEditorInput rent;
        rent.label = "Loyer";
        rent.amount = domain::Money{eur, -80000};
        rent.account_id = account->id();
        // After the purchases: the newest row, at the top of the list.
        rent.start_date = *day.add_days(purchases + 1);
        auto rule = application::recurring_service::create_rule(*database, rent);
        ASSERT_TRUE(rule);
        // Its first payment posted, so that the list holds an occurrence to cancel.
        namespace posting = application::recurring_posting_service;
        const auto today = platform::local_today();
        auto preview = posting::preview_occurrence(*database, {rule->id(), rent.start_date, today});
        ASSERT_TRUE(preview) << preview.error().debug();
        ASSERT_TRUE(posting::confirm_posting(*database, {*preview, today}));
        std::move(*database).close();
    }
};

std::string count_of(const fs::path& file, const std::string& query) {
    const auto values = column(file, query.c_str());
    return values.empty() ? std::string{} : values.front();
}

std::string open_list() {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions", std::to_string(purchases + 1)}) +
           step({"wait", "transactions_busy", "false"});
}

std::vector<DoubleClickCase> double_click_cases() {
    return {
        {"a new transaction saved",
         step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
             step({"type", "editor_panel/amount_field", "12,34"}) +
             step({"type", "editor_panel/label_field", "Boulangerie"}) +
             step({"double_click", "editor_panel/save_correction_button", "editor_mode"}) +
             step({"wait", "transactions", std::to_string(purchases + 2)}) +
             step({"wait", "transactions_busy", "false"}) + step({"report", "editor_mode"}),
         [](const Shown& shown, const fs::path& file) {
             EXPECT_EQ(shown("editor_mode"), "0") << "no editor opened under the pointer";
             EXPECT_EQ(count_of(file, "SELECT count(*) FROM transactions WHERE label = 'Boulangerie'"), "1");
         }},
        {"a stored transaction saved",
         step({"click", "*@cells[1]=Achat 38"}) + step({"wait", "editor_mode", "1"}) +
             step({"wait", "editor_transaction_kind", "0"}) +
             step({"type", "editor_panel/label_field", "Achat corrigé"}) +
             step({"double_click", "editor_panel/save_correction_button", "editor_mode"}) +
             step({"wait", "transactions_busy", "false"}) + step({"report", "editor_mode"}),
         [](const Shown& shown, const fs::path& file) {
             EXPECT_EQ(shown("editor_mode"), "0") << "no editor opened under the pointer";
             EXPECT_EQ(count_of(file, "SELECT count(*) FROM transactions WHERE label = 'Achat corrigé'"), "1");
         }},
        {"a payment's cancellation confirmed",
         step({"click", "*@cells[1]=Loyer"}) + step({"wait", "editor_transaction_kind", "1"}) +
             step({"click", "editor_panel/cancel_transaction_button"}) +
             step({"wait_item", "cancellation_dialog_loader/card"}) +
             step({"double_click", "cancellation_dialog_loader/confirm_button", "cancellation_dialog_open"}) +
             step({"wait", "transactions_busy", "false"}) + step({"report", "editor_mode"}) +
             step({"report", "cancellation_dialog_open"}),
         [](const Shown& shown, const fs::path& file) {
             EXPECT_EQ(shown("editor_mode"), "0") << "no editor opened under the pointer";
             EXPECT_EQ(shown("cancellation_dialog_open"), "false");
             EXPECT_EQ(count_of(file, "SELECT count(*) FROM recurring_standard_cancellations"), "1");
         }},
        // Where a double click means something it still does.
        {"a word of a field selected",
         step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
             step({"type", "editor_panel/label_field", "Boulangerie Boulangerie Boulangerie Boulangerie"}) +
             step({"double_click", "editor_panel/label_field"}) +
             step({"report_item", "editor_panel/label_field", "selectedText"}),
         [](const Shown& shown, const fs::path&) {
             EXPECT_EQ(shown("editor_panel/label_field.selectedText"), "Boulangerie");
         }},
        {"a rule switched off by its badge",
         step({"click", "nav_scheduled_payments"}) + step({"wait_item", "rule_row_0/status_badge_touch"}) +
             step({"double_click", "rule_row_0/status_badge_touch", "rule_row_0/status_badge_text:text"}) +
             step({"wait_item", "rule_row_0/status_badge_text", "text", "Inactive"}) +
             step({"report_item", "rule_row_0/status_badge_text", "text"}),
         [](const Shown& shown, const fs::path& file) {
             EXPECT_EQ(shown("rule_row_0/status_badge_text.text"), "Inactive");
             EXPECT_EQ(count_of(file, "SELECT count(*) FROM recurring_rules WHERE active = 0"), "1");
             EXPECT_EQ(count_of(file, "SELECT count(*) FROM recurring_rule_revisions"), "2")
                 << "the rule as made, then switched off once";
         }},
        {"the opening password set",
         // At the smallest size the open panel is scrolled into view; once it closes, the
         // section's buttons come up under the pointer.
         step({"resize", "1280", "720"}) + step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
             step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/set_password_button"}) +
             step({"click", "general_section/set_password_button"}) + step({"wait", "open_password_mode", "1"}) +
             step({"type", "new_field/input", "premier secret"}) +
             step({"type", "confirm_field/input", "premier secret"}) +
             step({"double_click", "password_panel/save_button", "open_password_mode"}) +
             step({"wait", "open_password_enabled", "true"}) + step({"report", "open_password_mode"}) +
             step({"report", "open_password_notice"}),
         [](const Shown& shown, const fs::path& file) {
             EXPECT_EQ(shown("open_password_mode"), "0") << "the panel did not open again";
             EXPECT_EQ(shown("open_password_notice"), "1") << "\"Mot de passe défini.\"";
             EXPECT_EQ(count_of(file, "SELECT count(*) FROM open_password"), "1");
         }},
    };
}

TEST_P(DoubleClickTest, TheSecondClickDoesNothing) {
    const DoubleClickCase& c = GetParam();
    const auto lines = run_script(open_list() + c.steps);
    c.check([&lines](const std::string& name) { return reported(lines, name); }, data_file_);
}

// Return pressed twice, the second 60 ms after the first, is one press as a double click is:
// the first writes the export and closes its dialog, handing the keyboard back to the button
// that opened it, which the second must not press; the line that says the file was written
// stays, through Escape too.
using DoubleReturnTest = DoubleClickTest;

TEST_F(DoubleReturnTest, TheSecondReturnDoesNothing) {
    use_screen(1920, 1080);
    const fs::path documents = root() / "home" / "Documents";
    fs::create_directories(documents);
    const std::string script = open_list() + step({"language", "pt"}) + step({"click", "export_button"}) +
                               step({"wait", "export_dialog_open", "true"}) + step({"wait", "export_busy", "false"}) +
                               step({"type", "export_chooser/file_name_field/file_name_input", "janeiro"}) +
                               step({"double_return", "export_dialog_open", "60"}) +
                               step({"report", "export_dialog_open"}) + step({"wait", "export_busy", "false"}) +
                               step({"key", "Escape"}) + step({"wait", "export_busy", "false"}) +
                               step({"report", "export_dialog_open"}) + step({"report", "export_message"});
    const auto lines = run_script(script, {"HOME=" + (root() / "home").string()});
    EXPECT_EQ(reported(lines, "export_dialog_open"), "false") << "the dialog did not open again";
    EXPECT_EQ(reported(lines, "export_dialog_open", 1), "false");
    EXPECT_NE(reported(lines, "export_message").find("janeiro.csv"), std::string::npos)
        << "the line says the file was written: " << reported(lines, "export_message");
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(documents)) written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, (std::vector<std::string>{"janeiro.csv"}));
}

// The same where the editor was reached through the question about another rule's unsaved
// changes: its save, by Return in a field, hands the keyboard back to the edit button of the
// rule whose changes were dropped, which the second Return must not press (that rule's editor
// opening over the new rule just stored).
TEST_F(DoubleReturnTest, TheSecondReturnOpensNoOtherEditor) {
    const std::string loyer = "rules_list/*@cells[0]=Loyer/edit_action";
    const std::string script =
        step({"language", "pt"}) + step({"resize", "1280", "720"}) + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + step({"wait", "forecast_busy", "false"}) + step({"tab_to", loyer}) +
        step({"key", "Return"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"wait_item", "rule_editor/editor_delete"}) +
        step({"type", "rule_editor/editor_label", "Loyer Rue des Tilleuls"}) + step({"click", "new_rule_button"}) +
        step({"wait_item", "unsaved_question_loader/confirm_button"}) +
        step({"click", "unsaved_question_loader/confirm_button"}) +
        step({"gone", "unsaved_question_loader/confirm_button"}) + step({"gone", "rule_editor/editor_delete"}) +
        step({"type", "rule_editor/editor_label", "Internet"}) + step({"type", "rule_editor/editor_amount", "30"}) +
        step({"double_return", "rule_editor/editor_save:visible", "60"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait", "forecast_busy", "false"}) + step({"drawn"}) + step({"report", "rule_editor_mode"}) +
        step({"focus", "after"});
    const auto lines = run_script(script);
    EXPECT_EQ(reported(lines, "rule_editor_mode"), "false") << "no editor opened by the second Return";
    EXPECT_EQ(count_of(data_file_, "SELECT count(*) FROM recurring_rules"), "2");
    EXPECT_EQ(
        count_of(data_file_, "SELECT count(*) FROM recurring_rule_revisions WHERE label = 'Loyer Rue des Tilleuls'"),
        "0")
        << "the dropped changes stay dropped";
}

INSTANTIATE_TEST_SUITE_P(ClosingButtons, DoubleClickTest, ::testing::ValuesIn(double_click_cases()),
                         [](const ::testing::TestParamInfo<DoubleClickCase>& info) {
                             return testing::case_name(info.param.name);
                         });

}  // namespace
}  // namespace quillmoor::app
