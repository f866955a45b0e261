// Copying designed controls to the clipboard as object text, and pasting them back.

#include <climits>

#include "Quib/Controls/ControlReader.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/GUIEditor/ControlTrees.h"
#include "Quib/GUIEditor/DesignNames.h"
#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/GUIShared/Clipboard.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "platform/AnsiLiteral.h"

namespace {

// Comes first in the copied text and tells controls apart from other text on the clipboard.
constexpr const char* kMarker = "__CONTROLS__";
constexpr int kPasteStep = 10;

TSmartStr ReadClipboard() {
    TSmartStr text;
    if (g_toolkit.pClipboard) g_toolkit.pClipboard->GetText(text);
    return text;
}

/// Loads the clipboard's text behind its marker; false when it holds no controls.
bool LoadControlText(CInterpriter& script) {
    // Without a clipboard the text is empty, which counts as holding no controls.
    const TSmartStr text = ReadClipboard();
    if (text.IsEmpty()) return false;
    script.SetText(text.c_str());
    return script.Expect(kMarker) == 0;
}

}  // namespace

int CGUIEditorMainForm::CopyControls(const ControlList& list) {
    WriteControlsToClipboard(list);
    return 0;
}

int CGUIEditorMainForm::WriteControlsToClipboard(const ControlList& list) {
    // A new copy restarts the steps of PasteNext.
    paste_offset = {};
    CInterpriter text;
    text.Write(kMarker);
    text.Write("\r\n");
    ControlList written;
    const int result = WriteControlTrees(list, text, &written);
    // When nothing was written, the clipboard and `copy_origin` keep what they had.
    if (written.IsEmpty()) return 0;

    // What was written before a failure still goes to the clipboard.
    if (g_toolkit.pClipboard) g_toolkit.pClipboard->SetText(TSmartStr(text.GetText()));
    // Starts at the largest value so that the first control replaces it. Each axis is reduced
    // separately: controls at 30, 80 and 50, 20 give 30, 20, which is the corner of neither.
    TPoint2D origin{INT_MAX, INT_MAX};
    for (const CBaseControl* control : written)
        origin = {std::min(origin.x, control->pos.x), std::min(origin.y, control->pos.y)};
    copy_origin = origin;
    if (result != 0) CMessageBox::ShowMessage(this, "Операция копирования завершина неудачей."_ansi, "Error");
    return result;
}

int CGUIEditorMainForm::CutControls(const ControlList& list) {
    // The clipboard holds only part of controls whose copy failed: deleting them would lose them.
    if (WriteControlsToClipboard(list) != 0) return -1;
    return DeleteControls(list);
}

// Looks only for the marker; whether the text behind it can be read shows when pasting.
bool CGUIEditorMainForm::ClipboardHasControls() const {
    CInterpriter script;
    return LoadControlText(script);
}

int CGUIEditorMainForm::PasteControls(CBaseControl* parentControl, int x, int y) {
    CInterpriter script;
    if (!parentControl || !LoadControlText(script)) return -1;
    CObjectRefList objects;
    const TPoint2D offset{x, y};
    if (ReadObjectsFromScript(script, objects, parentControl, &offset) != 0) {
        // A paste is all or nothing: objects made before the failure are destroyed again.
        DestroyObjects(objects);
        return -1;
    }
    for (const TObjectRef& entry : objects) {
        // Relies on the reader returning nothing but controls.
        auto* control = static_cast<CBaseControl*>(entry.object);
        NameNewControl(*control);
        // Follows the naming, because an empty caption takes over the new name.
        if (control->caption.text.IsEmpty()) control->caption.text = control->GetName();
    }
    return 0;
}

void CGUIEditorMainForm::PasteNext() {
    // The first paste after a copy is offset by 10 and the next by 20, so repeated pastes do not
    // cover each other.
    paste_offset = paste_offset + kPasteStep;
    // A single selected control becomes the parent; with none or several selected, the controls go
    // into this form.
    CBaseControl* target = selection.Count() == 1 ? selection.First() : this;
    PasteControls(target, paste_offset.x, paste_offset.y);
}
