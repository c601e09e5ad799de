#pragma once

#include <QtCore/qhash.h>
#include <QtCore/qobject.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

// What the window's editors hold that is not saved, kept outside the pages: only the page
// shown exists, while an editor stays open through visits to other pages. Each editor keeps
// here, under its name, the values it opened with, so that its page made again measures from
// that opening and not from what was typed before the visit; and whether it holds changes
// now, so that leaving the program knows whether anything typed would be lost. One per
// window (a singleton of its engine). Kept in C++: a script object held by a singleton and
// changed in place was freed under the engine's collector, the window ending on a crash.
class UnsavedEdits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Some editor holds changes; some editor's question is up.
    Q_PROPERTY(bool unsaved READ unsaved NOTIFY unsaved_changed)
    Q_PROPERTY(bool asking READ asking NOTIFY asking_changed)

public:
    explicit UnsavedEdits(QObject* parent = nullptr) : QObject(parent) {}

    bool unsaved() const { return unsaved_; }
    bool asking() const { return asking_; }

    // The values `name` took when it opened `opening`, or "" where it took none.
    Q_INVOKABLE QString taken(const QString& name, const QString& opening) const;
    Q_INVOKABLE void remember(const QString& name, const QString& opening, const QString& taken);
    Q_INVOKABLE void set_state(const QString& name, bool unsaved, bool asking);
    Q_INVOKABLE void forget(const QString& name);

signals:
    void unsaved_changed();
    void asking_changed();

private:
    struct Editor {
        QString opening;
        QString taken;
        bool unsaved = false;
        bool asking = false;
    };

    void sum_up();

    QHash<QString, Editor> editors_;
    bool unsaved_ = false;
    bool asking_ = false;
};

}  // namespace quillmoor::app
