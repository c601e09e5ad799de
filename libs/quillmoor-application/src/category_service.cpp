/*
 * Parses a compiled-in table of preset categories into entries with stable keys, and writes the
 * ones a household lacks into its stored categories. Keys and name comparisons both rest on
 * category_slug, so a change to its folding makes new keys differ from those already stored and
 * alters which user categories are taken for presets. The parsed table is built once and shared by
 * the two functions that write presets. Functions that take an executor start by reading the
 * current household on the connection they are given, and the first failure ends the work and is
 * returned.
 */
#include "quillmoor/application/category_service.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>

#include "quillmoor/application/category_order.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/household_repository.hpp"

namespace quillmoor::application {
namespace {

using domain::Category;
using domain::CategoryKind;

// Level ("1" group, "2" category of the last group), sign ("-" expense, "+"
// income), label. Other screens and services find these by their preset keys, so
// neither the lines nor their order may change.
constexpr std::string_view catalogue_text =
    "1;-;Abonnement/factures\n"
    "2;-;Assurance habitation\n"
    "2;-;Charges\n"
    "2;-;Chauffage\n"
    "2;-;Eau\n"
    "2;-;Électricité\n"
    "2;-;Internet\n"
    "2;-;Loyer\n"
    "2;-;Ménage\n"
    "2;-;Portable\n"
    "2;-;Remb. crédit conso\n"
    "2;-;Remb. prêt immobilier\n"
    "2;-;Salarié à domicile\n"
    "2;-;Service d'entretien\n"
    "2;-;Téléphone\n"
    "2;-;TV/Câble\n"
    "1;-;Alimentation\n"
    "2;-;Café/bar\n"
    "2;-;Épicerie\n"
    "2;-;Restaurant\n"
    "1;-;Animaux domestiques\n"
    "2;-;Alimentation\n"
    "2;-;Fournitures diverses\n"
    "2;-;Frais de garde\n"
    "2;-;Vétérinaire\n"
    "1;-;Auto/moto\n"
    "2;-;Accessoires\n"
    "2;-;Assurance Auto/moto\n"
    "2;-;Carburant\n"
    "2;-;Entretien/réparations\n"
    "2;-;Parking/péage\n"
    "2;-;Remb. de prêt\n"
    "1;-;Crédits et emprunts\n"
    "2;-;Crédit immobilier\n"
    "1;+;Autres revenus\n"
    "2;+;Accident du travail\n"
    "2;+;Allocations de chômage\n"
    "2;+;Allocations familiales\n"
    "2;+;Capital de prêt reçu\n"
    "2;+;Crédit d'impôts\n"
    "2;+;Dons et cadeaux\n"
    "2;+;Héritage\n"
    "2;+;Jeux\n"
    "2;+;Option d'achat d'actions\n"
    "1;-;Divers\n"
    "2;-;Cadeaux\n"
    "2;-;Dons caritatifs\n"
    "2;-;Responsabilité civile\n"
    "2;-;Retrait d'espèces\n"
    "1;-;Enfants\n"
    "2;-;Activité sportive/culturelle\n"
    "2;-;Assurance scolaire\n"
    "2;-;Frais de cantine\n"
    "2;-;Frais de garde\n"
    "2;-;Frais de scolarité\n"
    "2;-;Frais divers\n"
    "2;-;Remb. prêt étudiant\n"
    "1;-;Épargne\n"
    "2;-;Assurancevie\n"
    "2;-;Livrets/Divers\n"
    "1;-;Équipement du logement\n"
    "2;-;Ameublement\n"
    "2;-;Bricolage / Outils\n"
    "2;-;Électroménager\n"
    "2;-;Jardinage\n"
    "2;-;Ordinateur et accessoires\n"
    "2;-;Remb. de crédit équipement\n"
    "2;-;Télévision et accessoires\n"
    "2;-;Travaux / Décoration\n"
    "1;-;Frais bancaires\n"
    "2;-;Agios\n"
    "2;-;Carte de paiement/de crédit\n"
    "2;-;Frais divers\n"
    "2;-;Intérêts versés\n"
    "2;-;Services / Abonnement\n"
    "1;-;Frais professionnels\n"
    "2;-;Non remboursés\n"
    "2;-;Remboursés\n"
    "1;-;Habillement\n"
    "2;-;Accessoires\n"
    "2;-;Chaussures\n"
    "2;-;Vêtements\n"
    "1;-;Impôts\n"
    "2;-;Autres impôts\n"
    "2;-;Cotisations Sécurité sociale\n"
    "2;-;Impôts locaux\n"
    "2;-;Impôts sur le revenu\n"
    "2;-;Impôts sur le revenuAnnée préc.\n"
    "1;-;Loisirs/culture/sport\n"
    "2;-;Achat CD/DVD\n"
    "2;-;Activité sportive\n"
    "2;-;Articles de sport\n"
    "2;-;Cinéma/spectacle\n"
    "2;-;Jeux\n"
    "2;-;Journaux\n"
    "2;-;Livres\n"
    "2;-;Location DVD\n"
    "2;-;Manifestation sportives\n"
    "2;-;Musées/expositions\n"
    "1;+;Placements\n"
    "2;+;Dividendes\n"
    "2;+;Intérêts\n"
    "2;+;Plusvalues\n"
    "2;+;Plusvalues immobilières\n"
    "2;+;Revenus locatifs\n"
    "1;+;Retraite\n"
    "2;+;Pensions\n"
    "2;+;Retraite complémentaire\n"
    "2;+;Régime général\n"
    "1;-;Santé\n"
    "2;-;Complémentaire santé\n"
    "2;-;Dentiste\n"
    "2;-;Hôpital\n"
    "2;-;Kinésithérapeute\n"
    "2;-;Médecin\n"
    "2;-;Oculiste\n"
    "2;-;Pharmacie\n"
    "1;-;Soin de la personne\n"
    "2;-;Coiffeur/esthéticienne\n"
    "2;-;Thalasso/remise en forme\n"
    "1;+;Traitements et salaires\n"
    "2;+;Commissions\n"
    "2;+;Contributions employeur\n"
    "2;+;Heures supplémentaires\n"
    "2;+;Primes diverses\n"
    "2;+;Primes résultat\n"
    "2;+;Salaire net\n"
    "1;-;Transport\n"
    "2;-;Avion\n"
    "2;-;Métro/Bus/Train\n"
    "2;-;Taxis\n"
    "1;-;Vacances\n"
    "2;-;Alimentation/restaurant\n"
    "2;-;Assurance voyage\n"
    "2;-;Divers\n"
    "2;-;Excursion/visite\n"
    "2;-;Location de voiture\n"
    "2;-;Logement\n"
    "2;-;Séjours\n"
    "2;-;Voyage\n";

// Its mortgage payment rows look this entry up by key, so a user category of the
// same name must not take it over.

// The catalogue is compiled in; a malformed line is a fault of the program.
[[noreturn]] void catalogue_fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The French accented lower-case letters that fold to a plain one; 0 for others.
char french_base_letter(char32_t cp) noexcept {
    // Upper-case letters are not listed, so a caller that wants 'É' folded must lower it first, as
    // category_slug does. Ligatures such as 'œ' give 0 as well and fall under the caller's own
    // rule for other characters.
    switch (cp) {
    case U'à':
    case U'â':
    case U'ä': return 'a';
    case U'ç': return 'c';
    case U'è':
    case U'é':
    case U'ê':
    case U'ë': return 'e';
    case U'î':
    case U'ï': return 'i';
    case U'ô':
    case U'ö': return 'o';
    case U'ù':
    case U'û':
    case U'ü': return 'u';
    default: return 0;
    }
}

// The first character of the lower-case form of one character.
char32_t lower_first(char32_t cp) {
    // ASCII is settled without building a string: 'A' is 65 and becomes 97, 'a'. Anything else
    // goes through domain::to_lower, which works on text, hence the one-character string. Keeping
    // just the first code point means one input character yields one output character; an empty
    // result falls back to the input.
    if (cp < 0x80) return (cp >= U'A' && cp <= U'Z') ? cp + 32 : cp;
    std::string one;
    domain::append_utf8(one, cp);
    const std::string lowered = domain::to_lower(one);
    if (lowered.empty()) return cp;
    std::size_t pos = 0;
    return domain::next_code_point(lowered, pos);
}

// Walks the table once, carrying the label of the last group line forward. A group line adds no
// entry of its own, so a group exists in the result only through the categories listed under it,
// and a category line must come after its group's line.
std::vector<CatalogueEntry> parse_catalogue() {
    std::vector<CatalogueEntry> entries;
    std::string group_label;
    std::string_view rest = catalogue_text;
    while (!rest.empty()) {
        // A last line without a newline is still read: find gives npos, substr(0, npos) takes the
        // remainder, and rest becomes empty, which ends the loop.
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

        const std::size_t first = line.find(';');
        if (first == std::string_view::npos) catalogue_fault("catalogue level");
        const std::string_view level = line.substr(0, first);
        const std::size_t second = line.find(';', first + 1);
        if (second == std::string_view::npos) catalogue_fault("catalogue sign");
        const std::string_view sign = line.substr(first + 1, second - first - 1);
        const std::string_view label = line.substr(second + 1);

        // The sign is checked on group lines too, although only that of a category line reaches an
        // entry. Both must be kept equal by hand in the table, because group_categories refuses a
        // group that holds two kinds.
        if (sign != "-" && sign != "+") catalogue_fault("internal error: entered unreachable code: catalogue sign");
        if (level == "1") {
            group_label = std::string{label};
        } else if (level == "2") {
            // The key joins both slugs with a dot, a character category_slug cannot produce, so
            // the two parts stay distinguishable. "Café/bar" under "Alimentation" gets
            // "alimentation.cafe_bar". Including the group keeps labels used in several groups,
            // such as "Frais divers", apart.
            entries.push_back(CatalogueEntry{
                group_label, std::string{label},
                category_service::category_slug(group_label) + "." + category_service::category_slug(label),
                sign == "-" ? CategoryKind::Expense : CategoryKind::Income});
        } else {
            catalogue_fault("internal error: entered unreachable code: catalogue level");
        }
    }
    return entries;
}

}  // namespace

// Drops everything that is neither letter nor digit without leaving a mark, where category_slug
// would leave '_': "café/bar" becomes "cafebar" here. Letters outside the French list are kept in
// UTF-8, and case is not changed, so text meant to match regardless of case must arrive in lower
// case.
std::string fold_alphanumeric(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = domain::next_code_point(text, pos);
        if (const char base = french_base_letter(cp); base != 0) {
            out += base;
        } else if (domain::is_letter_or_digit(cp)) {
            domain::append_utf8(out, cp);
        }
    }
    return out;
}

