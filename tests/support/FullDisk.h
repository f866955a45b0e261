#pragma once

#include <sys/resource.h>

#include <csignal>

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
