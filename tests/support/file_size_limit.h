// A write that fails halfway, as on a disk that fills up: the size limit of the files this
// process writes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velmaro::test {

// For its lifetime, files this process writes cannot grow beyond `bytes`: a write past the
// limit fails with EFBIG (the signal SIGXFSZ is ignored meanwhile).
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) : PreviousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        rlimit limited = Saved;
        limited.rlim_cur = bytes;
        Applied = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Applied = false;

  private:
    void (*PreviousHandler)(int);
    rlimit Saved{};
};

}  // namespace velmaro::test
