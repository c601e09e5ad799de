#pragma once

// SIGTERM and SIGINT close the window on screen as the user would, so the program ends
// through its normal exit steps (geometry stored, automatic-backup step, data file
// closed, exit code 0). The signal handler only writes a byte to a pipe; the UI thread
// reads it and does the rest. Call once, after the QGuiApplication exists.
namespace quillmoor::app {

// False when the pipe or the handlers cannot be set up (the signals then keep their
// default action).
bool close_windows_on_termination_signals();

}  // namespace quillmoor::app
