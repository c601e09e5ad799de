// The CSV export of the Transactions list: the dialog's entry points, the checks of
// the name, the messages, and real files written into a temporary folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controllers/common/shared_labels.hpp"
#include "controllers/transactions_controller/export_dialog.hpp"
#include "controllers/transactions_controller/export_file.hpp"
#include "format.hpp"
#include "platform/files.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;
namespace texts = controllers::transactions_controller;
using texts::ExportWrite;

constexpr const char* kMain = "b0000000-0000-4000-8000-000000000001";
constexpr const char* kSavings = "b0000000-0000-4000-8000-000000000002";
constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
constexpr const char* kGroceries = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kPharmacy = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kSalary = "c0000000-0000-4000-8000-000000000003";

std::string numbered(char prefix, int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%c0000000-0000-4000-8000-%012d", prefix, n);
    return text;
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator{folder}) out.push_back(entry.path().filename().string());
    std::ranges::sort(out);
    return out;
}

// A household as the program makes it in a new data file (its built-in categories), with
// one person and one account in euros; the account's id.
domain::EntityId new_household(const storage::Database& database) {
    EXPECT_TRUE(application::household_service::ensure_household_and_presets(database));
    const auto ann = application::household_service::add_person(database, "Ann");
    EXPECT_TRUE(ann);
    const auto eur = domain::Currency::parse("EUR").value();
    const auto account = application::account_service::create_account(
        database, {"Courant", domain::AccountType::Checking, eur, {ann ? ann->id() : domain::EntityId::generate()}, ""},
        domain::Money{eur, 0}, *domain::CalendarDate::from_ymd(2026, 1, 1));
    EXPECT_TRUE(account);
    return account ? account->id() : domain::EntityId::generate();
}

// "date|label|amount|category" of every transaction, the category by its built-in key (the
// same in every data file) or its name, "-" without one, in date and label order.
std::vector<std::string> ledger_rows(const storage::Database& database) {
    auto rows = storage::Executor{database}.run([](storage::Connection& connection) {
        return storage::query_all(
            connection,
            "SELECT t.transaction_date || '|' || t.label || '|' || CAST(e.amount_minor AS TEXT) || '|' || "
            "coalesce(c.preset_key, c.name, '-') AS v FROM transactions t "
            "JOIN transaction_entries e ON e.transaction_id = t.id "
            "LEFT JOIN transaction_splits s ON s.transaction_entry_id = e.id "
            "LEFT JOIN categories c ON c.id = s.category_id ORDER BY t.transaction_date, t.label",
            [](const storage::Row& row) -> storage::Result<std::string> {
                auto text = row.text("v");
                if (!text) return storage::fail(storage::repository_error(text.error()));
                return *text;
            });
    });
    EXPECT_TRUE(rows.has_value());
    return rows.value_or(std::vector<std::string>{});
}

class TransactionsExportTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        // The chooser starts in $HOME/Documents: a home of the test's own.
        std::string pattern = (fs::temp_directory_path() / "quillmoor-home-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
        home_env_.emplace("HOME", home_.c_str());
        fs::create_directories(documents());
        TransactionsControllerTest::SetUp();
    }
    void TearDown() override {
        TransactionsControllerTest::TearDown();
        home_env_.reset();
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }
    fs::path documents() const { return home_ / "Documents"; }

    // A household with two accounts, three categories and, newest first: an expense split
    // in two with a label that needs quoting, a transfer, and a planned income whose label
    // a spreadsheet would take for a formula.
    void make_ledger() {
        make_household();
        const std::string home = column("SELECT id AS v FROM households")[0];
        run_sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home + "', 'Ann')");
        for (const auto& [id, name] : {std::pair{kMain, "Main"}, std::pair{kSavings, "Savings"}}) {
            run_sql(
                std::string{"INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES ('"} +
                id + "', '" + home + "', '" + name + "', 'checking', 'EUR')");
            run_sql(std::string{"INSERT INTO account_owners (account_id, person_id, owner_position) VALUES ('"} + id +
                    "', '" + kAnn + "', 0)");
        }
        for (const auto& [id, name, kind] :
             {std::tuple{kGroceries, "Courses", "expense"}, std::tuple{kPharmacy, "Pharmacie", "expense"},
              std::tuple{kSalary, "Salaire", "income"}}) {
            run_sql(std::string{"INSERT INTO categories (id, household_id, name, kind) VALUES ('"} + id + "', '" +
                    home + "', '" + name + "', '" + kind + "')");
        }
        // Each transaction: header, then its entries, each with its splits (category, amount).
        struct Entry {
            const char* account;
            int amount;
            std::vector<std::pair<const char*, int>> splits;
        };
        int entries = 0;
        int splits = 0;
        const auto add = [&](int n, const char* day, const char* status, const std::string& label_sql, const char* kind,
                             const std::vector<Entry>& lines) {
            const std::string id = numbered('a', n);
            // clang-format off
            run_sql(
                "INSERT INTO transactions VALUES "
                "('" + id + "', '" + home + "', '" + day + "', '" + status + "', " + label_sql + ", '" + kind + "')");
            // clang-format on
            for (const auto& line : lines) {
                const std::string entry = numbered('e', ++entries);
                // clang-format off
                run_sql("INSERT INTO transaction_entries VALUES "
                        "('" + entry + "', '" + id + "', '" + line.account + "', " +
                        std::to_string(line.amount) + ", 'EUR')");
                // clang-format on
                for (const auto& [category, amount] : line.splits) {
                    // clang-format off
                    run_sql("INSERT INTO transaction_splits VALUES "
                            "('" + numbered('d', ++splits) + "', '" + entry + "', "
                            "'" + category + "', " + std::to_string(amount) + ", 'EUR')");
                    // clang-format on
                }
            }
        };
        add(1, "2024-03-02", "posted", "'Marché; \"bio\"' || char(10) || 'samedi'", "standard",
            {{kMain, -4550, {{kGroceries, -3000}, {kPharmacy, -1550}}}});
        add(2, "2024-03-01", "posted", "'Virement'", "transfer", {{kMain, -10000, {}}, {kSavings, 10000, {}}});
        add(3, "2024-02-28", "planned", "'=SUM(A1)'", "standard", {{kSavings, 250000, {{kSalary, 250000}}}});
    }

    // Opens the dialog and lets its first listing land.
    void open_dialog() {
        window().open_transactions_export();
        runner().run_until_idle();
    }
    std::vector<std::string> entries() {
        std::vector<std::string> out;
        const RecordListModel* model = window().get_export_entries();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            out.push_back(model->row<FileEntryData>(i).name.toStdString());
        }
        return out;
    }
    std::string folder() { return window().get_export_folder_path().toStdString(); }
    std::string status() { return window().get_export_status_text().toStdString(); }
    std::string message() { return window().get_export_message().toStdString(); }

    fs::path home_;
    std::optional<testing::ScopedEnv> home_env_;
};

