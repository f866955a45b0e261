/*
 * Keeps one GL texture for each file name and decides at each Bind whether its pixels must be
 * loaded again. The frame counter drives this: Bind stamps an entry with the current frame, and
 * EndFrame deletes entries whose stamp is too old before it moves the counter on. A file drawn in
 * every frame is therefore not looked up on disk again. Both methods need the GL context current.
 */
#include "host/window/TextureCache.h"

#include <SDL_image.h>

#include <filesystem>

#include "base/Color.h"
#include "host/services/StandInPictures.h"
#include "host/window/Sdl.h"
#include "platform/Path.h"

namespace host {
namespace {

/// One level sharper than usual: at half size the bilinear filter alone is already an exact average.
constexpr float kLevelBias = -0.9f;

int64_t ModificationTime(const std::string& nativePath) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(nativePath, error);
    return error ? 0 : time.time_since_epoch().count();
}

SdlPtr<SDL_Surface> ReadPicture(const std::string& nativePath) {
    const SdlPtr<SDL_Surface> picture(IMG_Load(nativePath.c_str()));
    return SdlPtr<SDL_Surface>(picture ? SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

void Upload(const SDL_Surface* picture) {
    // This must precede glTexImage2D, because the mipmaps are made when the base level is
    // specified.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture ? picture->w : 1, picture ? picture->h : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture ? picture->pixels : &kColorWhite);
}

void UploadStandIn(const std::string& file) {
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kStandInSize, kStandInSize, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 PaintStandIn(file).data());
}

}  // namespace

void TextureCache::Bind(const std::string& file, bool filtered, bool repeats) {
    Entry& entry = m_Entries[file];
    const bool isNew = entry.name == 0;
    if (isNew) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);

    if (IsStandInFile(file)) {
        if (isNew) UploadStandIn(file);
    } else if (entry.lastFrame < m_nFrame - 1) {
        const std::string nativePath = file.empty() ? file : platform::ResolvePath(file);
        const int64_t modified = ModificationTime(nativePath);
        // A new entry holds -1 and an unreadable time gives 0, so even a missing file gets its
        // white pixel on the first Bind, and no further upload while it stays missing.
        if (modified != entry.modified) Upload(ReadPicture(nativePath).get());
        entry.modified = modified;
    }
    entry.lastFrame = m_nFrame;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureCache::EndFrame() {
    std::erase_if(m_Entries, [this](const auto& named) {
        const Entry& entry = named.second;
        // With 3 kept frames, at the end of frame 10 a picture last drawn in frame 8 stays and one
        // from frame 7 goes.
        if (entry.lastFrame > m_nFrame - m_nKeptFrames) return false;
        glDeleteTextures(1, &entry.name);
        return true;
    });
    ++m_nFrame;
}

}  // namespace host
