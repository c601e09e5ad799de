// What the user typed stays typed, and what the program proposed is replaced by typing. Every
// form of the walk of every state: a letter typed in a field after its first, the keyboard
// taken away and given back (the question "Quitter" asks, answered "Continuer la modification"
// by Return and by a click, a visit to another page), then one more letter, which must go on
// after the first. And in every state of the walk, each field whose text is the form's proposal
// (today's date, a zero balance, a loan's term) clicked where it stands and typed over: it must
// read what was typed alone; a new item's form holds no text the program wrote that is not a
// proposal. In five languages, from a new data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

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

// The ways the keyboard is given back to a form's field, each applied to the forms of its
// page, by the form state's name: a form added to the walk without its row fails the case.
struct FormWays {
    std::string page_entry;
    std::string page_ready;
    // Whether "Quitter" asks before dropping what is typed in it.
    bool quit_asks = true;
};

const std::map<std::string, FormWays>& ways_of_form() {
    const FormWays transactions{"nav_transactions", step({"wait", "transactions_busy", "false"})};
    const FormWays accounts{"nav_accounts", step({"wait", "accounts_busy", "false"})};
    const FormWays budgets{"nav_budgets", step({"wait", "budgets_busy", "false"})};
    const FormWays scheduled{"nav_scheduled_payments", step({"wait", "recurring_busy", "false"})};
    const FormWays net_worth{"nav_net_worth", step({"wait", "net_worth_busy", "false"})};
    const FormWays settings{"nav_settings", {}};
    // The opening password's form keeps no changes of an editor: "Quitter" leaves at once.
    const FormWays password{"nav_settings", {}, false};
    static const std::map<std::string, FormWays> all{
        {"transaction editor", transactions},
        {"transfer editor", transactions},
        {"stored transaction", transactions},
        {"split transaction", transactions},
        {"account editor", accounts},
        {"stored account", accounts},
        {"budget line", budgets},
        {"stored budget line", budgets},
        {"rule editor", scheduled},
        {"stored rule editor", scheduled},
        {"asset editor", net_worth},
        {"mortgage form", net_worth},
        {"stored loan", net_worth},
        {"stored mortgage", net_worth},
        {"opening password", password},
        {"new user", settings},
        {"category editor", settings},
        {"subcategory editor", settings},
        {"category from the list's end", settings},
    };
    return all;
}

// The ways of giving the keyboard back, by the name a judged row carries.
std::vector<std::pair<std::string, std::string>> ways_back(const FormWays& ways) {
    std::vector<std::pair<std::string, std::string>> all;
    if (ways.quit_asks) {
        all.emplace_back("question answered by Return", keep_editing(false));
        all.emplace_back("question answered by a click", keep_editing(true));
    }
    all.emplace_back("page visited", visit(ways.page_entry, ways.page_ready));
    return all;
}

// What the script reported, and how it ended.
std::string ending_of(const std::vector<ReportLine>& lines) {
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    return ended;
}

class TypedStaysTest : public walk::WalkTest, public ::testing::WithParamInterface<const char*> {};

// Every form the walk of every state opens, each way the keyboard is given back to the field
// typed in: the next letter goes on after the one typed before.
TEST_P(TypedStaysTest, EveryFieldGivenBackGoesOnWithTheTyping) {
    const auto check = [](const std::string& state) {
        const auto form = ways_of_form().find(state);
        if (std::ranges::find(walk::form_states(), state) == walk::form_states().end() ||
            form == ways_of_form().end()) {
            return std::string();
        }
        std::string steps;
        for (const auto& [way, given_back] : ways_back(form->second)) {
            const std::string label = state + ", " + way;
            steps += step({"type_later", label, "w"}) + given_back + step({"type_back", label, "k"});
        }
        return steps;
    };
    const std::string script =
        step({"resize", "1280", "720"}) + walk::household_steps() + walk::every_state(GetParam(), check);
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    EXPECT_EQ(ending_of(lines), "script-done");
    const std::string faults = faults_of(lines, {"astray", "unringed"});
    EXPECT_TRUE(faults.empty()) << faults;
    const std::set<std::string> judged = labels_of(lines, "typed_back");
    for (const std::string& form : walk::form_states()) {
        const auto ways = ways_of_form().find(form);
        ASSERT_NE(ways, ways_of_form().end()) << form << " has no row of ways";
        for (const auto& way : ways_back(ways->second)) {
            EXPECT_TRUE(judged.contains(form + ", " + way.first)) << form << ", " << way.first << " was not judged";
        }
    }
}

// The forms of the walk that show an item as it is stored: every other form the walk opens is
// a new item's, whose texts are the program's proposals.
const std::set<std::string>& stored_items() {
    static const std::set<std::string> all{
        "stored transaction",    "split transaction",
        "protected transaction", "stored account",
        "stored budget line",    "stored rule editor",
        "stored loan",           "stored mortgage",
        "asset valuations",      "category from the list's end",
    };
    return all;
}

// In every state of the walk, each proposal clicked and typed over reads what was typed alone,
// and a new item's form holds no text that is not marked as the form's proposal.
TEST_P(TypedStaysTest, EveryProposalIsReplacedByWhatIsTypedAfterAClick) {
    const auto check = [](const std::string& state) { return step({"proposals", state, "7"}); };
    const std::string script =
        step({"resize", "1280", "720"}) + walk::household_steps() + walk::every_state(GetParam(), check);
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    EXPECT_EQ(ending_of(lines), "script-done");
    const std::string faults = faults_of(lines, {"astray"});
    EXPECT_TRUE(faults.empty()) << faults;
    std::set<std::string> proposals;
    std::string unmarked;
    for (const auto& line : lines) {
        if (line.fields.size() < 5 || line.fields[0] != "held") continue;
        const std::string& state = line.fields[1];
        if (line.fields[4] == "1") {
            proposals.insert(state + ": " + line.fields[2]);
        } else if (!stored_items().contains(state)) {
            unmarked += state + ": " + line.fields[2] + " holds \"" + line.fields[3] + "\", not marked proposed\n";
        }
    }
    EXPECT_TRUE(unmarked.empty()) << unmarked;
    // The proposals the walk met: a form that stops proposing one, or a field no longer marked,
    // shows here.
    std::string met;
    for (const std::string& proposal : proposals) met += proposal + "\n";
    EXPECT_FALSE(proposals.empty()) << "no proposal met";
    RecordProperty("proposals", met);
    std::cout << "Proposals met:\n" << met;
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, TypedStaysTest, ::testing::ValuesIn(kFiveLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillmoor::app
