#include "host/driver/server/SaveFiles.h"

#include <utility>
#include <vector>

#include "engine/CMedia.h"
#include "host/services/game/Descriptions.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

// What names a part beside its file. No file of a save ends so, since each ends in one of the save's extensions.
constexpr char kStagedSuffix[] = ".new";

/// The parts that are written beside their files. Those that have not been put in place are deleted with the object.
class StagedParts {
public:
    StagedParts() = default;
    ~StagedParts() {
        for (const std::string& file : m_Files) platform::DeleteFile(Staged(file));
    }
    StagedParts(const StagedParts&) = delete;
    StagedParts& operator=(const StagedParts&) = delete;

    static std::string Staged(const std::string& file) { return file + kStagedSuffix; }
    static std::string StagedExtension(const char* extension) { return extension + std::string(kStagedSuffix); }

    /// Where to write the part that is to replace `file`.
    std::string Add(std::string file) {
        m_Files.push_back(std::move(file));
        return Staged(m_Files.back());
    }

    /// Renames each part onto its file, in the order in which they were added. Files cannot be renamed together: should
    /// a rename fail, the parts before it have already been replaced.
    bool Commit() {
        for (; !m_Files.empty(); m_Files.erase(m_Files.begin())) {
            if (!platform::RenameFile(Staged(m_Files.front()), m_Files.front())) return false;
        }
        return true;
    }

private:
    std::vector<std::string> m_Files;
};

/// Opens the archive beside its file.
bool OpenStaged(CMedia& archive, const std::string& name, const char* extension, StagedParts& staged) {
    if (!archive.OpenWrite(name.c_str(), StagedParts::StagedExtension(extension).c_str())) return false;
    staged.Add(archive.GetFileName(extension));
    return true;
}

bool Finish(CMedia& archive) {
    archive.Close();
    return !archive.HasFailed();
}

}  // namespace

bool WriteSaveFiles(const std::string& name, const SaveParts& parts) {
    // The archives close before the parts that are left are deleted, since Windows deletes no open file.
    StagedParts staged;
    CMedia client;
    CMedia head;
    if (name.empty() || !OpenStaged(client, name, kClientExtension, staged)) return false;
    // The parts take their places in this order.
    const std::string levelPart = staged.Add(client.GetFileName(kLevelExtension));
    const std::string picturePart = staged.Add(client.GetFileName(kPictureExtension));
    if (!OpenStaged(head, name, kSaveExtension, staged)) return false;

    parts.client(client);
    if (!Finish(client)) return false;
    if (!platform::ReplaceFile(levelPart, parts.level()) || !parts.picture(picturePart)) return false;
    parts.head(head);
    // The head comes last, since that is the file which makes a save appear in the list.
    return Finish(head) && staged.Commit();
}

}  // namespace host
