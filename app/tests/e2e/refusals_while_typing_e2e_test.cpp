// A refusal that a form's check raises again at each edit comes and goes while the user types
// in that field or another: every key lands in the field typed in, the refused field keeps what
// it read, and Tab goes on in the form's order, the refusal standing or gone; only a press of the
// form's action (Return in a field) takes the keyboard to the refused field. The rows are the
// loan form's own list of the fields it checks at each edit (a field of the list without a row
// fails), each refusal brought by typing key by key (in another field, or in a rate that cannot
// take what is typed), one turn of the window
// after another as a user types, then mended and the loan created: what is stored is what was
// typed. In each of the five languages at 1280 × 720, in Portuguese at 1920 × 1080 and in
// French at display scale 1.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::net_worth_controller::EditorField;
using controllers::net_worth_controller::loan_fields_checked_at_each_edit;

const std::string kEditor = "net_worth_editor/";
const std::string kForm = kEditor + "liability_loan_parameters/";

std::string field_number(EditorField field) { return std::to_string(static_cast<int>(field)); }

// `text` typed one key at a time into whatever holds the keyboard, the window answering each
// key (its refusals placed) before the next, as a user types on without looking.
std::string typed_on(const std::string& text) {
    std::string steps;
    for (const char key : text) steps += step({"type_here", std::string(1, key)}) + step({"drawn"});
    return steps;
}
// The field at `path` clicked, then `text` typed into it so, from its first key.
std::string typed_key_by_key(const std::string& path, const std::string& text) {
    return step({"type", path, text.substr(0, 1)}) + step({"drawn"}) + typed_on(text.substr(1));
}

// One refusal the form raises at an edit, brought by typing in another field.
struct TypedWhileRefused {
    const char* name;
    EditorField field;
    // The loan's terms typed before, each field clicked and typed at once: the terms do not
    // read yet, so nothing is refused.
    std::string before;
    // The field typed in while the refusal comes: its keys up to the refusal, then the rest.
    std::string typed_path;
    std::string typed_until_refused;
    std::string typed_after;
    // The field refused, and what it reads all along.
    std::string refused_path;
    std::string refused_text;
    // Where Tab leads from the field typed in, the refusal standing.
    std::string after_typed;
    // The field typed in, key by key, until the refusal goes, and where Tab leads from it then.
    std::string mended_path;
    std::string mended_text;
    std::string after_mended;
    // The loan's rate as stored once it is created.
    std::string stored_rate;
};

std::string path_of(const std::string& row) { return kForm + row + "/field"; }
std::string date_of(const std::string& row) { return kForm + row + "/field/line_edit"; }

std::string typed(const std::string& path, const std::string& text) { return step({"type", path, text}); }

// A new loan's name, principal, start and duration.
std::string new_loan(const std::string& name, const std::string& start) {
    return typed(path_of("loan_name_row"), name) + typed(path_of("borrowed_principal_row"), "200000") +
           typed(date_of("start_date_row"), start) + typed(path_of("duration_row"), "240");
}

