#include "main_window.hpp"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QtGlobal>

#include <tuple>
#include <type_traits>
#include <utility>

namespace quillmoor::app {

namespace {

// Takes the handler out of its slot for the duration of the call, as a nested call of
// the same callback must find the slot empty. A handler that installs a new handler
// for its own callback while running would have that handler silently lost or its
// own one overwritten, so it is treated as the programming error it is.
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

}  // namespace

#define QUILLMOOR_MW_IGNORE(...)
#define QUILLMOOR_MW_CREATE_LIST(record, name, init) \
    m_##name = make_model(std::vector<record> init).release(); \
    m_##name->setParent(this);

MainWindow::MainWindow(QObject* parent) : QObject(parent) {
    QUILLMOOR_MW_PROPERTIES(QUILLMOOR_MW_IGNORE, QUILLMOOR_MW_CREATE_LIST)
}

MainWindow::~MainWindow() = default;

void MainWindow::install_model(RecordListModel*& slot, RecordListModel* model) {
    if (model == slot) {
        return;
    }
    if (model == nullptr) {
        // Views rely on a model being there; an empty one stands for "no rows".
        model = new RecordListModel(slot->record_type(), {});
    }
    model->setParent(this);
    RecordListModel* previous = std::exchange(slot, model);
    // A view may still be tearing down rows of the previous model while the change
    // notification runs; deleting it later keeps that safe.
    previous->deleteLater();
}

void MainWindow::invoke_open_rule_from_transaction(const QString& account_id, int direction,
                                                   const QString& amount, const QString& description,
                                                   const QString& category_id, const QString& first_date) {
    open_rule_from_transaction(account_id, direction, amount, description, category_id, first_date);
}

#define QUILLMOOR_MW_DEFINE_VALUE(type, name, init)              \
    auto MainWindow::get_##name() const -> type { return m_##name; } \
    void MainWindow::set_##name(const type& value) {             \
        if (m_##name == value) {                                 \
            return;                                              \
        }                                                        \
        m_##name = value;                                        \
        Q_EMIT name##_changed();                                 \
    }

#define QUILLMOOR_MW_DEFINE_LIST(record, name, init)                                            \
    RecordListModel* MainWindow::get_##name() const { return m_##name; }                        \
    void MainWindow::set_##name(RecordListModel* model) {                                       \
        RecordListModel* const before = m_##name;                                               \
        install_model(m_##name, model);                                                         \
        if (m_##name != before) {                                                               \
            Q_EMIT name##_changed();                                                            \
        }                                                                                       \
    }                                                                                           \
    void MainWindow::set_##name(std::unique_ptr<RecordListModel> model) {                       \
        set_##name(model.release());                                                            \
    }                                                                                           \
    void MainWindow::set_##name(std::vector<record> rows) { set_##name(make_model(std::move(rows))); }

#define QUILLMOOR_MW_DEFINE_CALLBACK(result, name, params, args)              \
    void MainWindow::on_##name(std::function<result params> handler) {        \
        m_##name##_handler = std::move(handler);                              \
        Q_EMIT name##_handler_changed();                                      \
    }                                                                         \
    result MainWindow::name params {                                          \
        return run_handler(m_##name##_handler, std::forward_as_tuple args);   \
    }

QUILLMOOR_MW_PROPERTIES(QUILLMOOR_MW_DEFINE_VALUE, QUILLMOOR_MW_DEFINE_LIST)
QUILLMOOR_MW_CALLBACKS(QUILLMOOR_MW_DEFINE_CALLBACK)

void post_to_window(MainWindowWeak window, std::function<void(MainWindow&)> job) {
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        application,
        [window = std::move(window), job = std::move(job)] {
            if (MainWindow* const target = window.data()) {
                job(*target);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace quillmoor::app
