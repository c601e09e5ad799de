// What the user typed stays typed, and what the program proposed is replaced by typing. Every
// form of the walk of every state: a letter typed in a field after its first, the keyboard
// taken away and given back (the question "Quitter" asks, answered "Continuer la modification"
// by Return and by a click, a visit to another page), then one more letter, which must go on
// after the first. And in every state of the walk, each field whose text is the form's proposal
// (today's date, a zero balance, a loan's term) clicked where it stands and typed over: it must
// read what was typed alone; a new item's form holds no text the program wrote that is not a
// proposal. In five languages, from a new data file.
#include <gtest/gtest.h>

#include <QtCore/QDate>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// The question "Quitter" asks while an editor holds what was typed, answered "Continuer la
// modification": by Return on the answer that holds the keyboard, or by a click on it.
std::string keep_editing(bool by_click) {
    const std::string answer = "unsaved_question_loader/cancel_button";
    return step({"click", "nav_quit"}) + step({"wait_item", answer}) +
           (by_click ? step({"click", answer}) : step({"key", "Return"})) + step({"gone", answer});
}

// A visit to the dashboard and back to the form's page.
std::string visit(const std::string& entry, const std::string& ready) {
    return step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) + step({"click", entry}) +
           ready;
}

// The ways of giving the keyboard back to a field of the form `state`, by the name a judged row
// carries: a form of the walk without its page fails the case.
std::vector<std::pair<std::string, std::string>> ways_back(const std::string& state) {
    std::vector<std::pair<std::string, std::string>> all;
    const auto page = walk::page_of_form().find(state);
    if (page == walk::page_of_form().end()) return all;
    all.emplace_back("question answered by Return", keep_editing(false));
    all.emplace_back("question answered by a click", keep_editing(true));
    all.emplace_back("page visited", visit(page->second.entry, page->second.ready));
    return all;
}

class TypedStaysTest : public walk::WalkTest, public ::testing::WithParamInterface<const char*> {};

// Every form the walk of every state opens, each way the keyboard is given back to the field
// typed in: the next letter goes on after the one typed before.
TEST_P(TypedStaysTest, EveryFieldGivenBackGoesOnWithTheTyping) {
    const auto check = [](const std::string& state) {
        if (std::ranges::find(walk::form_states(), state) == walk::form_states().end()) return std::string();
        std::string steps;
        for (const auto& [way, given_back] : ways_back(state)) {
            const std::string label = state + ", " + way;
            steps += step({"type_later", label, "w"}) + given_back + step({"type_back", label, "k"});
        }
        return steps;
    };
    const std::string script =
        step({"resize", "1280", "720"}) + walk::household_steps() + walk::every_state(GetParam(), check);
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    EXPECT_EQ(script_end(lines), "script-done");
    const std::string faults = faults_of(lines, {"astray", "unringed"});
    EXPECT_TRUE(faults.empty()) << faults;
    const std::set<std::string> judged = labels_of(lines, "typed_back");
    for (const std::string& form : walk::form_states()) {
        EXPECT_TRUE(walk::page_of_form().contains(form)) << form << " has no page";
        for (const auto& way : ways_back(form)) {
            EXPECT_TRUE(judged.contains(form + ", " + way.first)) << form << ", " << way.first << " was not judged";
        }
    }
}

// The fields the proposals step read that hold a text the program wrote, neither marked as its
// form's proposal nor the stored value of an item its surface shows as stored, each named with
// its state.
std::string unmarked_of(const std::vector<ReportLine>& lines) {
    std::string unmarked;
    for (const auto& line : lines) {
        if (line.fields.size() < 7 || (line.fields[0] != "held" && line.fields[0] != "held_beside")) continue;
        const bool marked = line.fields[4] == "1";
        const bool typed = line.fields[5] == "1";
        const bool stored = line.fields[6] == "1";
        if (marked || typed || stored) continue;
        unmarked += line.fields[1] + ": " + line.fields[2] + " holds \"" + line.fields[3] +
                    "\", neither marked proposed nor a stored item's\n";
    }
    return unmarked;
}

// The judge fails for a field the program filled without marking it.
TEST(TypedStaysJudgeTest, AFilledFieldNeitherProposedNorStoredIsNamed) {
    const auto held = [](const std::string& kind, const std::string& flags) {
        return ReportLine{.fields = {kind, "transaction editor", "editor_panel/occurrence_date", "03/01/2027",
                                     flags.substr(0, 1), flags.substr(1, 1), flags.substr(2, 1)}};
    };
    const struct {
        ReportLine line;
        bool named;
    } cases[] = {{held("held", "000"), true},
                 {held("held_beside", "000"), true},
                 {held("held", "100"), false},
                 {held("held", "010"), false},
                 {held("held", "001"), false}};
    for (const auto& row : cases) {
        EXPECT_EQ(!unmarked_of({row.line}).empty(), row.named) << ::testing::PrintToString(row.line.fields);
    }
}