namespace category_service {

// Reduces text to a-z, 0-9 and single underscores. Each code point adds at most one byte, so the
// reserved size is enough. Text without a Latin letter or digit gives an empty slug.
std::string category_slug(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = lower_first(domain::next_code_point(text, pos));
        // The character is already lowered at this point, which is what lets the fold table do
        // with lower-case letters alone.
        if (const char base = french_base_letter(cp); base != 0) {
            out += base;
        } else if ((cp >= U'a' && cp <= U'z') || (cp >= U'0' && cp <= U'9')) {
            out += static_cast<char>(cp);
        } else if (!out.empty() && out.back() != '_') {
            // Testing the last character first keeps a separator from opening the slug and merges
            // a run of them into one: in "Travaux / Décoration" the first space writes '_', the
            // slash and second space write nothing, and the result is "travaux_decoration". A
            // separator at the end is stripped after the loop.
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// Parsed on the first call and kept until the program ends, so callers may hold the reference.
// Initialisation of a local static is thread-safe. A malformed line therefore aborts at first use,
// not at start-up.
const std::vector<CatalogueEntry>& default_catalogue() {
    static const std::vector<CatalogueEntry> entries = parse_catalogue();
    return entries;
}

// The household and its categories are read inside one read_consistently call, so the list belongs
// to the household found just before it.
Result<std::vector<Category>> list_categories(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<Category>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));

        auto categories = storage::category_repository::list_categories(connection, *household);
        if (!categories) return fail(std::move(categories.error()));
        return category_order::sort_by_stored_names(std::move(*categories));
    });
}

