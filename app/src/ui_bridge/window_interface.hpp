#pragma once

// The building blocks of the windows' interface objects (the start-up and unlock windows):
// one X-macro list of properties and one of callbacks per window, expanded into
// declarations inside the class and into bodies once in its .cpp.
//
//   VALUE(type, name, initial value)   a property with getter, setter and notify signal
//   LIST(record, name, initial rows)   a list model of `record` rows owned by the window:
//       set_name(rows) gives a table's rows in place (table_lists.hpp), so that its view
//       keeps its place, and installs a new model for any other list; reset_name(rows)
//       installs a new model, which its views show from their top (a filter changed,
//       another record's rows)
//   CALLBACK(result, name, (params), (args))
//       on_name(handler) installs the one handler; Q_INVOKABLE name(params) runs it
//
// Before expanding the bodies, the .cpp defines QUILLMOOR_IFACE_CLASS as the class name.

#include <QtCore/QObject>
#include <QtCore/QtGlobal>

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "record_list_model.hpp"
#include "table_lists.hpp"

#define QUILLMOOR_IFACE_DECLARE_VALUE(type, name, init)                          \
    Q_PROPERTY(type name READ get_##name WRITE set_##name NOTIFY name##_changed) \
                                                                                 \
public:                                                                          \
    [[nodiscard]] type get_##name() const;                                       \
    void set_##name(const type& value);                                          \
    Q_SIGNAL void name##_changed();                                              \
                                                                                 \
private:                                                                         \
    type m_##name = init;

#define QUILLMOOR_IFACE_DECLARE_LIST(record, name, init)                                                     \
    Q_PROPERTY(quillmoor::app::RecordListModel* name READ get_##name WRITE set_##name NOTIFY name##_changed) \
                                                                                                             \
public:                                                                                                      \
    [[nodiscard]] RecordListModel* get_##name() const;                                                       \
    void set_##name(RecordListModel* model);                                                                 \
    void set_##name(std::unique_ptr<RecordListModel> model);                                                 \
    void set_##name(std::vector<record> rows);                                                               \
    void reset_##name(std::vector<record> rows);                                                             \
    Q_SIGNAL void name##_changed();                                                                          \
                                                                                                             \
private:                                                                                                     \
    RecordListModel* m_##name = nullptr;

#define QUILLMOOR_IFACE_DECLARE_CALLBACK(result, name, params, args) \
public:                                                              \
    void on_##name(std::function<result params> handler);            \
    Q_INVOKABLE result name params;                                  \
                                                                     \
private:                                                             \
    std::function<result params> m_##name##_handler;

#define QUILLMOOR_IFACE_IGNORE(...)

#define QUILLMOOR_IFACE_CREATE_LIST(record, name, init)        \
    m_##name = make_model(std::vector<record> init).release(); \
    m_##name->setParent(this);

#define QUILLMOOR_IFACE_DEFINE_VALUE(type, name, init)                        \
    auto QUILLMOOR_IFACE_CLASS::get_##name() const->type { return m_##name; } \
    void QUILLMOOR_IFACE_CLASS::set_##name(const type& value) {               \
        if (m_##name == value) {                                              \
            return;                                                           \
        }                                                                     \
        m_##name = value;                                                     \
        Q_EMIT name##_changed();                                              \
    }

#define QUILLMOOR_IFACE_DEFINE_LIST(record, name, init)                                                             \
    RecordListModel* QUILLMOOR_IFACE_CLASS::get_##name() const { return m_##name; }                                 \
    void QUILLMOOR_IFACE_CLASS::set_##name(RecordListModel* model) {                                                \
        if (interface_object::install_model(*this, m_##name, model)) {                                              \
            Q_EMIT name##_changed();                                                                                \
        }                                                                                                           \
    }                                                                                                               \
    void QUILLMOOR_IFACE_CLASS::set_##name(std::unique_ptr<RecordListModel> model) { set_##name(model.release()); } \
    void QUILLMOOR_IFACE_CLASS::set_##name(std::vector<record> rows) {                                              \
        if (!interface_object::give_in_place(m_##name, #name, rows)) set_##name(make_model(std::move(rows)));       \
    }                                                                                                               \
    void QUILLMOOR_IFACE_CLASS::reset_##name(std::vector<record> rows) { set_##name(make_model(std::move(rows))); }

#define QUILLMOOR_IFACE_DEFINE_CALLBACK(result, name, params, args)                           \
    void QUILLMOOR_IFACE_CLASS::on_##name(std::function<result params> handler) {             \
        m_##name##_handler = std::move(handler);                                              \
    }                                                                                         \
    result QUILLMOOR_IFACE_CLASS::name params {                                               \
        return interface_object::run_handler(m_##name##_handler, std::forward_as_tuple args); \
    }

namespace quillmoor::app::interface_object {

// Installs `model` in `slot` (the window takes it over); the previous model is deleted once
// control is back in the event loop, as a view may still be tearing down its rows. An empty
// model stands in for none, since views rely on a model being there. True when the slot
// changed.
bool install_model(QObject& owner, RecordListModel*& slot, RecordListModel* model);

// Gives the table `list` its `rows` in place, each in the item that showed its record (see
// table_lists.hpp); false, and `rows` untouched, for a list that is no table, and for one
// shown empty or emptied, which starts again at its top.
template <ListRow T>
bool give_in_place(RecordListModel* shown, std::string_view list, std::vector<T>& rows) {
    const char* const key = table_lists::key_of(list);
    if constexpr (std::same_as<T, QString>) {
        return false;
    } else {
        if (key == nullptr || shown == nullptr || shown->count() == 0 || rows.empty() ||
            shown->record_type() != &T::staticMetaObject) {
            return false;
        }
        QList<QVariant> values = model_rows(std::move(rows));
        return *key == '\0' ? shown->replace_rows(std::move(values)) : shown->replace_rows_by(std::move(values), key);
    }
}

// Runs the installed handler with `arguments`, or yields the result type's default when
// none is installed. The handler is out of its slot while it runs, so a nested call of
// the same callback finds it empty; a handler that installs another handler for its own
// callback while it runs is a programming error.
template <typename Result, typename... Params, typename Tuple>
Result run_handler(std::function<Result(Params...)>& slot, Tuple&& arguments) {
    std::function<Result(Params...)> handler = std::exchange(slot, nullptr);
    if (!handler) {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else {
            return Result{};
        }
    }
    const auto put_back = [&] {
        if (slot) {
            qFatal("Callback Handler set while called");
        }
        slot = std::move(handler);
    };
    if constexpr (std::is_void_v<Result>) {
        std::apply(handler, std::forward<Tuple>(arguments));
        put_back();
    } else {
        Result result = std::apply(handler, std::forward<Tuple>(arguments));
        put_back();
        return result;
    }
}

}  // namespace quillmoor::app::interface_object
