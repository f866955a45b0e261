/*
 * Stands in for a real renderer by keeping books: draw calls become records in a pending list,
 * which EndFrame moves to the last frame and hands to the display, if one is set. Calls that carry
 * no geometry mostly leave just a line in the call trace. The screen's size is shared with the
 * cvar "r_resolution", which SetScreenSize writes and ApplyVideoSettings reads back. A video is no
 * more than a flag and a running time that Advance moves on until its length is reached.
 */
#include "host/services/Renderer.h"

#include <cmath>
#include <utility>

#include "base/Text.h"
#include "host/services/CallTrace.h"
#include "host/services/Cvars.h"

namespace host {
namespace {

// The one name that SetFade gives out and under which the display keeps the picture, so both sides
// must go on using this constant.
constexpr char kFadePicture[] = "textures/system/last_frame";
constexpr uint32_t kRefreshRate = 60;
constexpr uint32_t kBitsPerPixel = 32;
// The first entry is also the size that the renderer starts with, and the order is that of the
// indices GetDisplayMode takes.
constexpr uint32_t kDisplaySizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}};

}  // namespace

// SetScreenSize writes a cvar, so the cvars that are passed in must be ready for use before a
// renderer is made.
Renderer::Renderer(IEngineCvars& cvars, CallTrace& trace) : m_Cvars(cvars), m_Trace(trace) {
    for (const auto& [width, height] : kDisplaySizes) {
        displayModes.push_back(
            {.width = width, .height = height, .refreshRate = kRefreshRate, .bitsPerPixel = kBitsPerPixel});
    }
    textures.Provide(kFadePicture);
    SetScreenSize(displayModes.front().width, displayModes.front().height);
}

// A size with a zero in it is ignored, which also keeps the division below from a zero height. The
// virtual height is fixed and the virtual width follows the aspect ratio, rounded to the nearest
// unit, but never drops below kVirtualScreenWidth: a screen narrower in proportion than the
// virtual one gets that width.
void Renderer::SetScreenSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) return;
    const float widthAtFullHeight = kVirtualScreenHeight * static_cast<float>(width) / static_cast<float>(height);
    screen.width = width;
    screen.height = height;
    screen.virtualWidth = static_cast<uint32_t>(std::lround(Max(widthAtFullHeight, kVirtualScreenWidth)));
    screen.virtualHeight = static_cast<uint32_t>(kVirtualScreenHeight);
    // Written back here so that the cvar names the size in use even when a display answered
    // SetMode with a different one.
    m_Cvars.SetInt("r_resolution", PackResolution(width, height));
}

// The view matrix stands on the left of the product, so a point is taken through the view first
// and the projection second. Both results are stored, since GetMatrix returns references to them;
// a reference kept by a caller shows the new camera after the next call.
void Renderer::SetCamera(const XMatrix& worldToView, const XMatrix& projection) {
    m_WorldToView = worldToView;
    m_WorldToScreen = worldToView * projection;
}

const XMatrix& Renderer::GetMatrix(CameraMatrix which) {
    return which == CameraMatrix::WorldToView ? m_WorldToView : m_WorldToScreen;
}

// Does not clear anything: a draw call made between EndFrame and the next BeginFrame still counts
// towards the coming frame.
void Renderer::BeginFrame() {
    m_Trace.Note("BeginFrame");
}

// After the swap m_Pending holds the frame before the last, which is why it is cleared then and
// not earlier. The display and onFrameEnd run last, so both find the frame count raised and an
// empty pending list, and what they draw belongs to the next frame.
void Renderer::EndFrame() {
    m_Trace.Note("EndFrame");
    std::swap(m_Pending, m_LastFrame);
    m_Pending.Clear();
    ++m_nFrames;
    if (display) display->Present(m_LastFrame);
    if (onFrameEnd) onFrameEnd();
}

void Renderer::SetStage(RenderStage stage) {
    m_Trace.Note("SetStage", stage);
}

void Renderer::PrepareMenuFrame(int32_t layer) {
    m_Trace.Note("PrepareMenuFrame", layer);
}

void Renderer::FlushSprites(int32_t group) {
    m_Trace.Note("FlushSprites", group);
}

void Renderer::Begin2D(bool clear, bool capture, int32_t layer) {
    m_Trace.Note("Begin2D", clear, capture, layer);
}

const DisplayModeRecord& Renderer::GetDisplayMode(int32_t index) {
    // Static because a reference is returned: an index below zero or past the end is answered with
    // this record, which outlives the call.
    static constexpr DisplayModeRecord kNoMode;
    return index >= 0 && index < GetDisplayModeCount() ? displayModes[static_cast<size_t>(index)] : kNoMode;
}

void Renderer::ApplyGamma() {
    const float gamma = m_Cvars.GetFloat("r_gamma");
    m_Trace.Note("ApplyGamma", gamma);
    if (display) display->SetGamma(gamma);
}

void Renderer::ApplyVideoSettings() {
    const auto packed = static_cast<uint32_t>(m_Cvars.GetInt("r_resolution"));
    // The width lies in the low 16 bits and the height in the high ones: 0x02D00500 gives 0x0500 =
    // 1280 by 0x02D0 = 720.
    const uint32_t width = packed & 0xffff;
    const uint32_t height = packed >> 16;
    m_Trace.Note("ApplyVideoSettings", width, height);
    if (width == 0 || height == 0) return;
    // With a display the size is not set here, because the display has the last word and reports
    // the size through SetScreenSize. Without one the request is taken as it is.
    if (display) {
        display->SetMode(width, height);
    } else {
        SetScreenSize(width, height);
    }
}

