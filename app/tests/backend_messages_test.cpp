#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>

#include "app_state.hpp"
#include "backend_messages.hpp"
#include "backup_messages.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/settings/import_controller/import_texts.hpp"
#include "labelled_text.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "shared_messages.hpp"
#include "startup_status_texts.hpp"

namespace quillmoor::app {
namespace {

TEST(BackendMessages, KnownMessagesInEachLanguage) {
    struct Case {
        const char* message;
        int language;
        const char* shown;
    };
    const Case cases[] = {
        {"Sauvegarde en cours…", 2, "Backup in progress…"},
        {"Crédit immobilier", 2, "Mortgage"},
        {"Crédit immobilier", 1, "Immobilienkredit"},
        {"Crédit immobilier", 3, "Hipoteca"},
        {"Crédit immobilier", 5, "Crédito à habitação"},
        {"Utilisez l’extension .csv.", 2, "Use the .csv extension."},
        {"Paiement annulé. Actualisez la liste.", 1, "Zahlung storniert. Liste aktualisieren."},
        {"Choisissez une catégorie de paiement valide.", 2, "Choose a valid payment category."},
        {"Fichier CSV trop volumineux (limite : 50 Mo).", 1, "CSV-Datei zu groß (Grenze: 50 MB)."},
        {"Restauration préparée. Redémarrage sécurisé…", 5, "Restauro preparado. Reinício seguro…"},
        {"Le thème enregistré est illisible. Le thème Bleu est utilisé.", 3,
         "El tema guardado no se puede leer. Se utiliza el tema Azul."},
        {"Impossible de charger les imports.", 2, "Unable to load imports."},
        {"Impossible d’enregistrer la règle.", 2, "Unable to save the rule."},
        {"Quillmoor doit conserver au moins un utilisateur.", 2, "Quillmoor must keep at least one user."},
        {"Quillmoor doit conserver au moins un utilisateur.", 1, "Quillmoor muss mindestens einen Benutzer behalten."},
        // The source and French slots, and any index beyond the table, give the key.
        {"Sauvegarde en cours…", 0, "Sauvegarde en cours…"},
        {"Sauvegarde en cours…", 4, "Sauvegarde en cours…"},
        {"Sauvegarde en cours…", 6, "Sauvegarde en cours…"},
        {"Sauvegarde en cours…", -1, "Sauvegarde en cours…"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translate_backend_message(c.message, ui_language_slot(c.language)), std::string_view(c.shown))
            << c.message << " / " << c.language;
    }
}

TEST(BackendMessages, NearMissesAndUnknownMessagesComeBackUnchanged) {
    const char* const messages[] = {
        "",
        "Sauvegarde en cours...",                                      // three full stops
        " Sauvegarde en cours…",                                       // leading space
        "Virement ",                                                   // trailing space
        "Devise incompatible",                                         // no final full stop
        "Impossible d'accéder au fichier ou au dossier sélectionné.",  // ASCII apostrophe
        "Compte Inconnu",                                              // letter case
        "Impossible d’ouvrir ce fichier.",                             // the start-up window's own generic text
        "3 opérations importées.",
    };
    for (const char* message : messages) {
        for (int language = 0; language <= 6; ++language) {
            EXPECT_EQ(translate_backend_message(message, ui_language_slot(language)), std::string_view(message))
                << message;
        }
    }
    // Both apostrophes occur, in different rows, and stay apart.
    EXPECT_EQ(translate_backend_message("Aucune valorisation de référence n'est disponible à cette date.",
                                        UiLanguageSlot::English),
              "No reference valuation is available on this date.");
}

// A word that some screens compose in the window's language and others hand to the window
// in French to translate reads alike both ways, in every language.
TEST(BackendMessages, SharedWordsReadAsTheirComposedLabels) {
    for (const LanguageTable* label :
         {&controllers::common::transfer_label, &controllers::common::unavailable_label, &unknown_account_message}) {
        for (const DataLanguage language : domain::every_language) {
            EXPECT_EQ(translate_backend_message(label->fr, language_slot(language)), pick_language(*label, language))
                << label->fr << " / " << domain::language_index(language);
        }
    }
}

// A refusal of a chosen file or folder that either window may show reads alike in both, in
// every language: the start-up window's table and the main window's hold the same row.
TEST(BackendMessages, FileRefusalsReadAlikeInBothWindows) {
    for (const MessageTranslation* refusal : shared_file_refusals) {
        for (int index = 0; index <= 5; ++index) {
            const UiLanguageSlot slot = ui_language_slot(index);
            const std::string_view shown = pick_translation(*refusal, slot);
            EXPECT_EQ(translate_backend_message(refusal->fr, slot), shown) << refusal->fr << " / " << index;
            EXPECT_EQ(startup_status_text(refusal->fr, slot), shown) << refusal->fr << " / " << index;
        }
        EXPECT_NE(pick_translation(*refusal, UiLanguageSlot::English), refusal->fr);
    }
}

// Every failure of the backups is named by a row of the window's table, which shows it in
// each language, every kind of the failures' list.
TEST(BackendMessages, EveryBackupFailureIsARowOfTheWindowsTable) {
    using storage::BackupErrorKind;
    const auto table = backend_message_table();
    for (const BackupErrorKind kind : storage::every_backup_error_kind) {
        const MessageTranslation& named = backup_error_message(kind);
        const bool in_table = std::ranges::any_of(table, [&](const MessageTranslation& row) {
            return row.fr == named.fr && row.en == named.en && row.es == named.es && row.pt == named.pt &&
                   row.de == named.de;
        });
        EXPECT_TRUE(in_table) << storage::debug_name(kind) << ": " << named.fr;
        EXPECT_EQ(translate_backend_message(named.fr, UiLanguageSlot::German), named.de) << storage::debug_name(kind);
    }
    EXPECT_EQ(backup_error_message(BackupErrorKind::DataFileDamaged).fr,
              "Le fichier de données est endommagé. Restaurez une sauvegarde.");
    EXPECT_EQ(backup_error_message(BackupErrorKind::DataFileReadOnly).fr,
              "Ce fichier de données est en lecture seule : Quillmoor ne peut pas y écrire.");
    EXPECT_EQ(backup_error_message(BackupErrorKind::DestinationExists).en,
              "This file already exists. Choose another name.");
}

// Every row is reachable (keys distinct) and gives a text in each language.
TEST(BackendMessages, TheTableHasOneFullRowPerKey) {
    const auto table = backend_message_table();
    EXPECT_GT(table.size(), 0U);
    std::set<std::string_view> keys;
    for (const MessageTranslation& row : table) {
        EXPECT_FALSE(row.fr.empty());
        EXPECT_TRUE(keys.insert(row.fr).second) << "twice: " << row.fr;
        for (const std::string_view text : {row.de, row.en, row.es, row.pt}) {
            EXPECT_FALSE(text.empty()) << row.fr;
        }
        EXPECT_EQ(translate_backend_message(row.fr, UiLanguageSlot::English), row.en);
        EXPECT_EQ(translate_backend_message(row.fr, UiLanguageSlot::Portuguese), row.pt);
    }
    EXPECT_EQ(BackendMessages::translate_backend_message(QStringLiteral("Véhicules"), 2), QStringLiteral("Vehicles"));
    EXPECT_EQ(BackendMessages::translate_backend_message(QStringLiteral("Hors table"), 2),
              QStringLiteral("Hors table"));
}

// A caption and its value: French spaces the colon, the other languages do not; the source
// slot and an index beyond the slots are French.
TEST(LanguageSlots, ACaptionAndItsValueTakeTheColonOfTheSlotsLanguage) {
    const struct {
        int index;
        const char* shown;
    } cases[] = {
        {0, "Solde final : 12,00 €"}, {1, "Solde final: 12,00 €"},   {2, "Solde final: 12,00 €"},
        {3, "Solde final: 12,00 €"},  {4, "Solde final : 12,00 €"},  {5, "Solde final: 12,00 €"},
        {6, "Solde final : 12,00 €"}, {-1, "Solde final : 12,00 €"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            LabelledText::labelled(QStringLiteral("Solde final"), QStringLiteral("12,00 €"), c.index).toStdString(),
            c.shown)
            << c.index;
    }
}

// Each of the five languages is found in its own slot: the UI slots of the translated
// messages, and the fields of the texts the program composes, read back per language.
TEST(LanguageSlots, EachLanguageIsFoundInItsOwnSlot) {
    struct Expected {
        const char* fr;
        const char* de;
        const char* en;
        const char* es;
        const char* pt;
    };
    const Expected messages[] = {
        {"Crédit immobilier", "Immobilienkredit", "Mortgage", "Hipoteca", "Crédito à habitação"},
        {"La sauvegarde est endommagée.", "Die Sicherung ist beschädigt.", "The backup is damaged.",
         "La copia de seguridad está dañada.", "A cópia de segurança está danificada."},
    };
    for (const Expected& m : messages) {
        // The QML slots: 0 the French source, then de, en, es, fr, pt.
        const std::string_view by_index[] = {m.fr, m.de, m.en, m.es, m.fr, m.pt};
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(BackendMessages::translate_backend_message(QString::fromUtf8(m.fr), index).toStdString(),
                      by_index[index])
                << m.fr << " / " << index;
        }
    }

