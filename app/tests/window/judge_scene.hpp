#pragma once

// A small window of the program's kind for the keyboard judges' scene tables: three buttons
// of the program's kind ("used", "pressed" and "other", each a `Knob` whose keys lie in an
// item laid over it and whose "focus_ring" shows while it holds the keyboard and `ringed`
// says so), then the scene's own QML, which defines `start()` and whatever it needs. The
// scene starts with the keyboard on "used", ringed as Tab leaves it, and then runs `start()`.

#include <gtest/gtest.h>

#include <QtCore/qbytearray.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <memory>

#include "text_fit.hpp"
#include "ui_module.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app::testing {

class JudgeScene {
public:
    explicit JudgeScene(const char* qml) {
        prepare_engine(engine_);
        QQmlComponent component(&engine_);
        const QByteArray source =
            QByteArray(
                "import QtQuick\nimport QtQuick.Controls as QQC\nimport Quillmoor\n"
                "Window { id: scene; width: 500; height: 300; visible: true\n"
                " component Knob: Rectangle { id: knob; width: 80; height: 30; property bool ringed: true;"
                " function take() { keys.forceActiveFocus(Qt.TabFocusReason) }"
                " Item { id: keys; objectName: 'keys'; readonly property bool key_activator: true;"
                " activeFocusOnTab: true; width: knob.width; height: knob.height }"
                " Item { objectName: 'focus_ring'; width: knob.width; height: knob.height;"
                " visible: keys.activeFocus && knob.ringed } }\n"
                " Knob { id: used; objectName: 'used' }\n"
                " Knob { id: pressed; objectName: 'pressed'; x: 100 }\n"
                " Knob { id: other; objectName: 'other'; x: 200 }\n"
                " function take_first() { used.take() }\n") +
            qml + "\n}\n";
        component.setData(source, QUrl(QStringLiteral("qrc:/judge_scene.qml")));
        object_.reset(component.create());
        error_ = component.errorString();
        window_ = qobject_cast<QQuickWindow*>(object_.get());
        if (window_ == nullptr) return;
        settle();
        QMetaObject::invokeMethod(object_.get(), "take_first");
        settle();
    }
    JudgeScene(const JudgeScene&) = delete;
    JudgeScene& operator=(const JudgeScene&) = delete;
    ~JudgeScene() {
        if (window_ != nullptr) window_->close();
        settle();
    }

    // The window, or null where the scene's QML did not build (`error()` says why).
    [[nodiscard]] QQuickWindow* window() const { return window_; }
    [[nodiscard]] QString error() const { return error_; }

    // Runs the scene's function `name` and lets the window answer it.
    void run(const char* name) {
        QMetaObject::invokeMethod(object_.get(), name);
        settle();
    }

    // The first item named `name`, or null.
    [[nodiscard]] QQuickItem* named(const char* name) const {
        QQuickItem* found = nullptr;
        for_each_item(window_->contentItem(), [&](QQuickItem& item) {
            if (found == nullptr && item.objectName() == QLatin1String(name)) found = &item;
        });
        return found;
    }

private:
    WarningGuard guard_;
    QQmlEngine engine_;
    std::unique_ptr<QObject> object_;
    QQuickWindow* window_ = nullptr;
    QString error_;
};

// What a judge answered (`why`) against what its scene expects: no fault where `expected` is
// empty, else a reason that holds it.
inline void expect_verdict(const QString& why, const char* expected) {
    if (QByteArrayView(expected).isEmpty()) {
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    } else {
        EXPECT_TRUE(why.contains(QString::fromUtf8(expected))) << "found: " << why.toStdString();
    }
}

}  // namespace quillmoor::app::testing
