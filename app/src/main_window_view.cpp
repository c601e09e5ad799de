#include "main_window_view.hpp"

#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>

#include "main_window.hpp"
#include "regional_format.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "ui_module.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

constexpr auto root_url = "qrc:/qt/qml/Quillmoor/main_window/MainWindowRoot.qml";
constexpr auto icon_path = ":/qt/qml/Quillmoor/icons/app_icon.png";

}  // namespace

std::expected<std::unique_ptr<MainWindowView>, QString> MainWindowView::create(MainWindow& mw) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::unexpected(QStringLiteral("the main window needs a GUI application"));
    }
    register_ui_module();
    auto engine = std::make_unique<QQmlEngine>();
    prepare_engine(*engine);
    // The globals exist before the root so that its first bindings read this window's own.
    WindowGlobals::of(engine.get());
    TranslationContext::instance().register_ui_languages(TranslationContext::ui_language_list());

    // The interface object belongs to the program, never to the engine.
    QJSEngine::setObjectOwnership(&mw, QJSEngine::CppOwnership);
    QQmlComponent component(engine.get(), QUrl(QString::fromLatin1(root_url)));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("mw"), QVariant::fromValue(&mw)}}));
    if (!root) {
        return std::unexpected(component.errorString());
    }
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(root.get()));
    if (!window) {
        return std::unexpected(QStringLiteral("the main window's root is not a window"));
    }
    root.release();
    window->setIcon(QIcon(QString::fromLatin1(icon_path)));
    return std::unique_ptr<MainWindowView>(new MainWindowView(std::move(engine), std::move(window), mw));
}

MainWindowView::MainWindowView(std::unique_ptr<QQmlEngine> engine, std::unique_ptr<QQuickWindow> window,
                               MainWindow& mw)
    : engine_(std::move(engine)), window_(std::move(window)), mw_(mw) {}

// The window's items are destroyed before the engine that created them.
MainWindowView::~MainWindowView() { window_.reset(); }

std::expected<void, QString> MainWindowView::show() {
    const int width = static_cast<int>(mw_.get_window_preferred_width());
    const int height = static_cast<int>(mw_.get_window_preferred_height());
    if (width > 0 && height > 0) {
        window_->resize(width, height);
    }
    window_->show();
    if (window_->handle() == nullptr) {
        return std::unexpected(QStringLiteral("the platform window could not be created"));
    }
    return {};
}

std::expected<void, QString> MainWindowView::run() {
    if (auto shown = show(); !shown) {
        return shown;
    }
    const int code = QGuiApplication::exec();
    window_->hide();
    if (code != 0) {
        return std::unexpected(QStringLiteral("the event loop ended with code %1").arg(code));
    }
    return {};
}

void MainWindowView::set_locale_index(int index) { regional_settings().set_locale_index(index); }

RegionalFormat& MainWindowView::regional_settings() const {
    return *WindowGlobals::of(engine_.get())->regional_format();
}

Theme& MainWindowView::theme() const { return *WindowGlobals::of(engine_.get())->theme(); }

QImage MainWindowView::grab() const { return window_->grabWindow(); }

}  // namespace quillmoor::app
