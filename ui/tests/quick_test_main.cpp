#include <QtCore/qdir.h>
#include <QtCore/qdiriterator.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qobject.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickTest/quicktest.h>

#include "calendar_support.hpp"
#include "date_picker_month_view.hpp"
#include "window_globals.hpp"

Q_IMPORT_QML_PLUGIN(QuillmoorPlugin)

namespace {

// The program's question cards, read from its sources: every file of the module whose root
// object is the shared card, or a card of such a file, as paths under ui/
// ("settings/ImportConfirmDialog.qml"); and the files that ask a question of their own inside
// another object (the shared card written in place rather than as a card file).
struct QuestionCards {
    QStringList cards;
    QStringList asked_in_place;
};

QuestionCards question_cards(const QString& ui_folder) {
    const QDir folder(ui_folder);
    QHash<QString, QString> texts;
    for (QDirIterator files(ui_folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = folder.relativeFilePath(files.next());
        if (path.startsWith(QLatin1String("tests/"))) continue;
        QFile file(folder.filePath(path));
        if (file.open(QIODevice::ReadOnly)) texts.insert(path, QString::fromUtf8(file.readAll()));
    }
    // The root object is the one written at the start of a line.
    const QRegularExpression root(QStringLiteral("^([A-Z]\\w*) \\{"), QRegularExpression::MultilineOption);
    QStringList card_types{QStringLiteral("ConfirmDialog")};
    QuestionCards found;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
            const QString type = QFileInfo(text.key()).baseName();
            if (found.cards.contains(text.key())) continue;
            const QRegularExpressionMatch match = root.match(text.value());
            if (match.hasMatch() && card_types.contains(match.captured(1))) {
                found.cards.append(text.key());
                card_types.append(type);
                grew = true;
            }
        }
    }
    const QRegularExpression in_place(QStringLiteral("^\\s+ConfirmDialog \\{"), QRegularExpression::MultilineOption);
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        if (in_place.match(text.value()).hasMatch()) found.asked_in_place.append(text.key());
    }
    found.cards.sort();
    found.asked_in_place.sort();
    return found;
}

}  // namespace

// Asks the window of an item for a frame even where nothing changed since the last: a test
// waiting for the layout to settle looks at it once per frame drawn.
class Frames : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void request(QQuickItem* item) const {
        if (item != nullptr && item->window() != nullptr) item->window()->update();
    }
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Qt 6.4 does not search the resource prefix of compiled-in modules by itself.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The date fields ask the program for their months, as in the running program
        // (without a main window the month names are French).
        quillmoor::app::calendar::install_month_view_handlers(
            *quillmoor::app::WindowGlobals::of(engine)->calendar_support(), {});
        const QuestionCards cards = question_cards(QStringLiteral(QUILLMOOR_UI_SOURCE_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("question_card_files"), cards.cards);
        engine->rootContext()->setContextProperty(QStringLiteral("questions_asked_in_place"), cards.asked_in_place);
        engine->rootContext()->setContextProperty(QStringLiteral("test_frames"), new Frames(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quillmoor, Setup)

#include "quick_test_main.moc"
