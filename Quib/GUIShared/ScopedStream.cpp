#include "Quib/GUIShared/ScopedStream.h"

#include "Quib/GUIShared/FileSystem.h"
#include "Quib/GUIShared/Toolkit.h"

ScopedStream::ScopedStream(const char* name, uint32_t mode) : m_fileSystem(GetToolkitStartupInfo()->pFileSystem) {
    if (m_fileSystem && name) m_stream = m_fileSystem->CreateStream();
    if (m_stream) m_openCode = m_stream->Open(name, mode);
    m_open = m_openCode == kStreamOk;
}

ScopedStream::~ScopedStream() {
    Close();
    if (m_stream) m_fileSystem->ReleaseStream(&m_stream);
}

int ScopedStream::Close() {
    if (!m_open) return kStreamFailed;
    m_open = false;
    return m_stream->Close();
}