TEST_F(TransactionsExportTest, OpeningProposesTodaysNameAndListsTheFolderLastListed) {
    fs::create_directories(documents() / "old");
    write(documents() / "march.csv", "x");
    write(documents() / "notes.txt", "x");
    write(documents() / ".hidden.csv", "x");
    window().set_export_status_text("old error");
    window().set_export_message("old notice");

    window().open_transactions_export();
    EXPECT_EQ(status(), "");
    // The page's line behind the chooser is the page's.
    EXPECT_EQ(message(), "old notice");
    EXPECT_EQ(window().get_export_file_name().toStdString(),
              "quillmoor-transactions-" + platform::local_today().to_iso() + ".csv");
    EXPECT_TRUE(window().get_export_dialog_open());
    EXPECT_TRUE(window().get_export_busy());
    EXPECT_EQ(runner().blocking_spawns(), 1U);
    // A second request while the listing runs is dropped, not queued.
    window().export_browse_parent(3, QString());
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_FALSE(window().get_export_busy());
    EXPECT_EQ(folder(), fs::canonical(documents()).string());
    EXPECT_EQ(entries(), (std::vector<std::string>{"old", "march.csv"}));
    const RecordListModel* parts = window().get_export_path_parts();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->row<PathSegmentData>(parts->count() - 1).name.toStdString(), "Documents");

    // Back, forward and favourites are not this chooser's: nothing starts.
    for (const int code : {1, 2, 5, 6, 9}) window().export_browse_parent(code, QString());
    EXPECT_TRUE(runner().jobs().empty());

    window().export_browse_parent(3, QString());
    runner().run_until_idle();
    EXPECT_EQ(folder(), fs::canonical(home_).string());
    window().export_browse_parent(0, QString::fromStdString((documents() / "old").string()));
    runner().run_until_idle();
    EXPECT_EQ(folder(), fs::canonical(documents() / "old").string());

    // A folder that cannot be listed keeps the listing shown.
    window().export_browse_parent(0, QString::fromStdString((home_ / "missing").string()));
    runner().run_until_idle();
    EXPECT_FALSE(window().get_export_busy());
    EXPECT_EQ(status(), texts::folder_unreadable_text);
    EXPECT_EQ(folder(), fs::canonical(documents() / "old").string());

    // Closing while a listing runs does nothing; reopening lists the folder last listed.
    window().export_browse_parent(4, QString());
    window().close_transactions_export();
    EXPECT_TRUE(window().get_export_dialog_open());
    runner().run_until_idle();
    window().close_transactions_export();
    EXPECT_FALSE(window().get_export_dialog_open());
    // A closed dialog lists nothing.
    window().export_browse_parent(4, QString());
    EXPECT_TRUE(runner().jobs().empty());
    window().set_export_folder_path(QString());
    open_dialog();
    EXPECT_EQ(folder(), fs::canonical(documents() / "old").string());
    EXPECT_EQ(status(), "");
}

TEST_F(TransactionsExportTest, TheNameIsOnePlainCsvFileNameOfTheFolder) {
    struct Case {
        std::string typed;
        std::optional<std::string> name;  // none: refused with `refusal`
        std::string_view refusal{};
    };
    const std::vector<Case> cases{
        {"relevé", "relevé.csv"},
        {"  mars.csv  ", "mars.csv"},
        {"Mars.CSV", "Mars.CSV"},
        // The extension alone, or any name after a dot, would make a hidden file.
        {".csv", std::nullopt, file_browser::file_name_hidden_text},
        {" .mars.csv", std::nullopt, file_browser::file_name_hidden_text},
        {"mars.2024.csv", "mars.2024.csv"},
        {"", std::nullopt, texts::export_name_missing_text},
        {"   ", std::nullopt, texts::export_name_missing_text},
        {"../mars.csv", std::nullopt, texts::export_name_invalid_text},
        {"sub/mars.csv", std::nullopt, texts::export_name_invalid_text},
        {"..", std::nullopt, texts::export_name_invalid_text},
        {"mars.", std::nullopt, texts::export_name_invalid_text},
        {"con.csv", std::nullopt, texts::export_name_invalid_text},
        {"mars.txt", std::nullopt, texts::export_extension_text},
        {"mars.csv.txt", std::nullopt, texts::export_extension_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto name = texts::export_file_name(c.typed);
        if (c.name) {
            EXPECT_EQ(name, *c.name);
        } else {
            EXPECT_EQ(name, std::unexpected(c.refusal));
        }
    }

    // In the dialog a refused name says so and starts nothing.
    make_household();
    open_dialog();
    for (const char* typed : {"../escape.csv", "mars.txt", ""}) {
        window().set_export_file_name(QString::fromUtf8(typed));
        window().export_transactions(typed);
        EXPECT_EQ(status(), texts::export_file_name(typed).error());
        EXPECT_EQ(window().get_export_refused_field(), static_cast<int>(texts::ExportRefusedField::file_name));
        EXPECT_FALSE(window().get_export_busy());
        EXPECT_TRUE(runner().jobs().empty());
        // Still refused while the name typed does not read; gone once it does.
        window().set_export_file_name(QStringLiteral("a/b"));
        EXPECT_EQ(status(), texts::export_file_name(typed).error());
        window().set_export_file_name(QStringLiteral("mars"));
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_export_refused_field(), static_cast<int>(texts::ExportRefusedField::none));
    }
    EXPECT_EQ(names_in(home_), (std::vector<std::string>{"Documents"}));
}

