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
#include "appearance.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::transactions_controller::TransactionsView;
using testing::near_colour;

// Ids share one shape and differ in the first digit by kind of row: f for the person, b for
// accounts, c for categories, d for the rule, a for transactions. Entries and splits derive theirs
// from the transaction's, with e and f in front, so a split's id may read like this one; they are
// rows of different tables.
constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
// Two accounts of the same name: only their ids tell them apart.
constexpr const char* kJoint = "b0000000-0000-4000-8000-000000000001";
// This one is opened as a savings account, the other as a checking account. Tests pick it by
// position in a list or check its id, since its name would match both.
constexpr const char* kJointToo = "b0000000-0000-4000-8000-000000000002";
// The two categories share the group 'Jardin', so filtering on the group must give the rows of
// both and filtering on one subcategory its own alone.
constexpr const char* kPlants = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kTools = "c0000000-0000-4000-8000-000000000002";
// EditorWritesTest::kFund holds the same text. One is the id of a recurring rule and the other of
// an asset, so the two name rows of different tables.
constexpr const char* kRule = "d0000000-0000-4000-8000-000000000001";

// Theme numbers are indexes: theme_colour() hands them to pick() for a colour, and use_theme()
// uses them to look up the name it writes. The expected colours are right only if the program was
// started with the same theme.
constexpr int light = 0;
constexpr int dark = dark_theme_index;

// Builds an id in the 8-4-4-4-12 form: numbered('a', 205) gives
// a0000000-0000-4000-8000-000000000205. The number is zero-padded to 12 digits, which holds any
// non-negative int, so distinct numbers give distinct ids.
std::string numbered(char prefix, int n) {
    // The text takes 36 characters and the closing null, 37 in all, so it fits without being cut.
    char text[40];
    std::snprintf(text, sizeof text, "%c0000000-0000-4000-8000-%012d", prefix, n);
    return text;
}

// One step of the window's script: its fields joined by tabs.

QColor theme_colour(ThemeRow ThemeTable::*role, int theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }

// Base of the screen's tests. SetUp writes one household with a person, two accounts and two
// categories; a test then adds its own rows by SQL, runs one script in the program and checks the
// lines it reported, the pictures it took and the rows it left in the file. Rows have to be in
// place before run_script(), since the script's waits count them.
class TransactionsScreenTest : public EndToEndTest {
protected:
    // The steps build on each other: the file must exist before home_ can be read from it, and
    // home_ is part of the rows inserted after that.
    void SetUp() override {
        EndToEndTest::SetUp();
        // A screen whose first window, three quarters of it, is 1440 by 900.
        use_screen(1920, 1200);
        // The helpers below write to this file and built_in() in the language test reads from it,
        // so it is made before any other row is added.
        data_file_ = make_known_data_file();
        // The household's id is read back from the file rather than fixed here. at(0) throws when
        // there is no household, which stops the setup before any row is written with an empty
        // owner.
        home_ = column(data_file_, "SELECT id FROM households").at(0);
        // Ann comes before the accounts, because add_account() names her as the owner of each one
        // it adds.
        sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home_ + "', 'Ann')");
        add_account(kJoint, "Compte joint", "checking");
        add_account(kJointToo, "Compte joint", "savings");
        // clang-format off
        sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
            "('" + std::string{kPlants} + "', '" + home_ + "', 'Plantes', 'expense', 'Jardin'), "
            "('" + kTools + "', '" + home_ + "', 'Outils', 'expense', 'Jardin')");
        // clang-format on
        name_shots("");
    }

    // Adds the account and its ownership row together, so both accounts have an owner. The
    // arguments are pasted into the SQL between single quotes, so a name passed here must not
    // contain one.
    void add_account(const std::string& id, const std::string& name, const std::string& type) {
        // clang-format off
        sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
            "('" + id + "', '" + home_ + "', '" + name + "', '" + type + "', 'EUR')");
        // Ann is the sole owner, at position 0. This row refers to the account just inserted, so
        // it comes second.
        sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
            "('" + id + "', '" + kAnn + "', 0)");
        // clang-format on
    }
    // A posted transaction of one entry, with a split to `category` when given.
    void add_transaction(const std::string& id, const std::string& day, const std::string& label,
                         const std::string& account, long long amount_minor, const std::string& category = {}) {
        // clang-format off
        sql("INSERT INTO transactions VALUES "
            "('" + id + "', '" + home_ + "', '" + day + "', 'posted', '" + label + "', 'standard')");
        // The entry's id is the transaction's with its first character replaced by e: transaction
        // a0000000-…-000000000900 gets entry e0000000-…-000000000900. The split further down swaps
        // in f the same way, so one entry per transaction is what this scheme can hold. The amount
        // is in minor units and signed, an expense being negative.
        sql("INSERT INTO transaction_entries VALUES "
            "('e" + id.substr(1) + "', '" + id + "', '" + account + "', " + std::to_string(amount_minor) + ", 'EUR')");
        // clang-format on
        if (!category.empty()) {
            // clang-format off
            sql("INSERT INTO transaction_splits VALUES "
                "('f" + id.substr(1) + "', 'e" + id.substr(1) + "', "
                "'" + category + "', " + std::to_string(amount_minor) + ", 'EUR')");
            // clang-format on
        }
    }
    // `count` expenses "Achat n" on the joint account, one a day backwards from 2025-06-30.
    void add_purchases(int count) {
        // Two value lists are built side by side and sent as one INSERT each, instead of two
        // statements per purchase.
        std::string rows;
        std::string entries;
        // Purchase i falls i - 1 days before 2025-06-30 and costs i euros. Achat 1 is dated
        // 2025-06-30 with -100; Achat 205 is dated 2024-12-08 with -20500. One a day leaves no two
        // on the same date, so newest first is a single possible order.
        for (int i = 1; i <= count; ++i) {
            const std::string id = numbered('a', i);
            // SQLite's date() works out the day, months and leap years included. The separator
            // goes before each row but the first, so the list never ends in a comma.
            rows += std::string(rows.empty() ? "" : ", ") + "('" + id + "', '" + home_ + "', date('2025-06-30', '-" +
                    std::to_string(i - 1) + " days'), 'posted', 'Achat " + std::to_string(i) + "', 'standard')";
            // The entry's id follows add_transaction()'s scheme, so numbers used here must not be
            // reused there in the same test; the list test starts its own at 900.
            entries += std::string(entries.empty() ? "" : ", ") + "('e" + id.substr(1) + "', '" + id + "', '" + kJoint +
                       "', -" + std::to_string(100 * i) + ", 'EUR')";
        }
        // The transactions go in first because the entries refer to them by id. With a count of 0
        // both lists would be empty and the statement incomplete, so at least one purchase is
        // required.
        sql("INSERT INTO transactions VALUES " + rows);
        sql("INSERT INTO transaction_entries VALUES " + entries);
    }
    // The theme the program starts with, as the Appearance section stores it.
    void use_theme(int theme) { std::ofstream(folder_ / "appearance.theme") << appearance_theme_names.at(theme); }

    // Runs the script in the program and gives what it reported; fails on a step that could
    // not be done.

    static std::vector<const ReportLine*> all_of(const std::vector<ReportLine>& lines, const std::string& kind) {
        // The result points into `lines`, in the order of the report. The caller's vector must
        // outlive it and stay unchanged, or the pointers dangle.
        std::vector<const ReportLine*> found;
        for (const auto& line : lines) {
            // A line without fields is passed over before its first field is read; the first field
            // is the kind of report.
            if (!line.fields.empty() && line.fields[0] == kind) found.push_back(&line);
        }
        return found;
    }
    // The value of the n-th "property" (or "item") report named `name`.
    // The labels of the n-th "rows" report.
    static std::vector<std::string> rows_of(const std::vector<ReportLine>& lines, std::size_t nth) {
        // `nth` counts from 0 among the "rows" reports alone, so it follows the order of the
        // step({"rows"}) calls in the script. Adding such a step in the middle of a script shifts
        // the later numbers.
        const auto found = all_of(lines, "rows");
        if (nth >= found.size()) {
            // The function returns a value, so an ASSERT, which returns nothing, cannot be used
            // here. The failure is recorded and the test goes on with an empty list; callers that
            // index into the result check its size first.
            ADD_FAILURE() << "no rows report #" << nth;
            return {};
        }
        // The labels start at the third field; the two before them belong to the report itself.
        return {found[nth]->fields.begin() + 2, found[nth]->fields.end()};
    }
    // Finds the nth "geometry" report of exactly this path, counted from 0, and gives it as x, y,
    // width and height. `nth` matters when a script measures the same item more than once, as the
    // stored and the new editor's save button are.
    static QRect geometry_of(const std::vector<ReportLine>& lines, const std::string& path, std::size_t nth = 0) {
        std::size_t seen = 0;
        for (const auto& line : lines) {
            // The order of the conditions matters: seen++ comes last, so it counts only lines that
            // are geometry reports of this path. With nth = 1 the first match raises `seen` to 1
            // and is passed over, and the second is returned. The size check comes first because
            // the fields up to index 5 are read.
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path && seen++ == nth) {
                return {std::stoi(line.fields[2]), std::stoi(line.fields[3]), std::stoi(line.fields[4]),
                        std::stoi(line.fields[5])};
            }
        }
        // An absent report is recorded as a failure and gives an empty rectangle, so the pixel
        // checks that follow run on meaningless positions and may fail as well.
        ADD_FAILURE() << "no geometry of " << path;
        return {};
    }

    // Id of the one household that the rows added here belong to; set once in SetUp.
    std::string home_;
};

