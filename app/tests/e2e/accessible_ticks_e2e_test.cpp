// A check box ticked or unticked as a screen reader or a switch tool does it (its accessible
// Toggle or Press, no click and no key) is saved as it shows: from a new data file with two
// persons, every check box of the program's forms is acted on that way, the form saved, and
// the data file read back. The boxes are read from the program's own QML sources and each
// form's boxes as it shows, so a box added without a row here fails; the theme tiles, the
// program's radio buttons, answer their actions the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class AccessibleTicksTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1080);
        data_file_ = make_known_data_file();
        // A bank's file without a header, in the folder the import's chooser opens on.
        files_ = root() / "files";
        fs::create_directories(files_);
        std::ofstream(files_ / "sans-entete.csv") << "05/03/2026;Pain;-12,50\n06/03/2026;Cinema;-9,00\n";
    }
    std::vector<std::string> chooser_folder() const { return {"USERPROFILE=" + files_.string()}; }
    fs::path files_;
};

// The check boxes the program's QML declares, by the objectName each is given (an owner's
// box by the name before its index).
std::set<std::string> declared_boxes() {
    std::set<std::string> names;
    for (std::string name : declared_object_names(std::regex(R"((^|:)\s*(FormCheckBox|OwnerCheckBox)\s*\{)"))) {
        if (name.ends_with('_')) name.pop_back();
        names.insert(name);
    }
    return names;
}

// A form with check boxes: how it opens with what else it needs typed, its frame, the boxes
// acted on (each by the action named) and the save that ends it.
struct TickedForm {
    std::string name;
    std::string open;
    std::string frame;
    std::vector<std::pair<std::string, std::string>> acts;
    std::string save;
    // The boxes of the form this row stands for (an owner's box as "owner": one per person).
    std::set<std::string> boxes;
};

std::string second_person() {
    return step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
           step({"wait_item", "users_section/users_list"}) + step({"click", "users_section/users_list/add_button"}) +
           step({"wait", "add_person_form_open", "true"}) + step({"type", "add_user_form/name_field", "Bruno"}) +
           step({"click", "add_user_form/confirm_button"}) + step({"wait", "add_person_form_open", "false"}) +
           step({"wait", "persons", "2"});
}

// The boxes no form of a new data file reaches, and why.
const std::map<std::string, std::string>& unreached_boxes() {
    static const std::map<std::string, std::string> unreached{
        {"linked_payment_box",
         "the simple terms' form shows only for a stored loan without a history of terms, which the program "
         "no longer makes"}};
    return unreached;
}

