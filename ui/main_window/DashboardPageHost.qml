import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The dashboard in the main window's page area. The page shows what the window holds; the
// window's generic names are paired with the page's names here, once. Each card's link asks
// the window's root to switch pages exactly as the side bar does (the page it opens loads, the
// calendar takes its month, the transactions show every account); "Budgets" then opens its
// page on the month the card shows.
DashboardPage {
    id: page

    required property MainWindow mw

    // Raised by every card's link: the root switches to the page as the side bar does.
    signal navigate(int target)
    // Raised as a recent line opens the transactions: the transaction the page is to show.
    signal transaction_to_show(string transaction_id)

    objectName: "dashboard_page"
    page_width: width
    page_height: height
    message_text: BackendMessages.translate_backend_message(page.mw.dashboard_status_text, UiLanguage.index)
    busy: page.mw.accounts_busy || page.mw.transactions_busy
    // The recent card says "Chargement…" until the dashboard's own figures arrive.
    recent_busy: page.mw.accounts_busy || page.mw.transactions_busy || page.mw.dashboard_busy
    figures_busy: page.mw.dashboard_busy
    total_balance_text: page.mw.header_caption_text
    account_count_text: page.mw.header_total_text
    balances_by_currency: page.mw.header_account_count
    planned_count_text: page.mw.dashboard_count_text
    income_text: page.mw.dashboard_text_f
    expenses_text: page.mw.dashboard_text_e
    net_text: page.mw.dashboard_text_d
    distribution: page.mw.dashboard_budgets
    distribution_currency_text: page.mw.dashboard_text_a
    distribution_note_text: page.mw.dashboard_distribution_message
    distribution_total_text: page.mw.dashboard_text_c
    income_expense_series: page.mw.dashboard_upcoming
    category_series: page.mw.dashboard_kpis
    recent_operations: page.mw.dashboard_recent
    upcoming_payments: page.mw.dashboard_list_a
    budget_lines: page.mw.dashboard_distribution
    upcoming_more_count: page.mw.dashboard_upcoming_more
    budgets_more_count: page.mw.dashboard_budgets_more

    // The card shows this month's budgets: the page opens on this month, not on the one it
    // showed last.
    onOpen_budgets: {
        page.navigate(Pages.budgets)
        page.mw.current_budget_month()
    }
    onOpen_scheduled_payments: {
        page.navigate(Pages.scheduled_payments)
    }
    // A recent line opens the transactions with that line in view, the keyboard on it once its
    // row is shown (the side bar's entry holding it until then).
    onOpen_transactions: (transaction_id) => {
        page.transaction_to_show(transaction_id)
        page.navigate(Pages.transactions)
    }
}
