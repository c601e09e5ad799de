#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// Row records of the main window's list models of the accounts page and the side bar.

namespace quillmoor::app {

// One account row; balance_sign is -1, 0 or 1, `account_type` a value of QUILLMOOR_ACCOUNT_TYPES
// (AccountTypes in QML).
struct AccountData {
    Q_GADGET
    QML_VALUE_TYPE(accountData)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString balance_text MEMBER balance_text)
    Q_PROPERTY(QString balance_money MEMBER balance_money)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(int balance_sign MEMBER balance_sign)
    Q_PROPERTY(int account_type MEMBER account_type)
    Q_PROPERTY(QString type_label MEMBER type_label)
    Q_PROPERTY(QString owners_text MEMBER owners_text)
    Q_PROPERTY(QString reconciliation_gap_date MEMBER reconciliation_gap_date)

public:
    QString id{};
    QString name{};
    QString balance_text{};
    // The balance as every money figure is shown, with its currency.
    QString balance_money{};
    QString currency{};
    int balance_sign = 0;
    int account_type = 0;
    QString type_label{};
    QString owners_text{};
    QString reconciliation_gap_date{};

    friend bool operator==(const AccountData&, const AccountData&) = default;
};

// The total of the accounts of one currency.
struct AccountTotalData {
    Q_GADGET
    QML_VALUE_TYPE(accountTotalData)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(QString count_text MEMBER count_text)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(int sign MEMBER sign)
    Q_PROPERTY(bool plural MEMBER plural)

public:
    QString amount_text{};
    QString count_text{};
    QString currency{};
    int sign = 0;
    bool plural = false;

    friend bool operator==(const AccountTotalData&, const AccountTotalData&) = default;
};

}  // namespace quillmoor::app
