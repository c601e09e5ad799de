/*
 * Builds a Qt Quick window from a QML root, with an engine of its own, and runs it in a local
 * event loop. create prepares the engine and its globals, instantiates the root with the interface
 * object already set, and moves engine and window into the view together. run shows the window,
 * then blocks until it is hidden or the application quits. Failures come back as text in
 * std::expected.
 */
#include "top_level_window_view.hpp"

#include <QtCore/qeventloop.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>

#include "single_click_guard.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "ui_module.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

constexpr auto icon_path = ":/qt/qml/Quillmoor/icons/app_icon.png";

}  // namespace

std::expected<std::unique_ptr<TopLevelWindowView>, QString> TopLevelWindowView::create(const char* root_url,
                                                                                       const char* interface_property,
                                                                                       QObject& interface_object) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::unexpected(QStringLiteral("a window needs a GUI application"));
    }
    register_ui_module();
    auto engine = std::make_unique<QQmlEngine>();
    prepare_engine(*engine);
    // The globals exist before the root so that its first bindings read this window's own.
    WindowGlobals::of(engine.get());
    TranslationContext::instance().register_ui_languages(TranslationContext::ui_language_list());

    // The interface object belongs to the program, never to the engine.
    QJSEngine::setObjectOwnership(&interface_object, QJSEngine::CppOwnership);
    QQmlComponent component(engine.get(), QUrl(QString::fromLatin1(root_url)));
    // Initial properties are set before the component completes, which a required property needs;
    // setting it after creation would be too late.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QString::fromLatin1(interface_property), QVariant::fromValue(&interface_object)}}));
    if (!root) {
        return std::unexpected(component.errorString());
    }
    // For a moment root and window own the same object. A failed cast leaves window null, and root
    // deletes the object on return; on success root must release it before anything can leave the
    // function, or it would be deleted twice.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(root.get()));
    if (!window) {
        return std::unexpected(QStringLiteral("the window's root is not a window"));
    }
    root.release();
    SingleClickGuard::install_on(*window);
    window->setIcon(QIcon(QString::fromLatin1(icon_path)));
    return std::unique_ptr<TopLevelWindowView>(new TopLevelWindowView(std::move(engine), std::move(window)));
}

TopLevelWindowView::TopLevelWindowView(std::unique_ptr<QQmlEngine> engine, std::unique_ptr<QQuickWindow> window)
    : engine_(std::move(engine)), window_(std::move(window)) {}

// The window's items are destroyed before the engine that created them.
TopLevelWindowView::~TopLevelWindowView() { window_.reset(); }

std::expected<void, QString> TopLevelWindowView::show(int preferred_width, int preferred_height) {
    // A zero or negative width or height keeps the size the window already has: (800, 0) resizes
    // nothing.
    if (preferred_width > 0 && preferred_height > 0) {
        window_->resize(preferred_width, preferred_height);
    }
    window_->show();
    if (window_->handle() == nullptr) {
        return std::unexpected(QStringLiteral("the platform window could not be created"));
    }
    return {};
}

std::expected<void, QString> TopLevelWindowView::run(int preferred_width, int preferred_height) {
    if (auto shown = show(preferred_width, preferred_height); !shown) {
        return shown;
    }
    // The window's own loop: hiding the window (the start-up code's answer, or the title
    // bar's close button) ends it, and so does the application's quit.
    QEventLoop loop;
    const auto connection = QObject::connect(window_.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible) {
            loop.quit();
        }
    });
    // If the window was hidden before the connection existed, its signal has already passed and
    // the loop could wait for a hide that never comes, so the loop is skipped and the code is 0.
    const int code = window_->isVisible() ? loop.exec() : 0;
    QObject::disconnect(connection);
    // Matters when the application's quit ended the loop, as the window may then still be visible;
    // after a hide it changes nothing.
    window_->hide();
    if (code != 0) {
        return std::unexpected(QStringLiteral("the event loop ended with code %1").arg(code));
    }
    return {};
}

Theme& TopLevelWindowView::theme() const { return *WindowGlobals::of(engine_.get())->theme(); }

QImage TopLevelWindowView::grab() const { return window_->grabWindow(); }

}  // namespace quillmoor::app
