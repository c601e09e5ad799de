#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <utility>
#include <vector>

#include "main_window.hpp"

// The members of the window's interface that the accounts page (with its editor, its
// reconciliation panel, its account history and its balance chart) shares under generic
// names, named once by what they hold, as the page's host does on the QML side
// (ui/main_window/AccountsPageHost.qml).
namespace quillmoor::app::controllers::accounts_controller {

class AccountsView {
public:
    explicit AccountsView(MainWindow& window) : window_(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The accounts are being loaded (true until the first result) or a write of the page
    // runs: the editor's and the panel's actions wait.
    [[nodiscard]] bool busy() const { return window_.get_accounts_busy(); }
    void set_busy(bool busy) const { window_.set_accounts_busy(busy); }
    // A confirmed reconciliation no longer matches the entries of its account.
    [[nodiscard]] bool reconciliation_mismatch() const { return window_.get_accounts_flag(); }
    void set_reconciliation_mismatch(bool mismatch) const { window_.set_accounts_flag(mismatch); }

    // The dashboard's header figures, which the accounts' load fills. The window's names
    // do not say what they hold: header_total_text is the number of accounts (as text),
    // header_caption_text the balances summed per currency, and header_account_count whether
    // those balances are in more than one currency.
    [[nodiscard]] QString dashboard_account_count() const { return window_.get_header_total_text(); }
    static constexpr const char* dashboard_account_count_property = "header_total_text";
    [[nodiscard]] QString dashboard_balances() const { return window_.get_header_caption_text(); }
    [[nodiscard]] bool dashboard_several_currencies() const { return window_.get_header_account_count(); }
    static constexpr const char* dashboard_several_currencies_property = "header_account_count";
    void set_dashboard_figures(const QString& account_count, const QString& balances, bool several_currencies) const {
        window_.set_header_total_text(account_count);
        window_.set_header_caption_text(balances);
        window_.set_header_account_count(several_currencies);
    }

    // The account editor is open (for a new account or a loaded one); the handler runs
    // when it opens or closes.
    [[nodiscard]] bool editor_open() const { return window_.get_account_editor_mode(); }
    void set_editor_open(bool open) const { window_.set_account_editor_mode(open); }
    template <typename Handler>
    void on_editor_open_changed(Handler handler) const {
        QObject::connect(&window_, &MainWindow::account_editor_mode_changed, &window_, std::move(handler));
    }
    // The edited account's currency is locked (rows that carry amounts name it).
    [[nodiscard]] bool currency_locked() const { return window_.get_account_editor_flag_a(); }
    void set_currency_locked(bool locked) const { window_.set_account_editor_flag_a(locked); }
    // Its opening is locked (a reconciliation confirms the account): save leaves the
    // opening balance alone.
    [[nodiscard]] bool opening_locked() const { return window_.get_account_editor_flag_b(); }
    void set_opening_locked(bool locked) const { window_.set_account_editor_flag_b(locked); }

    // The reconciliation panel is open; the handler runs when it opens or closes.
    [[nodiscard]] bool reconciliation_open() const { return window_.get_reconciliation_dialog_mode(); }
    void set_reconciliation_open(bool open) const { window_.set_reconciliation_dialog_mode(open); }
    template <typename Handler>
    void on_reconciliation_open_changed(Handler handler) const {
        QObject::connect(&window_, &MainWindow::reconciliation_dialog_mode_changed, &window_, std::move(handler));
    }
    // The panel's account: index in the account choices (the rows of the accounts table).
    [[nodiscard]] int reconciliation_account_index() const { return window_.get_accounts_page_choice(); }
    void set_reconciliation_account_index(int index) const { window_.set_accounts_page_choice(index); }
    // The statement balance as typed; the handler runs at each change.
    [[nodiscard]] QString statement_balance_text() const { return window_.get_reconciliation_input_text(); }
    void set_statement_balance_text(const QString& text) const { window_.set_reconciliation_input_text(text); }
    // The statement balance as the bank line shows it.
    [[nodiscard]] QString statement_line_text() const { return window_.get_reconciliation_statement_text(); }
    void set_statement_line_text(const QString& text) const { window_.set_reconciliation_statement_text(text); }
    template <typename Handler>
    void on_statement_account_changed(Handler handler) const {
        QObject::connect(&window_, &MainWindow::accounts_page_choice_changed, &window_, std::move(handler));
    }
    template <typename Handler>
    void on_statement_balance_changed(Handler handler) const {
        QObject::connect(&window_, &MainWindow::reconciliation_input_text_changed, &window_, std::move(handler));
    }
    // The last check's figures: the balance computed from the entries up to the statement
    // date, and the statement minus that balance ("—" until computed).
    [[nodiscard]] QString computed_balance_text() const { return window_.get_reconciliation_amount_a(); }
    static constexpr const char* computed_balance_property = "reconciliation_amount_a";
    [[nodiscard]] QString difference_text() const { return window_.get_reconciliation_amount_b(); }
    static constexpr const char* difference_property = "reconciliation_amount_b";
    void set_check_figures(const QString& computed_balance, const QString& difference) const {
        window_.set_reconciliation_amount_a(computed_balance);
        window_.set_reconciliation_amount_b(difference);
    }
    // The last check was balanced: "Confirmer" records it.
    [[nodiscard]] bool balanced() const { return window_.get_reconciliation_state(); }
    static constexpr const char* balanced_property = "reconciliation_state";
    void set_balanced(bool balanced) const { window_.set_reconciliation_state(balanced); }

    // The account history's type label ("Courant"); the window's name speaks of a range.
    [[nodiscard]] QString history_type_label() const { return window_.get_account_history_range_label(); }
    void set_history_type_label(const QString& label) const { window_.set_account_history_range_label(label); }
    // The history could not be built from the account's first entry.
    [[nodiscard]] bool history_partial() const { return window_.get_account_history_flag_a(); }
    void set_history_partial(bool partial) const { window_.set_account_history_flag_a(partial); }
    // Posted entries of the account are dated after today.
    [[nodiscard]] bool history_future_entries() const { return window_.get_account_history_flag_b(); }
    void set_history_future_entries(bool future) const { window_.set_account_history_flag_b(future); }
    // The history's step line ("M x y H x V y ..." in thousandths of the plot).
    void set_history_path(const QString& path) const { window_.set_account_history_chart_text(path); }

    // The balance chart's currency choice: the currency codes offered, and the index of the
    // chosen one.
    [[nodiscard]] RecordListModel* chart_currencies() const { return window_.get_balance_chart_labels(); }
    static constexpr const char* chart_currencies_property = "balance_chart_labels";
    void set_chart_currencies(std::vector<QString> codes) const { window_.set_balance_chart_labels(std::move(codes)); }
    [[nodiscard]] int chart_currency_index() const { return window_.get_balance_chart_choice(); }
    void set_chart_currency_index(int index) const { window_.set_balance_chart_choice(index); }
    // A point of the chart has no balance (an account opened later).
    [[nodiscard]] bool chart_partial() const { return window_.get_balance_chart_flag(); }
    void set_chart_partial(bool partial) const { window_.set_balance_chart_flag(partial); }
    // The accounts that open within the period, as the partial-history note names them.
    [[nodiscard]] QString chart_opened() const { return window_.get_balance_chart_opened_text(); }
    void set_chart_opened(const QString& accounts) const { window_.set_balance_chart_opened_text(accounts); }
    // What the chart draws: the line through its known points (one record, which the page
    // does not read), its bars, its amount axis and its time axis.
    [[nodiscard]] RecordListModel* chart_line() const { return window_.get_balance_chart_series_b(); }
    void set_chart_line(std::vector<ChartBarData> line) const { window_.set_balance_chart_series_b(std::move(line)); }
    [[nodiscard]] RecordListModel* chart_bars() const { return window_.get_balance_chart_series_c(); }
    static constexpr const char* chart_bars_property = "balance_chart_series_c";
    void set_chart_bars(std::vector<ChartTickData> bars) const { window_.set_balance_chart_series_c(std::move(bars)); }
    [[nodiscard]] RecordListModel* chart_amount_axis() const { return window_.get_balance_chart_series_d(); }
    void set_chart_amount_axis(std::vector<ChartValueData> ticks) const {
        window_.set_balance_chart_series_d(std::move(ticks));
    }
    [[nodiscard]] RecordListModel* chart_time_axis() const { return window_.get_balance_chart_series_a(); }
    void set_chart_time_axis(std::vector<ChartValueData> labels) const {
        window_.set_balance_chart_series_a(std::move(labels));
    }
    // The balances at the start and the end of the period and the change between them.
    [[nodiscard]] QString chart_start_text() const { return window_.get_balance_chart_text_a(); }
    [[nodiscard]] QString chart_end_text() const { return window_.get_balance_chart_text_b(); }
    [[nodiscard]] QString chart_change_text() const { return window_.get_balance_chart_text_c(); }
    static constexpr const char* chart_change_property = "balance_chart_text_c";
    void set_chart_figures(const QString& start, const QString& end, const QString& change) const {
        window_.set_balance_chart_text_a(start);
        window_.set_balance_chart_text_b(end);
        window_.set_balance_chart_text_c(change);
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline AccountsView view(MainWindow& window) { return AccountsView{window}; }

}  // namespace quillmoor::app::controllers::accounts_controller