std::vector<TickedForm> ticked_forms() {
    const std::string today = "01/01/2026";
    return {
        // A new account: Bruno ticked by Toggle beside Alice, ticked by Press.
        {.name = "new account",
         .open = forms::new_account() + step({"type", "editor_panel/name_field", "Compte joint"}),
         .frame = "editor_panel",
         .acts = {{"editor_panel/owner_0", "Press"}, {"editor_panel/owner_1", "Toggle"}},
         .save = step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                 step({"wait", "accounts_busy", "false"}),
         .boxes = {"owner"}},
        // The same account opened again: Alice unticked by Toggle, Bruno kept.
        {.name = "stored account",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                 step({"click", "accounts_table/account_row_0"}) + step({"wait", "account_editor_mode", "true"}) +
                 step({"wait_item", "editor_panel/owner_1", "checked", "true"}),
         .frame = "editor_panel",
         .acts = {{"editor_panel/owner_0", "Toggle"}},
         .save = step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                 step({"wait", "accounts_busy", "false"}),
         .boxes = {"owner"}},
        {.name = "new asset",
         .open = forms::new_asset() + step({"type", "net_worth_editor/asset_name_field", "Voilier"}) +
                 step({"type", "net_worth_editor/asset_valuation_date_field", today}) +
                 step({"type", "net_worth_editor/asset_value_field", "1000"}),
         .frame = "net_worth_editor",
         .acts = {{"net_worth_editor/asset_owner_1", "Toggle"}},
         .save = step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                 step({"wait", "net_worth_busy", "false"}),
         .boxes = {"asset_owner"}},
        {.name = "new debt",
         .open = forms::net_worth_management() + step({"click", "net_worth_page/add_liability"}) +
                 step({"wait", "net_worth_editor_mode", "3"}) +
                 step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                 step({"wait", "liability_form_kind_index", "1"}) +
                 step({"type", "net_worth_editor/liability_name_row/field", "Moto"}) +
                 step({"type", "net_worth_editor/initial_amount_row/field", "500"}) +
                 step({"type", "net_worth_editor/initial_date_row/field", today}),
         .frame = "net_worth_editor",
         .acts = {{"net_worth_editor/liability_owner_0", "Press"}, {"net_worth_editor/liability_owner_1", "Toggle"}},
         .save = step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                 step({"wait", "net_worth_busy", "false"}),
         .boxes = {"liability_owner"}},
        // A new rule made inactive by Toggle.
        {.name = "new rule",
         .open = forms::new_rule() + step({"type", "rule_editor/editor_label", "Loyer"}) +
                 step({"type", "rule_editor/editor_amount", "100"}) +
                 step({"type", "rule_editor/editor_start/line_edit", today}),
         .frame = "rule_editor",
         .acts = {{"rule_editor/editor_active", "Toggle"}},
         .save = step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
                 step({"wait", "recurring_busy", "false"}),
         .boxes = {"editor_active"}},
        // The import's header, ticked by Toggle for a file read without one: the preview reads
        // its first line as the header, as the box says.
        {.name = "import",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
                 step({"wait_item", "import_card/card"}) + step({"click", "choose_button"}) +
                 step({"wait", "csv_chooser_open", "true"}) +
                 step({"click", "csv_chooser/listing/*@name=sans-entete.csv"}) +
                 step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
                 step({"wait", "import_has_header", "false"}),
         .frame = "import_card",
         .acts = {{"header_check", "Toggle"}},
         .save = step({"wait", "import_has_header", "true"}),
         .boxes = {"header_check"}},
    };
}

// An owner's box stands for the row of its form whatever person it names.
std::string box_kind(const std::string& name) {
    const auto at = name.rfind('_');
    if (at != std::string::npos && at + 1 < name.size() &&
        name.find_first_not_of("0123456789", at + 1) == std::string::npos && name.find("owner") != std::string::npos) {
        return name.substr(0, at);
    }
    return name;
}

TEST_F(AccessibleTicksTest, EveryBoxActedOnIsSavedAsItShows) {
    std::string script = first_user_steps("Alice") + second_person();
    for (const TickedForm& form : ticked_forms()) {
        script += form.open + step({"boxes", form.name + " before", form.frame});
        for (const auto& [box, action] : form.acts) script += step({"act", box, action});
        script += step({"boxes", form.name, form.frame}) + form.save;
    }
    const auto lines = run_script(script, chooser_folder());

    std::set<std::string> walked;
    for (const auto& [box, why] : unreached_boxes()) walked.insert(box);
    for (const TickedForm& form : ticked_forms()) walked.insert(form.boxes.begin(), form.boxes.end());
    EXPECT_EQ(walked, declared_boxes()) << "a check box the program declares has no row here";

    for (const TickedForm& form : ticked_forms()) {
        SCOPED_TRACE(form.name);
        std::set<std::string> seen;
        for (const auto& line : lines) {
            if (line.fields.size() < 4 || line.fields[0] != "box" || line.fields[1] != form.name + " before") continue;
            seen.insert(box_kind(line.fields[2]));
        }
        EXPECT_EQ(seen, form.boxes) << "a box of the form has no row here";
        // What each box acted on shows afterwards: the state the data file must hold.
        for (const auto& [box, action] : form.acts) {
            const std::string name = box.substr(box.rfind('/') + 1);
            std::string before, after;
            for (const auto& line : lines) {
                if (line.fields.size() < 4 || line.fields[0] != "box" || line.fields[2] != name) continue;
                if (line.fields[1] == form.name + " before") before = line.fields[3];
                if (line.fields[1] == form.name) after = line.fields[3];
            }
            EXPECT_NE(before, after) << name << " did not change by its " << action;
        }
    }

    // The owners each form's boxes showed as it was saved.
    const auto shown_owners = [&](const std::string& form) {
        std::vector<std::string> names;
        for (const auto& line : lines) {
            if (line.fields.size() >= 5 && line.fields[0] == "box" && line.fields[1] == form &&
                line.fields[2].find("owner") != std::string::npos && line.fields[3] == "true") {
                names.push_back(line.fields[4]);
            }
        }
        std::ranges::sort(names);
        return names;
    };
    const auto stored = [&](const char* sql) {
        std::vector<std::string> names = column(data_file_, sql);
        std::ranges::sort(names);
        return names;
    };
    EXPECT_EQ(shown_owners("stored account"), (std::vector<std::string>{"Bruno"}));
    EXPECT_EQ(stored("SELECT p.display_name FROM account_owners o JOIN persons p ON p.id = o.person_id"),
              shown_owners("stored account"));
    EXPECT_EQ(stored("SELECT p.display_name FROM asset_owners o JOIN persons p ON p.id = o.person_id"),
              shown_owners("new asset"));
    EXPECT_EQ(stored("SELECT p.display_name FROM liability_owners o JOIN persons p ON p.id = o.person_id"),
              shown_owners("new debt"));
    EXPECT_EQ(stored("SELECT active FROM recurring_rules"), (std::vector<std::string>{"0"}));
}

