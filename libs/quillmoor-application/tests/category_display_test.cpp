// Category names, group names and the display order in the five UI languages.

#include "quillmoor/application/category_display.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "quillmoor/application/category_service.hpp"
#include "quillmoor/testing/repository_support.hpp"

namespace quillmoor::application {
namespace {

namespace cd = category_display;
using domain::Category;
using domain::CategoryKind;
using domain::Language;
using storage::testing::id;

// The id is seeded with the name followed by the group, so one name in two groups gives two seeds.
// Without a group the seed is the name alone, the same one main_category uses: user("Maison") and
// main_category("Maison") would share an id.
Category user(std::string_view name, std::optional<std::string> group = std::nullopt,
              CategoryKind kind = CategoryKind::Expense) {
    // The result is dereferenced unchecked, so callers must pass a name that create accepts.
    Category c = *Category::create(id(std::string{name} + group.value_or("")), id("home"), name, kind);
    return group ? c.with_group_name(*group) : c;
}
// The id is seeded with the preset key alone, whatever the name and group. Two categories made
// with one preset therefore share an id, which the group name test below relies on.
Category built_in(std::string_view name, std::string group, std::string preset) {
    return Category::create(id(preset), id("home"), name, CategoryKind::Expense)->with_preset(group, preset);
}
// A main category heading its own group.
Category main_category(std::string_view name) {
    // Made without a group first, because its group key is the text of its own id, which exists
    // only once the category does.
    Category c = *Category::create(id(name), id("home"), name, CategoryKind::Expense);
    return c.with_group_name(c.id().to_string());
}
// The link to the main category is its id text held as group key; no pointer or list ties the two
// together.
Category under(const Category& main, std::string_view name) { return user(name, main.id().to_string()); }

// Reads the stored names, so the expected lists below stay in French even where the order comes
// from German names.
std::vector<std::string> names(const std::vector<Category>& categories) {
    std::vector<std::string> out;
    for (const auto& c : categories) out.push_back(c.name());
    return out;
}

TEST(PresetTranslation, CoversTheWholeCatalogueUnderItsFrenchNames) {
    std::set<std::string> groups;
    for (const CatalogueEntry& entry : category_service::default_catalogue()) {
        SCOPED_TRACE(entry.preset_key);
        for (const Language language : domain::every_language) {
            // Asserted rather than expected: the lines below dereference the optional, so the test
            // must stop here if the key has no entry.
            const auto line = cd::preset_category_translation(entry.preset_key, language);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->french, entry.label);
            EXPECT_FALSE(line->localized.empty());
            // Groups have no key of their own in the catalogue. They are looked up by their French
            // label behind a "group:" prefix, as in "group:Crédits et emprunts".
            const auto group = cd::preset_category_translation("group:" + entry.group_label, language);
            ASSERT_TRUE(group);
            EXPECT_EQ(group->french, entry.group_label);
        }
        groups.insert(entry.group_label);
    }
    // The set drops repeated labels, so this counts distinct groups and not catalogue entries.
    EXPECT_EQ(groups.size(), 22U);
    // The part of a key before its dot is not a key: "alimentation.epicerie" is found,
    // "alimentation" is not.
    EXPECT_EQ(cd::preset_category_translation("alimentation", Language::English), std::nullopt);
    EXPECT_EQ(cd::preset_category_translation("", Language::English), std::nullopt);
}

TEST(PresetTranslation, GivesEachLanguagesName) {
    // The names are picked by language_index, so their order must follow the indices: for the
    // mortgage case index 1 gives "Mortgage" and index 4 "Immobilienkredit".
    struct Case {
        std::string key;
        std::array<std::string, 5> names;  // French as shown, then English, Spanish, Portuguese, German
        std::string stored = "";           // the stored French name, when it is not the one shown
    };
    const std::vector<Case> cases{
        {"group:Abonnement/factures",
         {"Abonnement/factures", "Subscriptions and bills", "Suscripciones y facturas", "Subscrições e faturas",
          "Abonnements und Rechnungen"}},
        {"group:Crédits et emprunts",
         {"Crédits et emprunts", "Loans and borrowing", "Créditos y préstamos", "Créditos e empréstimos",
          "Kredite und Darlehen"}},
        {"credits_et_emprunts.credit_immobilier",
         {"Crédit immobilier", "Mortgage", "Crédito hipotecario", "Crédito à habitação", "Immobilienkredit"}},
        {"alimentation.epicerie", {"Épicerie", "Groceries", "Comestibles", "Mercearia", "Lebensmitteleinkäufe"}},
        // Stored without its space; shown as a French reader writes it.
        {"impots.impots_sur_le_revenuannee_prec",
         {"Impôts sur le revenu (année préc.)", "Previous-year income tax", "Impuesto sobre la renta del año anterior",
          "Imposto sobre o rendimento do ano anterior", "Einkommensteuer des Vorjahres"},
         "Impôts sur le revenuAnnée préc."},
    };
    for (const auto& c : cases) {
        // An empty stored name means that the shown French name is also the stored one. Only the
        // income tax case sets it, where the two spellings differ.
        const std::string& stored = c.stored.empty() ? c.names[0] : c.stored;
        for (const Language language : domain::every_language) {
            SCOPED_TRACE(c.key + " " + std::to_string(domain::language_index(language)));
            EXPECT_EQ(
                cd::preset_category_translation(c.key, language),
                (cd::PresetTranslation{stored, c.names[static_cast<std::size_t>(domain::language_index(language))]}));
        }
        // German has index 4, so 5 is the first index past the end and -1 the first before the
        // start. Both give the French name as it is shown, not as it is stored.
        EXPECT_EQ(cd::preset_category_translation(c.key, domain::language_from_index(5))->localized, c.names[0]);
        EXPECT_EQ(cd::preset_category_translation(c.key, domain::language_from_index(-1))->localized, c.names[0]);
    }
    // The category keeps its stored name and key, and shows the written form.
    const Category tax = built_in("Impôts sur le revenuAnnée préc.", "Impôts", "impots.impots_sur_le_revenuannee_prec");
    // The category counts as not renamed because its name equals the stored French form. Compared
    // with the shown form it would look renamed, and the raw stored text would come back in each
    // language.
    EXPECT_EQ(cd::category_display_name(tax, Language::French), "Impôts sur le revenu (année préc.)");
    EXPECT_EQ(cd::category_display_name(tax, Language::Spanish), "Impuesto sobre la renta del año anterior");
    EXPECT_EQ(tax.name(), "Impôts sur le revenuAnnée préc.");
}

// Translation needs a preset key that the table holds and a name exactly equal to the stored
// French one. When either fails, the category's own name is shown unchanged.
TEST(CategoryDisplayName, TranslatesABuiltInCategoryOnlyWhileItKeepsItsFrenchName) {
    struct Case {
        std::string name;
        Category category;
        Language language;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"built in", built_in("Épicerie", "Alimentation", "alimentation.epicerie"), Language::English, "Groceries"},
        {"renamed by the user", built_in("Courses", "Alimentation", "alimentation.epicerie"), Language::English,
         "Courses"},
        {"one letter's case differs", built_in("épicerie", "Alimentation", "alimentation.epicerie"), Language::German,
         "épicerie"},
        {"a key the table lacks", built_in("Épicerie", "Alimentation", "alimentation.epiceries"), Language::English,
         "Épicerie"},
        {"no preset", user("Épicerie", "Alimentation"), Language::English, "Épicerie"},
        {"an index beyond German", built_in("Épicerie", "Alimentation", "alimentation.epicerie"),
         domain::language_from_index(7), "Épicerie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cd::category_display_name(c.category, c.language), c.shown);
        // The lists that hold a name and a key without the category read it alike.
        EXPECT_EQ(cd::shown_category_name(c.category.preset_key(), c.category.name(), c.language), c.shown);
    }
}

TEST(GroupDisplayName, ComesFromTheMainCategoryThenTheBuiltInGroupThenTheKey) {
    const Category house = main_category("Maison");
    const Category garden = under(house, "Jardin");
    const Category groceries = built_in("Épicerie", "Alimentation", "alimentation.epicerie");
    // Has a preset key, but its group "Perdu" has neither a main category nor a built-in name, so
    // the group key itself is shown.
    const Category lost = built_in("Truc", "Perdu", "perdu.truc");
    const Category loose = user("Divers");
    const Category keyed = user("Orphelin", "Sans tête");
    const std::vector<Category> all{garden, house, groceries, lost, loose, keyed};

    // The group key is the id of "Maison", found although it stands after "Jardin" in the list. A
    // user's name has no translation, so English shows it as it is.
    EXPECT_EQ(cd::category_group_display_name(garden, all, Language::English), "Maison");
    EXPECT_EQ(cd::category_group_display_name(groceries, all, Language::Spanish), "Alimentación");
    EXPECT_EQ(cd::category_group_display_name(lost, all, Language::English), "Perdu");
    EXPECT_EQ(cd::category_group_display_name(keyed, all, Language::English), "Sans tête");
    const std::array<std::string, 5> custom{"Personnalisées", "Custom", "Personalizadas", "Personalizadas",
                                            "Benutzerdefiniert"};
    // A category without a group falls under a heading of its own, translated like the built-in
    // names.
    for (const Language language : domain::every_language) {
        EXPECT_EQ(cd::category_group_display_name(loose, all, language),
                  custom[static_cast<std::size_t>(domain::language_index(language))]);
    }
    EXPECT_EQ(cd::category_group_display_name(loose, all, domain::language_from_index(9)), "Personnalisées");
    // A built-in main category of its own group is named by its display name.
    const Category root = built_in("Épicerie", groceries.id().to_string(), "alimentation.epicerie");
    // Both categories were built from one preset and so share an id, which makes root's group key
    // its own id. Its preset then gives "Groceries" instead of the stored "Épicerie".
    EXPECT_EQ(cd::group_display_name_by_key(groceries.id().to_string(), {root}, Language::English), "Groceries");
}

TEST(DisplaySortKey, LowerCasesAndFoldsLatinLetters) {
    struct Case {
        std::string text;
        Language language;
        std::string key;
    };
    // Only German spreads an umlaut over two letters: "Ä" becomes "ae" there and "a" in French.
    // "ß" becomes "ss" in English too, while "Æ", "Ø" and Greek letters are lower-cased but not
    // folded.
    const std::vector<Case> cases{
        {"Ärzte", Language::German, "aerzte"},        {"Ärzte", Language::French, "arzte"},
        {"Öl Über", Language::German, "oel ueber"},   {"Öl Über", Language::Portuguese, "ol uber"},
        {"Straße", Language::English, "strasse"},     {"ÀÉÎÕÇÑÝÿ", Language::French, "aeiocnyy"},
        {"Æther Øre", Language::French, "æther øre"}, {"ΣΟΦΙΑ", Language::French, "σοφια"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cd::display_sort_key(c.text, c.language), c.key);
    }
}

TEST(SortByShownNames, OrdersByGroupThenMainThenName) {
    const Category health = main_category("Santé");
    const Category doctors = under(health, "Ärzte");
    const Category pharmacy = under(health, "Apotheke");
    const Category loose = user("Zoo");
    const Category groceries = built_in("Épicerie", "Alimentation", "alimentation.epicerie");
    std::vector<Category> list{doctors, loose, pharmacy, groceries, health};

    auto german = list;
    cd::sort_by_shown_names(german, Language::German);
    // "Zoo" has no group and sorts under "Benutzerdefiniert", ahead of "Santé". Inside that group
    // the main category leads, then "aerzte" precedes "apotheke".
    EXPECT_EQ(names(german), (std::vector<std::string>{"Zoo", "Épicerie", "Santé", "Ärzte", "Apotheke"}));
    auto french = list;
    cd::sort_by_shown_names(french, Language::French);
    // In French the ungrouped heading is "Personnalisées", which falls between "Alimentation" and
    // "Santé". The umlaut now folds to one letter, so "apotheke" precedes "arzte".
    EXPECT_EQ(names(french), (std::vector<std::string>{"Épicerie", "Zoo", "Santé", "Apotheke", "Ärzte"}));
}

TEST(SortByShownNames, GroupsOfOneNameMixAndShortListsStay) {
    const Category first = main_category("Maison");
    // Built by hand instead of through main_category, so that its id is seeded with a text other
    // than its name.
    const Category second = *Category::create(id("other maison"), id("home"), "maison", CategoryKind::Expense);
    const Category second_main = second.with_group_name(second.id().to_string());
    std::vector<Category> list{under(second_main, "Cave"), under(first, "Bureau"), second_main, first};
    cd::sort_by_shown_names(list, Language::French);
    // Both main categories first, then the subcategories of both by name.
    const std::vector<std::string> expected_heads{"Maison", "maison"};
    // Compared as a set: both names fold to "maison", and the test leaves open which of the two
    // comes first.
    EXPECT_EQ(std::set<std::string>({list[0].name(), list[1].name()}),
              std::set<std::string>(expected_heads.begin(), expected_heads.end()));
    // "Bureau" belongs to the first group and "Cave" to the second, yet they follow each other by
    // name, since the groups are compared by shown name and not by key.
    EXPECT_EQ(list[2].name(), "Bureau");
    EXPECT_EQ(list[3].name(), "Cave");

    std::vector<Category> none;
    cd::sort_by_shown_names(none, Language::French);
    EXPECT_TRUE(none.empty());
    // The main category of "Seul" is not in the list, so a group without its head must be accepted
    // here.
    std::vector<Category> one{under(first, "Seul")};
    cd::sort_by_shown_names(one, Language::French);
    EXPECT_EQ(names(one), std::vector<std::string>{"Seul"});
}

}  // namespace
}  // namespace quillmoor::application