// In every state of the walk, each proposal clicked and typed over reads what was typed alone,
// and every field shown holds what the user typed, its form's proposal, or the stored value of
// an item its surface shows as stored.
TEST_P(TypedStaysTest, EveryProposalIsReplacedByWhatIsTypedAfterAClick) {
    const auto check = [](const std::string& state) {
        return step({"form_state", state}) + step({"proposals", state, "7"});
    };
    const std::string script =
        step({"resize", "1280", "720"}) + walk::household_steps() + walk::every_state(GetParam(), check);
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    EXPECT_EQ(script_end(lines), "script-done");
    const std::string faults = faults_of(lines, {"astray"});
    EXPECT_TRUE(faults.empty()) << faults;
    std::set<std::string> proposals;
    for (const auto& line : lines) {
        if (line.fields.size() >= 5 && line.fields[0] == "held" && line.fields[4] == "1") {
            proposals.insert(line.fields[1] + ": " + line.fields[2]);
        }
    }
    const std::string unmarked = unmarked_of(lines);
    EXPECT_TRUE(unmarked.empty()) << unmarked;
    // The states the program shows as a form (the surface holding the keyboard holds a field to
    // type in) are the forms the walks open, or reach inside an open one: a form added to the
    // walk without its row fails here.
    std::set<std::string> forms;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "form_state" && line.fields[2] == "1") {
            forms.insert(line.fields[1]);
        }
    }
    std::set<std::string> listed(walk::form_states().begin(), walk::form_states().end());
    for (const auto& [state, why] : walk::forms_reached_inside()) listed.insert(state);
    EXPECT_EQ(forms, listed) << "a form without its row, or a row of no form";
    // The proposals the walk met: a form that stops proposing one, or a field no longer marked,
    // shows here.
    std::string met;
    for (const std::string& proposal : proposals) met += proposal + "\n";
    EXPECT_FALSE(proposals.empty()) << "no proposal met";
    RecordProperty("proposals", met);
    std::cout << "Proposals met:\n" << met;
}

// The screens the pictures of a proposal replaced and of a label given back are taken on.
struct PictureScreen {
    const char* language;
    int width;
    int height;
};

void PrintTo(const PictureScreen& screen, std::ostream* out) {
    *out << screen.language << ' ' << screen.width << "x" << screen.height;
}

class TypedStaysPicturesTest : public EndToEndTest, public ::testing::WithParamInterface<PictureScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(GetParam().width, GetParam().height);
        make_known_data_file();
        name_shots(std::string("typed-stays-") + GetParam().language + "-" + std::to_string(GetParam().width) + "-");
    }
};

// A new transaction's date clicked is selected whole and replaced by the date typed; its label
// typed in, "Quitter" asked and "Continuer la modification" answered by Return: the label holds
// what was typed and the next letter goes on after it; after a visit to another page a click
// on the date typed puts the caret where it lands. A new account in yen proposes "0", and is
// created with it.
TEST_P(TypedStaysPicturesTest, AProposalClickedIsReplacedAndALabelGivenBackGoesOn) {
    const std::string date = "editor_panel/date_field/line_edit";
    const std::string label = "editor_panel/label_field";
    const std::string script =
        walk::household_steps() + step({"language", GetParam().language}) + forms::new_transaction() +
        step({"click", date}) +
        step({"wait_item", date, "selectedText", QDate::currentDate().toString("dd/MM/yyyy").toStdString()}) +
        step({"shot", shot("date-clicked")}) + step({"type_here", "30/12/26"}) + step({"click", label}) +
        step({"wait_item", date, "text", "30/12/2026"}) + step({"type_here", "Apotheke am Markt"}) +
        keep_editing(false) + step({"shot", shot("label-given-back")}) + step({"type_here", " Rossmann"}) +
        step({"wait_item", label, "text", "Apotheke am Markt Rossmann"}) + step({"shot", shot("label-typed-on")}) +
        // The date typed is the user's, across a visit too: a click puts the caret where it lands.
        visit("nav_transactions", step({"wait", "transactions_busy", "false"})) +
        step({"wait_item", label, "text", "Apotheke am Markt Rossmann"}) + step({"click", date}) +
        step({"type_here", "1"}) + step({"wait_item", date, "text", "30/12/20261"}) + step({"key", "Escape"}) +
        step({"wait", "editor_mode", "0"}) + forms::new_account() +
        step({"choose", "editor_panel/currency_choice", "#6"}) +
        step({"wait_item", "editor_panel/opening_field", "text", "0"}) + step({"shot", shot("yen-account")}) +
        // Created with the balance proposed, never refused.
        step({"type", "editor_panel/name_field", "Yen"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts_busy", "false"});
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    EXPECT_EQ(script_end(lines), "script-done");
    const std::string faults = faults_of(lines, {"astray", "unringed"});
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Screens, TypedStaysPicturesTest,
                         ::testing::Values(PictureScreen{"es", 1280, 720}, PictureScreen{"en", 1920, 1080},
                                           PictureScreen{"fr", 1280, 720}),
                         [](const ::testing::TestParamInfo<PictureScreen>& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

INSTANTIATE_TEST_SUITE_P(FiveLanguages, TypedStaysTest, ::testing::ValuesIn(kFiveLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillmoor::app