// Derives the groups from the categories themselves: a group without members does not appear. The
// first member seen sets the group's kind, and a later member of the other kind fails the whole
// call, not just that group.
Result<std::vector<CategoryGroup>> group_categories(const std::vector<Category>& categories) {
    std::vector<CategoryGroup> groups;
    for (const Category& c : categories) {
        // A category outside every group contributes nothing here.
        if (!c.group_name()) continue;
        const auto found = std::find_if(groups.begin(), groups.end(),
                                        [&](const CategoryGroup& g) { return g.group_name == *c.group_name(); });
        if (found == groups.end()) {
            groups.push_back(CategoryGroup{*c.group_name(), c.kind()});
        } else if (found->kind != c.kind()) {
            return fail(ApplicationError::Kind::CategoryGroupKindConflict);
        }
    }

    // The sort keys must be taken while groups still holds its elements, since the last step moves
    // it away.
    auto keys = category_order::category_group_sort_keys(groups);
    domain::sort_by_name_then_key(keys);
    return domain::apply_order(std::move(groups), keys);
}

// Gives each catalogue entry whose key is not yet stored either an existing user category or a new
// one. Entries already stored are skipped, so running it again on a complete household writes
// nothing. The returned list keeps the order in which it was read, with new categories appended,
// and is not sorted the way list_categories sorts.
Result<std::vector<Category>> ensure_preset_categories(storage::Executor executor) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<std::vector<Category>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        const domain::Household& home = *household;

        auto read = storage::category_repository::list_categories(connection, home);
        if (!read) return fail(std::move(read.error()));
        std::vector<Category> categories = std::move(*read);

        auto stored_keys = storage::category_repository::stored_preset_keys(connection, home.id());
        if (!stored_keys) return fail(std::move(stored_keys.error()));
        std::set<std::string, std::less<>> used(stored_keys->begin(), stored_keys->end());

        const std::vector<CatalogueEntry>& catalogue = default_catalogue();
        // Slugs are computed once up front because the loop below compares every missing entry's
        // label with the whole catalogue.
        std::vector<std::string> label_slugs;
        label_slugs.reserve(catalogue.size());
        for (const CatalogueEntry& entry : catalogue) label_slugs.push_back(category_slug(entry.label));

        for (std::size_t e = 0; e < catalogue.size(); ++e) {
            const CatalogueEntry& entry = catalogue[e];
            if (used.contains(entry.preset_key)) continue;

            // A label the catalogue repeats within one kind cannot tell which entry
            // the user's category stands for, so it is never attached.
            std::size_t same_label = 0;
            // The count includes the entry itself, so 1 means the label is unique within its kind.
            // "Frais divers" is listed twice as an expense and counts 2; "Jeux" is listed once as
            // an expense and once as income, and each counts 1.
            for (std::size_t other = 0; other < catalogue.size(); ++other) {
                if (catalogue[other].kind == entry.kind && label_slugs[other] == label_slugs[e]) ++same_label;
            }

            // Index of the user category that adopts the entry, or none.
            constexpr std::size_t none = static_cast<std::size_t>(-1);
            std::size_t attached = none;
            if (same_label == 1 && entry.preset_key != category_service::mortgage_preset_key) {
                std::size_t matches = 0;
                for (std::size_t i = 0; i < categories.size(); ++i) {
                    const Category& c = categories[i];
                    // A category that already carries a preset key belongs to another entry, a
                    // group root heads a group of its own, and one of the other kind would change
                    // the meaning of its transactions. None of these may be adopted.
                    if (c.preset_key() || c.is_group_root() || c.kind() != entry.kind) continue;
                    if (category_slug(c.name()) != label_slugs[e]) continue;
                    ++matches;
                    attached = i;
                }
                // attached holds the last match, which is meaningful only when there was exactly
                // one. With two user categories named "Loyer" and "loyer", neither is picked and a
                // new preset is created beside them.
                if (matches != 1) attached = none;
            }

            const bool adopts = attached != none;
            // An adopted category keeps its id, so whatever refers to it by id stays valid, and it
            // keeps the user's spelling of the name. The name is just a view, so it has to be read
            // by create before the adopted element is replaced further down.
            const domain::EntityId id = adopts ? categories[attached].id() : domain::EntityId::generate();
            const std::string_view name =
                adopts ? std::string_view{categories[attached].name()} : std::string_view{entry.label};
            auto created = Category::create(id, home.id(), name, entry.kind);
            if (!created) return fail(created.error());
            // An adopted category takes the entry's group, whichever group it was in before.
            Category category = created->with_preset(entry.group_label, entry.preset_key);

            auto stored = storage::category_repository::upsert_preset_category(connection, entry.preset_key, category);
            if (!stored) return fail(std::move(stored.error()));

            if (adopts) {
                // Replacing the element puts the preset key into the list, which keeps later
                // entries from adopting the same category again.
                categories[attached] = std::move(category);
            } else {
                categories.push_back(std::move(category));
            }
            // Should the catalogue hold the same key twice, the second entry is skipped within
            // this run as well.
            used.insert(entry.preset_key);
        }
        return categories;
    });
}

// Stores the mortgage entry alone, for callers that need it without the rest of the catalogue. It
// creates a new category with a fresh id and does not look for a user category of the same name.
// With the key already stored it succeeds without writing.
Result<void> ensure_mortgage_preset(storage::Executor executor) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto stored_keys = storage::category_repository::stored_preset_keys(connection, household->id());
        if (!stored_keys) return fail(std::move(stored_keys.error()));
        if (std::ranges::find(*stored_keys, mortgage_preset_key) != stored_keys->end()) return {};
        const auto& catalogue = default_catalogue();
        const auto entry = std::ranges::find(catalogue, mortgage_preset_key, &CatalogueEntry::preset_key);
        // Reached only if the constant and the key derived from the table differ, for example
        // after the entry's label or group label was edited.
        if (entry == catalogue.end()) return fail(ApplicationError::Kind::Repository);
        auto category = Category::create(domain::EntityId::generate(), household->id(), entry->label, entry->kind);
        if (!category) return fail(category.error());
        return storage::category_repository::upsert_preset_category(
            connection, entry->preset_key, category->with_preset(entry->group_label, entry->preset_key));
    });
}

}  // namespace category_service
}  // namespace quillmoor::application
