/*
 * Value records for the lists of the settings page, filled in C++ and read in QML through
 * member-backed properties. They hold no links to one another: a category rule carries the label
 * of its category as text, so a renamed category needs its rule rows filled again. The defaulted
 * comparisons treat a change in any member as a different row.
 */
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// Row records of the main window's list models of the settings page: persons, categories, rules and the CSV import.

namespace quillmoor::app {

// One person of the household.
struct PersonData {
    Q_GADGET
    QML_VALUE_TYPE(personData)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    // Tells apart two persons of the same name: "Alex" with ids "1" and "2" gives two unequal
    // rows.
    QString id{};
    QString name{};

    friend bool operator==(const PersonData&, const PersonData&) = default;
};

// One row of the categories section.
struct CategoryData {
    Q_GADGET
    QML_VALUE_TYPE(categoryData)
    Q_PROPERTY(QString group_label MEMBER group_label)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind_label MEMBER kind_label)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool is_custom MEMBER is_custom)
    Q_PROPERTY(bool has_no_subcategories MEMBER has_no_subcategories)
    Q_PROPERTY(bool is_main MEMBER is_main)
    Q_PROPERTY(bool starts_block MEMBER starts_block)
    Q_PROPERTY(bool is_income MEMBER is_income)

public:
    QString group_label{};
    QString id{};
    QString kind_label{};
    QString name{};
    bool is_custom = false;
    bool has_no_subcategories = false;
    bool is_main = false;
    // A row cannot see its neighbours, so this flag has to be set again when rows are inserted,
    // removed or sorted.
    bool starts_block = false;
    bool is_income = false;

    friend bool operator==(const CategoryData&, const CategoryData&) = default;
};

// One automatic category rule.
struct CategoryRuleData {
    Q_GADGET
    QML_VALUE_TYPE(categoryRuleData)
    Q_PROPERTY(QString category_label MEMBER category_label)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString pattern MEMBER pattern)
    Q_PROPERTY(bool is_income MEMBER is_income)

public:
    QString category_label{};
    QString id{};
    QString pattern{};
    bool is_income = false;

    friend bool operator==(const CategoryRuleData&, const CategoryRuleData&) = default;
};

// One analysed CSV line; status valid, skipped, or a warning or an error
// (QUILLMOOR_IMPORT_ROW_STATUSES).
struct ImportPreviewData {
    Q_GADGET
    QML_VALUE_TYPE(importPreviewData)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(QString category_text MEMBER category_text)
    Q_PROPERTY(QString date_text MEMBER date_text)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString row_text MEMBER row_text)
    Q_PROPERTY(QString status_text MEMBER status_text)
    Q_PROPERTY(int status MEMBER status)

public:
    QString amount_text{};
    QString category_text{};
    QString date_text{};
    QString label{};
    QString row_text{};
    QString status_text{};
    // Filled separately from status_text: changing one leaves the other as it was, so set both
    // together.
    int status = 0;

    friend bool operator==(const ImportPreviewData&, const ImportPreviewData&) = default;
};

// One earlier import.
struct ImportHistoryData {
    Q_GADGET
    QML_VALUE_TYPE(importHistoryData)
    Q_PROPERTY(QString account_name MEMBER account_name)
    Q_PROPERTY(QString row_count MEMBER row_count)
    Q_PROPERTY(QString import_date MEMBER import_date)
    Q_PROPERTY(QString file_name MEMBER file_name)

public:
    QString account_name{};
    // A text, so convert it before adding up: "12" and "3" joined as strings give "123".
    QString row_count{};
    QString import_date{};
    QString file_name{};

    // No id takes part, so two imports with the same account, count, date and file name texts are
    // equal.
    friend bool operator==(const ImportHistoryData&, const ImportHistoryData&) = default;
};

}  // namespace quillmoor::app
