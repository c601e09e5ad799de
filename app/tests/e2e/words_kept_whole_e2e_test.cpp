// Words the screen gives room to are drawn whole where the user reads them. The split's note
// that says its lines add up ("Ventilation complète") comes into the room the form brought
// into view with the figures as the second line was added, never half under the editor's
// foot; a transfer's row between two accounts keeps both of them and the arrow, each name
// giving way, never the destination elided off the end. In the languages and windows where
// they were cut, and in the large window. And every form of the walk of every state, scrolled to
// its end, shows its last line whole above its foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controllers/transactions_controller/transactions_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::transactions_controller::TransactionsView;

struct Screen {
    const char* language;
    int width;
    int height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.language << ' ' << screen.width << 'x' << screen.height;
}

std::string screen_name(const ::testing::TestParamInfo<Screen>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

class WordsKeptWhole : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1080);
        data_file_ = make_known_data_file();
    }
    // The household's first user, then its window in the case's language and size.
    static std::string in_the_screen() {
        const Screen screen = GetParam();
        return first_user_steps() + step({"language", screen.language}) +
               step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    }
    static std::string shot_name(const std::string& what) {
        const Screen screen = GetParam();
        return what + "-" + screen.language + "-" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    }
    // An account of this name, owned by the household's one person.
    static std::string account(const std::string& name, int count) {
        return forms::new_account() + step({"type", "editor_panel/name_field", name}) +
               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
               step({"wait", "accounts", std::to_string(count)});
    }
};

class SplitNoteInView : public WordsKeptWhole {};

TEST_P(SplitNoteInView, TheNoteOfABalancedSplitStandsWholeAboveTheFoot) {
    const std::string note = "editor_panel/complete_note";
    const std::string script =
        in_the_screen() + first_account_steps() + forms::new_transaction() +
        step({"type", "editor_panel/amount_field", "60,00"}) +
        step({"type", "editor_panel/label_field", "Jardinerie"}) + step({"click", "editor_panel/add_split_button"}) +
        step({"wait_item", "editor_panel/split_row_0"}) + step({"click", "editor_panel/add_split_button"}) +
        step({"wait_item", "editor_panel/split_row_1"}) +
        step({"type", "editor_panel/split_row_0/split_amount", "45,00"}) +
        step({"type", "editor_panel/split_row_1/split_amount", "15,00"}) +
        step({"wait", TransactionsView::split_complete_property, "true"}) +
        step({"wait_item", note, "visible", "true"}) + step({"in_view", "complete note", note}) +
        step({"shot", shot(shot_name("split-complete"))});
    const auto lines = run_script(script);
    EXPECT_EQ(faults_of(lines, {"unseen"}), "") << "the note is cut where the user reads it";
}

INSTANTIATE_TEST_SUITE_P(Screens, SplitNoteInView,
                         ::testing::Values(Screen{"fr", 1400, 800}, Screen{"es", 1280, 720}, Screen{"pt", 1280, 720},
                                           Screen{"fr", 1920, 1080}),
                         screen_name);

class TransferRouteWhole : public WordsKeptWhole {};

TEST_P(TransferRouteWhole, BothAccountsOfATransferStayInItsRow) {
    const std::string from = "Compte joint de la famille Oliveira-Schneider a Lisboa";
    const std::string to = "Sparbuch";
    const std::string label = "*@line_cells[1]=" + from + " → " + to + "/cell_1/text";
    const auto drawn = [&](const std::string& what) {
        return step({"wait_item", label}) + step({"report_item", label, "text"}) +
               step({"report_item", label, "truncated"}) + step({"shot", shot(shot_name("transfer-route-" + what))});
    };
    // Large amounts widen the credit and debit columns, and an expense of a long label from the
    // long account asks room of the label's and the account's columns beside the transfer's.
    const std::string script =
        in_the_screen() + account(from, 1) + account(to, 2) + forms::new_transaction() +
        step({"choose", "editor_panel/account_field", from}) +
        step({"type", "editor_panel/amount_field", "9876543210,98"}) +
        step({"type", "editor_panel/label_field", "Assinatura anual do ginásio da família Oliveira-Schneider"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) + forms::new_transfer() +
        step({"wait_item", "editor_panel/transfer_kind_field"}) + step({"choose", "editor_panel/source_field", from}) +
        step({"choose", "editor_panel/destination_field", to}) +
        step({"type", "editor_panel/transfer_amount_field", "1234567890,12"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "2"}) + step({"wait", "transactions_busy", "false"}) + drawn("alone") +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) + drawn("beside-the-editor");
    const auto lines = run_script(script);
    for (const std::size_t nth : {0U, 1U}) {
        const std::string shown = reported(lines, label + ".text", nth);
        EXPECT_EQ(reported(lines, label + ".truncated", nth), "false") << "elided past its end: " << shown;
        EXPECT_TRUE(shown.ends_with(" → " + to)) << shown;
        EXPECT_TRUE(shown.starts_with("Com")) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TransferRouteWhole,
                         ::testing::Values(Screen{"pt", 1280, 720}, Screen{"fr", 1400, 800}, Screen{"de", 1920, 1080}),
                         screen_name);

// Each form the walk of every state opens or reaches, every view in it scrolled to its end:
// the last text, control or card of each view stands whole in it, above the editor's foot.
class FormEndsWhole : public walk::WalkTest, public ::testing::WithParamInterface<walk::Screen> {};

TEST_P(FormEndsWhole, EachFormScrolledToItsEndShowsItsLastLineWhole) {
    const walk::Screen screen = GetParam();
    const std::vector<std::string>& opened = walk::form_states();
    const std::size_t forms = opened.size() + walk::forms_reached_inside().size();
    const auto at_its_end = [&](const std::string& what) {
        if (std::ranges::find(opened, what) == opened.end() && !walk::forms_reached_inside().contains(what))
            return std::string();
        std::string name = std::string("form-end-") + screen.language + "-" + screen.name + "-" + what;
        std::ranges::replace(name, ' ', '-');
        return step({"scroll_to_ends"}) + step({"ends_whole", what}) + step({"shot", shot(name)});
    };
    const auto lines = run_script(walk::household_at_every_state(screen, at_its_end), {walk::exports_folder(root())});
    EXPECT_EQ(faults_of(lines, {"end_cut"}), "") << "a form's last line is cut at its end";
    EXPECT_EQ(labels_of(lines, "ends").size(), forms) << "a form of the walk was not reached";
}

INSTANTIATE_TEST_SUITE_P(Screens, FormEndsWhole,
                         ::testing::Values(walk::Screen{"fr", 1400, 800, "1", "1400x800"},
                                           walk::Screen{"es", 1280, 720, "1", "1280x720"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
