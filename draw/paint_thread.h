// The threads figures are painted on: those of Qt's global thread pool.
#pragma once

#include <functional>
#include <future>
#include <vector>

namespace velmaro {

// Makes sure Qt's global thread pool runs its threads (one per core), before a figure is painted: Qt
// splits large fills across that pool (QThreadPool::globalInstance) and waits for them, so a thread it
// cannot create would leave the fill waiting for ever. The pool keeps its threads for the life of the
// program, so it never needs to create one again. Raises an error with a Croatian message when the system
// cannot start a thread (a memory or process limit); a later call tries again.
void EnsurePaintThreads();

// True when the process's address space or data segment is limited: an allocation can then
// fail inside Qt's text code, which is not exception-safe and keeps its font locks held on the
// way out, so a painting beside it would wait for ever. Figures are then painted one at a time.
bool MemoryIsLimited();

// Paintings run side by side on the threads of Qt's global pool. On a thread of that pool Qt's raster
// engine fills serially instead of handing each large fill to the pool and waiting for it, which on a
// few cores costs more than the fill.
class TPaintTasks {
  public:
    TPaintTasks() = default;
    TPaintTasks(const TPaintTasks&) = delete;
    TPaintTasks& operator=(const TPaintTasks&) = delete;
    // Waits for every task still running: a task uses what its owner frees next.
    ~TPaintTasks();

    // Starts `task` on a thread of the pool. On a thread of the pool itself the task runs at once: a
    // task waiting for tasks queued behind it in the same pool could wait for ever. So it does where
    // the process's memory is limited: an allocation failing inside Qt's text code leaves Qt's font
    // locks held, and a task beside it would wait on them for ever. Raises the error of
    // EnsurePaintThreads; the task's own error waits for Wait.
    void Start(std::function<void()> task);

    // Waits for every task started; then raises the error of the first that failed, in the order
    // they were started.
    void Wait();

  private:
    std::vector<std::future<void>> FDone;  // one per task, in the order they were started
};

}  // namespace velmaro
