/*
 * Carries a property's value into a toolkit control and back again. A load or a store first
 * notifies the owner's handler and only then looks at the bound property. The text and font
 * editors remember the text they loaded and whether an edit has been written since, and the two
 * together decide whether a store reaches the property. The check box and the font chooser store a
 * choice at once and then send an event up the parents, while the chooser of control names only
 * sends the event. Both choosers get their names from ChooserNames at the moment the list opens.
 */
#include "cl/Quib/ui_support/UIPropEditors.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Color.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/ui/base/CForm.h"

OBJ_WITH_PROPS_CPP_DECL(CUnknownUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CFloatUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CIntUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CTextUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CColorUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CImageUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CBoolUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CFontUIPropEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CSelectControlNameEditorControl);

namespace {

constexpr int kEditorHeight = 20;
constexpr TPoint2D kCheckBoxPos{10, 2};
constexpr int kBrowseButtonWidth = 16;
constexpr uint8_t kOpaqueAlpha = 0xff;

/// The editor's text in the code page, as the property gives it.
const char* PropertyText(const CProperty& property) {
    return WideToAnsi(property.GetText());
}

void StorePropertyText(CProperty& property, const TSmartStr& text) {
    property.SetText(AnsiToWide(text.c_str()));
}

/// Tells the windows above, up to the desktop, that a choice of the user has changed the editor's value.
int TellWindowsAbove(CBaseControl& editor) {
    // For the check box and the font chooser, the store before this call has already run the
    // owner's handler, so the editor may be gone by now. A dead editor or a missing event queue
    // gives 0 and no event.
    if (!g_toolkit.pEventQueue || !editor.IsAlive()) return 0;
    return SendEvent(&editor, EV_VDE_EDITOR_TO_VALUE, ProcessEventFlag::send_to_parent);
}

}  // namespace

// The chooser lists

void EmptyChooserList(CComboBox& combo) {
    if (!combo.popup) return;
    // Only children of the entry class are named here, so other parts of the popup are not asked
    // to go.
    combo.popup->DestroyChildren(CComboBoxPopUpWindowItem::kClassName);
    combo.AddItem("");
}

// An empty vector leaves the list with no entry at all, unlike EmptyChooserList, which leaves one
// empty entry. The first entry that cannot be added ends the filling, and those before it stay.
void FillChooserList(CComboBox& combo, const std::vector<const char*>& names) {
    if (!combo.popup) return;
    combo.popup->DestroyChildren(CComboBoxPopUpWindowItem::kClassName);
    for (const char* name : names) {
        if (!combo.AddItem(name)) return;
    }
}

// The base

void CUnknownUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CUnknownUIPropEditorControl, CBaseControl, ECIF_GUI_TOOL);
}

CUnknownUIPropEditorControl::CUnknownUIPropEditorControl() {
    draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    size.y = kEditorHeight;
    // Only the alpha changes: the editor lies over a row of the panel, which would show through a
    // translucent window color.
    window_color = WithAlphaByte(window_color, kOpaqueAlpha);
}

// The base transfers nothing and returns -1. Derived editors call it first and ignore that result,
// then test edited_property, so a property that the owner's handler binds during the notice is the
// one that gets loaded.
int CUnknownUIPropEditorControl::ValueToEditor() {
    NotifyOwner(EV_VDE_VALUE_TO_EDITOR);
    return -1;
}

// The notice precedes the store, so during it the owner's handler still finds the old value in the
// property.
int CUnknownUIPropEditorControl::EditorToValue() {
    NotifyOwner(EV_VDE_EDITOR_TO_VALUE);
    return -1;
}

// Kept on the inner control: with the focus on this frame, which types nothing, an editor that a click has just opened
// over a row would take no key until it was clicked a second time.
void CUnknownUIPropEditorControl::SetFocus(bool focus) {
    if (CBaseControl* inner = GetInnerControl()) {
        inner->SetFocus(focus);
    } else {
        CBaseControl::SetFocus(focus);
    }
}

