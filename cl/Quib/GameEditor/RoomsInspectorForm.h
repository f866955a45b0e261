#pragma once

#include "Quib/Forms/BaseForm.h"
#include "cl/game/audio/CRoomInfo.h"

class CBaseVariableType;
class CComboBox;
class CImageButton;
class CLabel;
class CPropsTreeView;
class CSpinEdit64;
class IGameWorld;

/// The game editor's window on the sound of the level's rooms. It shows one room's preset, ambient loop and music in a
/// grid and writes them into the room, so that they are heard at once; it sets the obstacle between two rooms and takes
/// the player into a room. It keeps one record for each room of the level, found by the room's number.
class CRoomsInspectorForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CRoomsInspectorForm);

    CRoomsInspectorForm();
    ~CRoomsInspectorForm() override;
    int InitInstance() override;

    void SelectRoom(int room);
    // Both work on the selected room's record when given none, and only while the world knows the selected room.
    void RefreshRoomInfo(CRoomInfo* info);
    void ApplyRoomInfo(CRoomInfo* info);
    void UpdateObstacleView();
    bool IsRoomValid(int room) const;
    const CBaseVariableType* GetRoomInfoType();
    /// Adds the obstacle kinds to their list.
    void FillObstacleKinds();
    /// The same after the kinds have been read again.
    void RefillObstacleKinds();
    /// The room lists and one record for each room of the level.
    void FillRoomList();
    /// Empties the grid and makes the records anew from the level's rooms file, one for each of its rooms.
    int ReloadRoomsInformation();
    /// Writes the level's rooms file. The records take their rooms' present values first, so that edits not applied
    /// are given up.
    void SaveRoomsInformation();

    /// The first record of that room, or null.
    CRoomInfo* FindRoomInfo(int room);
    int GetSelectedRoom() const { return m_nSelectedRoom; }

    // The handlers of the controls and of the level's loading.
    void OnRoomNameSelected();
    void OnRoomNumberChanged();
    void OnSecondRoomSelected() { UpdateObstacleView(); }
    void OnObstacleSelected();
    void OnResetClicked() { RefreshRoomInfo(nullptr); }
    void OnApplyClicked() { ApplyRoomInfo(nullptr); }
    void OnGotoClicked();
    int OnLevelLoading();

private:
    template <class T>
    T* AddControl(CBaseControl* parent, TPoint2D position, int width);
    int CreateControls();
    /// The obstacle entry of the room in the spin edit and the second room; null when either is none.
    int32_t* FindObstacleEntry();

    int32_t m_nBusyFlags = 0;
    IGameWorld* m_pWorld = nullptr;
    int32_t m_nSelectedRoom = kNoRoom;
    bool m_bAutoApply = false;
    RoomInfoList m_RoomInfos;  ///< the room i at index i, until a level change reads them from the rooms file
    const CBaseVariableType* m_pRoomInfoType = nullptr;
    WeakRef<CBaseControl> m_pPanel;
    WeakRef<CLabel> m_pRoomNameLabel;
    WeakRef<CComboBox> m_pRoomCombo;
    WeakRef<CLabel> m_pRoomNrLabel;
    WeakRef<CSpinEdit64> m_pRoomSpin;
    WeakRef<CLabel> m_pSecondRoomLabel;
    WeakRef<CComboBox> m_pSecondRoomCombo;
    WeakRef<CLabel> m_pObstacleLabel;
    WeakRef<CComboBox> m_pObstacleCombo;
    WeakRef<CImageButton> m_pResetButton;
    WeakRef<CImageButton> m_pApplyButton;
    WeakRef<CImageButton> m_pGotoButton;
    WeakRef<CPropsTreeView> m_pPropsView;
};

/// The one room inspector while it exists.
inline CRoomsInspectorForm* g_pRoomsInspector = nullptr;
