/*
 * Runs the category repository's functions against an SQLite database and compares what they
 * return with what plain SQL finds in the tables. Rows to be read are mostly written with arrange,
 * past the repository, so that a fault in writing cannot hide one in reading. The fixture stores
 * one household first, because the category rows name it. Refusals and storage failures come back
 * as errors in a Result, while an update or delete that matches no row succeeds with a count of 0.
 * Tests of refusals also take a snapshot of the table, to see that nothing was half written.
 */
#include "quillmoor/storage/category_repository.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::Category;
using domain::CategoryKind;
using domain::DomainError;
using domain::EntityId;
using testing::error_of;

// The one household that has a row. The id ending in b2, used further down, is well formed but is
// not stored, so it serves both as an unknown household and as somebody else's.
constexpr std::string_view home_id = "00000000-0000-4000-8000-0000000000a1";

// Unwraps the parse result without a check, so it is meant for well-formed literals; a damaged id
// has to be written by SQL instead.
EntityId id_of(std::string_view text) { return parse_entity_id(std::string{text}).value(); }

// Builds the category through the domain's own factory, so its name has passed the domain's rules.
// It starts with neither group nor preset key; tests add those with with_group_name or
// with_preset.
Category category(std::string_view id, std::string_view name, CategoryKind kind = CategoryKind::Expense) {
    return Category::create(id_of(id), id_of(home_id), name, kind).value();
}

// The general storage error. Refused inserts and upserts, undecodable kinds and ids, and a closed
// pool all end in it, so those tests cannot tell one cause from another by the error alone.
const ApplicationError repository_error{ApplicationError::Kind::Repository};

// Adds a stored household and direct SQL writers to the base fixture. The repository is given
// database, while raw reads the tables behind its back for the checks.
class CategoryRepositoryTest : public testing::RepositoryTest {
protected:
    // The base has to be set up before arrange can write, and the household row has to exist
    // before a test stores a category that names it.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange("INSERT INTO households (id, name) VALUES ('" + std::string{home_id} + "', 'Home')");
        // The domain object for the row just written, with the same id and name, since
        // list_categories takes a Household and not an id.
        household.emplace(domain::Household::create(id_of(home_id), "Home").value());
    }

    // A category row written directly, bypassing the repository.
    void store(std::string_view id, std::string_view name, std::string_view kind = "expense",
               std::string_view group = "NULL", std::string_view preset = "NULL") {
        // clang-format off
        arrange("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
                "('" + std::string{id} + "', '" + std::string{home_id} + "', '" + std::string{name} + "', "
                "'" + std::string{kind} + "', " + std::string{group} + ", " + std::string{preset} + ")");
        // clang-format on
    }

    // The account "a0...", a posted transaction "f0..." and its entry "f1...", with
    // one split "f2..." in the category.
    void store_split(const std::string& category_id) {
        // The batch goes from parent to child: account, transaction, entry, split, as each later
        // row names an earlier one. Entry and split both carry -1000, so the one split covers the
        // whole entry. The ids are fixed, so a second call in the same test would insert the same
        // ids again.
        const std::string h{home_id};
        // clang-format off
        arrange("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('a0000000-0000-4000-8000-000000000000', '" + h + "', 'Main', 'checking', 'EUR');"
                "INSERT INTO transactions (id, household_id, transaction_date, status, label) VALUES "
                "('f0000000-0000-4000-8000-000000000000', '" + h + "', '2024-03-10', 'posted', 'Shop');"
                "INSERT INTO transaction_entries VALUES "
                "('f1000000-0000-4000-8000-000000000000', 'f0000000-0000-4000-8000-000000000000', "
                "'a0000000-0000-4000-8000-000000000000', -1000, 'EUR');"
                "INSERT INTO transaction_splits VALUES "
                "('f2000000-0000-4000-8000-000000000000', "
                "'f1000000-0000-4000-8000-000000000000', '" + category_id + "', -1000, 'EUR');");
        // clang-format on
    }

    // Returns the Result unopened, so that tests can look at the error as well as the value. It
    // dereferences household, which holds a value from SetUp on.
    Result<std::vector<Category>> list() { return category_repository::list_categories(*database, *household); }

    // Every stored column of every category, to tell that a failed write changed nothing.
    std::vector<std::vector<std::string>> table() {
        // The order by id makes two snapshots comparable row by row. An SQL NULL comes back as the
        // text "NULL", which is what the expected rows spell out.
        return raw->rows("SELECT id, household_id, name, kind, group_name, preset_key FROM categories ORDER BY id");
    }

    // Empty until SetUp fills it through the domain's factory.
    std::optional<domain::Household> household;
};

