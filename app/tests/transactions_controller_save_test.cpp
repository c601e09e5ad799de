// Saving the transaction editor: the checks in their order with their messages, new and
// corrected transactions in the data file, failures, results that arrive after the editor
// was opened again, and one save at a time, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "format.hpp"
#include "transactions_controller_editor_support.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::transactions_controller;
using texts::SplitLine;

constexpr const char* kPaid = "a0000000-0000-4000-8000-000000000001";
constexpr const char* kRule = "d0000000-0000-4000-8000-000000000001";
constexpr const char* kOther = "a0000000-0000-4000-8000-000000000003";

const std::string kLocked =
    "Cette échéance comptabilisée est liée à une règle ou un crédit et ne peut pas être modifiée ni "
    "supprimée directement.";
const std::string kNotSaved = "Impossible d'enregistrer cette opération. Vérifiez les champs.";

// The nine values the editor hands to the save, in their order.
struct Editor {
    int account = 0;
    std::string date = "2024-03-12";
    int direction = 0;
    std::string amount = "12,34";
    std::string description = "Shop";
    int category = 0;
    int status = 0;
    int provenance = 0;
    int occurrence = -1;
};

// A split line's amount that does not read is refused as the line's, with an example.
const std::string kBadLine = "Montant ventilé invalide : écrivez-le par exemple ainsi : 1\u00A0234,56.";

// The amount's refusals say what to type: an amount in the regional format, or no sign.
const std::string kAmountLine = "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.";
// Digits grouped as another regional format groups them ("1.234,56", "12,345" in fr-FR).
const std::string kGroupingLine =
    "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56.";
// A writing that is no amount, or one with a third decimal.
const std::string kUnreadableLine = "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.";
const std::string kDecimalsLine = "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234,56.";
// A day that does not exist.
const std::string kNoSuchDayLine = "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.";
const std::string kNoSuchDayEnglish = "This day does not exist in the calendar; enter, for example, 31/12/2026.";
const std::string kSignLine =
    "Saisissez le montant sans signe : le champ « Type » indique s’il s’agit d’une dépense ou d’un revenu.";

class SaveTransactionTest : public testing::TransactionEditorFixture {
protected:
    void SetUp() override {
        TransactionEditorFixture::SetUp();
        window().on_load_accounts([this] { asked_.push_back("accounts"); });
        window().on_refresh_dashboard([this] { asked_.push_back("dashboard"); });
        window().on_load_budget_month([this] { asked_.push_back("budget"); });
        window().on_load_statistics([this](bool reload) { asked_.push_back(reload ? "statistics" : "no"); });
        window().on_load_net_worth([this] { asked_.push_back("net worth"); });
        window().on_load_recurring_rules([this] { asked_.push_back("rules"); });
        window().on_show_calendar_today([this] { asked_.push_back("calendar today"); });
        window().on_reload_calendar_month([this] { asked_.push_back("calendar"); });
        open_new();
    }
    void open_new() {
        reload();
        window().new_transaction();
        runner().run_until_idle();
    }
    void save(const Editor& e) {
        window().save_transaction(e.account, QString::fromStdString(e.date), e.direction,
                                  QString::fromStdString(e.amount), QString::fromStdString(e.description), e.category,
                                  e.status, e.provenance, e.occurrence);
    }
    int line_count() { return page().split_line_rows()->count(); }
    // "amount currency" of each stored entry labelled `label`.
    std::vector<std::string> entries(const std::string& label) {
        // clang-format off
        return column("SELECT CAST(e.amount_minor AS TEXT) || ' ' || e.currency_code || ' ' || t.status AS v "
                      "FROM transaction_entries e JOIN transactions t ON t.id = e.transaction_id "
                      "WHERE t.label = '" + label + "'");
        // clang-format on
    }
    // "category amount" of each split of the transactions labelled `label`, in stored order.
    std::vector<std::string> splits(const std::string& label) {
        // clang-format off
        return column("SELECT c.name || ' ' || CAST(s.amount_minor AS TEXT) AS v "
                      "FROM transaction_splits s JOIN transaction_entries e ON e.id = s.transaction_entry_id "
                      "JOIN transactions t ON t.id = e.transaction_id JOIN categories c ON c.id = s.category_id "
                      "WHERE t.label = '" + label + "' ORDER BY s.rowid");
        // clang-format on
    }
    std::string count(const std::string& table) {
        return column("SELECT CAST(count(*) AS TEXT) AS v FROM " + table)[0];
    }
    // A posted standard transaction of 20,00 spent on Food, from Main.
    void add_stored(const std::string& id, const std::string& day) {
        // clang-format off
        run_sql("INSERT INTO transactions VALUES "
                "('" + id + "', '" + home_ + "', '" + day + "', 'posted', 'Rent', 'standard')");
        run_sql("INSERT INTO transaction_entries VALUES "
                "('e" + id.substr(1) + "', '" + id + "', '" + kMain + "', -2000, 'EUR')");
        run_sql("INSERT INTO transaction_splits VALUES "
                "('f" + id.substr(1) + "', 'e" + id.substr(1) + "', '" + kFood + "', -2000, 'EUR')");
        // clang-format on
    }
    // Makes `id` the posted occurrence of a monthly rule on `day`.
    void post_by_rule(const std::string& id, const std::string& day) {
        // clang-format off
        run_sql("INSERT INTO recurring_rules (id, household_id, account_id, label, "
                "amount_minor, currency_code, category_id, frequency, start_date, active) VALUES "
                "('" + std::string{kRule} + "', '" + home_ + "', '" + kMain + "', "
                "'Rent', -2000, 'EUR', '" + kFood + "', 'monthly', '" + day + "', 1)");
        run_sql(
            "INSERT INTO recurring_postings VALUES ('" + std::string{kRule} + "', '" + day + "', '" + id + "', NULL)");
        // clang-format on
    }
    // A save on Main dated `day`, refused by Main's confirmed statement of 15/03/2024.
    void save_on_confirmed_statement(const std::string& day = "15/03/2024") {
        run_sql("INSERT OR IGNORE INTO account_reconciliations VALUES ('d0000000-0000-4000-8000-000000000009', '" +
                std::string{kMain} + "', '2024-03-15', 0, 'EUR')");
        window().set_editor_account_index(0);
        window().set_editor_date(QString::fromStdString(day));
        save(Editor{.date = day});
        runner().run_until_idle();
    }
    // The stored transaction `id` of 20/03/2024 opened and saved on `day`, refused by Main's
    // confirmed statement of 15/03/2024.
    void move_stored_into_confirmed_period(const std::string& id, const std::string& day) {
        add_stored(id, "2024-03-20");
        reload();
        window().edit_transaction(QString::fromStdString(id));
        runner().run_until_idle();
        ASSERT_EQ(window().get_editor_transaction_kind(), 0);
        save_on_confirmed_statement(day);
        ASSERT_EQ(window().get_editor_mode(), 1) << "refused, the editor stays open";
    }
    std::vector<std::string> asked_;
};

