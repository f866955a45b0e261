/*
 * Keeps files and folders in a map under normalised names, and serves handles, searches and
 * streams from it. A stream is a thin layer that forwards to the same handle calls, so the
 * switches for failure act on both ways of access. An open file points at the bytes inside its map
 * entry, and what one handle writes is at once visible to `Get` and to other handles. Handles,
 * searches and streams are counted until they are given back.
 */
#include "tests/support/ToolkitFiles.h"

#include <algorithm>
#include <utility>

#include "Quib/GUIShared/AdvIOStream.h"
#include "platform/CodePage.h"
#include "platform/Path.h"

namespace {

// "Font\Small.JFN" and "font/small.jfn" both become the latter. Whatever looks into `m_entries`
// must go through this.
std::string KeyOf(std::string name) {
    for (char& c : name) c = c == '\\' ? '/' : platform::ToLower(c);
    return name;
}

/// The folder with its closing slash, and the name in it.
std::pair<std::string, std::string> SplitKey(const std::string& key) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0: the folder is empty and the
    // whole key is the name.
    const size_t nameStart = key.rfind('/') + 1;
    return {key.substr(0, nameStart), key.substr(nameStart)};
}

// A partial transfer reports 0 bytes done, although some may have been moved.
bool Finish(bool success, int count, int* done) {
    if (done) *done = success ? count : 0;
    return success;
}

}  // namespace

class MemoryToolkitFiles::Stream : public CAdvIOStream {
public:
    explicit Stream(MemoryToolkitFiles& files) : m_files(files) {}

    int Open(const char* name, uint32_t mode) override {
        // Any mode with the write flag empties the file, as "wb" does.
        m_handle = m_files.Open(name, mode & kOpenWrite ? "wb" : "rb");
        return m_handle == kNoHandle ? kStreamFailed : kStreamOk;
    }

    int Close() override {
        // The handle is given back even when `streamCloseCode` makes the close report a failure.
        m_files.Close(std::exchange(m_handle, kNoHandle));
        return m_files.streamCloseCode;
    }

private:
    int RawRead(void* buffer, int count, int* done) override {
        return m_files.Read(m_handle, buffer, count, done) ? kStreamOk : kStreamReadFailed;
    }

    int RawWrite(const void* buffer, int count, int* done) override {
        // Without this test `at` would throw for a stream that has no handle.
        if (m_handle == kNoHandle) return Finish(false, count, done) ? kStreamOk : kStreamWriteFailed;  // not open
        return m_files.Write(m_handle, buffer, count, done) ? kStreamOk : kStreamWriteFailed;
    }

    int RawSeek(SeekOrigin origin, int offset, int* position) override {
        // Offsets are made absolute first: -10 from the end of 100 bytes is 90. A refused seek
        // yields -1 and leaves the position as it was.
        if (origin == SeekOrigin::Current) offset += m_files.m_handles.at(m_handle).position;
        if (origin == SeekOrigin::End) offset += m_files.GetSize(m_handle);
        *position = m_files.Seek(m_handle, offset) ? offset : -1;
        return *position < 0 ? kStreamFailed : kStreamOk;
    }

    MemoryToolkitFiles& m_files;
    int m_handle = kNoHandle;
};

void MemoryToolkitFiles::Put(const std::string& name, std::string bytes) {
    // An existing entry is assigned to, not replaced by a new node, so handles open on it see the
    // new bytes.
    m_entries[KeyOf(name)] = {.bytes = std::move(bytes)};
}

// Needed only for a folder that a search should list; files can be put under a path that has no
// folder entry.
void MemoryToolkitFiles::PutFolder(const std::string& name) {
    m_entries[KeyOf(name)] = {.isFolder = true};
}

std::optional<std::string> MemoryToolkitFiles::Get(const std::string& name) const {
    const auto found = m_entries.find(KeyOf(name));
    if (found == m_entries.end() || found->second.isFolder) return std::nullopt;
    return found->second.bytes;
}

bool MemoryToolkitFiles::Exists(const char* name) {
    return Get(name).has_value();
}

bool MemoryToolkitFiles::Rename(const char* from, const char* to) {
    const auto found = m_entries.find(KeyOf(from));
    if (!canRename || readOnly || found == m_entries.end() || found->second.isFolder) return false;
    // Taken out before the erase, which ends the entry; this also lets a file be renamed to its
    // own name. A file already at the target is overwritten.
    Entry moved = std::move(found->second);
    m_entries.erase(found);
    m_entries[KeyOf(to)] = std::move(moved);
    return true;
}

