// Every text the QML marks for translation has a finished entry in each language's
// catalogue, in the context the running program looks it up in (the file's base name): a
// text without one shows its French source in every language; and every entry of a catalogue
// is a text marked there. The texts are found by the toolkit's own extractor, run over the
// module's files into a catalogue of its own.
#include <gtest/gtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qdiriterator.h>
#include <QtCore/qfile.h>
#include <QtCore/qprocess.h>
#include <QtCore/qset.h>
#include <QtCore/qtemporarydir.h>

#include <string>

#include "french_texts.hpp"

namespace quillmoor::app {
namespace {

using testing::CatalogueEntry;
using testing::read_catalogue;

QString key_of(const CatalogueEntry& entry) {
    return entry.context + QLatin1Char('\x1f') + entry.source + QLatin1Char('\x1f') + entry.comment;
}

// The module's QML and JavaScript files (its tests are not part of it).
QStringList module_files(const QString& ui_dir) {
    QStringList files;
    QDirIterator it(ui_dir, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const QString tests = QDir(ui_dir).filePath(QStringLiteral("tests")) + QLatin1Char('/');
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.startsWith(tests)) files.append(file);
    }
    files.sort();
    return files;
}

// The texts marked for translation in `files`, as the extractor finds them.
std::vector<CatalogueEntry> marked_texts(const QStringList& files, const QTemporaryDir& folder) {
    const QString list_path = folder.filePath(QStringLiteral("files.lst"));
    QFile list(list_path);
    if (!list.open(QIODevice::WriteOnly)) return {};
    list.write(files.join(QLatin1Char('\n')).toUtf8());
    list.close();
    const QString catalogue = folder.filePath(QStringLiteral("marked.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUILLMOOR_LUPDATE),
                  {QLatin1Char('@') + list_path, QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("fr"), QStringLiteral("-ts"), catalogue});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate: " << lupdate.readAllStandardError().toStdString();
        return {};
    }
    return read_catalogue(catalogue);
}

class CataloguesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        marked_ =
            new std::vector<CatalogueEntry>(marked_texts(module_files(QStringLiteral(QUILLMOOR_UI_DIR)), *folder_));
    }
    static void TearDownTestSuite() {
        delete marked_;
        delete folder_;
    }
    static inline QTemporaryDir* folder_ = nullptr;
    static inline std::vector<CatalogueEntry>* marked_ = nullptr;
};

// The extractor reads the module: a failed run or a changed layout would pass every language.
TEST_F(CataloguesTest, TheExtractorFindsTheModulesTexts) {
    ASSERT_GT(marked_->size(), 500u);
    QSet<QString> keys;
    for (const CatalogueEntry& entry : *marked_) keys.insert(key_of(entry));
    // A text of a component and one of a script, each in its file's context.
    EXPECT_TRUE(
        keys.contains(QStringLiteral("MainWindowRoot\x1f"
                                     "Faire un don\x1f")));
    EXPECT_TRUE(
        keys.contains(QStringLiteral("ImportConfirmDialog\x1f"
                                     "Annuler\x1f")));
}

class EveryCatalogueTest : public CataloguesTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString path() const {
        return QStringLiteral(QUILLMOOR_UI_DIR "/i18n/quillmoor_%1.ts").arg(QLatin1String(GetParam()));
    }
};

TEST_P(EveryCatalogueTest, HasAFinishedEntryForEveryMarkedText) {
    const std::vector<CatalogueEntry> catalogue = read_catalogue(path());
    ASSERT_FALSE(catalogue.empty()) << path().toStdString();
    QSet<QString> finished;
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.finished) finished.insert(key_of(entry));
    }
    std::string missing;
    int count = 0;
    for (const CatalogueEntry& entry : *marked_) {
        if (finished.contains(key_of(entry))) continue;
        ++count;
        missing += "  " + entry.context.toStdString() + ": \"" + entry.source.toStdString() + "\"\n";
    }
    EXPECT_EQ(count, 0) << path().toStdString() << " lacks a finished entry for:\n" << missing;
}

// A message whose text no file of its context marks any more is never looked up: it only hides
// that the text moved, or went, from whoever reads the catalogue to translate it.
TEST_P(EveryCatalogueTest, HoldsNoMessageNoSourceHolds) {
    const std::vector<CatalogueEntry> catalogue = read_catalogue(path());
    ASSERT_FALSE(catalogue.empty()) << path().toStdString();
    QSet<QString> marked;
    for (const CatalogueEntry& entry : *marked_) marked.insert(key_of(entry));
    std::string unused;
    int count = 0;
    for (const CatalogueEntry& entry : catalogue) {
        if (marked.contains(key_of(entry))) continue;
        ++count;
        unused += "  " + entry.context.toStdString() + ": \"" + entry.source.toStdString() + "\"\n";
    }
    EXPECT_EQ(count, 0) << path().toStdString() << " holds messages no source marks:\n" << unused;
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, EveryCatalogueTest, ::testing::Values("de", "en", "es", "pt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillmoor::app