TEST_F(SaveTransactionTest, TheFirstFailedCheckRefusesBeforeAnythingRuns) {
    struct Case {
        const char* name;
        const char* editor_id;
        Editor editor;
        std::vector<SplitLine> lines;
        int protection;
        std::string refusal;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"an id that does not parse", "a0000000", Editor{.account = -1}, {}, 0, "Opération invalide. Actualisez la liste."},
        {"no account", "", Editor{.account = -1, .amount = "0"}, {}, 0, "Sélectionnez un compte."},
        {"an account past the list", "", Editor{.account = 2, .amount = "0"}, {}, 0, "Sélectionnez un compte."},
        {"zero", "", Editor{.amount = "0", .category = -1}, {}, 0, kAmountLine},
        {"a sign", "", Editor{.amount = "-5"}, {}, 0, kSignLine},
        {"a plus sign", "", Editor{.amount = "+50,00"}, {}, 0, kSignLine},
        {"a minus sign and no figure", "", Editor{.amount = "-"}, {}, 0, kUnreadableLine},
        {"a malformed group", "", Editor{.amount = "12 34,50"}, {}, 0, kUnreadableLine},
        {"grouped as in de-DE", "", Editor{.amount = "1.234,50"}, {}, 0, kGroupingLine},
        {"grouped as in en-US", "", Editor{.amount = "12,345"}, {}, 0, kGroupingLine},
        {"two decimal marks", "", Editor{.amount = "1,2,5"}, {}, 0, kUnreadableLine},
        {"three decimals", "", Editor{.amount = "1 234,567"}, {}, 0, kDecimalsLine},
        {"no units", "", Editor{.amount = ",5"}, {}, 0, kUnreadableLine},
        {"nothing typed", "", Editor{.amount = ""}, {}, 0, kAmountLine},
        {"decimals in yen", "", Editor{.account = 1, .amount = "100,5"}, {}, 0, "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234."},
        {"a negative category", "", Editor{.category = -1}, {}, 0, "Catégorie invalide."},
        {"a category past the list", "", Editor{.category = 3}, {}, 0, "Catégorie invalide."},
        {"lines short of the amount", "", Editor{.amount = "100,00", .category = -1}, {{"60,00", 1}, {"30,00", 2}}, 0, "La ventilation doit correspondre au montant total."},
        {"a line the summary refuses", "", Editor{.amount = "100"}, {{"100", 1}, {"abc", 2}}, 0, kBadLine},
        {"a blank line with a category", "", Editor{.amount = "100"}, {{"100", 1}, {" ", 2}}, 0, kBadLine},
        {"a line grouped as in de-DE", "", Editor{.amount = "1234,5"}, {{"1.000,00", 1}, {"234,50", 2}}, 0, "Montant ventilé : les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56."},
        {"a line without category", "", Editor{.amount = "100"}, {{"40", 1}, {"60", 0}}, 0, "Une catégorie est requise pour chaque ligne ventilée."},
        {"a line's category past the list", "", Editor{.amount = "100"}, {{"100", 3}}, 0, "Catégorie invalide."},
        {"a new planned one without provenance", "", Editor{.status = 1}, {}, 0, "Choisissez la provenance de cette opération prévue."},
        {"a link to no occurrence", "", Editor{.status = 1, .provenance = 2, .occurrence = 0}, {}, 0, "Sélectionnez une échéance à associer."},
        {"a locked stored one", kPaid, Editor{.status = 1}, {}, 3, kLocked},
        {"a correctable one without its context", kPaid, Editor{}, {}, 1, kLocked},
        {"a reconciled one", kPaid, Editor{}, {}, 4, kLocked},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_transaction();
        set_lines(c.lines);
        window().set_editor_transaction_id(c.editor_id);
        window().set_editor_transaction_kind(c.protection);
        // A list load runs: the refusal leaves its busy state to it.
        window().set_transactions_busy(true);
        window().set_transactions_status_text(QString());
        save(c.editor);
        EXPECT_EQ(status(), c.refusal);
        EXPECT_TRUE(window().get_transactions_busy());
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(line_count(), static_cast<int>(c.lines.size()));
        EXPECT_TRUE(runner().jobs().empty());
    }
    EXPECT_EQ(count("transactions"), "0");
}

