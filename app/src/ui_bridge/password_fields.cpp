#include "password_fields.hpp"

#include <algorithm>

#include <QtGui/qaccessible.h>
#include <QtGui/qaccessibleobject.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "accessible_items.hpp"

namespace quillmoor::app {

namespace {

bool is_password_field(QObject* object) {
    return qobject_cast<QQuickItem*>(object) != nullptr && accessible_items::in_password_mode(object);
}

class PasswordFieldAccessible : public QAccessibleObject, public QAccessibleEditableTextInterface {
public:
    explicit PasswordFieldAccessible(QQuickItem* item) : QAccessibleObject(item) {}

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    QWindow* window() const override { return item()->window(); }

    // The nearest ancestor that is announced itself, or the window.
    QAccessibleInterface* parent() const override { return accessible_items::parent_of(item()); }

    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.editable = true;
        state.passwordEdit = true;
        state.focused = item()->hasActiveFocus();
        state.disabled = !item()->isEnabled();
        state.readOnly = item()->property("readOnly").toBool();
        state.focusable = true;
        state.invisible = !item()->isVisible();
        // Behind a card or dialog on top, or clipped away by its view, it is out of the
        // reader's sight as it is out of the user's.
        accessible_items::tell_sight(item(), state);
        return state;
    }

    QRect rect() const override { return accessible_items::screen_rect(item()); }

    // Never the typed text: only the caption and the placeholder, or the refusal standing under
    // the field in the placeholder's place, are told. The caption is the field's own
    // `accessible_name`: the Accessible attached object answers an empty name once its item is in
    // password mode, whatever Accessible.name was given.
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            if (const QVariant declared = item()->property("accessible_name"); declared.isValid()) {
                return declared.toString();
            }
            return {};
        case QAccessible::Description: {
            const QString refusal = item()->property("refusal").toString();
            return refusal.isEmpty() ? item()->property("placeholderText").toString() : refusal;
        }
        default: return {};
        }
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            type_text(text);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::EditableTextInterface ? static_cast<QAccessibleEditableTextInterface*>(this)
                                                          : nullptr;
    }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString current = item()->property("text").toString();
        const qsizetype size = current.size();
        const qsizetype from = std::clamp<qsizetype>(start, 0, size);
        const qsizetype to = std::clamp<qsizetype>(end, from, size);
        current.replace(from, to - from, text);
        type_text(current);
    }

private:
    // As if typed: the field's own text change and its edited signal, which its window
    // listens to.
    void type_text(const QString& text) {
        if (!accessible_items::takes_action(item()) || item()->property("readOnly").toBool()) {
            return;
        }
        item()->setProperty("text", text);
        QMetaObject::invokeMethod(item(), "textEdited");
    }
};

QAccessibleInterface* password_field_factory(const QString&, QObject* object) {
    return is_password_field(object) ? new PasswordFieldAccessible(static_cast<QQuickItem*>(object)) : nullptr;
}

}  // namespace

void PasswordFields::protect(QQuickItem* field) {
    // Installed once Qt Quick is loaded: the last factory installed is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(password_field_factory);
        return true;
    }();
    (void)installed;
    if (field == nullptr || !is_password_field(field)) {
        return;
    }
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(field);
        current != nullptr && current->role() == QAccessible::EditableText &&
        current->interface_cast(QAccessible::TextInterface) != nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

}  // namespace quillmoor::app
