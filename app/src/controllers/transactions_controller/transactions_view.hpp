#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

#include "controllers/common/amount_sign.hpp"
#include "editor_values.hpp"
#include "main_window.hpp"

// The members of the window's interface that the Transactions page shares under generic
// names (picker_text_d, transfer_choice_a, ...), named once by what they hold, as the
// page's host does on the QML side (ui/main_window/TransactionsPageHost.qml). Controller
// code writes `view(window).set_split_remaining(...)`, never the generic name.
namespace quillmoor::app::controllers::transactions_controller {

// The editor's direction (its "editor_is_credit", common::EditorDirection) and status (its
// "editor_status_index"), as the page sends them with a save.
using common::EditorDirection;
enum class EditorStatus : int { QUILLMOOR_TRANSACTION_STATUSES(QUILLMOOR_ENUMERATOR) };

class TransactionsView {
public:
    explicit TransactionsView(MainWindow& window) : window_(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The editor's amount (without sign) and label as typed.
    [[nodiscard]] QString editor_amount() const { return window_.get_transaction_editor_text_a(); }
    void set_editor_amount(const QString& text) const { window_.set_transaction_editor_text_a(text); }
    [[nodiscard]] QString editor_label() const { return window_.get_transaction_editor_text_b(); }
    void set_editor_label(const QString& text) const { window_.set_transaction_editor_text_b(text); }
    // The stored accounts' names in the page state's order, without the filter's "all
    // accounts" line: the transaction editor's account (editor_account_index) and the
    // transfer's source account are indexes of this list.
    [[nodiscard]] RecordListModel* editor_accounts() const { return window_.get_transaction_filter_categories(); }
    void set_editor_accounts(std::vector<QString> labels) const {
        window_.set_transaction_filter_categories(std::move(labels));
    }

    // The split lines of the editor and their summary.
    [[nodiscard]] RecordListModel* split_line_rows() const { return window_.get_category_picker_items(); }
    void set_split_line_rows(std::vector<ChoiceData> rows) const { window_.set_category_picker_items(std::move(rows)); }
    [[nodiscard]] QString split_problem() const { return window_.get_picker_text_a(); }
    void set_split_problem(const QString& text) const { window_.set_picker_text_a(text); }
    [[nodiscard]] QString split_total() const { return window_.get_picker_text_b(); }
    void set_split_total(const QString& text) const { window_.set_picker_text_b(text); }
    [[nodiscard]] QString split_allocated() const { return window_.get_picker_text_c(); }
    void set_split_allocated(const QString& text) const { window_.set_picker_text_c(text); }
    [[nodiscard]] QString split_remaining() const { return window_.get_picker_text_d(); }
    void set_split_remaining(const QString& text) const { window_.set_picker_text_d(text); }
    static constexpr const char* split_remaining_property = "picker_text_d";
    [[nodiscard]] bool split_complete() const { return window_.get_picker_flag(); }
    void set_split_complete(bool complete) const { window_.set_picker_flag(complete); }
    static constexpr const char* split_complete_property = "picker_flag";
    // Add a line; remove the line at a row; a line's category or amount typed; the
    // editor's amount typed: each as the page sends it, and its handler.
    void split_line_added() const { window_.refresh_picker_a(); }
    void on_split_line_added(std::function<void()> handler) const { window_.on_refresh_picker_a(std::move(handler)); }
    void split_line_removed(int row) const { window_.refresh_picker_b(row); }
    void on_split_line_removed(std::function<void(int)> handler) const {
        window_.on_refresh_picker_b(std::move(handler));
    }
    void split_line_changed(int row, int category, const QString& amount) const {
        window_.refresh_picker_c(row, category, amount);
    }
    void on_split_line_changed(std::function<void(int, int, const QString&)> handler) const {
        window_.on_refresh_picker_c(std::move(handler));
    }
    void split_total_typed(const QString& text) const { window_.refresh_picker_d(text); }
    void on_split_total_typed(std::function<void(const QString&)> handler) const {
        window_.on_refresh_picker_d(std::move(handler));
    }

    // The category filter and the subcategory filter of the list.
    [[nodiscard]] RecordListModel* category_filter_entries() const { return window_.get_transaction_filter_a(); }
    void set_category_filter_entries(std::vector<QString> entries) const {
        window_.set_transaction_filter_a(std::move(entries));
    }
    [[nodiscard]] int category_filter_index() const { return window_.get_transaction_filter_a_index(); }
    void set_category_filter_index(int index) const { window_.set_transaction_filter_a_index(index); }
    [[nodiscard]] RecordListModel* subcategory_filter_entries() const { return window_.get_transaction_filter_b(); }
    void set_subcategory_filter_entries(std::vector<QString> entries) const {
        window_.set_transaction_filter_b(std::move(entries));
    }
    [[nodiscard]] int subcategory_filter_index() const { return window_.get_transaction_filter_b_index(); }
    void set_subcategory_filter_index(int index) const { window_.set_transaction_filter_b_index(index); }

    // The transfer editor: its source account (an index of the editors' accounts), the
    // destinations and assets it offers and the chosen ones, and its kind (a value of
    // TransferKinds).
    [[nodiscard]] int transfer_source_index() const { return window_.get_transfer_choice_b(); }
    void set_transfer_source_index(int index) const { window_.set_transfer_choice_b(index); }
    [[nodiscard]] RecordListModel* transfer_destinations() const { return window_.get_split_lines(); }
    void set_transfer_destinations(std::vector<QString> labels) const { window_.set_split_lines(std::move(labels)); }
    [[nodiscard]] int transfer_destination_index() const { return window_.get_transfer_choice_a(); }
    void set_transfer_destination_index(int index) const { window_.set_transfer_choice_a(index); }
    [[nodiscard]] RecordListModel* transfer_assets() const { return window_.get_split_choices(); }
    void set_transfer_assets(std::vector<QString> labels) const { window_.set_split_choices(std::move(labels)); }
    [[nodiscard]] int transfer_asset_index() const { return window_.get_transfer_choice_c(); }
    void set_transfer_asset_index(int index) const { window_.set_transfer_choice_c(index); }
    [[nodiscard]] int transfer_kind() const { return window_.get_transfer_choice_d(); }
    void set_transfer_kind(int kind) const { window_.set_transfer_choice_d(kind); }
    // The source account changed (its new index).
    void on_transfer_source_changed(std::function<void(int)> handler) const {
        window_.on_refresh_split_lines(std::move(handler));
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline TransactionsView view(MainWindow& window) { return TransactionsView{window}; }

}  // namespace quillmoor::app::controllers::transactions_controller
