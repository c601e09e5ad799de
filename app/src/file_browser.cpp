/*
 * Lists one folder for a file chooser and keeps that chooser's history and favourites. A
 * navigation passes through three steps: begin_browse copies what the job needs out of the shared
 * state under the mutex, run_browse works from that copy and the file system alone, and
 * commit_browse moves the state to the folder that was listed. History and current folder
 * therefore stay as they were when a listing fails, while a favourite is toggled at the first
 * step. The caller asks is_latest between the last two steps, so that a slow answer does not
 * overwrite a newer one.
 */
#include "file_browser.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "app_state.hpp"
#include "platform/data_folder.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::file_browser {

namespace fs = std::filesystem;

namespace {

// File names are bytes; what the chooser shows is UTF-8 with U+FFFD for each byte
// that is not part of a valid sequence.
std::string lossy_utf8(std::string_view bytes) {
    if (domain::is_valid_utf8(bytes)) return std::string{bytes};
    std::string out;
    out.reserve(bytes.size() + 8);
    // next_code_point moves pos past what it read, which is why the loop has no step of its own.
    for (std::size_t pos = 0; pos < bytes.size();) domain::append_utf8(out, domain::next_code_point(bytes, pos));
    return out;
}

std::string path_text(const fs::path& path) { return lossy_utf8(path.native()); }

IoError io_error(std::error_code code) { return IoError{code, code.message()}; }

// Only A to Z are folded, so the result does not depend on the locale and bytes beyond ASCII must
// match exactly.
bool equals_ascii_case_insensitive(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The text after the last dot; a name whose only dot is its first character has
// none, and neither has an extension that is not UTF-8.
std::optional<std::string_view> extension_of(std::string_view name) {
    // "archive.tar.gz" gives "gz" and ".db" gives none; "notes." gives an empty extension, which
    // file_kind accepts in no mode.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view extension = name.substr(dot + 1);
    if (!domain::is_valid_utf8(extension)) return std::nullopt;
    return extension;
}

// The name the program gives its own automatic backups, beside the data file:
// "<stem>.autobackup.<YYYYmmdd>-<HHMMSS>-<uuid>.sqlite".
bool is_automatic_backup_name(std::string_view name) {
    constexpr std::string_view marker = ".autobackup.";
    constexpr std::string_view suffix = ".sqlite";
    // The last marker counts, since the stem may contain the same text itself; a marker at
    // position 0 would leave no stem.
    const auto at = name.rfind(marker);
    if (at == std::string_view::npos || at == 0 || !name.ends_with(suffix)) return false;
    // In "x.autobackup.sqlite" the marker and the suffix share a dot, so this length wraps round
    // (19 - 1 - 12 - 7). substr then stops at the end of the name and gives "sqlite", which the
    // size test refuses.
    const std::string_view stamp = name.substr(at + marker.size(), name.size() - at - marker.size() - suffix.size());
    // 8 digits, "-", 6 digits, "-", then a UUID in its 8-4-4-4-12 hexadecimal form.
    constexpr std::string_view shape = "dddddddd-dddddd-xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // The loop indexes the stamp by the shape's positions, so the two lengths must agree first.
    if (stamp.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = stamp[i];
        const bool digit = c >= '0' && c <= '9';
        const bool hex = digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if ((shape[i] == 'd' && !digit) || (shape[i] == 'x' && !hex) || (shape[i] == '-' && c != '-')) return false;
    }
    return true;
}

std::optional<EntryKind> file_kind(std::string_view name, ChooserMode mode) {
    const auto extension = extension_of(name);
    if (!extension) return std::nullopt;
    // The program's own automatic backups are restored from the backups section: opening
    // one as the data file would carry on in a copy the next backups then rotate away.
    if (mode == data_file_mode && is_automatic_backup_name(name)) return std::nullopt;
    const auto is = [&](std::string_view wanted) { return equals_ascii_case_insensitive(*extension, wanted); };
    const bool accepted = mode == data_file_mode ? is("db") || is("sqlite")
                          : mode == backup_mode  ? is("sqlite") || is("qmbackup")
                                                 : is("csv");
    if (!accepted) return std::nullopt;
    if (is("qmbackup")) return EntryKind::backup_file;
    if (is("csv")) return EntryKind::csv_file;
    // What is left is "db" or "sqlite", so a ".sqlite" file listed in backup mode is a data_file
    // entry too.
    return EntryKind::data_file;
}

// The components that make a path: its root and names, without the empty name a
// trailing separator leaves or "." steps.
std::vector<fs::path> components(const fs::path& path) {
    // "/home/./ana/" is walked as "/", "home", ".", "ana" and an empty part, and gives "/",
    // "home", "ana". A ".." is kept, because nothing here looks at the file system.
    std::vector<fs::path> out;
    for (const auto& part : path) {
        if (part.empty() || part == ".") continue;
        out.push_back(part);
    }
    return out;
}

std::optional<fs::path> home_folder() {
    const char* home = std::getenv("HOME");
    // A relative home would make the places depend on the working folder.
    if (home == nullptr || *home != '/') return std::nullopt;
    return fs::path{home};
}

bool is_folder(const fs::path& path) {
    // With an error code the test does not throw: a path that is missing or cannot be examined
    // counts as no folder.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// An entry with its sort keys: the lowered name, so that it is not computed again at each
// comparison, and the raw bytes, which the displayed name may have lost to U+FFFD.
struct SortedEntry {
    FolderEntry entry;
    std::string lowered_name;
    std::string raw_name;
};

}  // namespace

bool is_valid_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    char32_t last = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t cp = domain::next_code_point(name, pos);
        if (cp < 32 || (cp >= 127 && cp <= 159)) return false;
        // The test for ASCII comes before the cast: U+012F cut down to one byte would be 0x2F, a
        // "/", and a valid letter would be refused.
        if (cp < 128 && std::string_view{"<>:\"/\\|?*"}.find(static_cast<char>(cp)) != std::string_view::npos) {
            return false;
        }
        last = cp;
    }
    if (last == U' ' || last == U'.') return false;

