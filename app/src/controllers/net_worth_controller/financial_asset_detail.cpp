// An asset's detail in the editor (its valuations, and for a financial asset its movements
// and tracked value) and the reversal of one of its movements.

#include "controllers/net_worth_controller/financial_asset_detail.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

namespace {

// What the editor shows of an asset once its detail is read.
struct Detail {
    std::vector<ValuationData> valuations;
    bool financial = false;
    std::vector<MovementData> movements;
    QString tracked_text;
    QString latest_text;
};

}  // namespace

void FinancialAssetDetail::open_financial_asset(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id) return;
    const domain::Asset* const cached = cached_asset(*id);
    MainWindow* const window = context_.window_here();
    if (cached == nullptr || window == nullptr) return;
    PageState& state = *state_;
    const std::uint64_t detail = ++state.latest_detail;
    if (state.detail_asset != *id) {
        // Another asset: nothing of the previous one stays under its title.
        state.detail_asset = *id;
        state.shown_movements.clear();
        ++state.editor_session;
        view(*window).set_editor_item_blocked(false);
        window->set_asset_valuations(std::vector<ValuationData>{});
        window->set_financial_asset_movements(std::vector<MovementData>{});
        window->set_financial_asset_tracked_value_text(QString());
        window->set_financial_asset_last_valuation_text(QString());
        window->set_asset_valuation_date(text_of(format::format_date(today_())));
        window->set_asset_valuation_amount(QString());
        window->set_net_worth_status_text(QString());
    }
    view(*window).set_editor_asset_id(id_text(*id));
    // A liability the last load links to the asset: its deletion is said impossible in the
    // question itself, before anything is pressed.
    const auto linked = std::ranges::find_if(
        state.liabilities, [&](const domain::Liability& liability) { return liability.linked_asset_id() == *id; });
    view(*window).set_editor_asset_linked_by(linked == state.liabilities.end() ? QString() : text_of(linked->name()));
    view(*window).set_editor_item_name(text_of(cached->name()));
    view(*window).set_editor_item_is_mortgage(false);
    view(*window).set_asset_is_financial(cached->kind() == domain::AssetKind::FinancialAsset);
    view(*window).set_editor_mode(EditorMode::asset);
    const DataLanguage language = window->language();
    context_.runner->spawn([self = *this, asset = *cached, accounts = state.accounts, detail, language] {
        namespace fas = application::financial_asset_service;
        const CalendarDate today = self.today_();
        application::Result<Detail> result = [&]() -> application::Result<Detail> {
            Detail shown;
            if (asset.kind() != domain::AssetKind::FinancialAsset) {
                auto valuations = application::asset_service::list_valuations(self.database_, asset.id());
                if (!valuations) return std::unexpected(std::move(valuations.error()));
                shown.valuations = valuation_rows(*valuations);
                return shown;
            }
            auto loaded = fas::movement_detail(self.database_, asset.household_id(), asset.id(), today);
            if (!loaded) return std::unexpected(std::move(loaded.error()));
            shown.financial = true;
            shown.valuations = valuation_rows(loaded->events);
            shown.movements = movement_rows(loaded->movements, accounts, language);
            shown.tracked_text =
                loaded->tracked_value
                    ? text_of(format::format_money(loaded->tracked_value->amount_minor,
                                                   loaded->tracked_value->currency.code(), format::current_locale()))
                    : QStringLiteral("—");
            shown.latest_text = latest_valuation_text(loaded->events, today);
            return shown;
        }();
        self.context_.post([self, result = std::move(result), detail, id = id_text(asset.id())](MainWindow& window) {
            if (detail != self.state_->latest_detail || view(window).editor_asset_id() != id) return;
            if (!result) {
                self.refuse(window, detail_failed_text);
                return;
            }
            self.state_->shown_movements.clear();
            for (const auto& row : result->movements) self.state_->shown_movements.push_back(row.id);
            window.set_asset_valuations(result->valuations);
            view(window).set_asset_is_financial(result->financial);
            window.set_financial_asset_movements(result->movements);
            // Its movements keep a fund in the data file: the delete question says so beforehand.
            view(window).set_editor_item_blocked(!result->movements.empty());
            window.set_financial_asset_tracked_value_text(result->tracked_text);
            window.set_financial_asset_last_valuation_text(result->latest_text);
        });
    });
}

void FinancialAssetDetail::reverse_movement(const QString& movement_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto asset_id = id_of(view(*window).editor_asset_id());
    const auto movement = id_of(movement_id);
    if (!asset_id || !movement) return;
    const domain::Asset* const asset = cached_asset(*asset_id);
    if (asset == nullptr) return;
    PageState& state = *state_;
    // Only a movement the open asset's panel lists: a confirmation left over from another
    // asset must not reverse that asset's movement.
    if (state.detail_asset != *asset_id ||
        std::ranges::find(state.shown_movements, id_text(*movement)) == state.shown_movements.end()) {
        return;
    }
    // The same key would answer a second request with the first one's movement; one at a time is enough.
    if (std::ranges::find(state.reversing, *movement) != state.reversing.end()) return;
    if (state.reversed_movement == *movement) return;
    state.reversing.push_back(*movement);
    const EntityId key = reversal_operation_key(state.reversal_keys, *movement);
    context_.runner->spawn(
        [self = *this, household = asset->household_id(), asset = *asset_id, movement = *movement, key] {
            auto reversed =
                application::financial_asset_service::reverse_movement(self.database_, household, asset, movement, key);
            const std::optional<ApplicationError> error = failure_of(reversed);
            self.context_.post([self, error, movement](MainWindow& window) {
                PageState& state = *self.state_;
                std::erase(state.reversing, movement);
                if (error) {
                    self.refuse(window, *error, reversal_error_text, reversal_error_fields);
                    return;
                }
                state.reversal_keys.erase(movement);
                state.reversed_movement = movement;
                // A reversal is a posted transfer on an account: every ledger figure moves, the asset's included.
                self.after_own_write(window, refresh::Change::ledger);
            });
        });
}

}  // namespace quillmoor::app::controllers::net_worth_controller
