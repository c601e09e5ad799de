#pragma once

// Properties and list models of the analysis page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_ANALYSIS(VALUE, LIST) \
    VALUE(int, statistics_analysis_account_index, 0) /* selected account of the cash balance analysis (index in statistics_analysis_accounts); edited on the analysis page */ \
    LIST(QString, statistics_analysis_accounts, {}) /* account choices ("Tous les comptes" first) */ \
    LIST(ChartValueData, statistics_analysis_series_a, {}) /* chart dataset of the analysis view */ \
    VALUE(QString, statistics_cash_change_text, QString()) /* "Variation" figure of the cash balance summary */ \
    VALUE(QString, statistics_cash_closing_text, QString()) /* "Solde final" figure of the cash balance summary */ \
    LIST(ChartBarData, statistics_analysis_series_b, {}) /* data set of the analysis view */ \
    VALUE(bool, statistics_analysis_state, false) /* statistics analysis view state */ \
    VALUE(QString, statistics_analysis_status_text, QString()) /* status line ("Données indisponibles.") */ \
    VALUE(bool, statistics_cash_flag, false) /* flag of the cash balance analysis, used with its opening text by the summary */ \
    VALUE(int, statistics_analysis_period_index, 2) /* period choice of the cash balance analysis; edited on the analysis page */ \
    LIST(ChartTickData, statistics_analysis_series_c, {}) /* chart dataset of the analysis view */ \
    VALUE(QString, statistics_cash_opening_text, QString()) /* "Solde initial" figure of the cash balance summary */ \
    LIST(ChartValueData, statistics_analysis_series_d, {}) /* chart dataset of the analysis view */ \
    VALUE(int, statistics_analysis_value_a, -1) /* integer of the cash balance analysis */ \
    LIST(QString, statistics_choices_a, {}) /* string choices of the statistics page */ \
    VALUE(int, statistics_choice_a_index, 0) /* selected index in statistics_choices_a; edited on the analysis page */ \
    VALUE(int, statistics_history_label_width, 72) /* label width of the balance history chart */ \
    LIST(StatisticsMonthData, statistics_history_series_a, {}) /* history chart dataset of the statistics page */ \
    VALUE(bool, statistics_history_current_period, false) /* legend note of the balance history: true "Période en cours.", false "Historique partiel." */ \
    LIST(ChartValueData, statistics_history_series_b, {}) /* history chart dataset */ \
    VALUE(QString, statistics_history_status_text, QString()) /* text of the balance history section; a child of the page exists while it is not empty */ \
    VALUE(bool, statistics_history_flag, false) /* flag of the balance history */ \
    VALUE(int, statistics_history_period_index, 2) /* period choice of the income-expense balance history; edited on the analysis page */ \
    LIST(ChartValueData, statistics_history_series_c, {}) /* history chart dataset */ \
    VALUE(int, statistics_history_extent, 500) /* size figure of the balance history chart */ \
    VALUE(QString, statistics_mortgage_text_a, QString()) /* notice of the category breakdown's expenses */ \
    LIST(StatisticsMortgageData, statistics_mortgage_rows_a, {}) /* mortgage principal/interest/insurance rows */ \
    LIST(StatisticsMortgageData, statistics_mortgage_rows_b, {}) /* second mortgage statistics list */ \
    VALUE(QString, statistics_mortgage_text_b, QString()) /* notice of the category breakdown's income */ \
    VALUE(QString, statistics_mortgage_text_c, QString()) /* money total of the category breakdown */ \
    VALUE(bool, statistics_mortgage_flag_a, false) /* flag of the category breakdown */ \
    VALUE(bool, statistics_mortgage_flag_b, false) /* flag of the category breakdown ; read by a condition of the analysis page */ \
    VALUE(int, statistics_mortgage_period_index, 2) /* period choice of the loan statistics (edited by the page); read by `load_mortgage_statistics`; edited on the analysis page */ \
    VALUE(int, statistics_breakdown_a_label_width, 72) /* label column width of panel a: the longest label measure + 10, at least 80 */ \
    LIST(QString, statistics_choices_b, {}) /* string choices */ \
    VALUE(int, statistics_choice_b_index, 0) /* selected index in statistics_choices_b; edited on the analysis page */ \
    VALUE(bool, statistics_breakdown_a_current_period, false) /* note of panel a: true "Période en cours.", false "Historique partiel." */ \
    LIST(ChartValueData, statistics_breakdown_a_values, {}) /* first category breakdown chart */ \
    LIST(ChartBarData, statistics_breakdown_a_bars, {}) /* first category breakdown chart */ \
    VALUE(QString, statistics_breakdown_a_status_text, QString()) /* text of the first breakdown panel */ \
    VALUE(bool, statistics_breakdown_a_flag, false) /* flag of the first breakdown panel */ \
    VALUE(int, statistics_breakdown_a_period_index, 2) /* period choice of panel a; edited on the analysis page */ \
    LIST(ChartTickData, statistics_breakdown_a_ticks, {}) /* first category breakdown chart */ \
    LIST(QString, statistics_choices_c, {}) /* string choices */ \
    VALUE(int, statistics_choice_c_index, 0) /* selected index in statistics_choices_c; edited on the analysis page */ \
    LIST(ChartValueData, statistics_breakdown_a_labels, {}) /* first category breakdown chart */ \
    VALUE(int, statistics_breakdown_a_extent, 920) /* size figure of the first breakdown panel */ \
    VALUE(int, statistics_breakdown_b_label_width, 72) /* label column width of panel b (as panel a) */ \
    LIST(QString, statistics_choices_d, {}) /* string choices */ \
    VALUE(int, statistics_choice_d_index, 0) /* selected index in statistics_choices_d; edited on the analysis page */ \
    VALUE(bool, statistics_breakdown_b_current_period, false) /* note of panel b (as panel a) */ \
    LIST(ChartValueData, statistics_breakdown_b_values, {}) /* second category breakdown chart */ \
    LIST(ChartBarData, statistics_breakdown_b_bars, {}) /* second category breakdown chart */ \
    VALUE(QString, statistics_breakdown_b_status_text, QString()) /* text of the second breakdown panel */ \
    VALUE(bool, statistics_breakdown_b_flag, false) /* flag of the second breakdown panel */ \
    VALUE(int, statistics_breakdown_b_period_index, 2) /* period choice of panel b; edited on the analysis page */ \
    LIST(ChartTickData, statistics_breakdown_b_ticks, {}) /* second category breakdown chart */ \
    LIST(QString, statistics_choices_e, {}) /* string choices */ \
    VALUE(int, statistics_choice_e_index, 0) /* selected index in statistics_choices_e; edited on the analysis page */ \
    LIST(ChartValueData, statistics_breakdown_b_labels, {}) /* second category breakdown chart */ \
    VALUE(int, statistics_breakdown_b_extent, 920) /* size figure of the second breakdown panel */
