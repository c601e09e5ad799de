// The Transactions screen of the real program on a real data file, used as a person uses
// it: clicks, typing and keys on the offscreen window (window_script.hpp), with what the
// window shows read back from its report, its screenshots and the data file.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::near_colour;

constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
// Two accounts of the same name: only their ids tell them apart.
constexpr const char* kJoint = "b0000000-0000-4000-8000-000000000001";
constexpr const char* kJointToo = "b0000000-0000-4000-8000-000000000002";
constexpr const char* kPlants = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kTools = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kRule = "d0000000-0000-4000-8000-000000000001";

constexpr int light = 0;
constexpr int dark = dark_theme_index;

std::string numbered(char prefix, int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%c0000000-0000-4000-8000-%012d", prefix, n);
    return text;
}

// One step of the window's script: its fields joined by tabs.
std::string step(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    return line + "\n";
}

QColor theme_colour(ThemeRow ThemeTable::*role, int theme) {
    return QColor::fromRgb(pick(theme_table.*role, theme));
}

class TransactionsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        // A screen whose first window, three quarters of it, is 1440 by 900.
        std::ofstream(root() / "screens.json") << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, )"
                                                  R"("height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        platform_ = "offscreen:configfile=" + (root() / "screens.json").string();
        data_file_ = make_data_file();
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        home_ = column(data_file_, "SELECT id FROM households").at(0);
        sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home_ + "', 'Ann')");
        add_account(kJoint, "Compte joint", "checking");
        add_account(kJointToo, "Compte joint", "savings");
        sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES ('" + std::string{kPlants} +
            "', '" + home_ + "', 'Plantes', 'expense', 'Jardin'), ('" + kTools + "', '" + home_ +
            "', 'Outils', 'expense', 'Jardin')");
        const QString shots = QStringLiteral(QUILLMOOR_TEST_OUTPUT_DIR);
        ASSERT_TRUE(QDir().mkpath(shots));
        shots_ = shots.toStdString();
    }

    void sql(const std::string& text) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(data_file_.c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        const int done = sqlite3_exec(handle, ("PRAGMA foreign_keys = ON; " + text).c_str(), nullptr, nullptr, &error);
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(handle);
        ASSERT_EQ(done, SQLITE_OK) << message << "\n" << text;
    }
    void add_account(const std::string& id, const std::string& name, const std::string& type) {
        sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES ('" + id + "', '" +
            home_ + "', '" + name + "', '" + type + "', 'EUR')");
        sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES ('" + id + "', '" + kAnn +
            "', 0)");
    }
    // A posted transaction of one entry, with a split to `category` when given.
    void add_transaction(const std::string& id, const std::string& day, const std::string& label,
                         const std::string& account, long long amount_minor, const std::string& category = {}) {
        sql("INSERT INTO transactions VALUES ('" + id + "', '" + home_ + "', '" + day + "', 'posted', '" + label +
            "', 'standard')");
        sql("INSERT INTO transaction_entries VALUES ('e" + id.substr(1) + "', '" + id + "', '" + account + "', " +
            std::to_string(amount_minor) + ", 'EUR')");
        if (!category.empty()) {
            sql("INSERT INTO transaction_splits VALUES ('f" + id.substr(1) + "', 'e" + id.substr(1) + "', '" +
                category + "', " + std::to_string(amount_minor) + ", 'EUR')");
        }
    }
    // `count` expenses "Achat n" on the joint account, one a day backwards from 2025-06-30.
    void add_purchases(int count) {
        std::string rows;
        std::string entries;
        for (int i = 1; i <= count; ++i) {
            const std::string id = numbered('a', i);
            rows += std::string(rows.empty() ? "" : ", ") + "('" + id + "', '" + home_ + "', date('2025-06-30', '-" +
                    std::to_string(i - 1) + " days'), 'posted', 'Achat " + std::to_string(i) + "', 'standard')";
            entries += std::string(entries.empty() ? "" : ", ") + "('e" + id.substr(1) + "', '" + id + "', '" + kJoint +
                       "', -" + std::to_string(100 * i) + ", 'EUR')";
        }
        sql("INSERT INTO transactions VALUES " + rows);
        sql("INSERT INTO transaction_entries VALUES " + entries);
    }
    void use_theme(int theme) {
        std::ofstream(folder_ / "appearance.theme") << appearance_theme_name(theme);
    }
    static const char* appearance_theme_name(int theme) { return theme == dark ? "dark" : "blue"; }

    // Runs the script in the program and gives what it reported; fails on a step that could
    // not be done.
    std::vector<ReportLine> run_script(const std::string& script) {
        fs::remove(report_);
        environment_ = {"QUILLMOOR_E2E_SCRIPT=" + script};
        const int pid = start_driven();
        const auto deadline = std::chrono::steady_clock::now() + patience * 2;
        std::vector<ReportLine> lines;
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            lines = report();
            for (const auto& line : lines) {
                if (line.fields.empty()) continue;
                if (line.fields[0] == "script-failed") {
                    ADD_FAILURE() << "step failed: " << line.fields.at(1) << " (" << line.fields.at(2) << ")";
                    ended = true;
                }
                if (line.fields[0] == "script-done") ended = true;
            }
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(ended) << "the script did not end; report:\n" << read_bytes(report_);
        EXPECT_EQ(terminate(pid), 0);
        return lines;
    }

    static std::vector<const ReportLine*> all_of(const std::vector<ReportLine>& lines, const std::string& kind) {
        std::vector<const ReportLine*> found;
        for (const auto& line : lines) {
            if (!line.fields.empty() && line.fields[0] == kind) found.push_back(&line);
        }
        return found;
    }
    // The value of the n-th "property" (or "item") report named `name`.
    static std::string reported(const std::vector<ReportLine>& lines, const std::string& name, std::size_t nth = 0) {
        std::size_t seen = 0;
        for (const auto& line : lines) {
            if (line.fields.size() == 3 && line.fields[0] == "property" && line.fields[1] == name && seen++ == nth) {
                return line.fields[2];
            }
            if (line.fields.size() >= 4 && line.fields[0] == "item" && line.fields[1] + "." + line.fields[2] == name &&
                seen++ == nth) {
                return line.fields[3];
            }
        }
        ADD_FAILURE() << "no report of " << name << " #" << nth;
        return {};
    }
    // The labels of the n-th "rows" report.
    static std::vector<std::string> rows_of(const std::vector<ReportLine>& lines, std::size_t nth) {
        const auto found = all_of(lines, "rows");
        if (nth >= found.size()) {
            ADD_FAILURE() << "no rows report #" << nth;
            return {};
        }
        return {found[nth]->fields.begin() + 2, found[nth]->fields.end()};
    }
    static QRect geometry_of(const std::vector<ReportLine>& lines, const std::string& path, std::size_t nth = 0) {
        std::size_t seen = 0;
        for (const auto& line : lines) {
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path && seen++ == nth) {
                return {std::stoi(line.fields[2]), std::stoi(line.fields[3]), std::stoi(line.fields[4]),
                        std::stoi(line.fields[5])};
            }
        }
        ADD_FAILURE() << "no geometry of " << path;
        return {};
    }
    std::string shot(const std::string& name) const { return shots_ + "/" + name + ".png"; }
    static QImage picture(const std::string& path) {
        QImage image(QString::fromStdString(path));
        EXPECT_FALSE(image.isNull()) << path;
        return image;
    }
    std::vector<std::string> stored(const std::string& query) const { return column(data_file_, query.c_str()); }

    fs::path data_file_;
    std::string home_;
    std::string shots_;
};

