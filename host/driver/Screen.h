#pragma once

#include "host/driver/IFrontEnd.h"
#include "host/services/Names.h"
#include "host/services/Renderer.h"

namespace host {

class Log;

/// The renderer's display: it turns what a frame has recorded into a Frame, which it keeps until the next one.
class Screen final : public IDisplay {
public:
    Screen(Renderer& renderer, const Scene& scene, Log& log, IFrontEnd& frontEnd, ScreenSize size);
    ~Screen() { m_Renderer.display = nullptr; }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const Frame& GetFrame() const { return m_Frame; }
    /// Writes the last frame as a TGA file when the name says so, otherwise as a PNG file, and says in the log why when
    /// it cannot.
    bool Save(const std::string& path);
    /// The view alone, small and without the interface, as a TGA file whatever the name.
    bool SaveThumbnail(const std::string& path);
    /// The pictures of files that the front end holds for painting.
    size_t CountPictures() const { return m_FrontEnd.CountPictures(); }

    void Present(const DrawList& drawn) override;
    void SetMode(uint32_t width, uint32_t height) override;
    void SetGamma(float gamma) override { m_Frame.gamma = gamma; }
    void TakeScreenshot() override;
    void KeepPicture(const std::string& textureName) override;

private:
    void OfferModes();
    /// Whether the display has room for a picture of that size.
    bool CanShow(ScreenSize size);
    bool Save(const Frame& frame, const std::string& path, PictureFormat format);
    std::string FileOf(TextureHandle texture) const;

    Renderer& m_Renderer;
    const Scene& m_Scene;
    Log& m_Log;
    IFrontEnd& m_FrontEnd;
    Frame m_Frame;
    NameMap<std::string> m_KeptFiles;  ///< By texture name.
};

}  // namespace host
