#include "ui_module.hpp"

#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlextensionplugin.h>

// The module is a static library: its plugin must be pulled in explicitly, or the
// linker drops the registration and the engine cannot find "Quillmoor".
Q_IMPORT_QML_PLUGIN(QuillmoorPlugin)

namespace quillmoor::app {

void register_ui_module() {}

void prepare_engine(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

}  // namespace quillmoor::app