    // A composed text and the stored language code, per language.
    struct Composed {
        DataLanguage language;
        UiLanguageSlot slot;
        std::string_view code;
        std::string_view review;
        std::string_view forecast;
    };
    const Composed composed[] = {
        {DataLanguage::French, UiLanguageSlot::Source, "fr", "Attention", "Prévision"},
        {DataLanguage::English, UiLanguageSlot::English, "en", "Review", "Forecast"},
        {DataLanguage::Spanish, UiLanguageSlot::Spanish, "es", "Revisar", "Previsión"},
        {DataLanguage::Portuguese, UiLanguageSlot::Portuguese, "pt", "Atenção", "Previsão"},
        {DataLanguage::German, UiLanguageSlot::German, "de", "Prüfen", "Prognose"},
    };
    for (const Composed& c : composed) {
        SCOPED_TRACE(std::string(c.code));
        EXPECT_EQ(app_state::languages[static_cast<std::size_t>(domain::language_index(c.language))], c.code);
        EXPECT_EQ(app_state::language_index(c.code), domain::language_index(c.language));
        EXPECT_EQ(pick_language(controllers::import_texts::review_word, c.language), c.review);
        EXPECT_EQ(pick_language(controllers::recurring_controller::forecast_status_texts, c.language), c.forecast);
        EXPECT_EQ(language_slot(c.language), c.slot);
        EXPECT_EQ(slot_language(c.slot), c.language);
    }
    EXPECT_EQ(slot_language(UiLanguageSlot::French), DataLanguage::French);
}

}  // namespace
}  // namespace quillmoor::app
