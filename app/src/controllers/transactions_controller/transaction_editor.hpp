#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/transactions_controller/page_state.hpp"
#include "editor_values.hpp"
#include "quillmoor/domain/category.hpp"

// The transaction editor: its openings (new, a copy, a listed row, one read by id), its
// category choices and suggestion, and the hand-over to the scheduled-payment editor.
namespace quillmoor::app::controllers::transactions_controller {

// What the editor shows, as the window's `editor_mode` holds it (QML reads the same list as
// TransactionEditorModes).
enum class EditorMode : int { QUILLMOOR_TRANSACTION_EDITOR_MODES(QUILLMOOR_ENUMERATOR) };
// The editor's mode while no transaction or transfer is open in it.
inline constexpr int editor_closed = static_cast<int>(EditorMode::closed);
// The editor's mode while a transaction is open in it.
inline constexpr int editor_transaction = static_cast<int>(EditorMode::transaction);
// The editor's mode while a transfer is open in it.
inline constexpr int editor_transfer = static_cast<int>(EditorMode::transfer);
// What the edited transaction lets be changed, as the window's `editor_transaction_kind`
// holds it (QML reads the same list as TransactionProtections).
enum class EditorProtection : int { QUILLMOOR_TRANSACTION_PROTECTIONS(QUILLMOOR_ENUMERATOR) };
// The editor's protection kind of a transaction that may be changed freely (a new one too).
inline constexpr int unprotected = static_cast<int>(EditorProtection::none);
// The editor's protection kind of a posted occurrence of a scheduled payment.
inline constexpr int protection_recurring = static_cast<int>(EditorProtection::recurring);
// The editor's protection kind while a stored transaction's protection is being read.
inline constexpr int protection_loading = static_cast<int>(EditorProtection::loading);

class TransactionEditor : public PagePart {
public:
    using PagePart::PagePart;

    // Opens the editor on an empty expense dated today, on the account the list is
    // filtered on (else the first). The transaction's id is drawn here, so saving
    // the same opening twice cannot insert it twice.
    void new_transaction() const;
    // Opens the editor on a stored standard transaction, filled from its listed row (read by
    // id when the list does not hold it), loading until its protection is known; a transfer
    // opens the transfer editor, an asset transfer the net-worth page on its asset.
    void edit_transaction(const QString& transaction_id) const;
    // Chooses the category suggested for the description of a new single-category
    // transaction, unless the user chose one.
    void apply_category_suggestion(const QString& description) const;
    // Turns the stored transaction in the editor into a new posted copy dated today;
    // a mortgage payment, a locked or a reconciled transaction is not copied.
    void duplicate_transaction() const;
    // Closes the editor and opens the scheduled-payment editor on the stored,
    // editable, single-category transaction it showed, a month after its date.
    void make_recurring_from_transaction() const;
    // Offers the editor the categories of its direction (1 income, else expense),
    // keeping the chosen category by its id.
    void rebuild_editor_categories(int direction) const;
    // Offers both category fields of the editor (its own, a loan payment's) from the page's
    // categories in the window's language, each keeping its choice: after a load, and at a
    // change of language, whose "no category" and category names are worded anew.
    void offer_category_choices(MainWindow& window) const;
    // A new opening of the editor on a transaction not stored yet: its id is drawn now.
    void begin_new_opening() const;

private:
    // Which of a stored transaction's values the editor shows again: all of them, or all but
    // those a posted scheduled payment's correction may change.
    enum class StoredValues : std::uint8_t { all, all_but_date_and_amounts };
    // Shows in the editor's fields the values of a stored standard transaction.
    void show_stored_values(MainWindow& window, const domain::StandardTransaction& row, StoredValues which) const;
    // Builds the suggester off the UI thread when stored data changed since the last build.
    void refresh_suggestions() const;
    // Fills the editor from a stored standard transaction and starts its protection load
    // (and, when it is planned, the load of its stored provenance).
    void open_stored_transaction(MainWindow& window, const domain::StandardTransaction& row) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
