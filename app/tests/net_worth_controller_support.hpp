/*
 * Gives the net-worth tests a controller wired to a window without a real interface and to a data
 * file that already holds an owner and an account. Tests put data in through the services or SQL,
 * trigger the controller through the window's calls, let the manual runner finish the work, and
 * then read the results back from the window's models and status text. Data stored directly
 * reaches the page only with a later load. SetUp must have run first, since the helpers use the
 * ids it records.
 */
#pragma once

// The net-worth controller under test: a data file with a household, one person and one
// account, the bare interface object and the manual runner.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/net_worth_controller.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "format.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::app {

namespace texts = controllers::net_worth_controller;
using controllers::NetWorthController;

// The text must be a valid ISO date such as 2024-06-15, because the parsed result is used without
// a check.
inline domain::CalendarDate day(std::string_view text) { return *domain::CalendarDate::parse_iso(text); }
inline domain::Currency eur_code() { return *domain::Currency::parse("EUR"); }

class NetWorthControllerTest : public testing::ControllerTest {
protected:
    // The base class goes first, as the data file and window used below come from it. The
    // controller is created last, when the household, the person, the account and the window's
    // state are all in place.
    void SetUp() override {
        ControllerTest::SetUp();
        // The locale is shared by the whole process, so it is reset here in case an earlier test
        // left another one.
        format::set_current_locale(0);
        auto household = application::household_service::create_household(database(), "Foyer");
        ASSERT_TRUE(household);
        household_ = household->id().to_string();
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id().to_string();
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('a0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Courant', 'checking', 'EUR')");
        // clang-format on
        run_sql("INSERT INTO account_owners VALUES ('a0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
        // These requests to other parts of the window get handlers that do nothing, which keeps
        // the tests to the net-worth page.
        window().on_load_accounts([] {});
        window().on_refresh_dashboard([] {});
        window().on_reload_transactions([] {});
        window().set_current_page(MainWindow::Page::net_worth);
        // The date is read through the member at each call, so a test can change today_ after
        // SetUp and the controller will see it.
        controller_.emplace(context(), database(), [this] { return today_; });
        controller_->register_callbacks();
    }

    // Runs every job and every posted result until nothing is left.
    void settle() { runner().run_until_idle(); }
    // Returns only when no job or posted result is left, so the caller can read the page right
    // away.
    void load() {
        window().load_net_worth();
        settle();
    }

    // Stores through the service and starts no load. The value is in cents, so 25000000 is 250
    // 000,00, and it is dated 1 January 2024.
    domain::Asset stored_asset(std::string_view name, domain::AssetKind kind, std::int64_t value) {
        auto asset =
            application::asset_service::create_asset(database(), {.name = std::string{name},
                                                                  .kind = kind,
                                                                  .currency = eur_code(),
                                                                  .acquisition_date = std::nullopt,
                                                                  .acquisition_cost = std::nullopt,
                                                                  .valuation_date = day("2024-01-01"),
                                                                  .initial_value = domain::Money{eur_code(), value},
                                                                  .owners = {*domain::EntityId::parse(ann_)}});
        EXPECT_TRUE(asset) << asset.error().debug();
        return *asset;
    }

    // A movement of `amount` cents between the household's first account and `fund`, through
    // the service.
    application::Result<domain::FinancialAssetMovement> fund_movement(const domain::Asset& fund, const char* date,
                                                                      std::int64_t amount, std::string label) {
        // A new operation key is generated at each call. The result is handed back unchecked, so
        // the caller has to test it.
        return application::financial_asset_service::record_movement(
            database(), {.household_id = *domain::EntityId::parse(household_),
                         .asset_id = fund.id(),
                         .account_id = *domain::EntityId::parse("a0000000-0000-4000-8000-000000000001"),
                         .effective_date = day(date),
                         .amount = domain::Money{eur_code(), amount},
                         .label = std::move(label),
                         .operation_key = domain::EntityId::generate(),
                         .correction_of = std::nullopt});
    }

    // The window's members that the page and the loan editor share under generic names.
    texts::NetWorthView page() { return texts::view(window()); }
    texts::LoanEditorView loan() { return texts::loan_editor_view(window()); }

    std::string status() { return window().get_net_worth_status_text().toStdString(); }
    // Names in the order the page lists them; a missing model gives an empty list.
    std::vector<std::string> asset_names() {
        std::vector<std::string> names;
        const RecordListModel* model = window().get_net_worth_assets();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            names.push_back(model->row<AssetData>(i).name.toStdString());
        }
        return names;
    }
    // The count is cast to text because the helper returns strings. An aggregate without grouping
    // yields exactly one row, so the first element exists even for an empty table.
    std::string count(const std::string& table) {
        return column("SELECT CAST(count(*) AS TEXT) AS v FROM " + table)[0];
    }
    // Sends the fields as raw text, as a form would, so that unreadable input can be tried too. It
    // does not settle; the caller decides when the work runs.
    void create(const std::string& currency, const std::string& acquired, const std::string& cost,
                const std::string& valued, const std::string& value, int kind = 0) {
        window().create_asset(QStringLiteral("Maison"), kind, QString::fromStdString(currency),
                              QString::fromStdString(acquired), QString::fromStdString(cost),
                              QString::fromStdString(valued), QString::fromStdString(value));
    }

    // The controller's today; a case may move it.
    domain::CalendarDate today_ = day("2024-06-15");
    // Both ids are kept as text, ready to be put into SQL, and are parsed again where a service
    // needs them.
    std::string household_;
    std::string ann_;
    // Optional so that it can be built in SetUp instead of with the fixture. Being the last member
    // it is destroyed first, while today_, which its clock reads, still exists.
    std::optional<NetWorthController> controller_;
};

}  // namespace quillmoor::app