// One bit serves both codes. While a handler runs, a nested load or store of the same editor gives
// no notice of either kind, which stops endless recursion, but the transfer itself still takes
// place in the derived editor.
void CUnknownUIPropEditorControl::NotifyOwner(TEventCode code) {
    if (notify_flags & kNotifying) return;
    const DispatchScope scope;
    notify_flags |= kNotifying;
    CallExternalHandler(code, this);
    notify_flags &= ~kNotifying;
}

// The editors that carry a text

int CTextCarryingPropEditor::CreateInner(const Inner& inner) {
    if (const int result = CBaseControl::InitInstance()) return result;
    m_reparsesText = inner.reparsesText;
    inner_editor = dynamic_cast<CUncknownVarEditorControl*>(CreateControl(inner.className, this));
    // A missing inner control does not fail the creation: the editor stands empty, and its
    // transfers return -1.
    if (!inner_editor) return 0;
    inner_editor->SetAlign(TAlign::client);
    // A notice from the inner editor becomes a transfer of this one: the inner editor reports,
    // EditorToValue here notifies the owner, and then the text goes to the property. Both methods
    // are virtual, so an override in a derived editor would be the one called.
    inner_editor->RegisterExternalHandler(EV_VDE_EDITOR_TO_VALUE, &CTextCarryingPropEditor::EditorToValue, this);
    inner_editor->RegisterExternalHandler(EV_VDE_VALUE_TO_EDITOR, &CTextCarryingPropEditor::ValueToEditor, this);
    if (inner.commitsEachStep) {
        inner_editor->RegisterExternalHandler(EV_VALUE_CHANGED, &CTextCarryingPropEditor::EditorToValue, this);
    }
    return 0;
}

int CTextCarryingPropEditor::ValueToEditor() {
    CUnknownUIPropEditorControl::ValueToEditor();
    if (!edited_property || !inner_editor) return -1;
    TSmartStr& shown = *inner_editor->GetTextPtr();
    shown = PropertyText(*edited_property);
    // The remembered text and the flag are set before the inner editor parses the text. Should the
    // parsing raise a change notice, EditorToValue compares with this load and not with the one
    // before.
    m_loadedText = shown;
    m_written = false;
    // Without this, an inner editor with a value of its own would show the new text but go on from
    // the value of the property edited before.
    if (m_reparsesText) inner_editor->UpdateFromText();
    return 0;
}

// With "0.5" loaded, a store of "0.5" writes nothing. Typing "0.7" writes it and sets m_written,
// and typing "0.5" again is then written too, since the property holds 0.7 by now.
int CTextCarryingPropEditor::EditorToValue() {
    CUnknownUIPropEditorControl::EditorToValue();
    if (!edited_property || !inner_editor) return -1;
    // A text that is still as it was loaded would only write the value back, rounded or cut short. Once an edit has
    // been written, so is every later text, a return to the loaded one too.
    const TSmartStr& typed = *inner_editor->GetTextPtr();
    if (!m_written && typed == m_loadedText) return 0;
    StorePropertyText(*edited_property, typed);
    m_written = true;
    return 0;
}

// Leaves the property alone. The remembered text is emptied along with the shown one, so a store
// that follows finds them equal and does not write an empty text over the value.
void CTextCarryingPropEditor::ClearEditor() {
    if (!inner_editor) return;
    inner_editor->GetTextPtr()->Clear();
    m_loadedText.Clear();
    m_written = false;
}

void CFloatUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CFloatUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CFloatUIPropEditorControl::InitInstance() {
    // No step is committed here: the property changes when the inner editor reports
    // EV_VDE_EDITOR_TO_VALUE or when EditorToValue is called directly.
    return CreateInner({.className = "CFloatVarEditorControl"});
}

void CIntUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CIntUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CIntUIPropEditorControl::InitInstance() {
    // Spinning from 5 over 6 to 7 writes 6 and then 7, so the running form follows the spin. Going
    // back to 5 is written as well, because m_written is set by then.
    return CreateInner({.className = "CIntVarEditorControl", .commitsEachStep = true, .reparsesText = true});
}

void CTextUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CTextUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CTextUIPropEditorControl::InitInstance() {
    return CreateInner({.className = "CEditEditorControl"});
}

void CColorUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CColorUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CColorUIPropEditorControl::InitInstance() {
    return CreateInner({.className = "CColorVarEditorControl", .reparsesText = true});
}

void CImageUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CImageUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CImageUIPropEditorControl::InitInstance() {
    return CreateInner({.className = "CImageEditorControl", .reparsesText = true});
}

// The check box

void CBoolUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CBoolUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CBoolUIPropEditorControl::InitInstance() {
    if (const int result = CBaseControl::InitInstance()) return result;
    if (!(inner_editor = CreateChild<CCheckBox>())) return 0;
    inner_editor->SetPos(kCheckBoxPos.x, kCheckBoxPos.y);
    if (inner_editor->im_checked) inner_editor->im_checked->SetFileName("textures/GUI/chb_im_checked_1");
    if (inner_editor->im_unchecked) inner_editor->im_unchecked->SetFileName("textures/GUI/chb_im_unchecked_1");
    inner_editor->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED,
                                          &CBoolUIPropEditorControl::OnCheckChanged, this);
    return 0;
}

int CBoolUIPropEditorControl::ValueToEditor() {
    CUnknownUIPropEditorControl::ValueToEditor();
    if (!edited_property || !inner_editor) return -1;
    const int32_t value = edited_property->GetInt();
    // A property of 2, for example, is neither state of the box, so it loads as grayed and
    // ShowState captions it "? 2 ?".
    inner_editor->check_box_state = value == 0   ? TCheckBoxState::unchecked
                                    : value == 1 ? TCheckBoxState::checked
                                                 : TCheckBoxState::grayed;
    ShowState();
    return 0;
}

// No loaded value needs remembering here. An untouched box writes back the same 0 or 1 that it was
// loaded from, and a grayed one writes nothing, so a property of 5 stays 5.
int CBoolUIPropEditorControl::EditorToValue() {
    CUnknownUIPropEditorControl::EditorToValue();
    if (!edited_property || !inner_editor) return -1;
    const TCheckBoxState state = inner_editor->GetCheckState();
    if (state != TCheckBoxState::grayed) edited_property->SetInt(state == TCheckBoxState::checked ? 1 : 0);
    ShowState();
    return 0;
}

// The state comes from the box and not from the property, so ClearEditor, which only calls this,
// refreshes the caption and leaves the check as it is. A grayed box without a property reads "? -1
// ?".
void CBoolUIPropEditorControl::ShowState() {
    if (!inner_editor) return;
    switch (inner_editor->GetCheckState()) {
        case TCheckBoxState::unchecked:
            inner_editor->caption.text = "False";
            break;
        case TCheckBoxState::checked:
            inner_editor->caption.text = "True";
            break;
        default:
            inner_editor->caption.text = Format("? %d ?", edited_property ? edited_property->GetInt() : -1);
            break;
    }
}

int CBoolUIPropEditorControl::OnCheckChanged() {
    const DispatchScope scope;
    // The store has to come before the event, so that the windows above read the new value. Its
    // result is ignored: the event goes up even if nothing was written.
    EditorToValue();
    return TellWindowsAbove(*this);
}

// The font chooser

void CFontUIPropEditorControl::Register() {
    REGISTER_TOOL_CLASS(CFontUIPropEditorControl, CUnknownUIPropEditorControl, ECIF_GUI_TOOL);
}