// Joins each name with the first two characters of its id, so that equal names stay
// distinguishable: "Loyer" with an id starting 30 gives "Loyer 30". Ids within one test therefore
// have to differ in those two characters.
std::vector<std::string> names_of(const std::vector<Category>& categories) {
    std::vector<std::string> names;
    for (const auto& c : categories) names.push_back(c.name() + " " + c.id().to_string().substr(0, 2));
    return names;
}

TEST_F(CategoryRepositoryTest, ListsWithoutGroupFirstThenByGroupNameAndId) {
    // An empty table is an empty list, not an error.
    EXPECT_EQ(list().value(), std::vector<Category>{});

    // The group outranks both name and id. Alimentation has a smaller name and a smaller id than
    // Eau, yet comes last, because its group "b" follows "a"; Loyer has no group and comes first.
    store("30000000-0000-4000-8000-000000000000", "Loyer");
    store("10000000-0000-4000-8000-000000000000", "Alimentation", "expense", "'b'");
    store("20000000-0000-4000-8000-000000000000", "Eau", "expense", "'a'");
    EXPECT_EQ(names_of(list().value()), (std::vector<std::string>{"Loyer 30", "Eau 20", "Alimentation 10"}));

    // Byte order, no locale: capitals before small letters, accented letters after
    // "z"; equal names fall back to the id text.
    store("b0000000-0000-4000-8000-000000000000", "loyer");
    store("a0000000-0000-4000-8000-000000000000", "Loyer");
    // In UTF-8 the accented capital starts with byte 0xC3, which is above 0x6C for "l", so this
    // name follows "loyer" instead of standing near "E".
    store("40000000-0000-4000-8000-000000000000", "\xc3\x89nergie");  // "Énergie"
    store("50000000-0000-4000-8000-000000000000", "Zoo");
    // The five categories without a group still come before groups "a" and "b", whatever their
    // names.
    EXPECT_EQ(names_of(list().value()), (std::vector<std::string>{"Loyer 30", "Loyer a0", "Zoo 50", "loyer b0",
                                                                  "\xc3\x89nergie 40", "Eau 20", "Alimentation 10"}));
}

// The four rows cover the four combinations of group and preset key being NULL or set.
TEST_F(CategoryRepositoryTest, ReadsGroupAndPresetKey) {
    store("10000000-0000-4000-8000-000000000000", "Plain", "income");
    store("20000000-0000-4000-8000-000000000000", "Grouped", "expense", "'logement'");
    store("30000000-0000-4000-8000-000000000000", "Preset", "expense", "'logement'", "'logement.loyer'");
    // A preset key means nothing without its group: it is dropped.
    store("40000000-0000-4000-8000-000000000000", "Orphan", "expense", "NULL", "'logement.eau'");

    // Written in list order, not in the order stored: Orphan and Plain have no group and go by
    // name, then Grouped and Preset follow within "logement". Orphan is expected to equal a
    // category that was built with neither group nor key.
    const std::vector<Category> expected{
        category("40000000-0000-4000-8000-000000000000", "Orphan"),
        category("10000000-0000-4000-8000-000000000000", "Plain", CategoryKind::Income),
        category("20000000-0000-4000-8000-000000000000", "Grouped").with_group_name("logement"),
        category("30000000-0000-4000-8000-000000000000", "Preset").with_preset("logement", "logement.loyer"),
    };
    EXPECT_EQ(list().value(), expected);
}

