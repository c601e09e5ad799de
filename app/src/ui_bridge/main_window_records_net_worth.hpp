/*
 * Plain value records that carry the figures of the net-worth page from C++ into QML. A filler
 * sets the public members, and QML reads the same members through the properties declared over
 * them; nothing is computed, checked or formatted here. A gadget has no signals, so a changed
 * member announces nothing by itself and the owner of the rows must tell the view. Money, dates
 * and installment numbers are finished texts, so sorting and arithmetic belong before the row is
 * filled.
 */
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariantList>

// Row records of the main window's list models of the net-worth page.

namespace quillmoor::app {

// One asset row.
struct AssetData {
    // Q_GADGET gives the struct a meta-object without making it a QObject, so a row can still be
    // copied. It leaves the access level private behind it, so the `public:` below is needed to
    // reach the members. A new field needs both a member and a Q_PROPERTY line: with the member
    // alone, operator== compares it but QML cannot read it.
    Q_GADGET
    QML_VALUE_TYPE(assetData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString owners MEMBER owners)
    Q_PROPERTY(QString valuation_date MEMBER valuation_date)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool archived MEMBER archived)

public:
    QString currency{};
    QString id{};
    QString kind{};
    QString name{};
    QString owners{};
    QString valuation_date{};
    // Compared as text: "1,000.00" and "1000.00" count as different values, and a sort on this
    // member would put "1000" before "900".
    QString value{};
    bool archived = false;

    // Takes in id, so two assets alike in name and value but with different ids are different
    // rows.
    friend bool operator==(const AssetData&, const AssetData&) = default;
};

// One liability or loan row.
struct LiabilityData {
    Q_GADGET
    QML_VALUE_TYPE(liabilityData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString end_date MEMBER end_date)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString linked_asset MEMBER linked_asset)
    Q_PROPERTY(QString monthly_payment MEMBER monthly_payment)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString outstanding MEMBER outstanding)
    Q_PROPERTY(QString owners MEMBER owners)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString valuation_date MEMBER valuation_date)
    Q_PROPERTY(bool archived MEMBER archived)
    Q_PROPERTY(bool is_mortgage MEMBER is_mortgage)
    Q_PROPERTY(bool paid_off MEMBER paid_off)

public:
    QString currency{};
    QString end_date{};
    QString id{};
    QString kind{};
    QString linked_asset{};
    QString monthly_payment{};
    QString name{};
    QString outstanding{};
    QString owners{};
    QString status{};
    QString valuation_date{};
    bool archived = false;
    bool is_mortgage = false;
    // Nothing ties this flag to status or archived: any combination can be stored, so the filler
    // has to keep them in step.
    bool paid_off = false;

    friend bool operator==(const LiabilityData&, const LiabilityData&) = default;
};

// The chart card of one currency; period_labels and ticks hold ChartValueData, points ChartTickData, slices
// DashboardBudgetData.
struct NetWorthItemData {
    Q_GADGET
    QML_VALUE_TYPE(netWorthItemData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString gross_text MEMBER gross_text)
    Q_PROPERTY(QString liabilities_text MEMBER liabilities_text)
    Q_PROPERTY(QString net_text MEMBER net_text)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QVariantList period_labels MEMBER period_labels)
    Q_PROPERTY(QVariantList points MEMBER points)
    Q_PROPERTY(QVariantList slices MEMBER slices)
    Q_PROPERTY(QVariantList ticks MEMBER ticks)
    Q_PROPERTY(int zero_y MEMBER zero_y)

public:
    QString currency{};
    QString gross_text{};
    QString liabilities_text{};
    QString net_text{};
    QString note{};
    QString path{};
    QVariantList period_labels{};
    QVariantList points{};
    QVariantList slices{};
    QVariantList ticks{};
    int zero_y = 0;

    // The lists compare element by element, in order, and a record inside a QVariant compares
    // through its own operator==. The element types therefore need that operator too: without it,
    // two cards with the same slices would not compare equal.
    friend bool operator==(const NetWorthItemData&, const NetWorthItemData&) = default;
};

// The headline figures of one currency, as money texts, and how many accounts, assets
// and liabilities of that currency they add up.
struct NetWorthSummaryData {
    Q_GADGET
    QML_VALUE_TYPE(netWorthSummaryData)
    Q_PROPERTY(QString accounts_text MEMBER accounts_text)
    Q_PROPERTY(QString assets_text MEMBER assets_text)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString liabilities_text MEMBER liabilities_text)
    Q_PROPERTY(QString net_text MEMBER net_text)
    Q_PROPERTY(int accounts_count MEMBER accounts_count)
    Q_PROPERTY(int assets_count MEMBER assets_count)
    Q_PROPERTY(int liabilities_count MEMBER liabilities_count)
    Q_PROPERTY(QString liabilities_note MEMBER liabilities_note)

public:
    QString accounts_text{};
    QString assets_text{};
    QString currency{};
    QString liabilities_text{};
    QString net_text{};
    int accounts_count = 0;
    int assets_count = 0;
    int liabilities_count = 0;
    // The debts recorded but not yet in the liabilities figure (a loan that starts later),
    // one line each; empty when the figure holds every debt.
    QString liabilities_note{};

    // Takes in liabilities_note, so a loan that joins the note makes the record differ even when
    // the figures stay as they were.
    friend bool operator==(const NetWorthSummaryData&, const NetWorthSummaryData&) = default;
};

// One movement of a financial asset.
struct MovementData {
    Q_GADGET
    QML_VALUE_TYPE(movementData)
    Q_PROPERTY(QString account_name MEMBER account_name)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(QString date_text MEMBER date_text)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind_label MEMBER kind_label)
    Q_PROPERTY(bool reversible MEMBER reversible)

public:
    QString account_name{};
    QString amount_text{};
    QString date_text{};
    QString id{};
    QString kind_label{};
    bool reversible = false;

    friend bool operator==(const MovementData&, const MovementData&) = default;
};

// One valuation of an asset.
struct ValuationData {
    Q_GADGET
    QML_VALUE_TYPE(valuationData)
    Q_PROPERTY(QString date_text MEMBER date_text)
    Q_PROPERTY(QString value_text MEMBER value_text)

public:
    QString date_text{};
    QString value_text{};

    // No id takes part: two valuations with the same date and value texts are equal, so equality
    // cannot tell which entry a row came from.
    friend bool operator==(const ValuationData&, const ValuationData&) = default;
};

// One installment of a loan schedule.
struct AmortizationData {
    Q_GADGET
    QML_VALUE_TYPE(amortizationData)
    Q_PROPERTY(QString closing MEMBER closing)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString insurance MEMBER insurance)
    Q_PROPERTY(QString interest MEMBER interest)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString opening MEMBER opening)
    Q_PROPERTY(QString principal MEMBER principal)
    Q_PROPERTY(int state MEMBER state)
    Q_PROPERTY(QString total MEMBER total)

public:
    QString closing{};
    QString date{};
    QString insurance{};
    QString interest{};
    // A text, so ordering by it would put "10" before "2"; the order of the list has to carry the
    // order of the installments.
    QString number{};
    QString opening{};
    QString principal{};
    // A value of AmortizationRowState (loan_plan_texts.hpp): `none` for a new loan's plan.
    int state = 0;
    // Declared after state, so a brace initialiser without names must pass the int before this
    // text.
    QString total{};

    friend bool operator==(const AmortizationData&, const AmortizationData&) = default;
};

}  // namespace quillmoor::app
