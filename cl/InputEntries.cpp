// Who gets the player's typing: the console, the current form or the toolkit.

#include "base/Text.h"
#include "cl/Entries.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "cl/core/console/Console.h"
#include "cl/ui/CFormManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"

namespace {

bool IsConsoleActive() {
    return g_pConsole && g_pConsole->IsActive();
}

bool IsFormCurrent() {
    return g_pFormManager && g_pFormManager->HasCurrentForm();
}

void Client_DispatchText(const char16_t* text) {
    if (gm->pInput->IsCaptureMode()) return;
    if (IsConsoleActive()) {
        g_pConsole->KeyEvent(text);
        return;
    }
    if (IsFormCurrent()) g_pFormManager->OnChar(text);
    CDornaDeskTop* desktop = GetDornaDeskTop();
    if (desktop && cl_show_ui_editor->intValue != 0) desktop->OnCharInput(platform::ToAnsiChar(text[0]));
}

}  // namespace

bool Client_IsUIActive() {
    return cl_show_ui_editor->intValue != 0 || IsConsoleActive() || IsFormCurrent();
}

void Client_CharInput(int32_t character) {
    // A lead byte waits for one more byte and no longer, so a bad pair cannot swallow later typing.
    static FixedString<3> pending;
    const auto byte = static_cast<char>(character);
    const bool first = pending.IsEmpty();
    pending.Append(byte);
    if (first && platform::IsLeadByte(byte)) return;

    const XStringW text = AnsiToWide(pending);
    pending.Clear();
    Client_DispatchText(text.c_str());
}

void Client_FormKey(const void* record) {
    if (IsFormCurrent()) g_pFormManager->OnServerInfo(record);
}

void Client_LuaBreak(int32_t line, const char* source) {
    // The game module's scripts start running while the client is still starting up.
    if (g_pConsole) g_pConsole->SetActive(false);
    if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->ShowLuaDebugger(true, line, source);
}