TEST_F(CategoryRepositoryTest, OneUnreadableRowFailsTheWholeList) {
    store("10000000-0000-4000-8000-000000000000", "Good");
    // One damaged row and the error that listing must then give. The name made of a single tab,
    // char(9), passes the decoding of id and kind and is turned down by the domain, whose own
    // error comes through; a bad kind or id gives the repository error.
    struct Case {
        const char* what;
        std::string insert;
        ApplicationError expected;
    };
    // The shared middle of the three statements: it closes the id literal, adds the household and
    // leaves the value list open for name and kind.
    const std::string values = "', '" + std::string{home_id} + "', ";
    // clang-format off
    const std::vector<Case> cases{
        // The schema's trim removes spaces only; the domain's removes every white space.
        {"name of white space only",
         "INSERT INTO categories (id, household_id, name, kind) VALUES "
         "('20000000-0000-4000-8000-000000000000" + values + "char(9), 'expense')",
         DomainError::too_long(DomainError::Kind::InvalidCategoryName, 100)},
        {"unknown kind",
         "INSERT INTO categories (id, household_id, name, kind) VALUES "
         "('20000000-0000-4000-8000-000000000000" + values + "'Bad', 'Expense')",
         repository_error},
        {"id that is no identifier",
         "INSERT INTO categories (id, household_id, name, kind) VALUES "
         "('zzzzzzzz-0000-4000-8000-000000000000" + values + "'Bad', 'expense')",
         repository_error},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The checks are shared by all cases, so a failure message needs the case's name to say
        // which row caused it.
        SCOPED_TRACE(c.what);
        // Damaged rows cannot be written past the schema's checks otherwise.
        arrange("PRAGMA ignore_check_constraints = ON; " + c.insert + "; PRAGMA ignore_check_constraints = OFF");
        // Good is in the table next to the damaged row, so a list that skipped what it cannot read
        // would succeed here with one entry.
        const auto listed = list();
        ASSERT_FALSE(listed);
        EXPECT_EQ(listed.error(), c.expected);
        // Leaves Good alone for the next case; otherwise the earlier damaged row could cause the
        // failure expected of the later one.
        arrange("DELETE FROM categories WHERE name <> 'Good'");
    }
    // With the damaged rows gone the same call works again, so the failures came from them and not
    // from Good.
    EXPECT_EQ(list().value().size(), 1U);
}

TEST_F(CategoryRepositoryTest, InsertWritesEveryFieldAndReportsRefusals) {
    // The outer spaces are removed when the category is created, so the row below holds "Cinéma"
    // and the category read back equals this one.
    const auto plain = category("10000000-0000-4000-8000-000000000000", "  Cinéma  ", CategoryKind::Expense);
    const auto grouped = category("20000000-0000-4000-8000-000000000000", "Salaire", CategoryKind::Income)
                             .with_preset("revenus", "revenus.salaire");
    ASSERT_TRUE(category_repository::insert_category(*database, plain));
    ASSERT_TRUE(category_repository::insert_category(*database, grouped));
    // Reads the columns directly, so that a mistake made alike in writing and reading would still
    // show. default_key stays NULL for both rows, with or without a preset key.
    EXPECT_EQ(raw->rows("SELECT name, kind, group_name, preset_key, default_key FROM categories ORDER BY id"),
              (std::vector<std::vector<std::string>>{{"Cinéma", "expense", "NULL", "NULL", "NULL"},
                                                     {"Salaire", "income", "revenus", "revenus.salaire", "NULL"}}));
    // The other half of the round trip. plain comes first because it has no group, not because it
    // was inserted first.
    EXPECT_EQ(list().value(), (std::vector<Category>{plain, grouped}));

    const auto before = table();
    // Each of these is a valid Category in the domain's eyes; the refusal comes from storage. The
    // second has a new id and reuses the key of Salaire, the third names the household that has no
    // row.
    const std::vector<std::pair<const char*, Category>> refused{
        {"duplicate id", category("10000000-0000-4000-8000-000000000000", "Other")},
        {"preset key already used",
         category("30000000-0000-4000-8000-000000000000", "Paie").with_preset("revenus", "revenus.salaire")},
        {"unknown household",
         Category::create(id_of("30000000-0000-4000-8000-000000000000"), id_of("00000000-0000-4000-8000-0000000000b2"),
                          "Elsewhere", CategoryKind::Expense)
             .value()},
    };
    for (const auto& [what, refused_category] : refused) {
        SCOPED_TRACE(what);
        // The caller gets the same general error for the three causes.
        EXPECT_EQ(category_repository::insert_category(*database, refused_category).error(), repository_error);
    }
    // One comparison after the loop is enough, because a row left behind by any of the refused
    // inserts would still be there.
    EXPECT_EQ(table(), before);

    // Names need not be unique, and several categories may lack a preset key.
    EXPECT_TRUE(
        category_repository::insert_category(*database, category("40000000-0000-4000-8000-000000000000", "Cinéma")));
}

