#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "editor_values.hpp"
#include "shared_messages.hpp"

// The backend of the program's own file choosers: places, the listing of one
// folder, the check of a typed file name, and a chooser's navigation state.
// On Linux a name is a string of bytes and case matters; "hidden" means a name
// that begins with a dot (there is no hidden attribute); symbolic links are never
// followed into, and never listed.
namespace quillmoor::app::file_browser {

// What an entry is, as the rows of a listing hold it (QML reads the same list as
// FileEntryKinds).
enum class EntryKind : std::uint32_t { QUILLMOOR_FILE_ENTRY_KINDS(QUILLMOOR_ENUMERATOR) };

// Which files a listing shows (folders always): `data_file_mode` "db" and "sqlite",
// `backup_mode` "sqlite" and "qmbackup", `csv_mode` (and above) "csv"; extensions compared
// without regard to ASCII case.
using ChooserMode = std::uint8_t;
inline constexpr ChooserMode data_file_mode = 0;
inline constexpr ChooserMode backup_mode = 1;
inline constexpr ChooserMode csv_mode = 2;

// One listed entry (the UI's FileEntryData). Name and path are UTF-8; bytes that
// are not become U+FFFD.
struct FolderEntry {
    std::string name;
    std::string path;
    EntryKind kind = EntryKind::folder;
    bool is_folder = false;

    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

struct FolderListing {
    // The canonical path of the listed folder.
    std::filesystem::path folder;
    // Folders first, then files, each by lower-cased name, ties by the raw bytes.
    std::vector<FolderEntry> entries;
};

// A failed listing: the system's error, or invalid_argument with "absolute path required".
struct IoError {
    std::error_code code;
    std::string message;
};

// A place of the side list (the UI's PlaceData). Labels are French source texts
// that the window translates.
struct Place {
    std::string label;
    std::string path;
    bool is_favorite = false;

    friend bool operator==(const Place&, const Place&) = default;
};

// One step of the path bar (the UI's PathSegmentData).
struct PathSegment {
    std::string label;
    std::string path;

    friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

// The navigation codes the choosers' callbacks pass (QML reads the same list as
// BrowseActions).
enum class BrowseAction : std::uint32_t { QUILLMOOR_BROWSE_ACTIONS(QUILLMOOR_ENUMERATOR) };
// The navigation a callback's code names, none for a code outside the list.
[[nodiscard]] std::optional<BrowseAction> browse_action_of(int code) noexcept;

struct BrowserState {
    std::filesystem::path current_folder;
    std::vector<std::filesystem::path> history;
    std::size_t history_position = 0;
    std::vector<std::filesystem::path> favorites;
    std::string search_text;
    bool show_hidden = false;
};

// A name the user may give a file to create: not empty, "." or "..", not ending in
// a space or a dot, without control characters or any of < > : " / \ | ? *, and not
// a reserved device name before its first dot (CON, PRN, AUX, NUL, COM1-9, LPT1-9),
// so the file can be copied to any system.
[[nodiscard]] bool is_valid_file_name(std::string_view name);

// The refusals of a name typed for a file to create: an emptied field lacks a name (say
// what to type), a name starting with a dot would hide the file made, any other name
// refused above holds a wrong one.
inline constexpr std::string_view file_name_missing_text = file_name_missing_message.fr;
inline constexpr std::string_view file_name_hidden_text = file_name_hidden_message.fr;
inline constexpr std::string_view file_name_invalid_text = file_name_invalid_message.fr;
// The typed name without its surrounding white space when it is a valid file name that
// does not start with a dot, else its refusal.
[[nodiscard]] std::expected<std::string, std::string_view> plain_file_name(std::string_view typed);

// Lists an absolute folder (resolved to its canonical path) with the files `mode`
// accepts and the names containing `search_text` (both lower-cased). Blocking: run
// it on the blocking pool. Any error opening or reading the folder fails it all.
[[nodiscard]] std::expected<FolderListing, IoError> list_folder(std::string_view folder, ChooserMode mode,
                                                                std::string_view search_text, bool show_hidden);

// Appends a place when `path` is an existing folder (links followed) and no place
// has exactly this path text.
void add_place(std::vector<Place>& places, std::string_view label, std::string_view path, bool is_favorite);

// "Accueil", "Documents" and "Téléchargements" from $HOME, "Bases Quillmoor" for the
// data folder when given, "/" for the root, then each favourite that still exists.
[[nodiscard]] std::vector<Place> default_places(const std::vector<std::filesystem::path>& favorites,
                                                const std::optional<std::filesystem::path>& data_folder);

// "/home/ana" gives ("/", "/"), ("home", "/home"), ("ana", "/home/ana").
[[nodiscard]] std::vector<PathSegment> path_segments(const std::filesystem::path& folder);

// The export chooser's first folder: $HOME/Documents when it is a folder, else
// $HOME, else the system temporary folder.
[[nodiscard]] std::filesystem::path export_default_folder();

// The program's file choosers, each of which starts in a folder of its own.
enum class ChooserKind : std::uint8_t { transaction_export, csv_import, backups, data_file };

// The folder a chooser of `kind` shows first. The user's home is $HOME when it is absolute
// (as for the places: a relative home would depend on the working folder).
// - transaction_export: export_default_folder().
// - csv_import: $USERPROFILE when it is absolute, else the home, else the current folder.
// - backups: `near`, the open data file's folder, else ".".
// - data_file (the start-up window): `near` when it is a folder, else the program's data
//   folder (created, readable by the user alone, so that a first run proposes the data file
//   there), else the current folder, else ".".
[[nodiscard]] std::filesystem::path first_folder(ChooserKind kind, const std::filesystem::path& near = {});

// Paths equal component by component, case-sensitively; a trailing separator or a
// "." component does not matter.
[[nodiscard]] bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

[[nodiscard]] BrowserState new_state(std::filesystem::path first_folder, std::vector<std::filesystem::path> favorites);

// The folder an action leads to; none for back at the first entry, forward at the
// last, and parent at a root.
[[nodiscard]] std::optional<std::filesystem::path> target_folder(const BrowserState& state, BrowseAction action,
                                                                 std::string_view path_text);

// Adds the current folder to the favourites unless it is one, or removes every
// favourite equal to it.
void toggle_favorite(BrowserState& state, bool add);

// Makes the listed folder current: opening or going up to another folder cuts the
// forward history and appends it; back and forward move the position.
void commit_folder(BrowserState& state, BrowseAction action, const std::filesystem::path& listed_folder);

// A chooser's state as its owner and its listing jobs share it. Only the latest
// request's answer is applied; older answers are dropped, not cancelled.
struct SharedChooser {
    std::mutex mutex;
    BrowserState state;
    std::atomic<std::uint64_t> request_counter{0};

