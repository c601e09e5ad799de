#include <gtest/gtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qtemporarydir.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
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

// The search of one language for the texts of all the others, from texts in five languages: a
// Spanish text in the Portuguese window is found as a French one is; a text the language writes
// alike (the same word in two languages), or one the language uses elsewhere, is not.
TEST(ForeignTexts, FindsEveryOtherLanguagesTextsInTheShownOne) {
    // fr, en, es, pt, de
    const std::vector<testing::FiveLanguageText> texts{
        {"%1 transactions importées dans %2.", "%1 transactions imported into %2.", "%1 movimientos importados en %2.",
         "%1 operações importadas em %2.", "%1 Buchungen in %2 importiert."},
        {"Comptabilisée", "Posted", "Contabilizada", "Contabilizada", "Gebucht"},
        {"Annulation de virement patrimonial", "Asset transfer reversal", "Anulación de transferencia patrimonial",
         "Anulação de transferência patrimonial", "Storno des Vermögenstransfers"},
        {"Capital", "Principal", "Capital", "Capital", "Tilgung"},
        // A translation not known yet.
        {"Brouillon", "", "", "", "Entwurf"},
    };
    const testing::ForeignTexts portuguese(texts, DataLanguage::Portuguese);
    struct Case {
        const char* shown;
        const char* found;
    };
    for (const Case& c : {Case{"5 movimientos importados en Courant.", "%1 movimientos importados en %2."},
                          Case{"5 operações importadas em Courant.", ""},
                          Case{"⇄ Annulation de virement patrimonial", "Annulation de virement patrimonial"},
                          Case{"Storno des Vermögenstransfers", "Storno des Vermögenstransfers"},
                          Case{"Contabilizada", ""}, Case{"Capital: 401,06 €", ""}, Case{"Principal", "Principal"},
                          Case{"Entwurf", "Entwurf"}, Case{"Brouillon", "Brouillon"}}) {
        EXPECT_EQ(portuguese.found_in(QString::fromUtf8(c.shown)).toStdString(), c.found) << c.shown;
    }
    // The French window's search knows the others' texts, not its own.
    const testing::ForeignTexts french(texts, DataLanguage::French);
    EXPECT_TRUE(french.found_in(QStringLiteral("Brouillon")).isEmpty());
    EXPECT_EQ(french.found_in(QStringLiteral("Gebucht")).toStdString(), "Gebucht");
}

// The catalogues' entries are joined by their source: each entry in the five languages.
TEST(ForeignTexts, ReadsTheCataloguesAsTextsInFiveLanguages) {
    const std::vector<testing::FiveLanguageText> texts =
        testing::catalogue_tables(QStringLiteral(QUILLMOOR_APP_SOURCE_DIR "/../../ui/i18n"));
    ASSERT_FALSE(texts.empty());
    const auto cancel = std::ranges::find_if(
        texts, [](const testing::FiveLanguageText& text) { return text[0] == QStringLiteral("Annuler"); });
    ASSERT_NE(cancel, texts.end());
    EXPECT_EQ((*cancel)[1].toStdString(), "Cancel");
    EXPECT_EQ((*cancel)[4].toStdString(), "Abbrechen");
}

// The lines composed in C++ are read from their tables in the sources, whatever the layout the
// formatter gave them: joined literals, escapes, a table inside a call; a table of another
// kind of value, or one missing a language, gives nothing. The search then finds them.
TEST(FrenchTexts, KnowsTheLinesComposedFromTheSourcesTables) {
    ASSERT_TRUE(testing::ensure_gui_application());
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    ASSERT_TRUE(QDir(sources.path()).mkpath(QStringLiteral("controllers/page")));
    QFile code(sources.filePath(QStringLiteral("controllers/page/rows.cpp")));
    ASSERT_TRUE(code.open(QIODevice::WriteOnly));
    code.write(R"(
constexpr LanguageTable note{.fr = "%1 uniquement ; autres devises exclues.",
                             .en = "%1 only; other currencies excluded.",
                             .es = "Solo %1; se excluyen otras monedas.",
                             .pt = "Apenas %1; outras moedas excluídas.",
                             .de = "Nur %1; andere Währungen ausgeschlossen."};
QString joined(DataLanguage language) {
    return text_of(pick_language({.fr = "Solde d\u2019ouverture "  // two literals
                                        "du compte",
                                  .en = "Account's opening balance", .es = "Saldo inicial de la cuenta",
                                  .pt = "Saldo inicial da conta", .de = "Anfangssaldo des Kontos"}, language));
}
constexpr PerLanguage<int> widths{.fr = 3, .en = 2, .es = 2, .pt = 2, .de = 4};
constexpr LanguageTable cut{.fr = "Sans traduction allemande", .en = "Without", .es = "Sin", .pt = "Sem"};
)");
    code.close();
    const std::vector<testing::TranslatedText> expected{
        {"%1 uniquement ; autres devises exclues.", "Nur %1; andere Währungen ausgeschlossen."},
        {QString::fromUtf8("Solde d’ouverture du compte"), "Anfangssaldo des Kontos"},
    };
    EXPECT_EQ(testing::composed_texts(sources.path(), UiLanguageSlot::German), expected);

    const FrenchTexts french({}, UiLanguageSlot::German, expected);
    EXPECT_EQ(french.found_in(QStringLiteral("EUR uniquement ; autres devises exclues.")).toStdString(),
              "%1 uniquement ; autres devises exclues.");
    EXPECT_TRUE(french.found_in(QStringLiteral("Nur EUR; andere Währungen ausgeschlossen.")).isEmpty());
}