std::string colour_text(QColor colour) { return colour.name().toStdString(); }

// Checks a pixel against a theme colour and names both when they differ.
#define EXPECT_PIXEL(image, x, y, expected)                                                                 \
    EXPECT_TRUE(near_colour((image).pixelColor((x), (y)), (expected)))                                      \
        << #image << " at " << (x) << "," << (y) << ": " << colour_text((image).pixelColor((x), (y)))      \
        << " instead of " << colour_text(expected)

TEST_F(TransactionsScreenTest, TheListPagesWithoutMovingAndFiltersByAccountIdAndByCategory) {
    add_purchases(205);
    add_transaction(numbered('a', 900), "2025-07-02", "Virement reçu", kJointToo, 5000);
    add_transaction(numbered('a', 901), "2025-07-01", "Intérêts", kJointToo, 120);
    add_transaction(numbered('a', 902), "2025-07-03", "Rosiers", kJoint, -2500, kPlants);
    add_transaction(numbered('a', 903), "2025-07-04", "Sécateur", kJoint, -1800, kTools);

    const std::string script =
        step({"click", "nav_transactions"}) + step({"wait", "transactions", "200"}) +
        step({"wait", "transactions_state", "false"}) + step({"report", "transactions_total_count"}) +
        step({"rows"}) + step({"shot", shot("page-light")}) + step({"geometry", "transactions_page"}) +
        step({"geometry", "table_loader/table_header"}) + step({"geometry", "transaction_row_5"}) +
        step({"geometry", "sidebar"}) +
        // Down the list, then the next page: the rows shown stay where they were.
        step({"scroll", "table_loader/rows", "3000"}) + step({"report_item", "table_loader/rows", "contentY"}) +
        step({"click", "load_more_button"}) + step({"wait", "transactions", "209"}) +
        step({"wait", "transactions_state", "false"}) + step({"report_item", "table_loader/rows", "contentY"}) +
        step({"report", "transactions_total_count"}) + step({"gone", "load_more_button"}) + step({"rows"}) +
        // The second account of the same name.
        step({"choose", "account_filter", "#2"}) + step({"wait", "transactions", "2"}) +
        step({"wait", "transactions_state", "false"}) + step({"rows"}) + step({"report", "account_filter_id"}) +
        step({"report", "account_filter_name"}) + step({"choose", "account_filter", "Tous les comptes"}) +
        step({"wait", "transactions", "200"}) + step({"wait", "transactions_state", "false"}) +
        // The group, then one of its subcategories.
        step({"choose", "category_filter", "Jardin"}) + step({"wait", "transactions", "2"}) +
        step({"wait", "transactions_state", "false"}) + step({"rows"}) +
        step({"choose", "subcategory_filter", "Outils"}) + step({"wait", "transactions", "1"}) +
        step({"wait", "transactions_state", "false"}) + step({"rows"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "transactions_total_count", 0), "true");
    const auto first = rows_of(lines, 0);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 5),
              (std::vector<std::string>{"Sécateur", "Rosiers", "Virement reçu", "Intérêts", "Achat 1"}))
        << "the newest first";
    EXPECT_EQ(first.back(), "Achat 196");

    const std::string scrolled = reported(lines, "table_loader/rows.contentY", 0);
    EXPECT_EQ(scrolled, "3000");
    EXPECT_EQ(reported(lines, "table_loader/rows.contentY", 1), scrolled) << "the list did not move";
    EXPECT_EQ(reported(lines, "transactions_total_count", 1), "false");
    const auto both = rows_of(lines, 1);
    ASSERT_EQ(both.size(), 209u);
    EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + 200), first) << "appended below";
    EXPECT_EQ(both.back(), "Achat 205");

    EXPECT_EQ(rows_of(lines, 2), (std::vector<std::string>{"Virement reçu", "Intérêts"}));
    EXPECT_EQ(reported(lines, "account_filter_id"), kJointToo);
    EXPECT_EQ(reported(lines, "account_filter_name"), "Compte joint");
    EXPECT_EQ(rows_of(lines, 3), (std::vector<std::string>{"Sécateur", "Rosiers"}));
    EXPECT_EQ(rows_of(lines, 4), (std::vector<std::string>{"Sécateur"}));

    // The page as drawn: the page's background, the header band, a row's card and the
    // side bar, in the light theme's colours.
    const QImage page = picture(shot("page-light"));
    ASSERT_EQ(page.size(), QSize(1440, 900));
    const QRect area = geometry_of(lines, "transactions_page");
    const QRect header = geometry_of(lines, "table_loader/table_header");
    const QRect row = geometry_of(lines, "transaction_row_5");
    const QRect sidebar = geometry_of(lines, "sidebar");
    EXPECT_PIXEL(page, area.x() + 8, area.y() + 8, theme_colour(&ThemeTable::background, light));
    EXPECT_PIXEL(page, header.x() + 4, header.center().y(), theme_colour(&ThemeTable::surface_muted, light));
    EXPECT_PIXEL(page, row.x() + 4, row.center().y(), theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL(page, sidebar.x() + 4, sidebar.center().y(), theme_colour(&ThemeTable::sidebar_background, light));
}

