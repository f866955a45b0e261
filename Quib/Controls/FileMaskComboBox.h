#pragma once

#include "Quib/Controls/ComboBox.h"

/// The chooser of a file type. Its entries are made anew from its `caption`, "description|mask|description|mask",
/// whenever they are needed.
class CFileMaskComboBox : public CComboBox {
    OBJ_WITH_PROPS_DECL(CFileMaskComboBox);

    static constexpr int kFirstMask = -1;

    CFileMaskComboBox();
    int InitInstance() override;

    /// Each entry gets its description as `caption` and its mask as `text`.
    void RebuildItems();
    /// Goes by the number of bars: an empty filter text and a final bar each count as a pair.
    int GetMaskCount() const;
    /// Counted from the end: 0 is the last pair. Empty when there is no such pair.
    TSmartStr GetMask(int index);
    /// Takes `GetMask`'s index, or `kFirstMask`. Shows the mask itself, and raises no event.
    void SelectMask(int index);

    void SetSelectedItem(CBaseControl* item) override;
    void OnOpenPopUp(CBaseControl* list) override;

    TSmartStr current_mask;
};
