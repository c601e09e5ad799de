#pragma once

// The colour tables of the five themes, kept free of Qt so that they can be read and
// tested as plain data. Colours are 0xRRGGBB and opaque, except the translucent list (0xAARRGGBB).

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

// A colour of its own in each theme, columns Blue, Green, Purple, Copper, Dark.
constexpr ThemeRow per_theme(std::uint32_t blue, std::uint32_t green, std::uint32_t purple, std::uint32_t copper,
                             std::uint32_t dark) {
    return {blue, green, purple, copper, dark};
}
// One colour for the four light themes, another for Dark.
constexpr ThemeRow two_way(std::uint32_t light, std::uint32_t dark) { return {light, light, light, light, dark}; }
// Another role's colour in the light themes, a colour of its own in Dark.
constexpr ThemeRow with_dark(const ThemeRow& light, std::uint32_t dark) {
    return {light[0], light[1], light[2], light[3], dark};
}

// Every colour role of Theme, in one list: adding a colour is one line here. A row may use
// the rows above it by name. COLOUR(role, row).
#define QUILLMOOR_THEME_COLOURS(COLOUR)                                                                                \
    COLOUR(background, per_theme(0xF5F8FD, 0xF5FAF7, 0xF8F6FC, 0xFCF8F5, 0x0F1115))    /* window background */         \
    COLOUR(border_subtle, per_theme(0xDCE5F1, 0xDCEBE1, 0xE6DEF0, 0xEADED5, 0x2D333D)) /* light borders, dividers */   \
    COLOUR(border, per_theme(0xC3D2E6, 0xBFD9CA, 0xD0C1E6, 0xDCC5B5, 0x47505E))        /* field and card borders */    \
    COLOUR(separator, with_dark(border_subtle, 0x262B34)) /* separating lines: the subtle border but in Dark */        \
    COLOUR(field_border, with_dark(border, 0x707A8A)) /* frame of text, date and check fields: plain to see in Dark */ \
    COLOUR(teal, two_way(0x148D78, 0x55C3AA))         /* teal accent (transactions) */                                 \
    COLOUR(violet, two_way(0x8261BB, 0xBB9DF2))       /* violet accent (budgets, analysis) */                          \
    COLOUR(amber, two_way(0xBF8335, 0xEDBD69))        /* amber accent (accounts) */                                    \
    COLOUR(rose, two_way(0xC65C75, 0xED8F9F))         /* rose accent (scheduled payments) */                           \
    COLOUR(error, two_way(0xBD413E, 0xF1847E))        /* errors, negative amounts, dangerous actions */                \
    COLOUR(success, two_way(0x14805A, 0x54C99A))      /* positive amounts, success */                                  \
    COLOUR(accent, per_theme(0x2563EB, 0x059669, 0x7C3AED, 0xC5652D, 0x1689F7))        /* the theme's own colour */    \
    COLOUR(accent_soft, per_theme(0xEAF1FF, 0xE7F7F0, 0xF1EAFE, 0xFFF0E6, 0x17334D))   /* selection fill */            \
    COLOUR(selected_text, per_theme(0x2563EB, 0x047857, 0x7C3AED, 0xAA4E1F, 0x5AAEFF)) /* a selected tab */            \
    COLOUR(surface, two_way(0xFFFFFF, 0x171A21))                                       /* cards and panels */          \
    COLOUR(surface_muted, per_theme(0xEEF3FB, 0xEDF7F1, 0xF4F0FB, 0xFAF1EB, 0x1E222B)) /* recessed panels */           \
    COLOUR(hover, per_theme(0xE7EEFB, 0xE5F4EB, 0xEEE6FA, 0xF7E9DF, 0x292F3A))         /* fill under the pointer */    \
    COLOUR(text, two_way(0x202B3A, 0xF5F7FA))                                          /* body text */                 \
    COLOUR(text_muted, two_way(0x596575, 0xB5BDC9))                                    /* secondary text */            \
    COLOUR(caption_text,                                                                                               \
           two_way(0x636F7E, 0x8B96A6)) /* the caption under a key figure: quieter than secondary text */              \
    COLOUR(hover_background, with_dark(hover, 0x202B38))    /* side bar hover: the hover tint, deeper in Dark */       \
    COLOUR(sidebar_background, two_way(0xFFFFFF, 0x0B0E13)) /* side bar fill, darker than surfaces in Dark */          \
    COLOUR(warning, two_way(0xA96818, 0xEDBD69))            /* warning tone of texts, notices, badges and bars */      \
    COLOUR(success_soft, two_way(0xE5F4ED, 0x19392E))       /* fill behind a good-tone badge or band */                \
    COLOUR(warning_soft, two_way(0xFDF1DD, 0x42331D))       /* fill behind a warning-tone badge or band */             \
    COLOUR(backdrop, two_way(0x000000, 0x000000))           /* dimming layer of modal dialogs (drawn translucent) */   \
    COLOUR(card_shadow, two_way(0x1A2B45, 0x000000))        /* shadow under modal cards (drawn translucent) */         \
    /* The slices of ring charts and their legend dots, by slice number: in Dark a few are lighter, so that a legend   \
     * dot stands out from its card by 3 : 1. */                                                                       \
    COLOUR(slice_0, two_way(0x345C91, 0x5A84C4))     /* first slice */                                                 \
    COLOUR(slice_1, two_way(0x17845D, 0x17845D))     /* second slice */                                                \
    COLOUR(slice_2, two_way(0xC36A2D, 0xC36A2D))     /* third slice */                                                 \
    COLOUR(slice_3, two_way(0x8054AE, 0x9A70CC))     /* fourth slice */                                                \
    COLOUR(slice_4, two_way(0x138F9B, 0x138F9B))     /* fifth slice */                                                 \
    COLOUR(slice_5, two_way(0xC64663, 0xC64663))     /* sixth slice */                                                 \
    COLOUR(slice_6, two_way(0x4B9ED6, 0x4B9ED6))     /* seventh slice */                                               \
    COLOUR(slice_7, two_way(0xAA771C, 0xAA771C))     /* eighth slice */                                                \
    COLOUR(slice_8, two_way(0x5652A5, 0x7F7BD0))     /* ninth slice */                                                 \
    COLOUR(slice_9, two_way(0x718532, 0x718532))     /* tenth slice */                                                 \
    COLOUR(slice_10, two_way(0xBB5C9A, 0xBB5C9A))    /* eleventh slice */                                              \
    COLOUR(slice_other, two_way(0x26717D, 0x33909D)) /* every other slice number */                                    \
    /* The push button's own constants (not bound to the roles above even where the values agree). */                  \
    COLOUR(button_primary, per_theme(0x2563EB, 0x059669, 0x7C3AED, 0xC5652D, 0x1668D1))         /* primary fill */     \
    COLOUR(button_primary_hovered, per_theme(0x1D4ED8, 0x047857, 0x6D28D9, 0xAA4E1F, 0x1A73DE)) /* its hover */        \
    COLOUR(button_primary_pressed, per_theme(0x1E40AF, 0x065F46, 0x5B21B6, 0x873D1E, 0x0F5DBF)) /* its press */        \
    COLOUR(button_primary_label, two_way(0xFFFFFF, 0xFFFFFF))  /* label, icon and focus ring on the primary fill */    \
    COLOUR(button_danger_fill, two_way(0xFBE9E7, 0x432A2D))    /* fill of a dangerous action */                        \
    COLOUR(button_secondary_fill, two_way(0xFFFFFF, 0x171A21)) /* fill of an ordinary button */                        \
    COLOUR(button_label, two_way(0x202B3A, 0xF5F7FA))          /* label of an ordinary button */                       \
    COLOUR(button_disabled, two_way(0x737F8E, 0x8B96A6))       /* label and icon of a disabled button */               \
    /* Notices, bands and cards of the settings, backup and import screens. */                                         \
    COLOUR(disabled_text, two_way(0x737F8E, 0x8B96A6))       /* text of a control that cannot be used now */           \
    COLOUR(support_card, two_way(0xFFF5ED, 0x30241F))        /* fill of the About page's support card */               \
    COLOUR(support_card_border, two_way(0xE8C6AE, 0x71503B)) /* its border */                                          \
    COLOUR(support_heading, two_way(0x9A4E23, 0xE4A679))     /* its heading */                                         \
    /* The accounts screen. */                                                                                         \
    COLOUR(history_card, two_way(0xFFFEFC, 0x1E222B)) /* card of one account's balance history */                      \
    /* The scheduled-payments screen and the file chooser. */                                                          \
    COLOUR(status_notice, two_way(0x3E41BD, 0x7E84F1)) /* their status line: notices as well as refusals */            \
    /* The analysis page (its card shadows are `shadow`). */                                                           \
    COLOUR(expense_accent, amber)                       /* expense trend bars, the expense cards' icon */              \
    COLOUR(analysis_note, warning)                      /* amber notes: "Historique partiel.", the donut warning */    \
    COLOUR(analysis_band, warning_soft)                 /* band behind the partial-history badge */                    \
    COLOUR(breakdown_card, two_way(0xFFFEFC, 0x1E222B)) /* warm card of the category breakdowns */

