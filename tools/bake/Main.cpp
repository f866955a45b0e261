// kavlo-bake SOURCE TARGET FACES: makes the folder TARGET the baked image of the folder SOURCE. It redoes only what
// has changed, and removes what no longer has a source.

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "tools/bake/Font.h"
#include "tools/bake/Picture.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read it");
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void Write(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush pushes the buffered bytes out now, since an error while the destructor closes the
    // file would go unnoticed.
    if (!(file << contents).flush()) throw std::runtime_error("cannot write " + path.string());
}

// Swaps only the last extension, and an empty one just drops it: arrow.cur.svg becomes arrow.cur.
fs::path WithExtension(fs::path path, const char* extension) {
    return path.replace_extension(extension);
}

// Turns sources into outputs one at a time and collects the output paths in m_claimed.
// RemoveUnclaimed deletes by that set, so it may run only after Bake has seen all sources; run
// earlier, it would delete outputs that are still wanted.
class Bakery {
public:
    Bakery(fs::path target, std::string faceFolder)
        : m_target(std::move(target)), m_faceFolder(std::move(faceFolder)) {}

    void Bake(const fs::path& source, const fs::path& name) {
        const fs::path output = m_target / name;
        if (name.extension() == ".font") {
            const fs::path table = WithExtension(output, ".jfn");
            const fs::path atlas = WithExtension(output, ".tga");
            if (!Claim(source, {table, atlas})) return;
            const BakedFont font = BakeFont(name.stem(), Read(source), m_faceFolder);
            Write(table, font.table);
            Write(atlas, font.atlas);
        } else if (name.string().ends_with(".cur.svg")) {
            // This case has to stand before the plain .svg one, because extension() sees only the
            // last part of arrow.cur.svg.
            const fs::path cursor = WithExtension(output, "");
            if (Claim(source, {cursor})) Write(cursor, BakeCursor(Read(source)));
        } else if (name.extension() == ".svg") {
            const fs::path picture = WithExtension(output, ".tga");
            if (Claim(source, {picture})) Write(picture, BakePicture(Read(source)));
        } else if (name.filename() != "README.md") {
            if (Claim(source, {output})) Write(output, Read(source));
        }
    }

    void RemoveUnclaimed() const {
        // The listing is complete before the first removal, so no folder changes while it is being
        // walked.
        const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(m_target), {});
        // Backwards, so that a folder comes after its contents.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->is_directory() ? fs::is_empty(*entry) : !m_claimed.contains(*entry)) fs::remove(*entry);
        }
    }

private:
    /// Notes what a source makes, and tells whether it has to be made again.
    bool Claim(const fs::path& source, std::initializer_list<fs::path> outputs) {
        // Counting the age of the program itself makes a rebuilt tool bake everything again, even
        // from untouched sources.
        const fs::file_time_type changed = std::max(fs::last_write_time(source), m_toolTime);
        bool isStale = false;
        for (const fs::path& output : outputs) {
            // A path is claimed even when it is up to date, or RemoveUnclaimed would delete it. In
            // one folder a.svg and a.font both make a.tga, so the second of them throws.
            if (!m_claimed.insert(output).second) throw std::runtime_error("another file makes " + output.string());
            // Equal times count as stale, since a coarse clock can give a source edited just after
            // baking the same time as its output.
            isStale |= !fs::exists(output) || fs::last_write_time(output) <= changed;
        }
        return isStale;
    }

    fs::path m_target;
    std::string m_faceFolder;
    fs::file_time_type m_toolTime = fs::last_write_time("/proc/self/exe");
    std::set<fs::path> m_claimed;
};

bool BakeFolder(const fs::path& source, const fs::path& target, const std::string& faceFolder) {
    fs::path current = source;
    try {
        fs::create_directories(target);
        Bakery bakery(target, faceFolder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
            current = entry;
            if (entry.is_regular_file()) bakery.Bake(current, current.lexically_relative(source));
        }
        // Reached only when every source went through: an exception skips the removal, because
        // m_claimed would be incomplete. From here on, errors are reported under the target.
        current = target;
        bakery.RemoveUnclaimed();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s\n", current.c_str(), error.what());
        return false;
    }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: kavlo-bake SOURCE TARGET FACES\n", stderr);
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "kavlo-bake: %s\n", TTF_GetError());
        return 1;
    }
    // The fonts are closed by the time this returns, as they must be before TTF_Quit.
    const bool baked = bake::BakeFolder(argv[1], argv[2], argv[3]);
    TTF_Quit();
    return baked ? 0 : 1;
}
