#pragma once

#include <concepts>
#include <optional>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/EventSystem/Events.h"
#include "Quib/PropSystem/ClassInfo.h"

class CBaseVariableType;
class CUIEditorControl;

// What every row of the form editor's trees shares. A row shows one object of the live forms and points at it; it
// never copies it and never frees it but through the list that owns it. The object's address is also the row's
// `user_data`, so that the panel can tell which rows, editors and selections an object that is about to go takes
// along (CUIEditorControl::ItemGoing).

/// The caption of the placeholder that makes a row openable whose children are made at its first opening.
inline constexpr const char* kPlaceholderCaption = "?Dummy?";

inline constexpr const char* kPlusImage = "textures/gui/im_plus";
inline constexpr const char* kMinusImage = "textures/gui/im_minus";

/// The form editor's own rows are toolkit classes of the application.
inline constexpr uint32_t kEditorClassFlags = ECIF_GUI_TOOL;

/// Makes a row of the class under `parent`; null when it cannot be made.
CTreeNode* CreateRow(const char* className, CTreeNode* parent);
template <class Row>
Row* CreateRow(CTreeNode* parent) {
    return static_cast<Row*>(CreateRow(Row::kClassName, parent));
}

/// The object that a row shows, or null.
inline const void* BoundItem(const CBaseControl* row) {
    return row ? row->user_data : nullptr;
}
inline void BindRow(CTreeNode& row, const void* item) {
    row.user_data = const_cast<void*>(item);
}

/// Whether `control` is `row` or lies in it.
bool IsInRow(const CBaseControl* control, const CBaseControl* row);

/// The panel that the row lies in, or null.
CUIEditorControl* FindPanel(const CBaseControl* control);

// Rows made on first opening.

/// Makes the row openable before it has children. False when the placeholder cannot be made.
bool AddPlaceholder(CTreeNode& row);
bool HasPlaceholder(const CTreeNode& row);
/// The start of building a row's children on its first opening: true, with every child row destroyed, when the
/// placeholder was there; false when the children exist already.
bool TakePlaceholder(CTreeNode& row);

// The buttons and choosers at the right end of a row.

struct RowButtonLook {
    const char* image = nullptr;  ///< none: the caption shows
    const char* caption = nullptr;
    int width = 16;
    TColor32 color = 0xffc0c07f;
    bool docked = true;   ///< at the right end; otherwise the row places it
    bool tinted = false;  ///< `color` is OR-ed into the button's own colour, not put in its place
};

/// An image button on the row object; null when it cannot be made.
CImageButton* AddRowButton(CTreeNode& row, const RowButtonLook& look);
/// The same on another control of the row, such as the node itself.
CImageButton* AddButtonOn(CBaseControl& parent, const RowButtonLook& look);
template <class Owner, class Handler>
CImageButton* AddRowButton(CTreeNode& row, const RowButtonLook& look, Handler handler, Owner* owner) {
    CImageButton* button = AddRowButton(row, look);
    if (button) button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, handler, owner);
    return button;
}

/// A read-only chooser docked at the right end of the row; null when it cannot be made. Without a colour it keeps the
/// combo box's own.
CComboBox* AddRowCombo(CTreeNode& row);
CComboBox* AddRowCombo(CTreeNode& row, TColor32 color);
/// The width of the tree's client area less the first column, a margin and the button beside the chooser; none when
/// the row is in no tree with a header.
std::optional<int> RowComboWidth(const CTreeNode& row, const CBaseControl* button);
/// Makes the chooser as wide as `RowComboWidth`.
void FitRowCombo(const CTreeNode& row, CComboBox* combo, const CBaseControl* button);

/// Ctrl, and no other modifier key.
constexpr bool IsCtrlOnly(TButtonMask buttons) {
    constexpr TButtonMask others =
        Button::Shift | Button::Alt | Button::LeftShift | Button::RightShift | Button::LeftAlt | Button::RightAlt;
    return buttons.Has(Button::Ctrl) && !buttons.HasAny(others);
}

/// The mouse button of a click alone, without the modifier keys.
constexpr TButtonMask PressedButton(TButtonMask buttons) {
    return buttons & kMouseButtons;
}

/// A row that shows one value of a registered type and edits it in place: column text 0 names the type, column text 1
/// holds the value's text.
class CDefaultVarTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CDefaultVarTreeNode);

    static constexpr TColor32 kRowColor = 0xff7fc07f;

    int InitInstance() override;
    /// Finds the type by its name the first time, and shows the value's text.
    void Update() override;

    void* value_ptr = nullptr;  ///< the live value, which the row does not own
    const CBaseVariableType* var_type = nullptr;
};

/// The panel lets go of an item that is about to be freed, and every row of the class under `list` that shows it is
/// unselected and destroyed.
void ReleaseRowsOf(CTreeNode& list, const void* item, const char* rowClass);

/// Takes an item out of its row's list: `ReleaseRowsOf`, and then `free` frees it.
void RemoveRowsOf(CTreeNode& list, const void* item, const char* rowClass, const std::invocable auto& free) {
    ReleaseRowsOf(list, item, rowClass);
    free();
}