TEST_F(TransactionsExportTest, TheFileHoldsEveryRowTheFiltersSelectInTheSpreadsheetsForm) {
    make_ledger();
    open_dialog();
    window().export_transactions("  tout  ");
    EXPECT_TRUE(window().get_export_busy());
    // One export at a time, and the dialog stays while it runs.
    window().export_transactions("other");
    window().close_transactions_export();
    EXPECT_EQ(runner().jobs().size(), 1U);
    EXPECT_TRUE(window().get_export_dialog_open());
    runner().run_until_idle();
    EXPECT_FALSE(window().get_export_busy());
    EXPECT_FALSE(window().get_export_dialog_open());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(message(), "3 transactions exportées dans tout.csv.");
    // The result line is worded again at a change of language.
    window().set_language_index(domain::language_index(DataLanguage::German));
    EXPECT_EQ(message(), "3 Buchungen nach tout.csv exportiert.");
    window().set_language_index(domain::language_index(DataLanguage::French));
    EXPECT_EQ(message(), "3 transactions exportées dans tout.csv.");
    EXPECT_EQ(read(documents() / "tout.csv"),
              "\xEF\xBB\xBF"
              "Date;Libellé;Compte;Catégorie;Montant;Devise;Statut\r\n"
              "2024-03-02;\"Marché; \"\"bio\"\"\nsamedi\";Main;2 catégories;-45,50;EUR;Comptabilisée\r\n"
              "2024-03-01;Main \xE2\x86\x92 Savings;;Virement;100,00;EUR;Comptabilisée\r\n"
              "2024-02-28;'=SUM(A1);Savings;Salaire;2500,00;EUR;Prévue ?\r\n");
    struct stat st {};
    ASSERT_EQ(::stat((documents() / "tout.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600U);

    // Filtered on the transfer's source account, the transfer leaves it.
    window().set_account_filter_active(1);
    window().set_account_filter_id(kMain);
    window().set_language_index(1);
    open_dialog();
    window().export_transactions("main");
    runner().run_until_idle();
    EXPECT_EQ(message(), "2 transactions exported to main.csv.");
    EXPECT_EQ(read(documents() / "main.csv"),
              "\xEF\xBB\xBF"
              "Date;Label;Account;Category;Amount;Currency;Status\r\n"
              "2024-03-02;\"Marché; \"\"bio\"\"\nsamedi\";Main;2 categories;-45,50;EUR;Posted\r\n"
              "2024-03-01;Transfer to Savings;;Transfer;-100,00;EUR;Posted\r\n");

    // The same name again: the first file stays as it was, the dialog stays open, and the
    // page's line of the export written stays behind it for Escape to find.
    const std::string first = read(documents() / "main.csv");
    open_dialog();
    window().set_account_filter_active(0);
    window().set_account_filter_id(QString());
    window().export_transactions("main.csv");
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::export_exists_text);
    EXPECT_TRUE(window().get_export_dialog_open());
    EXPECT_EQ(message(), "2 transactions exported to main.csv.");
    EXPECT_EQ(read(documents() / "main.csv"), first);
    EXPECT_EQ(names_in(documents()), (std::vector<std::string>{"main.csv", "tout.csv"}));
}

TEST_F(TransactionsExportTest, AnEmptySelectionWritesTheHeaderAlone) {
    make_household();
    window().set_language_index(4);
    open_dialog();
    window().export_transactions("leer");
    runner().run_until_idle();
    EXPECT_EQ(message(), "0 Buchungen nach leer.csv exportiert.");
    EXPECT_EQ(read(documents() / "leer.csv"),
              "\xEF\xBB\xBF"
              "Datum;Bezeichnung;Konto;Kategorie;Betrag;Währung;Status\r\n");
}

// Leaving the chooser leaves the page as it was: the line of the last export stays, a name
// refused in the chooser included, until another export is written.
TEST_F(TransactionsExportTest, LeavingTheChooserKeepsTheLineOfTheLastExport) {
    make_household();
    open_dialog();
    window().export_transactions("avant");
    runner().run_until_idle();
    const std::string line = message();
    ASSERT_EQ(line, "0 transactions exportées dans avant.csv.");
    open_dialog();
    window().export_transactions("");
    EXPECT_NE(status(), "");
    window().close_transactions_export();
    EXPECT_FALSE(window().get_export_dialog_open());
    EXPECT_EQ(message(), line);
    open_dialog();
    window().export_transactions("apres");
    runner().run_until_idle();
    EXPECT_EQ(message(), "0 transactions exportées dans apres.csv.");
}

TEST_F(TransactionsExportTest, FailuresKeepTheDialogOpenOnTheirMessage) {
    make_ledger();
    open_dialog();

    // The data cannot be read.
    run_sql("ALTER TABLE transaction_entries RENAME TO gone");
    window().export_transactions("a");
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::transactions_load_failed_text);
    EXPECT_TRUE(window().get_export_dialog_open());
    EXPECT_FALSE(window().get_export_busy());
    run_sql("ALTER TABLE gone RENAME TO transaction_entries");

    // The folder went away after it was listed.
    fs::create_directories(home_ / "usb");
    window().export_browse_parent(0, QString::fromStdString((home_ / "usb").string()));
    runner().run_until_idle();
    fs::remove(home_ / "usb");
    window().export_transactions("a");
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::export_write_failed_text);
    EXPECT_TRUE(window().get_export_dialog_open());
    EXPECT_FALSE(fs::exists(home_ / "usb"));

    // A window gone before the export ran (the program quitting) stops it: nothing is left
    // in the folder, under the file's name or any other.
    fs::create_directories(home_ / "usb");
    window().export_transactions("a");
    close_window();
    runner().run_until_idle();
    EXPECT_EQ(names_in(home_ / "usb"), std::vector<std::string>{});
}

