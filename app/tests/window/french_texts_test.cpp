#include <gtest/gtest.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <memory>
#include <string>

#include "french_texts.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using testing::CatalogueEntry;
using testing::FrenchTexts;

// The search for French in a small window: which shown texts count, by the rule the
// every-screen walk applies, with a catalogue of a few entries.
TEST(FrenchTexts, FindsTheProgramsFrenchAndNothingElse) {
    ASSERT_TRUE(testing::ensure_gui_application());
    const std::vector<CatalogueEntry> catalogue{
        {"Dialog", "Annuler", {}, "Cancel", true},
        {"Dialog", "Virement vers %1", {}, "Transfer to %1", true},
        {"Dialog", "Budget", {}, "Budget", true},  // the same word in English
        {"Dialog", "Mar", {}, "Tue", true},        // too short to tell
        {"Dialog", "Budget total", {}, "Total budget", true},
        {"Dialog", "Dépense", {}, "", false},  // unfinished: not known as translated
    };
    const FrenchTexts french(catalogue, UiLanguageSlot::English);
    struct Case {
        const char* shown;
        const char* found;  // the French text named, or empty
    };
    const Case cases[] = {
        {"Annuler", "Annuler"},
        {"✕ Annuler", "Annuler"},
        {"Virement vers Livret", "Virement vers %1"},
        {"Transfer to Livret", ""},
        {"Annulerait", ""},  // inside a longer word
        {"Budget", ""},
        {"Total budget", ""},
        {"Mar 2026", ""},
        {"Dépense", ""},
        // The backend table's own French entries count too.
        {"Crédit immobilier · Maison", "Crédit immobilier"},
        // A name the user typed is left out before the search.
        {"Annuler le loyer de la famille · Mortgage", ""},
        {"Annuler le loyer de la famille · Annuler", "Annuler"},
    };
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nWindow { width: 400; height: 400; visible: true\n"
        "property alias texts: repeater.model\n"
        "Column { Repeater { id: repeater; Text { objectName: \"shown\"; text: modelData } } }\n"
        "TextInput { y: 300; objectName: \"field\"; text: \"Annuler\" } }",
        QUrl());
    QStringList shown;
    for (const Case& c : cases) shown.append(QString::fromUtf8(c.shown));
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{"texts", shown}}));
    auto* const window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();

    const QStringList found =
        testing::texts_in_french(*window, french, {QStringLiteral("Annuler le loyer de la famille")});
    QStringList expected;
    for (const Case& c : cases) {
        if (*c.found != '\0') {
            expected.append(
                QStringLiteral("shown \"%1\": %2").arg(QString::fromUtf8(c.shown), QString::fromUtf8(c.found)));
        }
    }
    // An input field's text is shown text too.
    expected.append(QStringLiteral("field \"Annuler\": Annuler"));
    EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

}  // namespace
}  // namespace quillmoor::app
