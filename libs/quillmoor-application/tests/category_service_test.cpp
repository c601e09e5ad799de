/*
 * Checks how category labels become slugs and preset keys, what the built-in catalogue holds, and
 * how that catalogue is merged into a household's stored categories. The first tests call
 * functions on literals, while those on the CategoryServiceTest fixture work on a database that
 * starts with one household. The slug ties the parts together: preset keys are built from it,
 * lists are ordered by it, and a user's category is matched to a catalogue entry by slug and kind.
 * The counts 118 and 22 recur across tests, so a change to the catalogue has to update them
 * together.
 */
#include "quillmoor/application/category_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application {
namespace {

using domain::Category;
using domain::CategoryKind;
using storage::testing::id;
using storage::testing::with_uuids;

// A run of characters that cannot be kept becomes one underscore, and runs at either end vanish,
// so "  -Été 2024!- " gives "ete_2024". Letters outside the French set count as separators too:
// the ñ of "mañana" gives "ma_ana". Text with nothing to keep gives an empty slug.
TEST(CategorySlug, BuildsLowerCaseWordsJoinedByOneUnderscore) {
    struct Case {
        std::string_view text;
        std::string_view slug;
    };
    const Case cases[] = {
        {"Crédits et emprunts", "credits_et_emprunts"},
        {"Remb. prêt immobilier", "remb_pret_immobilier"},
        {"Bricolage / Outils", "bricolage_outils"},
        {"  -Été 2024!- ", "ete_2024"},
        {"ÉLECTRICITÉ", "electricite"},
        {"à â ä ç è é ê ë î ï ô ö ù û ü", "a_a_a_c_e_e_e_e_i_i_o_o_u_u_u"},
        {"mañana", "ma_ana"},
        {"Straße", "stra_e"},
        {"cáfe", "c_fe"},
        {"a__b", "a_b"},
        {"?!.,", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(category_service::category_slug(c.text), c.slug) << c.text;
}

// Unlike the slug, this folding keeps case, drops separators without leaving an underscore, and
// leaves letters such as ñ, á and ß as they are. "Débit 2024" becomes "Debit2024" here, where the
// slug would be "debit_2024".
TEST(FoldAlphanumeric, KeepsLettersAndDigitsAndFoldsFrenchAccents) {
    struct Case {
        std::string_view text;
        std::string_view folded;
    };
    const Case cases[] = {
        {"date d'opération", "datedoperation"},
        {"montant signé", "montantsigne"},
        {"mañana á ß", "mañanaáß"},
        {"Débit 2024", "Debit2024"},
        {"--- ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fold_alphanumeric(c.text), c.folded) << c.text;
}

TEST(DefaultCatalogue, HoldsTheBuiltInGroupsAndCategories) {
    const auto& catalogue = category_service::default_catalogue();
    ASSERT_EQ(catalogue.size(), 118U);

    // Sets drop duplicates, so a key count equal to the catalogue's size proves that no two
    // entries share a preset key.
    std::set<std::string> groups;
    std::set<std::string> keys;
    for (const auto& entry : catalogue) {
        groups.insert(entry.group_label);
        keys.insert(entry.preset_key);
        // The key is the group's slug, a dot and the label's slug. Rewording a group or label can
        // therefore change its key, and rows stored under the old key would no longer match the
        // entry.
        EXPECT_EQ(entry.preset_key, category_service::category_slug(entry.group_label) + "." +
                                        category_service::category_slug(entry.label));
    }
    EXPECT_EQ(groups.size(), 22U);
    EXPECT_EQ(keys.size(), 118U);

    EXPECT_EQ(catalogue.front(), (CatalogueEntry{"Abonnement/factures", "Assurance habitation",
                                                 "abonnement_factures.assurance_habitation", CategoryKind::Expense}));
    EXPECT_EQ(catalogue[10], (CatalogueEntry{"Abonnement/factures", "Remb. prêt immobilier",
                                             "abonnement_factures.remb_pret_immobilier", CategoryKind::Expense}));
    EXPECT_EQ(catalogue.back(), (CatalogueEntry{"Vacances", "Voyage", "vacances.voyage", CategoryKind::Expense}));
    EXPECT_TRUE(keys.contains("credits_et_emprunts.credit_immobilier"));
    EXPECT_TRUE(keys.contains("impots.impots_sur_le_revenuannee_prec"));

    // The key must exist in the catalogue, because the found entry is read at once.
    const auto kind_of = [&](std::string_view key) {
        return std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& e) { return e.preset_key == key; })
            ->kind;
    };
    // The label slug "jeux" occurs in two groups with different kinds, so a label alone does not
    // identify an entry.
    EXPECT_EQ(kind_of("autres_revenus.jeux"), CategoryKind::Income);
    EXPECT_EQ(kind_of("loisirs_culture_sport.jeux"), CategoryKind::Expense);
    EXPECT_EQ(kind_of("traitements_et_salaires.salaire_net"), CategoryKind::Income);
}

// Without a group argument the category stays ungrouped. The values must satisfy Category::create,
// since its result is unwrapped directly.
Category category(std::string_view name, std::string_view id_name, CategoryKind kind,
                  std::optional<std::string> group = std::nullopt) {
    Category c = Category::create(id(id_name), id("home"), name, kind).value();
    return group ? c.with_group_name(*group) : c;
}

// The ungrouped "y" adds nothing, and "C" appears once although two categories carry it. Names are
// compared exactly, so "C" and "c" stay separate groups even though both have the slug "c".
TEST(GroupCategories, ListsEachGroupOnceOrderedBySlug) {
    const std::vector<Category> categories = {
        category("x", "c1", CategoryKind::Expense, "C"), category("y", "c2", CategoryKind::Expense),
        category("z", "c3", CategoryKind::Income, "b"),  category("w", "c4", CategoryKind::Expense, "C"),
        category("v", "c5", CategoryKind::Expense, "c"),
    };
    const auto groups = category_service::group_categories(categories);
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(*groups, (std::vector<CategoryGroup>{
                           {"b", CategoryKind::Income}, {"C", CategoryKind::Expense}, {"c", CategoryKind::Expense}}));
}

// A group takes its kind from its categories, so mixed kinds under one name leave no single answer
// and the call fails as a whole.
TEST(GroupCategories, RefusesTwoKindsUnderOneGroupName) {
    const std::vector<Category> categories = {
        category("x", "c1", CategoryKind::Expense, "Maison"),
        category("y", "c2", CategoryKind::Income, "Maison"),
    };
    EXPECT_EQ(category_service::group_categories(categories).error(),
              ApplicationError{ApplicationError::Kind::CategoryGroupKindConflict});
}

class CategoryServiceTest : public storage::testing::RepositoryTest {
protected:
    void SetUp() override {
        // The base class sets up first, because arrange relies on what it provides.
        RepositoryTest::SetUp();
        arrange(with_uuids("INSERT INTO households (id, name) VALUES (@home, 'Home')"));
    }

    // The name and kind are quoted here, but the group is inserted as raw SQL, so callers pass 'C'
    // with its own quotes or leave the default NULL. No preset key is set, which makes the row a
    // user's own category.
    void store(std::string_view id_name, std::string_view name, std::string_view kind,
               std::string_view group = "NULL") {
        // clang-format off
        arrange(with_uuids("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                           "(@" + std::string{id_name} + ", @home, '" + std::string{name} + "', "
                           "'" + std::string{kind} + "', " + std::string{group} + ")"));
        // clang-format on
    }

    std::string count(std::string_view where) {
        return raw->value("SELECT count(*) FROM categories WHERE " + std::string{where});
    }
};

// Slugs decide the order at both levels. Plain byte order would put group "C" before "b" and
// "Zèbre" before "abeille"; by slug, "b" comes before "c" and "abeille" before "zebre". Ungrouped
// categories follow the grouped ones.
TEST_F(CategoryServiceTest, ListsGroupedCategoriesFirstBySlugs) {
    store("c1", "Zèbre", "expense", "'C'");
    store("c2", "Alpha", "expense", "'b'");
    store("c3", "Sans groupe", "income");
    store("c4", "abeille", "expense", "'C'");
    const auto listed = category_service::list_categories(*database);
    ASSERT_TRUE(listed.has_value());
    std::vector<std::string> names;
    for (const auto& c : *listed) names.push_back(c.name());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "abeille", "Zèbre", "Sans groupe"}));
}

TEST_F(CategoryServiceTest, NoHouseholdIsHouseholdNotFound) {
    arrange("DELETE FROM households");
    const ApplicationError not_found{ApplicationError::Kind::HouseholdNotFound};
    EXPECT_EQ(category_service::list_categories(*database).error(), not_found);
    EXPECT_EQ(category_service::ensure_preset_categories(*database).error(), not_found);
}

TEST_F(CategoryServiceTest, NewHouseholdReceivesTheWholeCatalogueOnce) {
    const auto first = category_service::ensure_preset_categories(*database);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), 118U);
    EXPECT_EQ(count("preset_key IS NOT NULL"), "118");
    EXPECT_EQ(raw->value("SELECT count(DISTINCT group_name) FROM categories"), "22");
    EXPECT_EQ(raw->value("SELECT name || '|' || kind || '|' || group_name FROM categories "
                         "WHERE preset_key = 'credits_et_emprunts.credit_immobilier'"),
              "Crédit immobilier|expense|Crédits et emprunts");

    // Ids are part of the snapshot, so a second run that deleted and recreated the rows would fail
    // here even if it gave the same names and keys.
    const auto before = raw->rows("SELECT id, name, kind, group_name, preset_key FROM categories ORDER BY id");
    const auto second = category_service::ensure_preset_categories(*database);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->size(), 118U);
    EXPECT_EQ(raw->rows("SELECT id, name, kind, group_name, preset_key FROM categories ORDER BY id"), before);
}

