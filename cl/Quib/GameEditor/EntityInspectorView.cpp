// The entity inspector's work in the game view: picking, dragging and the boxes drawn over the scene.

#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/FlatButton.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"
#include "cl/Quib/GameEditor/EntityInspectorForm.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/game/CClEntManager.h"
#include "engine/ICollision.h"
#include "engine/IEngineRenderer.h"
#include "engine/XViewer.h"

namespace {

/// Of a mouse event's buttons, only these tell what a drag does.
constexpr uint32_t kDragButtonBits = 0x1f;
constexpr uint32_t kLeftAlone = 0x1;
constexpr uint32_t kRightAlone = 0x2;
constexpr uint32_t kLeftAndRight = 0x3;
constexpr uint32_t kPickLineColor = 0xffffffff;

// The other bits have to go before callers compare for equality: 0x21 becomes 0x1 and still counts
// as the left button alone, while 0x3 stays a case of its own.
uint32_t DragButtons(const CMouseEvent& event) {
    return event.butons.Bits() & kDragButtonBits;
}

// A missing button counts as up, so its drag mode cannot start, and a missing axis button keeps
// that axis locked in GetDragDelta.
bool IsDown(const CFlatButton* button) {
    return button && button->Is(ControlState::selected);
}

/// The camera's axis in world space: a column of the view matrix's rotation.
XVec3 ViewAxis(const XMatrix& view, int column) {
    return {view.At(0, column), view.At(1, column), view.At(2, column)};
}

// In an inverted view matrix, rows 0 to 2 are the camera's axes in the world and row 3 is the
// eye's position.
XVec3 MatrixRow(const XMatrix& matrix, int row) {
    return {matrix.At(row, 0), matrix.At(row, 1), matrix.At(row, 2)};
}

}  // namespace

bool ScreenPointToRay(XVec3& direction, const XViewer& viewer, TPoint2D point, TPoint2D screenSize, XVec3* origin) {
    const float xScale = viewer.projection.At(0, 0);
    const float yScale = viewer.projection.At(1, 1);
    // Before the first frame the projection is still empty, and dividing by it would aim the ray nowhere.
    if (screenSize.x == 0 || screenSize.y == 0 || xScale == 0.0f || yScale == 0.0f) return false;
    // Pixels are mapped to -1 to 1, with y turned over, and divided by the projection's scale to
    // give a slope. On an 800 by 600 screen the point (600, 300) gives 2 * 600 / 800 - 1 = 0.5 for
    // x and 0 for y, before that division.
    const float nx = (2.0f * static_cast<float>(point.x) / static_cast<float>(screenSize.x) - 1.0f) / xScale;
    const float ny = (1.0f - 2.0f * static_cast<float>(point.y) / static_cast<float>(screenSize.y)) / yScale;
    XMatrix eye = viewer.view;
    eye.Invert();
    // The forward row has weight 1, so a multiple of the direction is a depth along the view;
    // towards the screen's edges the ray itself is longer.
    direction = MatrixRow(eye, 0) * nx + MatrixRow(eye, 1) * ny + MatrixRow(eye, 2);
    if (origin) *origin = MatrixRow(eye, 3);
    return true;
}

void CEntityInspectorForm::OnViewMouseDown(CMouseEvent* event) {
    if (!event) return;
    // Taken before the button check, so that the first GetDragDelta of a drag measures from the
    // press and not from where an earlier drag ended.
    m_LastMousePos = event->coords;
    if (DragButtons(*event) != kLeftAlone) return;
    // The first pressed button in this order decides, and the mode then holds until EndDrag or
    // another press changes it.
    if (IsDown(bt_camera)) {
        m_DragMode = kMovePlayer;
    } else if (IsDown(bt_move)) {
        m_DragMode = kMoveEntity;
    } else if (IsDown(bt_scale)) {
        m_DragMode = kScaleEntity;
    } else if (IsDown(bt_select)) {
        // Picking starts no drag, and a click on nothing keeps the present selection.
        if (WorldEntity* entity = PickEntity()) SelectEntity(entity, false);
    } else {
        m_DragMode = kNoDrag;
    }
}

void CEntityInspectorForm::OnViewMouseMove(CMouseEvent* event) {
    switch (m_DragMode) {
        case kNoDrag:
            UpdateHover();
            break;
        case kMovePlayer:
            MovePlayer(event);
            break;
        case kMoveEntity:
            MoveSelected(event);
            break;
        case kScaleEntity:
            ScaleSelected(event);
            break;
    }
}

void CEntityInspectorForm::OnViewMouseWheel(CMouseEvent* event) {
    if (IsDown(bt_camera)) MovePlayer(event);
}

