/*
 * Creates the main window's view from its QML root, shows it and runs the event loop until it
 * ends. Creation, showing and running each report failure as a QString in std::expected. While the
 * view lives, each change of interface language is passed on to the MainWindow as a language
 * index.
 */
#include "main_window_view.hpp"

#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>

#include "app_state.hpp"
#include "main_window.hpp"
#include "regional_format.hpp"
#include "ui_language.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

constexpr auto root_url = "qrc:/qt/qml/Quillmoor/main_window/MainWindowRoot.qml";

}  // namespace

std::expected<std::unique_ptr<MainWindowView>, QString> MainWindowView::create(MainWindow& mw) {
    auto view = TopLevelWindowView::create(root_url, "mw", mw);
    if (!view) return std::unexpected(view.error());
    return std::unique_ptr<MainWindowView>(new MainWindowView(std::move(*view), mw));
}

MainWindowView::MainWindowView(std::unique_ptr<TopLevelWindowView> view, MainWindow& mw)
    : view_(std::move(view)), mw_(mw) {
    // The texts the controllers compose follow the window's language index: whatever
    // changes the interface's language changes it too, so that both always agree and the
    // composed lists are rebuilt in the language the catalogue now shows.
    QObject::connect(&TranslationContext::instance(), &TranslationContext::current_ui_language_changed,
                     &view_->window(), [&mw] {
                         // The window is the connection's context, so this stops with the window;
                         // mw is captured by reference and must live until then.
                         const QString code = TranslationContext::instance().current_code();
                         const int index = app_state::language_index(code.toStdString());
                         // An index that already agrees is not set again.
                         if (mw.get_language_index() != index) mw.set_language_index(index);
                     });
}

std::expected<void, QString> MainWindowView::show() {
    return view_->show(static_cast<int>(mw_.get_window_preferred_width()),
                       static_cast<int>(mw_.get_window_preferred_height()));
}

std::expected<void, QString> MainWindowView::run() {
    if (auto shown = show(); !shown) {
        return shown;
    }
    const int code = QGuiApplication::exec();
    // Hidden before the code is checked, so the window goes away on failure too; a code of 3 then
    // becomes "the event loop ended with code 3".
    view_->window().hide();
    if (code != 0) {
        return std::unexpected(QStringLiteral("the event loop ended with code %1").arg(code));
    }
    return {};
}

void MainWindowView::set_locale_index(int index) { regional_settings().set_locale_index(index); }

RegionalFormat& MainWindowView::regional_settings() const {
    // The engine must already have its WindowGlobals, as the result is dereferenced directly.
    return *WindowGlobals::of(&view_->engine())->regional_format();
}

Theme& MainWindowView::theme() const { return view_->theme(); }

}  // namespace quillmoor::app
