#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32

#include <cstdint>

/// Windows has no limit on the size of a process's files, so a test that needs a full disk skips there.
#define SKIP_WITHOUT_FULL_DISK() GTEST_SKIP() << "Windows has no way to make the disk full for one process"

class FullDisk {
public:
    explicit FullDisk(uint64_t) {}
};

#else

#include <sys/resource.h>

#include <csignal>

#define SKIP_WITHOUT_FULL_DISK() static_cast<void>(0)

/// While it lives, the disk is as good as full: a file of this process may grow to `room` bytes, and a write beyond
/// that fails as on a full disk, without raising a signal.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        m_signalWas = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{room, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_signalWas);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_usual{};
    void (*m_signalWas)(int) = SIG_DFL;
};

#endif