const std::vector<TypedWhileRefused>& cases() {
    static const std::vector<TypedWhileRefused> rows = {
        // The first installment on the 20th while the payment day the user typed reads 15 (one
        // the program proposes follows the installment): refused once the rate's first figure
        // makes the terms read. The day mended, Tab goes on to the advanced options.
        {.name = "payment-day-as-the-rate-is-typed",
         .field = EditorField::payment_day,
         .before = new_loan("Casa", "01/01/2027") + typed(path_of("payment_day_row"), "15") +
                   typed(date_of("first_installment_row"), "20/02/2027"),
         .typed_path = path_of("rate_row"),
         .typed_until_refused = "4",
         .typed_after = ",2",
         .refused_path = path_of("payment_day_row"),
         .refused_text = "15",
         .after_typed = date_of("first_installment_row"),
         .mended_path = path_of("payment_day_row"),
         .mended_text = "20",
         .after_mended = kForm + "advanced_options_button",
         .stored_rate = "420"},
        // A payment day of 15 typed with its first installment, and the rate, then the first
        // installment on the 31st: refused at its last figure (the day the user typed stays);
        // Tab out of the date goes to the insurance, the refusal standing.
        {.name = "payment-day-as-the-first-installment-is-typed",
         .field = EditorField::payment_day,
         .before = new_loan("Chalet", "01/01/2027") + typed(path_of("payment_day_row"), "15") +
                   typed(date_of("first_installment_row"), "15/02/2027") + typed(path_of("rate_row"), "4,2"),
         .typed_path = date_of("first_installment_row"),
         .typed_until_refused = "31/01/2027",
         .typed_after = "",
         .refused_path = path_of("payment_day_row"),
         .refused_text = "15",
         .after_typed = path_of("insurance_mode_row"),
         .mended_path = date_of("first_installment_row"),
         .mended_text = "15/02/2027",
         .after_mended = path_of("insurance_mode_row"),
         .stored_rate = "420"},
        // The first installment typed after a later start: refused under it as the rate is typed.
        {.name = "first-installment-as-the-rate-is-typed",
         .field = EditorField::first_installment,
         .before = new_loan("Studio", "01/03/2027") + typed(date_of("first_installment_row"), "01/02/2027") +
                   typed(path_of("payment_day_row"), "1"),
         .typed_path = path_of("rate_row"),
         .typed_until_refused = "3",
         .typed_after = ",5",
         .refused_path = date_of("first_installment_row"),
         .refused_text = "01/02/2027",
         .after_typed = date_of("first_installment_row"),
         .mended_path = date_of("start_date_row"),
         .mended_text = "01/01/2027",
         .after_mended = path_of("duration_row"),
         .stored_rate = "350"},
        // The start typed after the first installment it follows: refused under the start.
        {.name = "start-date-as-the-rate-is-typed",
         .field = EditorField::start_date,
         .before = typed(path_of("loan_name_row"), "Ferme") + typed(path_of("borrowed_principal_row"), "200000") +
                   typed(date_of("first_installment_row"), "01/02/2027") +
                   typed(date_of("start_date_row"), "01/03/2027") + typed(path_of("duration_row"), "240") +
                   typed(path_of("payment_day_row"), "1"),
         .typed_path = path_of("rate_row"),
         .typed_until_refused = "3",
         .typed_after = ",5",
         .refused_path = date_of("start_date_row"),
         .refused_text = "01/03/2027",
         .after_typed = date_of("first_installment_row"),
         .mended_path = date_of("first_installment_row"),
         .mended_text = "01/04/2027",
         .after_mended = path_of("insurance_mode_row"),
         .stored_rate = "350"},
        // A running loan whose confirmed outstanding principal is above the known principal:
        // refused under the outstanding principal as the rate is typed.
        {.name = "outstanding-principal-as-the-rate-is-typed",
         .field = EditorField::outstanding,
         .before = typed(path_of("loan_name_row"), "Moulin") + step({"choose", path_of("loan_status_row"), "#1"}) +
                   typed(path_of("known_principal_row"), "1000000") +
                   typed(path_of("confirmed_outstanding_row"), "1015000") +
                   typed(date_of("principal_reference_date_row"), "01/01/2027") +
                   typed(path_of("duration_row"), "240") + typed(date_of("first_installment_row"), "05/02/2027"),
         .typed_path = path_of("rate_row"),
         .typed_until_refused = "2",
         .typed_after = ",85",
         .refused_path = path_of("confirmed_outstanding_row"),
         .refused_text = "1015000",
         .after_typed = date_of("first_installment_row"),
         .mended_path = path_of("known_principal_row"),
         .mended_text = "1100000",
         .after_mended = path_of("confirmed_outstanding_row"),
         .stored_rate = "285"},
        // A rate typed with a third decimal: refused under it at that key, whatever else the
        // form holds, the keys after it still landing in the rate.
        {.name = "rate-as-it-is-typed",
         .field = EditorField::rate,
         .before = new_loan("Grange", "01/01/2027") + typed(date_of("first_installment_row"), "01/02/2027") +
                   typed(path_of("payment_day_row"), "1"),
         .typed_path = path_of("rate_row"),
         .typed_until_refused = "2,875",
         .typed_after = "0",
         .refused_path = path_of("rate_row"),
         .refused_text = "2,8750",
         .after_typed = date_of("first_installment_row"),
         .mended_path = path_of("rate_row"),
         .mended_text = "2,88",
         .after_mended = date_of("first_installment_row"),
         .stored_rate = "288"},
        // An insurance rate read by the same rule: refused under it at its third decimal.
        {.name = "insurance-rate-as-it-is-typed",
         .field = EditorField::insurance,
         .before = new_loan("Grenier", "01/01/2027") + typed(date_of("first_installment_row"), "01/02/2027") +
                   typed(path_of("payment_day_row"), "1") + typed(path_of("rate_row"), "3,1") +
                   step({"choose", path_of("insurance_mode_row"), "#2"}),
         .typed_path = path_of("insurance_value_row"),
         .typed_until_refused = "0,305",
         .typed_after = "5",
         .refused_path = path_of("insurance_value_row"),
         .refused_text = "0,3055",
         .after_typed = path_of("payment_account_row"),
         .mended_path = path_of("insurance_value_row"),
         .mended_text = "0,31",
         .after_mended = path_of("payment_account_row"),
         .stored_rate = "310"},
    };
    return rows;
}

