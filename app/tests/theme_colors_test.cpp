/*
 * Checks the colours a Theme hands out against literal hex strings, against the rows of
 * theme_table, and against least contrast ratios. The tests that need a Theme build their own,
 * give it an index with set_theme_index and then read its getters or its properties by name, so no
 * test depends on what another left behind. Indexes 0 to 3 are the light themes and 4 is Dark. The
 * contrast tests near the end mostly skip the Theme object: they take packed colours straight from
 * the table with pick and measure pairs of them, so they judge the table's values rather than the
 * getters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QtGui/qcolor.h>

#include "contrast_ratio.hpp"
#include "theme.hpp"
#include "theme_colors.hpp"

namespace quillmoor::app {
namespace {

// One row of expected_themes. The colours are matched by position alone: entry i here, entry i of
// actual_colours and entry i of the names array in the test must be the same role. An initialiser
// with fewer than 15 strings still compiles and leaves null pointers at the end, so a new role has
// to be added to every row as well as to the array sizes.
struct ExpectedTheme {
    const char* name;
    // The value handed to set_theme_index, not the row's place in the list: the rows for 5 and -1
    // are valid input that must give theme 0's colours.
    int index;
    // background, border_subtle, border, separator, teal, violet, error, success, accent,
    // accent_soft, surface, surface_muted, hover, text, text_muted
    std::array<const char*, 15> colours;
    // The end of the picture's URL only, since the test compares with endsWith and leaves the
    // folder or scheme before it open.
    const char* picture;
};

// clang-format off
const ExpectedTheme expected_themes[] = {
    {"Blue", 0, {"#f5f8fd", "#dce5f1", "#c3d2e6", "#dce5f1", "#148d78", "#8261bb", "#bd413e", "#14805a",
     "#2563eb", "#eaf1ff", "#ffffff", "#eef3fb", "#e7eefb", "#202b3a", "#596575"}, "theme_blue.png"},
    {"Green", 1, {"#f5faf7", "#dcebe1", "#bfd9ca", "#dcebe1", "#148d78", "#8261bb", "#bd413e", "#14805a",
     "#059669", "#e7f7f0", "#ffffff", "#edf7f1", "#e5f4eb", "#202b3a", "#596575"}, "theme_green.png"},
    {"Purple", 2, {"#f8f6fc", "#e6def0", "#d0c1e6", "#e6def0", "#148d78", "#8261bb", "#bd413e", "#14805a",
     "#7c3aed", "#f1eafe", "#ffffff", "#f4f0fb", "#eee6fa", "#202b3a", "#596575"}, "theme_purple.png"},
    {"Copper", 3, {"#fcf8f5", "#eaded5", "#dcc5b5", "#eaded5", "#148d78", "#8261bb", "#bd413e", "#14805a",
     "#c5652d", "#fff0e6", "#ffffff", "#faf1eb", "#f7e9df", "#202b3a", "#596575"}, "theme_copper.png"},
    {"Dark", 4, {"#0f1115", "#2d333d", "#47505e", "#262b34", "#55c3aa", "#bb9df2", "#f1847e", "#54c99a",
     "#1689f7", "#17334d", "#171a21", "#1e222b", "#292f3a", "#f5f7fa", "#b5bdc9"}, "theme_dark.png"},
    // Any other index shows the Blue theme.
    {"index 5", 5, {"#f5f8fd", "#dce5f1", "#c3d2e6", "#dce5f1", "#148d78", "#8261bb", "#bd413e", "#14805a",
     "#2563eb", "#eaf1ff", "#ffffff", "#eef3fb", "#e7eefb", "#202b3a", "#596575"}, "theme_blue.png"},
    {"index -1", -1, {"#f5f8fd", "#dce5f1", "#c3d2e6", "#dce5f1", "#148d78", "#8261bb", "#bd413e", "#14805a",
     "#2563eb", "#eaf1ff", "#ffffff", "#eef3fb", "#e7eefb", "#202b3a", "#596575"}, "theme_blue.png"},
};
// clang-format on

std::array<QColor, 15> actual_colours(const Theme& theme) {
    // The order is that of ExpectedTheme::colours. Two roles swapped here would go unnoticed where
    // their colours are equal: separator and border_subtle are the same in the light themes and
    // differ only in Dark, #262b34 against #2d333d.
    return {theme.background(), theme.border_subtle(), theme.border(),  theme.separator(), theme.teal(),
            theme.violet(),     theme.error(),         theme.success(), theme.accent(),    theme.accent_soft(),
            theme.surface(),    theme.surface_muted(), theme.hover(),   theme.text(),      theme.text_muted()};
}

TEST(ThemeTest, ColoursAndPictureOfEveryTheme) {
    // Used only in failure messages, but indexed by the same i as the colours, so it must hold a
    // name for each of the 15 in the same order; a shorter array would be read past its end.
    const char* names[] = {"background", "border_subtle", "border",  "separator", "teal",
                           "violet",     "error",         "success", "accent",    "accent_soft",
                           "surface",    "surface_muted", "hover",   "text",      "text_muted"};
    for (const ExpectedTheme& expected : expected_themes) {
        // A new Theme for each row, so that no row can pass on colours left by the row before it.
        Theme theme(nullptr);
        theme.set_theme_index(expected.index);
        const auto colours = actual_colours(theme);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // QColor::name() gives lower-case #rrggbb, so the expected strings must be lower case
            // too. The conversion to std::string makes this a comparison of characters, where two
            // const char* would be compared as pointers.
            EXPECT_EQ(colours[i].name().toStdString(), expected.colours[i]) << expected.name << " " << names[i];
            // name() leaves the alpha out, so a translucent colour with the right red, green and
            // blue would pass the line above; these 15 roles must be opaque.
            EXPECT_EQ(colours[i].alpha(), 255) << expected.name << " " << names[i];
        }
        EXPECT_TRUE(theme.background_image().toString().endsWith(QLatin1String(expected.picture))) << expected.name;
        // Read by name through the meta-object, as QML does, so this also fails if the property is
        // renamed or dropped while the getter stays.
        EXPECT_EQ(theme.property("logo").toUrl(), theme.background_image());
        EXPECT_EQ(theme.dark(), expected.index == 4) << expected.name;
    }
}

TEST(ThemeTest, SeparatorIsTheSubtleBorderExceptInDark) {
    Theme theme(nullptr);
    // Copper stands for the light themes here: its two colours must be equal and be the table's
    // #eaded5, so a separator that merely follows a wrong border colour fails as well. Dark then
    // has to give two different values.
    theme.set_theme_index(3);
    EXPECT_EQ(theme.separator(), theme.border_subtle());
    EXPECT_EQ(theme.separator().name(), QStringLiteral("#eaded5"));
    theme.set_theme_index(4);
    EXPECT_EQ(theme.separator().name(), QStringLiteral("#262b34"));
    EXPECT_EQ(theme.border_subtle().name(), QStringLiteral("#2d333d"));
}

TEST(ThemeTest, SideBarNamesOfTheRoles) {
    Theme theme(nullptr);
    // Before any index is set the Theme shows theme 0, where the two roles agree. In Dark they
    // part: hover is #292f3a in the table of expected themes, while hover_background must be
    // #202b38, so one cannot be replaced by the other.
    EXPECT_EQ(theme.hover_background(), theme.hover());
    theme.set_theme_index(4);
    EXPECT_EQ(theme.hover_background().name(), QStringLiteral("#202b38"));
    EXPECT_EQ(theme.property("danger").value<QColor>(), theme.error());
}

// Every role of the list is a property QML can bind to, read from its row of the table.
TEST(ThemeTest, EveryListedRoleIsAPropertyOfItsRow) {
    // A role's name paired with its row of theme_table, which holds one packed colour per theme,
    // indexed by the theme's number.
    struct Role {
        const char* name;
        ThemeRow row;
    };
// QUILLMOOR_THEME_COLOURS applies the macro it is given to each listed role. This one turns the
// role into both its name as a string and the member of theme_table with that name, so a role
// added to the list is tested here without any edit. The second argument is accepted because the
// list passes it, and is not used.
#define LISTED_ROLE(role, row) Role{#role, theme_table.role},
    const Role roles[] = {QUILLMOOR_THEME_COLOURS(LISTED_ROLE)};
#undef LISTED_ROLE
    for (int index = 0; index < theme_count; ++index) {
        Theme theme(nullptr);
        theme.set_theme_index(index);
        for (const Role& role : roles) {
            const QVariant value = theme.property(role.name);
            // An ASSERT, not an EXPECT: a name that is no property gives an invalid QVariant, and
            // comparing the default colour drawn from it would only add a misleading second
            // failure.
            ASSERT_TRUE(value.isValid()) << role.name;
            // fromRgb on a packed value ignores its alpha byte and returns an opaque colour, and
            // QColor's equality includes alpha. A listed role must therefore be opaque; the
            // translucent ones, such as scrim, are tested separately below.
            EXPECT_EQ(value.value<QColor>(), QColor::fromRgb(role.row[static_cast<std::size_t>(index)]))
                << role.name << " " << index;
        }
    }
}

// The roles the side bar's fill, its entries' icons and the primary button's label use.
TEST(ThemeTest, SideBarAndPrimaryLabelRoles) {
    struct Row {
        int index;
        const char* sidebar_background;
        const char* amber;
        const char* rose;
        const char* button_primary_label;
    };
    // Index 7 lies outside the themes and must repeat row 0. The primary label is white in Dark as
    // well, whereas the side bar's fill, amber and rose change there.
    const Row rows[] = {
        {0, "#ffffff", "#bf8335", "#c65c75", "#ffffff"}, {1, "#ffffff", "#bf8335", "#c65c75", "#ffffff"},
        {2, "#ffffff", "#bf8335", "#c65c75", "#ffffff"}, {3, "#ffffff", "#bf8335", "#c65c75", "#ffffff"},
        {4, "#0b0e13", "#edbd69", "#ed8f9f", "#ffffff"}, {7, "#ffffff", "#bf8335", "#c65c75", "#ffffff"},
    };
    for (const Row& row : rows) {
        Theme theme(nullptr);
        theme.set_theme_index(row.index);
        EXPECT_EQ(theme.sidebar_background().name().toStdString(), row.sidebar_background) << row.index;
        EXPECT_EQ(theme.amber().name().toStdString(), row.amber) << row.index;
        EXPECT_EQ(theme.rose().name().toStdString(), row.rose) << row.index;
        EXPECT_EQ(theme.button_primary_label().name().toStdString(), row.button_primary_label) << row.index;
    }
}

TEST(ThemeTest, TableToneAndDialogRoles) {
    struct Row {
        int index;
        const char* warning;
        const char* success_soft;
        const char* warning_soft;
        const char* backdrop;
        const char* card_shadow;
    };
    // The backdrop and the card shadow are the opaque inks from which the scrims and dialog
    // shadows are made further down. The backdrop is black in every theme; the shadow's ink is a
    // dark blue in the light themes and black in Dark.
    const Row rows[] = {
        {0, "#a96818", "#e5f4ed", "#fdf1dd", "#000000", "#1a2b45"},
        {3, "#a96818", "#e5f4ed", "#fdf1dd", "#000000", "#1a2b45"},
        {4, "#edbd69", "#19392e", "#42331d", "#000000", "#000000"},
        {9, "#a96818", "#e5f4ed", "#fdf1dd", "#000000", "#1a2b45"},
    };
    for (const Row& row : rows) {
        Theme theme(nullptr);
        theme.set_theme_index(row.index);
        EXPECT_EQ(theme.warning().name().toStdString(), row.warning) << row.index;
        EXPECT_EQ(theme.success_soft().name().toStdString(), row.success_soft) << row.index;
        EXPECT_EQ(theme.warning_soft().name().toStdString(), row.warning_soft) << row.index;
        EXPECT_EQ(theme.backdrop().name().toStdString(), row.backdrop) << row.index;
        EXPECT_EQ(theme.card_shadow().name().toStdString(), row.card_shadow) << row.index;
    }
}

TEST(ThemeTest, PushButtonConstants) {
    struct Row {
        int index;
        const char* primary;
        const char* hovered;
        const char* pressed;
        const char* danger_fill;
        const char* secondary_fill;
        const char* label;
        const char* disabled;
    };
    // In the light themes the primary fill equals the accent and gets darker under the pointer,
    // then darker again when pressed. Dark differs on both counts: its fill #1668d1 is not its
    // accent #1689f7, and hovering makes it lighter, #1a73de, before pressing darkens it.
    const Row rows[] = {
        {0, "#2563eb", "#1d4ed8", "#1e40af", "#fbe9e7", "#ffffff", "#202b3a", "#737f8e"},
        {1, "#059669", "#047857", "#065f46", "#fbe9e7", "#ffffff", "#202b3a", "#737f8e"},
        {2, "#7c3aed", "#6d28d9", "#5b21b6", "#fbe9e7", "#ffffff", "#202b3a", "#737f8e"},
        {3, "#c5652d", "#aa4e1f", "#873d1e", "#fbe9e7", "#ffffff", "#202b3a", "#737f8e"},
        {4, "#1668d1", "#1a73de", "#0f5dbf", "#432a2d", "#171a21", "#f5f7fa", "#8b96a6"},
        {9, "#2563eb", "#1d4ed8", "#1e40af", "#fbe9e7", "#ffffff", "#202b3a", "#737f8e"},
    };
    for (const Row& row : rows) {
        Theme theme(nullptr);
        theme.set_theme_index(row.index);
        EXPECT_EQ(theme.button_primary().name().toStdString(), row.primary) << row.index;
        EXPECT_EQ(theme.button_primary_hovered().name().toStdString(), row.hovered) << row.index;
        EXPECT_EQ(theme.button_primary_pressed().name().toStdString(), row.pressed) << row.index;
        EXPECT_EQ(theme.button_danger_fill().name().toStdString(), row.danger_fill) << row.index;
        EXPECT_EQ(theme.button_secondary_fill().name().toStdString(), row.secondary_fill) << row.index;
        EXPECT_EQ(theme.button_label().name().toStdString(), row.label) << row.index;
        EXPECT_EQ(theme.button_disabled().name().toStdString(), row.disabled) << row.index;
    }
}

// The notice, band and support-card roles, light and dark, and the translucent roles with
// the alpha they carry (#AARRGGBB).
TEST(ThemeTest, NoticeBandAndTranslucentRoles) {
    struct Row {
        int index;
        const char* warning;
        const char* warning_soft;
        const char* success_soft;
        const char* disabled_text;
        const char* support_card;
        const char* support_card_border;
        const char* support_heading;
        const char* shadow;
        const char* dialog_shadow;
        const char* scrim;
    };
    // The last three strings of a row start with the alpha: #141a2b45 is the ink #1a2b45 at 0x14,
    // or 20 of 255, and #88000000 is black at 136. They are compared through
    // name(QColor::HexArgb), since plain name() would drop those two digits.
    const Row rows[] = {
        {0, "#a96818", "#fdf1dd", "#e5f4ed", "#737f8e", "#fff5ed", "#e8c6ae", "#9a4e23", "#141a2b45", "#331a2b45",
         "#88000000"},
        {2, "#a96818", "#fdf1dd", "#e5f4ed", "#737f8e", "#fff5ed", "#e8c6ae", "#9a4e23", "#141a2b45", "#331a2b45",
         "#88000000"},
        {4, "#edbd69", "#42331d", "#19392e", "#8b96a6", "#30241f", "#71503b", "#e4a679", "#66000000", "#aa000000",
         "#aa000000"},
        {6, "#a96818", "#fdf1dd", "#e5f4ed", "#737f8e", "#fff5ed", "#e8c6ae", "#9a4e23", "#141a2b45", "#331a2b45",
         "#88000000"},
    };
    for (const Row& row : rows) {
        Theme theme(nullptr);
        theme.set_theme_index(row.index);
        EXPECT_EQ(theme.warning().name().toStdString(), row.warning) << row.index;
        EXPECT_EQ(theme.warning_soft().name().toStdString(), row.warning_soft) << row.index;
        EXPECT_EQ(theme.success_soft().name().toStdString(), row.success_soft) << row.index;
        EXPECT_EQ(theme.disabled_text().name().toStdString(), row.disabled_text) << row.index;
        EXPECT_EQ(theme.support_card().name().toStdString(), row.support_card) << row.index;
        EXPECT_EQ(theme.support_card_border().name().toStdString(), row.support_card_border) << row.index;
        EXPECT_EQ(theme.support_heading().name().toStdString(), row.support_heading) << row.index;
        EXPECT_EQ(theme.shadow().name(QColor::HexArgb).toStdString(), row.shadow) << row.index;
        EXPECT_EQ(theme.dialog_shadow().name(QColor::HexArgb).toStdString(), row.dialog_shadow) << row.index;
        EXPECT_EQ(theme.scrim().name(QColor::HexArgb).toStdString(), row.scrim) << row.index;
        EXPECT_EQ(theme.property("scrim").value<QColor>(), theme.scrim()) << row.index;
    }
}

// The shades of the modal surfaces are the opaque roles they are drawn from at a fixed
// alpha: black (or the card shadow's ink) for the main window's dialogs and editors, the
// body text or, in Dark, the background for the file chooser and the unlock card.
TEST(ThemeTest, ShadesAreTheirOpaqueRolesAtTheirAlpha) {
    // Works on a copy, so the opaque role passed in stays as it is. Black at 136 gives
    // "#88000000", the scrim the light themes expect in the test above.
    const auto at = [](const QColor& colour, int alpha) {
        QColor shaded = colour;
        shaded.setAlpha(alpha);
        return shaded.name(QColor::HexArgb).toStdString();
    };
    for (const int index : {0, 1, 2, 3, 4, 7}) {
        Theme theme(nullptr);
        theme.set_theme_index(index);
        const bool dark = index == dark_theme_index;
        // The tinted pair takes its ink from another role in Dark, not just another alpha: in
        // theme 0 the scrim is the text #202b3a at 136, "#88202b3a", and in Dark it is the
        // background #0f1115 at 170, "#aa0f1115". Index 7 counts as light here, in line with the
        // fallback to Blue.
        const QColor ink = dark ? theme.background() : theme.text();
        EXPECT_EQ(theme.scrim().name(QColor::HexArgb).toStdString(), at(theme.backdrop(), dark ? 170 : 136)) << index;
        // The one shade whose alpha, 153, does not depend on the theme.
        EXPECT_EQ(theme.deep_scrim().name(QColor::HexArgb).toStdString(), at(theme.backdrop(), 153)) << index;
        EXPECT_EQ(theme.dialog_shadow().name(QColor::HexArgb).toStdString(), at(theme.card_shadow(), dark ? 170 : 51))
            << index;
        EXPECT_EQ(theme.tinted_scrim().name(QColor::HexArgb).toStdString(), at(ink, dark ? 170 : 136)) << index;
        EXPECT_EQ(theme.tinted_shadow().name(QColor::HexArgb).toStdString(), at(ink, dark ? 170 : 51)) << index;
        EXPECT_EQ(theme.property("tinted_scrim").value<QColor>(), theme.tinted_scrim()) << index;
    }
}

TEST(ThemeTest, TheHistoryCardIsWarmWhiteInTheLightThemesAndTheTintedSurfaceInDark) {
    const std::pair<int, const char*> rows[] = {{0, "#fffefc"}, {3, "#fffefc"}, {4, "#1e222b"}};
    for (const auto& [index, colour] : rows) {
        Theme theme(nullptr);
        theme.set_theme_index(index);
        EXPECT_EQ(theme.history_card().name().toStdString(), colour) << index;
    }
}

TEST(ThemeTest, AnalysisPageRoles) {
    struct Row {
        int index;
        const char* expense_accent;
        const char* analysis_note;
        const char* analysis_band;
        const char* breakdown_card;
    };
    // These are roles of their own, though their colours match others: expense_accent has the
    // values of amber, analysis_note of warning, analysis_band of warning_soft and breakdown_card
    // of history_card. Being literals, they must be edited here too when such a shared colour
    // changes.
    const Row rows[] = {
        {0, "#bf8335", "#a96818", "#fdf1dd", "#fffefc"},
        {3, "#bf8335", "#a96818", "#fdf1dd", "#fffefc"},
        {4, "#edbd69", "#edbd69", "#42331d", "#1e222b"},
        {7, "#bf8335", "#a96818", "#fdf1dd", "#fffefc"},
    };
    for (const Row& row : rows) {
        Theme theme(nullptr);
        theme.set_theme_index(row.index);
        EXPECT_EQ(theme.expense_accent().name().toStdString(), row.expense_accent) << row.index;
        EXPECT_EQ(theme.analysis_note().name().toStdString(), row.analysis_note) << row.index;
        EXPECT_EQ(theme.analysis_band().name().toStdString(), row.analysis_band) << row.index;
        EXPECT_EQ(theme.breakdown_card().name().toStdString(), row.breakdown_card) << row.index;
    }
}

TEST(ThemeTest, CategoryPaletteBySlotAndTheme) {
    struct Row {
        int colour_index;
        const char* light;
        const char* dark;
    };
    // Slots 0 to 7, then indexes that wrap: 8 is slot 0, 9 slot 1, -1 slot 7, -9 slot 7.
    const Row rows[] = {
        {0, "#16825e", "#55cca2"}, {1, "#3479be", "#66a9eb"}, {2, "#8958b7", "#bc98f4"},  {3, "#c46c31", "#eba45f"},
        {4, "#0e91a0", "#53c7d4"}, {5, "#aa7d1f", "#e0c068"}, {6, "#c65575", "#ee89aa"},  {7, "#5f62aa", "#9ba5ec"},
        {8, "#16825e", "#55cca2"}, {9, "#3479be", "#66a9eb"}, {-1, "#5f62aa", "#9ba5ec"}, {-9, "#5f62aa", "#9ba5ec"},
    };
    // The theme index is the argument, not the active theme.
    Theme theme(nullptr);
    // Dark is made active on purpose: if category_color looked at the active theme instead of its
    // argument, each light expectation below would get the Dark colour and fail.
    theme.set_theme_index(4);
    for (const Row& row : rows) {
        for (const int light_index : {0, 1, 2, 3, 5}) {
            EXPECT_EQ(theme.category_color(row.colour_index, light_index).name().toStdString(), row.light)
                << row.colour_index << " in theme " << light_index;
        }
        EXPECT_EQ(theme.category_color(row.colour_index, 4).name().toStdString(), row.dark) << row.colour_index;
    }
}

TEST(ThemeTest, AnotherThemesAccentWhateverThemeIsActive) {
    Theme theme(nullptr);
    // With Dark active, an accent_of that ignored its argument would return #1689f7 for all rows
    // and fail on every one but index 4.
    theme.set_theme_index(4);
    const std::pair<int, const char*> rows[] = {{0, "#2563eb"}, {1, "#059669"}, {2, "#7c3aed"}, {3, "#c5652d"},
                                                {4, "#1689f7"}, {5, "#2563eb"}, {-1, "#2563eb"}};
    for (const auto& [index, accent] : rows) EXPECT_EQ(theme.accent_of(index).name().toStdString(), accent) << index;
}

// The calendar's day cells draw their markers and flags in the colours of their kinds on
// three fills: a day of the month, a weekend or another month's day, the selected day. In
// every theme each is read there (the Dark loan payment on the selected day was 3.68 : 1),
// a colour already read is kept, and a moved one keeps its hue rather than turning to the
// text colour.
TEST(ThemeTest, AKindsColourIsReadOnEveryFillOfACalendarDay) {
    // Pointers to members of ThemeTable let one loop read any ink and any ground for each theme.
    const std::pair<const char*, ThemeRow ThemeTable::*> inks[] = {
        {"success", &ThemeTable::success}, {"error", &ThemeTable::error},           {"accent", &ThemeTable::accent},
        {"violet", &ThemeTable::violet},   {"text_muted", &ThemeTable::text_muted}, {"warning", &ThemeTable::warning}};
    const std::pair<const char*, ThemeRow ThemeTable::*> grounds[] = {{"surface", &ThemeTable::surface},
                                                                      {"surface_muted", &ThemeTable::surface_muted},
                                                                      {"accent_soft", &ThemeTable::accent_soft}};
    Theme theme(nullptr);
    // Counts the pairs whose ink falls short of 4.5 : 1 as the table gives it. Without the final
    // check that there are some, the branch for moved colours might never run and the test would
    // still pass.
    int moved = 0;
    for (int index = 0; index <= dark_theme_index; ++index) {
        const QColor text = QColor::fromRgb(pick(theme_table.text, index));
        for (const auto& [ink_name, ink_role] : inks) {
            for (const auto& [ground_name, ground_role] : grounds) {
                const QColor ink = QColor::fromRgb(pick(theme_table.*ink_role, index));
                const QColor ground = QColor::fromRgb(pick(theme_table.*ground_role, index));
                // The theme index goes in as an argument; the Theme itself stays at its initial
                // index throughout the loop.
                const QColor shown = theme.readable_on(ink, ground, index);
                const std::string where = std::string(ink_name) + " on " + ground_name + " in theme " +
                                          std::to_string(index) + ": " + shown.name().toStdString();
                EXPECT_GE(testing::contrast_ratio(shown, ground), 4.5) << where;
                // The two branches split at the same 4.5 the result must reach: an ink already
                // there must come back unchanged, and one below it must be moved without simply
                // becoming the text colour, which would pass the ratio but lose the kind.
                if (testing::contrast_ratio(ink, ground) >= 4.5) {
                    EXPECT_EQ(shown, ink) << where;
                } else {
                    ++moved;
                    EXPECT_NE(shown, text) << where;
                }
            }
        }
    }
    // Some were below it as the kinds give them.
    EXPECT_GT(moved, 0);
}

// Takes packed colours as theme_table stores them; fromRgb makes both opaque, so the ratio is that
// of the solid colours.
double contrast(std::uint32_t a, std::uint32_t b) {
    return testing::contrast_ratio(QColor::fromRgb(a), QColor::fromRgb(b));
}

// In Dark the frame of a text, date or check field stands out by 3 : 1 at least from the
// field's own fill and from every ground a form lies on (the toolkit's own frame was a
// shade darker than its grey bar, about 1.3 : 1).
TEST(ThemeTest, FieldFramesStandOutInDark) {
    struct Ground {
        const char* name;
        ThemeRow ThemeTable::*role;
    };
    const Ground grounds[] = {{"surface", &ThemeTable::surface},
                              {"surface_muted", &ThemeTable::surface_muted},
                              {"background", &ThemeTable::background},
                              {"hover", &ThemeTable::hover},
                              {"history_card", &ThemeTable::history_card}};
    const std::uint32_t frame = pick(theme_table.field_border, dark_theme_index);
    for (const Ground& ground : grounds) {
        const std::uint32_t fill = pick(theme_table.*ground.role, dark_theme_index);
        EXPECT_GE(contrast(frame, fill), 3.0) << ground.name << ": " << contrast(frame, fill) << " : 1";
    }
    // The light themes keep their frame, the border of fields and cards.
    for (int index = 0; index < dark_theme_index; ++index) {
        // Equality, not a ratio: the 3 : 1 rule is asked of Dark only. The loop stops below
        // dark_theme_index and so relies on the light themes being numbered before Dark.
        EXPECT_EQ(pick(theme_table.field_border, index), pick(theme_table.border, index)) << index;
    }
}

// A selected tab's label reads at 4.5 : 1 on the selection fill in every theme; in Dark a
// primary button's label does on its fill at rest, under the pointer and held down, and the
// ring slices, whose legend dots stand on the cards, stand out by 3 : 1 from every card ground.
TEST(ThemeTest, PrimaryLabelsAndSliceDotsStandOutInDark) {
    for (int index = 0; index < theme_count; ++index) {
        const double selected = contrast(pick(theme_table.selected_text, index), pick(theme_table.accent_soft, index));
        EXPECT_GE(selected, 4.5) << index << ": selected " << selected << " : 1";
    }
    const std::uint32_t label = pick(theme_table.button_primary_label, dark_theme_index);
    // Pointers to rows, so that each state's fill is picked for Dark from its own row and held
    // against the same label.
    for (const ThemeRow* fill :
         {&theme_table.button_primary, &theme_table.button_primary_hovered, &theme_table.button_primary_pressed}) {
        const double ratio = contrast(label, pick(*fill, dark_theme_index));
        EXPECT_GE(ratio, 4.5) << "primary: " << ratio << " : 1";
    }
    const ThemeRow* const slices[] = {&theme_table.slice_0, &theme_table.slice_1,  &theme_table.slice_2,
                                      &theme_table.slice_3, &theme_table.slice_4,  &theme_table.slice_5,
                                      &theme_table.slice_6, &theme_table.slice_7,  &theme_table.slice_8,
                                      &theme_table.slice_9, &theme_table.slice_10, &theme_table.slice_other};
    for (const ThemeRow* ground : {&theme_table.surface, &theme_table.surface_muted, &theme_table.breakdown_card}) {
        // The index is the slice's number in a failure message up to 10; 11 means slice_other, the
        // last entry.
        for (std::size_t i = 0; i < std::size(slices); ++i) {
            const double ratio = contrast(pick(*slices[i], dark_theme_index), pick(*ground, dark_theme_index));
            EXPECT_GE(ratio, 3.0) << "slice " << i << ": " << ratio << " : 1";
        }
    }
}

// The caption under a key figure, quieter than secondary text, reads at 4.5 : 1 on every
// ground a card of figures stands on, in every theme.
TEST(ThemeTest, KeyFigureCaptionsReadOnEveryCardGround) {
    for (int index = 0; index < theme_count; ++index) {
        const std::uint32_t caption = pick(theme_table.caption_text, index);
        for (const ThemeRow* ground : {&theme_table.surface, &theme_table.surface_muted, &theme_table.background}) {
            const double ratio = contrast(caption, pick(*ground, index));
            EXPECT_GE(ratio, 4.5) << index << ": " << ratio << " : 1";
        }
    }
}

TEST(ThemeTest, IndexCountsWithinATolerance) {
    // An index is a real number and counts as a theme when it lies close enough to a whole one:
    // 0.0000005 away is accepted and 0.00001 away is not. The 0 for 3.00001 is the fallback to
    // Blue, not a rounding, and 0.9999995 must give 1, which cutting off the decimals would turn
    // into 0.
    EXPECT_EQ(theme_column(3.0000005), 3);
    EXPECT_EQ(theme_column(3.00001), 0);
    EXPECT_EQ(theme_column(0.9999995), 1);
    EXPECT_TRUE(is_dark_theme(4.0));
    EXPECT_FALSE(is_dark_theme(4.01));
}

TEST(ThemeTest, ChangingTheIndexNotifiesOnlyOnAChange) {
    Theme theme(nullptr);
    int notified = 0;
    // The lambda is called directly during set_theme_index, so the count is up to date on the next
    // line without an event loop.
    QObject::connect(&theme, &Theme::theme_index_changed, [&notified] { ++notified; });
    // A new Theme already has index 0, so setting it is no change and must stay silent. Of the two
    // calls with 2 below, only the first may notify.
    theme.set_theme_index(0);
    EXPECT_EQ(notified, 0);
    theme.set_theme_index(2);
    theme.set_theme_index(2);
    EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace quillmoor::app