// Checks a pixel against a theme colour and names both when they differ.

TEST_F(TransactionsScreenTest, TheListPagesWithoutMovingAndFiltersByAccountIdAndByCategory) {
    // With the four transactions below this makes 209 rows, more than the 200 the first page
    // shows, so the second page brings the last 9.
    add_purchases(205);
    // The four dates in July are later than every purchase, so these rows head the list whatever
    // the order of insertion. Two are on the second account and two carry a category, which gives
    // each filter exactly two rows to find.
    add_transaction(numbered('a', 900), "2025-07-02", "Virement reçu", kJointToo, 5000);
    add_transaction(numbered('a', 901), "2025-07-01", "Intérêts", kJointToo, 120);
    add_transaction(numbered('a', 902), "2025-07-03", "Rosiers", kJoint, -2500, kPlants);
    add_transaction(numbered('a', 903), "2025-07-04", "Sécateur", kJoint, -1800, kTools);

    // One script goes through paging, the account filter and the category filter. Each change is
    // followed by a wait for the row count and then for transactions_busy to be false, so that a
    // report reads the new list and not the one before. The geometries are taken right after the
    // screenshot, before anything scrolls, so they match the picture.
    const std::string script =
        step({"click", "nav_transactions"}) + step({"wait", "transactions", "200"}) +
        step({"wait", "transactions_busy", "false"}) + step({"report", "transactions_total_count"}) + step({"rows"}) +
        step({"shot", shot("page-light")}) + step({"geometry", "transactions_page"}) +
        step({"geometry", "table_loader/table_header"}) + step({"geometry", "transaction_row_5"}) +
        step({"geometry", "sidebar"}) +
        // Down the list, then the next page: the list goes on to its first new row.
        step({"scroll", "table_loader/rows", "3000"}) + step({"report_item", "table_loader/rows", "contentY"}) +
        step({"click", "load_more_button"}) + step({"wait", "transactions", "209"}) +
        step({"wait", "transactions_busy", "false"}) + step({"report_item", "table_loader/rows", "contentY"}) +
        step({"report", "transactions_total_count"}) + step({"gone", "load_more_button"}) + step({"rows"}) +
        // The second account of the same name.
        step({"choose", "account_filter", "#2"}) + step({"wait", "transactions", "2"}) +
        step({"wait", "transactions_busy", "false"}) + step({"rows"}) + step({"report", "account_filter_id"}) +
        step({"report", "account_filter_name"}) + step({"choose", "account_filter", "Tous les comptes"}) +
        step({"wait", "transactions", "200"}) + step({"wait", "transactions_busy", "false"}) +
        // The group, then one of its subcategories.
        step({"choose", "category_filter", "Jardin"}) + step({"wait", "transactions", "2"}) +
        step({"wait", "transactions_busy", "false"}) + step({"rows"}) +
        step({"choose", "subcategory_filter", "Outils"}) + step({"wait", "transactions", "1"}) +
        step({"wait", "transactions_busy", "false"}) + step({"rows"});
    // The program is run once for the whole script; everything below reads what was reported, with
    // the indexes following the order of the steps above.
    const auto lines = run_script(script);

    // The report says "true" while there is more to load and "false" after the second page,
    // checked further down.
    EXPECT_EQ(reported(lines, "transactions_total_count", 0), "true");
    const auto first = rows_of(lines, 0);
    // ASSERT rather than EXPECT: the next check takes the first five elements, which a shorter
    // list would not have.
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 5),
              (std::vector<std::string>{"Sécateur", "Rosiers", "Virement reçu", "Intérêts", "Achat 1"}))
        << "the newest first";
    // The first page holds the four July rows and 196 purchases, 4 + 196 = 200, so it ends at
    // Achat 196 and the next page starts at Achat 197.
    EXPECT_EQ(first.back(), "Achat 196");

    // Item reports are named by path and property joined by a dot. Index 0 is the position after
    // scrolling and index 1 the one after the next page was loaded.
    const std::string scrolled = reported(lines, "table_loader/rows.contentY", 0);
    EXPECT_EQ(scrolled, "3000");
    // The next page's first row takes the keyboard: the list goes down to it, never back up.
    EXPECT_GT(std::stod(reported(lines, "table_loader/rows.contentY", 1)), std::stod(scrolled))
        << "the list shows the first new row";
    // All 209 rows are loaded now, and the script has also waited for the load_more_button to go.
    EXPECT_EQ(reported(lines, "transactions_total_count", 1), "false");
    const auto both = rows_of(lines, 1);
    // Guards the comparison below, which takes the first 200 elements.
    ASSERT_EQ(both.size(), 209u);
    // The first page must come back unchanged, in content and order, at the head of the longer
    // list.
    EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + 200), first) << "appended below";
    EXPECT_EQ(both.back(), "Achat 205");

    // Both rows of the second account and none of the first. A filter that went by name would have
    // let in the rows of both, since the names are equal.
    EXPECT_EQ(rows_of(lines, 2), (std::vector<std::string>{"Virement reçu", "Intérêts"}));
    // Position #2 was chosen because the text 'Compte joint' fits two entries; the id proves which
    // one was taken, which the name on the next line cannot do.
    EXPECT_EQ(reported(lines, "account_filter_id"), kJointToo);
    EXPECT_EQ(reported(lines, "account_filter_name"), "Compte joint");
    // Plantes and Outils both belong to the group, so choosing Jardin keeps the two; the
    // subcategory then narrows the list to the one filed under Outils.
    EXPECT_EQ(rows_of(lines, 3), (std::vector<std::string>{"Sécateur", "Rosiers"}));
    EXPECT_EQ(rows_of(lines, 4), (std::vector<std::string>{"Sécateur"}));

    // The page as drawn: the page's background, the header band, a row's card and the
    // side bar, in the light theme's colours.
    const QImage page = picture(shot("page-light"));
    // Three quarters of 1920 by 1200. The geometries are used directly as positions in the
    // picture, which needs a picture of the window's own size, so a different size stops the test
    // here.
    ASSERT_EQ(page.size(), QSize(1440, 900));
    // These rectangles were measured in the same state as the picture, before the list was
    // scrolled and filtered.
    const QRect area = geometry_of(lines, "transactions_page");
    const QRect header = geometry_of(lines, "table_loader/table_header");
    const QRect row = geometry_of(lines, "transaction_row_5");
    const QRect sidebar = geometry_of(lines, "sidebar");
    // Each sample lies a few pixels inside its item's left edge. The band, the row and the side
    // bar are sampled at mid-height, away from their corners.
    EXPECT_PIXEL_AT(page, area.x() + 8, area.y() + 8, theme_colour(&ThemeTable::background, light));
    EXPECT_PIXEL_AT(page, header.x() + 4, header.center().y(), theme_colour(&ThemeTable::surface_muted, light));
    EXPECT_PIXEL_AT(page, row.x() + 4, row.center().y(), theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL_AT(page, sidebar.x() + 4, sidebar.center().y(), theme_colour(&ThemeTable::sidebar_background, light));
}