// The id decides what the upsert does. If a stored row has that id and no preset key, the row is
// adopted by receiving the group and key; if there is no such row, the category is inserted as
// new.
TEST_F(CategoryRepositoryTest, PresetUpsertAdoptsAUserCategoryOrAddsANewOne) {
    store("10000000-0000-4000-8000-000000000000", "Mon loyer", "expense", "'old'");
    // The name and kind passed are the catalogue's; an adopted category keeps the user's.
    const auto adopted = category("10000000-0000-4000-8000-000000000000", "Loyer", CategoryKind::Income)
                             .with_preset("logement", "logement.loyer");
    ASSERT_TRUE(category_repository::upsert_preset_category(*database, "logement.loyer", adopted));

    // This category carries a group but no preset key. The key that ends up in the row is the
    // separate argument, "logement.eau".
    const auto added = category("20000000-0000-4000-8000-000000000000", "Eau").with_group_name("logement");
    ASSERT_TRUE(category_repository::upsert_preset_category(*database, "logement.eau", added));

    // The first row keeps "Mon loyer" and expense although "Loyer" and Income were passed, while
    // its group changes from "old" to "logement". The second row did not exist, so its name and
    // kind are those passed.
    EXPECT_EQ(table(), (std::vector<std::vector<std::string>>{
                           {"10000000-0000-4000-8000-000000000000", std::string{home_id}, "Mon loyer", "expense",
                            "logement", "logement.loyer"},
                           {"20000000-0000-4000-8000-000000000000", std::string{home_id}, "Eau", "expense", "logement",
                            "logement.eau"},
                       }));
}

// The first stored row already has a preset key and the second has none, which is enough to make
// both the update and the insert step of the upsert fail.
TEST_F(CategoryRepositoryTest, PresetUpsertThatIsRefusedChangesNothing) {
    store("10000000-0000-4000-8000-000000000000", "Loyer", "expense", "'logement'", "'logement.loyer'");
    store("20000000-0000-4000-8000-000000000000", "Mine", "expense");
    const auto before = table();
    struct Case {
        const char* what;
        std::string_view preset_key;
        Category category;
    };
    // In the second case id 30 is not stored, so the update finds nothing and the insert meets the
    // key held by row 10. In the third case row 20 has no key, so the update does match it, and is
    // itself refused because row 10 holds "logement.loyer".
    const std::vector<Case> cases{
        // Its UPDATE matches nothing, so its INSERT meets the primary key.
        {"id that already has a preset key", "logement.eau",
         category("10000000-0000-4000-8000-000000000000", "Eau").with_group_name("logement")},
        {"new category with a preset key in use", "logement.loyer",
         category("30000000-0000-4000-8000-000000000000", "Loyer bis").with_group_name("logement")},
        {"adoption of a preset key in use", "logement.loyer",
         category("20000000-0000-4000-8000-000000000000", "Mine").with_group_name("logement")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(category_repository::upsert_preset_category(*database, c.preset_key, c.category).error(),
                  repository_error);
        // Compared after every case, since the next one relies on the same two rows being as they
        // were stored.
        EXPECT_EQ(table(), before);
    }
}

// The upsert takes a transaction guard as well as the database. Given a guard it leaves the commit
// to the caller, so it can be one step of a larger change.
TEST_F(CategoryRepositoryTest, PresetUpsertJoinsTheCallersTransaction) {
    const auto added = category("20000000-0000-4000-8000-000000000000", "Eau").with_group_name("logement");
    // Borrowed outside both blocks, so that the connection outlives the two guards that work on
    // it.
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        // The inner block limits the guard's life: it ends at the closing brace without a commit,
        // and that is what rolls the insert back.
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(category_repository::upsert_preset_category(*transaction, "logement.eau", added));
        // Not committed: the caller's rollback takes the category away.
    }
    // Had the upsert committed by itself, the category would be counted here.
    EXPECT_EQ(raw->value("SELECT count(*) FROM categories"), "0");
    {
        // The same category with the same id goes in again without a clash, because the first
        // attempt left no row.
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(category_repository::upsert_preset_category(*transaction, "logement.eau", added));
        // Without this call the second block would end like the first and the last check would
        // find no row.
        ASSERT_TRUE(transaction->commit());
    }
    EXPECT_EQ(raw->value("SELECT preset_key FROM categories"), "logement.eau");
}

