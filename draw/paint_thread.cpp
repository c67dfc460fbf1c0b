#include "draw/paint_thread.h"

#include <QSemaphore>
#include <QThreadPool>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "report/file_error.h"

namespace velmaro {
namespace {

constexpr int PoolStartTimeout = 10000;  // [ms], for a thread the system accepted to create

[[noreturn]] void RaiseNoThread(const std::string& reason) {
    throw std::runtime_error("Slike se ne mogu crtati jer sustav ne može pokrenuti novu dretvu: " + reason +
                             ".");
}

// Starts and ends one thread, so a system that cannot create one (QThread would only warn)
// raises the error before Qt's pool is asked for it.
void CheckThreadStarts() {
    try {
        std::thread([] {}).join();
    } catch (const std::system_error& e) {
        RaiseNoThread(FileErrorReason(e.code().value()));
    }
}

// Starts the pool's one thread and keeps it: a pool thread that never expires is never
// created again while a figure waits on it.
void StartPoolThread(QThreadPool& pool) {
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);
    auto started = std::make_shared<QSemaphore>();
    pool.start([started] { started->release(); });
    if (!started->tryAcquire(1, PoolStartTimeout)) RaiseNoThread("dretva nije započela");
}

}  // namespace

void EnsurePaintThread() {
    static std::once_flag started;
    std::call_once(started, [] {
        CheckThreadStarts();
        StartPoolThread(*QThreadPool::globalInstance());
    });
}

}  // namespace velmaro
