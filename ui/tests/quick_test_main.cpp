#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuillmoorPlugin)

QUICK_TEST_MAIN(quillmoor)
