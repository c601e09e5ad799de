#pragma once

#include <span>
#include <string_view>

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>
#include <QtCore/QString>

#include "message_translation.hpp"
#include "text_of.hpp"

namespace quillmoor::app {

// A message that a controller or service wrote in French, in the UI translation language of
// `slot`. A message outside the table, such as one with a name or a number in it, comes back
// unchanged, in French.
std::string_view translate_backend_message(std::string_view message, UiLanguageSlot slot);

// The known messages, in the order they are compared.
std::span<const MessageTranslation> backend_message_table();

// The translation as the main window's bindings call it:
// `BackendMessages.translate_backend_message(mw.x, UiLanguage.index)`. Passing the language
// makes the binding follow a change of language; the index becomes a slot here.
class BackendMessages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BackendMessages(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString translate_backend_message(const QString& message, int language_index) {
        const QByteArray utf8 = message.toUtf8();
        const std::string_view text = quillmoor::app::translate_backend_message(
            std::string_view(utf8.constData(), utf8.size()), ui_language_slot(language_index));
        return text.data() == utf8.constData() ? message : text_of(text);
    }
};

}  // namespace quillmoor::app
