#pragma once

// Callbacks raised by the window itself; nothing handles it.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_WINDOW(CALLBACK) CALLBACK(void, dismiss_blocking_message, (), ())