// Adds nothing to the fixture; it gives the test below a suite name of its own.
class CategoryInUseTest : public CategoryRepositoryTest {};

// Stores all the references first, then puts the same questions to each id: is it in use, may it
// be renamed, may its kind change. Each of c1 to c8 has a single way of being referenced, so
// overlooking one table makes exactly that id fail.
TEST_F(CategoryInUseTest, EveryKindOfReferenceCountsButRules) {
    // One category per way of being referenced (ids c1 to c8), one named only by
    // a rule, one named by nothing.
    auto cat = [](int n) { return "c" + std::to_string(n) + "000000-0000-4000-8000-000000000000"; };
    // Category 7 alone is income; the rename and the kind change in the loop below have to allow
    // for it.
    for (int n = 1; n <= 8; ++n) store(cat(n), "Cat " + std::to_string(n), n == 7 ? "income" : "expense");
    // c5 heads its own group: the group line's key is its id.
    arrange("UPDATE categories SET group_name = id WHERE id = '" + cat(5) + "'");
    store("d0000000-0000-4000-8000-000000000000", "Rule only");
    store("e0000000-0000-4000-8000-000000000000", "Unused");
    const std::string h{home_id};
    // Has to run before the batch below, because it also stores the account "a0..." that the
    // recurring rules name.
    store_split(cat(1));
    // clang-format off
    arrange("INSERT INTO budgets VALUES ('b0000000-0000-4000-8000-000000000000', '" + h + "', 2024, 3);"
            "INSERT INTO budget_lines VALUES "
            "('b1000000-0000-4000-8000-000000000000', "
            "'b0000000-0000-4000-8000-000000000000', '" + cat(2) + "', 100, 'EUR');"
            "INSERT INTO budget_group_lines VALUES "
            "('b2000000-0000-4000-8000-000000000000', "
            "'b0000000-0000-4000-8000-000000000000', '" + cat(5) + "', 100, 'EUR');"
            "INSERT INTO recurring_rules (id, household_id, account_id, label, "
            "amount_minor, currency_code, category_id, frequency, start_date, active) VALUES "
            "('90000000-0000-4000-8000-000000000000', '" + h + "', 'a0000000-0000-4000-8000-000000000000', "
            "'Rent', -500, 'EUR', '" + cat(3) + "', 'monthly', '2024-01-01', 1);"
            "INSERT INTO recurring_rules (id, household_id, account_id, label, "
            "amount_minor, currency_code, category_id, frequency, start_date, active) VALUES "
            "('91000000-0000-4000-8000-000000000000', '" + h + "', "
            "'a0000000-0000-4000-8000-000000000000', 'Pay', 500, 'EUR', NULL, 'monthly', '2024-01-01', 1);"
            "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, "
            "account_id, label, amount_minor, currency_code, category_id, frequency, active) VALUES "
            "('92000000-0000-4000-8000-000000000000', '91000000-0000-4000-8000-000000000000', '2024-01-01', "
            "'standard', 'a0000000-0000-4000-8000-000000000000', 'Pay', 500, 'EUR', '" + cat(7) + "', 'monthly', 1);"
            "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
            "('d1000000-0000-4000-8000-000000000000', '" + h + "', 'LOYER', 'd0000000-0000-4000-8000-000000000000');");
    // The mortgage classification tables hang off a posting; only the category
    // columns matter to the test, so the posting is left out.
    arrange("PRAGMA foreign_keys = OFF;"
            "INSERT INTO mortgage_payment_categories VALUES ('f9000000-0000-4000-8000-000000000000', '" + cat(4) + "');"
            "INSERT INTO mortgage_payment_category_changes VALUES "
            "('f8000000-0000-4000-8000-000000000000', 'f9000000-0000-4000-8000-000000000000', "
            "'" + cat(6) + "', '" + cat(8) + "', CURRENT_TIMESTAMP);"
            "PRAGMA foreign_keys = ON;");
    // clang-format on

    const std::vector<std::pair<std::string, bool>> cases{
        {cat(1), true},                                   // a split
        {cat(2), true},                                   // a budget line
        {cat(3), true},                                   // a recurring rule
        {cat(7), true},                                   // a recurring rule revision only
        {cat(4), true},                                   // a mortgage payment classification
        {cat(6), true},                                   // the old category of a classification change
        {cat(8), true},                                   // the new category of a classification change
        {cat(5), true},                                   // the key of a group line, with no line or split naming it
        {"d0000000-0000-4000-8000-000000000000", false},  // only a categorisation rule
        {"e0000000-0000-4000-8000-000000000000", false},
        {"e1000000-0000-4000-8000-000000000000", false},  // no such category
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(category_repository::is_category_in_use(*database, id_of(id)).value(), expected);
        // Asked as a main category (its group key is its id), the answer is the same.
        EXPECT_EQ(category_repository::is_category_referenced(*database, id_of(id), id).value(), expected);
        // A kind change waits until nothing names the category; a rename never does.
        auto same = category_repository::find_category_protection(*database, id_of(id), id_of(home_id)).value();
        // The id without a row has no protection to find, and nothing to update either, so the
        // remaining checks do not apply to it.
        if (!same) continue;
        // Repeats the stored kind, income for c7 and expense for the others, so that this is a
        // pure rename and matches one row even where the category is referenced.
        const auto stored = Category::create(id_of(id), id_of(home_id), "Renamed",
                                             id == cat(7) ? CategoryKind::Income : CategoryKind::Expense);
        EXPECT_EQ(category_repository::update_category(*database, *stored).value(), 1);
        // The opposite kind of what is stored. For a referenced category this is no error: the
        // update matches no row and reports 0. For the unused one and the one named just by a rule
        // it reports 1.
        const auto retyped = Category::create(id_of(id), id_of(home_id), "Retyped",
                                              id == cat(7) ? CategoryKind::Expense : CategoryKind::Income);
        EXPECT_EQ(category_repository::update_category(*database, *retyped).value(), expected ? 0 : 1);
    }
    // Not a main category: the group line keyed by its id does not budget it.
    EXPECT_FALSE(category_repository::is_category_referenced(*database, id_of(cat(5)), "").value());
    // The group key asked about is the argument, not what the row holds: c5 still has its own id
    // as group_name, yet with "" or "Maison" the group line is not found and nothing else refers
    // to c5.
    EXPECT_FALSE(category_repository::is_category_referenced(*database, id_of(cat(5)), "Maison").value());
}

