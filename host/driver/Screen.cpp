#include "host/driver/Screen.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "host/driver/HostError.h"
#include "host/services/Log.h"
#include "platform/FileSystem.h"

namespace host {

Screen::Screen(Renderer& renderer, const Scene& scene, Log& log, IFrontEnd& frontEnd, ScreenSize size)
    : m_Renderer(renderer), m_Scene(scene), m_Log(log), m_FrontEnd(frontEnd), m_Frame{.size = size} {
    m_Renderer.display = this;
    m_Renderer.SetScreenSize(size.width, size.height);
}

bool Screen::Save(const std::string& path) {
    return Save(m_Frame, path, EndsWithNoCase(path, ".tga") ? PictureFormat::Tga : PictureFormat::Png);
}

bool Screen::SaveThumbnail(const std::string& path) {
    constexpr int kHeight = 240;
    const ScreenSize size{kHeight * m_Frame.size.width / m_Frame.size.height, kHeight};
    return Save({.size = size, .scene = m_Frame.scene}, path, PictureFormat::Tga);
}

bool Screen::Save(const Frame& frame, const std::string& path, PictureFormat format) {
    std::string reason = "the file cannot be written";
    try {
        if (m_FrontEnd.Save(frame, path, format)) return true;
    } catch (const HostError& error) {
        reason = error.what();
    }
    m_Log.Write(LogChannel::Error, "No picture in " + path + ": " + reason);
    return false;
}

void Screen::Present(const DrawList& drawn) {
    m_Frame.size = {static_cast<int>(m_Renderer.screen.width), static_cast<int>(m_Renderer.screen.height)};
    ComposeScene(
        m_Scene, drawn, [this](TextureHandle texture) { return FileOf(texture); }, m_Frame.scene);
    m_Frame.quads.clear();
    bool masked = false;
    for (const DrawnQuad& quad : drawn.quads) {
        // The stand-in does not bend the picture, but a drop on the lens has a look of its own.
        const bool isDrop = FileOf(quad.texture).find("camera_water") != std::string::npos;
        if (quad.flags.Has(QuadFlag::Distort) && !isDrop) continue;
        ScreenQuad& placed = m_Frame.quads.emplace_back(PlaceQuad(quad, FileOf(quad.texture), m_Frame.size));
        // The compass puts its map between a mask and a quad that lifts it. Its only mask is a disc.
        placed.round = masked;
        masked = placed.file.ends_with("/map_mask.tga") || (masked && !placed.file.ends_with("/restore_z.tga"));
    }
    m_FrontEnd.Show(m_Frame);
}

void Screen::SetMode(uint32_t width, uint32_t height) {
    const ScreenSize size = {static_cast<int>(width), static_cast<int>(height)};
    if (size.IsUsable()) m_Renderer.SetScreenSize(width, height);
}

void Screen::TakeScreenshot() {
    std::string path;
    for (int number = 0; path.empty() || platform::Exists(path); ++number)
        path = va("screenshots/shot%04d.png", number);
    if (Save(path)) m_Log.Write(LogChannel::Print, "Wrote " + path);
}

void Screen::KeepPicture(const std::string& textureName) {
    const std::string file = "kept/" + textureName + ".tga";
    if (Save(file)) m_KeptFiles[textureName] = file;
}

std::string Screen::FileOf(TextureHandle texture) const {
    const TextureEntry* const entry = m_Renderer.textures.Find(texture);
    if (!entry) return {};
    const auto kept = m_KeptFiles.find(entry->name);
    std::string file = kept != m_KeptFiles.end() ? kept->second : entry->file;
    std::ranges::replace(file, '\\', '/');
    return file;
}

}  // namespace host
