/*
 * Draws a round compass in layers: the masked map window, the arrow and the turning dial, then the
 * marks and, in sonar mode, the ring and its noise. Draw works out the size, centre and heading
 * once and hands them to the helpers, so the layers agree within a frame. The renderer is left in
 * a masked state between the mask and the restore quad, which makes the order of those calls
 * matter. The sweep of the sonar is derived from the game timer alone and needs no state of its
 * own.
 */
#include "cl/hud/instruments/CHUDCompas.h"

#include <cmath>

#include "base/Format.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/hud/ElementDesc.h"
#include "cl/hud/IHudWorld.h"
#include "cl/hud/ScreenPixels.h"

namespace {

constexpr float kSweepTime = 2.0f;   // seconds
constexpr float kNoiseSize = 64.0f;  // pixels

Texture LoadPicture(const char* name) {
    return Texture(va("textures/ui/compas/%s", name));
}

}  // namespace

struct CHUDCompas::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        AddSizeKeywords(table, size);
        table.Optional("mapwidth", markArea.x);
        table.Optional("mapheight", markArea.y);
    }

    XVec2 size{};
    XVec2 markArea{};
};

std::unique_ptr<ElementDesc> CHUDCompas::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDCompas::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_size = own.size;
    m_markArea = own.markArea;
    // Designated initialisers must follow the order of the members, so a new picture has to take
    // the same place here and in the struct.
    m_textures = {
        .dial = LoadPicture("compas"),
        .arrow = LoadPicture("compas_arrow"),
        .target = LoadPicture("compas_mark_target"),
        .targetBelow = LoadPicture("compas_mark_target_low"),
        .targetAbove = LoadPicture("compas_mark_target_hi"),
        .targetOut = LoadPicture("compas_mark_target_out"),
        .waypoint = LoadPicture("compas_mark_target"),
        .plane = LoadPicture("compas_plane"),
        .planeOut = LoadPicture("compas_plane_out"),
        .unit = LoadPicture("compas_mark_unit"),
        .mapMask = LoadPicture("map_mask"),
        .restore = LoadPicture("restore_z"),
        .torpedo = LoadPicture("torpedo_mark"),
        .sonarDial = LoadPicture("sonar"),
        .sonarArrow = LoadPicture("sonar_arrow"),
        .sonarRing = LoadPicture("sonar_ring"),
        .sonarNoise = LoadPicture("sonar_noise"),
    };
}

XVec2 CHUDCompas::GetSize() const {
    // Only the height is scaled. It stays as loaded when the screen's virtual height equals the
    // constant, and is halved when that height is twice as large.
    return {m_size.x, m_size.y * kVirtualScreenHeight / static_cast<float>(GetScreenInfo().virtualHeight)};
}

float CHUDCompas::GetSweep() {
    // The fraction of the current sweep: at 3 seconds the quotient is 1.5, so the ring is half
    // spread. It falls back to 0 every 2 seconds.
    return std::fmod(g_pTimer->GetTime() / kSweepTime, 1.0f);
}

void CHUDCompas::Draw() {
    if (cl_hud_compas->intValue == 0 || !IsVisible()) return;

    const XVec2 size = GetSize();
    const XVec2 position = GetPosition();
    const XVec2 centre = position + size / 2;
    // Without a world the dial is still drawn, unturned.
    const float heading = g_pHudWorld ? ToRadians(g_pHudWorld->GetHeading()) : 0.0f;
    DrawDial(centre, size, heading);
    // Centres the area of the marks in the dial: a size of 200 and an area of 160 put its corner
    // 20 in from the position.
    DrawMarks(position + (size - m_markArea) / 2, heading);
    if (m_sonar) DrawSonar(centre, size);
}

void CHUDCompas::DrawDial(XVec2 centre, XVec2 size, float heading) const {
    const Texture& dial = m_sonar ? m_textures.sonarDial : m_textures.dial;
    const Texture& arrow = m_sonar ? m_textures.sonarArrow : m_textures.arrow;
    if (!dial.IsLoaded()) return;

    // The map goes at the bottom and the dial on top. The arrow gets no rotation, so it stays
    // fixed on the screen while the map and the dial turn. Without a dial picture none of the
    // three is drawn.
    DrawMapWindow(centre, size, heading);
    if (arrow.IsLoaded()) DrawOverlay({.texture = arrow, .centre = centre, .size = size, .color = color});
    DrawOverlay({.texture = dial, .centre = centre, .size = size, .color = color, .rotation = heading});
}

/// The mask confines what is drawn after it to its shape.
void CHUDCompas::DrawMapWindow(XVec2 centre, XVec2 size, float heading) const {
    if (!m_textures.mapMask.IsLoaded() || m_map.texture == kNoHandle) return;
    // A layer of no size would hand the renderer an endless texture window.
    if (m_map.scale.x == 0.0f || m_map.scale.y == 0.0f) return;

    // Half the extent of the window, in texture coordinates. A size of 100 and a scale of 400 give
    // 0.25, so a viewer at 0.5 sees 0.25 to 0.75.
    const XVec2 reach = {size.x / m_map.scale.x, size.y / m_map.scale.y};
    const XVec2 from = m_map.viewer - reach;
    const XVec2 to = m_map.viewer + reach;
    // From here on the function must reach DrawRestore, or later drawing would stay confined to
    // the mask. The early returns therefore stand before this line.
    DrawOverlay({.texture = m_textures.mapMask, .centre = centre, .size = size, .rotation = heading});
    DrawOverlay({.texture = m_map.texture,
                 .centre = centre,
                 .size = size,
                 .rotation = heading - m_map.rotation,
                 .window = {from.x, from.y, to.x, to.y}});
    DrawRestore(centre);
}

void CHUDCompas::DrawSonar(XVec2 centre, XVec2 size) const {
    // Makes the noise repeat by screen pixels and not stretch with the dial: 128 pixels across
    // hold 2 repeats.
    const XVec2 repeats = ToScreenPixels(size) / kNoiseSize;
    // The ring grows to the area of the marks, not to the full size of the dial.
    DrawOverlay({.texture = m_textures.sonarRing, .centre = centre, .size = m_markArea * GetSweep()});
    DrawOverlay({.texture = m_textures.sonarNoise,
                 .centre = centre,
                 .size = size,
                 .window = {.right = repeats.x, .bottom = repeats.y}});
    DrawRestore(centre);
}

/// This quad shows nothing; its texture tells the renderer that the mask is over.
void CHUDCompas::DrawRestore(XVec2 centre) const {
    DrawOverlay({.texture = m_textures.restore, .centre = centre, .size = {}});
}
