// The figure rule of the every-screen walk: a figure written unlike the page's others is
// found, whatever regional format the page is in, and a figure written as the page writes
// them is left alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "figure_formats.hpp"

namespace quillmoor::app::testing {
namespace {

const FigureMarks french{.decimal = QLatin1Char(','), .group = QLatin1Char(' ')};
const FigureMarks american{.decimal = QLatin1Char('.'), .group = QLatin1Char(',')};
const FigureMarks german{.decimal = QLatin1Char(','), .group = QLatin1Char('.')};

struct Case {
    const char* text;
    FigureMarks marks;
    bool field;
    const char* fault;  // the start of a reason expected, empty for none
};

class FigureFaultsTest : public ::testing::TestWithParam<Case> {};

TEST_P(FigureFaultsTest, FindsTheFigureUnlikeItsPage) {
    const Case& c = GetParam();
    const QStringList faults = figure_faults(QString::fromUtf8(c.text), c.marks, true, c.field);
    if (std::string_view{c.fault}.empty()) {
        EXPECT_TRUE(faults.isEmpty()) << c.text << ": " << faults.join(QStringLiteral("; ")).toStdString();
    } else {
        EXPECT_TRUE(std::ranges::any_of(
            faults, [&](const QString& fault) { return fault.startsWith(QString::fromUtf8(c.fault)); }))
            << c.text << ": " << faults.join(QStringLiteral("; ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureFaultsTest,
    ::testing::Values(
        // Written as every page writes money.
        Case{"Solde Quillmoor : 12 527 151,31 €", french, false, ""}, Case{"−1 234 567 890,12 €", french, false, ""},
        Case{"−€1,234,567.89", american, false, ""}, Case{"CHF 1,234.56", american, false, ""},
        Case{"1.234,56 €", german, false, ""}, Case{"−987 654 321,98 CHF", french, false, ""},
        Case{"999,99 €", french, false, ""},
        // A field shows a figure to type over, with no currency; grouped all the same.
        Case{"−1 234,56", french, true, ""}, Case{"412 000,00", french, true, ""},
        // Not amounts: a rate, a date, a count of months, a year.
        Case{"3,60 % · 240 mois", french, false, ""}, Case{"15/11/2026 · 2026", french, false, ""},
        Case{"0 a vigilar", french, false, ""}, Case{"Raten Nr. 1 bis 12 (01.01.2026 – 01.12.2026)", german, false, ""},
        // Unlike the page.
        Case{"Capital initial ou de référence : 412000,00", french, false, "ungrouped amount"},
        Case{"412000,00", french, true, "ungrouped amount"}, Case{"1480.25", american, true, "ungrouped amount"},
        Case{"−1 234,56", american, true, ""}, Case{"-1 234,56", french, true, "hyphen for a minus"},
        Case{"Solde banque : 12 527 100,00", french, false, "amount without its currency"},
        Case{"◆ 3,60 % · 240 m · 1 556,23 €", french, false, "a one-letter unit"},
        Case{"Historique : 15/11/2026 : 412 000,00 €", french, false, "a date as a label"},
        Case{"History: 11/15/2026: $412,000.00", american, false, "a date as a label"}));

TEST(FigureFaultsTest, AnAmountWithoutCurrencyIsAFaultOnlyWhereThePageWritesMoney) {
    const QString bare = QStringLiteral("12 527 100,00");
    EXPECT_TRUE(figure_faults(bare, french, false, false).isEmpty());
    EXPECT_EQ(figure_faults(bare, french, true, false).size(), 1);
}

}  // namespace
}  // namespace quillmoor::app::testing
