#pragma once

#include "Quib/Forms/BaseForm.h"
#include "base/XBBox.h"
#include "base/XVec3.h"
#include "cl/Quib/GameEditor/EntityInfo.h"

class CCheckBox;
class CComboBox;
class CEntEditorViewedFromEditor;
class CFlatButton;
class CImageButton;
class CLabel;
class CPropsTreeView;
class CRollUpControl;
class CSpinEdit64;
class CStatusBar;
class IGameWorld;
class XViewer;

/// The game editor's entity tool. It finds an entity by name, ID or UID or by a click in the game view, shows the
/// selected entity's fields in a property grid and writes edits back to the world, creates and destroys the editor's
/// entities, and drags entities and the player through the game view, whose mouse input the main form passes on.
/// The world keeps the entities; the form keeps one record of the selected one.
class CEntityInspectorForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CEntityInspectorForm);

    /// What a drag in the game view does.
    enum DragMode : int32_t { kNoDrag = 0, kMovePlayer = 1, kMoveEntity = 3, kScaleEntity = 4 };

    static constexpr float kUnitsPerPixel = 10.0f;
    static constexpr float kPickDistance = 100000.0f;

    ~CEntityInspectorForm() override;
    int InitInstance() override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    /// The one way the selection changes. With `goTo`, the player is taken to the entity.
    void SelectEntity(WorldEntity* entity, bool goTo);
    WorldEntity* GetSelectedEntity() const { return m_Info.entity; }
    EntityInfoRecord& GetInfo() { return m_Info; }
    /// Null for an entity whose type has no struct.
    const char* GetInfoClassName(WorldEntity* entity);
    // The record's copying (EntityInfo.cpp). A null record is the form's own; a record of no entity is left alone.

    /// Copies the entity's fields into the record.
    void LoadEntityInfo(EntityInfoRecord* record = nullptr);
    /// Copies the record into the entity, with the box first centred on the origin.
    void StoreEntityInfo(EntityInfoRecord* record = nullptr);
    int DestroyEntity(WorldEntity* entity);
    void SetStatusText(const char* text);
    void ShowError(const char* text);

    // The game view (EntityInspectorView.cpp).

    void OnViewMouseDown(CMouseEvent* event);
    void OnViewMouseMove(CMouseEvent* event);
    void OnViewMouseWheel(CMouseEvent* event);
    /// The mouse button was released.
    void EndDrag() { m_DragMode = kNoDrag; }
    DragMode GetDragMode() const { return m_DragMode; }
    /// The entity under the mouse pointer, or null.
    WorldEntity* PickEntity();
    XVec3 GetDragDelta(const CMouseEvent* event);
    void MovePlayer(const CMouseEvent* event);
    void MoveSelected(const CMouseEvent* event);
    void ScaleSelected(const CMouseEvent* event);
    void UpdateHover();
    TSmartStr DescribeEntity(WorldEntity* entity);
    static XBBox GetPickBox() { return {{-10.0f, -10.0f, -10.0f}, {10.0f, 10.0f, 10.0f}}; }

    // The handlers of the controls.

    void FillEntityList();
    void FillEntityTypes();
    void FindByName();
    void FindById();
    void FindByUid();
    void OnApply();
    void OnReset();
    void OnCreateEntity();
    int OnDestroyEntity();
    void OnEditViewedFrom();
    void OnEditorModeChanged();
    void OnMapLoading();

    WeakRef<CRollUpControl> ru_select;
    WeakRef<CLabel> lb_entities;
    WeakRef<CComboBox> cb_name;
    WeakRef<CImageButton> bt_find_by_name;
    WeakRef<CLabel> lb_id;
    WeakRef<CSpinEdit64> se_id;
    WeakRef<CImageButton> bt_find_by_id;
    WeakRef<CLabel> lb_uid;
    WeakRef<CSpinEdit64> se_uid;
    WeakRef<CImageButton> bt_find_by_uid;
    WeakRef<CCheckBox> chb_debug_info;
    WeakRef<CImageButton> bt_reset;
    WeakRef<CImageButton> bt_apply;
    WeakRef<CRollUpControl> ru_inspector;
    WeakRef<CPropsTreeView> props;
    WeakRef<CRollUpControl> ru_create;
    WeakRef<CLabel> lb_entity_type;
    WeakRef<CComboBox> cb_type;
    WeakRef<CImageButton> bt_create;
    WeakRef<CImageButton> bt_destroy;
    WeakRef<CImageButton> bt_edit_viewed_from;
    WeakRef<CRollUpControl> ru_orientation;
    WeakRef<CFlatButton> bt_select;
    WeakRef<CFlatButton> bt_move;
    WeakRef<CFlatButton> bt_scale;
    WeakRef<CFlatButton> bt_rotate;
    WeakRef<CFlatButton> bt_camera;
    WeakRef<CFlatButton> bt_axis_x;
    WeakRef<CFlatButton> bt_axis_y;
    WeakRef<CFlatButton> bt_axis_z;
    WeakRef<CRollUpControl> ru_options;
    WeakRef<CCheckBox> chb_edit_existing;
    WeakRef<CCheckBox> chb_skip_unnamed;
    WeakRef<CLabel> lb_editor_mode;
    WeakRef<CComboBox> cb_mode;
    WeakRef<CStatusBar> status_bar;
    WeakRef<CEntEditorViewedFromEditor> viewed_from_editor;

private:
    bool CreateSelectPanel();
    bool CreateCreatePanel();
    bool CreateOrientationPanel();
    bool CreateOptionsPanel();
    bool CreateInspectorPanel();
    CRollUpControl* CreateRollUp(const char* title, int height, TAlign side);
    void ShowSelectionInGrid();
    /// Of a selection change in progress, and of a valid hover box.
    enum Flag : uint32_t { kSelecting = 0x2, kHoverValid = 0x4 };
    bool Has(Flag flag) const { return (m_nFlags & flag) != 0; }
    void SetFlag(Flag flag, bool on) { m_nFlags = on ? m_nFlags | flag : m_nFlags & ~flag; }

    DragMode m_DragMode = kNoDrag;
    uint32_t m_nFlags = 0;
    EntityInfoRecord m_Info;
    XBBox m_HoverBox;
    TPoint2D m_LastMousePos;
};

/// The direction of the ray from the eye through a point of a screen of that size, not normalised, and where the eye
/// is. False, and nothing written, before the first frame has set the projection, or for an empty screen.
bool ScreenPointToRay(XVec3& direction, const XViewer& viewer, TPoint2D point, TPoint2D screenSize,
                      XVec3* origin = nullptr);
