#pragma once

#include <string>

namespace velmaro {

// The user's temporary folder, ending in '/': $TMPDIR, else /tmp.
std::string TempFolder();

// The folder the figures of a run go to, ending in '/': "Velmaro/" inside the runtime
// directory, or "Velmaro-<uid>/" inside a shared temporary folder. It is created with mode
// 0700 when missing; an existing one must be a real directory owned by the user.
// Raises an error with a Croatian message otherwise.
std::string FigureFolder();

}  // namespace velmaro
