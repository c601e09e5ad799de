#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

#include "controllers/common/net_worth_opening.hpp"
#include "main_window.hpp"

// The members of the window's interface that the net-worth page shares under names that
// do not say what they hold (net_worth_composition_a, asset_history_flag, ...), named once
// by what they hold, as the page's host does on the QML side
// (ui/main_window/NetWorthPageHost.qml). The loan editor's are in loan_editor_view.hpp.
namespace quillmoor::app::controllers::net_worth_controller {

// What the editor docked beside the management tables shows.
using EditorMode = common::NetWorthEditorMode;

class NetWorthView {
public:
    explicit NetWorthView(MainWindow& window) : window_(window) {}

    [[nodiscard]] EditorMode editor_mode() const {
        return static_cast<EditorMode>(window_.get_net_worth_editor_mode());
    }
    void set_editor_mode(EditorMode mode) const { window_.set_net_worth_editor_mode(static_cast<int>(mode)); }

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The asset and the liability open in the editor (empty when none). The delete
    // confirmation deletes the same item, hence the window's names.
    [[nodiscard]] QString editor_asset_id() const { return window_.get_net_worth_delete_asset_id(); }
    void set_editor_asset_id(const QString& id) const { window_.set_net_worth_delete_asset_id(id); }
    [[nodiscard]] QString editor_liability_id() const { return window_.get_net_worth_delete_liability_id(); }
    void set_editor_liability_id(const QString& id) const { window_.set_net_worth_delete_liability_id(id); }
    // The name of the item open, and whether it is a loan: the delete confirmation's title.
    [[nodiscard]] QString editor_item_name() const { return window_.get_net_worth_delete_name(); }
    void set_editor_item_name(const QString& name) const { window_.set_net_worth_delete_name(name); }
    [[nodiscard]] bool editor_item_is_mortgage() const { return window_.get_net_worth_delete_is_mortgage(); }
    void set_editor_item_is_mortgage(bool mortgage) const { window_.set_net_worth_delete_is_mortgage(mortgage); }
    [[nodiscard]] bool editor_item_blocked() const { return window_.get_net_worth_delete_blocked(); }
    void set_editor_item_blocked(bool blocked) const { window_.set_net_worth_delete_blocked(blocked); }
    // A liability linked to the asset open keeps it in the data file: the question names it.
    [[nodiscard]] QString editor_asset_linked_by() const { return window_.get_net_worth_delete_linked_liability(); }
    void set_editor_asset_linked_by(const QString& name) const { window_.set_net_worth_delete_linked_liability(name); }

    // The page is being loaded.
    [[nodiscard]] bool page_busy() const { return window_.get_net_worth_busy(); }
    void set_page_busy(bool busy) const { window_.set_net_worth_busy(busy); }
    // The loan forms wait (a mortgage load, a liability write or valuation, or a schedule's
    // projection runs); the asset forms wait (an asset write runs).
    [[nodiscard]] bool liability_busy() const { return window_.get_mortgage_form_busy(); }
    void set_liability_busy(bool busy) const { window_.set_mortgage_form_busy(busy); }
    [[nodiscard]] bool asset_busy() const { return window_.get_asset_form_busy(); }
    void set_asset_busy(bool busy) const { window_.set_asset_form_busy(busy); }

    // The overview: each currency's headline figures and its chart card, the loans, top
    // assets and top liabilities cards, and the currency shown first.
    [[nodiscard]] RecordListModel* summaries() const { return window_.get_net_worth_trend(); }
    void set_summaries(std::vector<NetWorthSummaryData> rows) const { window_.set_net_worth_trend(std::move(rows)); }
    [[nodiscard]] RecordListModel* chart_cards() const { return window_.get_net_worth_items(); }
    void set_chart_cards(std::vector<NetWorthItemData> rows) const { window_.set_net_worth_items(std::move(rows)); }
    void set_loans(std::vector<CompositionData> rows) const { window_.set_net_worth_composition_a(std::move(rows)); }
    [[nodiscard]] RecordListModel* top_assets() const { return window_.get_net_worth_composition_b(); }
    void set_top_assets(std::vector<CompositionData> rows) const {
        window_.set_net_worth_composition_b(std::move(rows));
    }
    void set_top_liabilities(std::vector<CompositionData> rows) const {
        window_.set_net_worth_composition_c(std::move(rows));
    }
    [[nodiscard]] QString primary_currency() const { return window_.get_net_worth_overview_text(); }
    void set_primary_currency(const QString& code) const { window_.set_net_worth_overview_text(code); }

    // The asset open in the valuation panel is a financial asset: the panel adds its tracked
    // value and its movements.
    [[nodiscard]] bool asset_is_financial() const { return window_.get_financial_asset_flag(); }
    static constexpr const char* asset_is_financial_property = "financial_asset_flag";
    void set_asset_is_financial(bool financial) const { window_.set_financial_asset_flag(financial); }

    // The value history dialog: loading, partial (it starts after the acquisition or misses
    // early values), the asset's currency, the change in percent, the chart's step path on
    // a 0-1000 grid and its value-axis labels.
    [[nodiscard]] bool history_busy() const { return window_.get_asset_history_busy(); }
    void set_history_busy(bool busy) const { window_.set_asset_history_busy(busy); }
    [[nodiscard]] bool history_partial() const { return window_.get_asset_history_flag(); }
    void set_history_partial(bool partial) const { window_.set_asset_history_flag(partial); }
    void set_history_currency(const QString& code) const { window_.set_asset_history_detail_text(code); }
    void set_history_change_percent(const QString& text) const { window_.set_asset_history_text_b(text); }
    void set_history_axis(const QString& top, const QString& middle, const QString& bottom) const {
        window_.set_asset_history_axis_text_a(top);
        window_.set_asset_history_axis_text_b(middle);
        window_.set_asset_history_axis_text_c(bottom);
    }

    // What the page asks under other names: a person ticked in the asset form's owners or in
    // the liability form's, and a liability archived (its id).
    void on_asset_owner_toggled(std::function<void(const QString&)> handler) const {
        window_.on_select_owner(std::move(handler));
    }
    void on_liability_owner_toggled(std::function<void(const QString&)> handler) const {
        window_.on_deselect_owner(std::move(handler));
    }
    void on_archive_liability(std::function<void(const QString&)> handler) const {
        window_.on_save_mortgage(std::move(handler));
    }
    // The same requests raised as the page raises them.
    void toggle_asset_owner(const QString& person_id) const { window_.select_owner(person_id); }
    void toggle_liability_owner(const QString& person_id) const { window_.deselect_owner(person_id); }
    void archive_liability(const QString& liability_id) const { window_.save_mortgage(liability_id); }

private:
    MainWindow& window_;
};

[[nodiscard]] inline NetWorthView view(MainWindow& window) { return NetWorthView{window}; }

}  // namespace quillmoor::app::controllers::net_worth_controller
