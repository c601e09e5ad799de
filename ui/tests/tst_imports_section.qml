import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 1180
    height: 900

    // An error, a skipped line, a line to review (a posted payment repeated) and a valid one.
    ListModel {
        id: preview_rows
        ListElement { row_text: "2"; date_text: "05/03/2024"; label: "CB BOULANGERIE"; category_text: "Alimentation"; amount_text: "−12,50 €"; status_text: "Valide"; status: 0 }
        ListElement { row_text: "3"; date_text: "06/03/2024"; label: "PRLV LOYER"; category_text: "Logement"; amount_text: "−800,00 €"; status_text: "Attention"; status: 2 }
        ListElement { row_text: "4"; date_text: ""; label: "DATE IMPOSSIBLE"; category_text: ""; amount_text: ""; status_text: "Ligne 4 : date invalide"; status: 2 }
        ListElement { row_text: "5"; date_text: ""; label: ""; category_text: ""; amount_text: ""; status_text: "Ignorée"; status: 1 }
    }

    ListModel {
        id: history_rows
        ListElement { import_date: "01/03/2026"; file_name: "relevé mars.csv"; account_name: "Courant"; row_count: "42" }
        ListElement { import_date: "01/02/2026"; file_name: "relevé février.csv"; account_name: "Livret"; row_count: "7" }
    }

    Component {
        id: section_component
        ImportsSection {
            width: 1180
            height: 900
            import_accounts: ["Courant (EUR)", "Livret (EUR)"]
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {

        id: test_case
        name: "ImportsSection"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const section = createTemporaryObject(section_component, scene, properties || {})
            verify(section)
            return section
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function with_file(extra) {
            const given = { import_file_name: "relevé.csv",
                            import_column_names: ["Date", "Libellé", "Débit", "Crédit"],
                            import_optional_column_names: ["Aucune", "Date", "Libellé", "Débit", "Crédit"] }
            for (const key in extra) given[key] = extra[key]
            return make(given)
        }

        function mapping(section) {
            return findChild(section, "mapping_form")
        }

        function box(parent_item, name) {
            return findChild(findChild(parent_item, name), "box")
        }

        function items_of(list) {
            const items = []
            for (let i = 0; i < list.length; ++i) items.push(list[i])
            return items
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function test_fields_share_the_row_one_to_two_data() {
            return [
                { tag: "1180", width: 1180 },
                { tag: "900", width: 900 },
            ]
        }

        function test_fields_share_the_row_one_to_two(data) {
            const section = make({ width: data.width })
            waitForRendering(section)
            const inner = data.width - 18 - 32
            const account = findChild(section, "account_choice")
            const choose = findChild(section, "choose_button")
            const file_name = findChild(section, "file_name")
            fuzzyCompare(account.width, (inner - 12) / 3, 0.5)
            // The file line ends with the button at the card's inner right edge.
            const right = choose.mapToItem(findChild(section, "import_card"), choose.width, 0).x
            fuzzyCompare(right, 16 + inner, 0.5)
            compare(choose.height, 34)
            verify(file_name.width + 8 + choose.width <= inner - account.width - 12 + 0.5)
            compare(file_name.text, "Aucun fichier sélectionné")
            compare(findChild(section, "history_empty").visible, true)
            compare(findChild(section, "preview_table").visible, false)
            compare(findChild(section, "mapping_form").visible, false)
        }

        // A long account name is shown whole in the closed box (on its two lines): the box
        // widens for it while the file keeps its room beside it, or, where the row cannot hold
        // both, takes the row and the file goes under it; the file's name is never elided.
        function test_a_long_account_is_shown_whole_in_its_box_data() {
            const long_account = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en (EUR)"
            return [
                { tag: "short names, 1180", width: 1180, accounts: ["Courant (EUR)", "Livret (EUR)"], stacked: false },
                { tag: "long name, 1180", width: 1180, accounts: ["Courant (EUR)", long_account], stacked: false },
                { tag: "long name, display scale 1.5", width: 585, accounts: [long_account], stacked: true },
            ]
        }
        function test_a_long_account_is_shown_whole_in_its_box(data) {
            const section = make({ width: data.width, import_accounts: data.accounts, import_account_index: data.accounts.length - 1 })
            waitForRendering(section)
            const account = findChild(section, "account_choice")
            const text = findChild(account, "choice_text")
            const file_name = findChild(section, "file_name")
            const choose = findChild(section, "choose_button")
            compare(text.text, data.accounts[data.accounts.length - 1])
            verify(!text.truncated, "the account's name whole")
            compare(text.fontInfo.pixelSize, text.font.pixelSize)
            verify(!file_name.truncated, "the file's name whole")
            const file_top = file_name.mapToItem(section, 0, 0).y
            const box_bottom = account.mapToItem(section, 0, account.height).y
            compare(file_top >= box_bottom, data.stacked)
            if (!data.stacked) {
                verify(account.x + account.width + 12 <= file_name.mapToItem(account.parent, 0, 0).x + 0.5)
            }
            verify(choose.mapToItem(section, choose.width, 0).x <= data.width - 18 + 0.5, "the button inside the card")
        }

        function test_preview_columns_line_up_with_the_header_data() {
            return [
                { tag: "1180", width: 1180 },
                { tag: "900", width: 900 },
            ]
        }

        function test_preview_columns_line_up_with_the_header(data) {
            const section = with_file({ width: data.width, import_preview_rows: preview_rows, import_preview_state: true,
                                        import_has_matched_occurrences: 2 })
            waitForRendering(section)
            const table = findChild(section, "preview_table")
            verify(table)
            const list = findChild(table, "preview_list")
            compare(list.height, 420)
            const inner = data.width - 18 - 32
            compare(list.width, inner)
            const header = findChild(table, "column_header")
            const row = list.itemAtIndex(0)
            verify(row)
            // The label and category take what the fixed columns leave, 3 : 2.
            const label = findChild(row, "label_cell")
            const category = findChild(row, "category_cell")
            fuzzyCompare(label.width, (inner - 530) * 3 / 5, 0.5)
            fuzzyCompare(category.width, (inner - 530) * 2 / 5, 0.5)
            const header_texts = items_of(header.children).filter(item => item.text !== undefined)
            compare(header_texts.length, 6)
            const cells = ["row_cell", "date_cell", "label_cell", "category_cell", "amount_cell", "status_cell"]
            for (let i = 0; i < 6; ++i) {
                const cell = findChild(row, cells[i])
                fuzzyCompare(cell.mapToItem(table, 0, 0).x, header_texts[i].mapToItem(table, 0, 0).x, 0.5)
                fuzzyCompare(cell.width, header_texts[i].width, 0.5)
            }
            compare(row.height, 36)
        }

        function test_every_preview_column_is_shown_at_every_width_data() {
            return [
                { tag: "1180", width: 1180, two_rows: false },
                { tag: "1280 window", width: 1280 - 240, two_rows: false },
                { tag: "scale 1.5", width: 853 - 240, two_rows: true },
                { tag: "scale 1.5 narrower", width: 560, two_rows: true },
            ]
        }

        // No column is dropped for want of room: each title is read whole over its cells,
        // which line up with it, and short of room a line takes two rows, the amount and the
        // state under the label; a long label wraps whole.
        function test_every_preview_column_is_shown_at_every_width(data) {
            const rows = Qt.createQmlObject('import QtQuick; ListModel { '
                + 'ListElement { row_text: "2"; date_text: "05/03/2026"; label: "Prélèvement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"; category_text: "Abonnement de la famille Lefèvre-Dubois"; amount_text: "−1 234 567 890,12 €"; status_text: "Valide"; status: 0 } '
                + 'ListElement { row_text: "3"; date_text: "00/03/2026"; label: "x"; category_text: ""; amount_text: "−2,00 €"; status_text: "Ligne 3 : date invalide"; status: 2 } }', scene)
            const section = with_file({ width: data.width, import_preview_rows: rows, import_preview_state: true,
                                        import_has_matched_occurrences: 1 })
            waitForRendering(section)
            const table = findChild(section, "preview_table")
            const header = findChild(table, "column_header")
            const list = findChild(table, "preview_list")
            const titles = items_of(header.children).filter(item => item.text !== undefined)
            compare(titles.length, 6)
            const row = list.itemAtIndex(0)
            verify(row)
            const cells = ["row_cell", "date_cell", "label_cell", "category_cell", "amount_cell", "status_cell"]
            for (let i = 0; i < 6; ++i) {
                const title = titles[i]
                const cell = findChild(row, cells[i])
                verify(title.width >= title.implicitWidth - 0.5, title.text + " " + title.width)
                verify(!title.truncated, title.text)
                verify(cell.width > 0, cells[i])
                verify(cell.x + cell.width <= list.width + 0.5, cells[i] + " inside the table")
                fuzzyCompare(cell.mapToItem(table, 0, 0).x, title.mapToItem(table, 0, 0).x, 0.5)
                fuzzyCompare(cell.width, title.width, 0.5)
            }
            const amount = findChild(row, "amount_cell")
            verify(amount.implicitWidth <= amount.width + 0.5, "the amount at its size")
            const label = findChild(row, "label_cell")
            verify(!label.truncated, "the label whole")
            verify(label.contentHeight <= label.height + 0.5, "the label inside its row")
            compare(amount.y > 0, data.two_rows, "the amount on a row of its own")
            compare(header.height, data.two_rows ? 68 : 34)
            rows.destroy()
        }

        // The amount column is sized by the amount shapes the analysis gives (its digits written
        // 0), not by reading every row: it holds each shape whatever digits stand in it, and is
        // the same on one row and on two.
        function test_the_amount_column_holds_every_amount_shape_given_data() {
            return [
                { tag: "one row", width: 1180 },
                { tag: "two rows", width: 560 },
            ]
        }

        function test_the_amount_column_holds_every_amount_shape_given(data) {
            const wide = "−0 000 000 000,00 €"
            const section = with_file({ width: data.width, import_preview_rows: preview_rows,
                                        import_amount_shapes: ["−00,00 €", wide, ""], import_preview_state: true })
            waitForRendering(section)
            const list = findChild(findChild(section, "preview_table"), "preview_list")
            const amount = findChild(list.itemAtIndex(0), "amount_cell")
            verify(amount)
            const metrics = Qt.createQmlObject('import QtQuick; TextMetrics {}', scene)
            metrics.font = amount.font
            for (let digit = 0; digit <= 9; ++digit) {
                metrics.text = wide.replace(/0/g, String(digit))
                verify(metrics.advanceWidth <= amount.width + 0.5,
                       metrics.text + " " + metrics.advanceWidth + " in " + amount.width)
            }
            metrics.destroy()
        }

        // Given shapes, however few, the rows are not read for the amount column (a long file's
        // rows read one by one froze the window): a list with no shape yet keeps its least width
        // beside a wide amount.
        function test_the_rows_are_not_read_for_the_amount_column_once_shapes_are_given() {
            const rows = Qt.createQmlObject('import QtQuick; ListModel { ListElement { row_text: "2"; '
                + 'date_text: "05/03/2026"; label: "x"; category_text: ""; amount_text: "−1 234 567 890,12 €"; '
                + 'status_text: "Valide"; status: 0 } }', scene)
            const section = with_file({ import_preview_rows: rows, import_amount_shapes: [], import_preview_state: true })
            waitForRendering(section)
            const list = findChild(findChild(section, "preview_table"), "preview_list")
            compare(findChild(list.itemAtIndex(0), "amount_cell").width, 110)
            rows.destroy()
        }

        function test_rows_notice_and_button_follow_the_preview_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        function test_rows_notice_and_button_follow_the_preview(data) {
            Theme.theme_index = data.theme
            const section = with_file({ import_preview_rows: preview_rows, import_preview_state: true,
                                        import_has_matched_occurrences: 2,
                                        import_error_text: "1 ligne contient encore des erreurs.",
                                        import_summary_text: "4 lignes · 2 valides" })
            waitForRendering(section)
            same_colour(section.color, Theme.background, "page")
            const card = findChild(findChild(section, "import_card"), "card")
            same_colour(card.color, Theme.surface, "card")
            same_colour(card.border.color, Theme.border, "card border")
            const table = findChild(section, "preview_table")
            const list = findChild(table, "preview_list")
            const colours = [Theme.success, Theme.error, Theme.error, Theme.text_muted]
            for (let i = 0; i < 4; ++i) {
                const row = list.itemAtIndex(i)
                verify(row, "row " + i)
                same_colour(findChild(row, "status_cell").color, colours[i], "status " + i)
                same_colour(findChild(row, "row_cell").color, Theme.text_muted, "line " + i)
            }
            // A row that imports with a note on its category draws its note as a note, not as a refusal.
            preview_rows.setProperty(1, "status", ImportRowStatuses.noted)
            tryVerify(() => Qt.colorEqual(findChild(list.itemAtIndex(1), "status_cell").color, Theme.warning),
                      5000, "a noted row in the warning tone")
            preview_rows.setProperty(1, "status", ImportRowStatuses.review)
            tryVerify(() => Qt.colorEqual(findChild(list.itemAtIndex(1), "status_cell").color, Theme.error),
                      5000, "a row to review in the danger tone")
            const notice = findChild(table, "notice")
            verify(notice.visible)
            // Rows in error leave the import possible: amber; a blocking notice is red.
            same_colour(notice.color, Theme.warning, "notice")
            const button = findChild(table, "import_button")
            compare(button.text, "Importer 2 transactions")
            verify(button.enabled)
            section.import_preview_state = false
            same_colour(notice.color, Theme.error, "blocking notice")
            verify(!button.enabled)
            section.import_preview_state = true
            section.import_busy = true
            verify(!button.enabled)

            // Pixels: the card's surface and the page's background.
            const image = grabImage(section)
            same_colour(image.pixel(section.width - 6, 5), Theme.background, "page pixel")
            const inside = card.mapToItem(section, 40, card.height - 6)
            same_colour(image.pixel(inside.x, inside.y), Theme.surface, "card pixel")
        }

        // The rows start right under the column header, without a band between them.
        function test_the_rows_start_where_the_header_ends() {
            const section = with_file({ import_preview_rows: preview_rows, import_preview_state: true })
            waitForRendering(section)
            const header = findChild(section, "column_header")
            const list = findChild(section, "preview_list")
            const first = list.itemAtIndex(0)
            compare(first.mapToItem(section, 0, 0).y, header.mapToItem(section, 0, header.height).y)
        }

        function many_rows(count) {
            const rows = Qt.createQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < count; ++i) {
                rows.append({ row_text: String(i + 2), date_text: "05/03/2024", label: "LIGNE " + i, category_text: "",
                              amount_text: "1,00 €", status_text: "Valide", status: 0 })
            }
            return rows
        }

        // The wheel over the preview moves the rows while they can go its way, then the page
        // (a notch moves one or the other, never both); over a short preview it moves the page.
        function test_the_wheel_moves_the_rows_then_the_page_never_both() {
            const section = with_file({ import_preview_rows: many_rows(40), import_preview_state: true })
            waitForRendering(section)
            const page = findChild(section, "scroller").contentItem
            const list = findChild(section, "preview_list")
            verify(page.contentHeight > page.height, "the page scrolls")
            const end = list.contentHeight - list.height
            verify(end > 0)
            page.contentY = 0
            const where = list.mapToItem(section, list.width / 2, 100)
            verify(where.y < section.height - 10, "the list shows in the section")
            // Notch by notch, each once the rows have stopped, as a hand turns the wheel.
            const notch = (delta) => {
                mouseWheel(section, where.x, where.y, 0, delta)
                tryVerify(() => !list.moving && !page.moving, Patience.ms)
            }
            for (let i = 0; i < 30 && Math.abs(list.contentY - list.originY - end) >= 0.5; ++i) {
                notch(-120)
                compare(page.contentY, 0, "the page stays while the rows move")
            }
            tryVerify(() => Math.abs(list.contentY - list.originY - end) < 0.5, Patience.ms, "the rows went to their end")
            notch(-120)
            tryVerify(() => page.contentY > 0, Patience.ms, "at the rows' end the page moves")
            compare(list.contentY - list.originY, end, "the rows stay at their end")
            const moved = page.contentY
            notch(120)
            verify(list.contentY - list.originY < end, "back up the rows move first")
            compare(page.contentY, moved, "the page stays while the rows move")
            for (let i = 0; i < 30 && Math.abs(list.contentY - list.originY) >= 0.5; ++i) notch(120)
            tryVerify(() => Math.abs(list.contentY - list.originY) < 0.5, Patience.ms, "the rows came back")
            compare(page.contentY, moved, "the page stayed")
            notch(120)
            tryVerify(() => page.contentY < moved, Patience.ms, "at the rows' top the page moves")

            page.contentY = 0
            section.import_preview_rows = preview_rows
            waitForRendering(section)
            mouseWheel(section, where.x, where.y, 0, -120)
            tryVerify(() => page.contentY > 0, Patience.ms, "a short preview lets the page move")
            compare(list.contentY, list.originY)
        }

        // The preview brought into view after an analysis, under the analysis' button that
        // stays in view above it, shows whole with its import button at its foot, in a view as
        // short as the window's at 1280 × 720: the table takes the room the rest leaves. (At
        // display scale 1.5 the room left holds too few lines: the table keeps its size and the
        // page scrolls the preview's top away, as below.)
        function test_the_preview_at_the_views_top_shows_its_import_button_data() {
            return [{ tag: "1280 × 720", width: 1280 - 240, height: 696 },
                    { tag: "1920 × 1080", width: 1920 - 240, height: 1056 }]
        }
        function test_the_preview_at_the_views_top_shows_its_import_button(data) {
            const section = with_file({ width: data.width, height: data.height, import_preview_rows: many_rows(40),
                                        import_preview_state: true, import_has_matched_occurrences: 40 })
            waitForRendering(section)
            const scroller = findChild(section, "scroller")
            const page = scroller.contentItem
            const analysis = findChild(section, "analyze_button")
            const button = findChild(section, "import_button")
            page.contentY = Math.min(analysis.mapToItem(page.contentItem, 0, 0).y, page.contentHeight - page.height)
            waitForRendering(section)
            verify(analysis.mapToItem(scroller, 0, 0).y >= -0.5, "the analysis' button in view")
            const button_at = button.mapToItem(scroller, 0, 0).y
            verify(button_at + button.height <= scroller.height + 0.5,
                   "the button ends at " + (button_at + button.height) + ", under the view's " + scroller.height)
            page.contentY = 0
            Patience.settle(test_case, section)
        }

        // At display scale 1.5 the page scrolls the preview's top away to reach its import
        // button: the titles stay at the view's top, over the lines that show, and hide them.
        function test_the_titles_stay_over_the_lines_when_the_page_scrolls() {
            const section = with_file({ width: 853 - 240, height: 400, import_preview_rows: many_rows(40),
                                        import_preview_state: true, import_has_matched_occurrences: 40 })
            waitForRendering(section)
            const scroller = findChild(section, "scroller")
            const page = scroller.contentItem
            const header = findChild(section, "column_header")
            const list = findChild(section, "preview_list")
            const button = findChild(section, "import_button")
            page.contentY = page.contentHeight - page.height
            waitForRendering(section)
            const button_at = button.mapToItem(scroller, 0, 0).y
            verify(button_at >= 0 && button_at + button.height <= scroller.height + 0.5, "the button in view")
            const header_at = header.mapToItem(scroller, 0, 0).y
            const list_at = list.mapToItem(scroller, 0, 0).y
            verify(list_at < 0, "the page scrolled the table's top away: " + list_at)
            fuzzyCompare(header_at, 0, 0.5)
            verify(header_at + header.height <= list_at + list.height + 0.5, "over the lines")
            // Drawn over the lines: the titles' band is the card's surface, its title in the text colour.
            const image = grabImage(section)
            const band = header.mapToItem(section, header.width - 4, 2)
            same_colour(image.pixel(band.x, band.y), Theme.surface, "the titles' band")
            page.contentY = 0
            Patience.settle(test_case, section)
            Patience.compare_soon(test_case, () => header.mapToItem(list, 0, header.height).y, 0,
                                  "back in place above the rows")
        }

        function test_the_import_asks_first_while_rows_are_in_error() {
            const section = with_file({ import_preview_rows: preview_rows, import_preview_state: true,
                                        import_has_matched_occurrences: 2,
                                        import_error_text: "1 ligne contient encore des erreurs." })
            const imports = spy(section, "import_csv")
            const table = findChild(section, "preview_table")
            findChild(table, "import_button").clicked()
            compare(imports.count, 0)
            const dialog = findChild(section, "confirm_dialog")
            verify(dialog.visible)
            // The program's buttons (in the theme's look), the import the primary one.
            compare(findChild(dialog, "confirm_button").primary, true)
            compare(findChild(dialog, "cancel_button").primary, false)
            compare(findChild(dialog, "cancel_button").height, 34)
            compare(findChild(dialog, "count_line").text, "2 transactions seront importées.")
            compare(findChild(dialog, "notice").text, "1 ligne contient encore des erreurs.")
            findChild(dialog, "cancel_button").clicked()
            compare(imports.count, 0)
            verify(!findChild(section, "confirm_dialog").visible)
            // Escape answers as "Annuler".
            findChild(table, "import_button").clicked()
            verify(findChild(section, "confirm_dialog").visible)
            keyClick(Qt.Key_Escape)
            compare(imports.count, 0)
            verify(!findChild(section, "confirm_dialog").visible)

            findChild(table, "import_button").clicked()
            const again = findChild(section, "confirm_dialog")
            section.import_busy = true
            verify(!findChild(again, "confirm_button").enabled)
            section.import_busy = false
            findChild(again, "confirm_button").clicked()
            compare(imports.count, 1)
            verify(!findChild(section, "confirm_dialog").visible)

            // Without a notice the button imports at once.
            section.import_error_text = ""
            findChild(table, "import_button").clicked()
            compare(imports.count, 2)
            verify(!findChild(section, "confirm_dialog").visible)
        }

        function test_mapping_rows_fill_the_card_data() {
            return [
                { tag: "1180 signed", width: 1180, type: 0, second: ["date_column_choice", "label_column_choice", "amount_type_choice", "amount_column_choice"] },
                { tag: "900 debit and credit", width: 900, type: 1, second: ["date_column_choice", "label_column_choice", "amount_type_choice", "debit_column_choice", "credit_column_choice"] },
            ]
        }

        // Each row's boxes stand 12 apart from the left edge, none narrower than 160 or
        // past the card; the hidden amount columns take no room.
        function test_mapping_rows_fill_the_card(data) {
            const section = with_file({ width: data.width, import_amount_type_index: data.type })
            waitForRendering(section)
            const form = mapping(section)
            const inner = data.width - 18 - 32
            compare(form.width, inner)
            const rows = [["delimiter_choice", "header_check", "date_format_choice"], data.second,
                          ["category_column_choice", "reference_column_choice"]]
            for (const names of rows) {
                let x = 0
                for (const name of names) {
                    const item = findChild(form, name)
                    verify(item.visible, name)
                    compare(item.x, x, name)
                    if (name !== "header_check") verify(item.width >= 160, name + " " + item.width)
                    x = item.x + item.width + 12
                }
                verify(x - 12 <= inner + 0.5, names.join())
            }
            const analyze = findChild(form, "analyze_button")
            fuzzyCompare(analyze.x + analyze.width, inner, 0.5)
            const hidden = data.type === 0 ? "debit_column_choice" : "amount_column_choice"
            verify(!findChild(form, hidden).visible)
        }

        function test_mapping_rows_wrap_to_the_card_data() {
            return [
                { tag: "scale 1.5 signed", width: 853 - 240, type: 0 },
                { tag: "scale 1.5 debit and credit", width: 853 - 240, type: 1 },
                { tag: "narrower signed", width: 500, type: 0 },
            ]
        }

        // Short of room, a box that does not fit beside the ones before it goes to the next
        // line: none past the card, none over another, none narrower than 160, each row below
        // the one before.
        function test_mapping_rows_wrap_to_the_card(data) {
            const section = with_file({ width: data.width, import_amount_type_index: data.type,
                                        import_guessed_date_order: 2 })
            waitForRendering(section)
            const form = mapping(section)
            const names = ["delimiter_choice", "header_check", "date_format_choice", "guessed_order_note",
                           "date_column_choice", "label_column_choice", "amount_type_choice",
                           data.type === 0 ? "amount_column_choice" : "debit_column_choice",
                           "category_column_choice", "reference_column_choice", "analyze_button"]
            if (data.type === 1) names.push("credit_column_choice")
            const boxes = names.map(name => {
                const item = findChild(form, name)
                verify(item.visible, name)
                const at = item.mapToItem(form, 0, 0)
                return { name: name, x: at.x, y: at.y, width: item.width, height: item.height }
            })
            for (const box of boxes) {
                verify(box.x >= -0.5 && box.x + box.width <= form.width + 0.5, box.name + " inside the form")
                if (box.name.endsWith("_choice")) verify(box.width >= 160, box.name + " " + box.width)
                for (const other of boxes) {
                    if (other === box) continue
                    const apart = box.x + box.width <= other.x + 0.5 || other.x + other.width <= box.x + 0.5
                                  || box.y + box.height <= other.y + 0.5 || other.y + other.height <= box.y + 0.5
                    verify(apart, box.name + " over " + other.name)
                }
            }
            const rows = ["first_row", "second_row", "third_row"].map(name => findChild(form, name))
            for (let i = 1; i < rows.length; ++i) {
                verify(rows[i].y >= rows[i - 1].y + rows[i - 1].height + 12 - 0.5, rows[i].objectName)
            }
            // The note wraps inside the form at its size, in the room its row keeps.
            const note = findChild(form, "guessed_order_note")
            verify(note.implicitHeight <= note.height + 0.5, "the note at its size")
            verify(note.y + note.height <= rows[0].height + 0.5, "the note inside its row")
        }

        // Clearing the form after an import only hides its parts; the next file shows the
        // same form again, with the window's choices.
        function test_a_cleared_form_hides_its_parts_and_comes_back() {
            const section = with_file({ import_preview_rows: preview_rows, import_preview_state: true,
                                        import_has_matched_occurrences: 2, import_error_text: "x" })
            waitForRendering(section)
            const form = mapping(section)
            const table = findChild(section, "preview_table")
            findChild(table, "import_button").clicked()
            const dialog = findChild(section, "confirm_dialog")
            verify(dialog.visible)
            findChild(dialog, "confirm_button").clicked()
            section.import_file_name = ""
            section.import_preview_rows = null
            Patience.settle(test_case, section)
            tryVerify(() => !form.visible, Patience.ms, "the form goes with its file")
            verify(!table.visible)
            verify(!dialog.visible)
            section.import_date_column = 2
            section.import_file_name = "autre.csv"
            Patience.settle(test_case, section)
            tryVerify(() => mapping(section) === form, Patience.ms, "the form shows for the new file")
            verify(form.visible)
            compare(box(form, "date_column_choice").currentIndex, 2)
        }

        function test_choices_keep_the_windows_index_when_the_lists_change() {
            const section = with_file({ import_date_column: 1, import_label_column: 0, import_category_column: 2 })
            const form = mapping(section)
            verify(form)
            const date_box = box(form, "date_column_choice")
            compare(date_box.displayText, "Libellé")
            compare(box(form, "category_column_choice").displayText, "Libellé")
            // A new file's lists: the window's indexes are applied again.
            section.import_column_names = ["Jour", "Texte", "Somme"]
            section.import_optional_column_names = ["Aucune", "Jour", "Texte", "Somme"]
            compare(date_box.currentIndex, 1)
            compare(date_box.displayText, "Texte")
            compare(box(form, "label_column_choice").displayText, "Jour")
            compare(box(form, "category_column_choice").displayText, "Texte")
            // Debit 2 and credit 3 on a two-column file: the credit shows nothing, and nothing is written back.
            section.import_amount_type_index = 1
            section.import_credit_column = 3
            section.import_column_names = ["Jour", "Somme"]
            compare(box(form, "credit_column_choice").displayText, "")
            compare(section.import_credit_column, 3)
        }

        function test_a_pick_writes_the_window_and_invalidates_the_analysis() {
            const section = with_file({})
            const changes = spy(section, "confirm_import_valid_rows")
            const form = mapping(section)
            const date_box = box(form, "date_column_choice")
            date_box.activated(2)
            compare(section.import_date_column, 2)
            compare(changes.count, 1)
            box(form, "amount_type_choice").activated(1)
            compare(section.import_amount_type_index, 1)
            verify(findChild(form, "debit_column_choice").visible)
            verify(findChild(form, "credit_column_choice").visible)
            verify(!findChild(form, "amount_column_choice").visible)
            findChild(form, "header_check").toggle()
            findChild(form, "header_check").toggled()
            compare(section.import_has_header, false)
            box(section, "account_choice").activated(1)
            compare(section.import_account_index, 1)
            compare(changes.count, 4)
            // A change made by the window is no pick of the user.
            section.import_date_column = 0
            compare(changes.count, 4)
            const analyses = spy(section, "analyze_csv")
            findChild(form, "analyze_button").clicked()
            compare(analyses.count, 1)
        }

        function test_busy_disables_choosing_another_file() {
            const section = with_file({})
            const chooser = spy(section, "open_csv_chooser")
            findChild(section, "choose_button").clicked()
            compare(chooser.count, 1)
            section.import_busy = true
            verify(!findChild(section, "choose_button").enabled)
            compare(findChild(mapping(section), "analyze_button").text, "Analyse…")
        }

        // A refusal stands in red under the field it names, and only there; one of no field
        // keeps the line under the buttons.
        function test_a_refusal_stands_under_its_field_data() {
            return [
                { tag: "account", field: ImportRefusedFields.account, item: "account_choice", amount_type: 1 },
                { tag: "file", field: ImportRefusedFields.file, item: "", slot: "file_refusal", amount_type: 1 },
                { tag: "date", field: ImportRefusedFields.date, item: "date_column_choice", amount_type: 1 },
                { tag: "label", field: ImportRefusedFields.label, item: "label_column_choice", amount_type: 1 },
                { tag: "amount", field: ImportRefusedFields.amount, item: "amount_column_choice", amount_type: 0 },
                { tag: "debit", field: ImportRefusedFields.debit, item: "debit_column_choice", amount_type: 1 },
                { tag: "credit", field: ImportRefusedFields.credit, item: "credit_column_choice", amount_type: 1 },
                { tag: "category", field: ImportRefusedFields.category, item: "category_column_choice", amount_type: 1 },
                { tag: "none", field: ImportRefusedFields.none, item: "", slot: "status_line", amount_type: 1 },
                // A write of the import that failed answers the preview's import button.
                { tag: "import pressed", field: ImportRefusedFields.import_action, item: "", slot: "notice",
                  amount_type: 1, beside: "import_button" },
            ]
        }

        function test_a_refusal_stands_under_its_field(data) {
            const refusal = "« Débit » et « Crédit » lisent la même colonne : choisissez une colonne distincte pour chacun."
            const section = with_file({ import_amount_type_index: data.amount_type, import_refused_field: data.field,
                                        import_status_text: refusal, import_preview_rows: preview_rows,
                                        import_preview_state: true, import_has_matched_occurrences: 3 })
            waitForRendering(section)
            const slot = data.item !== "" ? findChild(findChild(section, data.item), "refusal")
                                          : findChild(findChild(section, data.beside ? "preview_table" : "import_card"),
                                                      data.slot)
            verify(slot, "the slot under " + data.tag)
            compare(slot.text, refusal)
            verify(slot.visible)
            same_colour(slot.color, Theme.error, data.tag)
            const field = data.item !== "" ? findChild(section, data.item) : null
            if (field !== null) {
                const box_bottom = findChild(field, "box").mapToItem(section, 0, 0).y + findChild(field, "box").height
                verify(slot.mapToItem(section, 0, 0).y >= box_bottom, "under the box")
            }
            if (data.beside) {
                const button = findChild(section, data.beside)
                const top = button.mapToItem(section, 0, 0).y
                const at = slot.mapToItem(section, 0, 0)
                verify(at.y < top + button.height && at.y + slot.height > top, "on the button's line")
                verify(at.x + slot.width <= button.mapToItem(section, 0, 0).x, "before the button")
            }
            // Nowhere else.
            const others = ["account_choice", "date_column_choice", "label_column_choice", "amount_column_choice",
                            "debit_column_choice", "credit_column_choice", "category_column_choice"]
            for (const other of others) {
                if (other !== data.item) compare(findChild(findChild(section, other), "refusal").text, "", other)
            }
            if (data.slot !== "status_line") compare(findChild(section, "status_line").text, "")
            if (data.slot !== "file_refusal") compare(findChild(section, "file_refusal").text, "")
        }

        // The refusals kept beside the one the line shows stand each under its own choice, by
        // field number; the line under the buttons holds none of them.
        function test_kept_refusals_stand_under_their_fields() {
            const shown = "« Date » et « Libellé » lisent la même colonne : choisissez une colonne distincte pour chacun."
            const kept = []
            kept[ImportRefusedFields.account] = "Choisissez un compte et un fichier CSV."
            kept[ImportRefusedFields.category] =
                "« Date » et « Catégorie » lisent la même colonne : choisissez une colonne distincte pour chacun."
            const section = with_file({ import_amount_type_index: 1, import_refused_field: ImportRefusedFields.label,
                                        import_status_text: shown, import_kept_refusals: kept })
            waitForRendering(section)
            const under = (item) => findChild(findChild(section, item), "refusal").text
            compare(under("label_column_choice"), shown)
            compare(under("account_choice"), kept[ImportRefusedFields.account])
            compare(under("category_column_choice"), kept[ImportRefusedFields.category])
            for (const other of ["date_column_choice", "debit_column_choice", "credit_column_choice"])
                compare(under(other), "", other)
            compare(findChild(section, "status_line").text, "")
            compare(findChild(section, "file_refusal").text, "")
        }

        function test_history_rows_and_lines() {
            const section = make({ import_history: history_rows, import_status_text: "Impossible de charger les imports.",
                                   import_file_message: "2 transactions importées dans Courant." })
            Patience.settle(test_case, section)
            tryVerify(() => !findChild(section, "history_empty").visible, Patience.ms, "the history shows its rows")
            const card = findChild(section, "history_card")
            const rows = items_of(findChild(card, "column").children).filter(item => item.file_name !== undefined)
            compare(rows.length, 2)
            compare(rows[0].height, 36)
            compare(rows[1].y - rows[0].y, 36 + 16)
            compare(findChild(rows[0], "file_cell").text, "relevé mars.csv")
            const count = findChild(rows[0], "count_cell")
            compare(count.horizontalAlignment, Text.AlignRight)
            compare(count.width, 40)
            fuzzyCompare(count.x + count.width, rows[0].width, 0.5)
            same_colour(findChild(rows[0], "account_cell").color, Theme.text_muted, "account")
            same_colour(findChild(section, "status_line").color, Theme.error, "status")
            same_colour(findChild(section, "result_line").color, Theme.success, "result")
        }

        // Beside its button, the file's line takes two lines before it elides (Portuguese at
        // display scale 1.5 in the least window leaves it little room).
        function test_the_file_line_wraps_before_it_elides_data() {
            return [{ tag: "pt 600", code: "pt", width: 600 }, { tag: "pt 520", code: "pt", width: 520 }]
        }
        function test_the_file_line_wraps_before_it_elides(data) {
            verify(UiLanguage.select(data.code))
            const section = make({ width: data.width })
            waitForRendering(section)
            const name = findChild(section, "file_name")
            compare(name.text, "Nenhum ficheiro selecionado")
            verify(!name.truncated, "whole in " + name.width + " px")
            verify(name.contentHeight <= name.height + 0.5, "its lines inside its place")
        }

        // A name is cut only where the row has no room left for it: the file and the account
        // take their widest text where the row holds both, a short one leaves the other what
        // it does not use, and every row's cells line up.
        function test_history_names_take_the_room_the_row_has_data() {
            const long_account = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en"
            const long_file = "relevé de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence.csv"
            return [
                { tag: "short file, long account", width: 760, file: "mars.csv", account: long_account, elided: "" },
                { tag: "long file, short account", width: 760, file: long_file, account: "Courant", elided: "" },
                { tag: "both long", width: 760, file: long_file, account: long_account, elided: "both" },
            ]
        }
        function test_history_names_take_the_room_the_row_has(data) {
            const history = Qt.createQmlObject('import QtQuick; ListModel {}', scene)
            history.append({ import_date: "01/03/2026", file_name: data.file, account_name: data.account, row_count: "3" })
            history.append({ import_date: "01/02/2026", file_name: "a.csv", account_name: "Livret", row_count: "1 234" })
            const section = make({ width: data.width, import_history: history })
            waitForRendering(section)
            const card = findChild(section, "history_card")
            const rows = items_of(findChild(card, "column").children).filter(item => item.file_name !== undefined)
            compare(rows.length, 2)
            const file = findChild(rows[0], "file_cell")
            const account = findChild(rows[0], "account_cell")
            compare(file.truncated, data.elided === "both")
            compare(account.truncated, data.elided === "both")
            for (const name of ["file_cell", "account_cell", "count_cell"]) {
                compare(findChild(rows[1], name).x, findChild(rows[0], name).x, name + " lines up")
            }
            verify(findChild(rows[1], "count_cell").paintedWidth <= findChild(rows[1], "count_cell").width + 0.5)
            history.destroy()
        }

        function test_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", button_none: "Importer 0 transactions", count_none: "0 transactions seront importées.", heading: "Importer des transactions CSV", choose: "Choisir un fichier", analyze: "Analyser le fichier", preview: "Aperçu avant import", button: "Importer 3 transactions", button_one: "Importer 1 transaction", count: "3 transactions seront importées.", count_one: "1 transaction sera importée.", question: "Importer uniquement les lignes valides ?" },
                { tag: "de", code: "de", button_none: "0 Buchungen importieren", count_none: "0 Buchungen werden importiert.", heading: "CSV-Buchungen importieren", choose: "Datei auswählen", analyze: "Datei analysieren", preview: "Importvorschau", button: "3 Buchungen importieren", button_one: "1 Buchung importieren", count: "3 Buchungen werden importiert.", count_one: "1 Buchung wird importiert.", question: "Nur gültige Zeilen importieren?" },
                { tag: "en", code: "en", button_none: "Import 0 transactions", count_none: "0 transactions will be imported.", heading: "Import CSV transactions", choose: "Choose a file", analyze: "Analyze file", preview: "Import preview", button: "Import 3 transactions", button_one: "Import 1 transaction", count: "3 transactions will be imported.", count_one: "1 transaction will be imported.", question: "Import only valid rows?" },
                { tag: "es", code: "es", button_none: "Importar 0 movimientos", count_none: "0 movimientos se importarán.", heading: "Importar movimientos CSV", choose: "Elegir un archivo", analyze: "Analizar archivo", preview: "Vista previa de importación", button: "Importar 3 movimientos", button_one: "Importar 1 movimiento", count: "3 movimientos se importarán.", count_one: "1 movimiento se importará.", question: "¿Importar solo las filas válidas?" },
                { tag: "pt", code: "pt", button_none: "Importar 0 operações", count_none: "0 operações serão importadas.", heading: "Importar operações CSV", choose: "Escolher um ficheiro", analyze: "Analisar ficheiro", preview: "Pré-visualização da importação", button: "Importar 3 operações", button_one: "Importar 1 operação", count: "3 operações serão importadas.", count_one: "1 operação será importada.", question: "Importar apenas as linhas válidas?" },
            ]
        }

        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const section = with_file({ width: 900, import_preview_rows: preview_rows, import_preview_state: true,
                                        import_has_matched_occurrences: 3, import_error_text: "x" })
            Patience.settle(test_case, section)
            Patience.compare_soon(test_case, () => findChild(findChild(section, "import_card"), "title").text,
                                  data.heading)
            const choose = findChild(section, "choose_button")
            compare(choose.text, data.choose)
            const analyze = findChild(mapping(section), "analyze_button")
            compare(analyze.text, data.analyze)
            const table = findChild(section, "preview_table")
            compare(findChild(table, "title").text, data.preview)
            compare(findChild(table, "import_button").text, data.button)
            findChild(table, "import_button").clicked()
            const dialog = findChild(section, "confirm_dialog")
            compare(findChild(dialog, "title").text, data.question)
            compare(findChild(dialog, "count_line").text, data.count)
            // One transaction: the singular.
            section.import_has_matched_occurrences = 1
            compare(findChild(table, "import_button").text, data.button_one)
            compare(findChild(dialog, "count_line").text, data.count_one)
            // None takes the plural.
            section.import_has_matched_occurrences = 0
            compare(findChild(table, "import_button").text, data.button_none)
            compare(findChild(dialog, "count_line").text, data.count_none)
            // Every caption of the mapping form fits its column at 900 px.
            for (const name of ["delimiter_choice", "date_format_choice", "date_column_choice", "label_column_choice",
                                "amount_type_choice", "category_column_choice", "reference_column_choice"]) {
                const caption = findChild(findChild(mapping(section), name), "caption")
                verify(caption.implicitWidth <= caption.width, name + ": " + caption.text)
            }
            verify(choose.implicitWidth <= choose.width + 0.5)
        }

        function test_a_guessed_date_order_is_said_beside_the_format_choice_data() {
            return [
                { tag: "fr", code: "", formats: ["JJ/MM/AAAA", "AAAA-MM-JJ", "JJ-MM-AAAA", "MM/JJ/AAAA", "MM-JJ-AAAA"], day: "Ordre supposé : jour puis mois (aucune date ne le précise).", month: "Ordre supposé : mois puis jour (aucune date ne le précise)." },
                { tag: "de", code: "de", formats: ["TT/MM/JJJJ", "JJJJ-MM-TT", "TT-MM-JJJJ", "MM/TT/JJJJ", "MM-TT-JJJJ"], day: "Vermutete Reihenfolge: Tag vor Monat (kein Datum zeigt sie).", month: "Vermutete Reihenfolge: Monat vor Tag (kein Datum zeigt sie)." },
                { tag: "en", code: "en", formats: ["DD/MM/YYYY", "YYYY-MM-DD", "DD-MM-YYYY", "MM/DD/YYYY", "MM-DD-YYYY"], day: "Assumed order: day before month (no date makes it clear).", month: "Assumed order: month before day (no date makes it clear)." },
                { tag: "es", code: "es", formats: ["DD/MM/AAAA", "AAAA-MM-DD", "DD-MM-AAAA", "MM/DD/AAAA", "MM-DD-AAAA"], day: "Orden supuesto: día antes que mes (ninguna fecha lo indica).", month: "Orden supuesto: mes antes que día (ninguna fecha lo indica)." },
                { tag: "pt", code: "pt", formats: ["DD/MM/AAAA", "AAAA-MM-DD", "DD-MM-AAAA", "MM/DD/AAAA", "MM-DD-AAAA"], day: "Ordem suposta: dia antes do mês (nenhuma data o indica).", month: "Ordem suposta: mês antes do dia (nenhuma data o indica)." },
            ]
        }

        // The choice that settles the order offers both orders, and the order Auto guessed
        // is said right of it, whole, inside the form's first row.
        function test_a_guessed_date_order_is_said_beside_the_format_choice(data) {
            verify(UiLanguage.select(data.code))
            const section = with_file({ width: 1180 - 240 })
            waitForRendering(section)
            const form = mapping(section)
            const choice = findChild(form, "date_format_choice")
            compare(choice.choices.slice(1), data.formats)
            const note = findChild(form, "guessed_order_note")
            verify(!note.visible)
            const picks = spy(form, "options_changed")
            choice.box.activated(4)
            compare(section.import_date_format_index, 4)
            compare(picks.count, 1)
            // The entry it shows chosen again (a screen reader's user opening the list and taking
            // it) changes nothing: the preview the mapping made stands.
            choice.box.activated(4)
            compare(picks.count, 1)
            const first_row = findChild(form, "first_row")
            const second_row = findChild(form, "second_row")
            for (const [order, text] of [[1, data.day], [2, data.month]]) {
                section.import_guessed_date_order = order
                Patience.settle(test_case, section)
                tryVerify(() => note.visible, Patience.ms, "the guessed order's note shows")
                compare(note.text, text)
                same_colour(note.color, Theme.warning, "note")
                verify(note.x >= choice.x + choice.width + 12 - 0.5, "right of the choice")
                verify(note.x + note.width <= form.width + 0.5, "inside the form")
                verify(note.y + note.contentHeight <= first_row.height + 0.5, "inside its row")
                verify(second_row.y >= first_row.y + first_row.height + 12 - 0.5, "the next row below it")
                verify(note.lineCount <= 2, note.lineCount + " lines")
            }
            section.import_guessed_date_order = 0
            verify(!note.visible)
        }

        // The program's reason for a row is read whole: the row grows to its lines, and the
        // next row starts below it.
        function test_a_long_row_message_is_shown_whole_data() {
            return [ { tag: "1180", width: 1180 }, { tag: "1280 window", width: 1280 - 240 } ]
        }

        function test_a_long_row_message_is_shown_whole(data) {
            const rows = Qt.createQmlObject('import QtQuick; ListModel { '
                + 'ListElement { row_text: "2"; date_text: "06/03/2024"; label: "x"; category_text: ""; amount_text: ""; status_text: "Zeile 2: Bezeichnung zu lang (höchstens 200 Zeichen)"; status: 2 } '
                + 'ListElement { row_text: "3"; date_text: "07/03/2024"; label: "y"; category_text: "A"; amount_text: "−1,00 €"; status_text: "Gültig"; status: 0 } }', scene)
            const section = with_file({ width: data.width, import_preview_rows: rows, import_preview_state: true,
                                        import_has_matched_occurrences: 1 })
            waitForRendering(section)
            const list = findChild(findChild(section, "preview_table"), "preview_list")
            const first = list.itemAtIndex(0)
            const second = list.itemAtIndex(1)
            verify(first && second)
            const status = findChild(first, "status_cell")
            verify(!status.truncated)
            verify(status.lineCount >= 2, "wrapped")
            verify(status.contentHeight <= first.height, status.contentHeight + " in " + first.height)
            verify(second.y >= first.y + first.height - 0.5)
            compare(second.height, 36)
            compare(findChild(first, "date_cell").text, "06/03/2024")
            rows.destroy()
        }

        // The preview as a screen reader reads it: the summary and the notice are alerts, read
        // out as they show, and the import button tells both while they stand; the rows are a
        // table under its column titles, each row named by its cells; Shift+Tab from the import
        // button enters it at its first row (it stood between the button and the analysis's
        // form), the arrows go from row to row, and Tab and Shift+Tab leave it.
        function test_the_preview_is_heard_and_walked_as_a_table() {
            const section = with_file({ import_preview_rows: preview_rows, import_preview_state: true,
                                        import_has_matched_occurrences: 2,
                                        import_error_text: "1 ligne contient encore des erreurs.",
                                        import_summary_text: "4 lignes · 2 valides · 1 ignorée · 1 erreur" })
            waitForRendering(section)
            const table = findChild(section, "preview_table")
            for (const [name, text] of [["summary", "4 lignes · 2 valides · 1 ignorée · 1 erreur"],
                                        ["notice", "1 ligne contient encore des erreurs."]]) {
                const line = findChild(table, name)
                compare(line.Accessible.role, Accessible.AlertMessage, name + " an alert")
                compare(line.Accessible.name, text, name)
            }
            const button = findChild(table, "import_button")
            compare(button.Accessible.description,
                    "4 lignes · 2 valides · 1 ignorée · 1 erreur 1 ligne contient encore des erreurs.")
            section.import_error_text = ""
            compare(button.Accessible.description, "4 lignes · 2 valides · 1 ignorée · 1 erreur")

            compare(findChild(table, "table").Accessible.role, Accessible.Table)
            compare(findChild(table, "table").Accessible.name, "Aperçu avant import")
            const header = findChild(table, "column_header")
            const titles = []
            for (const child of items_of(header.children)) {
                if (child.Accessible.role === Accessible.ColumnHeader) titles.push(child.Accessible.name)
            }
            compare(titles, ["Ligne", "Date", "Libellé", "Catégorie", "Montant", "État"])
            const list = findChild(table, "preview_list")
            const first = list.itemAtIndex(0)
            compare(first.Accessible.role, Accessible.Row)
            compare(first.Accessible.name, "2, 05/03/2024, CB BOULANGERIE, Alimentation, −12,50 €, Valide")
            compare(findChild(first, "status_cell").Accessible.role, Accessible.Cell)

            const holds = (item) => {
                for (let at = section.Window.activeFocusItem; at; at = at.parent) {
                    if (at === item) return true
                }
                return false
            }
            // The button's keys: what Tab gives the keyboard to.
            findChild(button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            tryVerify(() => first.activeFocus, Patience.ms, "Shift+Tab from the import enters the table at its first row")
            verify(findChild(first, "focus_ring").visible, "ringed")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            const third = list.itemAtIndex(2)
            tryVerify(() => third.activeFocus, Patience.ms, "the arrows go down the rows")
            compare(third.Accessible.name, "4, DATE IMPOSSIBLE, Ligne 4 : date invalide")
            keyClick(Qt.Key_Up)
            tryVerify(() => list.itemAtIndex(1).activeFocus, Patience.ms, "and up")
            keyClick(Qt.Key_Tab)
            tryVerify(() => holds(button), Patience.ms, "Tab leaves for the import button")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            tryVerify(() => list.itemAtIndex(1).activeFocus, Patience.ms, "Shift+Tab comes back to the row left")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            tryVerify(() => !holds(list) && !holds(button) && section.Window.activeFocusItem !== null, Patience.ms,
                      "and Shift+Tab again leaves the table for the form above it")
        }

        function test_file_texts_are_plain() {
            const rows = Qt.createQmlObject('import QtQuick; ListModel { ListElement { row_text: "2"; date_text: ""; label: "<img src=\\"http://x/y.png\\">"; category_text: "<b>Cat</b>"; amount_text: ""; status_text: "<i>s</i>"; status: 0 } }', scene)
            const history = Qt.createQmlObject('import QtQuick; ListModel { ListElement { import_date: ""; file_name: "<b>f.csv</b>"; account_name: "<u>a</u>"; row_count: "1" } }', scene)
            const section = with_file({ import_file_name: "<b>relevé</b>.csv", import_preview_rows: rows,
                                        import_history: history, import_summary_text: "<i>x</i>" })
            Patience.settle(test_case, section)
            Patience.compare_soon(test_case, () => findChild(section, "file_name").textFormat, Text.PlainText)
            compare(findChild(section, "file_name").text, "<b>relevé</b>.csv")
            const table = findChild(section, "preview_table")
            const row = findChild(table, "preview_list").itemAtIndex(0)
            for (const name of ["label_cell", "category_cell", "status_cell"]) {
                compare(findChild(row, name).textFormat, Text.PlainText, name)
            }
            compare(findChild(table, "summary").textFormat, Text.PlainText)
            const history_card = findChild(section, "history_card")
            compare(findChild(history_card, "file_cell").textFormat, Text.PlainText)
            compare(findChild(history_card, "account_cell").textFormat, Text.PlainText)
            rows.destroy()
            history.destroy()
        }
    }
}
