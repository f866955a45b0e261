#pragma once

#include "Quib/GUIShared/AdvIOStream.h"

class IToolkitFileSystem;

/// A file of the toolkit's file system, open for the length of a scope: its stream is closed and released on every
/// path.
class ScopedStream {
public:
    ScopedStream(const char* name, uint32_t mode);
    ScopedStream(const ScopedStream&) = delete;
    ScopedStream& operator=(const ScopedStream&) = delete;
    ~ScopedStream();

    /// 0 when the file opened; only then may the stream be used.
    int OpenCode() const { return m_openCode; }
    CAdvIOStream& operator*() const { return *m_stream; }
    CAdvIOStream* operator->() const { return m_stream; }
    /// The stream also when it did not open; null when none could be made.
    CAdvIOStream* Stream() const { return m_stream; }

    /// Closes the file now, for callers that need the code.
    int Close();

private:
    IToolkitFileSystem* m_fileSystem;
    CAdvIOStream* m_stream = nullptr;
    int m_openCode = kStreamFailed;
    bool m_open = false;
};
