#pragma once

// Callbacks handled by the dashboard controller.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_DASHBOARD(CALLBACK) CALLBACK(void, refresh_dashboard, (), ())
