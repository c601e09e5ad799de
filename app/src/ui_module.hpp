#pragma once

class QQmlEngine;

namespace quillmoor::app {

// Makes the compiled-in QML module "Quillmoor" (components, C++ types, pictures)
// available to every engine of the process. Call once, before creating an engine.
void register_ui_module();

// Lets `engine` find the module: Qt 6.4 does not search the resource prefix of
// compiled-in modules by itself. Every engine of the program goes through here.
void prepare_engine(QQmlEngine& engine);

}  // namespace quillmoor::app
