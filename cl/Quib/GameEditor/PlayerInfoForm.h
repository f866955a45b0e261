#pragma once

#include "Quib/Forms/BaseForm.h"
#include "cl/Quib/GameEditor/RefreshTimer.h"

class CEdit;
class CLabel;

/// The game editor's "Player Info": where the local player is and in which room, refreshed every two seconds while
/// the form is shown. It only displays what the world says.
class CPlayerInfoForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CPlayerInfoForm);

    int InitInstance() override;
    void Update() override;
    void RefreshInfo();

    WeakRef<CLabel> lb_x;
    WeakRef<CEdit> ed_x;
    WeakRef<CLabel> lb_y;
    WeakRef<CEdit> ed_y;
    WeakRef<CLabel> lb_z;
    WeakRef<CEdit> ed_z;
    WeakRef<CLabel> lb_room_name;
    WeakRef<CEdit> ed_room_name;
    WeakRef<CLabel> lb_room_number;
    WeakRef<CEdit> ed_room_number;

private:
    RefreshTimer m_Refresh;
};
