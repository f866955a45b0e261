#pragma once

#include <string>
#include <unordered_map>

#include "host/window/Gl.h"

namespace host {

/// The OpenGL textures of picture files, each read when it is first drawn. They go with their context. A picture that
/// some frames in a row have not drawn is let go, and read again when it is drawn next.
class TextureCache {
public:
    /// How many frames in a row may leave a picture undrawn before it is let go; 1 keeps only what the last frame drew.
    explicit TextureCache(int keptFrames) : m_nKeptFrames(keptFrames) {}

    /// Binds the picture of a file, given as a module path. No file, or one that cannot be read, gives plain white.
    void Bind(const std::string& file, bool filtered, bool repeats);

    /// Ends a frame. A picture that it did not use is read again if its file changes before its next use.
    void EndFrame();

    /// The pictures that have a texture.
    size_t CountPictures() const { return m_Entries.size(); }

private:
    struct Entry {
        GLuint name = 0;
        int64_t modified = -1;
        int64_t lastFrame = 0;
    };

    std::unordered_map<std::string, Entry> m_Entries;
    int64_t m_nFrame = 2;
    int m_nKeptFrames;
};

}  // namespace host
