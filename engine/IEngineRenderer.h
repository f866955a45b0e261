#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/Flags.h"
#include "engine/Handles.h"
#include "engine/RenderRecords.h"

struct XBBox;
struct XEuler;
struct XMatrix;

enum class QuadFlag : uint32_t {
    Unfiltered = 0x1,  ///< Texels are not smoothed.
    Pixels = 0x2,      ///< Placed in pixels from the top left corner, not on the virtual screen.
    Distort = 0x8,     ///< The texture bends the picture behind it.
};
KAVLO_FLAGS(QuadFlag);
using QuadFlags = Flags<QuadFlag>;

enum class SpriteMode : int32_t {
    Plain = 0,
    Animated = 4,  ///< The texture is a sheet of frames, of which the phase picks one.
    Distort = 8,   ///< Heat haze.
};

/// The camera's matrices, both for row vectors.
enum class CameraMatrix : int32_t { WorldToScreen = 0, WorldToView = 1 };

/// The engine's renderer. Whatever is drawn lasts one frame; colours are 0xAARRGGBB. Quads and sprites may arrive
/// before BeginFrame and keep their order. Draw.h has the calls with many arguments in a form fit to read.
class IEngineRenderer {
public:
    /// The room for the name that SetFade writes, its terminator included.
    static constexpr int32_t kFadeNameSize = XPathString::kMaxLength + 1;

    static constexpr int32_t kAllSprites = -1;

    // The frame.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    /// Discards nothing that was drawn; the toolkit calls it between batches of quads.
    virtual void SetStage(RenderStage stage) = 0;
    /// Readies the frame's picture for what is laid over the view.
    virtual void PrepareMenuFrame(int32_t layer = 0) = 0;
    virtual void FlushSprites(int32_t group = kAllSprites) = 0;
    /// Marks the point, after the view and before the HUD, at which the picture of a saved game is taken.
    virtual void Begin2D(bool clear, bool capture, int32_t layer) = 0;
    virtual const XMatrix& GetMatrix(CameraMatrix which) = 0;

    // The display.
    virtual void GetScreenInfo(ScreenInfoRecord& info) = 0;
    virtual int32_t GetDisplayModeCount() = 0;
    /// Each index has a record of its own, which stays as it is.
    virtual const DisplayModeRecord& GetDisplayMode(int32_t index) = 0;
    /// Take up the current "r_gamma", and the current video variables.
    virtual void ApplyGamma() = 0;
    virtual void ApplyVideoSettings() = 0;
    virtual void TakeScreenshot() = 0;
    /// Keeps a picture of the current frame to fade from, and writes the name that LoadTexture finds it by into the
    /// buffer, which holds kFadeNameSize characters: the text of a path.
    virtual void SetFade(char* pictureName) = 0;

    // Textures. Each load that succeeds counts as a reference; see Texture.
    /// The name needs no extension. kNoHandle when the texture cannot be loaded. This host never gives 0, but an engine
    /// may answer 0 for a failure, and the toolkit's images allow for that.
    virtual TextureHandle LoadTexture(const char* name, int32_t flags = 0, int32_t mipLevels = -1) = 0;
    /// kNoHandle is accepted.
    virtual void ReleaseTexture(TextureHandle texture) = 0;
    /// Null when the handle is no texture's.
    virtual const char* GetTextureName(TextureHandle texture) = 0;

    // Quads and sprites; Quad and Sprite describe the arguments.
    /// A quad that acts on the picture of the view: fades, tints, flares and frames.
    virtual void DrawQuad(TextureHandle texture, float centreX, float centreY, float width, float height,
                          uint32_t color, float rotation, QuadFlags flags, float left, float top, float right,
                          float bottom, float depth, float perspective, const uint32_t* rightColor) = 0;
    /// A quad of the interface, blended over the view by its alpha.
    virtual void DrawQuadOverlay(TextureHandle texture, float centreX, float centreY, float width, float height,
                                 uint32_t color, float rotation, QuadFlags flags, float left, float top, float right,
                                 float bottom, float depth, float perspective, const uint32_t* rightColor) = 0;
    /// A picture in the world that faces the camera.
    virtual void DrawSprite(TextureHandle texture, const XVec3& position, float width, float height, uint32_t color,
                            float rotation, SpriteMode mode, float phase, int32_t flags, float uScale,
                            float vScale) = 0;

    // Wire shapes in the world, for debugging.
    virtual void DrawLine(const XVec3& from, const XVec3& to, uint32_t color) = 0;
    virtual void DrawBox(const XBBox& box, uint32_t color, const XVec3* origin = nullptr,
                         const XEuler* angles = nullptr) = 0;
    virtual void DrawSphere(const XVec3& centre, float radius, uint32_t color) = 0;

    // Full-screen video. VideoOp33 and VideoOp34 are the engine's slots of those numbers; the slots before them hold
    // their positions.
    /// True while the video plays; `time` receives its clock, in seconds.
    virtual bool GetVideoState(float& time) = 0;
    virtual void StopVideo() = 0;
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    /// Opens a video: the file of its pictures and that of its sound. VideoOp34 comes first.
    virtual void VideoOp33(const XString& pictureFile, const XString& soundFile) = 0;
    /// Readies the renderer for a video.
    virtual void VideoOp34() = 0;

protected:
    ~IEngineRenderer() = default;
};