// Colours drawn translucent, 0xAARRGGBB: the alpha is part of the role, so every screen
// dims and shades alike. TRANSLUCENT(role, row).
#define QUILLMOOR_THEME_TRANSLUCENT_COLOURS(TRANSLUCENT)                                                             \
    TRANSLUCENT(shadow, two_way(0x141A2B45, 0x66000000))        /* soft shadow under cards and panels */             \
    TRANSLUCENT(dialog_shadow, two_way(0x331A2B45, 0xAA000000)) /* deeper shadow under a modal card */               \
    TRANSLUCENT(scrim, two_way(0x88000000, 0xAA000000))         /* layer that dims the window behind a modal card */ \
    TRANSLUCENT(deep_scrim, two_way(0x99000000, 0x99000000))    /* the net-worth page's layers over it */            \
    /* The file chooser's and the unlock window's shade, tinted with the body text (light) or the background (Dark). \
     */                                                                                                              \
    TRANSLUCENT(tinted_scrim,                                                                                        \
                two_way(0x88202B3A, 0xAA0F1115)) /* layer that dims the window behind the file chooser */            \
    TRANSLUCENT(tinted_shadow, two_way(0x33202B3A, 0xAA0F1115)) /* shadow under the file chooser's and unlock card */

// One row per colour role.
struct ThemeTable {
#define QUILLMOOR_THEME_TABLE_ROW(role, row) ThemeRow role = row;
    QUILLMOOR_THEME_COLOURS(QUILLMOOR_THEME_TABLE_ROW)
    QUILLMOOR_THEME_TRANSLUCENT_COLOURS(QUILLMOOR_THEME_TABLE_ROW)
#undef QUILLMOOR_THEME_TABLE_ROW
};