TEST_F(TransactionsExportTest, AListOfSeveralChunksIsWrittenWholeInListOrder) {
    make_ledger();
    // 11,000 older expenses on two days (three chunks), their ids in another order than
    // their labels, so the chunks part within a day by id.
    static_assert(2 * storage::transaction_page::TRANSACTION_CHUNK_MAX < 11000);
    run_sql(
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 11000) "
        "INSERT INTO transactions SELECT printf('a1000000-0000-4000-8000-%012d', k * 7919 % 100000), "
        "(SELECT id FROM households), '2024-01-1' || (k % 2), 'posted', 'L' || k, 'standard' FROM n");
    // clang-format off
    run_sql("INSERT INTO transaction_entries "
            "SELECT 'e1' || substr(id, 3), id, '" + std::string{kMain} + "', -100, 'EUR' "
            "FROM transactions WHERE id LIKE 'a1%'");
    run_sql("INSERT INTO transaction_splits "
            "SELECT 'd1' || substr(id, 3), id, '" + std::string{kGroceries} + "', -100, 'EUR' "
            "FROM transaction_entries WHERE id LIKE 'e1%'");
    // clang-format on
    std::string expected =
        "\xEF\xBB\xBF"
        "Date;Libellé;Compte;Catégorie;Montant;Devise;Statut\r\n"
        "2024-03-02;\"Marché; \"\"bio\"\"\nsamedi\";Main;2 catégories;-45,50;EUR;Comptabilisée\r\n"
        "2024-03-01;Main \xE2\x86\x92 Savings;;Virement;100,00;EUR;Comptabilisée\r\n"
        "2024-02-28;'=SUM(A1);Savings;Salaire;2500,00;EUR;Prévue ?\r\n";
    for (const auto& line :
         column("SELECT transaction_date || ';' || label || ';Main;Courses;-1,00;EUR;Comptabilisée' "
                "AS v FROM transactions WHERE id LIKE 'a1%' ORDER BY transaction_date DESC, id DESC")) {
        expected += line + "\r\n";
    }
    open_dialog();
    window().export_transactions("long");
    runner().run_until_idle();
    EXPECT_EQ(message(), "11 003 transactions exportées dans long.csv.");
    EXPECT_EQ(read(documents() / "long.csv"), expected);
    EXPECT_EQ(names_in(documents()), std::vector<std::string>{"long.csv"});
}