// With no account in the household there is none to select: the refusal says where one is
// made, in the sentence the CSV import says too, and a save with accounts to select still asks
// for one.
TEST_F(SaveTransactionTest, WithNoAccountToSelectTheRefusalSaysWhereOneIsMade) {
    const auto refusal = [this](DataLanguage language) {
        window().set_language_index(domain::language_index(language));
        save(Editor{.account = -1});
        EXPECT_EQ(window().get_transactions_refused_field(), 3);
        return std::string(translate_backend_message(status(), language_slot(language)));
    };
    EXPECT_EQ(refusal(DataLanguage::Spanish), "Seleccione una cuenta.");
    run_sql("DELETE FROM account_owners");
    run_sql("DELETE FROM accounts");
    open_new();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(refusal(DataLanguage::Spanish), "Cree primero una cuenta en la página «Cuentas».");
    EXPECT_EQ(refusal(DataLanguage::English), "First create an account on the “Accounts” page.");
    EXPECT_EQ(status(), std::string(no_account_yet_message.fr));
    EXPECT_EQ(count("transactions"), "0");
}

// Under the en-US format, a writing that is no amount is told so, not as an amount of the
// wrong size, and one another format writes (its decimal comma) is told that; zero is what
// the size refuses.
TEST_F(SaveTransactionTest, UnderTheUsFormatAWritingThatIsNoAmountIsToldSo) {
    format::set_current_locale(1);
    window().set_language_index(1);
    const std::string unreadable = "This is not a valid amount: write it, for example, as 1,234.56.";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"abc", unreadable},
        {"1234567,891", unreadable},
        {"12,00", "The digits are not grouped as in this regional format: write, for example, 1,234.56."},
        {"0", "Enter an amount greater than zero, for example 1,234.56."},
    };
    for (const auto& [typed, refusal] : cases) {
        SCOPED_TRACE(typed);
        open_new();
        save(Editor{.amount = typed});
        EXPECT_EQ(status(), refusal);
        EXPECT_EQ(window().get_transactions_refused_field(), 1);
    }
    format::set_current_locale(0);
}

// The amount's refusal names the amount, where the editor shows it, and goes as soon as
// the amount typed reads as one in the account's currency, not at the next press; the
// split's names the split; what no field answers for stands above the footer.
TEST_F(SaveTransactionTest, ARefusalNamesItsFieldAndTheAmountsGoesOnceMended) {
    struct Case {
        const char* name;
        Editor editor;
        int field;
        std::vector<std::pair<int, const char*>> still_refused;  // account, amount typed
        std::pair<int, const char*> mended;
    };
    const std::vector<Case> cases{
        {"a negative amount", Editor{.amount = "-50,00"}, 1, {{0, "-50,00"}, {0, "50,0,0"}}, {0, "50,00"}},
        {"nothing typed", Editor{.amount = ""}, 1, {{0, " "}, {0, "0"}}, {0, "12"}},
        // Decimals refused in yen read in euros once the account is changed.
        {"decimals in yen", Editor{.account = 1, .amount = "100,5"}, 1, {{1, "100,5"}}, {0, "100,5"}},
        // One minor unit beyond the largest amount, mended at the largest.
        {"beyond the largest",
         Editor{.amount = "1 000 000 000 000,00"},
         1,
         {{1, "100000000000000"}, {0, "1000000000000"}},
         {0, "999 999 999 999,99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_transaction();
        window().set_editor_account_index(c.editor.account);
        page().set_editor_amount(QString::fromStdString(c.editor.amount));
        save(c.editor);
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_transactions_refused_field(), c.field);
        window().set_editor_category_index(2);
        for (const auto& [account, typed] : c.still_refused) {
            window().set_editor_account_index(account);
            page().set_editor_amount(QString::fromUtf8(typed));
            EXPECT_EQ(status(), refusal) << typed;
        }
        window().set_editor_account_index(c.mended.first);
        page().set_editor_amount(QString::fromUtf8(c.mended.second));
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_transactions_refused_field(), 0);
    }
    // The split's refusal names the split; a refusal of no field names none, and typing an
    // amount leaves it.
    window().new_transaction();
    set_lines({{"60,00", 1}, {"30,00", 2}});
    save(Editor{.amount = "100,00"});
    EXPECT_EQ(status(), "La ventilation doit correspondre au montant total.");
    EXPECT_EQ(window().get_transactions_refused_field(), 2);
    window().new_transaction();
    save(Editor{.category = 3});
    ASSERT_EQ(status(), "Catégorie invalide.");
    EXPECT_EQ(window().get_transactions_refused_field(), 0);
    page().set_editor_amount(QStringLiteral("12,00"));
    EXPECT_EQ(status(), "Catégorie invalide.");
}

