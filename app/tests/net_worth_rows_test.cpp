// The net-worth page's pure builders as tables: typed rates, the kinds and their
// labels, the reversal messages, the chart card's trend and ring, its axis, and the value
// history.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "net_worth_controller_support.hpp"

namespace quillmoor::app {
namespace {

// The first half of an expected pair says whether the text is accepted, the second gives the rate
// in hundredths of a percent. An empty field is accepted with no value, which keeps it apart both
// from a typed zero and from a refused text.
TEST(NetWorthRows, TypedRates) {
    // Comma and point both separate decimals, so "3,5 %" gives 3 * 100 + 50 = 350. Digits are
    // needed before the separator but not after it, and a third decimal is refused rather than
    // rounded. The upper bound is inclusive: 1000 gives 100000, while 1000,01 is refused. Percent
    // signs at the end may be doubled, but not with a space between them.
    const std::vector<std::pair<const char*, texts::OptionalPercent>> rates = {
        {"", {true, std::nullopt}},
        {" % ", {true, std::nullopt}},
        {"3,5 %", {true, 350U}},
        {"3.25%", {true, 325U}},
        {"5%%", {true, 500U}},
        {"5.", {true, 500U}},
        {"+2", {true, 200U}},
        {".5", {false, std::nullopt}},
        {"-1", {false, std::nullopt}},
        {"1.2.3", {false, std::nullopt}},
        {"3.125", {false, std::nullopt}},
        {"1000", {true, 100000U}},
        {"1000,01", {false, std::nullopt}},
        {"5% %", {false, std::nullopt}},
        {"0", {true, 0U}},
    };
    for (const auto& [text, expected] : rates) {
        SCOPED_TRACE(text);
        EXPECT_EQ(texts::parse_percent(text), expected);
    }
}

TEST(NetWorthRows, TheFormsKindIndexMapsToStoredKindsAndLabelsFallBackToFrench) {
    using domain::AssetKind;
    // The index is a position in the form's list, so changing the order there changes which kind
    // gets stored. An index outside the list, here 9 or -1, gives Other instead of failing.
    const std::vector<std::pair<int, AssetKind>> kinds = {
        {0, AssetKind::RealEstate},     {1, AssetKind::Vehicle}, {2, AssetKind::Valuable}, {3, AssetKind::Other},
        {4, AssetKind::FinancialAsset}, {9, AssetKind::Other},   {-1, AssetKind::Other}};
    for (const auto& [index, kind] : kinds) EXPECT_EQ(texts::asset_kind_of_index(index), kind) << index;
    EXPECT_EQ(texts::asset_kind_label(AssetKind::FinancialAsset, DataLanguage::German), "Finanzanlage");
    // 7 is not the code of a known language, so the label comes out in French; the same holds for
    // 5 below.
    EXPECT_EQ(texts::asset_kind_label(AssetKind::FinancialAsset, data_language(7)), "Actif financier");
    EXPECT_EQ(texts::no_linked_asset_label(DataLanguage::English), "No linked asset");
    EXPECT_EQ(texts::no_linked_asset_label(data_language(5)), "Aucun actif lié");
    using domain::LiabilityKind;
    // Debts follow the same rule as assets: an unknown index, above or below the list, ends as
    // OtherDebt.
    const std::vector<std::pair<int, LiabilityKind>> debts = {
        {0, LiabilityKind::Mortgage},  {1, LiabilityKind::CarLoan},   {2, LiabilityKind::PersonalLoan},
        {3, LiabilityKind::OtherDebt}, {7, LiabilityKind::OtherDebt}, {-1, LiabilityKind::OtherDebt}};
    for (const auto& [index, kind] : debts) EXPECT_EQ(texts::liability_kind_of_index(index), kind) << index;
}

TEST(NetWorthRows, ReversalMessagesByError) {
    using application::ApplicationError;
    using Kind = ApplicationError::Kind;
    using domain::DomainError;
    // An ApplicationError is built here either from a DomainError or directly from a Kind, and
    // both routes must reach a message. The Repository row expects the general text, which tells
    // the user what to check without naming a storage failure.
    const std::vector<std::pair<ApplicationError, std::string_view>> cases = {
        {DomainError{DomainError::Kind::NegativeFinancialAssetValue}, "Retrait supérieur à la valeur disponible."},
        {DomainError::currency_mismatch("CHF", "EUR"), "Devise incompatible."},
        {Kind::AssetNotFound, "Compte ou actif financier indisponible."},
        {Kind::FinancialAssetMovementAlreadyCorrected, "Ce mouvement a déjà été annulé."},
        {Kind::FinancialAssetMovementReconciled, "Ce mouvement est protégé par un rapprochement bancaire."},
        {Kind::FinancialAssetCorrectionAmbiguous, "Une valorisation ultérieure rend l'annulation ambiguë."},
        {Kind::FinancialAssetOperationConflict, "Opération déjà comptabilisée avec des données différentes."},
        {Kind::FinancialAssetValueUnknown, "Aucune valorisation de référence n'est disponible à cette date."},
        {Kind::Repository, "Virement patrimonial impossible. Vérifiez les champs et l'historique."},
    };
    for (const auto& [error, message] : cases) {
        // The debug text is printed only on a mismatch, to show which row failed.
        EXPECT_EQ(texts::reversal_error_text(error, DataLanguage::French), message) << error.debug();
    }
}

// The chart of a currency on the 0-1000 grid.
TEST(NetWorthRows, TheChartCardScalesTheTrendAndTheRing) {
    const auto eur = eur_code();
    std::vector<application::NetWorthPoint> trend;
    for (int j = 0; j < 12; ++j) {
        // The dates are counted from the first one, not from the previous one, so a short month
        // cannot shift the days of later months. The empty totals stand for a month without
        // figures in this currency.
        trend.push_back({*day("2024-01-31").add_months(j), {}});
    }
    // The section holds only zeros and stays the same for both cards below; what differs between
    // them comes from the trend and the composition.
    const auto section = *application::CurrencyNetWorth::from_sums(eur, 0, 0, 0);
    application::NetWorthComposition empty{{}, domain::Money{eur, 0}, domain::Money{eur, 0}, domain::Money{eur, 0}};
    auto flat = texts::chart_card(section, trend, empty, DataLanguage::French);
    // Nothing below zero: the axis starts at zero, at the bottom of the band.
    EXPECT_EQ(flat.zero_y, 1000);
    // Twelve points share the width in eleven intervals, and x is cut to a whole number: point 1
    // lies at 1000 / 11 = 90, point 2 at 2000 / 11 = 181, and the last exactly at 1000. Months
    // without totals are still drawn, on the zero line, so the path has no gaps.
    EXPECT_EQ(flat.path.toStdString(),
              "M 0 1000 L 90 1000 L 181 1000 L 272 1000 L 363 1000 L 454 1000 L 545 1000 "
              "L 636 1000 L 727 1000 L 818 1000 L 909 1000 L 1000 1000 ");
    EXPECT_EQ(flat.note.toStdString(), "Aucune valeur positive à répartir.");
    // A month without figures is drawn at zero but is no data point, so none can be marked as
    // lowest or highest.
    for (const auto& point : flat.points) EXPECT_FALSE(point.value<ChartTickData>().emphasized);

    // 0 to 1000 rising over the last eleven points; today alone holds the largest.
    for (int j = 1; j < 12; ++j) {
        // The loop starts at 1 to leave the first month empty. Point 1 gets (1 - 1) * 100 = 0 and
        // point 11 gets 1000, which tells a true zero from a missing value.
        trend[static_cast<std::size_t>(j)].totals = {
            *application::CurrencyNetWorth::from_sums(eur, (j - 1) * 100, 0, 0)};
    }
    application::NetWorthComposition whole{{{"Comptes", domain::Money{eur, 1000}}},
                                           domain::Money{eur, 1000},
                                           domain::Money{eur, 0},
                                           domain::Money{eur, 1000}};
    auto rising = texts::chart_card(section, trend, whole, DataLanguage::German);
    EXPECT_EQ(rising.zero_y, 1000);
    // The highest value is a round step: the top of the axis.
    EXPECT_EQ(rising.points.back().value<ChartTickData>().value, 0);
    // The flags are gathered into one vector so that a failure shows the whole pattern, not a
    // single point.
    std::vector<bool> shown;
    for (const auto& point : rising.points) shown.push_back(point.value<ChartTickData>().emphasized);
    // First data point (also the lowest) and last (also the highest); the first month has no data.
    EXPECT_EQ(shown,
              (std::vector<bool>{false, true, false, false, false, false, false, false, false, false, false, true}));
    // Index 2 is two months after January, and the label follows the language passed to the card.
    EXPECT_EQ(rising.period_labels[2].value<ChartValueData>().text.toStdString(), "März");
    // The size is asserted because the next line reads the first slice.
    ASSERT_EQ(rising.slices.size(), 1);
    const auto slice = rising.slices[0].value<DashboardBudgetData>();
    EXPECT_EQ(slice.percent_text.toStdString(), "100 %");
    // The group arrives under its French name "Comptes" and is translated for display, so the
    // French text also serves as the key for the lookup.
    EXPECT_EQ(slice.label.toStdString(), "Konten");
    // The sweep is in degrees: 1000 of 1000 fills the circle.
    EXPECT_FLOAT_EQ(slice.sweep, 360.0F);
}

// The trend's axis reaches below zero only when a value does, above it only when a value
// does, in round steps.
TEST(NetWorthRows, TheTrendAxisLeavesOutTheSideNoValueReaches) {
    // The tick texts depend on the current locale, while the expected ones are formatted with
    // locale 0. It is set first so that the result does not depend on a locale chosen elsewhere.
    format::set_current_locale(0);
    const auto eur = eur_code();
    // Values and ticks are in minor units, with the ticks listed from the bottom up. zero_y runs
    // the other way: 0 is the top of the band and 1000 its bottom.
    struct Case {
        const char* name;
        std::vector<std::int64_t> values;
        std::vector<long long> ticks;
        int zero_y;
    };
    // zero_y is the distance of zero from the top, as a share of the axis. In the last case the
    // axis runs from -50000000000 to 150000000000, so zero lies at 150 / 200 of the height, which
    // gives 750. When the values are all zero, one step of 100 keeps the axis from having no
    // height.
    const std::vector<Case> cases = {
        {"all positive", {400, 1000}, {0, 250, 500, 750, 1000}, 1000},
        {"all negative", {-400, -1000}, {-1000, -750, -500, -250, 0}, 0},
        {"mixed", {-500, 500}, {-500, -250, 0, 250, 500}, 500},
        {"all zero", {0, 0}, {0, 100}, 1000},
        // A small debt beside a large fortune: one round step below zero, not a tenth of the
        // fortune's span.
        {"small low", {-1500000, 123456789012}, {-50000000000, 0, 50000000000, 100000000000, 150000000000}, 750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<application::NetWorthPoint> trend;
        for (std::size_t j = 0; j < c.values.size(); ++j) {
            // One month per value; with the other two sums at zero, the plotted net worth is the
            // value itself.
            trend.push_back({*day("2024-01-31").add_months(static_cast<int>(j)),
                             {*application::CurrencyNetWorth::from_sums(eur, c.values[j], 0, 0)}});
        }
        const auto section = *application::CurrencyNetWorth::from_sums(eur, 0, 0, 0);
        // The axis is built from the trend alone, so an empty composition is enough.
        const application::NetWorthComposition none{
            {}, domain::Money{eur, 0}, domain::Money{eur, 0}, domain::Money{eur, 0}};
        const auto card = texts::chart_card(section, trend, none, DataLanguage::French);
        EXPECT_EQ(card.zero_y, c.zero_y);
        // This must stop the test on a mismatch, since the loop below indexes the card's ticks by
        // the expected count.
        ASSERT_EQ(card.ticks.size(), static_cast<qsizetype>(c.ticks.size()));
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            EXPECT_EQ(card.ticks[static_cast<qsizetype>(i)].value<ChartValueData>().text.toStdString(),
                      format::format_money(c.ticks[i], "EUR", 0))
                << "tick " << i;
        }
    }
}

// The trend axis: a label per step, each at its place in percent from the bottom.
TEST(NetWorthRows, TheTrendAxisPlacesEachStepWhereItsValueLies) {
    format::set_current_locale(0);
    const auto eur = eur_code();
    // The axis is given as lowest value, highest value and step. From -100000 to 300000 there are
    // four steps of 100000, which need five labels.
    const auto ticks = texts::net_worth_axis_ticks(controllers::common::ValueAxis{-100000, 300000, 100000}, eur);
    ASSERT_EQ(ticks.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto tick = ticks[i].value<ChartValueData>();
        // Positions count up from the bottom: -100000 is at 0, zero at 25 and 300000 at 100.
        EXPECT_EQ(tick.position, 25 * i);
        EXPECT_EQ(tick.text.toStdString(), format::format_money(-100000 + 100000 * i, "EUR", format::current_locale()));
    }
}

// The value history's texts, axis and points on the 0-1000 grid.
TEST(NetWorthRows, TheValueHistoryScalesItsPointsAndRoundsTheChangeHalfUp) {
    const auto eur = eur_code();
    const auto house =
        *domain::Asset::create(domain::EntityId::generate(), domain::EntityId::generate(), "Maison",
                               domain::AssetKind::RealEstate, eur, {}, {}, false, {domain::EntityId::generate()});
    // Builds a series of observed values in the order given and returns its view. The last flag of
    // the series marks it as partial, the last flag of a point as carried by a movement; both stay
    // off here.
    const auto history = [&](std::vector<std::pair<const char*, std::int64_t>> values) {
        application::AssetHistory series{house, {}, false};
        for (const auto& [date, value] : values) series.points.push_back({domain::Money{eur, value}, day(date), false});
        return texts::asset_history_view(series);
    };
    const auto single = history({{"2024-01-01", 100000}});
    // The round steps of the accounts chart, from zero.
    EXPECT_EQ(single.axis_bottom, QString::fromStdString(format::format_money(0, "EUR", 0)));
    EXPECT_EQ(single.axis_middle, QString::fromStdString(format::format_money(50000, "EUR", 0)));
    EXPECT_EQ(single.axis_top, QString::fromStdString(format::format_money(100000, "EUR", 0)));
    ASSERT_EQ(single.rows.size(), 1U);
    // A single date spans no time, so the point is centred at 500 instead of dividing by a zero
    // span. Its value equals the top of the axis, hence y is 0.
    EXPECT_EQ(std::pair(single.rows[0].x, single.rows[0].y), std::pair(500, 0));
    // With a tiny negative value the axis still goes down by a whole step. The middle label is the
    // midpoint of the two ends, (-500000000 + 1500000000) / 2 = 500000000, and not zero.
    const auto dip = history({{"2024-01-01", -9900}, {"2024-02-01", 1378194741}});
    EXPECT_EQ(dip.axis_bottom, QString::fromStdString(format::format_money(-500000000, "EUR", 0)));
    EXPECT_EQ(dip.axis_middle, QString::fromStdString(format::format_money(500000000, "EUR", 0)));
    EXPECT_EQ(dip.axis_top, QString::fromStdString(format::format_money(1500000000, "EUR", 0)));
    // Zeros lie on the bottom line, as the axis keeps a height even when no value differs from
    // zero.
    EXPECT_EQ(history({{"2024-01-01", 0}, {"2024-02-01", 0}}).rows.back().y, 1000);
    const auto fall = history({{"2024-01-01", 20000}, {"2024-01-11", 15000}});
    EXPECT_EQ(fall.change_text, QString::fromStdString(format::format_money(-5000, "EUR", 0)));
    // The sign is the typographic minus U+2212, not the ASCII hyphen, so a plain "-" would not
    // match. The figure is -5000 / 20000.
    EXPECT_EQ(fall.change_percent_text, QString::fromUtf8(" (\u2212"
                                                          "25,0 %)"));
    ASSERT_EQ(fall.rows.size(), 2U);
    EXPECT_EQ(std::pair(fall.rows[0].x, fall.rows[0].y), std::pair(0, 0));
    // On an axis from 0 to 20000, the value 15000 lies (20000 - 15000) / 20000 of the way down,
    // which gives 250.
    EXPECT_EQ(std::pair(fall.rows[1].x, fall.rows[1].y), std::pair(1000, 250));
    // 100 / 30000 is 0.333 percent, cut down to one decimal.
    EXPECT_EQ(history({{"2024-01-01", 30000}, {"2024-01-02", 30100}}).change_percent_text.toStdString(), " (0,3 %)");
    // A change from zero has no percentage, so the text stays empty instead of dividing by zero.
    EXPECT_EQ(history({{"2024-01-01", 0}, {"2024-01-02", 100}}).change_percent_text.toStdString(), "");
    // Two points on one day again span no time. Both are centred, and only y tells them apart.
    const auto same_day = history({{"2024-01-01", 100}, {"2024-01-01", 200}});
    ASSERT_EQ(same_day.rows.size(), 2U);
    EXPECT_EQ(std::pair(same_day.rows[0].x, same_day.rows[0].y), std::pair(500, 500));
    EXPECT_EQ(std::pair(same_day.rows[1].x, same_day.rows[1].y), std::pair(500, 0));
}

TEST(NetWorthRows, TheValueHistoryOfHugeValuesIsFormattedNotWrapped) {
    const auto eur = eur_code();
    const auto fund =
        *domain::Asset::create(domain::EntityId::generate(), domain::EntityId::generate(), "Fonds",
                               domain::AssetKind::FinancialAsset, eur, {}, {}, false, {domain::EntityId::generate()});
    // Takes 128 bits so that expected amounts beyond the 64-bit range reach the formatter whole.
    const auto money = [](domain::int128 minor) {
        return QString::fromStdString(format::format_money(minor, "EUR", 0));
    };
    struct Case {
        const char* name;
        std::vector<application::AssetValuePoint> points;
        QString top;
        QString bottom;
        QString percent;
    };
    // Close to the 64-bit maximum of about 9.22e18. A ninth of it is 1e18, so the expected axis
    // top is 1e19, which no longer fits in 64 bits.
    const std::int64_t huge = 9'000'000'000'000'000'000;
    // In the second case the percentage is (huge - 100) / 100 * 100, that is huge - 100; kept in
    // tenths, it would leave the 64-bit range too. In the third, -2 / 3 is 66.67 percent and the
    // size is rounded to 66,7 before the minus is put in front. Its axis still ends at 100, though
    // the values are only 3 and 1.
    const std::vector<Case> cases = {
        // The axis's round top lies beyond 64 bits here.
        {"one huge value",
         {{domain::Money{eur, huge}, day("2024-01-01"), false}},
         money(domain::int128{huge} + huge / 9),
         money(0),
         QStringLiteral(" (0,0 %)")},
        {"from one unit to a huge value",
         {{domain::Money{eur, 100}, day("2024-01-01"), false}, {domain::Money{eur, huge}, day("2024-02-01"), true}},
         money(domain::int128{huge} + huge / 9),
         money(0),
         QStringLiteral(" (8999999999999999900,0 %)")},
        {"a fall rounded half up",
         {{domain::Money{eur, 3}, day("2024-01-01"), false}, {domain::Money{eur, 1}, day("2024-02-01"), true}},
         money(100),
         money(0),
         QString::fromUtf8(" (\u2212"
                           "66,7 %)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = texts::asset_history_view(application::AssetHistory{fund, c.points, true});
        EXPECT_TRUE(view.partial);
        EXPECT_EQ(view.axis_top, c.top);
        EXPECT_EQ(view.axis_bottom, c.bottom);
        EXPECT_EQ(view.change_percent_text, c.percent);
        ASSERT_EQ(view.rows.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // A value carried by a movement is drawn, but not as an observed valuation.
            EXPECT_EQ(view.rows[i].observed, !c.points[i].from_movement);
            // A wrapped intermediate result would throw the point off the grid, so these bounds
            // check the scaling as well as the texts.
            EXPECT_GE(view.rows[i].y, 0);
            EXPECT_LE(view.rows[i].y, 1000);
        }
    }
}

}  // namespace
}  // namespace quillmoor::app