int CFontUIPropEditorControl::InitInstance() {
    if (const int result = CBaseControl::InitInstance()) return result;
    if (!(inner_editor = CreateChild<CComboBox>())) return 0;
    inner_editor->SetAlign(TAlign::client);
    inner_editor->state_flags.Set(ControlState::read_only);
    RefillOnOpen(*inner_editor, this);
    inner_editor->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CFontUIPropEditorControl::OnFontChosen, this);

    if (!(browse_button = inner_editor->CreateChild<CImageButton>())) return -1;
    browse_button->SetAlign(TAlign::right);
    browse_button->SetSize(kBrowseButtonWidth, browse_button->size.y);
    if (browse_button->im_default) {
        browse_button->im_default->SetFileName("textures/gui/cb_im_browse");
        browse_button->im_default->align = kStretched;
    }
    // The browse button takes the drop-down button's turn in the docking, so that it stands where that one stood.
    ControlList& list = inner_editor->children;
    const int browse = list.IndexOf(browse_button.Get());
    const int drop = list.IndexOf(inner_editor->bt_popup.Get());
    if (browse >= 0 && drop >= 0) {
        // The two moves swap the buttons. With the drop-down button at 1 and the browse button at
        // 3, the first move puts browse at 1 and pushes the other to 2, hence drop + 1, and the
        // second takes it on to 3. The arithmetic holds only while browse stands behind the
        // drop-down button in the list.
        list.MoveItem(browse, drop);
        list.MoveItem(drop + 1, browse);
    }
    return 0;
}

// No form and a form without fonts differ: the first gives no vector, and the list keeps its empty
// entry, while the second gives an empty vector, and the list opens with no entries. The pointers
// lead into the fonts' own names, so they must be used before the fonts change, as RefillOnOpen
// does.
std::optional<std::vector<const char*>> CFontUIPropEditorControl::ChooserNames() const {
    if (!fonts_form) return std::nullopt;
    std::vector<const char*> names;
    for (const CNamedFont* font : fonts_form->fonts) {
        if (font) names.push_back(font->scriptName.c_str());
    }
    return names;
}

// Picking the font that was loaded writes nothing, yet the windows above are still told.
int CFontUIPropEditorControl::OnFontChosen() {
    const DispatchScope scope;
    EditorToValue();
    return TellWindowsAbove(*this);
}

int CFontUIPropEditorControl::ValueToEditor() {
    CUnknownUIPropEditorControl::ValueToEditor();
    if (!edited_property || !inner_editor) return -1;
    inner_editor->text.text = PropertyText(*edited_property);
    m_loadedText = inner_editor->text.text;
    m_written = false;
    return 0;
}

// Follows the same rule as CTextCarryingPropEditor with its own copy of the loaded text and the
// flag, because the text sits in a combo box and not in a value editor.
int CFontUIPropEditorControl::EditorToValue() {
    CUnknownUIPropEditorControl::EditorToValue();
    if (!edited_property || !inner_editor) return -1;
    if (!m_written && inner_editor->text.text == m_loadedText) return 0;
    StorePropertyText(*edited_property, inner_editor->text.text);
    m_written = true;
    return 0;
}

void CFontUIPropEditorControl::ClearEditor() {
    if (!inner_editor) return;
    inner_editor->text.text.Clear();
    m_loadedText.Clear();
    m_written = false;
}

// The chooser of control names

void CSelectControlNameEditorControl::Register() {
    REGISTER_TOOL_CLASS(CSelectControlNameEditorControl, CComboBoxVarEditorControl, ECIF_GUI_TOOL);
}

int CSelectControlNameEditorControl::InitInstance() {
    if (const int result = CComboBoxVarEditorControl::InitInstance()) return result;
    if (CBaseControl* list = GetList()) {
        // The list and its first child each have a window color, so both are made opaque; a null
        // one is skipped.
        for (CBaseControl* window : {list, list->children.GetAt(0)}) {
            if (window) window->window_color = WithAlphaByte(window->window_color, kOpaqueAlpha);
        }
    }
    // The combo is dereferenced here, so this has to follow the base's InitInstance, which is
    // relied on to have made it.
    RefillOnOpen(*combo, this);
    return 0;
}

void CSelectControlNameEditorControl::OnItemSelected(CBaseControl* /*item*/) {
    TellWindowsAbove(*this);
}

// Asked at each opening, so a control added or renamed since the last one appears under its
// present name. The pointers lead into the controls' own names and last no longer than those.
std::optional<std::vector<const char*>> CSelectControlNameEditorControl::ChooserNames() const {
    if (!controls_form) return std::nullopt;
    std::vector<const char*> names;
    for (const CControl* control : controls_form->GetControls()) {
        if (control) names.push_back(control->name.c_str());
    }
    return names;
}
