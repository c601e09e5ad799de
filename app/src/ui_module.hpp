#pragma once

namespace quillmoor::app {

// Makes the compiled-in QML module "Quillmoor" (components, C++ types, pictures)
// available to every engine of the process. Call once, before creating an engine.
void register_ui_module();

}  // namespace quillmoor::app