bool MemoryToolkitFiles::Delete(const char* name) {
    return canRename && !readOnly && m_entries.erase(KeyOf(name)) != 0;
}

int MemoryToolkitFiles::Open(const char* name, const char* mode) {
    const bool writing = mode[0] == 'w';
    // Every string starts with an empty one, so an empty `lockedName` has to be ruled out first.
    const bool locked = !lockedName.empty() && KeyOf(name).starts_with(KeyOf(lockedName));
    if (writing ? readOnly || locked : !Exists(name)) return kNoHandle;
    if (writing) Put(name, "");
    // The pointer outlasts later insertions, because a map does not move its nodes.
    m_handles[m_nextHandle] = {&m_entries.at(KeyOf(name)).bytes};
    return m_nextHandle++;
}

bool MemoryToolkitFiles::Read(int handle, void* buffer, int count, int* done) {
    OpenFile& file = m_handles.at(handle);
    // With 4 bytes left and 10 wanted, 4 are copied and the position advances, but the call fails.
    const int moved =
        failReads ? 0 : static_cast<int>(file.bytes->copy(static_cast<char*>(buffer), count, file.position));
    file.position += moved;
    return Finish(moved == count, count, done);
}

bool MemoryToolkitFiles::Write(int handle, const void* buffer, int count, int* done) {
    OpenFile& file = m_handles.at(handle);
    const int moved = std::min(count, freeBytes);
    // `replace` stops removing at the end of the string, so a write can overwrite and extend at
    // once: 4 bytes at position 4 of 6 give 8. `freeBytes` falls by all 4, overwritten or not.
    file.bytes->replace(file.position, moved, static_cast<const char*>(buffer), moved);
    file.position += moved;
    freeBytes -= moved;
    return Finish(moved == count, count, done);
}

bool MemoryToolkitFiles::Seek(int handle, int position) {
    // The end itself is allowed, for appending. Beyond it `copy` and `replace` would throw.
    if (position < 0 || position > GetSize(handle)) return false;
    m_handles.at(handle).position = position;
    return true;
}

void MemoryToolkitFiles::Close(int handle) {
    m_handles.erase(handle);
}

int MemoryToolkitFiles::GetSize(int handle) {
    return static_cast<int>(m_handles.at(handle).bytes->size());
}

// The matches are collected here, so later changes to the files do not affect a running search.
// Only the last part of the pattern is a mask, and subfolders are not entered. With no match there
// is no search to close and `record` is untouched.
int MemoryToolkitFiles::FindFirst(const char* pattern, TFindRecord* record) {
    const auto [wantedFolder, mask] = SplitKey(KeyOf(pattern));
    std::vector<TFindRecord> matches;
    for (const auto& [key, entry] : m_entries) {
        const auto [folder, name] = SplitKey(key);
        if (folder != wantedFolder || !platform::MatchesPattern(name, mask)) continue;
        TFindRecord& match = matches.emplace_back();
        // `copy` writes no terminator, so a byte is left for it and longer names are cut.
        name.copy(match.name, sizeof(match.name) - 1);
        match.attributes = entry.isFolder ? TFindRecord::kDirectory : 0;
    }
    if (matches.empty()) return kNoHandle;
    m_searches[m_nextHandle] = std::move(matches);
    // `m_nextHandle` is raised only on return; until then it is this search's own number.
    FindNext(m_nextHandle, record);
    return m_nextHandle++;
}

bool MemoryToolkitFiles::FindNext(int search, TFindRecord* record) {
    std::vector<TFindRecord>& rest = m_searches.at(search);
    if (rest.empty()) return false;
    *record = rest.front();
    rest.erase(rest.begin());
    return true;
}

void MemoryToolkitFiles::FindClose(int search) {
    m_searches.erase(search);
}

CAdvIOStream* MemoryToolkitFiles::CreateStream() {
    ++m_streamCount;
    return new Stream(*this);
}

void MemoryToolkitFiles::ReleaseStream(CAdvIOStream** stream) {
    --m_streamCount;
    // Deleting a stream does not close its file: without `Close` first, the handle remains in
    // `OpenCount`.
    delete std::exchange(*stream, nullptr);
}