    // "con.tar.gz" is judged by "CON"; without a dot, find gives npos and the whole name is the
    // stem.
    std::string stem{name.substr(0, name.find('.'))};
    for (char& c : stem) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    static constexpr std::array<std::string_view, 4> devices{"CON", "PRN", "AUX", "NUL"};
    if (std::ranges::find(devices, stem) != devices.end()) return false;
    // "com1.txt" is refused, "COM0" and "COM10" are not. The size is tested first, so stem[3]
    // exists when it is read.
    const bool numbered_port =
        stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
    return !numbered_port;
}

std::expected<std::string, std::string_view> plain_file_name(std::string_view typed) {
    std::string name{domain::trim_whitespace(typed)};
    // The order picks the message: white space alone is a missing name, and "." or ".." is refused
    // as invalid before the test for a hidden name sees its dot.
    if (name.empty()) return std::unexpected(file_name_missing_text);
    if (!is_valid_file_name(name)) return std::unexpected(file_name_invalid_text);
    if (name.starts_with('.')) return std::unexpected(file_name_hidden_text);
    return name;
}

std::expected<FolderListing, IoError> list_folder(std::string_view folder, ChooserMode mode,
                                                  std::string_view search_text, bool show_hidden) {
    const fs::path requested{std::string{folder}};
    // A NUL would end the path early at the system call: another folder would be listed.
    if (folder.find('\0') != std::string_view::npos) {
        return std::unexpected(io_error(std::make_error_code(std::errc::invalid_argument)));
    }
    if (!requested.is_absolute()) {
        return std::unexpected(IoError{std::make_error_code(std::errc::invalid_argument), "absolute path required"});
    }
    std::error_code ec;
    fs::path canonical = fs::canonical(requested, ec);
    if (ec) return std::unexpected(io_error(ec));
    // An empty search text is found in every name and so filters nothing.
    const std::string needle = domain::to_lower(search_text);

    // The handle is closed on each return below, including those for errors in the middle of the
    // reading.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir{::opendir(canonical.c_str()), &::closedir};
    if (!dir) return std::unexpected(io_error({errno, std::generic_category()}));

    std::vector<SortedEntry> found;
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared before each call because the calls made for the previous entry may have
        // set it.
        errno = 0;
        const dirent* item = ::readdir(dir.get());
        if (item == nullptr) {
            if (errno != 0) return std::unexpected(io_error({errno, std::generic_category()}));
            break;
        }
        // This view points into the directory stream's entry, which the next readdir may
        // overwrite; what is kept below is copied.
        const std::string_view raw{item->d_name};
        if (raw == "." || raw == "..") continue;
        if (!show_hidden && raw.starts_with('.')) continue;
        std::string name = lossy_utf8(raw);
        std::string lowered = domain::to_lower(name);
        if (lowered.find(needle) == std::string::npos) continue;

        // The entry itself, never what a link points to.
        unsigned char type = item->d_type;
        // Some file systems do not report a type with the name, so the entry has to be examined
        // itself.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir.get()), item->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                return std::unexpected(io_error({errno, std::generic_category()}));
            }
            // DT_LNK stands here for whatever is neither a folder nor a regular file; its only
            // effect is that the entry is skipped below.
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        // Stays folder unless the entry is a regular file, which is what folder_entry relies on.
        EntryKind kind = EntryKind::folder;
        if (type == DT_REG) {
            // The extension is judged on the raw bytes, not on the displayed name, where replaced
            // bytes would already look like valid UTF-8.
            const auto accepted = file_kind(raw, mode);
            if (!accepted) continue;
            kind = *accepted;
        } else if (type != DT_DIR) {
            continue;  // links, devices, sockets and pipes
        }
        const bool folder_entry = kind == EntryKind::folder;
        found.push_back(SortedEntry{
            FolderEntry{std::move(name), path_text(canonical / fs::path{std::string{raw}}), kind, folder_entry},
            std::move(lowered), std::string{raw}});
    }

    // Names that lower-case alike (or that are not UTF-8 alike) keep one order: their bytes.
    std::ranges::stable_sort(found, [](const SortedEntry& a, const SortedEntry& b) {
        if (a.entry.is_folder != b.entry.is_folder) return a.entry.is_folder;
        // Names compare byte by byte, not by a language's rules: "école" comes after "zoo".
        if (a.lowered_name != b.lowered_name) return a.lowered_name < b.lowered_name;
        return a.raw_name < b.raw_name;
    });
    // The folder is moved only now, because the loop above builds each entry's path from it.
    FolderListing listing{std::move(canonical), {}};
    listing.entries.reserve(found.size());
    for (auto& item : found) listing.entries.push_back(std::move(item.entry));
    return listing;
}

