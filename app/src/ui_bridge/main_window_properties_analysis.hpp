#pragma once

// Properties and list models of the analysis page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// The names are fixed by the window's interface: generic where it is (`_a`, `_series_b`,
// `_flag`), and two groups named for another thing than they hold; each group's note below says
// what its members hold. The page's host (StatisticsPageHost.qml) pairs each with a role of the
// page named by what it holds, and the controllers reach them through views that name them so
// too (statistics_view.hpp, statistics_trend_view.hpp).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_ANALYSIS(VALUE, LIST) \
    /* The cash balance card: statistics_analysis_* and statistics_cash_* (its chart, its summary, its account and period choices); then the page's currency choice, statistics_choices_a. */ \
    VALUE(int, statistics_analysis_account_index, 0) /* selected account of the cash balance analysis (index in statistics_analysis_accounts); edited on the analysis page */ \
    LIST(QString, statistics_analysis_accounts, {}) /* account choices ("Tous les comptes" first) */ \
    LIST(ChartValueData, statistics_analysis_series_a, {}) /* cash balance chart: x-axis date labels ("%m/%y"), value = x in thousandths of the plot */ \
    VALUE(QString, statistics_cash_change_text, QString()) /* "Variation" figure of the cash balance summary */ \
    VALUE(QString, statistics_cash_closing_text, QString()) /* "Solde final" figure of the cash balance summary */ \
    LIST(ChartBarData, statistics_analysis_series_b, {}) /* cash balance chart: the balance line as path text (one row); no section draws it */ \
    VALUE(bool, statistics_analysis_busy, false) /* cash balance card busy: true while a refresh runs (the card shows "Chargement…") */ \
    VALUE(QString, statistics_analysis_status_text, QString()) /* status line ("Données indisponibles.") */ \
    VALUE(bool, statistics_cash_flag, false) /* cash balance summary: the analysed history is partial ("Historique partiel.") */ \
    VALUE(QString, statistics_cash_opened_text, QString()) /* cash balance summary: the chosen accounts that open within the period, "Livret (30/09/2026), …"; empty for none */ \
    VALUE(int, statistics_analysis_period_index, 2) /* period choice of the cash balance analysis; edited on the analysis page */ \
    LIST(ChartTickData, statistics_analysis_series_c, {}) /* cash balance chart: the bars, one per balance point (text = amount, x, value = y in thousandths) */ \
    VALUE(QString, statistics_cash_opening_text, QString()) /* "Solde initial" figure of the cash balance summary */ \
    LIST(ChartValueData, statistics_analysis_series_d, {}) /* cash balance chart: y-axis ticks (bottom, middle, top of the range), value = y in thousandths */ \
    VALUE(int, statistics_analysis_value_a, -1) /* cash balance chart: y of the zero amount in thousandths of the plot height (the range always holds zero); -1 before any result */ \
    LIST(QString, statistics_choices_a, {}) /* currency codes of the analysis page (the chooser shows from two entries) */ \
    VALUE(int, statistics_choice_a_index, 0) /* chosen currency, index in statistics_choices_a; edited on the analysis page */ \
    /* The income-expense balance history card: statistics_history_*. */ \
    VALUE(int, statistics_history_label_width, 72) /* balance history chart: width wanted for its axis column (at least 72 is drawn) */ \
    LIST(StatisticsMonthData, statistics_history_series_a, {}) /* balance history chart: the month bars (StatisticsMonthData), months whose balance is not zero */ \
    VALUE(bool, statistics_history_current_period, false) /* legend note of the balance history: true "Période en cours.", false "Historique partiel." */ \
    LIST(ChartValueData, statistics_history_series_b, {}) /* balance history chart: month labels, value = x centre in thousandths of the plot width */ \
    VALUE(QString, statistics_history_status_text, QString()) /* balance history card: message shown instead of the chart and legend; empty while there is a chart */ \
    VALUE(bool, statistics_history_busy, false) /* balance history card: its answer is being read (the card shows "Chargement…" instead of the chart and legend) */ \
    VALUE(bool, statistics_history_flag, false) /* balance history legend: its note is shown */ \
    VALUE(int, statistics_history_period_index, 2) /* period choice of the income-expense balance history; edited on the analysis page */ \
    LIST(ChartValueData, statistics_history_series_c, {}) /* balance history chart: value ticks, value = y in thousandths of the plot band */ \
    VALUE(int, statistics_history_extent, 500) /* balance history chart: y of the zero balance in thousandths of the plot band */ \
    /* The category breakdown, two cards of a donut and its rows (no loan's figures, whatever the name): statistics_mortgage_*. _rows_a and _text_a the expenses; _rows_b and _text_b the income; _text_c and _flag_a the income donut's total and whether it is drawn; _flag_b the page's partial-history badge. */ \
    VALUE(QString, statistics_mortgage_text_a, QString()) /* category breakdown: note of the expenses card, shown instead of its rows; empty while it has rows */ \
    LIST(StatisticsMortgageData, statistics_mortgage_rows_a, {}) /* category breakdown: the expense rows */ \
    LIST(StatisticsMortgageData, statistics_mortgage_rows_b, {}) /* category breakdown: the income rows */ \
    VALUE(QString, statistics_mortgage_text_b, QString()) /* category breakdown: note of the income card, shown instead of its rows; empty while it has rows */ \
    VALUE(bool, statistics_mortgage_busy, false) /* category breakdown: its answer is being read (both cards show "Chargement…" instead of their rows) */ \
    VALUE(QString, statistics_mortgage_text_c, QString()) /* category breakdown: the income total, shown in the donut centre */ \
    VALUE(bool, statistics_mortgage_flag_a, false) /* category breakdown: the income donut cannot be drawn (non-positive total or a negative row) */ \
    VALUE(bool, statistics_mortgage_flag_b, false) /* the page's "Historique partiel" badge: the breakdown period starts before the known history */ \
    VALUE(int, statistics_mortgage_period_index, 2) /* category breakdown period choice; read by `load_mortgage_statistics`; edited on the analysis page */ \
    /* The expense trend card, a chosen category's totals period by period (no breakdown, whatever the name): statistics_breakdown_a_*, its choices statistics_choices_b (category) and _c (sub-category). _values the period labels, _bars the line, _ticks the bars, _labels the value ticks, _extent the zero line. */ \
    VALUE(int, statistics_breakdown_a_label_width, 72) /* expense trend chart: width wanted for its axis column */ \
    LIST(QString, statistics_choices_b, {}) /* expense trend card: category choices */ \
    VALUE(int, statistics_choice_b_index, 0) /* expense trend card: chosen category, index in statistics_choices_b; edited on the analysis page */ \
    VALUE(bool, statistics_breakdown_a_current_period, false) /* expense trend legend: true "Période en cours.", false "Historique partiel." */ \
    LIST(ChartValueData, statistics_breakdown_a_values, {}) /* expense trend chart: period labels, value = x in thousandths */ \
    LIST(ChartBarData, statistics_breakdown_a_bars, {}) /* expense trend chart: the line as path text (one row); no section draws it */ \
    VALUE(QString, statistics_breakdown_a_status_text, QString()) /* expense trend card: message shown instead of the chart */ \
    VALUE(bool, statistics_breakdown_a_busy, false) /* expense trend card: its answer is being read (the card shows "Chargement…" instead of the chart) */ \
    VALUE(bool, statistics_breakdown_a_flag, false) /* expense trend legend: its note is shown */ \
    VALUE(int, statistics_breakdown_a_period_index, 2) /* expense trend card: period choice; edited on the analysis page */ \
    LIST(ChartTickData, statistics_breakdown_a_ticks, {}) /* expense trend chart: the bars, one per period (text = amount, x, value = y) */ \
    LIST(QString, statistics_choices_c, {}) /* expense trend card: sub-category choices of the chosen category */ \
    VALUE(int, statistics_choice_c_index, 0) /* expense trend card: chosen sub-category, index in statistics_choices_c; edited on the analysis page */ \
    LIST(ChartValueData, statistics_breakdown_a_labels, {}) /* expense trend chart: value ticks, value = y in thousandths */ \
    VALUE(int, statistics_breakdown_a_extent, 920) /* expense trend chart: y of the zero amount in thousandths */ \
    /* The income trend card, as the expense one: statistics_breakdown_b_*, its choices statistics_choices_d and _e. */ \
    VALUE(int, statistics_breakdown_b_label_width, 72) /* income trend chart: width wanted for its axis column */ \
    LIST(QString, statistics_choices_d, {}) /* income trend card: category choices */ \
    VALUE(int, statistics_choice_d_index, 0) /* income trend card: chosen category, index in statistics_choices_d; edited on the analysis page */ \
    VALUE(bool, statistics_breakdown_b_current_period, false) /* income trend legend: true "Période en cours.", false "Historique partiel." */ \
    LIST(ChartValueData, statistics_breakdown_b_values, {}) /* income trend chart: period labels, value = x in thousandths */ \
    LIST(ChartBarData, statistics_breakdown_b_bars, {}) /* income trend chart: the line as path text (one row); no section draws it */ \
    VALUE(QString, statistics_breakdown_b_status_text, QString()) /* income trend card: message shown instead of the chart */ \
    VALUE(bool, statistics_breakdown_b_busy, false) /* income trend card: its answer is being read (the card shows "Chargement…" instead of the chart) */ \
    VALUE(bool, statistics_breakdown_b_flag, false) /* income trend legend: its note is shown */ \
    VALUE(int, statistics_breakdown_b_period_index, 2) /* income trend card: period choice; edited on the analysis page */ \
    LIST(ChartTickData, statistics_breakdown_b_ticks, {}) /* income trend chart: the bars, one per period (text = amount, x, value = y) */ \
    LIST(QString, statistics_choices_e, {}) /* income trend card: sub-category choices of the chosen category */ \
    VALUE(int, statistics_choice_e_index, 0) /* income trend card: chosen sub-category, index in statistics_choices_e; edited on the analysis page */ \
    LIST(ChartValueData, statistics_breakdown_b_labels, {}) /* income trend chart: value ticks, value = y in thousandths */ \
    VALUE(int, statistics_breakdown_b_extent, 920) /* income trend chart: y of the zero amount in thousandths */
// clang-format on