// The steps of one row: the form opened, the refusal brought and judged (its picture taken
// while it stands), mended, the loan created.
std::string case_steps(const TypedWhileRefused& row, int created, const std::string& picture) {
    const std::string label = row.name;
    const std::string refused = field_number(row.field);
    return step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
           step({"wait", "liability_form_kind_index", "0"}) + row.before + step({"wait", "net_worth_status_text", ""}) +
           typed_key_by_key(row.typed_path, row.typed_until_refused) +
           step({"wait", "net_worth_refused_field", refused}) + typed_on(row.typed_after) +
           step({"wait", "net_worth_refused_field", refused}) + step({"focus", label + "-typed", row.typed_path}) +
           step({"report_item", row.typed_path, "text"}) + step({"report_item", row.refused_path, "text"}) +
           step({"shot", picture}) + step({"key", "Tab"}) + step({"focus", label + "-tab-refused", row.after_typed}) +
           // Return in the field typed in presses the form's action: refused again, the keyboard
           // goes to the refused field.
           step({"click", row.typed_path}) + step({"focus", label + "-clicked", row.typed_path}) +
           step({"key", "Return"}) + step({"wait", "net_worth_refused_field", refused}) +
           step({"focus", label + "-pressed", row.refused_path}) + typed_key_by_key(row.mended_path, row.mended_text) +
           step({"wait", "net_worth_status_text", ""}) + step({"focus", label + "-mended", row.mended_path}) +
           step({"report_item", row.mended_path, "text"}) + step({"key", "Tab"}) +
           step({"focus", label + "-tab-mended", row.after_mended}) + step({"click", kEditor + "liability_owner_0"}) +
           step({"wait_item", kEditor + "liability_owner_0", "checked", "true"}) +
           step({"click", kEditor + "editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
           step({"wait", "net_worth_liabilities", std::to_string(created)}) + step({"wait", "net_worth_busy", "false"});
}

using walk::Screen;

class RefusalsWhileTypingTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        name_shots("refusals-while-typing-");
    }
};

// Every field of the list has its row, and every row refuses a field of the list.
TEST(RefusalsWhileTypingRowsTest, EveryFieldTheLoanFormChecksAtEachEditHasARow) {
    std::set<EditorField> rowed;
    for (const TypedWhileRefused& row : cases()) {
        EXPECT_TRUE(std::ranges::find(loan_fields_checked_at_each_edit, row.field) !=
                    std::end(loan_fields_checked_at_each_edit))
            << row.name << " refuses a field the form checks only at the press";
        rowed.insert(row.field);
    }
    for (const EditorField field : loan_fields_checked_at_each_edit) {
        EXPECT_TRUE(rowed.contains(field))
            << "no row brings the refusal of field " << field_number(field) << " while another field is typed";
    }
}

TEST_P(RefusalsWhileTypingTest, EveryKeyLandsInTheFieldTypedInAndTabKeepsTheFormsOrder) {
    const Screen screen = GetParam();
    std::string script = first_user_steps() + first_account_steps() + forms::net_worth_management() +
                         step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    int created = 0;
    for (const TypedWhileRefused& row : cases()) {
        script += case_steps(row, ++created, shot(std::string{screen.language} + "-" + screen.name + "-" + row.name));
    }
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "astray") {
            ADD_FAILURE() << line.fields.at(1) << ": " << line.fields.at(2);
        }
    }
    // Each row reports the field typed in, the refused field, then the field mended: the
    // reports of one field are told apart by their order.
    std::map<std::string, std::size_t> reports_of;
    const auto next_report = [&](const std::string& path) {
        return reported(lines, path + ".text", reports_of[path]++);
    };
    for (const TypedWhileRefused& row : cases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(next_report(row.typed_path), row.typed_until_refused + row.typed_after)
            << "every key in the field typed in";
        EXPECT_EQ(next_report(row.refused_path), row.refused_text) << "no key in the refused field";
        EXPECT_EQ(next_report(row.mended_path), row.mended_text) << "every key in the field mended";
    }
    std::vector<std::string> rates;
    for (const TypedWhileRefused& row : cases()) rates.push_back(row.stored_rate);
    EXPECT_EQ(stored("SELECT t.annual_rate_bps FROM mortgage_amortization_terms t ORDER BY t.rowid"), rates);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RefusalsWhileTypingTest,
    ::testing::Values(Screen{"fr", 1280, 720, "1", "1280x720"}, Screen{"en", 1280, 720, "1", "1280x720"},
                      Screen{"de", 1280, 720, "1", "1280x720"}, Screen{"es", 1280, 720, "1", "1280x720"},
                      Screen{"pt", 1280, 720, "1", "1280x720"}, Screen{"pt", 1920, 1080, "1", "1920x1080"},
                      Screen{"fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                      Screen{"en", 853, 480, "1.5", "1280x720_scale_1_5"},
                      Screen{"de", 853, 480, "1.5", "1280x720_scale_1_5"},
                      Screen{"es", 853, 480, "1.5", "1280x720_scale_1_5"},
                      Screen{"pt", 853, 480, "1.5", "1280x720_scale_1_5"}),
    language_and_screen);

}  // namespace
}  // namespace quillmoor::app
