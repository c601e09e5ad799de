#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// Row records of the main window's list models of the transactions page.

namespace quillmoor::app {

// One line of the transactions list; `direction`, the column that holds its amount, a value of
// QUILLMOOR_AMOUNT_SIGNS (AmountSigns in QML): none, the credit column, the debit column.
struct TransactionData {
    Q_GADGET
    QML_VALUE_TYPE(transactionData)
    Q_PROPERTY(QString account MEMBER account)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString credit MEMBER credit)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString debit MEMBER debit)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(int direction MEMBER direction)
    Q_PROPERTY(bool is_transfer MEMBER is_transfer)
    Q_PROPERTY(bool is_posted MEMBER is_posted)
    Q_PROPERTY(QString route_from MEMBER route_from)
    Q_PROPERTY(QString route_to MEMBER route_to)

public:
    QString account{};
    QString amount{};
    QString category{};
    QString credit{};
    QString date{};
    QString debit{};
    QString id{};
    QString label{};
    QString status{};
    int direction = 0;
    bool is_transfer = false;
    bool is_posted = false;
    // A transfer shown with both its accounts: the names its label joins, "" otherwise.
    QString route_from{};
    QString route_to{};

    friend bool operator==(const TransactionData&, const TransactionData&) = default;
};

}  // namespace quillmoor::app