// An adopted row keeps its id and name and gains the entry's group and key. Two adoptions replace
// two insertions, so the total stays 118. The income "Jeux" takes only the income entry, and the
// expense entry of that label gets a new row.
TEST_F(CategoryServiceTest, LoneUserCategoryOfSameSlugAndKindAdoptsItsEntry) {
    store("electricite", "Electricite", "expense");
    store("jeux", "Jeux", "income");
    const auto merged = category_service::ensure_preset_categories(*database);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->size(), 118U);
    // The adopted row comes first, ahead of "Assurance habitation" from the same group, so this
    // result does not follow the order of list_categories.
    EXPECT_EQ(merged->front().preset_key(), "abonnement_factures.electricite");
    EXPECT_EQ(merged->front().name(), "Electricite");

    EXPECT_EQ(raw->value(with_uuids("SELECT name || '|' || group_name || '|' || preset_key FROM categories "
                                    "WHERE id = @electricite")),
              "Electricite|Abonnement/factures|abonnement_factures.electricite");
    EXPECT_EQ(count("name = 'Électricité'"), "0");
    EXPECT_EQ(raw->value(with_uuids("SELECT preset_key FROM categories WHERE id = @jeux")), "autres_revenus.jeux");
    EXPECT_EQ(count("preset_key = 'loisirs_culture_sport.jeux' AND name = 'Jeux'"), "1");
}