TEST_F(SaveTransactionTest, ARefusalStaysThroughAReloadAndAChangeOfLanguageInTheNewOne) {
    struct Case {
        const char* name;
        Editor editor;
        std::string english;
        std::string french;
        int field;
    };
    const std::vector<Case> cases{
        {"a date that does not exist", Editor{.date = "31/02/2027"}, kNoSuchDayEnglish, kNoSuchDayLine, 4},
        {"no amount", Editor{.amount = "0"}, "Enter an amount greater than zero, for example 1\u00A0234,56.",
         kAmountLine, 1},
        {"a grouping of another format", Editor{.amount = "1.234,56"},
         "The digits are not grouped as in this regional format: write, for example, 1\u00A0234,56.", kGroupingLine, 1},
        // A French sentence is the window's to translate, in whatever language.
        {"no account", Editor{.account = -1}, "Sélectionnez un compte.", "Sélectionnez un compte.", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(1);
        open_new();
        page().set_editor_amount(QString::fromStdString(c.editor.amount));
        save(c.editor);
        ASSERT_EQ(status(), c.english);
        window().set_language_index(0);
        EXPECT_EQ(status(), c.french);
        // The page shown again reloads its list: the editor keeps what it said.
        reload();
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(status(), c.french);
        EXPECT_EQ(window().get_transactions_refused_field(), c.field);
        window().set_language_index(1);
        reload();
        EXPECT_EQ(status(), c.english);
    }
    // The refusal goes with the editor, and a reload of the closed editor does not bring it back.
    window().set_editor_mode(0);
    EXPECT_EQ(status(), "");
    reload();
    EXPECT_EQ(status(), "");
    window().set_language_index(0);
}

// The date's refusal, and the label's the service returns, name their field and go as soon
// as that field reads.
TEST_F(SaveTransactionTest, TheDateAndLabelRefusalsNameTheirFieldAndGoOnceMended) {
    struct Case {
        const char* name;
        std::function<void()> refused;
        int field;
        std::function<void()> still_wrong;
        std::function<void()> mended;
    };
    const std::vector<Case> cases{
        {"no such day",
         [this] {
             window().set_editor_date("31/02/2024");
             save(Editor{.date = "31/02/2024"});
         },
         4, [this] { window().set_editor_date("31/02"); }, [this] { window().set_editor_date("29/02/2024"); }},
        {"no such month, in German",
         [this] {
             window().set_language_index(4);
             save(Editor{.date = "2024-13-01"});
             window().set_language_index(0);
         },
         4, [this] { window().set_editor_date(""); }, [this] { window().set_editor_date("2024-03-01"); }},
        {"an empty label",
         [this] {
             window().set_transaction_editor_text_b("  ");
             save(Editor{.description = "  "});
             runner().run_until_idle();
         },
         5, [this] { window().set_transaction_editor_text_b("  "); },
         [this] { window().set_transaction_editor_text_b("Shop"); }},
        // Main's statement of 15/03/2024 is confirmed: the day itself and any before are refused.
        {"the day of a confirmed statement", [this] { save_on_confirmed_statement(); }, 4,
         [this] { window().set_editor_date("10/03/2024"); }, [this] { window().set_editor_date("16/03/2024"); }},
        {"a day before a confirmed statement, in German, then another account",
         [this] {
             window().set_language_index(4);
             save_on_confirmed_statement("01/03/2024");
         },
         4, [this] { window().set_editor_date("15/03/2024"); }, [this] { window().set_editor_account_index(1); }},
        // A stored transaction of 20/03/2024 moved into the period: the same day typed
        // otherwise does not mend it; another day or account does.
        {"a stored transaction moved onto a confirmed statement's day",
         [this] { move_stored_into_confirmed_period(kPaid, "15/03/2024"); }, 4,
         [this] { window().set_editor_date("2024-03-15"); }, [this] { window().set_editor_date("16/03/2024"); }},
        {"a stored transaction moved before a confirmed statement, in German, then another account",
         [this] {
             window().set_language_index(4);
             move_stored_into_confirmed_period(kOther, "01/03/2024");
         },
         4, [this] { window().set_editor_date("01.03.2024"); }, [this] { window().set_editor_account_index(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_transaction();
        c.refused();
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_transactions_refused_field(), c.field);
        c.still_wrong();
        EXPECT_EQ(status(), refusal);
        c.mended();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_transactions_refused_field(), 0);
    }
}

TEST_F(SaveTransactionTest, ANewTransactionIsStoredSignedByItsDirectionAndTheScreensReload) {
    struct Case {
        const char* label;
        Editor editor;
        std::vector<SplitLine> lines;
        std::vector<std::string> entries;
        std::vector<std::string> splits;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"expense", Editor{.amount = "12,34"}, {}, {"-1234 EUR posted"}, {}},
        {"income", Editor{.direction = 1, .amount = "12,34"}, {}, {"1234 EUR posted"}, {}},
        {"a point and no decimals", Editor{.amount = "12.", .category = 1}, {}, {"-1200 EUR posted"}, {"Food -1200"}},
        {"one decimal", Editor{.amount = "12,5", .category = 2}, {}, {"-1250 EUR posted"}, {"Home -1250"}},
        {"yen", Editor{.account = 1, .amount = "100"}, {}, {"-100 JPY posted"}, {}},
        {"split", Editor{.amount = "100,00", .category = 1}, {{"60,00", 2}, {"40", 1}}, {"-10000 EUR posted"}, {"Home -6000", "Food -4000"}},
        // Grouped as every screen shows amounts, with a no-break space too.
        {"grouped", Editor{.direction = 1, .amount = "2 100,00"}, {}, {"210000 EUR posted"}, {}},
        {"grouped split", Editor{.amount = "8 000,00", .category = 1}, {{"7\u00A0900,00", 2}, {"100", 1}}, {"-800000 EUR posted"}, {"Home -790000", "Food -10000"}},
        {"planned", Editor{.amount = "5", .status = 1, .provenance = 1}, {}, {"-500 EUR planned"}, {}},
    };
    // clang-format on
    int listed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        asked_.clear();
        open_new();
        set_lines(c.lines);
        Editor editor = c.editor;
        editor.description = c.label;
        save(editor);
        EXPECT_TRUE(window().get_transactions_busy());
        EXPECT_EQ(runner().jobs().size(), 1U);
        runner().run_until_idle();
        EXPECT_EQ(entries(c.label), c.entries);
        EXPECT_EQ(splits(c.label), c.splits);
        EXPECT_EQ(window().get_editor_mode(), 0);
        EXPECT_EQ(window().get_editor_transaction_id(), QString());
        EXPECT_EQ(line_count(), 0);
        EXPECT_EQ(asked_, std::vector<std::string>{"accounts"});
        // The list shows its first page again, and with it the new row.
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_transactions()->count(), ++listed);
    }
    EXPECT_EQ(column("SELECT provenance AS v FROM planned_provenance"), std::vector<std::string>{"independent"});
}

