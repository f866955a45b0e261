#pragma once

#include <array>

#include "Quib/Forms/BaseForm.h"
#include "engine/IGameWorld.h"

class CImageButton;
class CTreeView;

/// The dialog for the two room lists of one entity: the rooms it is viewed from and those it is located in. It shows
/// every named room of the level as a row with a check box, checks the rooms of the shown list, and writes the checks
/// back to the world, which keeps the lists.
class CEntEditorViewedFromEditor : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CEntEditorViewedFromEditor);

    int InitInstance() override;

    /// Builds the rows from the level that is loaded now and loads the shown list of the entity, which may be null.
    void SetEntity(WorldEntity* entity);
    void FillRooms();
    void LoadRooms(EntityRoomList list);
    void StoreRooms(EntityRoomList list);
    EntityRoomList GetShownList() const { return m_List; }

    void OnOk();
    void OnCancel();
    void OnMode();

    WeakRef<CBaseControl> button_panel;
    WeakRef<CTreeView> rooms_tree;
    WeakRef<CImageButton> bt_ok;
    WeakRef<CImageButton> bt_cancel;
    WeakRef<CImageButton> bt_mode;

private:
    WorldEntity* m_pEntity = nullptr;
    std::array<int32_t, kMaxRooms> m_Rooms{};
    int32_t m_nCount = 0;
    EntityRoomList m_List = EntityRoomList::ViewedFrom;
};