// A theme tile chosen by its accessible Press or Toggle is the theme shown and kept.
TEST_F(AccessibleTicksTest, EveryThemeTileAnswersItsActions) {
    const std::string tiles = "appearance_section/theme_tile_";
    const std::string script = first_user_steps() + step({"click", "nav_settings"}) +
                               step({"click", "settings_tab_5"}) + step({"wait_item", tiles + "4"}) +
                               step({"act", tiles + "1/focus_scope", "Press"}) + step({"wait", "theme_index", "1"}) +
                               step({"act", tiles + "4/focus_scope", "Toggle"}) + step({"wait", "theme_index", "4"}) +
                               step({"wait_item", tiles + "4", "selected", "true"});
    run_script(script);
}

// A choice opened and an entry chosen as a screen reader does it (the box's expand action, then
// the entry's press, no click and no key) is what the form saves: the loan form's duration in
// years and its monthly insurance, each chosen so, are what the data file holds, and each box
// showed its entry after its list closed.
TEST_F(AccessibleTicksTest, EveryChoiceChosenThroughItsActionsIsSavedAsItShows) {
    const QDate start = QDate::currentDate().addMonths(1);
    const QDate first = QDate(start.year(), start.month(), 1).addMonths(1);
    const auto day = [](const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    // Opened by its expand action and its entry pressed: the list closes on the entry chosen,
    // which the box then shows.
    const auto chosen = [&](const std::string& row, int entry, const std::string& shown) {
        const std::string box = form + row + "/field";
        return step({"act", box, "ShowMenu"}) + step({"wait_item", box, "expanded", "true"}) +
               step({"act_entry", box, std::to_string(entry)}) + step({"wait_item", box, "expanded", "false"}) +
               step({"wait_item", box, "displayText", shown});
    };
    const NewMortgage loan{.name = "Maison",
                           .principal = "200000",
                           .start_date = day(QDate(start.year(), start.month(), 1)),
                           .months = "20",
                           .rate = "3,5",
                           .first_installment = day(QDate(first.year(), first.month(), 5)),
                           .payment_day = "5"};
    const std::string script =
        first_user_steps("Alice") + first_account_steps() + forms::net_worth_management() + mortgage_form_steps(loan) +
        chosen("duration_unit_row", 1, "Années") +
        step({"wait", controllers::net_worth_controller::LoanEditorView::duration_unit_property, "1"}) +
        chosen("insurance_mode_row", 1, "Montant mensuel fixe") +
        step({"type", form + "insurance_value_row/field", "25"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"scroll", "net_worth_editor/editor_body", "1100"}) +
        step({"click", "net_worth_editor/liability_owner_0"}) +
        step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_liabilities", "1"}) + step({"wait", "net_worth_busy", "false"});
    run_script(script);
    EXPECT_EQ(column(data_file_,
                     "SELECT duration_months || '|' || insurance_kind || '|' || insurance_fixed_minor "
                     "FROM mortgage_amortization_terms"),
              std::vector<std::string>{"240|fixed|2500"});
}

}  // namespace
}  // namespace quillmoor::app
