#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include "main_window_records_common.hpp"
#include "window_interface.hpp"

// The start-up window's state, written by the start-up code. The file chooser's rows are
// passed through unchanged; `language_index` is the language combo box's current entry, a
// place in the languages of app_state (`app_state::language_code`), which the start-up code
// sets from the language in use. `refused_field`: the field of the chooser that `status_message`
// refuses, a value of QUILLMOOR_STARTUP_REFUSED_FIELDS (editor_values.hpp); `status_is_notice`:
// the line says what to do next (where the restored file goes), so it is no refusal.
#define QUILLMOOR_STARTUP_PROPERTIES(VALUE, LIST)                         \
    VALUE(int, choice_kind, -1)                                           \
    VALUE(bool, busy, false)                                              \
    VALUE(bool, can_return, false)                                        \
    LIST(PlaceData, places, {})                                           \
    VALUE(qreal, minimum_width, 0)                                        \
    VALUE(qreal, minimum_height, 0)                                       \
    VALUE(qreal, preferred_width, 0)                                      \
    VALUE(qreal, preferred_height, 0)                                     \
    VALUE(bool, chooser_open, false)                                      \
    VALUE(QString, folder_path, QString())                                \
    VALUE(QString, entered_file_name, QStringLiteral("quillmoor.sqlite")) \
    LIST(FileEntryData, entries, {})                                      \
    VALUE(QString, status_message, QString())                             \
    VALUE(int, refused_field, 0)                                          \
    VALUE(bool, status_is_notice, false)                                  \
    LIST(PathSegmentData, path_segments, {})                              \
    VALUE(QString, extra_text, QString())                                 \
    VALUE(bool, can_go_back, false)                                       \
    VALUE(bool, can_go_forward, false)                                    \
    VALUE(bool, folder_is_favorite, false)                                \
    VALUE(bool, refresh_flag, false)                                      \
    VALUE(int, language_index, 0)

// The user's actions in the start-up window. The last three are raised by no element of
// this window; they exist so that the start-up code installs the same browsing handlers
// as the main window's choosers.
#define QUILLMOOR_STARTUP_CALLBACKS(CALLBACK)                                             \
    CALLBACK(void, begin_choice, (int kind), (kind))                                      \
    CALLBACK(void, select_language, (int index), (index))                                 \
    CALLBACK(void, choose_file, (const QString& path, bool is_folder), (path, is_folder)) \
    CALLBACK(void, submit_file_name, (const QString& name), (name))                       \
    CALLBACK(void, select_file, (const QString& path), (path))                            \
    CALLBACK(void, browse_parent, (int index, const QString& path), (index, path))        \
    CALLBACK(void, chooser_closed, (), ())                                                \
    CALLBACK(void, quit, (), ())                                                          \
    CALLBACK(void, browse_place, (const QString& path), (path))                           \
    CALLBACK(void, browse_path, (const QString& path), (path))                            \
    CALLBACK(void, browse_refresh, (bool flag), (flag))

namespace quillmoor::app {

// The interface object of the start-up window, where the user creates, opens or restores
// a data file before the main window exists. The window holds no logic: the start-up code
// sets these properties and handles these callbacks, on the UI thread.
class StartupWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the start-up window is created by the program")

public:
    explicit StartupWindow(QObject* parent = nullptr);
    ~StartupWindow() override;

    StartupWindow(const StartupWindow&) = delete;
    StartupWindow& operator=(const StartupWindow&) = delete;

    [[nodiscard]] QPointer<StartupWindow> as_weak() { return QPointer<StartupWindow>(this); }

    // What the two status lines show for `message` (always French) in the UI language
    // `language_index` (a UiLanguageSlot of language_table.hpp). QML passes the language
    // so that its bindings follow a change of language.
    Q_INVOKABLE static QString status_text(const QString& message, int language_index);

    QUILLMOOR_STARTUP_PROPERTIES(QUILLMOOR_IFACE_DECLARE_VALUE, QUILLMOOR_IFACE_DECLARE_LIST)
    QUILLMOOR_STARTUP_CALLBACKS(QUILLMOOR_IFACE_DECLARE_CALLBACK)
};

}  // namespace quillmoor::app
