/*
 * Texts and geometry for the charts of the analysis page, worked out before the record is filled
 * and handed to QML as plain values. Nothing here ties a bar's or a slice's geometry to its amount
 * text, so a new amount or chart size means filling the row again.
 */
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// Row records of the main window's list models of the analysis page.

namespace quillmoor::app {

// One month bar of the balance history.
struct StatisticsMonthData {
    Q_GADGET
    QML_VALUE_TYPE(statisticsMonthData)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(int bar_bottom MEMBER bar_bottom)
    Q_PROPERTY(int bar_top MEMBER bar_top)
    Q_PROPERTY(int bar_width MEMBER bar_width)
    Q_PROPERTY(int center_x MEMBER center_x)
    Q_PROPERTY(bool positive MEMBER positive)
    Q_PROPERTY(bool show_label MEMBER show_label)

public:
    QString amount_text{};
    int bar_bottom = 0;
    int bar_top = 0;
    int bar_width = 0;
    int center_x = 0;
    // Kept apart from amount_text, so no sign has to be parsed; false is the default, so a
    // positive month must be marked.
    bool positive = false;
    bool show_label = false;

    friend bool operator==(const StatisticsMonthData&, const StatisticsMonthData&) = default;
};

// One share of the category breakdown; angles in degrees.
struct StatisticsMortgageData {
    Q_GADGET
    QML_VALUE_TYPE(statisticsMortgageData)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString slice_path MEMBER slice_path)
    Q_PROPERTY(QString share_text MEMBER share_text)
    Q_PROPERTY(int color_index MEMBER color_index)
    Q_PROPERTY(float start_angle MEMBER start_angle)
    Q_PROPERTY(float sweep_angle MEMBER sweep_angle)
    Q_PROPERTY(int share_permille MEMBER share_permille)
    Q_PROPERTY(bool is_negative MEMBER is_negative)

public:
    QString amount_text{};
    QString label{};
    QString slice_path{};
    QString share_text{};
    int color_index = 0;
    float start_angle = 0.0F;
    float sweep_angle = 0.0F;
    // Thousandths of the whole: 125 means 12.5 %.
    int share_permille = 0;
    bool is_negative = false;

    // The float angles are compared exactly: 90.0F and 90.00001F make different rows, and a NaN
    // makes a row unequal to itself.
    friend bool operator==(const StatisticsMortgageData&, const StatisticsMortgageData&) = default;
};

}  // namespace quillmoor::app
