#pragma once

// Properties and list models of the accounts page, account editor, reconciliation, history and balance chart.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_ACCOUNTS(VALUE, LIST) \
    VALUE(QString, account_editor_currency, QStringLiteral("EUR")) /* currency code of the account editor (three letters); edited on the accounts page */ \
    VALUE(int, account_editor_currency_index, 0) /* index of the account editor's currency choice; set from the edited account's currency; edited on the accounts page */ \
    VALUE(bool, account_editor_flag_a, false) /* currency locked: rows that carry amounts (entries, reconciliations, rules, import batches, mortgage or asset rows) name the edited account; false for a new account; read by the editor */ \
    VALUE(int, account_editor_lock_cause, 0) /* why the currency is locked (QUILLMOOR_ACCOUNT_CURRENCY_LOCKS): not, operations, the opening balance alone, a reconciliation, a scheduled payment or a loan; read by the editor's notice */ \
    VALUE(QString, account_editor_name, QString()) /* name field of the account editor; edited on the accounts page */ \
    VALUE(QString, account_editor_id, QString()) /* identifier of the account being edited; empty for a new account */ \
    VALUE(int, account_history_axis_width, 126) /* width in pixels of the history chart's value labels: 90, or wider for long labels */ \
    VALUE(int, account_history_point_count, 0) /* number of balance points of the loaded history (0 while loading) */ \
    VALUE(QString, account_history_currency, QString()) /* currency code of the account whose history is shown */ \
    VALUE(bool, account_history_failed, false) /* the history could not be loaded */ \
    VALUE(QString, account_history_first_date, QString()) /* date of the first balance point, in the user's date format */ \
    VALUE(QString, account_history_first_balance, QString()) /* first known balance, as money text */ \
    VALUE(bool, account_history_flag_b, false) /* future entries: posted entries of the account are dated after today (cleared when the view opens) */ \
    VALUE(QString, account_history_range_label, QString()) /* label of the account's type in the UI language, shown under the history's title */ \
    VALUE(QString, account_history_last_date, QString()) /* date of the last balance point, in the user's date format */ \
    VALUE(QString, account_history_last_balance, QString()) /* last known balance, as money text */ \
    VALUE(bool, account_history_busy, false) /* the history is being loaded */ \
    LIST(HistoryPointData, account_history_rows, {}) /* balance points of the account history view */ \
    VALUE(QString, account_history_axis_top, QString()) /* value label at the top of the history chart's value axis, as money text */ \
    VALUE(QString, account_history_axis_middle, QString()) /* value label in the middle of the value axis, as money text */ \
    VALUE(QString, account_history_middle_date, QString()) /* date label in the middle of the time axis, shown only when the period covers at least 730 days (empty otherwise) */ \
    VALUE(QString, account_history_axis_bottom, QString()) /* value label at the bottom of the value axis, as money text */ \
    VALUE(QString, account_history_account_name, QString()) /* name of the account whose history is shown */ \
    VALUE(bool, account_history_open, false) /* the account history view is shown; set when `open_account_history` runs, cleared by the page; edited on the accounts page */ \
    VALUE(bool, account_history_flag_a, false) /* partial history: the history could not be built from the account's first entry (cleared when the view opens) */ \
    VALUE(QString, account_history_chart_text, QString()) /* step line of the history chart: "M x y H x V y ..." in thousandths of the plot's width and height (y down) */ \
    VALUE(QString, account_history_change, QString()) /* change between the first and the last balance, as money text, with "+" in front of a positive change */ \
    VALUE(int, account_history_zero_line, -1) /* position of the zero balance on the value axis in thousandths; -1 when the axis does not contain zero */ \
    VALUE(QString, account_editor_iban, QString()) /* IBAN field of the account editor as stored (without grouping blanks); empty when the account has none; edited on the accounts page */ \
    VALUE(QString, account_iban_text, QString()) /* IBAN of the edited account grouped by four characters for display; `copy_iban` copies it without blanks */ \
    VALUE(QString, account_editor_opening_balance, QStringLiteral("0,00")) /* opening balance field of the account editor, in the user's money format ("0,00" for a new account); edited on the accounts page */ \
    VALUE(QString, account_editor_opening_date, QString()) /* opening balance date of the account editor, in the user's date format */ \
    VALUE(bool, account_editor_flag_b, false) /* opening locked: a reconciliation confirms the edited account, so save leaves its opening balance alone; read back by save */ \
    LIST(OwnerChoiceData, account_owner_choices, {}) /* persons offered as owners in the account editor, each with its selected flag */ \
    LIST(AccountTotalData, account_totals, {}) /* total rows of the accounts table */ \
    VALUE(int, account_editor_type_index, 0) /* index of the account editor's account-type choice; 0 for a new account; edited on the accounts page */ \
    LIST(AccountData, accounts, {}) /* rows of the accounts table; the side bar lists the same rows */ \
    LIST(QString, balance_chart_labels, {}) /* currency codes offered by the balance chart's currency choice, in code order */ \
    VALUE(int, balance_chart_choice, 0) /* the balance chart's currency: index in `balance_chart_labels` (the currency codes of the accounts); read by `load_balance_chart`; edited on the accounts page */ \
    LIST(ChartValueData, balance_chart_series_a, {}) /* the balance chart's time axis: up to five "%m/%y" labels at their thousandths of the plot width */ \
    VALUE(QString, balance_chart_text_a, QStringLiteral("—")) /* start balance of the chart's period as money text ("—" until loaded) */ \
    VALUE(QString, balance_chart_text_b, QStringLiteral("—")) /* end balance of the chart's period as money text ("—" until loaded) */ \
    LIST(ChartBarData, balance_chart_series_b, {}) /* one record: the drawing commands (" M x y L x y …") through the balance chart's known points; the page draws bars and does not read it */ \
    VALUE(bool, balance_chart_busy, false) /* the balance chart is being loaded */ \
    VALUE(QString, balance_chart_message, QString()) /* French message shown instead of the balance chart ("Données indisponibles." or the missing-openings notice; the window translates it); empty when the chart is drawn */ \
    VALUE(bool, balance_chart_flag, false) /* partial history: a point of the chart has no balance (an account opened later) */ \
    VALUE(QString, balance_chart_opened_text, QString()) /* the drawn accounts that open within the chart's period, "Livret (30/09/2026), …", named by the partial-history badge; empty for none */ \
    VALUE(int, balance_chart_period_index, 2) /* period choice of the balance-evolution chart (edited by the page); read by `load_balance_chart`; edited on the accounts page */ \
    LIST(ChartTickData, balance_chart_series_c, {}) /* the balance chart's bars: one per point with a balance, its money text, x and value in thousandths of the plot */ \
    VALUE(QString, balance_chart_text_c, QStringLiteral("—")) /* change over the chart's period (last minus first) as money text; "—" until loaded or when either end has no balance */ \
    LIST(ChartValueData, balance_chart_series_d, {}) /* the balance chart's amount axis: bottom, middle and top as money texts at their thousandths of the plot height */ \
    VALUE(int, balance_chart_zero_line, -1) /* position of the zero balance on the chart's value axis in thousandths from the top, the bars' zero line; -1 when zero is the axis's bottom edge */ \
    VALUE(bool, account_editor_mode, false) /* the account editor is open (true after `new_account` or when an account is loaded for editing); edited on the accounts page */ \
    VALUE(QString, accounts_status_text, QString()) /* error or status line of the accounts page and the account editor */ \
    VALUE(int, account_editor_refused_field, 0) /* the field of the account editor, or its delete button for a deletion refused, that `accounts_status_text` refuses, a value of AccountRefusedFields (`none`: shown above the footer) */ \
    VALUE(QStringList, accounts_kept_refusals, QStringList()) /* the refusals of the account editor's fields that stand beside the one `accounts_status_text` shows, each at the number `account_editor_refused_field` gives its field, empty where a field holds none */ \
    VALUE(bool, accounts_busy, true) /* the accounts are being loaded (true until the first result) */ \
    VALUE(bool, accounts_flag, false) /* a confirmed reconciliation no longer matches the entries of its account (a row shows the gap) */ \
    VALUE(int, accounts_page_choice, 0) /* the reconciliation panel's account: index in `account_choices`; the panel sends the id of `accounts[index]`; edited on the accounts page */ \
    LIST(QString, account_choices, {}) /* account labels offered by account choices */ \
    VALUE(bool, reconciliation_state, false) /* the last check was balanced: "Confirmer" records it */ \
    VALUE(QString, reconciliation_date_text, QStringLiteral("01/10/2026")) /* date field of the reconciliation dialog; edited on the accounts page */ \
    VALUE(QString, reconciliation_amount_b, QStringLiteral("—")) /* difference statement minus computed balance, as money text ("—" until computed) */ \
    VALUE(QString, reconciliation_error, QString()) /* error line of the reconciliation dialog */ \
    VALUE(int, reconciliation_refused_field, 0) /* the field of the reconciliation panel that `reconciliation_error` refuses, a value of ReconciliationRefusedFields (`none`: shown under the figures) */ \
    VALUE(QStringList, reconciliation_kept_refusals, QStringList()) /* the refusals of the reconciliation panel's fields that stand beside the one `reconciliation_error` shows, each at the number `reconciliation_refused_field` gives its field, empty where a field holds none */ \
    VALUE(QString, reconciliation_amount_a, QStringLiteral("—")) /* balance computed from the entries up to the statement date, as money text ("—" until computed) */ \
    VALUE(bool, reconciliation_dialog_mode, false) /* the reconciliation panel is open; cleared when a reconciliation is recorded or the account editor opens; edited on the accounts page */ \
    VALUE(QString, reconciliation_input_text, QString()) /* statement balance field of the reconciliation panel, as typed (signed; zero allowed); edited on the accounts page */ \
    VALUE(QString, reconciliation_statement_text, QString()) /* the statement balance on the panel's bank line: money text once it reads as an amount, else as typed */ \
    VALUE(QString, account_filter_id, QString()) /* identifier of the account the transactions list is filtered on (empty when none) */ \
    VALUE(int, account_filter_active, 0) /* chosen entry of the transactions page's account filter, index in `transaction_filter_accounts` (0 all accounts); edited on the transactions page */ \
    VALUE(QString, account_filter_name, QString()) /* name of the account the transactions list is filtered on */
// clang-format on