inline constexpr ThemeTable theme_table{};

constexpr std::uint32_t pick(const ThemeRow& row, double theme_index) {
    return row[static_cast<std::size_t>(theme_column(theme_index))];
}

// The colours of the categories in the analysis page's breakdowns and their legends, by
// slot (a row's colour index modulo 8), a light value and a Dark one.
inline constexpr std::array<ThemeRow, 8> category_palette{
    two_way(0x16825E, 0x55CCA2), two_way(0x3479BE, 0x66A9EB), two_way(0x8958B7, 0xBC98F4), two_way(0xC46C31, 0xEBA45F),
    two_way(0x0E91A0, 0x53C7D4), two_way(0xAA7D1F, 0xE0C068), two_way(0xC65575, 0xEE89AA), two_way(0x5F62AA, 0x9BA5EC),
};

// The slot of a colour index: its non-negative remainder, so -1 takes the last slot.
constexpr std::size_t category_slot(int colour_index) {
    const int slot = colour_index % static_cast<int>(category_palette.size());
    return static_cast<std::size_t>(slot < 0 ? slot + static_cast<int>(category_palette.size()) : slot);
}

constexpr std::uint32_t category_colour(int colour_index, double theme_index) {
    return pick(category_palette[category_slot(colour_index)], theme_index);
}

// Background pictures, one per theme, embedded in the QML module.
inline constexpr std::array<const char*, theme_count> theme_picture_urls{
    "qrc:/qt/qml/Quillmoor/images/theme_blue.png",   "qrc:/qt/qml/Quillmoor/images/theme_green.png",
    "qrc:/qt/qml/Quillmoor/images/theme_purple.png", "qrc:/qt/qml/Quillmoor/images/theme_copper.png",
    "qrc:/qt/qml/Quillmoor/images/theme_dark.png",
};

}  // namespace quillmoor::app
