#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>
#include <string_view>

#include "language_table.hpp"

namespace quillmoor::app {

// A caption and the value it names, "Solde final : 12,00 €" in French, which puts a space
// before a colon, and "Final balance: €12.00" in the other languages. The caption is
// translated without a colon of its own. A controller composing a line in a language writes
// it through the second form, so that both read the same.
[[nodiscard]] QString labelled_text(const QString& label, const QString& value, UiLanguageSlot slot);
[[nodiscard]] std::string labelled_text(std::string_view label, std::string_view value, DataLanguage language);

// The same as the QML writes it: `LabelledText.labelled(qsTr("Solde final"), value,
// UiLanguage.index)`. Passing the language makes the binding follow a change of language;
// the index becomes a slot here.
class LabelledText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LabelledText(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString labelled(const QString& label, const QString& value, int language_index) {
        return labelled_text(label, value, ui_language_slot(language_index));
    }
};

}  // namespace quillmoor::app