TEST_F(TransactionsExportTest, TheWriteNeverTouchesWhatIsThereNorLeavesTheFolder) {
    const fs::path dir = root() / "out";
    fs::create_directories(dir / "taken-folder.csv");
    write(dir / "taken.csv", "kept");
    fs::create_symlink(root() / "elsewhere.csv", dir / "link.csv");
    struct Case {
        std::string name;
        ExportWrite outcome;
    };
    const std::vector<Case> cases{
        {"new.csv", ExportWrite::Written},
        {"taken.csv", ExportWrite::AlreadyExists},
        {"taken-folder.csv", ExportWrite::AlreadyExists},
        {"link.csv", ExportWrite::AlreadyExists},  // never written through, even dangling
        {"../escape.csv", ExportWrite::Failed},
        {"..", ExportWrite::Failed},
        {"", ExportWrite::Failed},
        {std::string{"nul\0.csv", 8}, ExportWrite::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts::write_export_file(dir, c.name, "a;b\r\n"), c.outcome);
    }
    EXPECT_EQ(read(dir / "new.csv"), "a;b\r\n");
    EXPECT_EQ(read(dir / "taken.csv"), "kept");
    EXPECT_FALSE(fs::exists(root() / "elsewhere.csv"));
    EXPECT_FALSE(fs::exists(root() / "escape.csv"));
    // No temporary is left behind.
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"link.csv", "new.csv", "taken-folder.csv", "taken.csv"}));
    EXPECT_EQ(texts::write_export_file(root() / "missing", "new.csv", "x"), ExportWrite::Failed);
}

