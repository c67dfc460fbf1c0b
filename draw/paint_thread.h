// The one helper thread QPainter's raster engine hands large fills to.
#pragma once

namespace velmaro {

// Makes sure the helper thread of Qt's global thread pool runs, before a figure is painted: Qt
// splits large fills across that pool (QThreadPool::globalInstance) and waits for them, so a thread it cannot
// create would leave the fill waiting for ever. The pool keeps one thread for the life of the program. Raises
// an error with a Croatian message when the system cannot start a thread (a memory or process limit); a later
// call tries again.
void EnsurePaintThread();

}  // namespace velmaro
