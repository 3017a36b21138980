// Qt needs a per-user runtime directory. Without XDG_RUNTIME_DIR it warns and
// makes one of its own under the temporary folder; the program points it at
// the private one its guard uses, so that nothing else is written.
#pragma once

// Call before the QApplication exists. Does nothing when XDG_RUNTIME_DIR is set,
// or when there is no private runtime directory to give.
void ProvideRuntimeDirectory();
