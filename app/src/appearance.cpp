/*
 * Reads and writes a small text file that holds a theme name on its first line and window geometry
 * as key=value lines after it. Text is cut into lines by for_each_line; first_line and
 * theme_position recover the theme, and window_geometry::parse recovers the geometry. Both savers
 * take rewrite_mutex, read the current file, keep the part they do not own and write the result of
 * format_file. They differ on a failed read: save_theme goes on without geometry, while
 * save_window_geometry stops with the error.
 */
#include "appearance.hpp"

#include <algorithm>
#include <limits>
#include <mutex>

#include "platform/files.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app {

namespace {

constexpr std::string_view unknown_theme = "unknown appearance theme";

// Each save reads the file and writes it whole with the other part carried over. The
// theme is saved by a job and the geometry on the UI thread at exit, so the two rewrites
// take turns: neither may write back what it read before the other's write.
std::mutex rewrite_mutex;

// Each line without its line feed and a carriage return just before it.
template <typename Visit>
void for_each_line(std::string_view text, Visit&& visit) {
    // Text without a line feed is one line, empty text is one empty line, and "a\n" yields "a" and
    // then an empty line. The visitor cannot stop the walk early.
    while (true) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        visit(line);
        // This exit must precede the step forward: npos + 1 wraps to 0, so nothing would be
        // removed and the loop would not end.
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// The flag, not an empty result, tells that the first line was seen: "\nblue" gives an empty name,
// not "blue". The result is a view into the text, which must outlive it.
std::string_view first_line(std::string_view text) {
    std::string_view first;
    bool taken = false;
    for_each_line(text, [&](std::string_view line) {
        if (!taken) first = line;
        taken = true;
    });
    return domain::trim_whitespace(first);
}

std::optional<std::size_t> theme_position(std::string_view name) {
    const auto found = std::find(appearance_theme_names.begin(), appearance_theme_names.end(), name);
    if (found == appearance_theme_names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - appearance_theme_names.begin());
}

// Decimal digits after an optional sign ("-" only when signed), the whole text, in range.
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || (std::numeric_limits<Number>::is_signed && text.front() == '-'))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Runs after the sign is removed, so a lone "+" is refused as empty and "+-5" for its second
    // sign.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char digit : text) {
        magnitude = magnitude * 10 + (digit - '0');
        // Stopping as soon as the value passes 4294967296 keeps the next multiplication far inside
        // 64 bits, however many digits follow.
        if (magnitude > std::int64_t{std::numeric_limits<std::uint32_t>::max()} + 1) return std::nullopt;
    }
    // The sign is applied before the range test, so "-2147483648" is accepted as a 32-bit signed
    // value while "2147483648" is refused.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max()) return std::nullopt;
    return static_cast<Number>(value);
}

// The two trimmed halves of `text` around the first `separator`.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text, char separator) {
    // Only the first separator splits: "1280 x 720" gives "1280" and "720", while "1x2x3" gives
    // "1" and "2x3", whose second half parse_number then refuses.
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair{domain::trim_whitespace(text.substr(0, at)), domain::trim_whitespace(text.substr(at + 1))};
}

}  // namespace

namespace window_geometry {

// Unknown lines, the theme name among them, are passed over, so the whole file can be given as it
// is. The numbers passed to substr are the lengths of the prefixes: 12, 16 and 17 characters.
std::optional<WindowGeometry> parse(std::string_view text) {
    std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    WindowGeometry geometry;
    for_each_line(text, [&](std::string_view raw) {
        const auto line = domain::trim_whitespace(raw);
        if (line.starts_with("window-size=")) {
            // Cleared before the new line is judged, so a malformed last size line cancels an
            // earlier valid one instead of letting it stand. The position line follows the same
            // rule.
            size.reset();
            const auto halves = split_once(line.substr(12), 'x');
            if (!halves) return;
            const auto width = parse_number<std::uint32_t>(halves->first);
            const auto height = parse_number<std::uint32_t>(halves->second);
            const auto in_range = [](std::optional<std::uint32_t> v) { return v && *v >= 1 && *v <= 32768; };
            if (in_range(width) && in_range(height)) size = std::pair{*width, *height};
        } else if (line.starts_with("window-position=")) {
            geometry.position.reset();
            const auto halves = split_once(line.substr(16), ',');
            if (!halves) return;
            const auto x = parse_number<std::int32_t>(halves->first);
            const auto y = parse_number<std::int32_t>(halves->second);
            // Both coordinates must read or the position stays absent; negative ones are accepted.
            // A missing position does not discard the geometry, unlike a missing size.
            if (x && y) geometry.position = std::pair{*x, *y};
        } else if (line.starts_with("window-maximized=")) {
            // Only the exact text "true" counts; any other value, "True" included, means not
            // maximised.
            geometry.maximized = domain::trim_whitespace(line.substr(17)) == "true";
        }
    });
    if (!size) return std::nullopt;
    geometry.width = size->first;
    geometry.height = size->second;
    return geometry;
}

}  // namespace window_geometry

