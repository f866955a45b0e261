/*
 * Joins the renderer, the scene and the front end: it turns what was recorded into a Frame of
 * scene and placed quads, shows it, and writes pictures of it to files. The constructor registers
 * the screen with the renderer and offers the modes that fit the display. Present refills m_Frame,
 * and the pictures saved later come from that last frame.
 */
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
    OfferModes();
}

/// The renderer's usual sizes and the display's own, those that the display has room for.
void Screen::OfferModes() {
    std::vector<ScreenSize> sizes = m_FrontEnd.GetDisplayModes();
    for (const DisplayModeRecord& mode : m_Renderer.displayModes) {
        sizes.push_back({static_cast<int>(mode.width), static_cast<int>(mode.height)});
    }
    std::erase_if(sizes, [this](ScreenSize size) { return !CanShow(size); });
    const auto order = [](ScreenSize size) { return std::pair(size.width, size.height); };
    // The sort must come first, because unique drops only equal sizes that are neighbours.
    std::ranges::sort(sizes, {}, order);
    const auto [end, last] = std::ranges::unique(sizes);
    sizes.erase(end, last);

    // Copied before the list is cleared, so that the new modes keep its fields other than the
    // size. The call to at throws if the renderer has no mode.
    const DisplayModeRecord model = m_Renderer.displayModes.at(0);
    m_Renderer.displayModes.clear();
    for (const ScreenSize size : sizes) {
        DisplayModeRecord& mode = m_Renderer.displayModes.emplace_back(model);
        mode.width = static_cast<uint32_t>(size.width);
        mode.height = static_cast<uint32_t>(size.height);
    }
}

bool Screen::CanShow(ScreenSize size) {
    const std::optional<ScreenSize> room = m_FrontEnd.GetRoom();
    // Where the front end names no room, a usable size is enough.
    return size.IsUsable() && (!room || (size.width <= room->width && size.height <= room->height));
}

bool Screen::Save(const std::string& path) {
    return Save(m_Frame, path, EndsWithNoCase(path, ".tga") ? PictureFormat::Tga : PictureFormat::Png);
}

bool Screen::SaveThumbnail(const std::string& path) {
    constexpr int kHeight = 240;
    // Multiplying first keeps the ratio in whole numbers: 1920x1080 gives 240 * 1920 / 1080 = 426.
    // No quads are passed on, so the thumbnail holds the scene alone.
    const ScreenSize size{kHeight * m_Frame.size.width / m_Frame.size.height, kHeight};
    return Save({.size = size, .scene = m_Frame.scene}, path, PictureFormat::Tga);
}

bool Screen::Save(const Frame& frame, const std::string& path, PictureFormat format) {
    std::string reason = "the file cannot be written";
    // The front end reports a failure by false or by a HostError. Both end as a line in the log
    // and a false for the caller.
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
        // Changes the state only for the quads that follow: the mask itself is not round, the map
        // after it is, and so is the quad with restore_z.tga, which ends the state. The names can
        // be matched with '/' because FileOf has replaced the backslashes.
        masked = placed.file.ends_with("/map_mask.tga") || (masked && !placed.file.ends_with("/restore_z.tga"));
    }
    m_FrontEnd.Show(m_Frame);
}

/// A mode that cannot be shown leaves the screen as it is, and puts "r_resolution" back to say so.
void Screen::SetMode(uint32_t width, uint32_t height) {
    const ScreenSize size = {static_cast<int>(width), static_cast<int>(height)};
    if (CanShow(size)) return m_Renderer.SetScreenSize(width, height);

    const ScreenInfoRecord& shown = m_Renderer.screen;
    m_Log.Write(LogChannel::Warning,
                Format("Can't show %ux%u, and stays at %ux%u", width, height, shown.width, shown.height));
    m_Renderer.SetScreenSize(shown.width, shown.height);
}

void Screen::TakeScreenshot() {
    std::string path;
    // Takes the first free number, from shot0000.png on, so an earlier screenshot is not
    // overwritten.
    for (int number = 0; path.empty() || platform::Exists(path); ++number)
        path = va("screenshots/shot%04d.png", number);
    if (Save(path)) m_Log.Write(LogChannel::Print, "Wrote " + path);
}

void Screen::KeepPicture(const std::string& textureName) {
    const std::string file = "kept/" + textureName + ".tga";
    // Only a saved picture is entered, so after a failure FileOf goes on giving the file that it
    // gave before.
    if (Save(file)) m_KeptFiles[textureName] = file;
}

// A kept picture takes the place of the texture's own file. An unknown handle gives an empty name.
std::string Screen::FileOf(TextureHandle texture) const {
    const TextureEntry* const entry = m_Renderer.textures.Find(texture);
    if (!entry) return {};
    const auto kept = m_KeptFiles.find(entry->name);
    std::string file = kept != m_KeptFiles.end() ? kept->second : entry->file;
    std::ranges::replace(file, '\\', '/');
    return file;
}

}  // namespace host