// What a translucent layer of `layer` at `alpha` (out of 255) over `under` shows.
QColor blended(QColor under, QColor layer, int alpha) {
    const auto mix = [alpha](int a, int b) { return (b * alpha + a * (255 - alpha) + 127) / 255; };
    return QColor(mix(under.red(), layer.red()), mix(under.green(), layer.green()), mix(under.blue(), layer.blue()));
}

class StoredTransactionsTest : public TransactionsScreenTest {
protected:
    void SetUp() override {
        TransactionsScreenTest::SetUp();
        add_transaction(kRent, "2025-06-01", "Loyer", kJoint, -80000);
        add_transaction(kGroceries, "2025-06-02", "Courses", kJoint, -4550);
        add_transaction(kSalary, "2025-06-03", "Salaire", kJoint, 250000);
    }
    // Makes the rent the posted occurrence of a monthly rule on its date.
    void post_rent_by_rule() {
        sql("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, active) VALUES ('" + std::string{kRule} + "', '" + home_ + "', '" +
            kJoint + "', 'Loyer', -80000, 'EUR', NULL, 'monthly', '2025-06-01', 1)");
        sql("INSERT INTO recurring_postings VALUES ('" + std::string{kRule} + "', '2025-06-01', '" + kRent + "', NULL)");
    }
    static std::string open_list() {
        return step({"click", "nav_transactions"}) + step({"wait", "transactions", "3"}) +
               step({"wait", "transactions_state", "false"});
    }
    static constexpr const char* kRent = "a0000000-0000-4000-8000-000000000001";
    static constexpr const char* kGroceries = "a0000000-0000-4000-8000-000000000002";
    static constexpr const char* kSalary = "a0000000-0000-4000-8000-000000000003";
};