    explicit SharedChooser(BrowserState initial) : state(std::move(initial)) {}
};

// What a listing job needs, copied from the state when the request was made.
struct BrowseRequest {
    std::uint64_t number = 0;
    BrowseAction action = BrowseAction::refresh;
    std::filesystem::path target;
    // The favourites after an add or remove: the job stores them for actions 5 and 6.
    std::vector<std::filesystem::path> favorites;
    std::string search_text;
    bool show_hidden = false;
};

struct BrowseResult {
    FolderListing listing;
    std::vector<PathSegment> segments;
    std::vector<Place> places;
};

// What the chooser shows after a successful answer.
struct NavigationFlags {
    bool can_go_back = false;
    bool can_go_forward = false;
    bool folder_is_favorite = false;
    bool show_hidden = false;
};

// UI thread: toggles the favourite for actions 5 and 6, finds the target and tags a
// new request; none when the action leads nowhere (nothing changes then).
[[nodiscard]] std::optional<BrowseRequest> begin_browse(SharedChooser& chooser, BrowseAction action,
                                                        std::string_view path_text);

// Blocking pool: for an added or removed favourite, first stores the favourites in the
// state file (a failure is ignored); then the listing with its path bar and places (the
// data-folder place only when the chooser shows it).
[[nodiscard]] std::expected<BrowseResult, IoError> run_browse(const BrowseRequest& request, ChooserMode mode,
                                                              const std::optional<std::filesystem::path>& data_folder);

// Takes `file` out of the listing when it is there, whatever the path's spelling (links
// and "." steps resolved). Blocking: it reads the file system.
void leave_out(FolderListing& listing, const std::filesystem::path& file);

// The favourite folders of the state file; none when it cannot be located, read or parsed.
[[nodiscard]] std::vector<std::filesystem::path> load_favorites();

// UI thread: true while no newer request was made.
[[nodiscard]] bool is_latest(const SharedChooser& chooser, const BrowseRequest& request) noexcept;

// UI thread, for the latest request's successful answer: commits the folder and
// returns what the chooser shows.
[[nodiscard]] NavigationFlags commit_browse(SharedChooser& chooser, const BrowseRequest& request,
                                            const FolderListing& listing);

}  // namespace quillmoor::app::file_browser
