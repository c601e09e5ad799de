#include <QtCore/qobject.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include "calendar_support.hpp"
#include "date_picker_month_view.hpp"
#include "window_globals.hpp"

Q_IMPORT_QML_PLUGIN(QuillmoorPlugin)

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
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quillmoor, Setup)

#include "quick_test_main.moc"
