/*
 * Runs CSV bank files through the import, from reading the bytes to the stored rows, against a
 * migrated database. The usual path is a request built from an account, the file's bytes and a
 * column mapping, which goes to analyze_import for a preview and often to commit_import for the
 * writing. The fixture seeds accounts, categories, a rule and a past purchase, then loads the
 * suggestion index that the requests carry. Tests that expect a refused commit count the written
 * tables before and after it. The last two tests need no household: they cover the file name kept
 * from a path and the reading of files from disk.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/amount_limit.hpp"
#include "quillmoor/storage/digest.hpp"

namespace quillmoor::application::import_csv {
namespace {

using application::testing::eur;
using application::testing::LedgerServiceTest;
using application::testing::money;
using category_suggestion::CategorySuggestionIndex;
using storage::testing::error_of;
using storage::testing::id;
using Kind = ApplicationError::Kind;
using Table = std::vector<std::vector<std::string>>;

// The directory comes from a macro that must be defined for the build as something a path can be
// made from. Fixture names are joined to it, so they do not depend on the working directory of the
// test run.
const std::filesystem::path fixtures{QUILLMOOR_APPLICATION_FIXTURES_DIR};

// Reads through read_import_file, so the samples pass the same size and file-type checks as a
// user's file. A file that cannot be read records a failure but returns an empty string, since a
// function with a return value cannot use ASSERT; the calling test then goes on with no bytes.
std::string fixture(std::string_view name) {
    auto bytes = read_import_file(fixtures / name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(std::string{});
}

// The mapping the import form proposes for the file, as the user accepts it
// (none for a file it cannot read).
CsvImportMapping proposed_mapping(std::string_view bytes) {
    // The mapping is filled by position, so the order here must follow the declaration of
    // CsvImportMapping. Swapping two neighbouring columns, such as debit and credit, would still
    // compile and quietly turn payments into income. Members not listed, ambiguous_order among
    // them, keep their defaults.
    const auto layout = read_csv_file(bytes);
    if (!layout) return {};
    return CsvImportMapping{layout->date_column,      layout->label_column,  layout->amount_column,
                            layout->debit_column,     layout->credit_column, layout->category_column,
                            layout->reference_column, layout->has_header,    layout->delimiter,
                            CsvDateFormat::Auto};
}

// Date, label and signed amount in the first three columns.
CsvImportMapping signed_mapping(bool has_header) {
    // What is not set here keeps its default: no test using this mapping names a delimiter, and
    // their files are separated by semicolons. Tests that need a category, or a debit and a credit
    // column, add them to the returned mapping.
    CsvImportMapping mapping;
    mapping.date_column = 0;
    mapping.label_column = 1;
    mapping.amount_column = 2;
    mapping.has_header = has_header;
    return mapping;
}

// The household of the ledger fixture, with the categories a French bank file
// names, a US account, a rule for rent and a past grocery purchase.
constexpr const char* kImportRows = R"sql(
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@checking, @home, 'Checking', 'checking', 'USD');
INSERT INTO account_owners (account_id, person_id, owner_position) VALUES (@checking, @ann, 0);
INSERT INTO categories (id, household_id, name, kind, group_name) VALUES
    (@groceries, @home, 'Alimentation', 'expense', 'Maison'), (@pay, @home, 'Salaire', 'income', NULL);
INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@rent_rule, @home, 'LOYER', @rent);
INSERT INTO transactions VALUES (@past, @home, '2024-02-01', 'posted', 'Grocery store', 'standard');
INSERT INTO transaction_entries VALUES (@past_e, @past, @checking, -3000, 'USD');
INSERT INTO transaction_splits VALUES (@past_s, @past_e, @food, -3000, 'USD');
)sql";

// What an import writes, table by table, to show a refused one wrote nothing.
constexpr const char* kWrittenRows =
    "SELECT (SELECT COUNT(*) FROM import_batches), (SELECT COUNT(*) FROM import_batch_transactions), "
    "(SELECT COUNT(*) FROM transactions), (SELECT COUNT(*) FROM transaction_entries), "
    "(SELECT COUNT(*) FROM transaction_splits)";

// Holds what the import tests share: the seeded ledger, the suggestion index and the bytes of the
// two sample files. The database is filled before the index is loaded, and request() needs that
// index, so the set-up order matters.
class ImportCsvTest : public LedgerServiceTest {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test runs with an index
    // that failed to load.
    void SetUp() override {
        // The base set-up has to come first: the rows added next refer to @home, @ann, @rent and
        // @food, which they do not create themselves.
        LedgerServiceTest::SetUp();
        arrange_sql(kImportRows);
        // Loaded after the rows are in place, so that the LOYER rule and the past grocery purchase
        // can give suggestions. Loaded earlier, labels such as "PRLV LOYER MARS" would find no
        // category.
        auto loaded = category_suggestion::load_suggestions(*database);
        ASSERT_TRUE(loaded) << loaded.error().debug();
        suggestions = std::move(*loaded);
        french = fixture("banque-fr.csv");
        us = fixture("bank-us.csv");
    }

    // Each request starts with the mapping proposed for its own bytes; a test that wants another
    // one replaces the mapping afterwards. The path only gives the import its file name, so the
    // default stays "banque-fr.csv" even when the bytes are those of another sample.
    ImportRequest request(std::string_view account, std::string_view bytes, std::string_view path = "banque-fr.csv") {
        return ImportRequest{id(account), path, bytes, proposed_mapping(bytes), suggestions};
    }

    // A scheduled payment of `amount` posted on the account that day.
    void post_scheduled(std::string_view name, std::string_view day, std::int64_t amount) {
        // The name becomes part of three row names: "rent_march" gives @rent_march,
        // @rent_march_rule and @rent_march_e. Two calls in one test therefore need different
        // names. The last insert ties the rule, the day and the transaction together, which is
        // what makes the transaction a posted scheduled payment and not an ordinary one.
        const std::string n{name};
        const std::string d{day};
        // clang-format off
        arrange_sql("INSERT INTO recurring_rules (id, household_id, account_id, label, "
                    "amount_minor, currency_code, frequency, start_date, active) VALUES "
                    "(@" + n + "_rule, @home, @main, 'Loyer', " +
                    std::to_string(amount) + ", 'EUR', 'monthly', '" + d + "', 1);"
                    "INSERT INTO transactions VALUES (@" + n + ", @home, '" + d + "', 'posted', 'Loyer', 'standard');"
                    "INSERT INTO transaction_entries VALUES "
                    "(@" + n + "_e, @" + n + ", @main, " + std::to_string(amount) + ", 'EUR');"
                    "INSERT INTO recurring_postings VALUES (@" + n + "_rule, '" + d + "', @" + n + ", NULL);");
        // clang-format on
    }

    // Filled once in SetUp and handed to each request, so the analysis and the commit of a test
    // choose categories from the same index.
    CategorySuggestionIndex suggestions;
    std::string french;
    std::string us;
};

// Follows one file through the outcomes a row can have: a category named by its cell, one
// suggested by a rule, no movement, an unknown category and a missing label.
TEST_F(ImportCsvTest, AnalysesAFrenchBankExport) {
    const auto analysis = analyze_import(*database, request("main", french, "/home/ann/Téléchargements/banque-fr.csv"));
    // GoogleTest evaluates the streamed message only when the assertion fails, so error() is not
    // called on a result that holds a value.
    ASSERT_TRUE(analysis) << analysis.error().debug();
    EXPECT_EQ(analysis->account_name, "Main");
    EXPECT_EQ(analysis->source_filename, "banque-fr.csv");
    // The hash is the SHA-256 of the file's bytes, written in hexadecimal. The path takes no part
    // in it, which lets a renamed copy be recognised later.
    EXPECT_EQ(analysis->source_hash, storage::to_hex(storage::sha256(french)));

    struct Expected {
        std::size_t line;
        std::string label;
        std::string category;
        std::optional<std::int64_t> amount;
        std::optional<std::string> note;
        std::optional<std::string> error;
        bool ignored;
        bool suggested;
    };
    const Expected expected[] = {
        {2, "CB BOULANGERIE DU COIN", "Alimentation", -1250, std::nullopt, std::nullopt, false, false},
        {3, "VIREMENT SALAIRE MARS", "Salaire", 234567, std::nullopt, std::nullopt, false, false},
        {4, "PRLV LOYER MARS", "Rent", -80000, std::nullopt, std::nullopt, false, true},
        {5, "Remboursement annulé", "", std::nullopt, "Ligne sans mouvement ignorée", std::nullopt, true, false},
        {6, "Pharmacie", "Non catégorisé", -123456, "Ligne 6 : catégorie non reconnue", std::nullopt, false, false},
        // A refused row shows the amount it held.
        {7, "", "", -500, std::nullopt, "Ligne 7 : libellé manquant", false, false},
    };
    // A fatal check, because the loop below indexes the analysed rows by the length of the
    // expected list.
    ASSERT_EQ(analysis->rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ImportPreviewRow& row = analysis->rows[i];
        const Expected& want = expected[i];
        EXPECT_EQ(row.line, want.line) << i;
        EXPECT_EQ(row.label, want.label) << i;
        EXPECT_EQ(row.category_name, want.category) << i;
        // An absent amount has to stay absent and not become zero euros, so the optional is
        // converted before the comparison.
        EXPECT_EQ(row.amount, want.amount ? std::optional{eur(*want.amount)} : std::nullopt) << i;
        EXPECT_EQ(row.note, want.note) << i;
        EXPECT_EQ(row.error, want.error) << i;
        EXPECT_EQ(row.ignored, want.ignored) << i;
        EXPECT_EQ(row.category_suggested, want.suggested) << i;
    }
    EXPECT_EQ(analysis->rows[0].date, storage::testing::date("2024-03-05"));
    EXPECT_EQ(analysis->transactions.size(), 4u);
    EXPECT_EQ(analysis->total_credits, eur(234567));
    EXPECT_EQ(analysis->total_debits, eur(1250 + 80000 + 123456));
    EXPECT_EQ(analysis->net_amount, eur(234567 - 1250 - 80000 - 123456));
    EXPECT_EQ(analysis->warning_count, 1u);
    EXPECT_EQ(analysis->possible_duplicate_count, 0u);
    EXPECT_EQ(analysis->error_count(), 1u);
    EXPECT_EQ(analysis->ignored_count(), 1u);
    // The one transaction is the past grocery purchase inserted by SetUp.
    EXPECT_EQ(value("SELECT COUNT(*) FROM transactions"), "1");  // the analysis writes nothing
}

// The new rows' ids rise through the file in the order they are written (transaction,
// entry, then split, row after row), so each index over them takes the batch side by
// side; they are version-7 UUIDs of the RFC 4122 variant, and another analysis of the
// same file starts elsewhere.
TEST_F(ImportCsvTest, TheNewRowsIdsRiseThroughTheFile) {
    // Builds 28 valid lines, such as "01/03/2024;CB ENSEIGNE 1;-1,50", with the day padded to two
    // digits. A longer batch than the French sample gives the rising order many more neighbours to
    // hold between.
    std::string many = "Date;Libellé;Montant\n";
    for (int day = 1; day <= 28; ++day) {
        many += (day < 10 ? "0" : "") + std::to_string(day) + "/03/2024;CB ENSEIGNE " + std::to_string(day) + ";-" +
                std::to_string(day) + ",50\n";
    }
    // Analysing stores nothing, so the same bytes can be analysed twice here without the second
    // one being refused as already imported.
    const auto first = analyze_import(*database, request("main", french));
    const auto second = analyze_import(*database, request("main", many, "beaucoup.csv"));
    const auto again = analyze_import(*database, request("main", many, "beaucoup.csv"));
    ASSERT_TRUE(first && second && again);
    for (const ImportAnalysis* analysis : {&*first, &*second}) {
        std::vector<domain::EntityId> ids;
        for (const ImportCandidate& candidate : analysis->transactions) {
            // The ids are gathered in the order the rows are written: the transaction, its entry,
            // then its splits. Gathering them in another order would break the comparison of
            // neighbours below even when the ids are right.
            ids.push_back(candidate.transaction.header().id());
            ids.push_back(candidate.transaction.entry().id);
            for (const auto& split : candidate.transaction.splits()) ids.push_back(split.id);
        }
        // Four transactions of the French file with at least a header id and an entry id each make
        // eight. The bound keeps the loop below from passing on an empty list.
        ASSERT_GE(ids.size(), 8u);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto& bytes = ids[i].bytes();
            // The version is the high half of byte 6, so bytes 0x70 to 0x7f give 7. The variant is
            // the top two bits of byte 8, so bytes 0x80 to 0xbf give 2.
            EXPECT_EQ(bytes[6] >> 4, 7) << ids[i].to_string();
            EXPECT_EQ(bytes[8] >> 6, 2) << ids[i].to_string();
            // The stored text sorts as the bytes do.
            if (i > 0) {
                // The comparison is strict, so it also rules out two equal ids in a row.
                EXPECT_LT(ids[i - 1].to_string(), ids[i].to_string()) << i;
            }
        }
    }
    // Ids are made by each analysis and are not derived from the file's content, or two runs over
    // the same bytes would give the same first id.
    EXPECT_NE(second->transactions.front().transaction.header().id(),
              again->transactions.front().transaction.header().id());
}

// Writes two files into accounts of different currencies, then reads back the batches, the
// transactions with their splits, and the sums kept for the figures.
TEST_F(ImportCsvTest, CommitsAFrenchAndAUsExportIntoTheirAccounts) {
    const auto french_batch = commit_import(*database, request("main", french));
    ASSERT_TRUE(french_batch) << french_batch.error().debug();
    const auto us_batch = commit_import(*database, request("checking", us, "bank-us.csv"));
    ASSERT_TRUE(us_batch) << us_batch.error().debug();
    // row_count is the number of imported rows and not of lines in the file: the French sample has
    // six rows under its header, of which four are stored.
    EXPECT_EQ(french_batch->row_count, 4u);
    EXPECT_EQ(us_batch->row_count, 3u);

    // clang-format off
    EXPECT_EQ(rows("SELECT account_id = @main, source_filename, source_hash, row_count "
                   "FROM import_batches "
                   "WHERE id = '" + french_batch->id.to_string() + "'"),
              (Table{{"1", "banque-fr.csv", storage::to_hex(storage::sha256(french)), "4"}}));
    // clang-format on
    // Every imported row: its line, the posted transaction on the account, its one split.
    const std::string written =
        "SELECT l.source_row, t.transaction_date, t.status, t.label, e.amount_minor, e.currency_code, "
        "COALESCE((SELECT c.name FROM transaction_splits s JOIN categories c ON c.id = s.category_id "
        "WHERE s.transaction_entry_id = e.id AND s.amount_minor = e.amount_minor), '-') "
        "FROM import_batch_transactions l JOIN transactions t ON t.id = l.transaction_id "
        "JOIN transaction_entries e ON e.transaction_id = t.id WHERE l.import_batch_id = ? AND e.account_id = ? "
        "ORDER BY l.source_row";
    // Fills the two question marks from left to right: first the batch id as a quoted literal,
    // then the account as an @ name that rows() resolves. Each find takes the first mark left, and
    // a UUID contains none, so the order of the two replacements has to follow the SQL text.
    const auto batch_rows = [&](const ImportBatch& batch, std::string_view account) {
        std::string sql = written;
        sql.replace(sql.find('?'), 1, "'" + batch.id.to_string() + "'");
        sql.replace(sql.find('?'), 1, "@" + std::string{account});
        return rows(sql);
    };
    // The missing source rows 5 and 7 are the ignored and the refused line, and the others keep
    // their file numbers. A dash means no split of the entry's full amount carries a category, so
    // a name in the last column also shows that the split's amount equals the entry's.
    EXPECT_EQ(batch_rows(*french_batch, "main"),
              (Table{{"2", "2024-03-05", "posted", "CB BOULANGERIE DU COIN", "-1250", "EUR", "Alimentation"},
                     {"3", "2024-03-06", "posted", "VIREMENT SALAIRE MARS", "234567", "EUR", "Salaire"},
                     {"4", "2024-03-07", "posted", "PRLV LOYER MARS", "-80000", "EUR", "Rent"},
                     {"6", "2024-03-09", "posted", "Pharmacie", "-123456", "EUR", "-"}}));
    // "GROCERY STORE" gets Food from the past purchase labelled "Grocery store", so the match does
    // not depend on capitals. "RENT, MARCH" stays without a category, because the only rule looks
    // for LOYER.
    EXPECT_EQ(batch_rows(*us_batch, "checking"),
              (Table{{"2", "2024-03-05", "posted", "GROCERY STORE", "-4510", "USD", "Food"},
                     {"3", "2024-03-06", "posted", "PAYROLL DEPOSIT", "150000", "USD", "-"},
                     {"4", "2024-03-07", "posted", "RENT, MARCH", "-95000", "USD", "-"}}));
    // The kept sums the figures read hold both batches, as the rows added up afresh do.
    EXPECT_EQ(rows("SELECT household_id, currency_code, month, expense, category_key, high_sum, low_sum, row_count "
                   "FROM category_month_sums WHERE row_count <> 0 ORDER BY 1, 2, 3, 4, 5"),
              rows("SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*) "
                   "FROM category_month_contributions GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"));
    // The kept sums must equal the contributions grouped afresh. Kept rows with a count of zero
    // are filtered out because grouping never yields an empty group. Both queries use the same
    // columns and order, since the tables are compared position by position.
    EXPECT_EQ(rows("SELECT household_id, currency_code, account_id, day, high_sum, low_sum, row_count "
                   "FROM account_day_sums WHERE row_count <> 0 ORDER BY 1, 2, 3, 4"),
              rows("SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*) "
                   "FROM account_day_contributions GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"));
    // Main has movements on the 5th, 6th, 7th and 9th, and Checking on the 5th, 6th and 7th: 4 + 3
    // = 7 pairs of account and day. The past purchase of February lies outside the range.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM account_day_sums WHERE day BETWEEN '2024-03-05' AND '2024-03-09'"),
              (Table{{"7"}}));
}

// Covers the order of the history, the names it shows, and how an import leaves it once its
// transactions are gone.
TEST_F(ImportCsvTest, TheHistoryListsTheCommittedImportsNewestFirst) {
    // With no import yet the history is an empty list and not an error; the arrow would be used on
    // a failed result otherwise.
    EXPECT_TRUE(list_import_history(*database)->empty());
    ASSERT_TRUE(commit_import(*database, request("main", french)));
    // Only the last part of the path is stored, which is why the updates below can find this batch
    // as 'bank-us.csv'.
    ASSERT_TRUE(commit_import(*database, request("checking", us, "exports/bank-us.csv")));
    // Two imports within one clock tick still come newest first, by the stored time and then id.
    arrange_sql(
        "UPDATE import_batches SET imported_at = '2026-03-01T08:15:00+00:00' WHERE source_filename = "
        "'banque-fr.csv'; UPDATE import_batches SET imported_at = '2026-03-01T09:00:00+00:00' "
        "WHERE source_filename = 'bank-us.csv'; UPDATE accounts SET name = 'Joint' WHERE id = @checking");
    // Read after the account was renamed: the entry shows "Joint", the name the account has now,
    // and not "Checking" as it was at the time of the import.
    const auto history = list_import_history(*database);
    ASSERT_TRUE(history) << history.error().debug();
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ((*history)[0].source_filename, "bank-us.csv");
    EXPECT_EQ((*history)[0].account_name, "Joint");
    EXPECT_EQ((*history)[0].account_id, id("checking"));
    EXPECT_EQ((*history)[0].row_count, 3u);
    EXPECT_EQ((*history)[1].source_filename, "banque-fr.csv");
    EXPECT_EQ((*history)[1].account_id, id("main"));
    EXPECT_EQ((*history)[1].row_count, 4u);

    // Deleting every transaction of the French import forgets it, so the file can be imported again.
    for (const auto& transaction : rows("SELECT l.transaction_id FROM import_batch_transactions l JOIN "
                                        "import_batches b ON b.id = l.import_batch_id WHERE b.account_id = @main")) {
        // clang-format off
        arrange_sql("DELETE FROM transaction_splits "
                    "WHERE transaction_entry_id IN (SELECT id FROM transaction_entries "
                    "WHERE transaction_id = '" + transaction[0] + "'); "
                    "DELETE FROM import_batch_transactions WHERE transaction_id = '" + transaction[0] + "'; "
                    "DELETE FROM transaction_entries WHERE transaction_id = '" + transaction[0] + "'; "
                    "DELETE FROM transactions WHERE id = '" + transaction[0] + "'");
        // clang-format on
    }
    // The statements above delete splits, links, entries and transactions, with the referring rows
    // before those they refer to, but no row of import_batches. The French entry still has to
    // leave the history once its last link is gone.
    ASSERT_EQ(list_import_history(*database)->size(), 1u);
    // This succeeds only if the file's hash no longer counts as imported into the account.
    EXPECT_TRUE(commit_import(*database, request("main", french)));
}

// A file is recognised by its content and its account together; the preview refuses a repeat as
// the commit does, so the user learns of it before confirming.
TEST_F(ImportCsvTest, RefusesAFileAlreadyImportedIntoTheAccount) {
    ASSERT_TRUE(commit_import(*database, request("main", french)));
    // Taken after the first import, so the comparison below shows that the refused second one
    // added nothing to the five tables.
    const auto before = raw->rows(kWrittenRows);

    // Under another name too: the bytes identify the file.
    EXPECT_EQ(error_of(analyze_import(*database, request("main", french, "copie.csv"))),
              ApplicationError{Kind::ImportAlreadyExists});
    EXPECT_EQ(error_of(commit_import(*database, request("main", french, "copie.csv"))),
              ApplicationError{Kind::ImportAlreadyExists});
    EXPECT_EQ(raw->rows(kWrittenRows), before);

    // Another account may take the same file.
    const auto other = analyze_import(*database, request("savings", french));
    // The same bytes go into Savings with the same four candidates: the earlier import into Main
    // blocks neither the file nor its rows.
    ASSERT_TRUE(other) << other.error().debug();
    EXPECT_EQ(other->transactions.size(), 4u);
}

// One more line changes the hash, so the longer file counts as a new one. Its four older rows are
// accepted again: rows of an earlier import are not compared one by one.
TEST_F(ImportCsvTest, AcceptsAFileThatDiffersByOneRow) {
    ASSERT_TRUE(commit_import(*database, request("main", french)));
    const std::string longer = french + "11/03/2024;Librairie;23,90;;\r\n";
    const auto analysis = analyze_import(*database, request("main", longer));
    ASSERT_TRUE(analysis) << analysis.error().debug();
    // The four candidates of the French file plus the added line make five.
    EXPECT_EQ(analysis->transactions.size(), 5u);
    const auto batch = commit_import(*database, request("main", longer));
    ASSERT_TRUE(batch) << batch.error().debug();
    EXPECT_EQ(batch->row_count, 5u);
    // The longer file makes a second batch and does not extend the first one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM import_batches"), "2");
}

// A row that repeats a scheduled payment already posted is only marked in the preview, but it
// makes the commit refuse the whole file.
TEST_F(ImportCsvTest, FlagsRowsThatRepeatAPostedScheduledPaymentAndImportsNothing) {
    post_scheduled("rent_march", "2024-03-07", -80000);
    post_scheduled("rent_next_day", "2024-03-10", -123456);  // a day after the pharmacy row
    const auto analysis = analyze_import(*database, request("main", french));
    ASSERT_TRUE(analysis) << analysis.error().debug();
    // Only the rent counts. The second payment has the pharmacy row's amount but falls on the 10th
    // and not the 9th, and one day apart is enough not to match.
    EXPECT_EQ(analysis->possible_duplicate_count, 1u);
    EXPECT_EQ(analysis->rows[2].note, "Possible doublon avec une échéance déjà comptabilisée.");
    // The pharmacy row keeps its note about the category, which shows that the payment of the next
    // day did not mark it.
    EXPECT_EQ(analysis->rows[4].note, "Ligne 6 : catégorie non reconnue");
    EXPECT_EQ(analysis->transactions.size(), 4u);  // the candidate stays; the commit refuses

    const auto before = raw->rows(kWrittenRows);
    // The refusal covers the three rows without a duplicate too: nothing is imported in part when
    // a possible duplicate remains.
    EXPECT_EQ(error_of(commit_import(*database, request("main", french))), ApplicationError{Kind::InvalidCsvImport});
    EXPECT_EQ(raw->rows(kWrittenRows), before);
}

// Breaks a commit halfway to show that its writes stand or fall together.
TEST_F(ImportCsvTest, AFailureInsideTheCommitLeavesNoRowOfIt) {
    // The schema refuses the third link, after two transactions and their links were written.
    arrange(
        "CREATE TRIGGER refuse_third_link BEFORE INSERT ON import_batch_transactions "
        "WHEN (SELECT COUNT(*) FROM import_batch_transactions) = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Counted once the trigger is in place, which itself adds no row, so any difference afterwards
    // comes from the failed commit.
    const auto before = raw->rows(kWrittenRows);
    // A statement refused by the database comes back as a Repository error and not as a fault of
    // the CSV file.
    EXPECT_EQ(error_of(commit_import(*database, request("main", french))), ApplicationError{Kind::Repository});
    EXPECT_EQ(raw->rows(kWrittenRows), before);
    // Nothing half-done blocks the next attempt.
    arrange("DROP TRIGGER refuse_third_link;");
    // The same request goes through now. Had the batch row survived the failure, this attempt
    // would be refused as already imported.
    EXPECT_TRUE(commit_import(*database, request("main", french)));
}

// Gathers refusals from different stages of the commit: the account, the encoding, the CSV
// structure and the rows themselves.
TEST_F(ImportCsvTest, RefusesWhatCannotBeImported) {
    // The error is an ApplicationError, which the cases build from a plain kind as well as from a
    // value with details, such as the line number of a malformed file.
    struct Case {
        std::string_view name;
        std::string account;
        std::string bytes;
        ApplicationError error;
    };
    // A lone byte 0xe9 followed by a semicolon is not valid UTF-8. An unclosed quote is reported
    // on the line where it opens, here 2, and a quote inside an unquoted cell on its own line,
    // here 3. In "nothing to import" the file reads well, but its only row has no label, so no
    // candidate is left.
    const Case cases[] = {
        {"account of another household", "foreign", french, Kind::AccountNotInHousehold},
        {"unknown account", "nobody", french, Kind::AccountNotInHousehold},
        {"not UTF-8", "main", "Date;Libell\xe9;Montant\n05/03/2024;Caf\xe9;-1,00\n", Kind::InvalidCsvEncoding},
        {"open quote", "main", "Date;Libellé;Montant\n05/03/2024;\"Café;-1,00\n", MalformedCsvLine{2}},
        {"stray quote", "main", "Date;Libellé;Montant\n05/03/2024;Café;-1,00\n06/03/2024;5\" écran;-2,00\n",
         MalformedCsvLine{3}},
        {"nothing to import", "main", "Date;Libellé;Montant\n05/03/2024;;-1,00\n", Kind::InvalidCsvImport},
        {"empty file", "main", "", CsvWithoutLines{CsvWithoutLines::What::EmptyFile}},
    };
    const auto before = raw->rows(kWrittenRows);
    for (const auto& c : cases) {
        // The proposed mapping is replaced so that the cases share one reading. For a file that
        // cannot be read, the proposal would be an empty mapping, and the case could fail for
        // another reason than the one it names.
        ImportRequest wanted = request(c.account, c.bytes);
        wanted.mapping = signed_mapping(true);
        EXPECT_EQ(error_of(commit_import(*database, wanted)), c.error) << c.name;
    }
    EXPECT_EQ(raw->rows(kWrittenRows), before);
}

// Two roles the analysis reads on one column (the dates read as labels) refuse the file,
// the analysis as the import, naming the two roles; a column the analysis does not read
// for a role shares with nothing.
TEST_F(ImportCsvTest, TwoRolesReadingOneColumnAreRefusedAndNothingIsWritten) {
    using Role = SharedCsvColumn::Role;
    // Four columns, 0 to 3: date, label, amount and category. The one line is valid under the
    // plain mapping, so a refusal in a case comes from the change it makes.
    const std::string bytes = "Date;Libellé;Montant;Catégorie\n14/12/2026;Boulangerie;-1,20;Alimentation\n";
    // Starts from a mapping without conflict and applies one change, so a case shows only what
    // differs. It returns a fresh mapping each time, and no case sees the change of another.
    const auto with = [](auto change) {
        CsvImportMapping mapping = signed_mapping(true);
        mapping.category_column = 3;
        change(mapping);
        return mapping;
    };
    // Moves from one signed amount to two sides. Column 4 lies past the last column of the file
    // and so collides with nothing; the cases that use this set the credit column themselves
    // afterwards.
    const auto split = [](CsvImportMapping& m) {
        m.amount_column.reset();
        m.debit_column = 2;
        m.credit_column = 4;
    };
    // An empty shared value marks a mapping that has to be accepted; otherwise it holds the two
    // roles in the order they are reported.
    struct Case {
        std::string_view name;
        CsvImportMapping mapping;
        std::optional<SharedCsvColumn> shared;
    };
    // In "the earliest pair first" two conflicts exist: label with amount on column 2, and date
    // with category on column 0. The pair holding the date is named, because the date is the
    // earliest role. In the debit and credit cases split runs before the change, since it writes
    // the credit column too.
    const Case cases[] = {
        {"date and label", with([](auto& m) { m.label_column = 0; }), SharedCsvColumn{Role::Date, Role::Label}},
        {"label and amount", with([](auto& m) { m.amount_column = 1; }), SharedCsvColumn{Role::Label, Role::Amount}},
        {"amount and category", with([](auto& m) { m.category_column = 2; }),
         SharedCsvColumn{Role::Amount, Role::Category}},
        {"debit and credit", with([&](auto& m) {
             split(m);
             m.credit_column = 2;
         }),
         SharedCsvColumn{Role::Debit, Role::Credit}},
        {"date and credit", with([&](auto& m) {
             split(m);
             m.credit_column = 0;
         }),
         SharedCsvColumn{Role::Date, Role::Credit}},
        {"the earliest pair first", with([](auto& m) {
             m.label_column = 2;
             m.category_column = 0;
         }),
         SharedCsvColumn{Role::Date, Role::Category}},
        // A signed amount leaves the debit and credit columns unread; the reference is never read.
        {"a debit column under a signed amount", with([](auto& m) { m.debit_column = 1; }), std::nullopt},
        {"the reference on the label", with([](auto& m) { m.reference_column = 1; }), std::nullopt},
    };
    const auto before = raw->rows(kWrittenRows);
    for (const auto& c : cases) {
        // The conflict follows from the mapping alone, without the file, so it can be asked before
        // any analysis.
        EXPECT_EQ(shared_column(c.mapping), c.shared) << c.name;
        ImportRequest wanted = request("main", bytes);
        wanted.mapping = c.mapping;
        // Accepted mappings are analysed but not committed, so that the count after the loop can
        // still be compared with the one before it.
        if (!c.shared) {
            const auto analysis = analyze_import(*database, wanted);
            ASSERT_TRUE(analysis) << c.name << ": " << analysis.error().debug();
            EXPECT_EQ(analysis->transactions.size(), 1u) << c.name;
            continue;
        }
        EXPECT_EQ(error_of(analyze_import(*database, wanted)), ApplicationError{*c.shared}) << c.name;
        EXPECT_EQ(error_of(commit_import(*database, wanted)), ApplicationError{*c.shared}) << c.name;
    }
    EXPECT_EQ(raw->rows(kWrittenRows), before);
}

// A label column whose every value reads as a date would store dates as labels: the
// analysis and the import refuse it, naming the column, and write nothing; a column with
// labels among its dates, or an unread header line above them, is not refused for it.
TEST_F(ImportCsvTest, ALabelColumnOfDatesIsRefusedAndNothingIsWritten) {
    // Both rows carry a value date in column 1 and a counterpart in column 3, so the same bytes
    // serve the refused cases and the accepted one.
    const std::string belgian =
        "Date;Date valeur;Montant;Contrepartie\n03/11/2026;03/11/2026;-12,50;CB BOULANGERIE\n"
        "04/11/2026;05/11/2026;2 000,00;SALAIRE\n";
    // The label is the column read as the label. When a refusal is expected, it names that same
    // column, counted from 0.
    struct Case {
        std::string_view name;
        std::string bytes;
        bool header;
        std::size_t label;
        std::optional<LabelColumnOfDates> refused;
    };
    // With the header not read, "Date valeur" becomes the label of the first row, yet the column
    // is refused: an unread header above the dates does not count as a label. In the last case the
    // single "Loyer" among the dates is enough to accept the column.
    const Case cases[] = {
        {"the value date for the label", belgian, true, 1, LabelColumnOfDates{1}},
        {"its header not read", belgian, false, 1, LabelColumnOfDates{1}},
        {"the counterpart for the label", belgian, true, 3, std::nullopt},
        {"a label among the dates", "03/11/2026;03/11/2026;-1,00\n04/11/2026;Loyer;-2,00\n", false, 1, std::nullopt},
    };
    const auto before = raw->rows(kWrittenRows);
    for (const auto& c : cases) {
        ImportRequest wanted = request("main", c.bytes);
        wanted.mapping = signed_mapping(c.header);
        // Set after signed_mapping, which puts the label on column 1.
        wanted.mapping.label_column = c.label;
        const auto analysis = analyze_import(*database, wanted);
        if (c.refused) {
            EXPECT_EQ(error_of(analysis), ApplicationError{*c.refused}) << c.name;
            EXPECT_EQ(error_of(commit_import(*database, wanted)), ApplicationError{*c.refused}) << c.name;
        } else {
            EXPECT_TRUE(analysis) << c.name << ": " << analysis.error().debug();
        }
    }
    EXPECT_EQ(raw->rows(kWrittenRows), before);
}

// Empty lines after the last movement are the file's end: no rows, nothing skipped; an
// empty line between movements is still a skipped row.
TEST_F(ImportCsvTest, EmptyLinesAtTheEndAreNoRows) {
    // Two counts per case, because a trailing blank line must appear in neither, while one between
    // movements adds to both.
    struct Case {
        std::string_view name;
        std::string bytes;
        std::size_t rows;
        std::size_t ignored;
    };
    // A line of separators and spaces, " ; ; ", is as empty as a line with nothing on it, and
    // Windows line ends change nothing. In the last case the middle line makes the third row and
    // the one ignored, and the empty line after the last movement is dropped.
    const Case cases[] = {
        {"one empty last line", "05/03/2024;Café;-1,00\n06/03/2024;Pain;-2,00\n\n", 2, 0},
        {"blank lines and spaces", "05/03/2024;Café;-1,00\r\n\r\n ; ; \r\n\n", 1, 0},
        {"one between movements", "05/03/2024;Café;-1,00\n\n06/03/2024;Pain;-2,00\n\n", 3, 1},
    };
    for (const auto& c : cases) {
        ImportRequest wanted = request("main", c.bytes);
        wanted.mapping = signed_mapping(false);
        const auto analysis = analyze_import(*database, wanted);
        ASSERT_TRUE(analysis) << c.name << ": " << analysis.error().debug();
        EXPECT_EQ(analysis->rows.size(), c.rows) << c.name;
        EXPECT_EQ(analysis->ignored_count(), c.ignored) << c.name;
    }
}

// A refused row shows what its cells held: its date and amount read where they read, else
// as the file writes them; a row without movement and an empty row show none.
TEST_F(ImportCsvTest, ARefusedRowShowsWhatItHeld) {
    const std::string bytes =
        "05/03/2024;;-1 234,50\n"
        "00/03/2024;Date impossible;-2,00\n"
        "06/03/2024;Montant illisible;douze\n"
        "07/03/2024;Frais offerts;0,00\n"
        ";;\n"
        "08/03/2024;Café;-3,00\n";
    ImportRequest wanted = request("main", bytes);
    wanted.mapping = signed_mapping(false);
    const auto analysis = analyze_import(*database, wanted);
    ASSERT_TRUE(analysis) << analysis.error().debug();
    ASSERT_EQ(analysis->rows.size(), 6u);
    using Shown =
        std::tuple<std::optional<domain::CalendarDate>, std::string, std::optional<domain::Money>, std::string>;
    // Gathers a value and its raw cell for both the date and the amount. Of each pair at most one
    // side is filled: a value that was read leaves its cell text empty, so the preview has no need
    // to choose between them.
    const auto shown = [&](std::size_t i) {
        const ImportPreviewRow& row = analysis->rows[i];
        return Shown{row.date, row.date_cell, row.amount, row.amount_cell};
    };
    const auto day = [](unsigned d) { return *domain::CalendarDate::from_ymd(2024, 3, d); };
    // The missing label refuses the row, but the other two cells are read on their own: "-1
    // 234,50" still gives -123450 minor units.
    EXPECT_EQ(shown(0), (Shown{day(5), "", eur(-123450), ""})) << "no label";
    EXPECT_EQ(shown(1), (Shown{std::nullopt, "00/03/2024", eur(-200), ""})) << "no such day";
    EXPECT_EQ(shown(2), (Shown{day(6), "", std::nullopt, "douze"})) << "no amount";
    // A default tuple has no date, no amount and two empty texts, so the zero-amount row shows
    // nothing although its date cell is readable.
    EXPECT_EQ(shown(3), (Shown{})) << "no movement";
    EXPECT_EQ(shown(4), (Shown{})) << "empty";
    EXPECT_EQ(shown(5), (Shown{day(8), "", eur(-300), ""})) << "valid";

    // Debit and credit: the side gives the sign; both filled, both as written.
    const std::string split =
        "05/03/2024;;12,50;\n06/03/2024;;;20,00\n07/03/2024;Les deux;1,00;2,00\n08/03/2024;Café;3,00;\n";
    // Columns here are date, label, debit and credit. The first two rows have no label, which
    // shows that the sign comes from the side even on a refused row.
    ImportRequest sided = request("main", split);
    sided.mapping = signed_mapping(false);
    // The signed amount has to be cleared: while it is set, the debit and credit columns are not
    // read.
    sided.mapping.amount_column.reset();
    sided.mapping.debit_column = 2;
    sided.mapping.credit_column = 3;
    const auto sides = analyze_import(*database, sided);
    ASSERT_TRUE(sides) << sides.error().debug();
    ASSERT_EQ(sides->rows.size(), 4u);
    // The file writes 12,50 without a sign; standing in the debit column, it becomes -1250. The
    // 20,00 of the next row is a credit and stays positive.
    EXPECT_EQ(sides->rows[0].amount, eur(-1250));
    EXPECT_EQ(sides->rows[1].amount, eur(2000));
    EXPECT_EQ(sides->rows[2].amount, std::nullopt);
    // With both sides filled no single amount can be told, so the two cells are shown as written,
    // joined by a slash.
    EXPECT_EQ(sides->rows[2].amount_cell, "1,00 / 2,00");
}

// A date that does not read says why when the cause is known: a header line read as a row,
// a date written with points.
TEST_F(ImportCsvTest, ARefusedDateNamesItsCauseWhereItIsKnown) {
    // The note tells the user to tick the header box, since a header read as a row is a matter of
    // settings and not of data.
    const std::string header_note =
        "Ligne 1 : date invalide : la première ligne semble être un en-tête, cochez « En-tête » pour la lire comme "
        "tel";
    struct Case {
        std::string_view name;
        std::string_view bytes;
        std::string error;  // of the first line
    };
    // The header advice needs more than a first date that fails. "31/31/2026" is written like a
    // date, so that line is not taken for a header, and a file of a single line has nothing below
    // it to head. When both the date and the amount fail, the two causes are joined in one
    // message.
    const Case cases[] = {
        {"an unread header line", "Date d'exécution;Libellé;Montant\n29/12/2026;Pain;-1,00\n", header_note},
        {"dates with points", "30.12.2026;Pain;-1,00\n",
         "Ligne 1 : date au format 30.12.2026 (les dates à points ne sont pas lues)"},
        {"a day that does not exist is no header", "31/31/2026;Pain;-1,00\n29/12/2026;Café;-1,00\n",
         "Ligne 1 : date invalide"},
        // Its amount does not read either: both are named.
        {"one line alone is no header", "Date;Libellé;Montant\n", "Ligne 1 : date invalide ; montant invalide"},
    };
    for (const auto& c : cases) {
        ImportRequest wanted = request("main", c.bytes);
        wanted.mapping = signed_mapping(false);
        const auto analysis = analyze_import(*database, wanted);
        ASSERT_TRUE(analysis) << c.name << ": " << analysis.error().debug();
        ASSERT_FALSE(analysis->rows.empty()) << c.name;
        EXPECT_EQ(analysis->rows.front().error, c.error) << c.name;
    }
}

// Exports analysed as proposed refuse each line for what is wrong with it: a day that does not
// exist, dates with points, thousands grouped by apostrophes; a spreadsheet's "sep=;" line is
// skipped as what it is, and the header box then reads the line under it.
TEST_F(ImportCsvTest, ProposedExportsRefuseEachLineForWhatItHolds) {
    // The note repeats a fixed example date, not the date of the refused line, so one text serves
    // for the different dotted dates below.
    const std::string dotted = "date au format 30.12.2026 (les dates à points ne sont pas lues)";
    const std::string apostrophes{row_notes::grouped_by_apostrophes};
    const std::string swiss =
        "sep=;\nBuchungsdatum;Valuta;Buchungstext;Betrag;Saldo\n"
        "22.12.2026;22.12.2026;Hypothek;-1'250.00;1'250'000.00\n"
        "23.12.2026;23.12.2026;Lohn Dezember;5'400.00;1'255'400.00\n";
    const std::string separator =
        "Ligne 1 : ligne « sep= » : elle indique le séparateur des colonnes et n'est pas lue comme un mouvement";
    // What one preview row should show: its file line, its error if it has one, and whether it is
    // skipped. The default lets the cases leave out the flag for ordinary rows.
    struct Line {
        std::size_t line;
        std::optional<std::string> error;
        bool ignored = false;
    };
    struct Case {
        std::string_view name;
        std::string bytes;
        bool header_ticked;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases{
        {"a US export, one posting date that does not exist",
         "Details,Posting Date,Description,Amount,Type,Balance,Check or Slip #\n"
         "DEBIT,12/30/2026,CORNER GROCERY,-45.20,DEBIT_CARD,1204.80,\n"
         "CREDIT,12/32/2026,PAYROLL ACME,2500.00,ACH_CREDIT,3704.80,\n"
         "DEBIT,12/15/2026,CHECK 1043,-120.00,CHECK_PAID,1250.00,1043\n",
         false,
         {{2, std::nullopt}, {3, "Ligne 3 : date invalide"}, {4, std::nullopt}}},
        {"a Belgian export of dotted dates without header",
         "BE68 5390 0754 7034;29.12.2026;Boulangerie Dupont;-12,50;EUR\n"
         "BE68 5390 0754 7034;28.12.2026;Delhaize Uccle;-45,00;EUR\n",
         false,
         {{1, "Ligne 1 : " + dotted}, {2, "Ligne 2 : " + dotted}}},
        {"a Swiss export under its sep line, as proposed",
         swiss,
         false,
         {{1, std::nullopt, true},
          {2,
           "Ligne 2 : date invalide : la première ligne semble être un en-tête, cochez « En-tête » pour la lire "
           "comme tel"},
          {3, "Ligne 3 : " + dotted + " ; " + apostrophes},
          {4, "Ligne 4 : " + dotted + " ; " + apostrophes}}},
        {"the same, its header ticked as advised",
         swiss,
         true,
         {{1, std::nullopt, true},
          {3, "Ligne 3 : " + dotted + " ; " + apostrophes},
          {4, "Ligne 4 : " + dotted + " ; " + apostrophes}}},
        {"thousands grouped by apostrophes",
         "Date;Libellé;Montant\n2026-12-22;Hypothèque;-1'250'000.00\n2026-12-23;Salaire;5400.00\n",
         false,
         {{2, "Ligne 2 : montant au format suisse (l'apostrophe des milliers n'est pas lue)"}, {3, std::nullopt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportRequest wanted = request("main", c.bytes);
        // Changes the header flag alone and keeps the proposed columns and delimiter, as a user
        // does who follows the advice and touches nothing else.
        if (c.header_ticked) wanted.mapping.has_header = true;
        const auto analysis = analyze_import(*database, wanted);
        ASSERT_TRUE(analysis) << analysis.error().debug();
        ASSERT_EQ(analysis->rows.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const ImportPreviewRow& row = analysis->rows[i];
            EXPECT_EQ(row.line, c.lines[i].line) << i;
            EXPECT_EQ(row.error, c.lines[i].error) << i;
            EXPECT_EQ(row.ignored, c.lines[i].ignored) << i;
            if (row.ignored) {
                // The separator line is skipped with its own note and without an error, so it is
                // not taken for a broken movement.
                EXPECT_EQ(row.note, separator) << i;
            }
        }
    }
}

// A Belgian export without header, analysed as proposed, stores its counterparties' names;
// read on its currency column, every row would have one label, which the analysis names.
TEST_F(ImportCsvTest, AFileWithoutHeaderImportsItsLabelsAndNamesOneLabelOnEveryRow) {
    // Twelve columns without a header: the amount stands in column 3, the currency in column 4 and
    // the counterparty in column 6. The proposal has only the values to go by, since no column is
    // named.
    const std::string belgian =
        "2026-0041;29/12/2026;29/12/2026;-12,50;EUR;BE68 5390 0754 7034;Boulangerie Dupont;Pain;Paiement par "
        "carte;Accepté;;\n"
        "2026-0042;28/12/2026;27/12/2026;-45,00;EUR;;Delhaize Uccle;;Paiement Bancontact;Accepté;;\n"
        "2026-0043;24/12/2026;24/12/2026;1.850,00;EUR;BE71 0961 2345 6769;Employeur SA;Salaire;Virement;Accepté;;\n";
    const auto proposed = analyze_import(*database, request("main", belgian));
    ASSERT_TRUE(proposed) << proposed.error().debug();
    std::vector<std::string> labels;
    for (const ImportPreviewRow& row : proposed->rows) labels.push_back(row.label);
    // The counterparties are chosen, and not the account numbers, the details or the payment types
    // in the columns around them.
    EXPECT_EQ(labels, (std::vector<std::string>{"Boulangerie Dupont", "Delhaize Uccle", "Employeur SA"}));
    EXPECT_EQ(proposed->error_count(), 0u);
    // -12,50 - 45,00 + 1 850,00 = 1 792,50, so the dot in "1.850,00" was read as grouping
    // thousands and the comma as the decimal mark.
    EXPECT_EQ(proposed->net_amount, eur(179250));
    EXPECT_EQ(proposed->same_label, std::nullopt);

    ImportRequest on_currency = request("main", belgian);
    // Column 4 holds "EUR" on the three lines, which makes it a valid label for each row but a
    // useless one for the file.
    on_currency.mapping.label_column = 4;
    const auto coded = analyze_import(*database, on_currency);
    ASSERT_TRUE(coded) << coded.error().debug();
    EXPECT_EQ(coded->transactions.size(), 3u);
    // same_label is a hint and not a refusal: the three rows stay candidates, and the shared text
    // is given so that it can be shown to the user.
    EXPECT_EQ(coded->same_label, "EUR");

    // One row has nothing to compare with.
    ImportRequest one = request("main", "29/12/2026;EUR;-1,00\n");
    one.mapping = signed_mapping(false);
    const auto single = analyze_import(*database, one);
    ASSERT_TRUE(single) << single.error().debug();
    // A single row trivially has one label, so reporting it would warn about a file that is in
    // order.
    EXPECT_EQ(single->same_label, std::nullopt);
}

// Bank exports analysed with the mapping proposed for them, untouched: a Portuguese export
// with a debit, a credit and a running balance, and a line moving nothing; a UK export of
// signed amounts beside its line numbers. The payments read as expenses and the credits as
// income, to the cent, each under its own label.
TEST_F(ImportCsvTest, TheProposedMappingReadsPaymentsAsExpensesAndCreditsAsIncome) {
    // The valid list pairs each label with its signed amount in minor units, while the two totals
    // are positive sums. A sign lost in reading would therefore show in both places.
    struct Case {
        std::string_view name;
        std::string bytes;
        std::vector<std::pair<std::string, std::int64_t>> valid;
        std::int64_t credits;
        std::int64_t debits;
        std::size_t ignored;
    };
    // In the Portuguese file 23,40 + 61,12 = 84,52 in debits and 150,00 in credits; the balance
    // column must not be taken for an amount, and the line with neither side filled is the one
    // ignored. In the UK file 45.00 + 60.00 + 12.99 = 117.99, and its line numbers 1 to 3 must not
    // be read as amounts.
    const Case cases[] = {
        {"Portuguese",
         "Data Mov.;Data Valor;Descrição;Débito;Crédito;Saldo Contabilístico\n"
         "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
         "28-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
         "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
         "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n",
         {{"Compra Continente Lisboa", -2340},
          {"Transferência recebida Ana Costa", 15000},
          {"Pagamento EDP Comercial", -6112}},
         15000,
         8452,
         1},
        {"UK",
         "Number,Date,Account,Amount,Subcategory,Memo\n"
         "1,02/12/2026,20-45-67 41234567,-45.00,PAYMENT,TESCO STORES 3021\n"
         "2,03/12/2026,20-45-67 41234567,-60.00,DIRECTDEP,COUNCIL TAX DEC\n"
         "3,05/12/2026,20-45-67 41234567,-12.99,PAYMENT,NETFLIX.COM\n",
         {{"TESCO STORES 3021", -4500}, {"COUNCIL TAX DEC", -6000}, {"NETFLIX.COM", -1299}},
         0,
         11799,
         0},
    };
    for (const auto& c : cases) {
        // The proposed mapping is used untouched, so a wrong choice of column would show as a
        // wrong label, sign or total here.
        const auto analysis = analyze_import(*database, request("main", c.bytes));
        ASSERT_TRUE(analysis) << c.name << ": " << analysis.error().debug();
        std::vector<std::pair<std::string, std::int64_t>> valid;
        for (const ImportPreviewRow& row : analysis->rows)
            if (!row.error && !row.ignored && row.amount) valid.emplace_back(row.label, row.amount->amount_minor);
        EXPECT_EQ(valid, c.valid) << c.name;
        EXPECT_EQ(analysis->total_credits, eur(c.credits)) << c.name;
        EXPECT_EQ(analysis->total_debits, eur(c.debits)) << c.name;
        EXPECT_EQ(analysis->ignored_count(), c.ignored) << c.name;
    }
}

// A file with no line to read is refused as what it is, the analysis as the import: empty, or
// its header alone (blank lines and a spreadsheet's "sep=" line aside). Read without a header,
// that one line is a row of the file.
TEST_F(ImportCsvTest, AFileWithoutLinesIsRefusedAsEmptyOrAsHoldingItsHeaderAlone) {
    using What = CsvWithoutLines::What;
    // The header flag is part of each case because the same bytes can be refused or read depending
    // on it, as the end of this test shows.
    struct Case {
        std::string_view name;
        std::string bytes;
        bool header;
        What what;
    };
    // A byte order mark alone counts as empty, while blank lines alone give HeaderOnly even when
    // no header is read. The mark stands in a literal of its own before "Date": a hexadecimal
    // escape takes every hexadecimal digit that follows, so the D and the a would otherwise become
    // part of it.
    const Case cases[] = {
        {"no byte", "", false, What::EmptyFile},
        {"no byte, read with a header", "", true, What::EmptyFile},
        {"a byte order mark alone", "\xEF\xBB\xBF", true, What::EmptyFile},
        {"a header alone", "Date;Libellé;Montant\n", true, What::HeaderOnly},
        {"a header and blank lines",
         "\xEF\xBB\xBF"
         "Date;Libellé;Montant\r\n\r\n ; ; \r\n",
         true, What::HeaderOnly},
        {"a separator line and a header", "sep=;\nDate;Libellé;Montant\n", true, What::HeaderOnly},
        {"blank lines alone", "\n\n", false, What::HeaderOnly},
    };
    const auto before = raw->rows(kWrittenRows);
    for (const auto& c : cases) {
        ImportRequest wanted = request("main", c.bytes);
        wanted.mapping = signed_mapping(c.header);
        // One value serves both checks, so the preview and the import have to give the same
        // reason.
        const ApplicationError refused{CsvWithoutLines{c.what}};
        EXPECT_EQ(error_of(analyze_import(*database, wanted)), refused) << c.name;
        EXPECT_EQ(error_of(commit_import(*database, wanted)), refused) << c.name;
    }
    EXPECT_EQ(raw->rows(kWrittenRows), before);

    // The same single header line, read as data, is accepted as a file with one row. That row
    // carries an error, since "Date" is no date, but the file itself is not refused.
    ImportRequest unticked = request("main", "Date;Libellé;Montant\n");
    unticked.mapping = signed_mapping(false);
    const auto analysis = analyze_import(*database, unticked);
    ASSERT_TRUE(analysis) << analysis.error().debug();
    ASSERT_EQ(analysis->rows.size(), 1u);
    EXPECT_TRUE(analysis->rows[0].error.has_value());
}

// A known label takes precedence over an unknown category cell, and lines left out keep their
// place in the numbering.
TEST_F(ImportCsvTest, SkipsTheHeaderAndBlankRowsAndPrefersASuggestionToAWarning) {
    // Columns: date, label, amount, category; the first line is data but declared a header.
    const std::string bytes =
        "01/03/2024;Skipped;-1,00;\n"
        " ; ; ;\n"
        "05/03/2024;Grocery store;-2,00;Inconnue\n"
        "06/03/2024;Unknown shop;-3,00;Inconnue\n";
    ImportRequest wanted = request("main", bytes);
    wanted.mapping = signed_mapping(true);
    wanted.mapping.category_column = 3;
    const auto analysis = analyze_import(*database, wanted);
    ASSERT_TRUE(analysis) << analysis.error().debug();
    // Four lines less the first, which is skipped because the mapping declares a header, even
    // though it holds a movement.
    ASSERT_EQ(analysis->rows.size(), 3u);
    EXPECT_EQ(analysis->rows[0].line, 2u);
    EXPECT_EQ(analysis->rows[0].note, "Ligne vide ignorée");
    EXPECT_TRUE(analysis->rows[0].ignored);
    EXPECT_EQ(analysis->rows[0].error, std::nullopt);
    // The past label knows its category: the unrecognised cell leaves no note.
    EXPECT_EQ(analysis->rows[1].category_name, "Food");
    EXPECT_TRUE(analysis->rows[1].category_suggested);
    EXPECT_EQ(analysis->rows[1].note, std::nullopt);
    EXPECT_EQ(analysis->rows[2].category_name, "Non catégorisé");
    EXPECT_EQ(analysis->rows[2].note, "Ligne 4 : catégorie non reconnue");
    // One warning for two unrecognised cells, because the suggestion settled the other.
    EXPECT_EQ(analysis->warning_count, 1u);
    EXPECT_EQ(analysis->ignored_count(), 1u);
}

// A zero amount moves nothing: the row is ignored with its note whether its cell names a
// category, its label would be given one, or neither, and the rest of the file imports.
TEST_F(ImportCsvTest, RowsWithoutMovementAreIgnoredWhateverTheirCategory) {
    // Columns: date, label, amount, category.
    const std::string bytes =
        "05/03/2024;CB BOULANGERIE;-12,50;Alimentation\n"
        "06/03/2024;Frais offerts;0,00;Alimentation\n"
        "07/03/2024;Grocery store;0,00;\n"
        "08/03/2024;Geste commercial;-0,00;Salaire\n"
        "09/03/2024;Sans catégorie;0;\n";
    // The five amounts are -12,50, then zero written as 0,00, as -0,00 and as a bare 0. Two of the
    // zero rows name a category and one has the label of the past purchase, so each way of getting
    // a category meets a zero.
    ImportRequest wanted = request("main", bytes, "zéros.csv");
    wanted.mapping = signed_mapping(false);
    wanted.mapping.category_column = 3;
    const auto analysis = analyze_import(*database, wanted);
    ASSERT_TRUE(analysis) << analysis.error().debug();
    ASSERT_EQ(analysis->rows.size(), 5u);
    EXPECT_EQ(analysis->rows[0].category_name, "Alimentation");
    EXPECT_FALSE(analysis->rows[0].ignored);
    // Starts at 1 because row 0 is the only real movement.
    for (std::size_t i = 1; i < analysis->rows.size(); ++i) {
        const ImportPreviewRow& row = analysis->rows[i];
        EXPECT_EQ(row.note, "Ligne sans mouvement ignorée") << row.label;
        EXPECT_TRUE(row.ignored) << row.label;
        EXPECT_EQ(row.error, std::nullopt) << row.label;
        // The amount is absent and not zero, and no category is given or suggested, so nothing
        // about the row looks as if it could be imported.
        EXPECT_EQ(row.amount, std::nullopt) << row.label;
        EXPECT_EQ(row.category_name, "") << row.label;
        EXPECT_FALSE(row.category_suggested) << row.label;
    }
    // The label is kept, so the user can still tell which line was skipped.
    EXPECT_EQ(analysis->rows[2].label, "Grocery store");
    EXPECT_EQ(analysis->transactions.size(), 1u);
    EXPECT_EQ(analysis->ignored_count(), 4u);
    // The row without any category would have been a candidate for a warning; being ignored, it
    // counts only among the four ignored ones.
    EXPECT_EQ(analysis->warning_count, 0u);
    EXPECT_EQ(analysis->total_debits, eur(1250));

    // The same request is committed: ignored rows do not hold back the one that can be imported.
    const auto batch = commit_import(*database, wanted);
    ASSERT_TRUE(batch) << batch.error().debug();
    EXPECT_EQ(batch->row_count, 1u);
    EXPECT_EQ(
        rows("SELECT t.label, e.amount_minor FROM import_batch_transactions l "
             "JOIN transactions t ON t.id = l.transaction_id JOIN transaction_entries e ON e.transaction_id = t.id"),
        (Table{{"CB BOULANGERIE", "-1250"}}));
}

TEST_F(ImportCsvTest, ALabelOverTwoHundredCharactersIsAnErrorOfItsOwnRow) {
    // Twice as many bytes as characters, so a limit that counted bytes would refuse this label
    // while the rule allows it.
    std::string accented;
    for (int i = 0; i < 200; ++i) accented += "é";  // 200 characters, 400 bytes
    // Four lines around the limit: a short label, 201 letters, exactly 200 accented characters,
    // and a label of one mebibyte. The last one shows that a huge cell refuses its own line and
    // not the file.
    const std::string bytes = "05/03/2024;Boulangerie;-1,00\n06/03/2024;" + std::string(201, 'a') +
                              ";-2,00\n07/03/2024;" + accented + ";-3,00\n08/03/2024;" + std::string(1024 * 1024, 'b') +
                              ";-4,00\n";
    ImportRequest wanted = request("main", bytes);
    wanted.mapping = signed_mapping(false);
    const auto analysis = analyze_import(*database, wanted);
    ASSERT_TRUE(analysis) << analysis.error().debug();
    ASSERT_EQ(analysis->rows.size(), 4u);
    EXPECT_EQ(analysis->rows[0].error, std::nullopt);
    EXPECT_EQ(analysis->rows[1].error, "Ligne 2 : libellé trop long (200 caractères au plus)");
    EXPECT_EQ(analysis->rows[2].error, std::nullopt);
    EXPECT_EQ(analysis->rows[3].error, "Ligne 4 : libellé trop long (200 caractères au plus)");
    // A refused row still shows the day it is dated.
    EXPECT_EQ(analysis->rows[1].date, storage::testing::date("2024-03-06"));
    // Checked on the line with the huge label too: its date is read although the label is refused.
    EXPECT_EQ(analysis->rows[3].date, storage::testing::date("2024-03-08"));
    EXPECT_EQ(analysis->transactions.size(), 2u);

    const auto batch = commit_import(*database, wanted);
    ASSERT_TRUE(batch) << batch.error().debug();
    // Compares and measures the labels in SQL to avoid printing 200 characters on failure.
    // SQLite's length() counts characters for text, so the accented label gives 200 and not 400,
    // which also shows that it was stored uncut.
    EXPECT_EQ(rows("SELECT t.label = 'Boulangerie', length(t.label) FROM import_batch_transactions l "
                   "JOIN transactions t ON t.id = l.transaction_id ORDER BY l.source_row"),
              (Table{{"1", "11"}, {"0", "200"}}));
}

// One order of day and month is chosen for the whole column. Dates that can be read one way only
// vote for it; the region decides when none does, and that guess is reported.
TEST_F(ImportCsvTest, AutoReadsTheDateColumnInTheOrderAllItsValuesTell) {
    using Order = AmbiguousDateOrder;
    const std::string mixed = "formats de date incohérents";
    // The region is what the mapping falls back on. In most telling cases it is set against the
    // order the dates tell, so a test cannot pass by following the region alone.
    struct Case {
        std::string_view name;
        std::vector<std::string> dates;
        Order region;
        // Per row: the date understood (ISO), or the row's note.
        std::vector<std::string> read;
        // The order taken when no date told it.
        std::optional<Order> guessed = std::nullopt;
    };
    // A date tells the order when one of its numbers is over 12: 25/12/2026 can only be day first.
    // With 25/10, 10/25 and 12/31, month first wins by two to one and the first line is refused.
    // With one vote each the first telling line decides. 32/13/2026 fits neither order and
    // "13/02/2026x" is no date, so neither votes.
    const Case cases[] = {
        {"all ambiguous, day-first region",
         {"11/10/2026", "04/12/2026", "01/02/2026"},
         Order::DayFirst,
         {"2026-10-11", "2026-12-04", "2026-02-01"},
         Order::DayFirst},
        {"all ambiguous, month-first region",
         {"11/10/2026", "04/12/2026", "01/02/2026"},
         Order::MonthFirst,
         {"2026-11-10", "2026-04-12", "2026-01-02"},
         Order::MonthFirst},
        {"day-first, told by a late row",
         {"11/10/2026", "04/12/2026", "25/12/2026"},
         Order::MonthFirst,
         {"2026-10-11", "2026-12-04", "2026-12-25"}},
        {"month-first, told by a late row",
         {"11/10/2026", "04/12/2026", "12/25/2026"},
         Order::DayFirst,
         {"2026-11-10", "2026-04-12", "2026-12-25"}},
        {"month-first with dashes", {"11-10-2026", "12-31-2026"}, Order::DayFirst, {"2026-11-10", "2026-12-31"}},
        {"day-first with dashes", {"11-10-2026", "31-12-2026"}, Order::MonthFirst, {"2026-10-11", "2026-12-31"}},
        // As many lines tell each order: the first telling line decides, whatever the region.
        {"both orders as often, day first told first",
         {"25/10/2026", "10/25/2026", "01/02/2026"},
         Order::MonthFirst,
         {"2026-10-25", mixed, "2026-02-01"}},
        {"both orders as often, month first told first",
         {"10/25/2026", "25/10/2026", "01/02/2026"},
         Order::DayFirst,
         {"2026-10-25", mixed, "2026-01-02"}},
        {"the order most lines tell wins over the first",
         {"25/10/2026", "10/25/2026", "12/31/2026"},
         Order::DayFirst,
         {mixed, "2026-10-25", "2026-12-31"}},
        {"a date of neither order tells nothing",
         {"32/13/2026", "10/25/2026"},
         Order::DayFirst,
         {"date invalide", "2026-10-25"}},
        {"year first whatever the region",
         {"2026-10-11", "2026-12-04"},
         Order::MonthFirst,
         {"2026-10-11", "2026-12-04"}},
        {"another shape among day-month dates", {"2026-10-11", "12/25/2026"}, Order::DayFirst, {"2026-10-11", mixed}},
        {"ambiguous with dashes", {"03-04-2026"}, Order::DayFirst, {"2026-04-03"}, Order::DayFirst},
        {"a refused row does not tell",
         {"12/03/2026", "13/02/2026x"},
         Order::MonthFirst,
         {"2026-12-03", "date invalide"},
         Order::MonthFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "Date;Libellé;Montant\n";
        for (std::size_t i = 0; i < c.dates.size(); ++i)
            bytes += c.dates[i] + ";Ligne " + std::to_string(i) + ";-1,00\n";
        ImportRequest wanted = request("main", bytes);
        wanted.mapping = signed_mapping(true);
        // Set after signed_mapping, which returns a new mapping and would put the default order
        // back.
        wanted.mapping.ambiguous_order = c.region;
        const auto analysis = analyze_import(*database, wanted);
        ASSERT_TRUE(analysis) << analysis.error().debug();
        std::vector<std::string> read;
        for (const ImportPreviewRow& row : analysis->rows) {
            // Errors begin with their line number. That prefix is cut off, so the cases can state
            // the bare note and need not know on which line it falls.
            const std::string line = "Ligne " + std::to_string(row.line) + " : ";
            read.push_back(row.date ? row.date->to_iso() : row.error.value_or("?").substr(line.size()));
        }
        EXPECT_EQ(read, c.read);
        // Empty as soon as one date told the order, even if the region would have given the same
        // reading.
        EXPECT_EQ(analysis->guessed_date_order, c.guessed);
    }

    // A format the user chose is no guess, and reads month first when asked.
    for (const auto& [format, read] : {std::pair{CsvDateFormat::MonthDayYearSlash, "2026-12-03"},
                                       std::pair{CsvDateFormat::DayMonthYearSlash, "2026-03-12"}}) {
        // 12/03/2026 can be read both ways: 3 December with the month first, 12 March with the day
        // first. The chosen format alone decides, with no other line to help it.
        ImportRequest chosen = request("main", "Date;Libellé;Montant\n12/03/2026;Pain;-1,00\n");
        chosen.mapping = signed_mapping(true);
        chosen.mapping.date_format = format;
        const auto analysis = analyze_import(*database, chosen);
        ASSERT_TRUE(analysis) << analysis.error().debug();
        ASSERT_EQ(analysis->rows.size(), 1u);
        EXPECT_EQ(analysis->rows[0].date, storage::testing::date(read));
        EXPECT_EQ(analysis->guessed_date_order, std::nullopt);
    }

    // What is stored is what the preview understood: a US export read month first.
    ImportRequest us_export = request("checking",
                                      "Date,Description,Amount\n11/10/2026,GAS,-40.00\n"
                                      "12/04/2026,PAYROLL,2500.00\n12/18/2026,RENT,-950.00\n");
    // The region says day first on purpose, but 12/18/2026 can only be month first. So 11/10/2026
    // has to be stored as 10 November and 12/04/2026 as 4 December.
    us_export.mapping.ambiguous_order = Order::DayFirst;
    const auto batch = commit_import(*database, us_export);
    ASSERT_TRUE(batch) << batch.error().debug();
    EXPECT_EQ(rows("SELECT t.transaction_date FROM import_batch_transactions l JOIN transactions t "
                   "ON t.id = l.transaction_id ORDER BY l.source_row"),
              (Table{{"2026-11-10"}, {"2026-12-04"}, {"2026-12-18"}}));
}

// A month-first bank file with one line written day first: that line alone is refused,
// named by its number, and the others go in as the file means them, to the cent.
TEST_F(ImportCsvTest, OneLineWrittenInTheOtherOrderRefusesOnlyItself) {
    // Three dates with a day over 12 tell month first, and 13/01/2027 alone tells day first. The
    // two ambiguous dates after it must follow the majority: 01/02/2027 is 2 January and not 1
    // February.
    const std::string bytes =
        "Date,Description,Amount\n12/18/2026,RENT,-950.00\n12/22/2026,GROCERY,-84.37\n"
        "12/28/2026,PAYROLL,2500.00\n13/01/2027,COFFEE,-4.25\n01/02/2027,GAS,-40.10\n01/03/2027,BOOKS,-23.99\n";
    const auto analysis = analyze_import(*database, request("checking", bytes, "bank-us.csv"));
    ASSERT_TRUE(analysis) << analysis.error().debug();
    std::vector<std::string> read;
    for (const ImportPreviewRow& row : analysis->rows)
        read.push_back(row.error ? *row.error : row.date->to_iso() + " " + std::to_string(row.amount->amount_minor));
    EXPECT_EQ(read, (std::vector<std::string>{"2026-12-18 -95000", "2026-12-22 -8437", "2026-12-28 250000",
                                              "Ligne 5 : formats de date incohérents", "2027-01-02 -4010",
                                              "2027-01-03 -2399"}));
    EXPECT_EQ(analysis->error_count(), 1u);
    EXPECT_EQ(analysis->transactions.size(), 5u);
    EXPECT_EQ(analysis->total_credits.amount_minor, 250000);
    // The four payments that were read; the 4.25 of the refused coffee line is left out of the
    // sum.
    EXPECT_EQ(analysis->total_debits.amount_minor, 95000 + 8437 + 4010 + 2399);
    // The file told its order, so nothing was guessed, although one line contradicts it.
    EXPECT_EQ(analysis->guessed_date_order, std::nullopt);
    // The refused line still shows its cell as written.
    EXPECT_EQ(analysis->rows[3].date, std::nullopt);
    EXPECT_EQ(analysis->rows[3].date_cell, "13/01/2027");
}

// Every writing Auto reads, a file of it with one odd line: a date that only reads in the
// other order of day and month, a date of another shape, a day that does not exist, a cell
// that is no date. Only the odd line is refused, with its own note, wherever it stands
// (a first line of another shape would fix the file's shape, so that one never leads).
TEST_F(ImportCsvTest, InEveryWritingAutoReadsOneOddLineRefusesOnlyItself) {
    // A day as `format` writes it.
    const auto written = [](int year, int month, int day, CsvDateFormat format) {
        // Pads to two digits, so the 3rd is written "03", as the dates in the other tests are.
        const auto two = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
        const std::string y = std::to_string(year);
        switch (format) {
        case CsvDateFormat::DayMonthYearSlash: return two(day) + "/" + two(month) + "/" + y;
        case CsvDateFormat::MonthDayYearSlash: return two(month) + "/" + two(day) + "/" + y;
        case CsvDateFormat::DayMonthYearDash: return two(day) + "-" + two(month) + "-" + y;
        case CsvDateFormat::MonthDayYearDash: return two(month) + "-" + two(day) + "-" + y;
        case CsvDateFormat::YearMonthDay: return y + "-" + two(month) + "-" + two(day);
        case CsvDateFormat::Auto: break;
        }
        // Reached for Auto, which is no writing of its own, or for a format without a case above.
        // The recorded failure keeps such a format from being tested with an empty date without
        // notice.
        ADD_FAILURE() << "a writing the test cannot write: " << static_cast<int>(format);
        return std::string{};
    };
    // Swaps day and month and keeps the separator, so the odd line differs from the file in its
    // order alone. Year first comes back unchanged, having no counterpart.
    const auto other_order = [](CsvDateFormat format) {
        switch (format) {
        case CsvDateFormat::DayMonthYearSlash: return CsvDateFormat::MonthDayYearSlash;
        case CsvDateFormat::MonthDayYearSlash: return CsvDateFormat::DayMonthYearSlash;
        case CsvDateFormat::DayMonthYearDash: return CsvDateFormat::MonthDayYearDash;
        case CsvDateFormat::MonthDayYearDash: return CsvDateFormat::DayMonthYearDash;
        default: return format;
        }
    };
    const auto slashed = [](CsvDateFormat format) {
        return format == CsvDateFormat::DayMonthYearSlash || format == CsvDateFormat::MonthDayYearSlash;
    };
    const std::string mixed{row_notes::inconsistent_dates};
    const std::string invalid{row_notes::invalid_date};
    // Goes through the list of the code under test and not a copy of it, so a format added to Auto
    // is covered here as well.
    for (const CsvDateFormat format : auto_date_formats) {
        // One odd line: the cell to insert, the note it should get, and whether it may stand on
        // the first line without changing how the rest is read.
        struct Odd {
            std::string kind;
            std::string cell;
            std::string note;
            bool may_lead;
        };
        // 13 January 2027 in the other order reads only that way; year first has no other order,
        // and its day and month swapped give a thirteenth month.
        const bool day_month = format != CsvDateFormat::YearMonthDay;
        // For a file written day/month/year the odd cells are "01/13/2027", "2027-01-13",
        // "30/02/2027" and "soon". The first two are real dates that do not fit the file, hence
        // the note on inconsistent dates; the last two are no date in any reading. A file with
        // dashes gets a slashed date as its other shape.
        const Odd odds[] = {
            {"the other order", day_month ? written(2027, 1, 13, other_order(format)) : std::string{"2027-13-01"},
             day_month ? mixed : invalid, true},
            {"another shape",
             written(2027, 1, 13, slashed(format) ? CsvDateFormat::YearMonthDay : CsvDateFormat::MonthDayYearSlash),
             mixed, false},
            {"a day that does not exist", written(2027, 2, 30, format), invalid, true},
            {"no date", "soon", invalid, true},
        };
        for (const Odd& odd : odds) {
            // Position 0 puts the odd line right under the header, before any date has told the
            // order; position 3 puts it among dates that agree.
            for (const std::size_t at : {std::size_t{0}, std::size_t{3}}) {
                if (at == 0 && !odd.may_lead) continue;
                // Names the format by writing one sample day in it, 31 December, where day and
                // month cannot be confused.
                SCOPED_TRACE(written(2027, 12, 31, format) + ", " + odd.kind + " on line " + std::to_string(at + 2));
                // Days over 12 tell the order on every other line.
                std::vector<std::string> dates;
                for (int day = 14; day <= 18; ++day) dates.push_back(written(2026, 12, day, format));
                // The cast gives the signed offset that iterator arithmetic works with. Five good
                // dates and the odd one make six rows.
                dates.insert(dates.begin() + static_cast<std::ptrdiff_t>(at), odd.cell);
                std::string bytes = "Date;Libellé;Montant\n";
                for (std::size_t i = 0; i < dates.size(); ++i)
                    bytes += dates[i] + ";Ligne " + std::to_string(i) + ";-1,00\n";
                ImportRequest wanted = request("main", bytes);
                wanted.mapping = signed_mapping(true);
                const auto analysis = analyze_import(*database, wanted);
                ASSERT_TRUE(analysis) << analysis.error().debug();
                std::vector<std::string> read;
                for (const ImportPreviewRow& row : analysis->rows)
                    read.push_back(row.error ? *row.error : row.date->to_iso());
                std::vector<std::string> meant{"2026-12-14", "2026-12-15", "2026-12-16", "2026-12-17", "2026-12-18"};
                meant.insert(meant.begin() + static_cast<std::ptrdiff_t>(at),
                             "Ligne " + std::to_string(at + 2) + " : " + odd.note);
                EXPECT_EQ(read, meant);
                EXPECT_EQ(analysis->transactions.size(), 5u);
            }
        }
    }
}

// An amount up to the largest is imported, on either side and as any writing groups it; one
// minor unit more is a refused line that says the amount is too large and names the largest
// in the account's currency, its cell shown as written, and the lines that read are imported.
TEST_F(ImportCsvTest, AnAmountBeyondTheLargestIsARefusedLineThatSaysSo) {
    // Adds an account in yen, a currency without decimals, where the same number of minor units
    // makes a written amount a hundred times larger than in euros. The limit therefore needs a
    // note of its own there.
    arrange_sql(
        "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
        "(@yen, @home, 'Yen', 'checking', 'JPY');"
        "INSERT INTO account_owners (account_id, person_id, owner_position) VALUES (@yen, @ann, 0);");
    // The amounts are in minor units, one per line of the file. Each first line holds exactly the
    // largest amount: 999 999 999 999,99 euros and 99 999 999 999 999 yen are both
    // 99'999'999'999'999 minor units. The long run of nines does not even fit in 64 bits, yet it
    // gets the same note about its size and not one about an invalid amount.
    const struct {
        const char* account;
        const char* bytes;
        std::vector<std::optional<std::int64_t>> amounts;  // none: refused for its size
        std::string_view note;
    } cases[] = {
        {"main",
         "Date;Libellé;Montant\n05/03/2024;Prime;999 999 999 999,99\n06/03/2024;Achat;-999.999.999.999,99\n"
         "07/03/2024;Trop;1 000 000 000 000,00\n08/03/2024;Bien trop;-92233720368547758,07\n"
         "09/03/2024;Hors de tout;99999999999999999999999\n",
         {99'999'999'999'999, -99'999'999'999'999, std::nullopt, std::nullopt, std::nullopt},
         row_notes::amount_too_large},
        {"yen",
         "Date;Libellé;Montant\n05/03/2024;Prime;99 999 999 999 999\n06/03/2024;Trop;-100000000000000\n",
         {99'999'999'999'999, std::nullopt},
         row_notes::whole_amount_too_large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        const auto analysis = analyze_import(*database, request(c.account, c.bytes));
        ASSERT_TRUE(analysis) << analysis.error().debug();
        ASSERT_EQ(analysis->rows.size(), c.amounts.size());
        // Counts the lines that should be read, to compare with the rows the commit stores.
        std::size_t valid = 0;
        for (std::size_t k = 0; k < c.amounts.size(); ++k) {
            const ImportPreviewRow& row = analysis->rows[k];
            SCOPED_TRACE(row.label);
            if (c.amounts[k]) {
                ++valid;
                EXPECT_EQ(row.error, std::nullopt);
                ASSERT_TRUE(row.amount);
                EXPECT_EQ(row.amount->amount_minor, *c.amounts[k]);
            } else {
                EXPECT_EQ(row.error, "Ligne " + std::to_string(row.line) + " : " + std::string{c.note});
                EXPECT_EQ(row.amount, std::nullopt);
                // A value too large to keep must still be visible, so the cell comes back as text
                // in place of the amount.
                EXPECT_FALSE(row.amount_cell.empty());
            }
        }
        // Lines refused for their size do not stop the commit; the others of the file are stored.
        const auto batch = commit_import(*database, request(c.account, c.bytes));
        ASSERT_TRUE(batch) << batch.error().debug();
        EXPECT_EQ(batch->row_count, valid);
    }
    // The comparison with @yen sorts as 0 for Main and 1 for the yen account, so Main's two
    // amounts come first, the negative before the positive, and the yen amount last.
    EXPECT_EQ(rows("SELECT e.amount_minor FROM transaction_entries e JOIN import_batch_transactions l "
                   "ON l.transaction_id = e.transaction_id ORDER BY e.account_id = @yen, e.amount_minor"),
              (Table{{"-99999999999999"}, {"99999999999999"}, {"99999999999999"}}));
}

// Amounts each inside the limit whose sum leaves 64 bits refuse the whole file.
TEST_F(ImportCsvTest, TotalsBeyondSixtyFourBitsAreRefused) {
    // The division drops its remainder, so one more line than the quotient is needed to pass the
    // 64-bit maximum: it gives 92233, and counting from 0 to 92233 writes 92234 lines. None of
    // them is too large by itself, so only the total can refuse the file.
    std::string bytes;
    for (std::int64_t k = 0; k <= INT64_MAX / domain::largest_amount_minor; ++k)
        bytes += "05/03/2024;A;999999999999,99\n";
    ImportRequest wanted = request("main", bytes);
    wanted.mapping = signed_mapping(false);
    EXPECT_EQ(error_of(analyze_import(*database, wanted)), ApplicationError{Kind::InvalidCsvImport});
}

// A path that ends in a slash has no last component, and the whole path is kept instead of an
// empty name. Only an empty path gives an empty name.
TEST(SourceFilename, IsTheLastComponentOfThePath) {
    EXPECT_EQ(source_filename("/home/ann/relevé.csv"), "relevé.csv");
    EXPECT_EQ(source_filename("relevé.csv"), "relevé.csv");
    EXPECT_EQ(source_filename("/home/ann/"), "/home/ann/");
    EXPECT_EQ(source_filename(""), "");
}

// Covers the limit on both sides and the paths that are not regular files, and ties each kind of
// refusal to the message the user sees.
TEST(ReadImportFile, RefusesAFileAboveTheLimitBeforeReadingIt) {
    storage::testing::TempDir dir;
    // Makes a file of a given size without writing its content: ftruncate extends it with a hole
    // that reads as zeros. Files around the limit are thus quick to create and take hardly any
    // disk space where holes are supported.
    const auto sized = [&](std::string_view name, off_t size) {
        const auto path = dir.file(name);
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return path;
    };
    const auto limit = static_cast<off_t>(max_import_file_bytes);
    // The limit itself is still accepted, and the file is read in full; one byte more is refused
    // below.
    const auto at_limit = read_import_file(sized("at-limit.csv", limit));
    ASSERT_TRUE(at_limit.has_value());
    EXPECT_EQ(at_limit->size(), max_import_file_bytes);

    EXPECT_EQ(read_import_file(sized("above.csv", limit + 1)).error(), ImportFileRefusal::TooLarge);
    EXPECT_EQ(message(ImportFileRefusal::TooLarge), "Fichier CSV trop volumineux (limite : 50 Mo).");
    EXPECT_EQ(read_import_file(dir.file("missing.csv")).error(), ImportFileRefusal::Inaccessible);
    EXPECT_EQ(message(ImportFileRefusal::Inaccessible), "Fichier inaccessible.");
    // A directory exists and can be reached, so it is reported as unreadable and not as
    // inaccessible, which is kept here for a path that leads nowhere.
    EXPECT_EQ(read_import_file(dir.path()).error(), ImportFileRefusal::Unreadable);
    EXPECT_EQ(message(ImportFileRefusal::Unreadable), "Lecture du fichier impossible.");
    // A device that never ends, or a pipe nobody writes to, is no file: it is refused
    // at once instead of filling the memory or holding the task.
    EXPECT_EQ(read_import_file("/dev/zero").error(), ImportFileRefusal::Unreadable);
    // Opening a pipe for reading normally waits until someone opens it for writing. No one does
    // here, so a reader that simply opened the path would hang the test instead of failing it.
    const auto fifo = dir.file("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(read_import_file(fifo).error(), ImportFileRefusal::Unreadable);
    // The link has an ordinary name ending in .csv, but what counts is the file it leads to.
    const auto link = dir.file("link.csv");
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_EQ(read_import_file(link).error(), ImportFileRefusal::Unreadable);
}

}  // namespace
}  // namespace quillmoor::application::import_csv