// The largest amount is stored on either side, in a currency with decimals and in one without,
// and one minor unit more is refused under the amount with the largest named, before anything
// runs. A save that would carry the account's balance beyond 64 bits is refused by the data
// file in the words every screen's save uses, the editor kept and nothing stored; one that
// brings it to the edge is stored.
TEST_F(SaveTransactionTest, TheLargestAmountIsStoredAndABalanceBeyondTheRangeIsRefused) {
    struct Case {
        const char* label;
        Editor editor;
        std::vector<std::string> entries;  // none: refused under the amount with `refusal`
        std::string refusal;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"largest income", Editor{.direction = 1, .amount = "999 999 999 999,99"}, {"99999999999999 EUR posted"}, ""},
        {"largest expense", Editor{.amount = "999999999999,99"}, {"-99999999999999 EUR posted"}, ""},
        {"largest in yen", Editor{.account = 1, .amount = "99 999 999 999 999"}, {"-99999999999999 JPY posted"}, ""},
        {"one cent more", Editor{.direction = 1, .amount = "1 000 000 000 000,00"}, {},
         "Ce montant est trop grand : il ne peut pas dépasser 999\u00A0999\u00A0999\u00A0999,99."},
        {"one yen more", Editor{.account = 1, .amount = "100 000 000 000 000"}, {},
         "Ce montant est trop grand : il ne peut pas dépasser 99\u00A0999\u00A0999\u00A0999\u00A0999."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        open_new();
        Editor editor = c.editor;
        editor.description = c.label;
        save(editor);
        if (c.entries.empty()) {
            EXPECT_EQ(status(), c.refusal);
            EXPECT_EQ(window().get_transactions_refused_field(), 1);
            EXPECT_TRUE(runner().jobs().empty());
            continue;
        }
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(entries(c.label), c.entries);
    }
    EXPECT_EQ(count("transactions"), "3");

    // Main's balance a thousand minor units below the largest 64-bit figure, from a month of its own.
    run_sql("INSERT INTO transactions VALUES ('a0000000-0000-4000-8000-000000000077', '" + home_ +
            "', '2024-01-01', 'posted', 'Old', 'standard')");
    run_sql(
        "INSERT INTO transaction_entries VALUES ('e0000000-0000-4000-8000-000000000077', "
        "'a0000000-0000-4000-8000-000000000077', '" +
        std::string{kMain} + "', 9223372036854774807, 'EUR')");
    const std::string refused =
        "Rien n'a été enregistré : le solde d'un compte ou un total dépasserait ce que le programme peut compter.";
    for (const int language : {0, 4}) {
        SCOPED_TRACE(language);
        window().set_language_index(language);
        open_new();
        save(Editor{.direction = 1, .amount = "10,01", .description = "Beyond"});
        runner().run_until_idle();
        EXPECT_EQ(status(), refused);
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(entries("Beyond"), std::vector<std::string>{});
    }
    EXPECT_EQ(count("transactions"), "4");
    open_new();
    save(Editor{.direction = 1, .amount = "10,00", .description = "Edge"});
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(entries("Edge"), std::vector<std::string>{"1000 EUR posted"});
}