// The month names are read from the calendar's table, a list of names in each language, some
// written as UTF-8 bytes: a French month in a German window is found, the German one is not.
TEST(FrenchTexts, KnowsTheMonthNamesOfTheCalendarsTable) {
    ASSERT_TRUE(testing::ensure_gui_application());
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    QFile code(sources.filePath(QStringLiteral("calendar.cpp")));
    ASSERT_TRUE(code.open(QIODevice::WriteOnly));
    code.write(R"(
constexpr domain::PerLanguage<std::array<std::string_view, 3>> month_names{
    .fr = {"Mai", "Ao\xC3\xBBt",
           "D\xC3\xA9"
           "cembre"},
    .en = {"May", "August", "December"},
    .es = {"Mayo", "Agosto", "Diciembre"},
    .pt = {"Maio", "Agosto", "Dezembro"},
    .de = {"Mai", "August", "Dezember"},
};
constexpr PerLanguage<std::array<int, 2>> widths{.fr = {1, 2}, .en = {1, 2}, .es = {1, 2}, .pt = {1, 2}, .de = {1, 2}};
)");
    code.close();
    const std::vector<testing::TranslatedText> expected{
        {"Mai", "Mai"}, {QString::fromUtf8("Août"), "August"}, {QString::fromUtf8("Décembre"), "Dezember"}};
    EXPECT_EQ(testing::composed_texts(sources.path(), UiLanguageSlot::German), expected);

    const FrenchTexts french({}, UiLanguageSlot::German, expected);
    EXPECT_EQ(french.found_in(QString::fromUtf8("Décembre 2026")), QString::fromUtf8("Décembre"));
    EXPECT_TRUE(french.found_in(QStringLiteral("Dezember 2026")).isEmpty());
    EXPECT_TRUE(french.found_in(QStringLiteral("Mai 2026")).isEmpty());
}

// The built-in categories' names are read from their table, so that a name of the language
// holding a French word of a composed line ("Capital gains", "Capital") is not taken for French,
// and a built-in name left in French is.
TEST(FrenchTexts, TellsTheBuiltInCategoriesNamesFromFrench) {
    ASSERT_TRUE(testing::ensure_gui_application());
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    QFile code(sources.filePath(QStringLiteral("category_display.cpp")));
    ASSERT_TRUE(code.open(QIODevice::WriteOnly));
    code.write(R"(
constexpr std::string_view translations[] = {
    "placements.plusvalues;Plusvalues;Capital gains;Plusvalías;Mais-valias;Kursgewinne",
    "abonnement_factures.menage;Ménage;Housekeeping;Limpieza del hogar;Limpeza "
    "doméstica;Haushaltsreinigung",
};
)");
    code.close();
    const std::vector<testing::TranslatedText> names =
        testing::built_in_names(sources.filePath(QStringLiteral("category_display.cpp")), UiLanguageSlot::English);
    const std::vector<testing::TranslatedText> expected{{"Plusvalues", "Capital gains"},
                                                        {QString::fromUtf8("Ménage"), "Housekeeping"}};
    EXPECT_EQ(names, expected);

    const std::vector<testing::TranslatedText> capital{{"Capital", "Principal"}};
    EXPECT_EQ(FrenchTexts({}, UiLanguageSlot::English, capital).found_in(QStringLiteral("    Capital gains")),
              "Capital");
    std::vector<testing::TranslatedText> known = names;
    known.insert(known.end(), capital.begin(), capital.end());
    const FrenchTexts french({}, UiLanguageSlot::English, known);
    EXPECT_TRUE(french.found_in(QStringLiteral("    Capital gains")).isEmpty());
    EXPECT_EQ(french.found_in(QString::fromUtf8("Ménage")).toStdString(), "Ménage");
}

// A name the user typed that gives way in its cell ("Compte de la fam…") is the user's all the
// same: it is taken out of the text searched, as the whole name is, and only such a name.
TEST(FrenchTexts, TakesOutTheUsersNamesCutByAnEllipsis) {
    const QStringList own{QString::fromUtf8("Compte de la famille Lefèvre"), QString::fromUtf8("Réserve de la famille"),
                          QStringLiteral("Maison de campagne"), QStringLiteral("Compte")};
    struct Case {
        const char* shown;
        const char* searched;
    };
    const std::vector<Case> cases{
        {"Compte de la fam… → Réserve de la fa…", "\n → \n"},
        {"Maison… (archivé)", "\n (archivé)"},
        // A word of the program's cut where no name starts it, and a piece too short to tell.
        {"Virement vers Compte joint… → Sparbuch", "Virement vers Compte joint… → Sparbuch"},
        {"Co… → Sparbuch", "Co… → Sparbuch"},
        {"Compte de la famille Lefèvre", "Compte de la famille Lefèvre"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing::without_cut_own_texts(QString::fromUtf8(c.shown), own).toStdString(), c.searched) << c.shown;
    }
}

}  // namespace
}  // namespace quillmoor::app
