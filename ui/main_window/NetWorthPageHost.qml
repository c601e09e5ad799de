import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The net-worth page in the main window's page area. What the page edits is linked both
// ways to the window (the window's value wins when the page is created), what it shows
// follows the window, and what it raises goes to the window's callbacks. The page's names
// say what a value is; the window's names are the interface's, so each line pairs them.
NetWorthPage {
    id: page

    required property MainWindow mw

    objectName: "net_worth_page"

    Binding on tab_index { value: page.mw.net_worth_tab_index }
    onTab_indexChanged: page.mw.net_worth_tab_index = page.tab_index
    Binding on editor_mode { value: page.mw.net_worth_editor_mode }
    onEditor_modeChanged: page.mw.net_worth_editor_mode = page.editor_mode
    Binding on editor_asset_id { value: page.mw.net_worth_delete_asset_id }
    onEditor_asset_idChanged: page.mw.net_worth_delete_asset_id = page.editor_asset_id
    Binding on editor_liability_id { value: page.mw.net_worth_delete_liability_id }
    onEditor_liability_idChanged: page.mw.net_worth_delete_liability_id = page.editor_liability_id
    Binding on editor_item_name { value: page.mw.net_worth_delete_name }
    onEditor_item_nameChanged: page.mw.net_worth_delete_name = page.editor_item_name
    Binding on editor_item_is_mortgage { value: page.mw.net_worth_delete_is_mortgage }
    onEditor_item_is_mortgageChanged: page.mw.net_worth_delete_is_mortgage = page.editor_item_is_mortgage
    Binding on delete_kind { value: page.mw.net_worth_delete_kind }
    onDelete_kindChanged: page.mw.net_worth_delete_kind = page.delete_kind
    Binding on asset_name { value: page.mw.asset_form_name }
    onAsset_nameChanged: page.mw.asset_form_name = page.asset_name
    Binding on asset_kind_index { value: page.mw.asset_form_kind_index }
    onAsset_kind_indexChanged: page.mw.asset_form_kind_index = page.asset_kind_index
    Binding on asset_currency { value: page.mw.asset_form_currency }
    onAsset_currencyChanged: page.mw.asset_form_currency = page.asset_currency
    Binding on asset_acquisition_date { value: page.mw.asset_form_acquisition_date }
    onAsset_acquisition_dateChanged: page.mw.asset_form_acquisition_date = page.asset_acquisition_date
    Binding on asset_acquisition_cost { value: page.mw.asset_form_acquisition_cost }
    onAsset_acquisition_costChanged: page.mw.asset_form_acquisition_cost = page.asset_acquisition_cost
    Binding on asset_valuation_date { value: page.mw.asset_form_valuation_date }
    onAsset_valuation_dateChanged: page.mw.asset_form_valuation_date = page.asset_valuation_date
    Binding on asset_initial_value { value: page.mw.asset_form_current_value }
    onAsset_initial_valueChanged: page.mw.asset_form_current_value = page.asset_initial_value
    Binding on valuation_date { value: page.mw.asset_valuation_date }
    onValuation_dateChanged: page.mw.asset_valuation_date = page.valuation_date
    Binding on valuation_value { value: page.mw.asset_valuation_amount }
    onValuation_valueChanged: page.mw.asset_valuation_amount = page.valuation_value
    Binding on reverse_movement_id { value: page.mw.reverse_movement_id }
    onReverse_movement_idChanged: page.mw.reverse_movement_id = page.reverse_movement_id
    Binding on outstanding_date { value: page.mw.outstanding_principal_date }
    onOutstanding_dateChanged: page.mw.outstanding_principal_date = page.outstanding_date
    Binding on outstanding_amount { value: page.mw.outstanding_principal_amount }
    onOutstanding_amountChanged: page.mw.outstanding_principal_amount = page.outstanding_amount

    summaries: page.mw.net_worth_trend
    chart_cards: page.mw.net_worth_items
    loans: page.mw.net_worth_composition_a
    top_assets: page.mw.net_worth_composition_b
    top_liabilities: page.mw.net_worth_composition_c
    primary_currency: page.mw.net_worth_overview_text
    assets: page.mw.net_worth_assets
    liabilities: page.mw.net_worth_liabilities
    loading: page.mw.net_worth_state
    status_text: BackendMessages.translate_backend_message(page.mw.net_worth_status_text, UiLanguage.index)
    liability_busy: page.mw.mortgage_form_state
    asset_owner_choices: page.mw.asset_owner_choices
    valuations: page.mw.asset_valuations
    asset_is_financial: page.mw.financial_asset_flag
    tracked_value_text: page.mw.financial_asset_tracked_value_text
    latest_valuation_text: page.mw.financial_asset_last_valuation_text
    movements: page.mw.financial_asset_movements

    onOpen_editor: page.mw.open_net_worth_editor()
    onToggle_owner: (person_id) => page.mw.select_owner(person_id)
    onCreate_asset: (name, kind_index, currency, acquisition_date, acquisition_cost, valuation_date, initial_value) =>
                    page.mw.create_asset(name, kind_index, currency, acquisition_date, acquisition_cost,
                                         valuation_date, initial_value)
    onOpen_asset: (asset_id) => page.mw.open_financial_asset(asset_id)
    onAdd_asset_valuation: (asset_id, date, value) => page.mw.add_asset_valuation(asset_id, date, value)
    onArchive_asset: (asset_id) => page.mw.archive_asset(asset_id)
    onReverse_movement: (movement_id) => page.mw.record_financial_asset_operation(movement_id)
    onAdd_liability_valuation: (liability_id, date, amount) => page.mw.add_liability_valuation(liability_id, date,
                                                                                                 amount)
    onArchive_liability: (liability_id) => page.mw.save_mortgage(liability_id)
}