// A stored transaction is a change of the ledger: the side bar's accounts and the page on
// view reload when it shows the ledger, whatever page the user went to while the save ran;
// a hidden page loads when it is shown.
TEST_F(SaveTransactionTest, ASaveReloadsExactlyTheLedgerScreensOnView) {
    window().on_reload_transactions([this] { asked_.push_back("list"); });
    struct Case {
        MainWindow::Page page;
        std::vector<std::string> asked;
    };
    using Page = MainWindow::Page;
    const std::vector<Case> cases{
        {Page::transactions, {"accounts", "list"}},
        {Page::dashboard, {"accounts", "dashboard"}},
        {Page::budgets, {"accounts", "budget"}},
        {Page::scheduled_payments, {"accounts", "rules"}},
        {Page::net_worth, {"accounts", "net worth"}},
        {Page::analysis, {"accounts", "statistics"}},
        {Page::accounts, {"accounts"}},
        {Page::settings, {"accounts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        window().set_current_page(Page::transactions);
        open_new();
        save(Editor{.amount = "5"});
        window().set_current_page(c.page);
        asked_.clear();
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(asked_, c.asked);
    }
}

TEST_F(SaveTransactionTest, AFailedSaveKeepsTheEditorAsTyped) {
    struct Case {
        const char* name;
        Editor editor;
        int language;
        std::string message;
        // Refused by the form itself, before any job: the page never turns busy.
        bool by_the_form;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"an impossible date", Editor{.date = "31/02/2026"}, 1, kNoSuchDayEnglish, true},
        {"a date in no format", Editor{.date = "2026/03/01"}, 0, "Saisissez une date valide, par exemple 31/12/2026.", true},
        {"no description", Editor{.description = "  "}, 1, "Saisissez un libellé de 1 à 200 caractères.", false},
        {"a description of 201 characters", Editor{.description = std::string(201, 'a')}, 0, "Saisissez un libellé de 1 à 200 caractères.", false},
        {"a category of the other kind", Editor{.direction = 1, .category = 1}, 0, "La catégorie ne correspond pas au type d'opération.", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(c.language);
        set_lines({});
        save(c.editor);
        // What the service refuses is refused off the UI thread: the page is busy until the answer.
        EXPECT_EQ(window().get_transactions_busy(), !c.by_the_form);
        if (c.by_the_form) {
            EXPECT_EQ(status(), c.message);
        }
        runner().run_until_idle();
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(status(), c.message);
        EXPECT_EQ(window().get_editor_mode(), 1);
    }
    // Split lines stay too.
    set_lines({{"6", 1}, {"6,34", 2}});
    save(Editor{.date = "31/02/2026"});
    runner().run_until_idle();
    EXPECT_EQ(line_count(), 2);
    EXPECT_EQ(asked_, std::vector<std::string>{});
    EXPECT_EQ(count("transactions"), "0");
    // Either date form is read whatever the regional format.
    for (const auto& [date, label] : {std::pair{"2026-03-01", "iso"}, std::pair{" 01/03/2026 ", "regional"}}) {
        open_new();
        save(Editor{.date = date, .description = label});
        runner().run_until_idle();
        EXPECT_EQ(column("SELECT transaction_date AS v FROM transactions WHERE label = '" + std::string{label} + "'"),
                  std::vector<std::string>{"2026-03-01"});
    }
}

// A refusal of the split lines names them, never the amount above them that is right, and
// says what is wrong with a line's amount: in French, and as the window shows it in German
// and Portuguese, worded again at a change of language.
TEST_F(SaveTransactionTest, ARefusalOfTheSplitLinesNamesTheLines) {
    struct Case {
        const char* name;
        std::vector<SplitLine> lines;
        std::string_view french;
        std::string_view german;
        std::string_view portuguese;
    };
    const std::string_view repeated = "Chaque ligne ventilée doit avoir une catégorie différente.";
    // clang-format off
    const Case cases[] = {
        {"a negative line", {{"20,00", 1}, {"-7,66", 2}}, "Montant ventilé : saisissez le montant sans signe, par exemple 1\u00A0234,56.",
         "Aufgeteilter Betrag: Geben Sie den Betrag ohne Vorzeichen ein, zum Beispiel 1\u00A0234,56.",
         "Montante repartido: introduza o montante sem sinal, por exemplo 1\u00A0234,56."},
        {"a zero line", {{"12,34", 1}, {"0", 2}}, "Montant ventilé : saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.",
         "Aufgeteilter Betrag: Geben Sie einen Betrag größer als null ein, zum Beispiel 1\u00A0234,56.",
         "Montante repartido: introduza um montante superior a zero, por exemplo 1\u00A0234,56."},
        {"three lines on one category", {{"4", 1}, {"4", 1}, {"4,34", 1}}, repeated, "Jede aufgeteilte Zeile muss eine andere Kategorie haben.", "Cada linha repartida deve ter uma categoria diferente."},
        {"two of three lines on one category", {{"4", 1}, {"4", 2}, {"4,34", 1}}, repeated, "Jede aufgeteilte Zeile muss eine andere Kategorie haben.", "Cada linha repartida deve ter uma categoria diferente."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_new();
        set_lines(c.lines);
        save(Editor{});
        runner().run_until_idle();
        EXPECT_EQ(status(), c.french);
        EXPECT_EQ(window().get_transactions_refused_field(), static_cast<int>(texts::RefusedField::splits));
        window().set_language_index(static_cast<int>(DataLanguage::German));
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German), c.german);
        window().set_language_index(static_cast<int>(DataLanguage::Portuguese));
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::Portuguese), c.portuguese);
        window().set_language_index(static_cast<int>(DataLanguage::French));
        EXPECT_EQ(window().get_editor_mode(), 1);
    }
    EXPECT_EQ(count("transactions"), "0");
}

