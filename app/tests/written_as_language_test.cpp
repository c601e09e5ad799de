// Every fixed text of the program reads as its language writes it (written_wrongly in
// french_texts.hpp): the catalogues' translations, their French sources, and the
// five-language tables the C++ code composes its texts from. The walk of every screen
// applies the same rule to the texts the program composes at run time (dates, months).
#include <gtest/gtest.h>

#include <QtCore/qdiriterator.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qregularexpression.h>

#include <cctype>
#include <string>

#include "french_texts.hpp"

namespace quillmoor::app {
namespace {

using testing::written_wrongly;

// The rule on its own, on texts of each kind it knows.
TEST(WrittenAsLanguage, TellsEachLanguagesOwnWriting) {
    struct Case {
        DataLanguage language;
        const char* text;
        bool wrong;
    };
    const Case cases[] = {
        // French puts a space before its double marks; the others do not.
        {DataLanguage::French, "Supprimer le compte « Courant » ?", false},
        {DataLanguage::French, "Solde banque : 12 €", false},
        {DataLanguage::English, "Bank balance : 12 €", true},
        {DataLanguage::Portuguese, "Eliminar conta \"Courant\" ?", true},
        {DataLanguage::German, "Konto löschen?", false},
        {DataLanguage::English, "Delete?\u00A0", false},
        {DataLanguage::German, "Bestätigen\u202F!", true},
        {DataLanguage::English, "Note ; other", true},
        {DataLanguage::Portuguese, "342 000,00 € restant\nFin : 11/2046", true},
        {DataLanguage::Portuguese, "× Cancelado  ? Verificar origem", false},  // a legend's sign
        // A Spanish question opens with its mark, in each sentence.
        {DataLanguage::Spanish, "¿Eliminar la cuenta?", false},
        {DataLanguage::Spanish, "Eliminar la cuenta?", true},
        {DataLanguage::Spanish, "¿Eliminar? Eliminar la cuenta?", true},
        {DataLanguage::Spanish, "Hecho. ¡Guardado!", false},
        {DataLanguage::Spanish, "? Verificar origen", false},  // a sign, not a question
        {DataLanguage::Portuguese, "Eliminar a conta?", false},
        // One Spanish word for a transaction, the page's own.
        {DataLanguage::Spanish, "Importar 6 movimientos", false},
        {DataLanguage::Spanish, "6 transacciones importadas en Livret.", true},
        {DataLanguage::Spanish, "Transacción", true},
        // A month inside a date or a phrase has no capital in French, Spanish and Portuguese.
        {DataLanguage::French, "Mardi 29 Décembre 2026", true},
        {DataLanguage::French, "Mardi 29 décembre 2026", false},
        {DataLanguage::French, "Dupliquer vers Janvier 2027", true},
        {DataLanguage::French, "Janvier 2027", false},
        {DataLanguage::Portuguese, "Terça-feira 29 Dezembro 2026", true},
        {DataLanguage::Portuguese, "Terça-feira, 29 de Dezembro de 2026", true},
        {DataLanguage::Portuguese, "Terça-feira, 29 de dezembro de 2026", false},
        {DataLanguage::Spanish, "Duplicar en Enero 2027", true},
        {DataLanguage::Spanish, "Enero 2027", false},
        {DataLanguage::French, "Voyage vers Mars", false},  // no day, no year: not a date
        // English and German write their months with a capital.
        {DataLanguage::English, "Tuesday 29 December 2026", false},
        {DataLanguage::German, "Dienstag, 29. Dezember 2026", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!written_wrongly(QString::fromUtf8(c.text), c.language).isEmpty(), c.wrong)
            << c.text << " (language " << domain::language_index(c.language) << ")";
    }
}

const char* code_of(DataLanguage language) {
    switch (language) {
    case DataLanguage::English: return "en";
    case DataLanguage::Spanish: return "es";
    case DataLanguage::Portuguese: return "pt";
    case DataLanguage::German: return "de";
    case DataLanguage::French: break;
    }
    return "fr";
}

// Every catalogue's finished translations in its language, and their French sources.
TEST(WrittenAsLanguage, EveryCatalogueEntry) {
    std::string faults;
    std::size_t read = 0;
    for (const DataLanguage language :
         {DataLanguage::English, DataLanguage::Spanish, DataLanguage::Portuguese, DataLanguage::German}) {
        const QString path = QStringLiteral(QUILLMOOR_UI_DIR "/i18n/quillmoor_%1.ts").arg(code_of(language));
        for (const testing::CatalogueEntry& entry : testing::read_catalogue(path)) {
            ++read;
            const QString source_fault = written_wrongly(entry.source, DataLanguage::French);
            if (!source_fault.isEmpty() && language == DataLanguage::English) {
                faults += "fr " + entry.context.toStdString() + ": \"" + entry.source.toStdString() +
                          "\": " + source_fault.toStdString() + "\n";
            }
            if (!entry.finished) continue;
            const QString fault = written_wrongly(entry.translation, language);
            if (fault.isEmpty()) continue;
            faults += std::string{code_of(language)} + " " + entry.context.toStdString() + ": \"" +
                      entry.translation.toStdString() + "\": " + fault.toStdString() + "\n";
        }
    }
    EXPECT_GT(read, 2000u);
    EXPECT_TRUE(faults.empty()) << faults;
}

// A C++ string literal's text, its escapes read ("\xC3\xA9", "\u00B7", "\n", "\"").
QString literal_text(const QString& body) {
    QByteArray bytes;
    const QByteArray raw = body.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != '\\' || i + 1 >= raw.size()) {
            bytes.append(raw.at(i));
            continue;
        }
        const char next = raw.at(++i);
        if (next == 'x') {
            qsizetype end = i + 1;
            while (end < raw.size() && end < i + 3 && std::isxdigit(static_cast<unsigned char>(raw.at(end)))) ++end;
            bytes.append(static_cast<char>(raw.mid(i + 1, end - i - 1).toInt(nullptr, 16)));
            i = end - 1;
        } else if (next == 'u') {
            bytes.append(QString(QChar(raw.mid(i + 1, 4).toUShort(nullptr, 16))).toUtf8());
            i += 4;
        } else if (next == 'n') {
            bytes.append('\n');
        } else {
            bytes.append(next);
        }
    }
    return QString::fromUtf8(bytes);
}

