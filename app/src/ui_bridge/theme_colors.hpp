#pragma once

// The colour tables of the five themes, kept free of Qt so that they can be read and
// tested as plain data. Colours are 0xRRGGBB, all opaque.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillmoor::app {

inline constexpr int theme_count = 5;
inline constexpr int dark_theme_index = 4;

// The column of a five-way table that an index selects: 1 to 4 pick their own column
// when the index lies within 0.000001 of them, everything else falls back to Blue.
constexpr int theme_column(double theme_index) {
    for (int k = 1; k < theme_count; ++k) {
        const double delta = theme_index - k;
        if (delta < 0.000001 && delta > -0.000001) {
            return k;
        }
    }
    return 0;
}

// Two-way colours take their dark value only for the Dark theme.
constexpr bool is_dark_theme(double theme_index) { return theme_column(theme_index) == dark_theme_index; }

using ThemeRow = std::array<std::uint32_t, theme_count>;

constexpr ThemeRow two_way(std::uint32_t light, std::uint32_t dark) { return {light, light, light, light, dark}; }

// One row per colour property of Theme, columns Blue, Green, Purple, Copper, Dark.
struct ThemeTable {
    ThemeRow background{0xF5F8FD, 0xF5FAF7, 0xF8F6FC, 0xFCF8F5, 0x0F1115};
    ThemeRow border_subtle{0xDCE5F1, 0xDCEBE1, 0xE6DEF0, 0xEADED5, 0x2D333D};
    ThemeRow border{0xC3D2E6, 0xBFD9CA, 0xD0C1E6, 0xDCC5B5, 0x47505E};
    // The light columns repeat border_subtle: the separator is that colour, not a copy.
    ThemeRow separator{0xDCE5F1, 0xDCEBE1, 0xE6DEF0, 0xEADED5, 0x262B34};
    ThemeRow teal = two_way(0x148D78, 0x55C3AA);
    ThemeRow violet = two_way(0x8261BB, 0xBB9DF2);
    ThemeRow error = two_way(0xBD413E, 0xF1847E);
    ThemeRow success = two_way(0x14805A, 0x54C99A);
    ThemeRow accent{0x2563EB, 0x059669, 0x7C3AED, 0xC5652D, 0x1689F7};
    ThemeRow accent_soft{0xEAF1FF, 0xE7F7F0, 0xF1EAFE, 0xFFF0E6, 0x17334D};
    ThemeRow surface = two_way(0xFFFFFF, 0x171A21);
    ThemeRow surface_muted{0xEEF3FB, 0xEDF7F1, 0xF4F0FB, 0xFAF1EB, 0x1E222B};
    ThemeRow hover{0xE7EEFB, 0xE5F4EB, 0xEEE6FA, 0xF7E9DF, 0x292F3A};
    ThemeRow text = two_way(0x202B3A, 0xF5F7FA);
    ThemeRow text_muted = two_way(0x596575, 0xB5BDC9);
    // The side bar's hover fill: the theme's hover tint, but a deeper blue-grey in Dark.
    ThemeRow hover_background{0xE7EEFB, 0xE5F4EB, 0xEEE6FA, 0xF7E9DF, 0x202B38};
};

// The push button's own constants (not bound to Theme even where the values agree).
struct PushButtonTable {
    ThemeRow primary{0x2563EB, 0x059669, 0x7C3AED, 0xC5652D, 0x1689F7};
    ThemeRow primary_hovered{0x1D4ED8, 0x047857, 0x6D28D9, 0xAA4E1F, 0x43A2FF};
    ThemeRow primary_pressed{0x1E40AF, 0x065F46, 0x5B21B6, 0x873D1E, 0x0871D7};
    ThemeRow danger_fill = two_way(0xFBE9E7, 0x432A2D);
    ThemeRow secondary_fill = two_way(0xFFFFFF, 0x171A21);
    ThemeRow label = two_way(0x202B3A, 0xF5F7FA);
    ThemeRow disabled = two_way(0x737F8E, 0x8B96A6);
};

inline constexpr ThemeTable theme_table{};
inline constexpr PushButtonTable push_button_table{};

constexpr std::uint32_t pick(const ThemeRow& row, double theme_index) {
    return row[static_cast<std::size_t>(theme_column(theme_index))];
}

// Background pictures, one per theme, embedded in the QML module.
inline constexpr std::array<const char*, theme_count> theme_picture_urls{
    "qrc:/qt/qml/Quillmoor/images/theme_blue.png",   "qrc:/qt/qml/Quillmoor/images/theme_green.png",
    "qrc:/qt/qml/Quillmoor/images/theme_purple.png", "qrc:/qt/qml/Quillmoor/images/theme_copper.png",
    "qrc:/qt/qml/Quillmoor/images/theme_dark.png",
};

}  // namespace quillmoor::app