void add_place(std::vector<Place>& places, std::string_view label, std::string_view path, bool is_favorite) {
    // A NUL would cut the path short at the system call, and a different folder would be tested.
    if (path.find('\0') != std::string_view::npos || !is_folder(fs::path{std::string{path}})) return;
    // The first place with a path wins: a favourite that is also the Documents folder keeps the
    // earlier row, which is not marked as a favourite.
    if (std::ranges::any_of(places, [&](const Place& place) { return place.path == path; })) return;
    places.push_back(Place{std::string{label}, std::string{path}, is_favorite});
}

std::vector<Place> default_places(const std::vector<fs::path>& favorites, const std::optional<fs::path>& data_folder) {
    std::vector<Place> places;
    if (const auto home = home_folder()) {
        add_place(places, "Accueil", path_text(*home), false);
        add_place(places, "Documents", path_text(*home / "Documents"), false);
        // The label is split after its last escape because the "c" that follows is a hexadecimal
        // digit and would be read as part of "\xA9".
        add_place(places,
                  "T\xC3\xA9l\xC3\xA9"
                  "chargements",
                  path_text(*home / "Downloads"), false);
    }
    if (data_folder) add_place(places, "Bases Quillmoor", path_text(*data_folder), false);
    // The one root of the file system stands where another system lists its drives.
    add_place(places, "/", "/", false);
    for (const auto& favorite : favorites) {
        const auto parts = components(favorite);
        // "/data/ana/" is labelled "ana" in spite of its trailing separator. The root has no name
        // and is labelled by its whole path; add_place then drops it, since "/" is already in the
        // list.
        const bool has_name = !parts.empty() && parts.back() != favorite.root_path();
        add_place(places, path_text(has_name ? parts.back() : favorite), path_text(favorite), true);
    }
    return places;
}

std::vector<PathSegment> path_segments(const fs::path& folder) {
    std::vector<PathSegment> segments;
    fs::path accumulated;
    for (const auto& part : components(folder)) {
        // Each segment carries the whole path up to it, so that it can be opened by itself;
        // joining a name to "/" adds no second separator.
        accumulated /= part;
        segments.push_back(PathSegment{path_text(part), path_text(accumulated)});
    }
    return segments;
}