// Every text of the five-language tables in the program's sources: a field ".es = " (and
// the other four) followed by one or more adjacent literals.
TEST(WrittenAsLanguage, EveryFiveLanguageTableOfTheSources) {
    static const QRegularExpression field(
        QStringLiteral("\\.(fr|en|es|pt|de)\\s*=\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    const QStringList folders{QStringLiteral(QUILLMOOR_APP_SOURCE_DIR),
                              QStringLiteral(QUILLMOOR_APP_SOURCE_DIR "/../../libs")};
    std::string faults;
    std::size_t texts = 0;
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.hpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/tests/"))) continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString source = QString::fromUtf8(file.readAll());
            for (auto match = field.globalMatch(source); match.hasNext();) {
                const auto found = match.next();
                const QString code = found.captured(1);
                QString text;
                for (auto part = literal.globalMatch(found.captured(2)); part.hasNext();) {
                    text += literal_text(part.next().captured(1));
                }
                const DataLanguage language = code == QLatin1String("en")   ? DataLanguage::English
                                              : code == QLatin1String("es") ? DataLanguage::Spanish
                                              : code == QLatin1String("pt") ? DataLanguage::Portuguese
                                              : code == QLatin1String("de") ? DataLanguage::German
                                                                            : DataLanguage::French;
                ++texts;
                const QString fault = written_wrongly(text, language);
                if (fault.isEmpty()) continue;
                faults += QFileInfo(path).fileName().toStdString() + " " + code.toStdString() + ": \"" +
                          text.toStdString() + "\": " + fault.toStdString() + "\n";
            }
        }
    }
    EXPECT_GT(texts, 2000u);
    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
}  // namespace quillmoor::app