// None of the five rows is adopted: "eau" and "EAU!" share one slug, "Frais de garde" is a label
// of two catalogue entries, "Crédit immobilier" is left alone despite its matching slug and kind,
// and "Pharmacie" has the other kind. The full catalogue is added beside them, giving 118 + 5 =
// 123.
TEST_F(CategoryServiceTest, AmbiguousOrRepeatedOrProtectedLabelsGetNewCategories) {
    store("eau1", "eau", "expense");
    store("eau2", "EAU!", "expense");
    store("garde", "Frais de garde", "expense");
    store("credit", "Crédit immobilier", "expense");
    store("pharmacie", "Pharmacie", "income");
    const auto merged = category_service::ensure_preset_categories(*database);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->size(), 123U);

    EXPECT_EQ(count("preset_key IS NULL"), "5");
    EXPECT_EQ(count("name = 'Eau' AND preset_key = 'abonnement_factures.eau'"), "1");
    EXPECT_EQ(count("name = 'Frais de garde' AND preset_key IS NOT NULL"), "2");
    EXPECT_EQ(count("name = 'Crédit immobilier' AND preset_key = 'credits_et_emprunts.credit_immobilier'"), "1");
    EXPECT_EQ(count("name = 'Pharmacie' AND preset_key = 'sante.pharmacie' AND kind = 'expense'"), "1");
}

// A stored key settles the matter whatever the row's name or group, so "Mon eau" stays as the user
// has it and only the other 117 entries are added.
TEST_F(CategoryServiceTest, KeysAlreadyPresentAreSkipped) {
    arrange(
        with_uuids("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) "
                   "VALUES (@mine, @home, 'Mon eau', 'expense', 'Maison', 'abonnement_factures.eau')"));
    const auto merged = category_service::ensure_preset_categories(*database);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->size(), 118U);
    EXPECT_EQ(count("preset_key = 'abonnement_factures.eau'"), "1");
    EXPECT_EQ(count("name = 'Eau'"), "0");
}

}  // namespace
}  // namespace quillmoor::application
