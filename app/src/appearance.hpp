#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/io_error.hpp"

// The file "appearance.theme" beside the open data file: the colour theme on its first
// line, then the main window's geometry when one is known. Whichever part is rewritten,
// the other is carried over.
namespace quillmoor::app {

enum class AppearanceTheme : std::uint8_t { Blue, Green, Violet, Copper, Dark };

// The names in the file, by theme index (what MainWindow::theme_index holds).
inline constexpr std::array<std::string_view, 5> appearance_theme_names{"blue", "green", "violet", "copper", "dark"};

// Physical screen pixels, as the window placement measures them.
struct WindowGeometry {
    std::optional<std::pair<std::int32_t, std::int32_t>> position;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool maximized = false;

    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

namespace window_geometry {

// The geometry of the "window-size=", "window-position=" and "window-maximized=" lines
// (the last of each kind decides); none without a valid size of 1 to 32768 by 1 to 32768.
[[nodiscard]] std::optional<WindowGeometry> parse(std::string_view text);

}  // namespace window_geometry

namespace appearance {

// The data file's path with its file name replaced by "appearance.theme".
[[nodiscard]] std::filesystem::path appearance_path_for(const std::filesystem::path& data_file);

// The whole file; none when it does not exist. Text that is not UTF-8 is an error.
[[nodiscard]] IoResult<std::optional<std::string>> read_file(const std::filesystem::path& path);

// Blue for a missing file; the first line, trimmed, must be one of the five names
// exactly (InvalidData "unknown appearance theme" otherwise).
[[nodiscard]] IoResult<AppearanceTheme> load_theme(const std::filesystem::path& path);

// The stored geometry; none for a missing or unreadable file.
[[nodiscard]] std::optional<WindowGeometry> load_window_geometry(const std::filesystem::path& path);

// The theme name alone without a line feed, or with a geometry every line ended by one.
[[nodiscard]] std::string format_file(std::string_view theme_name, const std::optional<WindowGeometry>& geometry);

// Stores the theme at `theme_index` and keeps the geometry (dropped when the file cannot
// be read). An index outside 0..4 is InvalidInput "unknown appearance theme", nothing
// read or written.
[[nodiscard]] IoResult<void> save_theme(const std::filesystem::path& path, int theme_index);

// Stores the geometry and keeps the theme name ("blue" for an unknown one). A file that
// exists but cannot be read is the error, nothing written.
[[nodiscard]] IoResult<void> save_window_geometry(const std::filesystem::path& path,
                                                  const std::optional<WindowGeometry>& geometry);

// What the main window shows after the Appearance section stored a theme: empty, or
// "Impossible d’enregistrer le thème sur cet appareil.".
[[nodiscard]] std::string save_theme_notice(const std::filesystem::path& path, int theme_index);

// The theme the main window starts with, and its notice: blue with "Le thème enregistré
// est illisible. Le thème Bleu est utilisé." when the file cannot be used.
struct ThemeAtStart {
    int theme_index = 0;
    std::string notice;
};
[[nodiscard]] ThemeAtStart theme_at_start(const std::filesystem::path& path);

}  // namespace appearance

}  // namespace quillmoor::app
