#pragma once

#include <csignal>
#include <sys/resource.h>

namespace veridi::test {

// While it lives, no file this process writes may grow past maxBytes: a write beyond fails
// with EFBIG, as one fails with ENOSPC on a full disk, whoever runs the tests.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = maxBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_ = {};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace veridi::test
