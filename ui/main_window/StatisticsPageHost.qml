import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The analysis page in the main window's page area. The window's generic statistics names are
// paired with the page's roles here, once: the choices are linked both ways (so they outlive
// the page), everything else follows the window, and each pick is forwarded to the callback
// the statistics controllers handle. The window's names are its interface's and stay; the
// page's say what each holds. Two groups read as something else: `statistics_mortgage_*` is
// the category breakdown (its two donut cards, no loan's), `statistics_breakdown_a_*` and
// `_b_*` the expense and income trend cards, and `statistics_panel_a_*`/`_b_*` their picks.
StatisticsPage {
    id: page

    required property MainWindow mw

    objectName: "statistics_page"

    // The choices, card by card: the history's period, the cash card's account and period, the
    // page's currency, the breakdown's period, then each trend card's category, period and
    // sub-category.
    Binding on history_period_index { value: page.mw.statistics_history_period_index }
    onHistory_period_indexChanged: page.mw.statistics_history_period_index = page.history_period_index
    Binding on account_index { value: page.mw.statistics_analysis_account_index }
    onAccount_indexChanged: page.mw.statistics_analysis_account_index = page.account_index
    Binding on cash_period_index { value: page.mw.statistics_analysis_period_index }
    onCash_period_indexChanged: page.mw.statistics_analysis_period_index = page.cash_period_index
    Binding on currency_index { value: page.mw.statistics_choice_a_index }
    onCurrency_indexChanged: page.mw.statistics_choice_a_index = page.currency_index
    Binding on breakdown_period_index { value: page.mw.statistics_mortgage_period_index }
    onBreakdown_period_indexChanged: page.mw.statistics_mortgage_period_index = page.breakdown_period_index
    Binding on expense_trend_category_index { value: page.mw.statistics_choice_b_index }
    onExpense_trend_category_indexChanged: page.mw.statistics_choice_b_index = page.expense_trend_category_index
    Binding on expense_trend_period_index { value: page.mw.statistics_breakdown_a_period_index }
    onExpense_trend_period_indexChanged: page.mw.statistics_breakdown_a_period_index = page.expense_trend_period_index
    Binding on expense_trend_subcategory_index { value: page.mw.statistics_choice_c_index }
    onExpense_trend_subcategory_indexChanged: page.mw.statistics_choice_c_index = page.expense_trend_subcategory_index
    Binding on income_trend_category_index { value: page.mw.statistics_choice_d_index }
    onIncome_trend_category_indexChanged: page.mw.statistics_choice_d_index = page.income_trend_category_index
    Binding on income_trend_period_index { value: page.mw.statistics_breakdown_b_period_index }
    onIncome_trend_period_indexChanged: page.mw.statistics_breakdown_b_period_index = page.income_trend_period_index
    Binding on income_trend_subcategory_index { value: page.mw.statistics_choice_e_index }
    onIncome_trend_subcategory_indexChanged: page.mw.statistics_choice_e_index = page.income_trend_subcategory_index

    // The income-expense balance history card.
    history_label_width: page.mw.statistics_history_label_width
    history_bars: page.mw.statistics_history_series_a
    history_current_period: page.mw.statistics_history_current_period
    history_month_labels: page.mw.statistics_history_series_b
    history_message: page.mw.statistics_history_status_text
    history_busy: page.mw.statistics_history_busy
    history_note_visible: page.mw.statistics_history_flag
    history_value_ticks: page.mw.statistics_history_series_c
    history_zero_y: page.mw.statistics_history_extent
    // The cash balance card, and the page's currencies.
    account_choices: page.mw.statistics_analysis_accounts
    cash_date_axis: page.mw.statistics_analysis_series_a
    cash_line: page.mw.statistics_analysis_series_b
    cash_change_text: page.mw.statistics_cash_change_text
    cash_closing_text: page.mw.statistics_cash_closing_text
    cash_busy: page.mw.statistics_analysis_busy
    cash_status_text: page.mw.statistics_analysis_status_text
    cash_partial: page.mw.statistics_cash_flag
    cash_opened_text: page.mw.statistics_cash_opened_text
    cash_markers: page.mw.statistics_analysis_series_c
    cash_opening_text: page.mw.statistics_cash_opening_text
    cash_value_axis: page.mw.statistics_analysis_series_d
    cash_zero_y: page.mw.statistics_analysis_value_a
    currency_choices: page.mw.statistics_choices_a
    // The category breakdown: the expenses card, the income card and its donut, and the page's
    // partial-history badge.
    expense_breakdown_message: page.mw.statistics_mortgage_text_a
    expense_breakdown_rows: page.mw.statistics_mortgage_rows_a
    income_breakdown_rows: page.mw.statistics_mortgage_rows_b
    income_breakdown_message: page.mw.statistics_mortgage_text_b
    breakdown_busy: page.mw.statistics_mortgage_busy
    breakdown_total_text: page.mw.statistics_mortgage_text_c
    breakdown_flag: page.mw.statistics_mortgage_flag_a
    partial_history: page.mw.statistics_mortgage_flag_b
    // The expense trend card.
    expense_trend_label_width: page.mw.statistics_breakdown_a_label_width
    expense_trend_categories: page.mw.statistics_choices_b
    expense_trend_current_period: page.mw.statistics_breakdown_a_current_period
    expense_trend_period_labels: page.mw.statistics_breakdown_a_values
    expense_trend_line: page.mw.statistics_breakdown_a_bars
    expense_trend_message: page.mw.statistics_breakdown_a_status_text
    expense_trend_busy: page.mw.statistics_breakdown_a_busy
    expense_trend_note_shown: page.mw.statistics_breakdown_a_flag
    expense_trend_bars: page.mw.statistics_breakdown_a_ticks
    expense_trend_subcategories: page.mw.statistics_choices_c
    expense_trend_value_ticks: page.mw.statistics_breakdown_a_labels
    expense_trend_zero_y: page.mw.statistics_breakdown_a_extent
    // The income trend card.
    income_trend_label_width: page.mw.statistics_breakdown_b_label_width
    income_trend_categories: page.mw.statistics_choices_d
    income_trend_current_period: page.mw.statistics_breakdown_b_current_period
    income_trend_period_labels: page.mw.statistics_breakdown_b_values
    income_trend_line: page.mw.statistics_breakdown_b_bars
    income_trend_message: page.mw.statistics_breakdown_b_status_text
    income_trend_busy: page.mw.statistics_breakdown_b_busy
    income_trend_note_shown: page.mw.statistics_breakdown_b_flag
    income_trend_bars: page.mw.statistics_breakdown_b_ticks
    income_trend_subcategories: page.mw.statistics_choices_e
    income_trend_value_ticks: page.mw.statistics_breakdown_b_labels
    income_trend_zero_y: page.mw.statistics_breakdown_b_extent

    // Each pick asks its card's answer again.
    onHistory_period_changed: page.mw.load_statistics_history()
    onBreakdown_period_changed: page.mw.load_mortgage_statistics()
    onCash_filter_changed: page.mw.refresh_statistics_analysis()
    onCurrency_changed: page.mw.reload_statistics()
    onExpense_trend_category_changed: page.mw.statistics_panel_a_choices()
    onExpense_trend_period_changed: page.mw.statistics_panel_a_changed_alt()
    onExpense_trend_subcategory_changed: page.mw.statistics_panel_a_changed()
    onIncome_trend_category_changed: page.mw.statistics_panel_b_choices()
    onIncome_trend_period_changed: page.mw.statistics_panel_b_changed_alt()
    onIncome_trend_subcategory_changed: page.mw.statistics_panel_b_changed()
}