XVec3 CEntityInspectorForm::GetDragDelta(const CMouseEvent* event) {
    if (!event || !g_pGame) return {};
    const TPoint2D moved = event->coords - m_LastMousePos;
    // Each call uses up the movement since the last one, so a drag adds up small steps. It must be
    // called once per event; a second call would return zero.
    m_LastMousePos = event->coords;
    const float dx = kUnitsPerPixel * static_cast<float>(moved.x);
    const float dy = kUnitsPerPixel * static_cast<float>(moved.y);

    const XMatrix& view = g_pGame->GetViewer().view;
    const XVec3 right = ViewAxis(view, 0);
    const XVec3 up = ViewAxis(view, 1);
    const XVec3 forward = ViewAxis(view, 2);
    // Screen y grows downwards; with the right button, moving the mouse up pushes along the view.
    XVec3 delta;
    switch (DragButtons(*event)) {
        case kLeftAlone:
            // With the left button, 3 pixels right and 2 down give dx = 30 and dy = 20, so the
            // result is 30 units along the camera's right and 20 against its up.
            delta = right * dx - up * dy;
            break;
        case kRightAlone:
            delta = right * dx - forward * dy;
            break;
        case kLeftAndRight:
            delta = forward * dx - up * dy;
            break;
        default:
            return {};
    }
    // The locks work on world axes, after the camera's axes have been combined. With no axis
    // button pressed the whole delta is zero and nothing moves.
    if (!IsDown(bt_axis_x)) delta.x = 0.0f;
    if (!IsDown(bt_axis_y)) delta.y = 0.0f;
    if (!IsDown(bt_axis_z)) delta.z = 0.0f;
    return delta;
}

void CEntityInspectorForm::MovePlayer(const CMouseEvent* event) {
    IGameWorld* world = CurrentWorld();
    WorldEntity* player = world ? world->FindEntityByName(kLocalPlayerName, nullptr) : nullptr;
    if (!player) return;
    XVec3 origin;
    XVec3 angles;
    // The angles are read only to be handed back to TeleportEntity, so that the move leaves the
    // player's view direction alone.
    world->GetEntityPlacement(player, &origin, &angles, nullptr);
    const XVec3 delta = GetDragDelta(event);
    if (delta == XVec3{}) return;
    world->TeleportEntity(player, origin + delta, angles);
}

void CEntityInspectorForm::MoveSelected(const CMouseEvent* event) {
    if (!m_Info.entity) return;
    const XVec3 delta = GetDragDelta(event);
    // The record's box is in world space, so it has to move together with the origin;
    // StoreEntityInfo then centres it for the entity.
    m_Info.bbox.min += delta;
    m_Info.bbox.max += delta;
    m_Info.origin += delta;
    StoreEntityInfo();
}

void CEntityInspectorForm::ScaleSelected(const CMouseEvent* event) {
    if (!m_Info.entity) return;
    const XVec3 delta = GetDragDelta(event);
    // Both corners move apart, so the centre stays and the size changes by twice the delta: with a
    // delta of 10 in x, a box from -20 to 20 becomes -30 to 30.
    m_Info.bbox.min -= delta;
    m_Info.bbox.max += delta;
    StoreEntityInfo();
}

void CEntityInspectorForm::UpdateHover() {
    IGameWorld* world = CurrentWorld();
    WorldEntity* entity = world ? PickEntity() : nullptr;
    // The flag keeps Draw from showing the box of an entity that the pointer has left.
    SetFlag(kHoverValid, entity != nullptr);
    if (!entity) {
        SetStatusText("no entity");
        return;
    }
    world->GetEntityBox(entity, &m_HoverBox);
    SetStatusText(DescribeEntity(entity).c_str());
}

TSmartStr CEntityInspectorForm::DescribeEntity(WorldEntity* entity) {
    IGameWorld* world = CurrentWorld();
    if (!world) return {};
    const char* typeName = WorldText(world->GetEntityTypeName(world->GetEntityType(entity)));
    const char* name = WorldText(world->GetEntityName(entity));
    return TSmartStr(Format("Entity [%p] [%s]\"%s\"", static_cast<const void*>(entity), typeName, name));
}

WorldEntity* CEntityInspectorForm::PickEntity() {
    IGameWorld* world = CurrentWorld();
    GameInterface* game = gm->GetGameInterface();
    const CDornaDeskTop* desktop = GetDornaDeskTop();
    if (!world || !game || !game->pCollision || !desktop || !g_pGame) return nullptr;
    const TPoint2D pointer = GetRendererWrapper()->GetMousePointer()->GetMousePos();
    XVec3 direction;
    if (!ScreenPointToRay(direction, g_pGame->GetViewer(), pointer, desktop->size)) return nullptr;

    // The direction comes from the pointer's place on the desktop, but the trace starts at the
    // game's view origin.
    const XVec3 start = g_pGame->GetViewOrigin();
    const XVec3 end = start + direction * kPickDistance;
    gm->pRenderer->DrawLine(start, end, kPickLineColor);
    // The player is looked up at each pick, since a level change replaces it.
    WorldEntity* player = world->FindEntityByName(kLocalPlayerName, nullptr);
    const int32_t ignored = world->GetEntityId(player);
    TraceResult result;
    // The pick sweeps a box of 20 units a side instead of a thin line, so a near miss still finds
    // a small entity. The player is left out, or a trace starting at the view could end at him.
    game->pCollision->Trace(&result, player ? &ignored : nullptr, start, end, GetPickBox(), TraceMask::Everything,
                            false, false);
    return result.entity == kNoEntity ? nullptr : world->FindEntityById(result.entity);
}

void CEntityInspectorForm::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    IGameWorld* world = CurrentWorld();
    if (m_Info.entity) {
        if (world && chb_debug_info && chb_debug_info->IsChecked()) world->DrawEntityDebugInfo(m_Info.entity);
        // This is the record's box, not one asked from the world, so it follows a drag as soon as
        // the record changes.
        gm->pRenderer->DrawBox(m_Info.bbox, renderer.GetBlinkColor());
    }
    if (Has(kHoverValid)) gm->pRenderer->DrawBox(m_HoverBox, renderer.GetBlinkColor());
    CBaseForm::Draw(origin, clip, renderer);
}