// A refusal of the split goes once the lines are mended, whoever refused them (the form's own
// check or the ledger's), and stays while a line still has what was refused: told by the field
// and the kind of the refusal, in any language it is shown in.
TEST_F(SaveTransactionTest, ARefusalOfTheSplitGoesOnceItsLinesAreMended) {
    struct Case {
        const char* name;
        std::vector<SplitLine> refused;
        std::vector<SplitLine> still_wrong;
        std::vector<SplitLine> mended;
    };
    // clang-format off
    const Case cases[] = {
        {"lines over the amount", {{"10", 1}, {"4", 2}}, {{"10", 1}, {"3", 2}}, {{"10", 1}, {"2,34", 2}}},
        {"a line without its category", {{"10", 1}, {"2,34", 0}}, {{"10", 1}, {"2,34", 0}}, {{"10", 1}, {"2,34", 2}}},
        {"three lines on one category", {{"4", 1}, {"4", 1}, {"4,34", 1}}, {{"4", 1}, {"8,34", 1}},
         {{"4", 1}, {"8,34", 2}}},
        {"a negative line", {{"20,00", 1}, {"-7,66", 2}}, {{"20,00", 1}, {"-7", 2}}, {{"6", 1}, {"6,34", 2}}},
    };
    // clang-format on
    // The lines typed as a user does: the last removed, each other one changed in place.
    const auto type_lines = [this](const std::vector<SplitLine>& lines) {
        while (static_cast<std::size_t>(page().split_line_rows()->count()) > lines.size()) {
            page().split_line_removed(page().split_line_rows()->count() - 1);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            page().split_line_changed(static_cast<int>(i), lines[i].category, lines[i].amount);
        }
    };
    for (const DataLanguage language : {DataLanguage::French, DataLanguage::German}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string{c.name} + " " + std::to_string(static_cast<int>(language)));
            window().set_language_index(static_cast<int>(language));
            open_new();
            page().split_total_typed(QString::fromStdString(Editor{}.amount));
            set_lines(c.refused);
            save(Editor{});
            runner().run_until_idle();
            const std::string refusal = status();
            ASSERT_NE(refusal, "");
            ASSERT_EQ(window().get_transactions_refused_field(), static_cast<int>(texts::RefusedField::splits));
            type_lines(c.still_wrong);
            EXPECT_EQ(status(), refusal) << "the lines still have what was refused";
            type_lines(c.mended);
            EXPECT_EQ(status(), "");
            EXPECT_EQ(window().get_editor_mode(), 1);
        }
    }
    window().set_language_index(static_cast<int>(DataLanguage::French));
    EXPECT_EQ(count("transactions"), "0");
}

TEST_F(SaveTransactionTest, TheSameOpeningIsStoredOnceAndOneSaveRunsAtATime) {
    save(Editor{});
    save(Editor{});
    EXPECT_EQ(runner().jobs().size(), 1U);
    // A refusal while the save runs leaves its busy state alone.
    save(Editor{.amount = "0"});
    EXPECT_EQ(status(), kAmountLine);
    EXPECT_TRUE(window().get_transactions_busy());
    // Nor does a refused occurrence search, nor a list reload that lands first: the footer
    // stays disabled until the save's own answer.
    window().set_occurrence_due_date_text(QStringLiteral("32/13/2026"));
    window().find_occurrences();
    EXPECT_EQ(status(),
              "Date d’échéance : ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    EXPECT_TRUE(window().get_transactions_busy());
    window().reload_transactions();
    ASSERT_EQ(runner().jobs().size(), 2U);
    ASSERT_TRUE(runner().jobs().run_last());
    runner().ui().run_all();
    EXPECT_TRUE(window().get_transactions_busy());
    save(Editor{});
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(count("transactions"), "1");
    EXPECT_EQ(window().get_editor_mode(), 0);

    // A press landing after the result finds the editor closed: nothing more is saved and
    // the success stays.
    save(Editor{});
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "");
    // The same opening saved again while it shows: the key refuses the second insert.
    window().set_editor_mode(1);
    save(Editor{});
    runner().run_until_idle();
    EXPECT_EQ(status(), kNotSaved);
    EXPECT_EQ(count("transactions"), "1");
    EXPECT_EQ(count("transaction_entries"), "1");

    // A new opening has an id of its own.
    open_new();
    save(Editor{});
    runner().run_until_idle();
    EXPECT_EQ(count("transactions"), "2");
    EXPECT_EQ(status(), "");
}

