#include "Quib/Controls/FileMaskComboBox.h"

#include <algorithm>

#include "Quib/GUIShared/FileNames.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CFileMaskComboBox);

void CFileMaskComboBox::Register() {
    REGISTER_CLASS_INTERNAL(CFileMaskComboBox, CComboBox, ECIF_GUI_DEFAULT).Palette("Additional");
}

CFileMaskComboBox::CFileMaskComboBox() {
    state_flags.Set(ControlState::read_only);
}

int CFileMaskComboBox::InitInstance() {
    if (const int error = CComboBox::InitInstance()) return error;
    caption.text = "Any File ( *.* )|*.*";
    SelectMask(kFirstMask);
    return 0;
}

void CFileMaskComboBox::RebuildItems() {
    if (!popup) return;
    popup->DestroyChildren(CComboBoxPopUpWindowItem::kClassName);
    std::vector<FileFilter> filters;
    const bool isWhole = ParseFilterText(caption.text, filters);
    for (const FileFilter& filter : filters) {
        if (CBaseControl* item = AddItem(TSmartStr(filter.description).c_str())) item->text.text = filter.mask;
    }
    if (!isWhole) ReportToolkitError("invalid mask");
}

int CFileMaskComboBox::GetMaskCount() const {
    return static_cast<int>(std::ranges::count(caption.text, '|')) / 2 + 1;
}

TSmartStr CFileMaskComboBox::GetMask(int index) {
    RebuildItems();
    const CBaseControl* item = index < 0 ? nullptr : GetItem(GetItemCount() - 1 - index);
    return item ? item->text.text : TSmartStr();
}

void CFileMaskComboBox::SelectMask(int index) {
    if (index == kFirstMask) {
        // Counted from the last pair, the first one lies one below the number of entries.
        RebuildItems();
        index = GetItemCount() - 1;
    }
    current_mask = text.text = GetMask(index);
}

void CFileMaskComboBox::SetSelectedItem(CBaseControl* item) {
    if (item) current_mask = item->text.text;
    CComboBox::SetSelectedItem(item);
}

void CFileMaskComboBox::OnOpenPopUp(CBaseControl* list) {
    RebuildItems();
    CComboBox::OnOpenPopUp(list);
}