// A change of language in the settings, the list filtered on a built-in subcategory and a
// refused editor open: back on the page, the filter names the same category and the refusal
// stands, both in the new language.
TEST_F(TransactionsScreenTest, AChangeOfLanguageKeepsTheFilteredCategoryAndTheEditorsRefusal) {
    // Gives the id of a built-in category from its preset_key, which does not depend on the
    // language shown. A key that is not in the file makes at(0) throw, so the test stops instead
    // of storing a split without a category.
    const auto built_in = [&](const std::string& key) {
        return column(data_file_, ("SELECT id FROM categories WHERE preset_key = '" + key + "'").c_str()).at(0);
    };
    // Two of the three transactions are in the leisure group and one is in another. The filters
    // then take the list from 3 rows to 2 and to 1, so each wait in the script sees a count that
    // really changed.
    add_transaction(numbered('a', 1), "2025-07-01", "Séance", kJoint, -1200,
                    built_in("loisirs_culture_sport.cinema_spectacle"));
    add_transaction(numbered('a', 2), "2025-07-02", "Roman", kJoint, -1500, built_in("loisirs_culture_sport.livres"));
    add_transaction(numbered('a', 3), "2025-07-03", "Tenue de compte", kJoint, -300,
                    built_in("frais_bancaires.frais_divers"));
    // The steps that go to the settings, choose a language by its name in the list and come back
    // to the page. Waiting for language_index before leaving makes sure the change has taken
    // effect; "0" is French and "1" English.
    const auto in_language = [](const std::string& name, const std::string& index) {
        return step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
               step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/language_row/box"}) +
               step({"choose", "general_section/language_row/box", name}) + step({"wait", "language_index", index}) +
               step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"});
    };
    // Reports both filters and the list. It is put into the script three times, so the nth report
    // of each kind belongs to the nth entry of `expected`.
    const std::string shown = step({"report_item", "category_filter", "displayText"}) +
                              step({"report_item", "subcategory_filter", "displayText"}) + step({"rows"});
    // The filters are set once, in French, and never touched again; the two changes of language
    // that follow must carry them along. The refusal is then raised in English and read again
    // after going back to French with the editor still open in mode 1.
    const std::string script =
        step({"click", "nav_transactions"}) + step({"wait", "transactions", "3"}) +
        step({"wait", "transactions_busy", "false"}) + step({"choose", "category_filter", "Loisirs/culture/sport"}) +
        step({"wait", "transactions", "2"}) + step({"wait", "transactions_busy", "false"}) +
        step({"choose", "subcategory_filter", "Cinéma/spectacle"}) + step({"wait", "transactions", "1"}) +
        step({"wait", "transactions_busy", "false"}) + shown + in_language("English", "1") + shown +
        in_language("Français", "0") + shown +
        // A day that does not exist, refused in English; French, and back to the page.
        in_language("English", "1") + step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/date_field/line_edit", "31/02/2027"}) +
        step({"type", "editor_panel/amount_field", "12,00"}) + step({"type", "editor_panel/label_field", "Séance"}) +
        step({"click", "editor_panel/save_correction_button"}) +
        step({"wait_item", "date_refusal", "text",
              "This day does not exist in the calendar; enter, for example, 31/12/2026."}) +
        in_language("Français", "0") + step({"wait", "editor_mode", "1"}) +
        step({"report_item", "editor_panel/date_field/line_edit", "text"}) +
        step({"report_item", "date_refusal", "text"}) + step({"report_item", "date_refusal", "visible"}) +
        step({"shot", shot("language-kept")});
    const auto lines = run_script(script);
    // What the two filters show in one pass: the group's name and the subcategory's.
    struct Shown {
        std::string category;
        std::string subcategory;
    };
    // French, English, then French again, in the order of the script. The names change while the
    // chosen category stays the same.
    const std::vector<Shown> expected{{"Loisirs/culture/sport", "Cinéma/spectacle"},
                                      {"Leisure/culture/sport", "Cinema/shows"},
                                      {"Loisirs/culture/sport", "Cinéma/spectacle"}};
    // Index i picks the ith report of the group, of the subcategory and of the rows, which stay in
    // step because `shown` always writes the three together.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].category);
        EXPECT_EQ(reported(lines, "category_filter.displayText", i), expected[i].category);
        EXPECT_EQ(reported(lines, "subcategory_filter.displayText", i), expected[i].subcategory);
        // The label is the user's own text, so it reads the same in both languages. A filter lost
        // on the way would show 3 rows and one that kept only the group 2.
        EXPECT_EQ(rows_of(lines, i), std::vector<std::string>{"Séance"});
    }
    // The impossible day is left as it was typed: neither the change of language nor leaving the
    // page clears or corrects it.
    EXPECT_EQ(reported(lines, "editor_panel/date_field/line_edit.text"), "31/02/2027");
    // The script saw the refusal in English before switching, so this shows a message already on
    // screen being translated. The example date keeps its day-first order in both languages, as
    // the language and the regional format are separate settings.
    EXPECT_EQ(reported(lines, "date_refusal.text"),
              "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    // Checked apart from the text, because an item that is hidden can still hold its text.
    EXPECT_EQ(reported(lines, "date_refusal.visible"), "true");
}

// What a translucent layer of `layer` at `alpha` (out of 255) over `under` shows.
QColor blended(QColor under, QColor layer, int alpha) {
    // Mixes one channel in whole numbers; the 127 added before dividing rounds to the nearest.
    // With a = 200, b = 0 and alpha = 136: (0 + 200 * 119 + 127) / 255 = 93. Alpha 0 gives `a`
    // back and alpha 255 gives `b`.
    const auto mix = [alpha](int a, int b) { return (b * alpha + a * (255 - alpha) + 127) / 255; };
    // The result is opaque, so it can be compared with a pixel of a screenshot like any theme
    // colour.
    return QColor(mix(under.red(), layer.red()), mix(under.green(), layer.green()), mix(under.blue(), layer.blue()));
}

// Adds three stored transactions on the joint account, and the ways to turn the rent into a posted
// occurrence of a rule or to add a posted loan payment. Those two change the file and have to be
// called before run_script().
class StoredTransactionsTest : public TransactionsScreenTest {
protected:
    // The base runs first, since the transactions need its household and its account.
    void SetUp() override {
        TransactionsScreenTest::SetUp();
        // One a day from the 1st to the 3rd of June, so the list, newest first, reads Salaire,
        // Courses, Loyer.
        add_transaction(kRent, "2025-06-01", "Loyer", kJoint, -80000);
        add_transaction(kGroceries, "2025-06-02", "Courses", kJoint, -4550);
        // A positive amount: the one income beside two expenses.
        add_transaction(kSalary, "2025-06-03", "Salaire", kJoint, 250000);
    }
    // Makes the rent the posted occurrence of a monthly rule on its date.
    void post_rent_by_rule() {
        // clang-format off
        sql("INSERT INTO recurring_rules (id, household_id, account_id, label, "
            "amount_minor, currency_code, category_id, frequency, start_date, active) VALUES "
            "('" + std::string{kRule} + "', '" + home_ + "', '" + kJoint + "', "
            "'Loyer', -80000, 'EUR', NULL, 'monthly', '2025-06-01', 1)");
        // The posting ties the rule, the date and the existing transaction together. Its date is
        // both the rent's and the rule's start, so the rent is the rule's first occurrence; the
        // editor then opens it as kind 1 where it was kind 0. The rule is inserted first because
        // the posting names it.
        sql("INSERT INTO recurring_postings VALUES "
            "('" + std::string{kRule} + "', '2025-06-01', '" + kRent + "', NULL)");
        // clang-format on
    }
    // A detailed loan of 100,000.00 at 3 % over 240 months paid from the joint account
    // from 2025-02-05, its first installment posted as kLoanPayment; gives its label.
    std::string post_mortgage_payment() {
        namespace ms = application::mortgage_service;
        // Amounts are in minor units: 10000000 is 100,000.00 and 2000 is 20.00.
        const auto eur = [](std::int64_t minor) { return domain::Money{domain::Currency::default_currency(), minor}; };
        // The loan is made through the program's own services rather than by SQL, so its rule,
        // plan and installments agree with each other. The file is open here only for this
        // function: it is closed again before the program is run on it.
        auto database = storage::Database::lock_and_open(data_file_);
        // EXPECT with a plain return, because the function gives back a string and ASSERT cannot
        // be used in it.
        EXPECT_TRUE(database.has_value());
        if (!database) return {};
        // The rate is in basis points: 300 is 3 %. The first payment falls on the 5th, the same
        // day as payment_day, so all the installments share one day of the month.
        const domain::AmortizationTerms terms{.principal = eur(10000000),
                                              .annual_rate_bps = 300,
                                              .duration_months = 240,
                                              .first_payment_date = *domain::CalendarDate::parse_iso("2025-02-05"),
                                              .payment_day = 5,
                                              .first_period = domain::OrdinaryFirstPeriod{},
                                              .insurance = domain::FixedInsurance{eur(2000)}};
        // Principal, duration and payment day are taken from `terms`, and the monthly payment is
        // worked out from them, so the request cannot disagree with the schedule.
        // create_scheduled_payment asks for the recurring rule whose id is needed to post the
        // installment.
        const ms::NewMortgage request{.name = "Prêt maison",
                                      .owners = {*domain::EntityId::parse(kAnn)},
                                      .linked_asset_id = std::nullopt,
                                      .original_principal = terms.principal,
                                      .outstanding_principal = terms.principal,
                                      .monthly_payment = domain::amortization_schedule(terms)->monthly_payment,
                                      .valuation_date = *domain::CalendarDate::parse_iso("2025-01-05"),
                                      .start_date = *domain::CalendarDate::parse_iso("2025-01-05"),
                                      .duration_months = terms.duration_months,
                                      .payment_day = terms.payment_day,
                                      .payment_account_id = *domain::EntityId::parse(kJoint),
                                      .annual_interest_rate_bps = 300,
                                      .lender = std::nullopt,
                                      .create_scheduled_payment = true,
                                      .terms = terms};
        // Declared outside the lambda, which fills it in by reference; it stays empty when a step
        // before the label fails.
        std::string label;
        // The steps sit in a lambda that returns nothing so that ASSERT can be used: a failed one
        // leaves the lambda alone, and the close after it still happens.
        [&] {
            auto loan = ms::create_mortgage(*database, request);
            ASSERT_TRUE(loan) << loan.error().debug();
            auto details = ms::load_mortgage(*database, loan->id());
            // Three things are checked in one: the load succeeded, the loan was found, and it has
            // a recurring rule. The rule's id is dereferenced below, so none of them can be
            // skipped.
            ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
            auto plan = storage::detailed_mortgage::load_plan(*database, loan->id());
            ASSERT_TRUE(plan);
            auto installments = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
            // The first installment is taken below by index, so an empty schedule must stop here.
            ASSERT_TRUE(installments && !installments->empty());
            // The label is worked out by the program's own function, so the test can find the row
            // in the list by the very text the program uses.
            label = ms::scheduled_payment_label(loan->name());
            auto posted =
                storage::testing::post_installment(*database, *loan, *(*details)->recurring_rule_id(), label,
                                                   (*installments)[0], *domain::EntityId::parse(kLoanPayment));
            // The payment is stored under kLoanPayment, the id the test later waits for in the
            // editor.
            ASSERT_TRUE(posted) << posted.error().debug();
        }();
        // Reached whether the steps succeeded or not. Moving from the handle marks its end; it is
        // not used after this.
        std::move(*database).close();
        return label;
    }
    // Its number, 9, keeps it apart from the transactions 1 to 4 that the fixtures seed.
    static constexpr const char* kLoanPayment = "a0000000-0000-4000-8000-000000000009";
    // Goes to the page and waits for exactly three rows, then for the loading to end. It fits a
    // file with this class's three transactions; a test that adds others has to wait for its own
    // count.
    static std::string open_list() {
        return step({"click", "nav_transactions"}) + step({"wait", "transactions", "3"}) +
               step({"wait", "transactions_busy", "false"});
    }
    // These ids are fixed so that a script can wait for the editor to show a given transaction and
    // a query can look for it afterwards.
    static constexpr const char* kRent = "a0000000-0000-4000-8000-000000000001";
    static constexpr const char* kGroceries = "a0000000-0000-4000-8000-000000000002";
    static constexpr const char* kSalary = "a0000000-0000-4000-8000-000000000003";
};