TEST_F(SaveTransactionTest, ASaveStopsTheSuggesterBeingBuiltAndTheNextOpeningBuildsItAgain) {
    add_stored(kPaid, "2024-03-01");
    reload();
    window().new_transaction();
    ASSERT_EQ(runner().jobs().size(), 1U);  // the suggester, reading the history
    save(Editor{.description = "Groceries"});
    ASSERT_EQ(runner().jobs().size(), 2U);
    // The suggester runs after the save asked it to stop: it gives up and learns nothing.
    ASSERT_TRUE(runner().jobs().run_next());
    runner().ui().run_all();
    window().new_transaction();
    window().apply_category_suggestion(QStringLiteral("Rent"));
    EXPECT_EQ(window().get_editor_category_index(), 0);
    // The save itself went through, and the next build, not stopped, suggests Food for "Rent".
    runner().run_until_idle();
    EXPECT_EQ(count("transactions"), "2");
    window().new_transaction();
    runner().run_until_idle();
    window().apply_category_suggestion(QStringLiteral("Rent"));
    EXPECT_EQ(window().get_editor_category_index(), 1);
}

TEST_F(SaveTransactionTest, TheEditorsMessagesLeaveWithItsContext) {
    // Closing the editor takes its refusal off the list's status line.
    save(Editor{.amount = "0"});
    ASSERT_EQ(status(), kAmountLine);
    window().set_editor_mode(0);
    EXPECT_EQ(status(), "");
    // A dialog opened from the editor starts with an empty status, not the editor's last error.
    open_new();
    save(Editor{.amount = "0"});
    ASSERT_EQ(status(), kAmountLine);
    window().set_cancellation_dialog_open(true);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_editor_mode(), 1);
    // A refusal while the dialog is open stays in its status line.
    window().cancel_mortgage_payment(QString::fromUtf8(kPaid));
    EXPECT_NE(status(), "");
}

TEST_F(SaveTransactionTest, AResultLeavesAnEditorOpenedAgainSinceTheSaveStarted) {
    struct Case {
        const char* name;
        bool succeeds;
    };
    for (const Case& c : {Case{"success", true}, Case{"failure", false}}) {
        SCOPED_TRACE(c.name);
        set_lines({{"12,34", 1}});
        save(Editor{.date = c.succeeds ? "2024-03-12" : "2024-13-01", .description = c.name});
        // The user opens a new transaction and starts splitting it before the answer.
        window().new_transaction();
        page().split_line_added();
        page().set_editor_label("typed meanwhile");
        runner().run_until_idle();
        EXPECT_EQ(entries(c.name).size(), c.succeeds ? 1U : 0U);
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(line_count(), 1);
        EXPECT_EQ(page().editor_label().toStdString(), "typed meanwhile");
        open_new();
    }
    // The stale success still reloaded the screens.
    EXPECT_EQ(asked_, std::vector<std::string>{"accounts"});
}

TEST_F(SaveTransactionTest, AStoredTransactionIsRewrittenAndAPostedOccurrenceCorrected) {
    add_stored(kPaid, "2024-03-01");
    reload();
    window().edit_transaction(kPaid);
    runner().run_until_idle();
    ASSERT_EQ(window().get_editor_transaction_kind(), 0);
    // Made planned: a stored transaction is saved without a provenance of the editor.
    save(Editor{.date = "2024-03-02", .amount = "25", .description = "Rent", .category = 2, .status = 1});
    runner().run_until_idle();
    EXPECT_EQ(entries("Rent"), std::vector<std::string>{"-2500 EUR planned"});
    EXPECT_EQ(splits("Rent"), std::vector<std::string>{"Home -2500"});
    EXPECT_EQ(count("transactions"), "1");
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(asked_, std::vector<std::string>{"accounts"});

    // A posted occurrence of a rule is corrected with the version it was opened with.
    const std::string occurrence = "a0000000-0000-4000-8000-000000000002";
    add_stored(occurrence, "2024-04-01");
    post_by_rule(occurrence, "2024-04-01");
    reload();
    window().edit_transaction(QString::fromStdString(occurrence));
    runner().run_until_idle();
    ASSERT_EQ(window().get_editor_transaction_kind(), 1);
    // Its context is not the context of another transaction.
    window().set_editor_transaction_id(kPaid);
    save(Editor{.date = "2024-04-01", .amount = "30", .category = 1});
    EXPECT_EQ(status(), kLocked);
    EXPECT_TRUE(runner().jobs().empty());

    window().set_editor_transaction_id(QString::fromStdString(occurrence));
    asked_.clear();
    save(Editor{.date = "2024-04-01", .amount = "30", .description = "Rent", .category = 1});
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("recurring_standard_corrections"), "1");
    // The calendar it came from is read again in its own month, not moved to today's.
    EXPECT_EQ(asked_, (std::vector<std::string>{"calendar", "accounts"}));
    EXPECT_EQ(window().get_editor_mode(), 0);
}

}  // namespace
}  // namespace quillmoor::app
