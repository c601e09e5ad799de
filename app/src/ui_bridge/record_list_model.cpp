#include "record_list_model.hpp"

#include <QtCore/QMetaProperty>

#include <algorithm>
#include <utility>

namespace quillmoor::app {

RecordListModel::RecordListModel(const QMetaObject* record_type, QList<QVariant> rows, QObject* parent)
    : QAbstractListModel(parent), record_type_(record_type), rows_(std::move(rows)) {
    const auto changed = [this] {
        ++revision_;
        emit revision_changed();
    };
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
    if (record_type_ == nullptr) {
        role_names_.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        return;
    }
    role_names_.insert(record_role, QByteArrayLiteral("record"));
    for (int i = record_type_->propertyOffset(); i < record_type_->propertyCount(); ++i) {
        role_names_.insert(record_role + 1 + (i - record_type_->propertyOffset()),
                           QByteArray(record_type_->property(i).name()));
    }
}

int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const QVariant& row = rows_.at(index.row());
    if (record_type_ == nullptr) {
        return role == Qt::DisplayRole ? row : QVariant();
    }
    if (role == record_role) {
        return row;
    }
    const int property = role - record_role - 1 + record_type_->propertyOffset();
    if (role <= record_role || property >= record_type_->propertyCount()) {
        return {};
    }
    return record_type_->property(property).readOnGadget(row.constData());
}

QHash<int, QByteArray> RecordListModel::roleNames() const { return role_names_; }

QVariant RecordListModel::get(int row) const {
    if (row < 0 || row >= count()) {
        return {};
    }
    return rows_.at(row);
}

bool RecordListModel::holds_record_type(const QVariant& value) const {
    if (record_type_ == nullptr) {
        return value.metaType() == QMetaType::fromType<QString>();
    }
    return value.metaType().metaObject() == record_type_;
}

bool RecordListModel::append_rows(QList<QVariant> rows) {
    for (const QVariant& value : rows) {
        if (!holds_record_type(value)) {
            return false;
        }
    }
    if (rows.isEmpty()) {
        return true;
    }
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    rows_.append(std::move(rows));
    endInsertRows();
    emit count_changed();
    return true;
}

bool RecordListModel::set_row(int row, QVariant value) {
    if (row < 0 || row >= count() || !holds_record_type(value)) {
        return false;
    }
    if (rows_.at(row) == value) {
        return true;
    }
    rows_[row] = std::move(value);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
    return true;
}

bool RecordListModel::replace_rows(QList<QVariant> rows) {
    for (const QVariant& value : rows) {
        if (!holds_record_type(value)) {
            return false;
        }
    }
    const qsizetype old_count = rows_.size();
    const qsizetype new_count = rows.size();
    qsizetype prefix = 0;
    while (prefix < old_count && prefix < new_count && rows_.at(prefix) == rows.at(prefix)) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < old_count - prefix && suffix < new_count - prefix &&
           rows_.at(old_count - 1 - suffix) == rows.at(new_count - 1 - suffix)) {
        ++suffix;
    }
    const qsizetype old_middle = old_count - prefix - suffix;
    const qsizetype new_middle = new_count - prefix - suffix;
    const qsizetype kept = std::min(old_middle, new_middle);
    for (qsizetype i = 0; i < kept; ++i) {
        rows_[prefix + i] = std::move(rows[prefix + i]);
    }
    if (kept > 0) {
        emit dataChanged(index(static_cast<int>(prefix)), index(static_cast<int>(prefix + kept - 1)));
    }
    const auto first = static_cast<int>(prefix + kept);
    if (new_middle > old_middle) {
        beginInsertRows(QModelIndex(), first, static_cast<int>(prefix + new_middle - 1));
        rows_.insert(prefix + kept, new_middle - kept, QVariant());
        for (qsizetype i = kept; i < new_middle; ++i) {
            rows_[prefix + i] = std::move(rows[prefix + i]);
        }
        endInsertRows();
    } else if (old_middle > new_middle) {
        beginRemoveRows(QModelIndex(), first, static_cast<int>(prefix + old_middle - 1));
        rows_.remove(prefix + kept, old_middle - kept);
        endRemoveRows();
    }
    if (old_count != new_count) {
        emit count_changed();
    }
    return true;
}

}  // namespace quillmoor::app
