#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/XMatrix.h"
#include "engine/IEngineRenderer.h"
#include "host/services/DrawList.h"
#include "host/services/TextureTable.h"

class IEngineCvars;

namespace host {

class CallTrace;

/// What turns the renderer's records into a picture.
class IDisplay {
public:
    /// At EndFrame.
    virtual void Present(const DrawList& frame) = 0;
    /// "r_resolution" was applied. The display answers with Renderer::SetScreenSize: with that size, or with the one
    /// that it keeps when it cannot show that one.
    virtual void SetMode(uint32_t width, uint32_t height) = 0;
    /// "r_gamma" was applied.
    virtual void SetGamma(float gamma) = 0;
    virtual void TakeScreenshot() = 0;
    /// Keeps the last frame's picture as the texture of this name.
    virtual void KeepPicture(const std::string& textureName) = 0;

protected:
    ~IDisplay() = default;
};

/// A renderer that draws nothing: it records each frame's calls and hands them to the display, if there is one.
class Renderer final : public IEngineRenderer {
public:
    Renderer(IEngineCvars& cvars, CallTrace& trace);

    /// What was drawn since the last EndFrame, and what that EndFrame ended.
    DrawList& GetPending() { return m_Pending; }
    const DrawList& GetLastFrame() const { return m_LastFrame; }
    int64_t GetFrameCount() const { return m_nFrames; }

    /// In pixels. Also sets "r_resolution" and the virtual screen's size.
    void SetScreenSize(uint32_t width, uint32_t height);
    /// For the scene: what GetMatrix answers from now on.
    void SetCamera(const XMatrix& worldToView, const XMatrix& projection);
    /// Lets a video play on.
    void Advance(float seconds);

    void BeginFrame() override;
    void EndFrame() override;
    void SetStage(RenderStage stage) override;
    void PrepareMenuFrame(int32_t layer = 0) override;
    void FlushSprites(int32_t group = kAllSprites) override;
    void Begin2D(bool clear, bool capture, int32_t layer) override;
    const XMatrix& GetMatrix(CameraMatrix which) override;

    void GetScreenInfo(ScreenInfoRecord& info) override {
        info = screen;
        ++screenQueries;
    }
    int32_t GetDisplayModeCount() override { return static_cast<int32_t>(displayModes.size()); }
    const DisplayModeRecord& GetDisplayMode(int32_t index) override;
    void ApplyGamma() override;
    void ApplyVideoSettings() override;
    void TakeScreenshot() override;
    void SetFade(char* pictureName) override;

    TextureHandle LoadTexture(const char* name, int32_t flags = 0, int32_t mipLevels = -1) override;
    void ReleaseTexture(TextureHandle texture) override;
    const char* GetTextureName(TextureHandle texture) override;

    void DrawQuad(TextureHandle texture, float centreX, float centreY, float width, float height, uint32_t color,
                  float rotation, QuadFlags flags, float left, float top, float right, float bottom, float depth,
                  float perspective, const uint32_t* rightColor) override;
    void DrawQuadOverlay(TextureHandle texture, float centreX, float centreY, float width, float height, uint32_t color,
                         float rotation, QuadFlags flags, float left, float top, float right, float bottom, float depth,
                         float perspective, const uint32_t* rightColor) override;
    void DrawSprite(TextureHandle texture, const XVec3& position, float width, float height, uint32_t color,
                    float rotation, SpriteMode mode, float phase, int32_t flags, float uScale, float vScale) override;
    void DrawLine(const XVec3& from, const XVec3& to, uint32_t color) override;
    void DrawBox(const XBBox& box, uint32_t color, const XVec3* origin = nullptr,
                 const XEuler* angles = nullptr) override;
    void DrawSphere(const XVec3& centre, float radius, uint32_t color) override;

    void VideoOp34() override;
    void VideoOp33(const XString& pictureFile, const XString& soundFile) override;
    bool GetVideoState(float& time) override;
    void StopVideo() override;

    TextureTable textures;
    ScreenInfoRecord screen;
    /// How often GetScreenInfo has answered, since it is left out of the call trace.
    int64_t screenQueries = 0;
    std::vector<DisplayModeRecord> displayModes;
    IDisplay* display = nullptr;
    /// Called at EndFrame, after the display.
    std::function<void()> onFrameEnd;
    /// Called once a video has played to its end or has been stopped.
    std::function<void()> onVideoEnd;
    /// Off, the draw calls are dropped: for benchmarks.
    bool recording = true;
    /// How long any video plays, in seconds.
    float videoLength = 3.0f;

private:
    void RecordQuad(bool overlay, TextureHandle texture, float centreX, float centreY, float width, float height,
                    uint32_t color, float rotation, QuadFlags flags, float left, float top, float right, float bottom,
                    float depth, float perspective, const uint32_t* rightColor);
    void EndVideo();

    IEngineCvars& m_Cvars;
    CallTrace& m_Trace;
    DrawList m_Pending;
    DrawList m_LastFrame;
    int64_t m_nFrames = 0;
    XMatrix m_WorldToView;
    XMatrix m_WorldToScreen;
    bool m_bVideoPlaying = false;
    float m_fVideoTime = 0.0f;
};

}  // namespace host