TEST_F(CategoryRepositoryTest, UpdateWritesNameAndKindOfTheHouseholdsRowOnly) {
    store("10000000-0000-4000-8000-000000000000", "Food", "expense", "'Maison'", "'maison.food'");
    // This object has neither group nor preset key, so an update that wrote all its fields would
    // clear both columns.
    const auto renamed = Category::create(id_of("10000000-0000-4000-8000-000000000000"), id_of(home_id), "Groceries",
                                          CategoryKind::Income);
    EXPECT_EQ(category_repository::update_category(*database, *renamed).value(), 1);
    // Group and preset keys stay as stored.
    EXPECT_EQ(table(),
              (std::vector<std::vector<std::string>>{{"10000000-0000-4000-8000-000000000000", std::string{home_id},
                                                      "Groceries", "income", "Maison", "maison.food"}}));
    // The right id under the wrong household. The household is part of the match, so the row is
    // left alone and the count is 0, not an error.
    const auto elsewhere =
        Category::create(id_of("10000000-0000-4000-8000-000000000000"), id_of("00000000-0000-4000-8000-0000000000b2"),
                         "Other", CategoryKind::Income);
    EXPECT_EQ(category_repository::update_category(*database, *elsewhere).value(), 0);
}

TEST_F(CategoryRepositoryTest, ProtectionSubcategoriesAndDeletion) {
    const std::string main = "10000000-0000-4000-8000-000000000000";
    const std::string sub = "20000000-0000-4000-8000-000000000000";
    const std::string preset = "30000000-0000-4000-8000-000000000000";
    // A main category has its own id as group_name and its subcategories have the main one's id
    // there. The built-in row uses a text key instead, and no other row shares it.
    store(main, "Maison", "expense", "'" + main + "'");
    store(sub, "Jardin", "expense", "'" + main + "'");
    store(preset, "Eau", "expense", "'Logement'", "'logement.eau'");

    using category_repository::CategoryProtection;
    // The pair holds the preset key and then the group name. A custom category has no key, which
    // is what separates it from the built-in row checked next.
    EXPECT_EQ(category_repository::find_category_protection(*database, id_of(main), id_of(home_id)).value(),
              (CategoryProtection{std::nullopt, main}));
    EXPECT_EQ(category_repository::find_category_protection(*database, id_of(preset), id_of(home_id)).value(),
              (CategoryProtection{"logement.eau", "Logement"}));
    // Looked up under another household, the row is simply not found: the call succeeds with an
    // empty optional.
    EXPECT_EQ(category_repository::find_category_protection(*database, id_of(main),
                                                            id_of("00000000-0000-4000-8000-0000000000b2"))
                  .value(),
              std::nullopt);
    // The last argument is the category to leave out of the search. Without main itself there is
    // still sub in the group.
    EXPECT_TRUE(category_repository::has_subcategories(*database, id_of(home_id), main, id_of(main)).value());
    // The main category is of its own group: seen from the subcategory, it counts.
    EXPECT_TRUE(category_repository::has_subcategories(*database, id_of(home_id), main, id_of(sub)).value());
    // The built-in row is the single member of "Logement", and once it is left out nothing
    // remains.
    EXPECT_FALSE(category_repository::has_subcategories(*database, id_of(home_id), "Logement", id_of(preset)).value());

    // A built-in row is never removed.
    EXPECT_EQ(category_repository::delete_custom_category(*database, id_of(preset), id_of(home_id)).value(), 0);
    // A split still naming it: the schema's refusal is told apart.
    store_split(sub);
    // Confirms the setup, since the refusal below means something only if a split really names the
    // subcategory.
    EXPECT_EQ(raw->value("SELECT count(*) FROM transaction_splits"), "1");
    const auto refused = category_repository::delete_custom_category(*database, id_of(sub), id_of(home_id));
    EXPECT_EQ(error_of(refused), ApplicationError{ApplicationError::Kind::CategoryInUse});
    arrange("DELETE FROM transaction_splits");
    // The split was the one obstacle: with it gone the same call removes the row and reports 1.
    EXPECT_EQ(category_repository::delete_custom_category(*database, id_of(sub), id_of(home_id)).value(), 1);
    // The row is already gone, so a repeated delete reports 0, the same answer as for the built-in
    // row.
    EXPECT_EQ(category_repository::delete_custom_category(*database, id_of(sub), id_of(home_id)).value(), 0);
    // Main is now alone in its group, and it is left out of its own search.
    EXPECT_FALSE(category_repository::has_subcategories(*database, id_of(home_id), main, id_of(main)).value());
    // Main and the built-in row remain, which also shows that the earlier delete of the built-in
    // row removed nothing.
    EXPECT_EQ(raw->value("SELECT count(*) FROM categories"), "2");
}

TEST_F(CategoryRepositoryTest, StorageFailuresAreRepository) {
    // With the pool closed no call can get a connection, so a read, a check and a write fail
    // alike. The ids passed need only be well formed; home_id is not the id of a category.
    database->close_pool();
    EXPECT_EQ(list().error(), repository_error);
    EXPECT_EQ(category_repository::is_category_in_use(*database, id_of(home_id)).error(), repository_error);
    EXPECT_EQ(category_repository::upsert_preset_category(
                  *database, "x.y", category("10000000-0000-4000-8000-000000000000", "X").with_group_name("x"))
                  .error(),
              repository_error);
}

}  // namespace
}  // namespace quillmoor::storage
