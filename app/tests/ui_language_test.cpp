#include <QtCore/qcoreapplication.h>

#include <gtest/gtest.h>

#include "ui_language.hpp"

namespace {

using quillmoor::app::select_ui_language;
using quillmoor::app::TranslationContext;

// The start-up sequence chooses the language from the state file before it builds the
// first window; no window may be needed for the choice to take.
TEST(UiLanguageBeforeAnyWindow, EveryLanguageCanBeChosenAndTranslates) {
    struct Case {
        const char* code;
        const char* donate;
    } cases[] = {
        {"de", "Spenden"},
        {"fr", "Faire un don"},
        {"en", "Donate"},
        {"fr", "Faire un don"},
    };
    auto& context = TranslationContext::instance();
    for (const auto& c : cases) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(c.code))) << c.code;
        EXPECT_EQ(QCoreApplication::translate("MainWindowRoot", "Faire un don").toStdString(), c.donate) << c.code;
    }
    for (const char* code : {"es", "pt", "de"}) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code))) << code;
        EXPECT_EQ(context.current_code().toStdString(), code);
        EXPECT_NE(QCoreApplication::translate("MainWindowRoot", "Faire un don").toStdString(), "Faire un don") << code;
    }
    EXPECT_FALSE(select_ui_language(QStringLiteral("it")));
    EXPECT_EQ(context.current_code().toStdString(), "de");
    ASSERT_TRUE(select_ui_language(QStringLiteral("fr")));
}

}  // namespace
