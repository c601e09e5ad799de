import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 600
    height: 800

    // The window keeps the keyboard focus in view, as the program's windows do.
    FocusInView {}

    property int escapes: 0
    Keys.onEscapePressed: scene.escapes += 1

    ListModel { id: accounts_model }

    Component {
        id: entry_component
        SidebarNavItem {
            x: 10
            y: 10
            width: 200
            text: "Comptes"
            icon: "qrc:/qt/qml/Quillmoor/icons/nav_accounts.svg"
        }
    }

    Component {
        id: sidebar_component
        Sidebar {
            width: 220
            height: 800
        }
    }

    Component {
        id: row_component
        SidebarAccountRow {
            width: 182
            index: 0
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        function spy_on(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function account(fields) {
            const row = { id: "a1", name: "Compte courant", balance_text: "1 234,56", balance_money: "1 234,56 €",
                          currency: "EUR", balance_sign: 1, account_type: 0 }
            for (const key in fields) {
                row[key] = fields[key]
            }
            return row
        }

        function cleanup() {
            Theme.theme_index = 0
            accounts_model.clear()
            scene.escapes = 0
            mouseMove(scene, 590, 790)
        }

        // --- the entry ---

        function test_entry_hover_and_selection() {
            const entry = createTemporaryObject(entry_component, scene)
            same_colour(entry.color, "transparent")
            mouseMove(entry, 50, 20)
            tryVerify(() => entry.hovered)
            same_colour(entry.color, Theme.hover_background, "hover")
            Theme.theme_index = 4
            same_colour(entry.color, Theme.hover_background, "hover repaints with the theme")
            Theme.theme_index = 0
            entry.selected = true
            same_colour(entry.color, Theme.accent_soft, "selection wins over hover")
            verify(findChild(entry, "selection_marker").active)
            const label = findChild(entry, "label")
            same_colour(label.color, Theme.selected_text)
            compare(label.font.weight, 600)
            mouseMove(scene, 590, 790)
            tryVerify(() => !entry.hovered)
            same_colour(entry.color, Theme.accent_soft)
            entry.selected = false
            verify(!findChild(entry, "selection_marker").active)
            same_colour(label.color, Theme.text)
            compare(label.font.weight, 500)
        }

        function test_entry_geometry() {
            const entry = createTemporaryObject(entry_component, scene)
            compare(entry.height, 42)
            compare(findChild(entry, "icon").x, 11)
            const label = findChild(entry, "label")
            compare(label.x, 41)
            compare(label.width, 149)
        }

        // Every entry is drawn at one size: a label longer than its cell takes a second line
        // inside the entry's 42 px instead of shrinking beside the others.
        function test_entry_label_keeps_its_size_data() {
            return [
                { tag: "short", text: "Comptes", lines: 1 },
                { tag: "Portuguese scheduled payments", text: "Pagamentos agendados", lines: 2 },
                { tag: "German scheduled payments", text: "Fälligkeiten", lines: 1 },
                { tag: "Spanish dashboard", text: "Panel de control", lines: 1 }
            ]
        }
        function test_entry_label_keeps_its_size(data) {
            for (const selected of [false, true]) {
                const entry = createTemporaryObject(entry_component, scene, { text: data.text, selected: selected })
                const label = findChild(entry, "label")
                compare(label.font.pixelSize, 14, "selected " + selected)
                compare(label.lineCount, data.lines, "selected " + selected)
                verify(!label.truncated, "whole, selected " + selected)
                verify(label.contentHeight <= entry.height, label.contentHeight + " px of text in the entry")
            }
        }

        function test_entry_focus_ring_and_keys() {
            const entry = createTemporaryObject(entry_component, scene)
            const clicked = spy_on(entry, "clicked")
            mouseClick(entry, 50, 20)
            compare(clicked.count, 1)
            verify(entry.focused, "a click gives the entry the keyboard")
            verify(!findChild(entry, "focus_ring").active, "its ring waits for a key")
            scene.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(entry.focused)
            const ring = findChild(entry, "focus_ring")
            verify(ring.active)
            compare(ring.item.width, 198)
            compare(ring.item.height, 40)
            keyClick(Qt.Key_Space)
            compare(clicked.count, 2)
            keyClick(Qt.Key_Return)
            compare(clicked.count, 3)
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Left)
            compare(clicked.count, 3)
            compare(scene.escapes, 1, "Escape goes on to the enclosing item")
            entry.selected = true
            verify(ring.active && findChild(entry, "selection_marker").active, "marker and ring together")
            scene.forceActiveFocus()
            verify(!ring.active)
            verify(findChild(entry, "selection_marker").active)
        }

        // --- the side bar ---

        function test_highlight_follows_current_page_data() {
            return [
                { tag: "dashboard", page: 0, entry: "nav_dashboard" },
                { tag: "accounts", page: 1, entry: "nav_accounts" },
                { tag: "transactions", page: 2, entry: "nav_transactions" },
                { tag: "budgets", page: 3, entry: "nav_budgets" },
                { tag: "scheduled payments", page: 4, entry: "nav_scheduled_payments" },
                { tag: "net worth", page: 5, entry: "nav_net_worth" },
                { tag: "analysis", page: 6, entry: "nav_analysis" },
                { tag: "settings", page: 7, entry: "nav_settings" },
            ]
        }

        function test_highlight_follows_current_page(data) {
            const sidebar = createTemporaryObject(sidebar_component, scene, { current_page: data.page })
            const names = ["nav_dashboard", "nav_transactions", "nav_accounts", "nav_budgets",
                           "nav_scheduled_payments", "nav_net_worth", "nav_analysis", "nav_settings", "nav_quit"]
            for (const name of names) {
                compare(findChild(sidebar, name).selected, name === data.entry, name)
            }
        }

        function test_entries_raise_navigate_and_quit() {
            const sidebar = createTemporaryObject(sidebar_component, scene)
            const navigate = spy_on(sidebar, "navigate")
            const quit = spy_on(sidebar, "quit")
            const pages = [["nav_dashboard", 0], ["nav_transactions", 2], ["nav_accounts", 1], ["nav_budgets", 3],
                           ["nav_scheduled_payments", 4], ["nav_net_worth", 5], ["nav_analysis", 6],
                           ["nav_settings", 7]]
            for (const [name, page] of pages) {
                mouseClick(findChild(sidebar, name), 50, 20)
                compare(navigate.signalArguments[navigate.count - 1][0], page, name)
            }
            compare(navigate.count, 8)
            compare(sidebar.current_page, 0, "the side bar never moves the highlight itself")
            mouseClick(findChild(sidebar, "nav_quit"), 50, 20)
            compare(quit.count, 1)
            compare(navigate.count, 8, "Quit never navigates")
        }

        function test_tab_walks_the_entries_in_order() {
            const sidebar = createTemporaryObject(sidebar_component, scene)
            accounts_model.append(account({}))
            sidebar.accounts = accounts_model
            scene.forceActiveFocus()
            const order = ["nav_dashboard", "nav_transactions", "nav_accounts", "nav_budgets",
                           "nav_scheduled_payments", "nav_net_worth", "nav_analysis", "nav_settings", "nav_quit"]
            for (const name of order) {
                keyClick(Qt.Key_Tab)
                verify(findChild(sidebar, name).focused, name + " has the focus")
            }
        }

        function test_empty_accounts_keep_the_bottom_entries_down() {
            const sidebar = createTemporaryObject(sidebar_component, scene)
            verify(findChild(sidebar, "filler_part").active)
            verify(!findChild(sidebar, "accounts_part").active)
            const divider = findChild(sidebar, "divider")
            // Children sit in the 10 px padding of the side bar.
            compare(divider.y + 10, sidebar.height - 101)
            compare(findChild(sidebar, "nav_quit").y + 10 + 42, sidebar.height - 10)
        }

        // At a display scale of 1.5 the smallest window, 1280 × 720 pixels, is 480 logical
        // pixels high: less than the entries need. The side bar scrolls to its last entries.
        function test_a_short_window_scrolls_to_the_last_entries_data() {
            return [{ tag: "no account", accounts: 0 }, { tag: "four accounts", accounts: 4 }]
        }
        function test_a_short_window_scrolls_to_the_last_entries(data) {
            for (let i = 0; i < data.accounts; ++i) {
                accounts_model.append(account({ id: "a" + i, name: "Compte " + i }))
            }
            const sidebar = createTemporaryObject(sidebar_component, scene, { height: 720 / 1.5,
                                                                              accounts: accounts_model })
            const quit = spy_on(sidebar, "quit")
            const navigate = spy_on(sidebar, "navigate")
            const shown = (name) => {
                const entry = findChild(sidebar, name)
                const top = entry.mapToItem(sidebar, 0, 0).y
                return top >= 0 && top + entry.height <= sidebar.height
            }
            verify(shown("nav_dashboard"))
            verify(!shown("nav_quit"), "the entries do not fit")
            // The wheel over the entries brings the last ones into the window.
            mouseWheel(findChild(sidebar, "nav_budgets"), 50, 20, 0, -120 * 20)
            for (const name of ["nav_analysis", "nav_settings", "nav_quit"]) {
                tryVerify(() => shown(name), Patience.ms, name + " is in the window")
            }
            mouseClick(findChild(sidebar, "nav_settings"), 50, 20)
            compare(navigate.signalArguments[navigate.count - 1][0], Pages.settings)
            mouseClick(findChild(sidebar, "nav_quit"), 50, 20)
            compare(quit.count, 1)
            // Tab to an entry out of the window brings it back into view.
            scene.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(findChild(sidebar, "nav_dashboard").focused)
            tryVerify(() => shown("nav_dashboard"), Patience.ms, "the focused entry is shown")
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
            }
            verify(findChild(sidebar, "nav_quit").focused)
            tryVerify(() => shown("nav_quit"), Patience.ms, "the focused last entry is shown")
        }

        // In the low window of a large display scale the accounts list gets its least height. A
        // row with a long name is taller than 50 px; a list lower than it would never show that
        // row whole, however it is scrolled. The side bar scrolls instead.
        function test_a_short_window_keeps_the_tallest_account_row_whole() {
            const long_name = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Bouzemont"
            accounts_model.append(account({ id: "a0", name: "Compte courant" }))
            accounts_model.append(account({ id: "a1", name: long_name }))
            const sidebar = createTemporaryObject(sidebar_component, scene, { height: 720 / 1.5,
                                                                              accounts: accounts_model })
            const section = findChild(sidebar, "accounts_part")
            tryVerify(() => section.active && findChild(section.item, "accounts_list") !== null)
            const list = findChild(section.item, "accounts_list")
            const rows = findChild(section.item, "account_rows")
            tryVerify(() => rows.count === 2)
            const tallest = Math.max(rows.itemAt(0).height, rows.itemAt(1).height)
            verify(tallest > 58, "the long name takes more than one line: " + tallest)
            tryVerify(() => list.height >= tallest - 0.5, Patience.ms,
                      "the list is " + list.height + " px for a row of " + tallest)
            const scroller = findChild(sidebar, "sidebar_scroll")
            verify(scroller.contentHeight > scroller.height, "the side bar scrolls for the room it lacks")
        }

        // The least window at scale 1: every entry fits, and the accounts' tallest row beside
        // them does not under a whole logo (a long name on three lines, or the desktop's own
        // bars taking some of the 720 px). The logo gives way; Settings and Quit stand whole
        // without a scroll, and every account row can still be seen whole in its list.
        function test_the_least_window_keeps_the_last_entries_whole_data() {
            const long_name = "Compte joint de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
            return [{ tag: "five accounts, 685 px", accounts: 5, height: 685 },
                    { tag: "a long name, 720 px", accounts: 5, height: 720, long_name: long_name },
                    { tag: "a long name, 685 px", accounts: 5, height: 685, long_name: long_name },
                    { tag: "twelve accounts, 700 px", accounts: 12, height: 700 }]
        }
        function test_the_least_window_keeps_the_last_entries_whole(data) {
            for (let i = 0; i < data.accounts; ++i) {
                const name = i === 1 && data.long_name ? data.long_name : "Compte courant " + i
                accounts_model.append(account({ id: "a" + i, name: name }))
            }
            const sidebar = createTemporaryObject(sidebar_component, scene, { height: data.height,
                                                                              accounts: accounts_model })
            const section = findChild(sidebar, "accounts_part")
            tryVerify(() => section.active && findChild(section.item, "accounts_list") !== null)
            const rows = findChild(section.item, "account_rows")
            tryVerify(() => rows.count === data.accounts)
            const quit = findChild(sidebar, "nav_quit")
            tryVerify(() => quit.mapToItem(sidebar, 0, 0).y + quit.height <= sidebar.height, Patience.ms,
                      "Quit ends at " + (quit.mapToItem(sidebar, 0, 0).y + quit.height) + " in " + sidebar.height)
            const scroller = findChild(sidebar, "sidebar_scroll")
            verify(scroller.contentHeight <= scroller.height, "the side bar does not scroll")
            const list = findChild(section.item, "accounts_list")
            let tallest = 0
            for (let i = 0; i < rows.count; ++i) tallest = Math.max(tallest, rows.itemAt(i).height)
            verify(list.height >= tallest - 0.5, "the list is " + list.height + " px for a row of " + tallest)
            const logo = findChild(sidebar, "logo")
            verify(logo.height >= 120, "the logo is " + logo.height + " px")
        }

        function test_first_account_brings_the_section() {
            const sidebar = createTemporaryObject(sidebar_component, scene, { accounts: accounts_model })
            const analysis_y = findChild(sidebar, "nav_analysis").y
            const divider_y = findChild(sidebar, "divider").y
            accounts_model.append(account({}))
            const section = findChild(sidebar, "accounts_part")
            tryVerify(() => section.active)
            verify(!findChild(sidebar, "filler_part").active)
            compare(findChild(sidebar, "nav_analysis").y, analysis_y)
            compare(findChild(sidebar, "divider").y, divider_y)
            compare(findChild(section.item, "accounts_heading").text, "COMPTES")
            accounts_model.clear()
            tryVerify(() => !section.active)
            verify(findChild(sidebar, "filler_part").active)
        }

        function test_dark_side_bar_colours() {
            const sidebar = createTemporaryObject(sidebar_component, scene)
            same_colour(sidebar.color, Theme.sidebar_background)
            same_colour(findChild(sidebar, "nav_transactions").icon_color, Theme.teal)
            same_colour(findChild(sidebar, "nav_dashboard").icon_color, Theme.accent)
            Theme.theme_index = 4
            same_colour(sidebar.color, Theme.sidebar_background)
            same_colour(findChild(sidebar, "nav_transactions").icon_color, Theme.teal)
            same_colour(findChild(sidebar, "nav_dashboard").icon_color, Theme.accent)
            compare(findChild(sidebar, "logo").source, Qt.resolvedUrl("qrc:/qt/qml/Quillmoor/images/theme_dark.png"))
        }

        function test_account_row_click_reaches_the_side_bar() {
            accounts_model.append(account({ id: "a1" }))
            accounts_model.append(account({ id: "a2", name: "Livret A" }))
            const sidebar = createTemporaryObject(sidebar_component, scene, { accounts: accounts_model })
            const shown = spy_on(sidebar, "show_account_transactions")
            const section = findChild(sidebar, "accounts_part").item
            const rows = findChild(section, "account_rows")
            compare(rows.count, 2)
            mouseClick(rows.itemAt(1), 60, 20)
            compare(shown.count, 1)
            compare(shown.signalArguments[0][0], "a2")
        }

        // While the household has no person the pages other than Settings draw disabled; a
        // click still reaches the window, which says why the page does not open.
        function test_locked_pages_draw_disabled_and_still_report_the_click_data() {
            return [
                { tag: "dashboard", name: "nav_dashboard", locked: true },
                { tag: "analysis", name: "nav_analysis", locked: true },
                { tag: "settings", name: "nav_settings", locked: false },
            ]
        }
        function test_locked_pages_draw_disabled_and_still_report_the_click(data) {
            const bar = createTemporaryObject(sidebar_component, scene, { locked: true })
            verify(bar)
            const navigations = createTemporaryObject(spy_component, scene, { target: bar, signalName: "navigate" })
            const item = findChild(bar, data.name)
            verify(item)
            compare(item.locked, data.locked)
            const label = findChild(item, "label")
            if (data.locked) {
                same_colour(label.color, Theme.disabled_text, "locked label")
                compare(item.Accessible.description, "Ajoutez d’abord un utilisateur.")
            } else {
                verify(!Qt.colorEqual(label.color, Theme.disabled_text), "settings stays drawn enabled")
            }
            mouseClick(item)
            compare(navigations.count, 1)
            bar.locked = false
            verify(!Qt.colorEqual(label.color, Theme.disabled_text), "unlocked")
        }

        // --- the account row ---

        function test_row_balance_text_and_colour_data() {
            return [
                { tag: "euro, positive", fields: { currency: "EUR", balance_sign: 1 }, text: "1 234,56 €", colour: "success" },
                { tag: "dollar, negative", fields: { currency: "USD", balance_sign: -1, balance_text: "−12,00",
                                                     balance_money: "−12,00 $" },
                  text: "−12,00 $", colour: "error" },
                { tag: "zero", fields: { currency: "CHF", balance_sign: 0, balance_text: "0,00", balance_money: "0,00 CHF" },
                  text: "0,00 CHF", colour: "text_muted" },
                // The money text as the controller formats it for the regional format, never
                // put together again from the figure and the currency.
                { tag: "United States, euro", fields: { currency: "EUR", balance_sign: 1, balance_text: "9.99",
                                                        balance_money: "€9.99" },
                  text: "€9.99", colour: "success" },
            ]
        }

        function test_row_balance_text_and_colour(data) {
            const row = createTemporaryObject(row_component, scene, { account: account(data.fields) })
            const balance = findChild(row, "balance")
            compare(balance.text, data.text)
            same_colour(balance.color, Theme[data.colour])
        }

        function test_row_dark_colours() {
            const row = createTemporaryObject(row_component, scene, { account: account({ balance_sign: -1 }) })
            Theme.theme_index = 4
            same_colour(findChild(row, "balance").color, Theme.error)
            same_colour(findChild(row, "name").color, Theme.text)
        }

        function test_row_selected_only_on_the_filtered_transactions_page() {
            const row = createTemporaryObject(row_component, scene,
                                              { account: account({ id: "a1" }), current_page: 2, account_filter_id: "a1" })
            same_colour(row.color, Theme.accent_soft)
            mouseMove(row, 60, 20)
            tryVerify(() => row.hovered)
            same_colour(row.color, Theme.accent_soft, "hover keeps the selection")
            row.current_page = 1
            same_colour(row.color, Theme.hover_background, "no selection on another page")
            row.current_page = 2
            row.account_filter_id = ""
            same_colour(row.color, Theme.hover_background)
            mouseMove(scene, 590, 790)
            tryVerify(() => !row.hovered)
            same_colour(row.color, "transparent")
        }

        function test_row_height_grows_with_a_long_name() {
            const short_row = createTemporaryObject(row_component, scene, { account: account({}) })
            compare(short_row.height, 58)
            const long_row = createTemporaryObject(row_component, scene, {
                account: account({ name: "Compte joint des dépenses courantes du foyer et des vacances d'été" }) })
            verify(long_row.height > 58)
            const name = findChild(long_row, "name")
            const balance = findChild(long_row, "balance")
            compare(long_row.height, name.implicitHeight + balance.implicitHeight + 16)
        }

        function test_side_bar_edge_and_divider_use_the_border_colour() {
            const bar = createTemporaryObject(sidebar_component, scene)
            same_colour(bar.border.color, Theme.border, "edge")
            same_colour(findChild(bar, "divider").color, Theme.border, "divider")
        }

        function test_row_icon_is_centred_on_the_first_line_of_the_name_inside_the_row() {
            for (const name of ["Livret A", "Compte joint des dépenses courantes du foyer et des vacances d'été"]) {
                const row = createTemporaryObject(row_component, scene, { account: account({ name: name }) })
                const icon = findChild(row, "type_icon")
                const text = findChild(row, "name")
                const icon_top = icon.mapToItem(row, 0, 0).y
                const name_top = text.mapToItem(row, 0, 0).y
                verify(icon_top >= 0, name + ": icon inside its row")
                const first_line = text.implicitHeight / text.lineCount
                fuzzyCompare(icon_top + 10, name_top + first_line / 2, 1.5)
            }
        }

        function test_row_balance_shrinks_instead_of_being_cut() {
            const row = createTemporaryObject(row_component, scene, {
                account: account({ balance_text: "123 456 789 012 345,67", balance_money: "123 456 789 012 345,67 CHF",
                                   currency: "CHF" }) })
            row.width = 160
            const balance = findChild(row, "balance")
            compare(balance.elide, Text.ElideNone)
            compare(balance.fontSizeMode, Text.HorizontalFit)
            verify(balance.contentWidth <= balance.width + 0.5, "the whole figure fits its box")
            verify(balance.truncated === false)
        }

        // The side bar draws its balances at one size: a ten-digit balance that needs less than
        // 13 px brings every row's balance to its size; short balances keep 13 px.
        function test_the_balances_share_one_size_data() {
            return [
                { tag: "short balances", long_money: "5 000,00 CHF", size: 13 },
                { tag: "a ten-digit balance", long_money: "1 234 567 890,12 €", size: 12 },
                { tag: "a negative ten-digit balance", long_money: "−1 234 567 890,12 CHF", size: 10 },
            ]
        }
        function test_the_balances_share_one_size(data) {
            accounts_model.append(account({ id: "a1", balance_money: "5 000,00 CHF" }))
            accounts_model.append(account({ id: "a2", name: "Réserve", balance_money: data.long_money }))
            accounts_model.append(account({ id: "a3", name: "Livret A", balance_money: "12,00 €" }))
            const sidebar = createTemporaryObject(sidebar_component, scene, { accounts: accounts_model })
            const section = findChild(sidebar, "accounts_part").item
            const rows = findChild(section, "account_rows")
            compare(rows.count, 3)
            for (let i = 0; i < 3; ++i) {
                const balance = findChild(rows.itemAt(i), "balance")
                compare(balance.fontInfo.pixelSize, data.size, balance.text)
                verify(balance.contentWidth <= balance.width + 0.5, balance.text + " whole")
            }
        }

        function test_row_icon_by_account_type() {
            const row = createTemporaryObject(row_component, scene, { account: account({ account_type: 9 }) })
            const icon = findChild(row, "type_icon")
            compare(String(icon.source), "qrc:/qt/qml/Quillmoor/icons/account_other.svg")
            verify(icon.ready)
            compare(icon.width, 20)
        }
    }
}