namespace appearance {

std::filesystem::path appearance_path_for(const std::filesystem::path& data_file) {
    return std::filesystem::path{data_file}.replace_filename("appearance.theme");
}

IoResult<std::optional<std::string>> read_file(const std::filesystem::path& path) {
    return platform::read_text_file(path);
}

IoResult<AppearanceTheme> load_theme(const std::filesystem::path& path) {
    auto text = read_file(path);
    if (!text) return std::unexpected(std::move(text.error()));
    if (!*text) return AppearanceTheme::Blue;
    const auto position = theme_position(first_line(**text));
    if (!position) return io_fail(IoError::Kind::InvalidData, std::string{unknown_theme});
    // The cast relies on AppearanceTheme and appearance_theme_names keeping the same order:
    // "violet" is at position 2 and becomes Violet. Reordering one requires reordering the other.
    return static_cast<AppearanceTheme>(*position);
}

std::optional<WindowGeometry> load_window_geometry(const std::filesystem::path& path) {
    auto text = read_file(path);
    if (!text || !*text) return std::nullopt;
    return window_geometry::parse(**text);
}

// Writes the lines that window_geometry::parse reads back. "dark" with 1280 by 720 at -8,0,
// maximised, gives "dark", "window-size=1280x720", "window-position=-8,0" and
// "window-maximized=true". The position line is left out when there is no position.
std::string format_file(std::string_view theme_name, const std::optional<WindowGeometry>& geometry) {
    std::string out{theme_name};
    if (!geometry) return out;
    out += "\nwindow-size=" + std::to_string(geometry->width) + "x" + std::to_string(geometry->height) + "\n";
    if (geometry->position) {
        out += "window-position=" + std::to_string(geometry->position->first) + "," +
               std::to_string(geometry->position->second) + "\n";
    }
    out += geometry->maximized ? "window-maximized=true\n" : "window-maximized=false\n";
    return out;
}

IoResult<void> save_theme(const std::filesystem::path& path, int theme_index) {
    if (theme_index < 0 || theme_index >= static_cast<int>(appearance_theme_names.size())) {
        return io_fail(IoError::Kind::InvalidInput, std::string{unknown_theme});
    }
    // Held until the write has returned. The mutex is not recursive, so nothing called under it
    // may enter either saver again.
    const std::lock_guard lock{rewrite_mutex};
    const auto text = read_file(path);
    // A failed read, a missing file and a file without a valid size all lead to no geometry, and
    // the theme is still saved.
    const auto geometry = text && *text ? window_geometry::parse(**text) : std::nullopt;
    return platform::write_whole_file(
        path, format_file(appearance_theme_names[static_cast<std::size_t>(theme_index)], geometry), false);
}

IoResult<void> save_window_geometry(const std::filesystem::path& path, const std::optional<WindowGeometry>& geometry) {
    const std::lock_guard lock{rewrite_mutex};
    const auto text = read_file(path);
    if (!text) return std::unexpected(text.error());
    // The name is a view into the text read above, which stays alive until the write. A missing
    // file gives an empty name, which matches no theme and so becomes "blue".
    const auto name = *text ? first_line(**text) : std::string_view{};
    const auto theme_name = theme_position(name) ? name : appearance_theme_names[0];
    return platform::write_whole_file(path, format_file(theme_name, geometry), false);
}

std::string save_theme_notice(const std::filesystem::path& path, int theme_index) {
    return save_theme(path, theme_index) ? std::string{}
                                         : std::string{"Impossible d’enregistrer le thème sur cet appareil."};
}

ThemeAtStart theme_at_start(const std::filesystem::path& path) {
    const auto theme = load_theme(path);
    // A missing file does not come here: load_theme reports it as Blue, so the window starts with
    // index 0 and an empty notice.
    if (!theme) return ThemeAtStart{0, "Le thème enregistré est illisible. Le thème Bleu est utilisé."};
    return ThemeAtStart{static_cast<int>(*theme), {}};
}

}  // namespace appearance

}  // namespace quillmoor::app
