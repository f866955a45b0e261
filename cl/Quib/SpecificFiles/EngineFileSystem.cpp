/*
 * Passes the toolkit's file calls to the engine's file system and translates what differs between
 * the two. Handles go through as numbers, except that the engine's mark for "none" becomes the
 * toolkit's. A transfer counts as a success only if it is complete, and search results are copied
 * from the engine's record into the toolkit's. Streams are created and deleted here, so both ends
 * of their life use the same module.
 */
#include "cl/Quib/SpecificFiles/EngineFileSystem.h"

#include "base/Memory.h"
#include "base/Text.h"
#include "cl/Quib/SpecificFiles/EngineStream.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"

namespace {

/// The engine and the toolkit differ in what stands for "none".
int ToToolkitHandle(intptr_t handle) {
    // One comparison serves file and search handles alike, which holds only while the two marks
    // are equal.
    static_assert(kNoFile == kNoSearch);
    return handle == kNoFile ? IToolkitFileSystem::kNoHandle : static_cast<int>(handle);
}

// A partial transfer is reported as none at all: with 60 of 100 bytes moved, the result is false
// and done gets 0.
bool MovedAll(int moved, int wanted, int* done) {
    if (done) *done = moved == wanted ? wanted : 0;
    return moved == wanted;
}

/// The whole name, terminated: a name cut at 128 characters would name another file, and one left unterminated would
/// run on into what the record held before.
void CopyRecord(const FindRecord& found, TFindRecord& record) {
    const std::string_view name(found.name, sizeof found.name);
    // If the engine's array is full and has no terminator, find gives npos and substr takes the
    // whole array, without reading past it.
    CopyText(record.name, name.substr(0, name.find('\0')));
    record.size = static_cast<uint32_t>(found.size);
    record.attributes = static_cast<uint32_t>(found.attributes);
}

}  // namespace

int CEngineFileSystem::Open(const char* name, const char* mode) {
    return ToToolkitHandle(gm->pFileSystem->Open(name, mode));
}

bool CEngineFileSystem::Read(int handle, void* buffer, int count, int* done) {
    return MovedAll(gm->pFileSystem->Read(buffer, count, handle), count, done);
}

bool CEngineFileSystem::Write(int handle, const void* buffer, int count, int* done) {
    return MovedAll(gm->pFileSystem->Write(buffer, count, handle), count, done);
}

bool CEngineFileSystem::Seek(int handle, int position) {
    return gm->pFileSystem->Seek(handle, position);
}

void CEngineFileSystem::Close(int handle) {
    // The engine's Close takes the handle by address, so it works on a local copy.
    FileHandle file = handle;
    gm->pFileSystem->Close(&file);
}

int CEngineFileSystem::GetSize(int handle) {
    return gm->pFileSystem->GetSize(handle);
}

int CEngineFileSystem::FindFirst(const char* pattern, TFindRecord* record) {
    FindRecord found;
    const FindHandle search = gm->pFileSystem->FindFirst(pattern, found);
    CopyRecord(found, *record);
    return ToToolkitHandle(search);
}

bool CEngineFileSystem::FindNext(int search, TFindRecord* record) {
    FindRecord found;
    const bool next = gm->pFileSystem->FindNext(search, found);
    CopyRecord(found, *record);
    return next;
}

void CEngineFileSystem::FindClose(int search) {
    FindHandle handle = search;
    gm->pFileSystem->FindClose(&handle);
}

bool CEngineFileSystem::Exists(const char* name) {
    // The test is an attempt to open the file, so one that exists but can't be opened counts as
    // missing.
    return EngineFile(name).IsOpen();
}

CAdvIOStream* CEngineFileSystem::CreateStream() {
    return new (MemoryTag::Default) CEngineStream;
}

void CEngineFileSystem::ReleaseStream(CAdvIOStream** stream) {
    // The caller's pointer is nulled before the stream is deleted. A null stream in it is fine, as
    // delete ignores null.
    if (stream) delete std::exchange(*stream, nullptr);
}
