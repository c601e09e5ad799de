#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace quillmoor::app {

// A list of rows of one record type, the element type of every list model of the
// interface objects. A controller publishes new data by installing a new model, so views
// rebuild their rows; a list that grows ("Charger plus") is appended to, and a row being
// edited in place (a split line being typed) is replaced in its slot, so the view keeps
// its scroll position and the field being typed in. A long list whose every row is a
// costly item and that changes by a few rows at a time (the categories after one is
// added, renamed or deleted) is given its new rows in place: only the rows that differ are
// made again.
//
// A row is either a Q_GADGET record (one role per gadget property, named after it, plus
// the role "record" holding the whole record) or a text (the single role "display").
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("list models are made by the controllers")
    Q_PROPERTY(int count READ count NOTIFY count_changed)
    // Grows with every change of the rows, those made in place included: a binding that reads
    // the rows' values through get() reads it too, so that it follows them. It grows once the
    // views have taken the change in, so that such a binding reads a view's items at their
    // new places.
    Q_PROPERTY(int revision READ revision NOTIFY revision_changed)

public:
    static constexpr int record_role = Qt::UserRole;

    // `record_type` is the gadget's meta-object, or nullptr for a list of texts.
    RecordListModel(const QMetaObject* record_type, QList<QVariant> rows, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] int revision() const { return revision_; }
    [[nodiscard]] const QMetaObject* record_type() const { return record_type_; }

    // The whole row (the record, or the text); an invalid QVariant outside the list.
    Q_INVOKABLE QVariant get(int row) const;

    // Adds rows at the end. Each must be of the model's record type (a text for a list of
    // texts); false, and nothing added, when one is not.
    bool append_rows(QList<QVariant> rows);

    // Empties the list and hands its rows over: a long list whose model is about to go, no
    // view showing it any more, is then freed where its taker lets it go, off the UI thread.
    [[nodiscard]] QList<QVariant> take_rows();

    // Replaces one row in place; false, and nothing changed, outside the list or for a value
    // of another type. An equal row notifies nobody.
    bool set_row(int row, QVariant value);

    // Makes the list `rows`, keeping the rows they share with it at its start and its end:
    // the rows between are changed in their slots, and those beyond the shorter of the two
    // middles inserted or removed. False, and nothing changed, when a row is of another type.
    bool replace_rows(QList<QVariant> rows);

    // Makes the list `rows`, each row kept in the item that showed its record: rows are told
    // by their property `key` (an id), a row whose record stays where it stood among the
    // others is changed in its slot, one whose record went is removed, and one new or moved
    // is inserted at its place. So a view keeps its scroll position, and the item of each
    // record its state and its keyboard focus. Without such a property, or with a key twice
    // in either list, as replace_rows. A key may name several properties, "rule_id|date_iso",
    // that name a row together. False, and nothing changed, when a row is of another type.
    // Where one record came new or moved among rows that stayed (a row added, or saved to
    // another place), `row_arrived` names its row for the views to bring it into sight.
    bool replace_rows_by(QList<QVariant> rows, const char* key);

    // The row as T; T{} when the row is outside the list or holds another type.
    template <typename T>
    [[nodiscard]] T row(int index) const {
        const QVariant value = get(index);
        return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : T{};
    }

signals:
    void count_changed();
    void revision_changed();
    // The row of a record just added, or moved by a save, among rows that stayed in place.
    void row_arrived(int row);

private:
    void revised();
    [[nodiscard]] bool holds_record_type(const QVariant& value) const;

    const QMetaObject* record_type_;
    QList<QVariant> rows_;
    QHash<int, QByteArray> role_names_;
    int revision_ = 0;
};

template <typename T>
concept ListRow = std::same_as<T, QString> || requires {
    T::staticMetaObject;
};

// A new model over `rows`, without parent: installing it on a window property hands it
// to the window.
template <ListRow T>
[[nodiscard]] QList<QVariant> model_rows(std::vector<T> rows) {
    QList<QVariant> values;
    values.reserve(static_cast<qsizetype>(rows.size()));
    for (T& value : rows) {
        values.append(QVariant::fromValue(std::move(value)));
    }
    return values;
}

// A new model over rows of T already made values (model_rows), so that a long list's
// values can be made on a worker thread and the UI thread only takes them over.
template <ListRow T>
[[nodiscard]] std::unique_ptr<RecordListModel> make_model_of(QList<QVariant> values) {
    const QMetaObject* type = nullptr;
    if constexpr (!std::same_as<T, QString>) {
        type = &T::staticMetaObject;
    }
    return std::make_unique<RecordListModel>(type, std::move(values));
}

template <ListRow T>
[[nodiscard]] std::unique_ptr<RecordListModel> make_model(std::vector<T> rows) {
    return make_model_of<T>(model_rows(std::move(rows)));
}

// Appends typed rows to `model`; false when the model holds another record type.
template <ListRow T>
bool append_to_model(RecordListModel& model, std::vector<T> rows) {
    return model.append_rows(model_rows(std::move(rows)));
}

// Gives `model` the typed rows in place (see `RecordListModel::replace_rows`); false when
// the model holds another record type.
template <ListRow T>
bool replace_model_rows(RecordListModel& model, std::vector<T> rows) {
    return model.replace_rows(model_rows(std::move(rows)));
}

// Gives `model` the typed rows, each in the item of its record told by its property `key`
// (see `RecordListModel::replace_rows_by`); false when the model holds another record type.
template <ListRow T>
bool replace_model_rows_by(RecordListModel& model, std::vector<T> rows, const char* key) {
    return model.replace_rows_by(model_rows(std::move(rows)), key);
}

// Replaces one typed row of `model` in place; false outside the list or for another type.
template <ListRow T>
bool update_model_row(RecordListModel& model, int row, T value) {
    return model.set_row(row, QVariant::fromValue(std::move(value)));
}

}  // namespace quillmoor::app
