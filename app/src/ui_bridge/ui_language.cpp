/*
 * Switches the process-wide UI language: a code becomes a position in the registered list, its
 * catalogue replaces the installed one, the attached engines refresh their translated bindings,
 * and a signal goes out. Each UiLanguage relays that signal within its own window, so a choice
 * made in one window reaches the others.
 */
#include "ui_language.hpp"

#include <QtCore/qcoreapplication.h>

#include "window_globals.hpp"

namespace quillmoor::app {

TranslationContext& TranslationContext::instance() {
    static TranslationContext context;
    return context;
}

QStringList TranslationContext::ui_language_list() {
    return {QString(),           QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("pt")};
}

void TranslationContext::register_ui_languages(const QStringList& languages) { registered_ = languages; }

QString TranslationContext::current_code() const {
    return current_ >= 0 && current_ < registered_.size() ? registered_.at(current_) : QString();
}

bool TranslationContext::select_ui_language(const QString& code) {
    // indexOf gives -1 for an unlisted code. An unlisted "en" or empty code then takes position 0,
    // while another one is refused before anything changes: with the default list "en" is found at
    // 2 and "it" returns false.
    int position = static_cast<int>(registered_.indexOf(code));
    if (position < 0) {
        if (!code.isEmpty() && code != QLatin1String("en")) {
            return false;
        }
        position = 0;
    }
    if (position == current_) {
        return true;
    }
    current_ = position;
    // The catalogue must be in place first, because retranslate() evaluates the bindings against
    // the translators installed at that moment.
    install_catalogue(current_code());
    for (const QPointer<QQmlEngine>& engine : std::as_const(engines_)) {
        if (engine) {
            engine->retranslate();
        }
    }
    emit current_ui_language_changed();
    return true;
}

void TranslationContext::install_catalogue(const QString& code) {
    // Qt holds only a plain pointer to an installed translator, so it is removed before it is
    // destroyed.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    // French is the source language: it needs no catalogue.
    if (code.isEmpty() || code == QLatin1String("fr") || QCoreApplication::instance() == nullptr) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    // When loading fails the new translator is dropped here and the texts stay in the French
    // source.
    if (translator->load(QStringLiteral(":/i18n/quillmoor_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
}

void TranslationContext::attach_engine(QQmlEngine* engine) {
    // Clears out the null entries of destroyed engines; the check below keeps an engine from being
    // retranslated twice.
    engines_.removeIf([](const QPointer<QQmlEngine>& known) { return known.isNull(); });
    if (!engines_.contains(engine)) {
        engines_.append(engine);
    }
}

bool select_ui_language(const QString& code) { return TranslationContext::instance().select_ui_language(code); }

UiLanguage::UiLanguage(QObject* parent) : QObject(parent) {
    connect(&TranslationContext::instance(), &TranslationContext::current_ui_language_changed, this,
            &UiLanguage::index_changed);
}

UiLanguage* UiLanguage::create(QQmlEngine* qml_engine, QJSEngine*) {
    return WindowGlobals::of(qml_engine)->ui_language();
}

}  // namespace quillmoor::app
