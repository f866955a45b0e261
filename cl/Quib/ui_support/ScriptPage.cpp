// The Script page: the shown form's script as text, which "set" reads into the running form, and the form's file.

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "base/ErrorHook.h"
#include "base/Format.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormToolkit.h"
#include "engine/EngineInterface.h"
#include "platform/AnsiLiteral.h"

namespace {

const char* const kReadFailed = "Ошибка чтения скрипта, код %d\n"_ansi;
const char* const kReadFailedCaption = "Ошибка чтения скрипта"_ansi;
const char* const kReadDone = "Состояние формы из скрипта\nзагружено успешно."_ansi;
const char* const kReadDoneCaption = "Информация"_ansi;

/// The message of a script that did not read: the code, then every fault at its column and line.
std::string DescribeFailure(int code, const CInterpriter& source) {
    std::string message = Format(kReadFailed, code);
    for (const TInterpriterError& error : source.GetErrors()) {
        message += Format("%d:%d -> %s", error.position.x, error.position.y, error.message);
    }
    return message;
}

/// The form starts again, and its controls take their script values.
void StartAgain(CForm& form) {
    form.Deactivate();
    form.Activate();
}

}  // namespace

int CUIEditorControl::OnScriptButton(CMouseEvent* event) {
    const CBaseControl* clicked = event ? event->cn_mouse_clicked_at : nullptr;
    if (!clicked) return 0;
    if (clicked == se_bt_load.Get()) OnScriptLoad();
    if (clicked == se_bt_save.Get()) OnScriptSave();
    if (clicked == se_bt_get.Get()) OnScriptGet();
    if (clicked == se_bt_set.Get()) OnScriptSet();
    return 0;
}

void CUIEditorControl::OnScriptGet() {
    CForm* form = GetCurrentForm();
    if (!form || !se_ae) return;
    TSmartStr script;
    form->WriteScript(script);
    se_ae->text.text = script;
}

void CUIEditorControl::OnScriptSet() {
    CForm* form = GetCurrentForm();
    if (!form || !se_ae) return;
    const DispatchScope scope;
    std::unique_ptr<CForm> scratch = form->CreateInstance();
    CInterpriter source;
    source.SetText(se_ae->text.text.c_str());
    scratch->Clear();
    if (const int result = scratch->ParseSections(source)) {
        scratch.reset();
        CMessageBox::ShowMessage(nullptr, DescribeFailure(result, source).c_str(), kReadFailedCaption);
        return;
    }
    form->Clear();
    form->TakeItems(*scratch);
    form->properties.CopyValues(scratch->properties, Missing::Skip);
    scratch.reset();
    NotifyDesktop(DesktopNotice::FormRead, form);
    CMessageBox::ShowMessage(nullptr, kReadDone, kReadDoneCaption);
}

void CUIEditorControl::OnScriptLoad() {
    CForm* form = GetCurrentForm();
    if (!form) return;
    if (form->Load() != 0) {
        gm->DPrintf("Script Load Error !");
        ReportRuntimeError("Error Loading Form");
    }
    StartAgain(*form);
}

void CUIEditorControl::OnScriptSave() {
    CForm* form = GetCurrentForm();
    if (!form) return;
    // The preview's values are not the form's: those were stored when it began.
    if (!g_GUIModeFlags.Has(GUIMode::keep_script_values)) form->StoreScriptProperties();
    form->Save();
    StartAgain(*form);
}