void Renderer::TakeScreenshot() {
    m_Trace.Note("TakeScreenshot");
    if (display) display->TakeScreenshot();
}

// Writes into the caller's buffer, which must have room for kFadeNameSize characters. The name is
// the same each time, so a later fade replaces the picture of an earlier one.
void Renderer::SetFade(char* pictureName) {
    m_Trace.Note("SetFade");
    CopyText({pictureName, kFadeNameSize}, kFadePicture);
    if (display) display->KeepPicture(kFadePicture);
}

// The flags and mip levels go into the trace alone; the table is asked by name.
TextureHandle Renderer::LoadTexture(const char* name, int32_t flags, int32_t mipLevels) {
    m_Trace.Note("LoadTexture", name, flags, mipLevels);
    return textures.Load(ViewOf(name));
}

void Renderer::ReleaseTexture(TextureHandle texture) {
    // The name is looked up before the release, while the table still has the entry for it.
    m_Trace.Note("ReleaseTexture", GetTextureName(texture));
    textures.Release(texture);
}

// The text belongs to the table's entry, so the pointer must not be kept beyond it. A handle that
// the table does not find gives null.
const char* Renderer::GetTextureName(TextureHandle texture) {
    const TextureEntry* entry = textures.Find(texture);
    return entry ? entry->name.c_str() : nullptr;
}

void Renderer::DrawQuad(TextureHandle texture, float centreX, float centreY, float width, float height, uint32_t color,
                        float rotation, QuadFlags flags, float left, float top, float right, float bottom, float depth,
                        float perspective, const uint32_t* rightColor) {
    RecordQuad(false, texture, centreX, centreY, width, height, color, rotation, flags, left, top, right, bottom, depth,
               perspective, rightColor);
}

void Renderer::DrawQuadOverlay(TextureHandle texture, float centreX, float centreY, float width, float height,
                               uint32_t color, float rotation, QuadFlags flags, float left, float top, float right,
                               float bottom, float depth, float perspective, const uint32_t* rightColor) {
    RecordQuad(true, texture, centreX, centreY, width, height, color, rotation, flags, left, top, right, bottom, depth,
               perspective, rightColor);
}

// Both kinds of quad go into one list, told apart by the first field, so the order in which they
// were drawn is kept across the two.
void Renderer::RecordQuad(bool overlay, TextureHandle texture, float centreX, float centreY, float width, float height,
                          uint32_t color, float rotation, QuadFlags flags, float left, float top, float right,
                          float bottom, float depth, float perspective, const uint32_t* rightColor) {
    if (!recording) return;
    // The values are matched to DrawnQuad's members by position, so a change to the order of its
    // members must be made here too.
    DrawnQuad& quad = m_Pending.quads.emplace_back(DrawnQuad{overlay,
                                                             texture,
                                                             {centreX, centreY},
                                                             {width, height},
                                                             color,
                                                             rotation,
                                                             flags,
                                                             {left, top, right, bottom},
                                                             depth,
                                                             perspective});
    // The color is copied now because the record is read at EndFrame or later, when the caller's
    // variable may be gone. Without a pointer the member keeps its default.
    if (rightColor) quad.rightColor = *rightColor;
}

void Renderer::DrawSprite(TextureHandle texture, const XVec3& position, float width, float height, uint32_t color,
                          float rotation, SpriteMode mode, float phase, int32_t flags, float uScale, float vScale) {
    const Sprite sprite{texture, position, {width, height}, color, rotation, mode, phase};
    if (recording) m_Pending.sprites.push_back({sprite, flags, {uScale, vScale}});
}

void Renderer::DrawLine(const XVec3& from, const XVec3& to, uint32_t color) {
    if (recording) m_Pending.lines.push_back({from, to, color});
}

void Renderer::DrawBox(const XBBox& box, uint32_t color, const XVec3* origin, const XEuler* angles) {
    // A missing origin or missing angles are recorded as default values, so that a reader of the
    // list has no null to handle.
    if (recording) m_Pending.boxes.push_back({box, color, origin ? *origin : XVec3(), angles ? *angles : XEuler()});
}

void Renderer::DrawSphere(const XVec3& centre, float radius, uint32_t color) {
    if (recording) m_Pending.spheres.push_back({centre, radius, color});
}

void Renderer::VideoOp34() {
    m_Trace.Note("VideoOp34");
}

// Starting a video while another plays restarts the time from zero and does not call onVideoEnd
// for the first one.
void Renderer::VideoOp33(const XString& pictureFile, const XString& soundFile) {
    m_Trace.Note("VideoOp33", pictureFile.View(), soundFile.View());
    m_bVideoPlaying = true;
    m_fVideoTime = 0.0f;
}

// With the default length of 3 seconds and steps of 0.5, the sixth call brings the time to 3.0 and
// ends the video. The time stays there afterwards, so the second test holds on later calls too,
// and EndVideo has to be harmless when nothing plays.
void Renderer::Advance(float seconds) {
    if (m_bVideoPlaying) m_fVideoTime += seconds;
    if (m_fVideoTime >= videoLength) EndVideo();
}

// The time is filled in whether or not a video plays; after the end it is the time that was
// reached.
bool Renderer::GetVideoState(float& time) {
    time = m_fVideoTime;
    return m_bVideoPlaying;
}

void Renderer::StopVideo() {
    m_Trace.Note("StopVideo");
    EndVideo();
}

void Renderer::EndVideo() {
    // The flag is cleared before the callback runs, so the callback comes once per ending, may
    // call StopVideo without recursion, and may start another video that then keeps playing.
    if (std::exchange(m_bVideoPlaying, false) && onVideoEnd) onVideoEnd();
}

}  // namespace host
