/*
 * Carries a save through two flags. Begin sets the pending one, MarkScreenDrawn trades it for the
 * drawn one, and Frame sends the command as long as that one holds. End clears both.
 */
#include "cl/game/Autosave.h"

#include "base/Format.h"
#include "base/Text.h"
#include "cl/game/events/MessageSlots.h"
#include "engine/IEngineCommands.h"
#include "engine/Print.h"
#include "engine/ServerEventRecord.h"

namespace {

// Each of these would end the save command, and the rest of the name would be taken as another
// one.
constexpr std::string_view kCommandSeparators = ";\r\n";

void QueueSavingNotice() {
    ServerEventRecord notice;
    notice.code = EventCode::SlotMessage;
    notice.flags = ServerEventFlag::HasParam | ServerEventFlag::HasText;
    notice.param = static_cast<int32_t>(MessageSlot::Help);
    notice.text = "SYS_game_saving";
    gm->QueueEvent(notice);
}

}  // namespace

void Autosave::Begin(const char* name) {
    // The test precedes every change, so a refused name leaves an earlier request as it was.
    if (ViewOf(name).find_first_of(kCommandSeparators) != std::string_view::npos) {
        PrintWarning("Can't save: the name contains a command separator");
        return;
    }
    m_bSaveFramePending = true;
    QueueSavingNotice();
    m_SaveName = name;
}

void Autosave::End() {
    // Clearing both also drops a save whose notice has not been drawn yet.
    m_bSaveFramePending = m_bSaveFrameDrawn = false;
}

void Autosave::MarkScreenDrawn() {
    m_bSaveFramePending = false;
    m_bSaveFrameDrawn = true;
}

void Autosave::Frame() const {
    if (m_bSaveFrameDrawn) gm->pCommands->ExecuteText(va("save %s", m_SaveName));
}
