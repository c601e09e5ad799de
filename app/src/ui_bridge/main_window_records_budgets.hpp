#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// Row records of the main window's list models of the budgets page.

namespace quillmoor::app {

// One row of the budget table.
struct BudgetLineData {
    Q_GADGET
    QML_VALUE_TYPE(budgetLineData)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString planned MEMBER planned)
    Q_PROPERTY(QString percent_text MEMBER percent_text)
    Q_PROPERTY(QString remaining MEMBER remaining)
    Q_PROPERTY(QString spent MEMBER spent)
    Q_PROPERTY(int percent MEMBER percent)
    Q_PROPERTY(int progress MEMBER progress)
    Q_PROPERTY(bool overspent MEMBER overspent)

public:
    QString name{};
    QString key{};
    QString id{};
    QString planned{};
    QString percent_text{};
    QString remaining{};
    QString spent{};
    int percent = 0;
    int progress = 0;
    bool overspent = false;

    friend bool operator==(const BudgetLineData&, const BudgetLineData&) = default;
};

}  // namespace quillmoor::app
