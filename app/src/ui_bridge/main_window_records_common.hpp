#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// Row records of the main window's list models shared by several screens: choices, owners, chart data and file
// choosers.

namespace quillmoor::app {

// One entry of a choice list: a label, the position it stands for (-1 for a header) and whether it is a caption.
struct ChoiceData {
    Q_GADGET
    QML_VALUE_TYPE(choiceData)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(bool is_header MEMBER is_header)

public:
    QString text{};
    int value = 0;
    bool is_header = false;

    friend bool operator==(const ChoiceData&, const ChoiceData&) = default;
};

// A person offered as owner, with its selected flag.
struct OwnerChoiceData {
    Q_GADGET
    QML_VALUE_TYPE(ownerChoiceData)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id{};
    QString name{};
    bool selected = false;

    friend bool operator==(const OwnerChoiceData&, const OwnerChoiceData&) = default;
};

// One drawn point of a balance or value history; x and y in thousandths.
struct HistoryPointData {
    Q_GADGET
    QML_VALUE_TYPE(historyPointData)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(int x MEMBER x)
    Q_PROPERTY(int y MEMBER y)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(bool observed MEMBER observed)

public:
    QString date{};
    QString balance{};
    int x = 0;
    int y = 0;
    bool shown = false;
    // An observed valuation, not a value carried forward by a movement.
    bool observed = false;

    friend bool operator==(const HistoryPointData&, const HistoryPointData&) = default;
};

// A chart label and its position along the axis in thousandths.
struct ChartValueData {
    Q_GADGET
    QML_VALUE_TYPE(chartValueData)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int position MEMBER position)

public:
    QString text{};
    int position = 0;

    friend bool operator==(const ChartValueData&, const ChartValueData&) = default;
};

// One bar or drawing step of a chart.
struct ChartBarData {
    Q_GADGET
    QML_VALUE_TYPE(chartBarData)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(bool flag MEMBER flag)

public:
    QString text{};
    int value = 0;
    bool flag = false;

    friend bool operator==(const ChartBarData&, const ChartBarData&) = default;
};

// One chart point: x in thousandths of the width, value in thousandths of the height from the top.
struct ChartTickData {
    Q_GADGET
    QML_VALUE_TYPE(chartTickData)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int x MEMBER x)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(bool emphasized MEMBER emphasized)

public:
    QString text{};
    int x = 0;
    int value = 0;
    bool emphasized = false;

    friend bool operator==(const ChartTickData&, const ChartTickData&) = default;
};

// A row of a composition card: three texts, a percentage (-1 when none) and a flag.
struct CompositionData {
    Q_GADGET
    QML_VALUE_TYPE(compositionData)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(int percent MEMBER percent)
    Q_PROPERTY(bool flag MEMBER flag)

public:
    QString text{};
    QString detail{};
    QString label{};
    int percent = 0;
    bool flag = false;

    friend bool operator==(const CompositionData&, const CompositionData&) = default;
};

// A place of a file chooser.
struct PlaceData {
    Q_GADGET
    QML_VALUE_TYPE(placeData)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(bool is_favorite MEMBER is_favorite)

public:
    QString label{};
    QString path{};
    bool is_favorite = false;

    friend bool operator==(const PlaceData&, const PlaceData&) = default;
};

// An entry of a file chooser folder; `kind` a value of QUILLMOOR_FILE_ENTRY_KINDS (FileEntryKinds
// in QML).
struct FileEntryData {
    Q_GADGET
    QML_VALUE_TYPE(fileEntryData)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool is_folder MEMBER is_folder)

public:
    QString name{};
    QString path{};
    int kind = 0;
    bool is_folder = false;

    friend bool operator==(const FileEntryData&, const FileEntryData&) = default;
};

// A segment of a file chooser path bar.
struct PathSegmentData {
    Q_GADGET
    QML_VALUE_TYPE(pathSegmentData)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)

public:
    QString name{};
    QString path{};

    friend bool operator==(const PathSegmentData&, const PathSegmentData&) = default;
};

}  // namespace quillmoor::app
