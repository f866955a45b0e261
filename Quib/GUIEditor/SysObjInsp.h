#pragma once

#include "Quib/Forms/BaseForm.h"

class CAdvEdit;
class CComboBox;
class CEdit;
class CLabel;
class CRollUpControl;
class CSpinEdit64;

/// Shows the toolkit's own databases: how many objects live, how many types are registered, and for one type its kind,
/// size, value editor and, for classes and structs, its properties. The desktop makes one and shows and hides it.
class CCSysObjInspForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CCSysObjInspForm);

    int InitInstance() override;
    /// Refreshes the counts when more than two milliseconds of toolkit time have passed, while the form is shown.
    void Update() override;

    void RefreshCounts();
    int ShowTypeInfo();
    /// Enter looks the typed name up. Always `kNotHandled`.
    int OnSearchKey(CKeyboardEvent* event);

    float last_refresh = 0.0f;  ///< toolkit milliseconds; 0 before the first refresh
    WeakRef<CRollUpControl> ru_objects;
    WeakRef<CLabel> lb_objects_count;
    WeakRef<CEdit> ed_objects_count;
    WeakRef<CLabel> lb_curr_object;
    WeakRef<CSpinEdit64> se_curr_object;
    WeakRef<CRollUpControl> ru_types;
    WeakRef<CBaseControl> types_panel;
    WeakRef<CLabel> lb_types_count;
    WeakRef<CEdit> ed_types_count;
    WeakRef<CLabel> lb_curr_type;
    WeakRef<CSpinEdit64> se_curr_type;
    WeakRef<CAdvEdit> ae_type_info;
    WeakRef<CLabel> lb_search;
    WeakRef<CComboBox> cb_search;
};

/// The description of one entry of the type list, line by line.
TSmartStr DescribeRegisteredType(int index);
