// The benchmarks and the checks on large files measure the household their shared
// generator writes; it must be one the program itself can hold. Opened through the
// services as the program opens a data file, its net-worth page lists the generated
// mortgage among the liabilities, owned by the household's person, with no inconsistency.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/net_worth_controller.hpp"
#include "ledger_history.hpp"
#include "quillmoor/domain/calendar_date.hpp"

namespace quillmoor::app {
namespace {

class GeneratedHouseholdTest : public testing::ControllerTest {};

TEST_F(GeneratedHouseholdTest, TheNetWorthPageShowsTheGeneratedMortgage) {
    {
        auto borrowed = database().acquire();
        ASSERT_TRUE(borrowed.has_value());
        // The smallest history of the shape: the monthly rent and loan payments and a few more.
        bench::ledger_history::fill(borrowed->get(), 2 * bench::ledger_history::kYears * 12 + 40);
    }
    window().set_current_page(MainWindow::Page::net_worth);
    controllers::NetWorthController controller{context(), database(),
                                               [] { return *domain::CalendarDate::parse_iso("2024-12-31"); }};
    controller.register_callbacks();
    window().load_net_worth();
    runner().run_until_idle();

    EXPECT_EQ(window().get_net_worth_status_text().toStdString(), "");
    const RecordListModel* liabilities = window().get_net_worth_liabilities();
    ASSERT_NE(liabilities, nullptr);
    ASSERT_EQ(liabilities->count(), 1);
    const auto house = liabilities->row<LiabilityData>(0);
    EXPECT_EQ(house.name.toStdString(), "House");
    EXPECT_TRUE(house.is_mortgage);
    EXPECT_EQ(house.owners.toStdString(), "Ann");
}

}  // namespace
}  // namespace quillmoor::app
