#pragma once

// What the tests of the real main window share: the window's view fed by a bare interface
// object, on the offscreen platform, every Qt warning failing the test, and the presses
// and keys a user gives it.

#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qmetaobject.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <memory>

#include "main_window.hpp"
#include "main_window_view.hpp"
#include "ui_language.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app::testing {

template <class Base = ::testing::Test>
class MainWindowFixture : public Base {
protected:
    // The window's view, not shown yet: a test fills the interface object first.
    void open_view() {
        ASSERT_TRUE(ensure_gui_application());
        guard_ = std::make_unique<WarningGuard>();
        auto view = MainWindowView::create(mw_);
        ASSERT_TRUE(view.has_value()) << view.error().toStdString();
        view_ = std::move(*view);
    }
    void show_at(int width, int height) {
        view_->window().resize(width, height);
        ASSERT_TRUE(view_->show().has_value());
        settle();
    }
    void TearDown() override {
        view_.reset();
        select_ui_language(QStringLiteral("fr"));
        settle();
        guard_.reset();
    }

    // Rows a list view made are children in the item tree only: the item tree is searched
    // first, then the object tree.
    template <typename T = QObject>
    T* find(const char* name, QQuickItem* under = nullptr) const {
        QQuickItem* found = nullptr;
        for_each_item(under != nullptr ? under : view_->window().contentItem(), [&](QQuickItem& item) {
            if (found == nullptr && item.objectName() == QLatin1String(name)) found = &item;
        });
        if (found != nullptr) return qobject_cast<T*>(found);
        return view_->window().findChild<T*>(QLatin1String(name));
    }

    void click(const char* name, QQuickItem* under = nullptr) const {
        QObject* const button = find(name, under);
        ASSERT_NE(button, nullptr) << name;
        QMetaObject::invokeMethod(button, "clicked");
        settle();
    }

    void press_key(int key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&view_->window(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&view_->window(), &up);
        settle();
    }

    void type(const QString& text) {
        for (const QChar c : text) {
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&view_->window(), &down);
            QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&view_->window(), &up);
        }
        settle();
    }

    MainWindow mw_;
    std::unique_ptr<MainWindowView> view_;
    std::unique_ptr<WarningGuard> guard_;
};

}  // namespace quillmoor::app::testing
