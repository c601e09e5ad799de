#pragma once

// The window's lists that a table or a list of rows shows, each with what names a row's
// record among the others: a property (`id`), several together ("rule_id|date_iso": a rule's
// occurrence), or nothing where the rows are told by their place (an import of the history
// is never changed, only a new one added at its top). Their rows are given in place
// (`RecordListModel::replace_rows_by`), so that a save, a deletion, a row added, a state
// switched or the rows composed again in another language leave the view where the user
// left it, its rows made and the keyboard on the row acted on. A list of choices is no
// table: its boxes take a new model and set their index again.
//
// A list whose rows carry an `id` is a table unless it is listed below as made anew, with why
// (`table_lists_test.cpp` fails on one in neither list), and the walk of every table
// (`every_list_place_e2e_test.cpp`) takes its rows from this list.

#include <string_view>

#define QUILLMOOR_TABLE_LISTS(TABLE)              \
    TABLE(accounts, "id")                         \
    TABLE(asset_valuations, "")                   \
    TABLE(budget_lines, "id")                     \
    TABLE(categories_rows, "id")                  \
    TABLE(category_rules, "id")                   \
    TABLE(import_history, "")                     \
    TABLE(net_worth_assets, "id")                 \
    TABLE(net_worth_liabilities, "id")            \
    TABLE(persons, "id")                          \
    TABLE(recurring_rules, "id")                  \
    TABLE(recurring_upcoming, "rule_id|date_iso") \
    TABLE(transactions, "id")

// Lists whose rows carry an `id` and take a new model at each change: the owners' choices (a
// box ticked by the user keeps no binding to its row, so a new model sets every box again),
// and a fund's movements (a movement reversed hands the keyboard to the "Annuler le
// mouvement" of the movement left, found again at its place in the rows made anew).
#define QUILLMOOR_LISTS_MADE_ANEW(LIST) \
    LIST(account_owner_choices)         \
    LIST(asset_owner_choices)           \
    LIST(financial_asset_movements)     \
    LIST(liability_owner_choices)

namespace quillmoor::app::table_lists {

struct Table {
    std::string_view name;
    const char* key;
};

#define QUILLMOOR_TABLE_LIST_ENTRY(name, key) Table{#name, key},
inline constexpr Table kTables[] = {QUILLMOOR_TABLE_LISTS(QUILLMOOR_TABLE_LIST_ENTRY)};
#undef QUILLMOOR_TABLE_LIST_ENTRY

#define QUILLMOOR_MADE_ANEW_ENTRY(name) std::string_view{#name},
inline constexpr std::string_view kMadeAnew[] = {QUILLMOOR_LISTS_MADE_ANEW(QUILLMOOR_MADE_ANEW_ENTRY)};
#undef QUILLMOOR_MADE_ANEW_ENTRY

// The key of the table `list`, "" for rows told by their place; null for a list that is no
// table.
constexpr const char* key_of(std::string_view list) {
    for (const Table& table : kTables) {
        if (table.name == list) return table.key;
    }
    return nullptr;
}

}  // namespace quillmoor::app::table_lists
