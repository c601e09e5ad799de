#include "record_list_model.hpp"

#include <QtCore/QHash>
#include <QtCore/QMetaProperty>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillmoor::app {

RecordListModel::RecordListModel(const QMetaObject* record_type, QList<QVariant> rows, QObject* parent)
    : QAbstractListModel(parent), record_type_(record_type), rows_(std::move(rows)) {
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

// Told once the views have taken the change in: a binding that follows the revision reads the
// rows through the views' items too (a line's model object, by its index). A slot of the
// model's own signals, connected before any view, would run before the views had moved their
// items, and a line laid out then would read the row that stood at its place before.
void RecordListModel::revised() {
    ++revision_;
    emit revision_changed();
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
    revised();
    emit count_changed();
    return true;
}

QList<QVariant> RecordListModel::take_rows() {
    if (rows_.isEmpty()) {
        return {};
    }
    beginResetModel();
    QList<QVariant> taken = std::exchange(rows_, {});
    endResetModel();
    revised();
    emit count_changed();
    return taken;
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
    revised();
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
        revised();
    }
    const auto first = static_cast<int>(prefix + kept);
    if (new_middle > old_middle) {
        beginInsertRows(QModelIndex(), first, static_cast<int>(prefix + new_middle - 1));
        rows_.insert(prefix + kept, new_middle - kept, QVariant());
        for (qsizetype i = kept; i < new_middle; ++i) {
            rows_[prefix + i] = std::move(rows[prefix + i]);
        }
        endInsertRows();
        revised();
    } else if (old_middle > new_middle) {
        beginRemoveRows(QModelIndex(), first, static_cast<int>(prefix + old_middle - 1));
        rows_.remove(prefix + kept, old_middle - kept);
        endRemoveRows();
        revised();
    }
    if (old_count != new_count) {
        emit count_changed();
    }
    return true;
}

namespace {

// The positions of a longest increasing run (not contiguous) of `values`, in order.
std::vector<qsizetype> longest_increasing(const std::vector<qsizetype>& values) {
    std::vector<qsizetype> tails;  // position in `values` of the least tail of each length
    std::vector<qsizetype> before(values.size(), -1);
    for (qsizetype i = 0; i < static_cast<qsizetype>(values.size()); ++i) {
        const auto at = std::ranges::lower_bound(tails, values[static_cast<std::size_t>(i)], {},
                                                 [&](qsizetype t) { return values[static_cast<std::size_t>(t)]; });
        if (at != tails.begin()) before[static_cast<std::size_t>(i)] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<qsizetype> run(tails.size());
    qsizetype at = tails.empty() ? -1 : tails.back();
    for (auto slot = run.rbegin(); slot != run.rend(); ++slot) {
        *slot = at;
        at = before[static_cast<std::size_t>(at)];
    }
    return run;
}

}  // namespace

bool RecordListModel::replace_rows_by(QList<QVariant> rows, const char* key) {
    for (const QVariant& value : rows) {
        if (!holds_record_type(value)) {
            return false;
        }
    }
    // A key of several properties ("rule_id|date_iso": an occurrence of a rule) names a row
    // by their values together.
    std::vector<QMetaProperty> reads;
    for (const QByteArray& name : QByteArray(key).split('|')) {
        const int property = record_type_ == nullptr ? -1 : record_type_->indexOfProperty(name.constData());
        if (property < 0) {
            return replace_rows(std::move(rows));
        }
        reads.push_back(record_type_->property(property));
    }
    const auto key_of = [&reads](const QVariant& row) {
        QString named;
        for (const QMetaProperty& read : reads) {
            if (&read != &reads.front()) named += QLatin1Char('|');
            named += read.readOnGadget(row.constData()).toString();
        }
        return named;
    };
    QHash<QString, qsizetype> new_place;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (new_place.contains(key_of(rows.at(i)))) {
            return replace_rows(std::move(rows));
        }
        new_place.insert(key_of(rows.at(i)), i);
    }
    // The old rows whose record stays, by their place in the new list; those that keep
    // their order among each other stay in their items, the others are made again.
    std::vector<qsizetype> old_of_staying;
    std::vector<qsizetype> new_of_staying;
    QHash<QString, qsizetype> old_keys;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString old_key = key_of(rows_.at(i));
        if (old_keys.contains(old_key)) {
            return replace_rows(std::move(rows));
        }
        old_keys.insert(old_key, i);
        if (const auto found = new_place.constFind(old_key); found != new_place.constEnd()) {
            old_of_staying.push_back(i);
            new_of_staying.push_back(*found);
        }
    }
    std::vector<bool> kept(static_cast<std::size_t>(rows_.size()), false);
    for (const qsizetype at : longest_increasing(new_of_staying)) {
        kept[static_cast<std::size_t>(old_of_staying[static_cast<std::size_t>(at)])] = true;
    }
    const qsizetype old_count = rows_.size();
    // Runs of rows that go, removed from the end so the places before them hold.
    for (qsizetype last = rows_.size() - 1; last >= 0;) {
        if (kept[static_cast<std::size_t>(last)]) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !kept[static_cast<std::size_t>(first - 1)]) {
            --first;
        }
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        rows_.remove(first, last - first + 1);
        endRemoveRows();
        revised();
        last = first - 1;
    }
    // The rows left are in the new order: each is changed in its slot, and the new rows
    // between them inserted by runs.
    qsizetype slot = 0;
    qsizetype inserted = 0;
    qsizetype arrived = -1;
    for (qsizetype i = 0; i < rows.size();) {
        if (slot < rows_.size() && key_of(rows_.at(slot)) == key_of(rows.at(i))) {
            if (rows_.at(slot) != rows.at(i)) {
                rows_[slot] = std::move(rows[i]);
                emit dataChanged(index(static_cast<int>(slot)), index(static_cast<int>(slot)));
                revised();
            }
            ++slot;
            ++i;
            continue;
        }
        const QString next_kept = slot < rows_.size() ? key_of(rows_.at(slot)) : QString();
        qsizetype end = i;
        while (end < rows.size() && (slot >= rows_.size() || key_of(rows.at(end)) != next_kept)) {
            ++end;
        }
        beginInsertRows(QModelIndex(), static_cast<int>(slot), static_cast<int>(slot + end - i - 1));
        rows_.insert(slot, end - i, QVariant());
        for (qsizetype j = i; j < end; ++j) {
            rows_[slot + j - i] = std::move(rows[j]);
        }
        endInsertRows();
        revised();
        inserted += end - i;
        arrived = slot;
        slot += end - i;
        i = end;
    }
    if (old_count != rows_.size()) {
        emit count_changed();
    }
    // One record new or moved among rows that stayed: the one just added or saved.
    if (inserted == 1 && rows_.size() > 1) {
        emit row_arrived(static_cast<int>(arrived));
    }
    return true;
}

}  // namespace quillmoor::app
