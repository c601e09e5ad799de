// The lines of the pages' list cards seen whole: a card is as tall as its lines where the page
// has the room, the page scrolling for them, so that the wheel over the page brings every line
// of a card into view whole, in the five languages at 1280 × 720 and at display scale 1.5.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;

// Every list card of the program, by the file that places it and the card's objectName, and
// where it is not walked here, which walk reads it and why.
struct ListCard {
    const char* file;
    const char* card;
    const char* walked_elsewhere;
};
const std::vector<ListCard>& list_cards() {
    static const std::vector<ListCard> cards = {
        {"net_worth/NetWorthOverview.qml", "list_card_top_assets", nullptr},
        {"net_worth/NetWorthOverview.qml", "list_card_top_liabilities",
         "walked by tst_net_worth_overview.qml: more debts than a wide tab has room for, and a coming "
         "mortgage's line whole in German"},
        {"net_worth/NetWorthOverview.qml", "list_card_loans",
         "walked by tst_net_worth_overview.qml: more loans than a wide tab has room for, and a coming "
         "mortgage's line whole in German"},
        {"dashboard/DashboardPage.qml", "upcoming_card",
         "as tall as its lines: walked by tst_dashboard_page.qml, every line whole and the payments not "
         "listed counted"},
        {"dashboard/DashboardPage.qml", "budgets_card",
         "as tall as its lines: walked by tst_dashboard_page.qml, every line whole and the lines not "
         "listed counted"},
    };
    return cards;
}

// The list cards written in the screens' files: the file, and the card's objectName where it is
// written whole (a card of a Repeater names itself from its model).
std::multimap<std::string, std::string> written_list_cards() {
    const std::regex opens(R"(^\s*(delegate:\s*)?DashboardListCard\s*\{)");
    const std::regex named(R"re(^\s*objectName:\s*"([A-Za-z0-9_]+)"\s*$)re");
    std::multimap<std::string, std::string> written;
    for (const QmlSource& source : screen_sources()) {
        const std::vector<std::string>& lines = source.lines;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (!std::regex_search(lines[at], opens)) continue;
            std::string name;
            for (std::size_t next = at + 1; next < lines.size() && next < at + 8; ++next) {
                std::smatch match;
                if (std::regex_search(lines[next], match, named)) {
                    name = match[1];
                    break;
                }
            }
            written.emplace(source.file, name);
        }
    }
    return written;
}

// Every list card written in a screen's file has its row, and every row names a card written
// there: a card added without its row fails.
TEST(CardLinesWalk, EveryListCardHasItsRow) {
    const auto written = written_list_cards();
    EXPECT_FALSE(written.empty()) << "no list card found under " << QUILLMOOR_UI_SOURCE_DIR;
    for (const auto& [file, name] : written) {
        const bool has_row = std::ranges::any_of(
            list_cards(), [&](const ListCard& row) { return row.file == file && (name.empty() || row.card == name); });
        EXPECT_TRUE(has_row) << "the list card " << (name.empty() ? "(named by its model)" : name) << " of " << file
                             << " has no row";
    }
    for (const ListCard& row : list_cards()) {
        EXPECT_TRUE(written.contains(row.file)) << row.card << ": no list card written in " << row.file;
    }
}

class CardLinesWalkTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    static constexpr int kAssets = 5;
    static constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";

    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        const std::string home = column(data_file_, "SELECT id FROM households").at(0);
        sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home + "', 'Ann')");
        for (int i = 1; i <= kAssets; ++i) {
            const std::string id = "d000000" + std::to_string(i) + "-0000-4000-8000-000000000001";
            // clang-format off
            sql("INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, "
                "archived, kind) VALUES ('" + id + "', '" + home + "', '" + asset_name(i) + "', 'EUR', NULL, NULL, "
                "0, 'real_estate')");
            sql("INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES ('" + id + "', '" + kAnn +
                "', 0)");
            sql("INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES "
                "('e000000" + std::to_string(i) + "-0000-4000-8000-000000000001', '" + id + "', '2025-01-01', " +
                std::to_string((kAssets + 1 - i) * 10000000) + ", 'EUR')");
            // clang-format on
        }
    }
    // Names long enough to take two lines or more in every card: a card sized for lines of one
    // line each would cut them.
    static std::string asset_name(int i) {
        return "Résidence secondaire de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-de-Provence " +
               std::to_string(i);
    }
};

// Each card walked here holds its lines at the least screens, however many lines their long
// names take: the page scrolls for them, not the card. The wheel over the page brings each line
// of the card into view whole (a line cut by the card's foot is never wholly in view), the card's
// own list stays at its top, and the last line shows its name whole beside its amount.
TEST_P(CardLinesWalkTest, EveryLineOfACardIsSeenWholeAsThePageScrolls) {
    const Screen& screen = GetParam();
    std::string script = step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                         step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"});
    std::vector<const ListCard*> walked;
    const auto line_label = [](const ListCard& card, int i) {
        return std::string{card.card} + " line " + std::to_string(i + 1);
    };
    for (const ListCard& card : list_cards()) {
        if (card.walked_elsewhere != nullptr) continue;
        walked.push_back(&card);
        const std::string path = "net_worth_overview/" + std::string{card.card};
        const std::string line = path + "/list_row_";
        const std::string last = line + std::to_string(kAssets - 1);
        script += step({"wait_item", line + "0"}) + step({"report_item", path, "lines_overflow"});
        for (int i = 0; i < kAssets; ++i) {
            script += step({"wheel_to", line_label(card, i), "net_worth_scroll", line + std::to_string(i)});
        }
        script += step({"report_item", last + "/list_row_title", "text"}) +
                  step({"report_item", last + "/list_row_title", "truncated"}) +
                  step({"report_item", last + "/list_row_amount", "text"}) +
                  step({"report_item", path + "/list_card_list", "contentY"});
    }
    const auto lines = run_script(script, scale_environment(screen.scale));

    const auto wheeled = labels_of(lines, "wheeled");
    std::string faults;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "unseen" && line.fields.size() >= 3)
            faults += "unseen " + line.fields[1] + ": " + line.fields.back() + "\n";
    }
    for (const ListCard* card : walked) {
        const std::string path = "net_worth_overview/" + std::string{card->card};
        const std::string last = path + "/list_row_" + std::to_string(kAssets - 1);
        for (int i = 0; i < kAssets; ++i) {
            if (!wheeled.contains(line_label(*card, i))) faults += line_label(*card, i) + " never seen whole\n";
        }
        const std::pair<std::string, std::string> expected[] = {
            {path + ".lines_overflow", "false"},
            {path + "/list_card_list.contentY", "0"},
            {last + "/list_row_title.text", asset_name(kAssets)},
            {last + "/list_row_title.truncated", "false"},
        };
        for (const auto& [name, value] : expected) {
            const std::string now = reported(lines, name);
            if (now != value) faults += name + " is \"" + now + "\", not \"" + value + "\"\n";
        }
        if (reported(lines, last + "/list_row_amount.text").empty()) faults += last + " shows no amount\n";
    }
    EXPECT_TRUE(faults.empty()) << faults << script_end(lines);
}

INSTANTIATE_TEST_SUITE_P(Screens, CardLinesWalkTest, ::testing::ValuesIn(walk::five_languages_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