// The count agrees with its number: one alone is singular, in every language.
TEST(ExportTexts, TheDoneMessageCountsInTheLanguagesAgreement) {
    // count, language, message
    const std::vector<std::tuple<std::size_t, int, std::string>> cases{
        {1, 0, "1 transaction exportée dans a.csv."},   {0, 0, "0 transactions exportées dans a.csv."},
        {2, 0, "2 transactions exportées dans a.csv."}, {1, 1, "1 transaction exported to a.csv."},
        {0, 1, "0 transactions exported to a.csv."},    {1, 2, "1 movimiento exportado a a.csv."},
        {3, 2, "3 movimientos exportados a a.csv."},    {1, 3, "1 operação exportada para a.csv."},
        {0, 3, "0 operações exportadas para a.csv."},   {1, 4, "1 Buchung nach a.csv exportiert."},
        {12, 4, "12 Buchungen nach a.csv exportiert."},
    };
    for (const auto& [count, language, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(texts::export_done_text(count, "a.csv", data_language(language)), message);
    }
    // A count is grouped as every figure of the regional format.
    const std::uint8_t before = format::current_locale();
    const std::vector<std::tuple<std::uint8_t, int, std::string>> grouped{
        {0, 0, "50 007 transactions exportées dans a.csv."},
        {1, 1, "50,007 transactions exported to a.csv."},
        {2, 2, "50.007 movimientos exportados a a.csv."},
    };
    for (const auto& [locale, language, message] : grouped) {
        SCOPED_TRACE(message);
        format::set_current_locale(locale);
        EXPECT_EQ(texts::export_done_text(50007, "a.csv", data_language(language)), message);
    }
    format::set_current_locale(before);
}

// The export read back by the import into a new data file gives its rows back as they were
// written, in the language it was written in, without a warning: an amount without a category
// (the export's word for none), one of a built-in category (its name in that language), money in,
// and a label that needs quoting.
TEST_F(TransactionsExportTest, AnExportReadBackIntoANewDataFileGivesItsRowsBack) {
    namespace csv = application::import_csv;
    const domain::EntityId account = new_household(database());
    const auto categories = application::category_service::list_categories(database());
    ASSERT_TRUE(categories);
    const auto groceries = std::ranges::find(*categories, std::optional<std::string>{"alimentation.epicerie"},
                                             &domain::Category::preset_key);
    ASSERT_NE(groceries, categories->end());
    const auto eur = domain::Currency::parse("EUR").value();
    const auto record = [&](std::string label, std::int64_t amount, unsigned day,
                            std::optional<domain::EntityId> category) {
        const domain::Money money{eur, amount};
        std::vector<application::transaction_service::SplitRequest> splits;
        if (category) splits.push_back({money, *category});
        const application::transaction_service::StandardTransactionRequest request{
            std::move(label),  money,
            std::move(splits), domain::EntityId::generate(),
            account,           *domain::CalendarDate::from_ymd(2026, 11, day)};
        const auto recorded = application::transaction_service::record_transaction(database(), request, {});
        ASSERT_TRUE(recorded) << recorded.error().debug();
    };
    record("Boulangerie", -320, 3, std::nullopt);
    record("Marché; \"bio\"", -4550, 4, groceries->id());
    record("Remboursement", 1200, 5, std::nullopt);
    const std::vector<std::string> written = ledger_rows(database());
    ASSERT_EQ(written.size(), 3U);

    for (const DataLanguage language : {DataLanguage::Spanish, DataLanguage::German}) {
        SCOPED_TRACE(static_cast<int>(language));
        const std::string name = "export-" + std::to_string(domain::language_index(language)) + ".csv";
        window().set_language_index(domain::language_index(language));
        open_dialog();
        window().export_transactions(QString::fromStdString(name));
        runner().run_until_idle();
        ASSERT_EQ(status(), "");
        const std::string bytes = read(documents() / name);
        ASSERT_NE(bytes.find(pick_language(controllers::common::uncategorised_label, language)), std::string::npos);

        const fs::path path = home_ / ("new-" + name + ".sqlite");
        ASSERT_TRUE(platform::create_new_file(path).has_value());
        auto opened = storage::Database::lock_and_open(path);
        ASSERT_TRUE(opened) << opened.error().debug();
        storage::Database other = std::move(*opened);
        const domain::EntityId target = new_household(other);

        const auto layout = csv::read_csv_file(bytes);
        ASSERT_TRUE(layout) << layout.error().debug();
        ASSERT_TRUE(layout->has_header);
        ASSERT_TRUE(layout->amount_column && layout->category_column);
        csv::CsvImportMapping mapping;
        mapping.date_column = layout->date_column;
        mapping.label_column = layout->label_column;
        mapping.amount_column = layout->amount_column;
        mapping.category_column = layout->category_column;
        mapping.has_header = true;
        mapping.delimiter = layout->delimiter;
        const auto suggestions = application::category_suggestion::load_suggestions(other);
        ASSERT_TRUE(suggestions);
        // The request holds a view of the file's path: the path's text outlives it.
        const std::string file_path = path.string();
        const csv::ImportRequest request{target, file_path, bytes, mapping, *suggestions};
        const auto analysis = csv::analyze_import(other, request);
        ASSERT_TRUE(analysis) << analysis.error().debug();
        EXPECT_EQ(analysis->warning_count, 0U);
        EXPECT_EQ(analysis->error_count(), 0U);
        for (const auto& row : analysis->rows) EXPECT_EQ(row.note, std::nullopt) << row.line;
        ASSERT_TRUE(csv::commit_import(other, request));
        EXPECT_EQ(ledger_rows(other), written);
        std::move(other).close();
    }
}

}  // namespace
}  // namespace quillmoor::app
