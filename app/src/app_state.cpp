/*
 * Loads, validates, formats and rewrites a small JSON settings file, and picks the interface
 * language from it or from the environment. A read goes through parse, which turns text into an
 * AppState or an InvalidData error. A change goes through a read, an edit of the AppState in
 * memory and write_state, which formats the whole state before the file is written. Errors travel
 * as IoResult values: the JSON exceptions from parsing are caught inside parse.
 */
#include "app_state.hpp"

#include <stdlib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::app_state {

namespace {

using nlohmann::json;

// parse looks fields up by these constants, while format spells the same keys inside its literals,
// so a renamed key has to change in both places or a written file would no longer read back.
constexpr std::string_view last_database_path_key = "last_database_path";
constexpr std::string_view language_key = "language";
constexpr std::string_view favorite_directories_key = "favorite_directories";

std::unexpected<IoError> invalid_data(std::string message) {
    return io_fail(IoError::Kind::InvalidData, std::move(message));
}

bool is_supported(std::string_view code) {
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

// Separates three outcomes: a missing key or an explicit null gives an empty optional, a string
// gives its text, and any other type is the error. So "language": null reads as no language, while
// "language": 5 is InvalidData.
IoResult<std::optional<std::string>> optional_text(const json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::optional<std::string>{};
    if (!found->is_string()) return invalid_data("invalid type for `" + std::string{key} + "`: expected a string");
    return std::optional<std::string>{found->get<std::string>()};
}

IoResult<AppState> parse(const std::string& text) {
    // The reader keeps the last of two equal keys; the file must not hold any.
    std::set<std::string> seen_keys;
    std::optional<std::string> duplicate;
    const json::parser_callback_t note_keys = [&](int depth, json::parse_event_t event, json& parsed) {
        // Keys of the outermost object arrive at depth 1; the depth test comes before the insert,
        // so a key inside a nested value neither enters the set nor counts as a repeat.
        if (event == json::parse_event_t::key && depth == 1 && !seen_keys.insert(parsed.get<std::string>()).second) {
            duplicate = parsed.get<std::string>();
        }
        // Returning true keeps the parsed element in the document; the callback only takes notes.
        // The repeat is therefore reported after parsing, and malformed text is reported first
        // when a file has both problems.
        return true;
    };
    json document;
    try {
        document = json::parse(text, note_keys);
    } catch (const json::exception& error) {
        return invalid_data(error.what());
    }
    if (duplicate) return invalid_data("duplicate field `" + *duplicate + "`");
    // find on a JSON value that is not an object returns end(), so without this test a file
    // holding just [] would read as the default state.
    if (!document.is_object()) return invalid_data("invalid type: expected a JSON object");

    AppState state;
    auto path = optional_text(document, last_database_path_key);
    if (!path) return std::unexpected(std::move(path.error()));
    if (*path) state.last_database_path = std::filesystem::path{**path};
    auto language = optional_text(document, language_key);
    if (!language) return std::unexpected(std::move(language.error()));
    state.language = std::move(*language);
    // Unlike the two text fields, a null here is refused, because null is not an array; only a
    // missing key means no favourites. Keys other than the three are ignored, and a later rewrite
    // does not carry them over, since format writes AppState's fields alone.
    if (const auto favorites = document.find(favorite_directories_key); favorites != document.end()) {
        if (!favorites->is_array()) return invalid_data("invalid type for `favorite_directories`: expected a list");
        for (const auto& folder : *favorites) {
            if (!folder.is_string()) return invalid_data("invalid type in `favorite_directories`: expected a string");
            state.favorite_directories.emplace_back(folder.get<std::string>());
        }
    }
    return state;
}

// Appends the text as a quoted JSON string, with quotes and backslashes escaped. The UTF-8 test
// has to come first because dump throws on invalid bytes, whereas callers expect an error value.
IoResult<void> append_string(std::string& out, std::string_view text) {
    if (!domain::is_valid_utf8(text)) return invalid_data("path contains invalid UTF-8 characters");
    out += json(text).dump();
    return {};
}

IoResult<void> write_state(const std::filesystem::path& path, const AppState& state) {
    const auto folder = path.parent_path();
    // A bare file name such as "app-state.json" has an empty parent and stops here, before any
    // folder is created.
    if (folder.empty()) return io_fail(IoError::Kind::InvalidInput, "invalid configuration path");
    if (auto created = platform::create_private_directories(folder); !created) return created;
    // The complete text is built before the file is opened for writing, so a state that cannot be
    // formatted leaves the existing file as it was.
    auto text = format(state);
    if (!text) return std::unexpected(std::move(text.error()));
    return platform::write_whole_file(path, *text, true);
}

}  // namespace

std::optional<std::string_view> language_code(int index) {
    // Negative values are refused before the cast, which would turn -1 into a huge unsigned index.
    // Index 1 gives "en"; 5 gives none.
    if (index < 0 || index >= static_cast<int>(languages.size())) return std::nullopt;
    return languages[static_cast<std::size_t>(index)];
}

// "es" gives 2. An unknown code and "fr" both give 0, so a caller that must tell them apart has to
// check the code itself.
int language_index(std::string_view code) {
    const auto found = std::find(languages.begin(), languages.end(), code);
    return found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
}

IoResult<std::filesystem::path> app_state_path() {
    auto folder = platform::data_folder();
    if (!folder) return io_fail(IoError::Kind::NotFound, "LOCALAPPDATA absent");
    return *folder / "app-state.json";
}

IoResult<AppState> read(const std::filesystem::path& path) {
    auto text = platform::read_text_file(path);
    if (!text) return std::unexpected(std::move(text.error()));
    // The outer result carries a read failure and the inner optional a missing file; only the
    // latter becomes the default state.
    if (!*text) return AppState{};
    return parse(**text);
}

// The layout is laid down by hand and only the string values go through the JSON library. Absent
// values are written as null, which parse reads back as absent.
IoResult<std::string> format(const AppState& state) {
    std::string out;
    out.reserve(128);
    out += "{\n  \"last_database_path\": ";
    if (state.last_database_path) {
        if (auto written = append_string(out, state.last_database_path->native()); !written) {
            return std::unexpected(std::move(written.error()));
        }
    } else {
        out += "null";
    }
    out += ",\n  \"language\": ";
    if (state.language) {
        if (auto written = append_string(out, *state.language); !written) return std::unexpected(written.error());
    } else {
        out += "null";
    }
    if (!state.favorite_directories.empty()) {
        out += ",\n  \"favorite_directories\": [";
        // The first folder gets a line break and indent, and each later one a comma before them,
        // so no comma trails the last entry; parse would refuse one.
        const char* separator = "\n    ";
        for (const auto& folder : state.favorite_directories) {
            out += separator;
            if (auto written = append_string(out, folder.native()); !written) return std::unexpected(written.error());
            separator = ",\n    ";
        }
        out += "\n  ]";
    }
    out += "\n}";
    return out;
}

IoResult<void> update(const std::filesystem::path& path, const std::function<void(AppState&)>& change) {
    auto state = read(path);
    if (!state) return std::unexpected(std::move(state.error()));
    change(*state);
    return write_state(path, *state);
}

IoResult<void> set_language(const std::filesystem::path& path, std::string_view code) {
    if (!is_supported(code)) return io_fail(IoError::Kind::InvalidInput, "unsupported language");
    return update(path, [&](AppState& state) { state.language = std::string{code}; });
}

IoResult<void> set_favorite_directories(const std::filesystem::path& path, std::vector<std::filesystem::path> folders) {
    // Moving out of the captured list is sound because update calls the change at most once, and
    // not at all when the read fails.
    return update(path, [&](AppState& state) { state.favorite_directories = std::move(folders); });
}

IoResult<void> set_last_database_path(const std::filesystem::path& path, const std::filesystem::path& data_file) {
    auto canonical = platform::canonical_data_file_path(data_file);
    if (!canonical) return std::unexpected(std::move(canonical.error()));
    if (!platform::exists_following_links(*canonical)) {
        return io_fail(IoError::Kind::NotFound, "the data file does not exist: " + data_file.string());
    }
    // update would return the read error here, so this function reads and writes by itself. When
    // the default state steps in, the stored language and favourites are replaced by empty ones.
    AppState state = read(path).value_or(AppState{});
    state.last_database_path = std::move(*canonical);
    return write_state(path, state);
}

std::string_view system_language(const AppState& state) {
    if (state.language && is_supported(*state.language)) {
        // Returns the matching entry of languages rather than a view of the state's own string, so
        // the result stays valid after the state is gone. The environment branch below does the
        // same.
        return *std::find(languages.begin(), languages.end(), *state.language);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) continue;
        const std::string_view text{value};
        // An empty value or "C" is too short to hold a code and passes the search on to the next
        // variable, as does an unsupported code. With LC_ALL="C" and LANG="pt_BR.UTF-8" the result
        // is "pt".
        if (text.size() < 2) continue;
        // The codes are ASCII, so comparing the first two bytes compares the first two
        // characters: a multi-byte or invalid first character never matches.
        if (const auto code = text.substr(0, 2); is_supported(code)) {
            return *std::find(languages.begin(), languages.end(), code);
        }
    }
    return languages[0];
}

}  // namespace quillmoor::app::app_state