// The editor of a new and of a stored transaction, and the delete question, as drawn; the
// deletion removes the transaction the editor shows, not one opened before it.
TEST_F(StoredTransactionsTest, TheEditorAndTheDeleteQuestionAreDrawnAndDeleteRemovesTheTransactionShown) {
    // The rent is opened and closed before the groceries, so a deletion that remembered the
    // earlier transaction would remove the wrong row. After each click the script waits for the
    // editor's transaction id and kind, so nothing is read or pressed while the previous one is
    // still shown. The delete question is asked twice: the first ends with Escape, the second is
    // confirmed.
    const std::string script =
        open_list() + step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"wait_item", "editor_panel/account_field"}) + step({"report_item", "editor_panel/editor_title", "text"}) +
        step({"report", "editor_transaction_id"}) + step({"shot", shot("editor-new-light")}) +
        step({"geometry", "editor_panel"}) + step({"geometry", "editor_panel/save_correction_button"}) +
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        // The rent first, then the groceries: the question is about the groceries.
        step({"click", "*@cells[1]=Loyer"}) + step({"wait", "editor_transaction_id", kRent}) +
        step({"wait", "editor_transaction_kind", "0"}) + step({"click", "editor_panel/close_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"click", "*@cells[1]=Courses"}) +
        step({"wait", "editor_transaction_id", kGroceries}) + step({"wait", "editor_transaction_kind", "0"}) +
        step({"wait_item", "editor_panel/delete_button"}) + step({"report_item", "editor_panel/editor_title", "text"}) +
        step({"report_item", "editor_panel/label_field", "text"}) +
        step({"report_item", "editor_panel/amount_field", "text"}) + step({"shot", shot("editor-stored-light")}) +
        step({"geometry", "editor_panel/save_correction_button"}) +
        // Escape keeps the item, the question gone and the editor open.
        step({"click", "editor_panel/delete_button"}) + step({"wait_item", "delete_dialog_loader/card"}) +
        step({"key", "Escape"}) + step({"gone", "delete_dialog_loader/card"}) +
        step({"wait", "editor_transaction_id", kGroceries}) + step({"click", "editor_panel/close_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"click", "*@cells[1]=Courses"}) +
        step({"wait", "editor_transaction_id", kGroceries}) + step({"wait", "editor_transaction_kind", "0"}) +
        step({"click", "editor_panel/delete_button"}) + step({"wait_item", "delete_dialog_loader/card"}) +
        step({"report_item", "delete_dialog_loader/title", "text"}) + step({"shot", shot("delete-question-light")}) +
        step({"geometry", "delete_dialog_loader/card"}) + step({"geometry", "transactions_page"}) +
        step({"click", "delete_dialog_loader/confirm_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "2"}) + step({"wait", "transactions_busy", "false"}) + step({"rows"});
    const auto lines = run_script(script);

    // Index 0 is the title of the new transaction's editor and index 1, below, that of the
    // groceries; the rent's was not reported.
    EXPECT_EQ(reported(lines, "editor_panel/editor_title.text", 0), "Nouvelle opération");
    EXPECT_EQ(reported(lines, "editor_transaction_id"), "") << "a new transaction has no id in the editor";
    EXPECT_EQ(reported(lines, "editor_panel/editor_title.text", 1), "Modifier la transaction");
    EXPECT_EQ(reported(lines, "editor_panel/label_field.text"), "Courses");
    // Stored as -4550 and shown without its sign, with the French decimal comma.
    EXPECT_EQ(reported(lines, "editor_panel/amount_field.text"), "45,50");
    EXPECT_EQ(reported(lines, "delete_dialog_loader/title.text"), "Supprimer cette transaction ?");
    // The list was reported once, after the deletion, so index 0 is already the shorter list.
    EXPECT_EQ(rows_of(lines, 0), (std::vector<std::string>{"Salaire", "Loyer"}));
    // The file confirms what the window shows. The query sorts by label, hence the other order
    // than in the list.
    EXPECT_EQ(stored("SELECT label FROM transactions ORDER BY label"), (std::vector<std::string>{"Loyer", "Salaire"}));
    // The entry must go with its transaction; one left behind would still count towards the
    // account without appearing in the list.
    EXPECT_EQ(
        stored("SELECT count(*) FROM transaction_entries WHERE transaction_id = '" + std::string{kGroceries} + "'"),
        std::vector<std::string>{"0"});

    // The editor docked at the right: its surface, its left border and the primary save.
    const QRect panel = geometry_of(lines, "editor_panel");
    // QRect::right() is x + width - 1, so an item touching the edge of a window 1440 wide ends at
    // 1439. With a width of 390 the panel starts at x = 1050.
    EXPECT_EQ(panel.right(), 1439) << "docked at the window's right edge";
    EXPECT_EQ(panel.width(), 390);
    // The save button was measured in both editors, so `shown` picks the geometry that goes with
    // the picture. The panel was measured once, in the first, and the same rectangle is used for
    // both pictures, which also checks that it stays in place.
    for (const std::size_t shown : {0u, 1u}) {
        const char* const name = shown == 0 ? "editor-new-light" : "editor-stored-light";
        const QRect save = geometry_of(lines, "editor_panel/save_correction_button", shown);
        const QImage editor = picture(shot(name));
        // The first column of the panel is its border; 8 pixels in, the surface starts to show.
        EXPECT_PIXEL_AT(editor, panel.x(), panel.center().y(), theme_colour(&ThemeTable::border_subtle, light)) << name;
        EXPECT_PIXEL_AT(editor, panel.x() + 8, panel.y() + 8, theme_colour(&ThemeTable::surface, light)) << name;
        EXPECT_PIXEL_AT(editor, save.x() + 6, save.center().y(), theme_colour(&ThemeTable::button_primary, light))
            << name;
    }
    // The question, asked as every deletion is: a card with its border over the dimmed page.
    const QImage question = picture(shot("delete-question-light"));
    // Measured while the second question was open, the same one as in the picture.
    const QRect card = geometry_of(lines, "delete_dialog_loader/card");
    EXPECT_PIXEL_AT(question, card.center().x(), card.y() + 4, theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL_AT(question, card.x(), card.center().y(), theme_colour(&ThemeTable::border_subtle, light));
    const QRect area = geometry_of(lines, "transactions_page");
    // The sample is the page's corner, outside the card. The backdrop is laid over the background
    // at 136 of 255, a little over half, and the pixel must be the mix of the two and not either
    // colour by itself.
    EXPECT_PIXEL_AT(
        question, area.x() + 8, area.y() + 8,
        blended(theme_colour(&ThemeTable::background, light), theme_colour(&ThemeTable::backdrop, light), 136))
        << "the delete question dims the page";
}

// In the Dark theme: the page, and the question before a posted occurrence of a schedule
// is cancelled, which names the payment as recorded (not a date typed over it since) and
// cancels it.
TEST_F(StoredTransactionsTest, TheCancellationQuestionInTheDarkThemeNamesThePaymentAndCancelsIt) {
    // Makes the rent an occurrence of a rule, so the editor offers to cancel it and reports kind
    // 1.
    post_rent_by_rule();
    // The theme is written to a file the program starts from, so this has to come before
    // run_script().
    use_theme(dark);
    // The first question is dismissed with Escape, and the script waits both for the property to
    // turn false and for the card to be gone before going on. Then 03/06/2025 is typed over the
    // recorded 01/06/2025 without saving, so the second question has two dates it could show and
    // must show the recorded one.
    const std::string script =
        open_list() + step({"shot", shot("page-dark")}) + step({"geometry", "transactions_page"}) +
        step({"geometry", "transaction_row_2"}) + step({"click", "*@cells[1]=Loyer"}) +
        step({"wait", "editor_transaction_id", kRent}) + step({"wait", "editor_transaction_kind", "1"}) +
        step({"wait_item", "editor_panel/recurring_notice"}) + step({"shot", shot("editor-occurrence-dark")}) +
        step({"geometry", "editor_panel"}) +
        // Escape answers as Cancel does; the second question is confirmed.
        step({"click", "editor_panel/cancel_transaction_button"}) + step({"wait", "cancellation_dialog_open", "true"}) +
        step({"wait_item", "cancellation_dialog_loader/card"}) + step({"key", "Escape"}) +
        step({"wait", "cancellation_dialog_open", "false"}) + step({"gone", "cancellation_dialog_loader/card"}) +
        // A date typed over the payment's: the question still names the payment as recorded.
        step({"type", "editor_panel/date_field/line_edit", "03/06/2025"}) +
        step({"click", "editor_panel/cancel_transaction_button"}) + step({"wait", "cancellation_dialog_open", "true"}) +
        step({"wait_item", "cancellation_dialog_loader/card"}) +
        step({"report_item", "cancellation_dialog_loader/title", "text"}) +
        step({"report_item", "cancellation_dialog_loader/message", "text"}) +
        step({"shot", shot("cancellation-question-dark")}) + step({"geometry", "cancellation_dialog_loader/card"}) +
        step({"click", "cancellation_dialog_loader/confirm_button"}) +
        step({"wait", "cancellation_dialog_open", "false"}) + step({"wait", "transactions_busy", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "cancellation_dialog_loader/title.text"), "Annuler cette opération récurrente ?");
    // The recorded day, not the typed 03/06/2025. The doubled backslash stands for a backslash and
    // an n in the report, where a line break is written in that form so that the report stays on
    // one line. The amount is the stored -80000 as −800,00.
    EXPECT_EQ(reported(lines, "cancellation_dialog_loader/message.text"),
              "01/06/2025 · Compte joint\\nLoyer · −800,00 €");
    // One row and not two: Escape on the first question recorded nothing.
    EXPECT_EQ(stored("SELECT count(*) FROM recurring_standard_cancellations"), std::vector<std::string>{"1"});

    const QImage page = picture(shot("page-dark"));
    // Measured with the page's own picture and used again for the question's, as the page does not
    // move when the card opens over it.
    const QRect area = geometry_of(lines, "transactions_page");
    const QRect row = geometry_of(lines, "transaction_row_2");
    EXPECT_PIXEL_AT(page, area.x() + 8, area.y() + 8, theme_colour(&ThemeTable::background, dark));
    EXPECT_PIXEL_AT(page, row.x() + 4, row.center().y(), theme_colour(&ThemeTable::surface, dark));
    // Taken before the date was typed over, with the notice of the recurring payment in view.
    const QImage editor = picture(shot("editor-occurrence-dark"));
    const QRect panel = geometry_of(lines, "editor_panel");
    EXPECT_PIXEL_AT(editor, panel.x(), panel.center().y(), theme_colour(&ThemeTable::border_subtle, dark));
    EXPECT_PIXEL_AT(editor, panel.x() + 8, panel.y() + 8, theme_colour(&ThemeTable::surface, dark));
    const QImage question = picture(shot("cancellation-question-dark"));
    // The border is sampled at the card's left edge and the surface just under its top, at
    // mid-width.
    const QRect card = geometry_of(lines, "cancellation_dialog_loader/card");
    EXPECT_PIXEL_AT(question, card.center().x(), card.y() + 4, theme_colour(&ThemeTable::surface, dark));
    EXPECT_PIXEL_AT(question, card.x(), card.center().y(), theme_colour(&ThemeTable::border_subtle, dark));
    // The page under the question is dimmed by the backdrop.
    EXPECT_PIXEL_AT(
        question, area.x() + 8, area.y() + 8,
        blended(theme_colour(&ThemeTable::background, dark), theme_colour(&ThemeTable::backdrop, dark), 170));
}

// One regional format with the same actions written its way, so the three cases must lead to the
// same stored date and amount.
struct DatePicking {
    const char* locale;
    const char* language;
    const char* typed;   // a date in February 2025, as the regional format writes it
    const char* picked;  // the 14th of the next month, as the field then reads
    const char* amount;
};

// The editor's date field and its month popup in three regional formats: a typed date
// opens its own month, the next month is one click away, a picked day is written back in
// the format of the region, and the transaction saved is dated that day.
TEST_F(TransactionsScreenTest, ADayPickedInTheCalendarIsWrittenInTheRegionalFormat) {
    // The American case tells most: 02/03/2025 is the 3rd of February there. Read day first it
    // would be the 2nd of March, the calendar would open on March, and the day picked in the next
    // month would be in April instead of 03/14/2025.
    const DatePicking cases[] = {
        {"fr-FR", "fr", "03/02/2025", "14/03/2025", "12,50"},
        {"en-US", "en", "02/03/2025", "03/14/2025", "12.50"},
        {"de-DE", "de", "03.02.2025", "14.03.2025", "12,50"},
    };
    // The three cases share one data file and run the program once each, so transactions from
    // earlier cases remain. The locale in the label keeps each case's query to its own row.
    for (const DatePicking& c : cases) {
        SCOPED_TRACE(c.locale);
        // Changed in the file between runs, so that the program starts with the format and
        // language of this case.
        sql(std::string{"UPDATE international_preferences SET locale = '"} + c.locale + "', language = '" + c.language +
            "'");
        // editor_date is waited for before the calendar opens, because the popup takes its month
        // from the date typed. The month title is reported before and after next_month, and the
        // popup must be gone before the field is read and the rest is typed.
        const std::string script =
            step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
            step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
            step({"type", "editor_panel/date_field/line_edit", c.typed}) + step({"wait", "editor_date", c.typed}) +
            step({"click", "editor_panel/date_field/calendar_button"}) + step({"wait_item", "month_title"}) +
            step({"report_item", "month_title", "text"}) + step({"click", "next_month"}) +
            step({"report_item", "month_title", "text"}) + step({"click", "*@day=14"}) + step({"gone", "month_title"}) +
            step({"report", "editor_date"}) + step({"report_item", "editor_panel/date_field/line_edit", "text"}) +
            // Saved, the picked day is the transaction's date.
            step({"type", "editor_panel/amount_field", c.amount}) +
            step({"type", "editor_panel/label_field", std::string{"Marche "} + c.locale}) +
            step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
            step({"wait", "transactions_busy", "false"});
        const auto lines = run_script(script);
        // The date is stored in ISO form whatever the format typed. The amount, typed without a
        // sign as 12,50 or 12.50, is stored as -1250: a new transaction is an expense here.
        EXPECT_EQ(stored(std::string{"SELECT t.transaction_date || ' ' || e.amount_minor FROM transactions t JOIN "
                                     "transaction_entries e ON e.transaction_id = t.id WHERE t.label = 'Marche "} +
                         c.locale + "'"),
                  std::vector<std::string>{"2025-03-14 -1250"});
        // The property and the text of the field are both checked, since a picked day has to reach
        // the one that is saved and the one that is seen.
        EXPECT_EQ(reported(lines, "editor_date"), c.picked);
        EXPECT_EQ(reported(lines, "editor_panel/date_field/line_edit.text"), c.picked);
        // The month's name depends on the language, so the titles are checked for the year and for
        // being different; that the two months are February and March is shown by the picked date.
        const std::string february = reported(lines, "month_title.text", 0);
        const std::string march = reported(lines, "month_title.text", 1);
        EXPECT_NE(february.find("2025"), std::string::npos) << february;
        EXPECT_NE(march, february);
        EXPECT_NE(march.find("2025"), std::string::npos) << march;
    }
}

// Seeded for the writes of the editor: a financial asset and a transfer between the two joint accounts.
class EditorWritesTest : public StoredTransactionsTest {
protected:
    // The base comes first: the rows below refer to its household, its owner and its accounts.
    void SetUp() override {
        StoredTransactionsTest::SetUp();
        // clang-format off
        sql("INSERT INTO assets (id, household_id, name, currency, "
            "acquisition_date, acquisition_cost_minor, archived, kind) VALUES "
            "('" + std::string{kFund} + "', '" + home_ + "', "
            "'Fonds actions', 'EUR', NULL, NULL, 0, 'financial_asset')");
        // The fund belongs to Ann, as the accounts do.
        sql("INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES "
            "('" + std::string{kFund} + "', '" + kAnn + "', 0)");
        // The fund is worth 100000, that is 1 000,00. EditorRefusalsTest relies on this value: it
        // withdraws 5000,00 to be refused and then types 50,00, which fits.
        sql("INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES "
            "('d1000000-0000-4000-8000-000000000001', '" + std::string{kFund} + "', '2025-01-01', 100000, 'EUR')");
        // Dated a day after the salary, so the transfer is the first of the four rows in the list.
        sql("INSERT INTO transactions VALUES "
            "('" + std::string{kMove} + "', '" + home_ + "', '2025-06-04', 'posted', 'Vers le livret', 'transfer')");
        // A transfer is one transaction with two entries of opposite amounts, -30000 and 30000,
        // which add up to zero. Their ids start with e1, so they cannot meet those
        // add_transaction() derives, which start with e0.
        sql("INSERT INTO transaction_entries VALUES "
            "('e1000000-0000-4000-8000-000000000001', '" + std::string{kMove} + "', '" + kJoint + "', -30000, 'EUR'), "
            "('e1000000-0000-4000-8000-000000000002', '" + kMove + "', '" + kJointToo + "', 30000, 'EUR')");
        // clang-format on
    }
    // Hides the base class's function of the same name, because the transfer added in SetUp makes
    // four rows; waiting for three would not match this file.
    static std::string open_list() {
        return step({"click", "nav_transactions"}) + step({"wait", "transactions", "4"}) +
               step({"wait", "transactions_busy", "false"});
    }
    // Picks the entry of a category field's list.
    static std::string pick_category(const std::string& field, const std::string& label) {
        // Opens the list, waits until it is there, clicks the entry by its text inside it and
        // waits until it has closed. Without the last wait the next click could land on the list
        // still covering the editor.
        return step({"click", field + "/field_button"}) + step({"wait_item", "scroller"}) +
               step({"click", "scroller/*@text=" + label}) + step({"gone", "scroller"});
    }
    // The valuation, the ownership and the asset all go by this id.
    static constexpr const char* kFund = "d0000000-0000-4000-8000-000000000001";
    // Number 4, following the three transactions of the base class.
    static constexpr const char* kMove = "a0000000-0000-4000-8000-000000000004";
};

// The split lines of 45,00 and 15,00 add up to the 60,00 typed, and the script waits for the
// splits to be complete before saving. The last argument of the click on save presses it twice;
// the list must then go from four rows to five, not six.
TEST_F(EditorWritesTest, ASplitTransactionIsSavedOnceThoughSaveIsPressedTwice) {
    const std::string script =
        open_list() + step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "60,00"}) +
        step({"type", "editor_panel/label_field", "Jardinerie"}) + step({"click", "editor_panel/add_split_button"}) +
        step({"wait_item", "editor_panel/split_row_0"}) + step({"click", "editor_panel/add_split_button"}) +
        step({"wait_item", "editor_panel/split_row_1"}) +
        step({"geometry", "editor_panel/split_row_0/split_category"}) +
        step({"geometry", "editor_panel/split_row_0/split_amount"}) +
        pick_category("editor_panel/split_row_0/split_category", "Plantes") +
        step({"type", "editor_panel/split_row_0/split_amount", "45,00"}) +
        pick_category("editor_panel/split_row_1/split_category", "Outils") +
        step({"type", "editor_panel/split_row_1/split_amount", "15,00"}) +
        step({"wait", TransactionsView::split_complete_property, "true"}) +
        step({"report", TransactionsView::split_remaining_property}) + step({"shot", shot("editor-splits-light")}) +
        step({"click", "editor_panel/save_correction_button", "2"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "5"}) + step({"wait", "transactions_busy", "false"}) + step({"rows"});
    const auto lines = run_script(script);
    // Counted in the file, where a second copy would show even if the list had not been refreshed.
    EXPECT_EQ(stored("SELECT count(*) FROM transactions WHERE label = 'Jardinerie'"), std::vector<std::string>{"1"});
    // The typed 60,00 is stored as an expense, in one entry.
    EXPECT_EQ(stored("SELECT e.amount_minor FROM transactions t JOIN transaction_entries e ON e.transaction_id = t.id "
                     "WHERE t.label = 'Jardinerie'"),
              std::vector<std::string>{"-6000"});
    // The parts take the sign of their entry and add up to it: -1500 and -4500 make -6000. Each
    // amount must also be with its own category, which shows the lines were not swapped.
    EXPECT_EQ(
        stored("SELECT c.name || ' ' || s.amount_minor FROM transaction_splits s JOIN transaction_entries e ON "
               "e.id = s.transaction_entry_id JOIN transactions t ON t.id = e.transaction_id JOIN categories c ON "
               "c.id = s.category_id WHERE t.label = 'Jardinerie' ORDER BY c.name"),
        (std::vector<std::string>{"Outils -1500", "Plantes -4500"}));
    // The list as well must show the transaction once.
    const auto rows = rows_of(lines, 0);
    EXPECT_EQ(std::ranges::count(rows, std::string{"Jardinerie"}), 1);
    // A split line's category field takes twice the amount field's width.
    const QRect category = geometry_of(lines, "editor_panel/split_row_0/split_category");
    // Both fields belong to the first split line and were measured before anything was typed into
    // it.
    const QRect amount = geometry_of(lines, "editor_panel/split_row_0/split_amount");
    // A slack of 2 pixels allows for rounding of the widths: for an amount field 100 wide,
    // anything from 198 to 202 is accepted.
    EXPECT_NEAR(category.width(), 2 * amount.width(), 2);
    // The fields stand side by side without overlapping, the category on the left.
    EXPECT_LT(category.right(), amount.left());
}

// A transfer between the two accounts of the same name, then a transfer to a financial
// asset, both typed in the transfer editor.
TEST_F(EditorWritesTest, ATransferAndAnAssetTransferAreRecordedAsTyped) {
    // Accounts are chosen by position because their names are equal. Both fields take entry #0,
    // yet the record expected below has two different accounts: with the first account as source,
    // the destination's list begins with the other one. Each save is followed by a wait for one
    // more row, 5 and then 6.
    const std::string script =
        open_list() + step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
        step({"wait_item", "editor_panel/transfer_kind_field"}) +
        step({"report_item", "editor_panel/editor_title", "text"}) + step({"shot", shot("editor-transfer-light")}) +
        step({"geometry", "editor_panel"}) + step({"geometry", "editor_panel/save_transfer_button"}) +
        step({"choose", "editor_panel/source_field", "#0"}) + step({"choose", "editor_panel/destination_field", "#0"}) +
        step({"type", "editor_panel/transfer_date_field/line_edit", "10/06/2025"}) +
        step({"type", "editor_panel/transfer_amount_field", "250,00"}) +
        step({"type", "editor_panel/transfer_label_field", "Epargne de juin"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "5"}) + step({"wait", "transactions_busy", "false"}) +
        // To the fund.
        step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
        step({"choose", "editor_panel/transfer_kind_field", "Vers un actif financier"}) +
        step({"choose", "editor_panel/asset_field", "Fonds actions"}) +
        step({"type", "editor_panel/transfer_date_field/line_edit", "11/06/2025"}) +
        step({"type", "editor_panel/transfer_amount_field", "100,00"}) +
        step({"type", "editor_panel/transfer_label_field", "Versement fonds"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "6"}) + step({"wait", "transactions_busy", "false"}) + step({"rows"});
    const auto lines = run_script(script);

    // The title was reported once, in the first transfer's editor.
    EXPECT_EQ(reported(lines, "editor_panel/editor_title.text"), "Nouveau virement");
    // The two joins tell the sides apart by sign: s is the entry that loses money and d the one
    // that gains it. The typed 250,00 is stored as 25000 on the receiving side. Ids are compared,
    // as the names would not show a swapped source and destination.
    EXPECT_EQ(stored("SELECT t.transaction_date || ' ' || s.account_id || ' ' || d.account_id || ' ' || d.amount_minor "
                     "FROM transactions t JOIN transaction_entries s ON s.transaction_id = t.id AND s.amount_minor < 0 "
                     "JOIN transaction_entries d ON d.transaction_id = t.id AND d.amount_minor > 0 "
                     "WHERE t.label = 'Epargne de juin' AND t.transaction_kind = 'transfer'"),
              std::vector<std::string>{std::string{"2025-06-10 "} + kJoint + " " + kJointToo + " 25000"});
    // A transfer to an asset has one account entry, -10000, and a movement of 10000 tied to that
    // entry and to the transaction. Leaving the account is negative and reaching the fund
    // positive.
    EXPECT_EQ(
        stored("SELECT t.transaction_date || ' ' || e.account_id || ' ' || e.amount_minor || ' ' || m.amount_minor "
               "FROM financial_asset_movements m JOIN transactions t ON t.id = m.transaction_id "
               "JOIN transaction_entries e ON e.id = m.entry_id WHERE t.label = 'Versement fonds'"),
        std::vector<std::string>{std::string{"2025-06-11 "} + kJoint + " -10000 10000"});
    // A transfer is listed by its two accounts; the movement to the asset by its label.
    EXPECT_EQ(rows_of(lines, 0),
              (std::vector<std::string>{"Versement fonds", "Compte joint → Compte joint", "Compte joint → Compte joint",
                                        "Salaire", "Courses", "Loyer"}));

    // The picture and the two rectangles were taken together, before anything was chosen or typed.
    const QImage editor = picture(shot("editor-transfer-light"));
    const QRect panel = geometry_of(lines, "editor_panel");
    const QRect save = geometry_of(lines, "editor_panel/save_transfer_button");
    EXPECT_PIXEL_AT(editor, panel.x(), panel.center().y(), theme_colour(&ThemeTable::border_subtle, light));
    EXPECT_PIXEL_AT(editor, panel.x() + 8, panel.y() + 8, theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL_AT(editor, save.x() + 6, save.center().y(), theme_colour(&ThemeTable::button_primary, light));
}

// The delete question after a transaction was opened, closed and a transfer opened: it is
// about the transfer, and deleting removes the transfer and only it.
TEST_F(EditorWritesTest, DeleteAfterSwitchingFromATransactionToATransferRemovesTheTransfer) {
    // The groceries are opened and closed first, so their id is the one a stale editor would still
    // hold. The transfer is found by the text the list gives it, its two accounts, and the script
    // waits for editor mode 2 and for transfer_id before asking for the deletion.
    const std::string script =
        open_list() + step({"click", "*@cells[1]=Courses"}) + step({"wait", "editor_transaction_id", kGroceries}) +
        step({"wait", "editor_transaction_kind", "0"}) + step({"click", "editor_panel/close_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"click", "*@cells[1]=Compte joint → Compte joint"}) +
        step({"wait", "editor_mode", "2"}) + step({"wait", "transfer_id", kMove}) +
        step({"report", "editor_transaction_id"}) + step({"wait_item", "editor_panel/delete_button"}) +
        step({"report_item", "editor_panel/editor_title", "text"}) + step({"click", "editor_panel/delete_button"}) +
        step({"wait_item", "delete_dialog_loader/card"}) +
        step({"report_item", "delete_dialog_loader/message", "text"}) +
        step({"click", "delete_dialog_loader/confirm_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "3"}) + step({"wait", "transactions_busy", "false"}) + step({"rows"});
    const auto lines = run_script(script);
    EXPECT_EQ(reported(lines, "editor_transaction_id"), "") << "opening the transfer forgets the transaction";
    EXPECT_EQ(reported(lines, "editor_panel/editor_title.text"), "Modifier le virement");
    // The date, the label and the amount are those of the seeded transfer, the amount without a
    // sign.
    EXPECT_EQ(reported(lines, "delete_dialog_loader/message.text"), "04/06/2025 · Vers le livret · 300,00 €")
        << "the question names the transfer it deletes";
    // Courses is still stored, so the deletion did not act on the transaction opened earlier; Vers
    // le livret alone is gone.
    EXPECT_EQ(stored("SELECT label FROM transactions ORDER BY label"),
              (std::vector<std::string>{"Courses", "Loyer", "Salaire"}));
    EXPECT_EQ(rows_of(lines, 0), (std::vector<std::string>{"Salaire", "Courses", "Loyer"}));
}

// Runs the same test on several screens. The parameter gives a name, a language, a window size and
// a scale, and the seeded file is that of EditorWritesTest, with the fund whose value limits the
// withdrawal.
class EditorRefusalsTest : public EditorWritesTest, public ::testing::WithParamInterface<LookedAtScreen> {};

// The asset transfers' impossible date and too large withdrawal, and a stored transaction
// moved onto the day of a confirmed statement: each refusal stands under the field it names,
// in view and in the danger colour, and goes once the field is mended.
TEST_P(EditorRefusalsTest, EachRefusalStandsUnderItsFieldAndGoesOnceMended) {
    // Taken by value once, then used for the names of the pictures, the steps, the environment and
    // the expected language.
    const LookedAtScreen screen = GetParam();
    // The joint account's statement of 31/05/2025 is confirmed: its transactions come after.
    sql("INSERT INTO account_reconciliations VALUES ('d2000000-0000-4000-8000-000000000001', '" + std::string{kJoint} +
        "', '2025-05-31', 0, 'EUR')");
    // The screen's name goes into each picture's name, so one screen's pictures do not overwrite
    // another's.
    const std::string at = std::string{"editor-refusal-"} + screen.name + "-";
    // Three steps for a refusal: that it stands by the given field, that it fits, and a picture.
    // `what` is also the name under which its text is looked up in the report below, so the two
    // must be spelt the same.
    const auto refused = [&](const std::string& what, const std::string& field) {
        return step({"refusal", what, "editor_panel", field}) + step({"fit", what}) + step({"shot", shot(at + what)});
    };
    // Opens a transfer and picks the kind and the asset by position, since their texts change with
    // the language.
    const std::string asset_transfer = step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
                                       step({"choose", "editor_panel/transfer_kind_field", "#1"}) +
                                       step({"choose", "editor_panel/asset_field", "#0"});
    // Three refusals in turn, each mended before the next so that no_refusal can show it has gone.
    // 03/15/2026 has no month 15 when read day first. 5000,00 is more than the fund holds. The
    // groceries are moved from 02/06/2025 to 31/05/2025, the confirmed day itself. The mended
    // values are typed but not saved, which the checks on the file at the end depend on.
    const std::string script =
        open_list() + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        // Month and day swapped: no such date under the French format.
        asset_transfer + step({"type", "editor_panel/transfer_amount_field", "100,00"}) +
        // Return in the date field saves, as the footer's button does.
        step({"type", "editor_panel/transfer_date_field/line_edit", "03/15/2026"}) + step({"key", "Return"}) +
        refused("date", "editor_panel/transfer_date_field") + step({"key", "Tab"}) +
        step({"focus", "after the date", "editor_panel/transfer_amount_field"}) +
        step({"type", "editor_panel/transfer_date_field/line_edit", "15/03/2026"}) +
        step({"no_refusal", "date mended", "editor_panel"}) +
        // More than the fund's 1 000,00 taken from it.
        step({"choose", "editor_panel/transfer_kind_field", "#2"}) +
        step({"type", "editor_panel/transfer_amount_field", "5000,00"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "transactions_busy", "false"}) +
        refused("withdrawal", "editor_panel/transfer_amount_field") +
        step({"type", "editor_panel/transfer_amount_field", "50,00"}) +
        step({"no_refusal", "withdrawal mended", "editor_panel"}) + step({"key", "Escape"}) +
        step({"wait", "editor_mode", "0"}) +
        // The groceries of 02/06/2025 moved onto the statement's day.
        step({"click", "*@cells[1]=Courses"}) + step({"wait", "editor_transaction_id", kGroceries}) +
        step({"wait", "editor_transaction_kind", "0"}) +
        step({"type", "editor_panel/date_field/line_edit", "31/05/2025"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_busy", "false"}) +
        refused("stored date", "editor_panel/date_field") +
        step({"type", "editor_panel/date_field/line_edit", "01/06/2025"}) +
        step({"no_refusal", "stored date mended", "editor_panel"});
    // The scale is set in the program's environment, since Qt reads QT_SCALE_FACTOR when it
    // starts.
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    // The refusal texts by the name given to them in the script.
    std::map<std::string, std::string> shown;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.front();
        // Lines of these three kinds report something wrong on the screen. The script goes on
        // after them, so one run can show several, each with its last field as the explanation.
        EXPECT_NE(kind, "misplaced") << line.fields.back();
        EXPECT_NE(kind, "cut") << line.fields.back();
        EXPECT_NE(kind, "astray") << line.fields.back();
        if (kind == "refused") shown[line.fields.at(1)] = line.fields.at(2);
    }
    // The screens are in French or German, so whatever is not German is expected in French.
    const bool german = std::string{screen.language} == "de";
    // A refusal that was never reported reads as an empty string here and fails the comparison.
    // The example date stays day first in the German text too: the script changes the language and
    // not the regional format.
    EXPECT_EQ(shown["date"], german ? "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein."
                                    : "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    EXPECT_EQ(shown["withdrawal"],
              german ? "Abhebung übersteigt den verfügbaren Wert." : "Retrait supérieur à la valeur disponible.");
    EXPECT_EQ(shown["stored date"],
              german ? "Diese Buchung oder das gewählte Datum ist durch eine bestätigte Abstimmung "
                       "geschützt."
                     : "Cette opération ou la date choisie est protégée par un rapprochement confirmé.");
    // The groceries keep their first date: the move to 31/05/2025 was refused, and the mended
    // 01/06/2025 was never saved.
    EXPECT_EQ(stored("SELECT transaction_date FROM transactions WHERE id = '" + std::string{kGroceries} + "'"),
              std::vector<std::string>{"2025-06-02"});
    // Neither asset transfer left a movement: the first was refused for its date, the second for
    // its amount and then closed with Escape.
    EXPECT_EQ(stored("SELECT count(*) FROM financial_asset_movements"), std::vector<std::string>{"0"});
}

// One test per screen, each named by looked_at_name so that a failure tells which screen it was
// on.
INSTANTIATE_TEST_SUITE_P(FrenchAndGerman, EditorRefusalsTest, french_and_german_screens(), looked_at_name);

// A posted loan payment: corrected in its own section of the editor, then cancelled from
// the question that shows it as recorded.
TEST_F(StoredTransactionsTest, APostedMortgagePaymentIsCorrectedThenCancelled) {
    // Posted before the program runs. The label returned is what the script uses to find the row.
    const std::string label = post_mortgage_payment();
    // Four rows are waited for, the three seeded and the payment, so open_list() with its three
    // does not fit here. The payment opens as kind 2, with fields for principal, interest and
    // insurance. It is corrected and saved, then opened again so that the question is built from
    // the stored correction and not from what was typed.
    const std::string script =
        step({"click", "nav_transactions"}) + step({"wait", "transactions", "4"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "*@cells[1]=" + label}) +
        step({"wait", "editor_transaction_id", kLoanPayment}) + step({"wait", "editor_transaction_kind", "2"}) +
        step({"wait_item", "editor_panel/principal_field"}) + step({"shot", shot("editor-mortgage-light")}) +
        step({"geometry", "editor_panel"}) + step({"geometry", "editor_panel/save_correction_button"}) +
        step({"geometry", "editor_panel/cancel_button"}) + step({"geometry", "editor_panel/editor_footer"}) +
        step({"report_item", "editor_panel/save_correction_button", "text"}) +
        step({"report", "payment_correction_category_index"}) +
        step({"type", "editor_panel/principal_field", "300,00"}) +
        step({"type", "editor_panel/interest_field", "250,00"}) +
        step({"type", "editor_panel/insurance_field", "20,00"}) + step({"report", "payment_correction_total_text"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) +
        // Open again: the question shows the corrected figures, and confirming cancels.
        step({"click", "*@cells[1]=" + label}) + step({"wait", "editor_transaction_id", kLoanPayment}) +
        step({"wait", "editor_transaction_kind", "2"}) + step({"click", "editor_panel/cancel_transaction_button"}) +
        step({"wait", "cancellation_dialog_open", "true"}) + step({"wait_item", "cancellation_dialog_loader/card"}) +
        step({"report_item", "cancellation_dialog_loader/title", "text"}) +
        step({"report_item", "cancellation_dialog_loader/message", "text"}) +
        step({"shot", shot("cancellation-mortgage-light")}) + step({"geometry", "cancellation_dialog_loader/card"}) +
        step({"click", "cancellation_dialog_loader/confirm_button"}) +
        step({"wait", "cancellation_dialog_open", "false"}) + step({"wait", "transactions_busy", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "editor_panel/save_correction_button.text"), "Enregistrer la correction");
    // The total follows the three fields as typed, before saving: 300,00 + 250,00 + 20,00 =
    // 570,00.
    EXPECT_EQ(reported(lines, "payment_correction_total_text"), "570,00 €");
    EXPECT_EQ(reported(lines, "cancellation_dialog_loader/title.text"), "Annuler ce paiement de crédit ?");
    // Read from the reopened editor's question, so it shows whether the correction reached the
    // file and came back. As in the other question, line breaks appear as a backslash and an n.
    const std::string message = reported(lines, "cancellation_dialog_loader/message.text");
    EXPECT_EQ(message,
              "Prêt maison · 05/02/2025\\nCompte joint · 570,00 €\\n"
              "Capital remboursé : 300,00 · Intérêts : 250,00 · Assurance : 20,00")
        << "the payment as recorded once corrected";
    // The correction is kept beside the cancellation: cancelling adds its own record and does not
    // remove the first.
    EXPECT_EQ(stored("SELECT count(*) FROM mortgage_payment_corrections"), std::vector<std::string>{"1"});
    EXPECT_EQ(stored("SELECT count(*) FROM mortgage_payment_cancellations"), std::vector<std::string>{"1"});

    // Taken before any figure was changed, together with the four rectangles.
    const QImage editor = picture(shot("editor-mortgage-light"));
    const QRect panel = geometry_of(lines, "editor_panel");
    const QRect save = geometry_of(lines, "editor_panel/save_correction_button");
    const QRect cancel = geometry_of(lines, "editor_panel/cancel_button");
    const QRect footer = geometry_of(lines, "editor_panel/editor_footer");
    // The long label of the correction's save fits beside Cancel, inside the editor's margin
    // (window rectangles are rounded outwards: one pixel of slack).
    EXPECT_LE(save.right(), footer.right() + 1) << "cancel " << cancel.width() << ", save " << save.width();
    // With the panel ending at 1439, the footer may reach 1423 at most, which leaves the 16 pixels
    // of margin.
    EXPECT_LE(footer.right(), panel.right() - 16);
    // If the row were too narrow, the long label would be the one squeezed; being at least as wide
    // as Cancel shows it was not.
    EXPECT_GE(save.width(), cancel.width()) << "the longer label keeps its width";
    EXPECT_PIXEL_AT(editor, panel.x() + 8, panel.y() + 8, theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL_AT(editor, save.x() + 6, save.center().y(), theme_colour(&ThemeTable::button_primary, light));
    const QImage question = picture(shot("cancellation-mortgage-light"));
    // Measured while the question was open, like the picture it is used on.
    const QRect card = geometry_of(lines, "cancellation_dialog_loader/card");
    EXPECT_PIXEL_AT(question, card.center().x(), card.y() + 4, theme_colour(&ThemeTable::surface, light));
    EXPECT_PIXEL_AT(question, card.x(), card.center().y(), theme_colour(&ThemeTable::border_subtle, light));
}

}  // namespace
}  // namespace quillmoor::app
