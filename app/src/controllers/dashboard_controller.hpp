#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controllers/controller_context.hpp"
#include "controllers/dashboard_controller/dashboard_rows.hpp"
#include "quillmoor/application/dashboard_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"

// The dashboard: one refresh callback that reads every figure of the page in one job;
// only the newest request's result is shown. The account count and balances of the
// page's header belong to the accounts page, which writes them.
namespace quillmoor::app::controllers {

namespace dashboard {

// The dashboard's failure line, a key of the window's message table.
inline constexpr std::string_view load_failed_text = "Impossible de charger les indicateurs. Réessayez.";

// What one refresh reads, on the runtime.
using LoadFigures = std::function<application::Result<application::dashboard_service::DashboardFigures>(
    const storage::Database&, domain::CalendarDate today, const std::string& main_currency)>;

// The figures as the data file holds them.
[[nodiscard]] LoadFigures service_figures();

// What the page shows of one result: the texts, the empty page of a data file without
// household, or the failure line (the page keeps its last figures under it).
struct Outcome {
    std::optional<dashboard_rows::DashboardTexts> texts;
    QString failure;
};
[[nodiscard]] Outcome outcome_of(const application::Result<application::dashboard_service::DashboardFigures>& figures,
                                 const std::string& main_currency, DataLanguage language, std::uint8_t locale);

// Puts the texts on the window.
void show_texts(MainWindow& window, const dashboard_rows::DashboardTexts& texts);

}  // namespace dashboard

class DashboardController {
public:
    DashboardController(ControllerContext context, storage::Database database,
                        dashboard::LoadFigures load = dashboard::service_figures(),
                        std::function<domain::CalendarDate()> today = {});

    // Installs the handler of refresh_dashboard; nothing without the window.
    void register_callbacks() const;

    // The handler: marks the page loading and reads in the background. A request made
    // while one runs waits for it, and several such requests make one read: the result
    // shown is always that of a read started after the newest request.
    void refresh() const;

private:
    struct Queue {
        std::uint64_t requests = 0;  // UI thread only
        bool running = false;
        bool again = false;
        // The figures last shown and the main currency they were read in: a change of
        // language composes the page again from them.
        std::optional<application::Result<application::dashboard_service::DashboardFigures>> shown;
        std::string shown_currency;
    };
    void start(MainWindow& window) const;

    ControllerContext context_;
    storage::Database database_;
    dashboard::LoadFigures load_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace quillmoor::app::controllers
