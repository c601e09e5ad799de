#pragma once

#include <memory>

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qtranslator.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

// The program's one UI language, shared by every window of the process. Texts are written
// in French (the source) with qsTr; a language other than French installs its compiled
// catalogue, and an entry the catalogue lacks shows the French source.
class TranslationContext : public QObject {
    Q_OBJECT

public:
    static TranslationContext& instance();

    // The UI's languages in the slot order of every translated text: the source, then
    // "de", "en", "es", "fr", "pt".
    static QStringList ui_language_list();

    // Each window registers the list while it is built.
    void register_ui_languages(const QStringList& languages);

    // Sets the current UI language by its code; false (and nothing changes) for a code
    // that is neither registered nor "en" or empty.
    bool select_ui_language(const QString& code);

    // Position of the current language in the registered list; 0 means the French source.
    int current_ui_language() const { return current_; }
    QString current_code() const;

    // Engines whose bindings are re-translated when the language changes. An engine that
    // is destroyed drops out by itself.
    void attach_engine(QQmlEngine* engine);

signals:
    void current_ui_language_changed();

private:
    TranslationContext() = default;
    void install_catalogue(const QString& code);

    // Known from the start, so the language can be chosen before any window is built.
    QStringList registered_ = ui_language_list();
    int current_ = 0;
    std::unique_ptr<QTranslator> translator_;
    QList<QPointer<QQmlEngine>> engines_;
};

bool select_ui_language(const QString& code);

// The current UI language as QML sees it, in each window's engine.
class UiLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int index READ index NOTIFY index_changed)
    Q_PROPERTY(QString code READ code NOTIFY index_changed)

public:
    explicit UiLanguage(QObject* parent);

    static UiLanguage* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    int index() const { return TranslationContext::instance().current_ui_language(); }
    QString code() const { return TranslationContext::instance().current_code(); }
    Q_INVOKABLE bool select(const QString& code) { return select_ui_language(code); }

signals:
    void index_changed();
};

}  // namespace quillmoor::app