fs::path export_default_folder() {
    if (const auto home = home_folder()) {
        const fs::path documents = *home / "Documents";
        return is_folder(documents) ? documents : *home;
    }
    std::error_code ec;
    fs::path temporary = fs::temp_directory_path(ec);
    // The fixed path is the last resort, when the system names no usable temporary folder.
    return ec ? fs::path{"/tmp"} : temporary;
}

namespace {

fs::path current_folder_or_dot() {
    std::error_code ec;
    // The lookup can fail, for instance when the working folder has been removed; "." is then
    // returned instead of an exception being thrown.
    fs::path current = fs::current_path(ec);
    return ec ? fs::path{"."} : current;
}

}  // namespace

fs::path first_folder(ChooserKind kind, const fs::path& near) {
    switch (kind) {
    case ChooserKind::transaction_export: return export_default_folder();
    case ChooserKind::csv_import: {
        // A bank's export is looked for in the user's profile folder first, where the user
        // keeps one apart from the home.
        const char* profile = std::getenv("USERPROFILE");
        if (profile != nullptr && *profile == '/') return fs::path{profile};
        return home_folder().value_or(current_folder_or_dot());
    }
    // `near` is taken here without a check that it exists, unlike for data_file below.
    case ChooserKind::backups: return near.empty() ? fs::path{"."} : near;
    case ChooserKind::data_file: break;
    }
    if (!near.empty() && is_folder(near)) return near;
    if (auto data = platform::data_folder()) {
        // The folder is created before it is tested, so a first run finds it; if either step
        // fails, the current folder is used.
        if (platform::create_private_directories(*data) && is_folder(*data)) return *data;
    }
    return current_folder_or_dot();
}

// Compares text only: links and ".." are not resolved, so callers that need that must resolve the
// paths first, as leave_out does.
bool same_path(const fs::path& a, const fs::path& b) { return components(a) == components(b); }

BrowserState new_state(fs::path first_folder, std::vector<fs::path> favorites) {
    BrowserState state;
    // The history takes its copy before the next line moves the path away. It starts with one
    // entry at position 0, the current folder.
    state.history = {first_folder};
    state.current_folder = std::move(first_folder);
    state.favorites = std::move(favorites);
    return state;
}

std::optional<fs::path> target_folder(const BrowserState& state, BrowseAction action, std::string_view path_text) {
    switch (action) {
    case BrowseAction::open: return fs::path{std::string{path_text}};
    case BrowseAction::back:
        // Besides the first entry, this refuses a position beyond the history, so the index below
        // stays in range.
        if (state.history_position == 0 || state.history_position > state.history.size()) return std::nullopt;
        return state.history[state.history_position - 1];
    case BrowseAction::forward:
        // With three entries, position 1 leads to entry 2 and position 2 leads nowhere.
        if (state.history_position + 1 >= state.history.size()) return std::nullopt;
        return state.history[state.history_position + 1];
    case BrowseAction::parent_folder: {
        auto parts = components(state.current_folder);
        if (parts.empty() || (parts.size() == 1 && parts.front() == state.current_folder.root_path())) {
            return std::nullopt;
        }
        parts.pop_back();
        fs::path parent;
        for (const auto& part : parts) parent /= part;
        return parent;
    }
    // Refreshing and changing a favourite list the current folder again.
    default: return state.current_folder;
    }
}

void toggle_favorite(BrowserState& state, bool add) {
    const auto is_current = [&](const fs::path& favorite) { return same_path(favorite, state.current_folder); };
    if (!add) {
        std::erase_if(state.favorites, is_current);
    } else if (std::ranges::none_of(state.favorites, is_current)) {
        state.favorites.push_back(state.current_folder);
    }
}

void commit_folder(BrowserState& state, BrowseAction action, const fs::path& listed_folder) {
    switch (action) {
    case BrowseAction::open:
    case BrowseAction::parent_folder:
        // Opening the folder already shown keeps the forward history and adds no duplicate entry.
        if (same_path(listed_folder, state.current_folder)) break;
        // With A, B, C at position 0, opening D leaves A, D at position 1. The minimum keeps
        // resize from growing the history with empty paths.
        state.history.resize(std::min(state.history_position + 1, state.history.size()));
        state.history.push_back(listed_folder);
        state.history_position = state.history.size() - 1;
        break;
    case BrowseAction::back:
        if (state.history_position > 0) --state.history_position;
        break;
    case BrowseAction::forward:
        if (state.history_position + 1 < state.history.size()) ++state.history_position;
        break;
    default: break;
    }
    // This is the path the listing resolved, so after a link was opened the current folder is the
    // link's target.
    state.current_folder = listed_folder;
}

