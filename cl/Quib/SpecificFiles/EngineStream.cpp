/*
 * Gives the toolkit a stream over one engine file. Each call first checks that the file is open
 * and answers with a status code, while the size, count or position goes out through an optional
 * pointer.
 */
#include "cl/Quib/SpecificFiles/EngineStream.h"

#include "engine/EngineInterface.h"

namespace {

constexpr uint32_t kAccessMask = 0xff00;

/// Hands a number to a caller who wants it, and passes the result on.
int Answer(int result, int* out, int value) {
    if (out) *out = value;
    return result;
}

// A partial transfer still reports the true count: 60 of 100 bytes give kIncomplete and 60.
int AnswerTransfer(int moved, int wanted, int* done) {
    return Answer(moved == wanted ? 0 : CEngineStream::kIncomplete, done, moved);
}

}  // namespace

int CEngineStream::Open(const char* name, uint32_t mode) {
    if (IsOpen()) return kAlreadyOpen;
    // Only bits 8 to 15 of the mode choose the access; anything there but kOpenRead opens the file
    // for writing.
    m_file = gm->pFileSystem->Open(name, (mode & kAccessMask) == kOpenRead ? "rb" : "wb");
    return IsOpen() ? 0 : kOpenFailed;
}

int CEngineStream::Close() {
    if (!IsOpen()) return kNotOpen;
    gm->pFileSystem->Close(&m_file);
    return kStreamOk;
}

int CEngineStream::GetSize(int* size) {
    if (!IsOpen()) return Answer(kNotOpen, size, -1);
    return Answer(kStreamOk, size, gm->pFileSystem->GetSize(m_file));
}

int CEngineStream::RawRead(void* buffer, int count, int* done) {
    if (!IsOpen()) return Answer(kNotOpen, done, 0);
    return AnswerTransfer(gm->pFileSystem->Read(buffer, count, m_file), count, done);
}

int CEngineStream::RawWrite(const void* buffer, int count, int* done) {
    if (!IsOpen()) return Answer(kNotOpen, done, 0);
    return AnswerTransfer(gm->pFileSystem->Write(buffer, count, m_file), count, done);
}

int CEngineStream::RawSeek(SeekOrigin origin, int offset, int* position) {
    if (!IsOpen()) return Answer(kNotOpen, position, -1);
    // Only offsets from the start are supported, which is why the offset itself can be reported as
    // the new position.
    if (origin != SeekOrigin::Start) return Answer(kStreamUnsupported, position, -1);
    if (!gm->pFileSystem->Seek(m_file, offset)) return Answer(kSeekRefused, position, -1);
    return Answer(kStreamOk, position, offset);
}