// The editor of a new and of a stored transaction, and the delete question, as drawn; the
// deletion removes the transaction the editor shows, not one opened before it.
TEST_F(StoredTransactionsTest, TheEditorAndTheDeleteQuestionAreDrawnAndDeleteRemovesTheTransactionShown) {
    const std::string script =
        open_list() + step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"wait_item", "editor_panel/account_field"}) + step({"report_item", "editor_panel/editor_title", "text"}) +
        step({"report", "editor_transaction_id"}) + step({"shot", shot("editor-new-light")}) +
        step({"geometry", "editor_panel"}) + step({"geometry", "editor_panel/save_correction_button"}) +
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        // The rent first, then the groceries: the question is about the groceries.
        step({"click", "*@cell_2=Loyer"}) + step({"wait", "editor_transaction_id", kRent}) +
        step({"wait", "editor_transaction_kind", "0"}) + step({"click", "editor_panel/close_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"click", "*@cell_2=Courses"}) +
        step({"wait", "editor_transaction_id", kGroceries}) + step({"wait", "editor_transaction_kind", "0"}) +
        step({"wait_item", "editor_panel/delete_button"}) +
        step({"report_item", "editor_panel/editor_title", "text"}) +
        step({"report_item", "editor_panel/label_field", "text"}) +
        step({"report_item", "editor_panel/amount_field", "text"}) + step({"shot", shot("editor-stored-light")}) +
        step({"geometry", "editor_panel/save_correction_button"}) +
        // The question closes with the editor.
        step({"click", "editor_panel/delete_button"}) + step({"wait_item", "delete_dialog_loader/card"}) +
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"gone", "delete_dialog_loader/card"}) + step({"click", "*@cell_2=Courses"}) +
        step({"wait", "editor_transaction_id", kGroceries}) + step({"wait", "editor_transaction_kind", "0"}) +
        step({"click", "editor_panel/delete_button"}) + step({"wait_item", "delete_dialog_loader/card"}) +
        step({"report_item", "delete_dialog_loader/title", "text"}) + step({"shot", shot("delete-question-light")}) +
        step({"geometry", "delete_dialog_loader/card"}) + step({"geometry", "transactions_page"}) +
        step({"click", "delete_dialog_loader/delete_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"wait", "transactions", "2"}) +
        step({"wait", "transactions_state", "false"}) + step({"rows"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "editor_panel/editor_title.text", 0), "Nouvelle opération");
    EXPECT_EQ(reported(lines, "editor_transaction_id"), "") << "a new transaction has no id in the editor";
    EXPECT_EQ(reported(lines, "editor_panel/editor_title.text", 1), "Modifier la transaction");
    EXPECT_EQ(reported(lines, "editor_panel/label_field.text"), "Courses");
    EXPECT_EQ(reported(lines, "editor_panel/amount_field.text"), "45,50");
    EXPECT_EQ(reported(lines, "delete_dialog_loader/title.text"), "Supprimer cette transaction ?");
    EXPECT_EQ(rows_of(lines, 0), (std::vector<std::string>{"Salaire", "Loyer"}));
    EXPECT_EQ(stored("SELECT label FROM transactions ORDER BY label"), (std::vector<std::string>{"Loyer", "Salaire"}));
    EXPECT_EQ(stored("SELECT count(*) FROM transaction_entries WHERE transaction_id = '" + std::string{kGroceries} + "'"),
              std::vector<std::string>{"0"});

    // The editor docked at the right: its surface, its left border and the primary save.
    const QRect panel = geometry_of(lines, "editor_panel");
    EXPECT_EQ(panel.right(), 1439) << "docked at the window's right edge";
    EXPECT_EQ(panel.width(), 390);
    for (const std::size_t shown : {0u, 1u}) {
        const char* const name = shown == 0 ? "editor-new-light" : "editor-stored-light";
        const QRect save = geometry_of(lines, "editor_panel/save_correction_button", shown);
        const QImage editor = picture(shot(name));
        EXPECT_PIXEL(editor, panel.x(), panel.center().y(), theme_colour(&ThemeTable::border_subtle, light)) << name;
        EXPECT_PIXEL(editor, panel.x() + 8, panel.y() + 8, theme_colour(&ThemeTable::surface, light)) << name;
        EXPECT_PIXEL(editor, save.x() + 6, save.center().y(), theme_colour(&ThemeTable::button_primary, light)) << name;
    }
    // The question: the dimmed page around a card with its border.
    const QImage question = picture(shot("delete-question-light"));
    const QRect card = geometry_of(lines, "delete_dialog_loader/card");
    EXPECT_PIXEL(question, card.center().x(), card.y() + 4, theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL(question, card.x(), card.center().y(), theme_colour(&ThemeTable::border, light));
    const QRect area = geometry_of(lines, "transactions_page");
    EXPECT_PIXEL(question, area.x() + 8, area.y() + 8, theme_colour(&ThemeTable::background, light))
        << "the delete question leaves the page undimmed";
}

// In the Dark theme: the page, and the question before a posted occurrence of a schedule
// is cancelled, which names the payment and cancels it.
TEST_F(StoredTransactionsTest, TheCancellationQuestionInTheDarkThemeNamesThePaymentAndCancelsIt) {
    post_rent_by_rule();
    use_theme(dark);
    const std::string script =
        open_list() + step({"shot", shot("page-dark")}) + step({"geometry", "transactions_page"}) +
        step({"geometry", "transaction_row_2"}) + step({"click", "*@cell_2=Loyer"}) +
        step({"wait", "editor_transaction_id", kRent}) + step({"wait", "editor_transaction_kind", "1"}) +
        step({"wait_item", "editor_panel/recurring_notice"}) + step({"shot", shot("editor-occurrence-dark")}) +
        step({"geometry", "editor_panel"}) +
        // Escape answers as Cancel does; the second question is confirmed.
        step({"click", "editor_panel/cancel_transaction_button"}) + step({"wait", "cancellation_dialog_open", "true"}) +
        step({"wait_item", "cancellation_dialog_loader/card"}) + step({"key", "Escape"}) +
        step({"wait", "cancellation_dialog_open", "false"}) + step({"gone", "cancellation_dialog_loader/card"}) +
        step({"click", "editor_panel/cancel_transaction_button"}) +
        step({"wait", "cancellation_dialog_open", "true"}) + step({"wait_item", "cancellation_dialog_loader/card"}) +
        step({"report_item", "cancellation_dialog_loader/title", "text"}) +
        step({"report_item", "cancellation_dialog_loader/message", "text"}) +
        step({"shot", shot("cancellation-question-dark")}) + step({"geometry", "cancellation_dialog_loader/card"}) +
        step({"click", "cancellation_dialog_loader/confirm_button"}) +
        step({"wait", "cancellation_dialog_open", "false"}) + step({"wait", "transactions_state", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "cancellation_dialog_loader/title.text"), "Annuler cette opération récurrente ?");
    EXPECT_EQ(reported(lines, "cancellation_dialog_loader/message.text"),
              "01/06/2025 · Compte joint\\nLoyer · −800,00 €");
    EXPECT_EQ(stored("SELECT count(*) FROM recurring_standard_cancellations"), std::vector<std::string>{"1"});

    const QImage page = picture(shot("page-dark"));
    const QRect area = geometry_of(lines, "transactions_page");
    const QRect row = geometry_of(lines, "transaction_row_2");
    EXPECT_PIXEL(page, area.x() + 8, area.y() + 8, theme_colour(&ThemeTable::background, dark));
    EXPECT_PIXEL(page, row.x() + 4, row.center().y(), theme_colour(&ThemeTable::surface, dark));
    const QImage editor = picture(shot("editor-occurrence-dark"));
    const QRect panel = geometry_of(lines, "editor_panel");
    EXPECT_PIXEL(editor, panel.x(), panel.center().y(), theme_colour(&ThemeTable::border_subtle, dark));
    EXPECT_PIXEL(editor, panel.x() + 8, panel.y() + 8, theme_colour(&ThemeTable::surface, dark));
    const QImage question = picture(shot("cancellation-question-dark"));
    const QRect card = geometry_of(lines, "cancellation_dialog_loader/card");
    EXPECT_PIXEL(question, card.center().x(), card.y() + 4, theme_colour(&ThemeTable::surface, dark));
    EXPECT_PIXEL(question, card.x(), card.center().y(), theme_colour(&ThemeTable::border_subtle, dark));
    // The page under the question is dimmed by the backdrop.
    EXPECT_PIXEL(question, area.x() + 8, area.y() + 8,
                 blended(theme_colour(&ThemeTable::background, dark), theme_colour(&ThemeTable::backdrop, dark), 170));
}

struct DatePicking {
    const char* locale;
    const char* language;
    const char* typed;        // a date in February 2025, as the regional format writes it
    const char* picked;       // the 14th of the next month, as the field then reads
    const char* amount;
};

// The editor's date field and its month popup in three regional formats: a typed date
// opens its own month, the next month is one click away, and a picked day is written back
// in the format of the region.
TEST_F(TransactionsScreenTest, ADayPickedInTheCalendarIsWrittenInTheRegionalFormat) {
    const DatePicking cases[] = {
        {"fr-FR", "fr", "03/02/2025", "14/03/2025", "12,50"},
        {"en-US", "en", "02/03/2025", "03/14/2025", "12.50"},
        {"de-DE", "de", "03.02.2025", "14.03.2025", "12,50"},
    };
    for (const DatePicking& c : cases) {
        SCOPED_TRACE(c.locale);
        sql(std::string{"UPDATE international_preferences SET locale = '"} + c.locale + "', language = '" + c.language +
            "'");
        const std::string script =
            step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
            step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
            step({"type", "editor_panel/date_field/line_edit", c.typed}) + step({"wait", "editor_date", c.typed}) +
            step({"click", "editor_panel/date_field/calendar_button"}) + step({"wait_item", "month_title"}) +
            step({"report_item", "month_title", "text"}) + step({"click", "next_month"}) +
            step({"report_item", "month_title", "text"}) + step({"click", "*@day=14"}) + step({"gone", "month_title"}) +
            step({"report", "editor_date"}) + step({"report_item", "editor_panel/date_field/line_edit", "text"});
        const auto lines = run_script(script);
        EXPECT_EQ(reported(lines, "editor_date"), c.picked);
        EXPECT_EQ(reported(lines, "editor_panel/date_field/line_edit.text"), c.picked);
        const std::string february = reported(lines, "month_title.text", 0);
        const std::string march = reported(lines, "month_title.text", 1);
        EXPECT_NE(february.find("2025"), std::string::npos) << february;
        EXPECT_NE(march, february);
        EXPECT_NE(march.find("2025"), std::string::npos) << march;
    }
}

}  // namespace
}  // namespace quillmoor::app