std::optional<BrowseRequest> begin_browse(SharedChooser& chooser, BrowseAction action, std::string_view path_text) {
    BrowseRequest request;
    {
        const std::lock_guard lock{chooser.mutex};
        BrowserState& state = chooser.state;
        if (action == BrowseAction::add_favorite || action == BrowseAction::remove_favorite) {
            toggle_favorite(state, action == BrowseAction::add_favorite);
        }
        // Back, forward and parent can give no target, but the favourite actions always have one,
        // so a favourite toggled above is followed by its request.
        auto target = target_folder(state, action, path_text);
        // Leaving before the counter moves keeps a request still under way the latest one.
        if (!target) return std::nullopt;
        request.action = action;
        request.target = std::move(*target);
        request.favorites = state.favorites;
        request.search_text = state.search_text;
        request.show_hidden = state.show_hidden;
    }
    // fetch_add returns the value before the addition; adding one gives the number the counter now
    // holds, which is_latest compares. The first request is 1.
    request.number = chooser.request_counter.fetch_add(1) + 1;
    return request;
}

std::expected<BrowseResult, IoError> run_browse(const BrowseRequest& request, ChooserMode mode,
                                                const std::optional<fs::path>& data_folder) {
    if (request.action == BrowseAction::add_favorite || request.action == BrowseAction::remove_favorite) {
        // A favourite that cannot be stored still holds for this chooser: the failure is ignored.
        if (const auto state_file = app_state::app_state_path()) {
            (void)app_state::set_favorite_directories(*state_file, request.favorites);
        }
    }
    auto listing = list_folder(request.target.native(), mode, request.search_text, request.show_hidden);
    if (!listing) return std::unexpected(std::move(listing.error()));
    BrowseResult result;
    // The path bar is built from the listing's folder, so this must come before the listing is
    // moved into the result.
    result.segments = path_segments(listing->folder);
    result.places = default_places(request.favorites, data_folder);
    result.listing = std::move(*listing);
    return result;
}

void leave_out(FolderListing& listing, const fs::path& file) {
    std::error_code ec;
    // The entries' paths start from a canonical folder, so the file is resolved to be spelled the
    // same way. It need not exist; if resolving fails, the listing is left as it is.
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return;
    std::erase_if(listing.entries, [&](const FolderEntry& entry) {
        return !entry.is_folder && same_path(fs::path{entry.path}, resolved);
    });
}

std::vector<fs::path> load_favorites() {
    const auto state_file = app_state::app_state_path();
    if (!state_file) return {};
    auto state = app_state::read(*state_file);
    if (!state) return {};
    // A member of a local object is not moved by a plain return, so the move is written out to
    // avoid copying the list.
    return std::move(state->favorite_directories);
}

bool is_latest(const SharedChooser& chooser, const BrowseRequest& request) noexcept {
    return chooser.request_counter.load() == request.number;
}

NavigationFlags commit_browse(SharedChooser& chooser, const BrowseRequest& request, const FolderListing& listing) {
    const std::lock_guard lock{chooser.mutex};
    BrowserState& state = chooser.state;
    // The commit comes first because the flags describe the new position and folder; one lock
    // covers both, so they agree.
    commit_folder(state, request.action, listing.folder);
    return NavigationFlags{
        .can_go_back = state.history_position > 0,
        .can_go_forward = state.history_position + 1 < state.history.size(),
        .folder_is_favorite = std::ranges::any_of(
            state.favorites, [&](const fs::path& favorite) { return same_path(favorite, state.current_folder); }),
        .show_hidden = state.show_hidden,
    };
}

std::optional<BrowseAction> browse_action_of(int code) noexcept {
    // The cast is reached only through a listed code, so an unknown number from a callback does
    // not become an enumerator without a name.
    switch (code) {
        QUILLMOOR_BROWSE_ACTIONS(QUILLMOOR_LISTED_CASE)
        return static_cast<BrowseAction>(code);
    default: return std::nullopt;
    }
}

}  // namespace quillmoor::app::file_browser
