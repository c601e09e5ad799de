/*
 * Generates the window's member definitions from the property and callback lists of the headers,
 * so a callback entered in a list gets its setter and its body here without being written by hand.
 */
#include "main_window.hpp"

#include <QtCore/QtGlobal>

#include <tuple>
#include <utility>

namespace quillmoor::app {

MainWindow::MainWindow(QObject* parent)
    : QObject(parent){QUILLMOOR_MW_PROPERTIES(QUILLMOOR_IFACE_IGNORE, QUILLMOOR_IFACE_CREATE_LIST)}

      MainWindow::~MainWindow() = default;

void MainWindow::invoke_open_rule_from_transaction(const QString& account_id, int direction, const QString& amount,
                                                   const QString& description, const QString& category_id,
                                                   const QString& first_date) {
    // Takes the same path as a call from QML, so without a handler nothing happens.
    open_rule_from_transaction(account_id, direction, amount, description, category_id, first_date);
}

#define QUILLMOOR_IFACE_CLASS MainWindow

// `params` and `args` bring their own parentheses: `delete_person` forwards `(person_id)`, and
// `quit` forwards an empty tuple. The tuple holds references to the parameters, valid only until
// the method returns. Installing a handler replaces the previous one and emits the signal each
// time.
#define QUILLMOOR_MW_DEFINE_CALLBACK(result, name, params, args)                              \
    void MainWindow::on_##name(std::function<result params> handler) {                        \
        m_##name##_handler = std::move(handler);                                              \
        Q_EMIT name##_handler_changed();                                                      \
    }                                                                                         \
    result MainWindow::name params {                                                          \
        return interface_object::run_handler(m_##name##_handler, std::forward_as_tuple args); \
    }

QUILLMOOR_MW_PROPERTIES(QUILLMOOR_IFACE_DEFINE_VALUE, QUILLMOOR_IFACE_DEFINE_LIST)
QUILLMOOR_MW_CALLBACKS(QUILLMOOR_MW_DEFINE_CALLBACK)

#undef QUILLMOOR_IFACE_CLASS

}  // namespace quillmoor::app
