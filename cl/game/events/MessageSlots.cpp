/*
 * Routes server messages to slots on the HUD and shows them one after another. Objectives and help
 * lines take effect at once, while dialog, use and emotion lines wait in a queue for each slot.
 * UpdateMessageSlots counts down the time of the line on show, then takes the next one, displays
 * it and plays its voice. It also positions the dialog and starts delayed speech. Queues, timers
 * and delayed speech go into saved games.
 */
#include "cl/game/events/MessageSlots.h"

#include "base/Text.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/effects/EffectArchive.h"
#include "cl/effects/kit/Assets.h"
#include "cl/effects/kit/Timing.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/events/HelpMessages.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/CHUDElement.h"
#include "engine/CMedia.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/ServerEventRecord.h"

namespace {

constexpr int32_t kVoiceChannel = 4;
constexpr const char* kEmotionShadow = "emotion_slot_back";

/// The book's choice of a slot holds over the server's.
MessageSlot ChooseSlot(const CClEntManager& game, const ServerEventRecord& event) {
    const std::string_view named = ViewOf(game.GetLocSlot(event.text.c_str()));
    for (size_t slot = 0; slot < kMessageSlotNames.size(); ++slot) {
        // The index becomes the enum value, so the names have to stand in the order of
        // MessageSlot.
        if (named == kMessageSlotNames[slot]) return static_cast<MessageSlot>(slot);
    }
    return static_cast<MessageSlot>(event.param);
}

int FindSlotElement(MessageSlot slot) {
    // While a video runs, dialog goes to the video's own subtitle element.
    const bool overVideo = slot == MessageSlot::Dialog && g_video_started->intValue != 0;
    return HUD()->GetElementIndex(overVideo ? "video_subtitles" : kMessageSlotNames[static_cast<size_t>(slot)]);
}

void ShowText(MessageSlot slot, int element, std::u16string_view text) {
    // Slots other than Emotion have no shadow, so the HUD calls below are made with kNoElement too
    // and must accept it.
    const int shadow = slot == MessageSlot::Emotion ? HUD()->GetElementIndex(kEmotionShadow) : kNoElement;
    for (const int each : {element, shadow}) {
        HUD()->SetElementVisible(each, true);
        HUD()->SetElementText(each, text);
    }
}

void ClearText(MessageSlot slot, int element) {
    HUD()->SetElementText(element, {});
    if (slot == MessageSlot::Emotion) HUD()->SetElementText(HUD()->GetElementIndex(kEmotionShadow), {});
}

/// Writes a count and the items, or reads them and hands each to `keep`.
template <class Item, class Items, class Keep>
void ArchiveList(CMedia& archive, Items& items, uint32_t count, Keep keep) {
    // Writes the count that was passed in when saving, and replaces it with the stored one when
    // loading.
    archive.ArchiveUInt(count);
    if (archive.IsSaving()) {
        for (Item& item : items) item.Archive(archive);
        return;
    }
    // The failure test ends the loop even if a damaged count is huge.
    for (; count > 0 && !archive.HasFailed(); --count) {
        Item item;
        item.Archive(archive);
        // An item that was cut off halfway is dropped.
        if (!archive.HasFailed()) keep(item);
    }
}

}  // namespace

void MessageSlots::QueueSlotMessage(const ServerEventRecord& event) {
    // A number that matches no case is ignored.
    switch (const MessageSlot slot = ChooseSlot(m_Game, event)) {
        case MessageSlot::Objective:
            return SetObjective(event.text);
        case MessageSlot::Help:
            return AddHelpLine(m_Game, m_Game.ExpandBindMarkup(m_Game.GetLocText(event.text.c_str())),
                               event.text.c_str());
        case MessageSlot::Dialog:
        case MessageSlot::Use:
        case MessageSlot::Emotion:
            return GetSlot(slot).queue.PushOverwriting({event.text, event.entity});
    }
}

void MessageSlots::SetObjective(const XString& key) {
    XString& current = m_Game.m_Hud.m_CurrentTask;
    // A key without a text can't become the objective, and repeating the current one, in whatever
    // case, announces nothing.
    if (!m_Game.HasLocText(key.c_str()) || EqualsNoCase(key.View(), current.View())) return;
    // Two keys may share one text. The player would see no difference, so this isn't a new task
    // either.
    if (ViewOf(m_Game.GetLocText(current.c_str())) == m_Game.GetLocText(key.c_str())) return;

    current = key;
    // Lies ahead of the clock: at 10000 ms, with a stay time of 5000, it becomes 15000.
    m_Game.m_Objectives.m_nStart = g_pTimer->GetTotalMs() + cl_hud_objective_stay_time->intValue;
    AddHelpLine(m_Game, m_Game.GetLocText("SYS_newtask"), "SYS_newtask");
}

void MessageSlots::CancelSlotMessages(MessageSlot slot, int32_t entity) {
    Slot* cancelled = LookUp(m_Slots, static_cast<int32_t>(slot));
    if (!cancelled) return;

    MessageSlotQueue& queue = cancelled->queue;
    const bool all = entity == kNoEntity;
    // Has to look at the oldest line before the loop below takes it out.
    if (all || (!queue.IsEmpty() && queue.Oldest().entity == entity)) cancelled->timeLeft = 0.0f;
    // Each line is popped once, and those to keep go back in at the end, so their order holds.
    // With lines of entities 7, 3 and 7, cancelling 3 leaves both 7s in turn. The count is fixed
    // beforehand, or the loop would meet its own lines again.
    for (int left = queue.Count(); left > 0; --left) {
        const Line line = *queue.Pop();
        if (!all && line.entity != entity) queue.Push(line);
    }
}

void MessageSlots::UpdateMessageSlots() {
    const float step = EffectFrameStep();
    for (size_t index = 0; index < m_Slots.size(); ++index) {
        const auto slot = static_cast<MessageSlot>(index);
        // A slot either counts down or takes a line in one update. A line whose time runs out now
        // is replaced in the next update.
        if (float& timeLeft = m_Slots[index].timeLeft; timeLeft > 0.0f) {
            timeLeft -= step;
        } else if (const int element = FindSlotElement(slot); element != kNoElement) {
            ShowNextLine(slot, element);
        }
    }
    // After the loop, because a new line changes the height of the dialog.
    PlaceDialog();
    UpdateDelayedSpeech(step);
}

void MessageSlots::ShowNextLine(MessageSlot slot, int element) {
    const std::optional<Line> line = GetSlot(slot).queue.Pop();
    const bool isDialog = slot == MessageSlot::Dialog;
    // With subtitles off, a dialog line is still taken, timed and spoken. Only its text is left
    // out.
    const bool shown = line && (!isDialog || cl_hud_subtitles->intValue != 0);
    if (isDialog) {
        // In a cutscene the backing is hidden but the text remains.
        HUD()->SetElementVisible(m_Game.m_Hud.m_Controls.dialogBack, shown && !m_Game.m_CurState.IsInCutScene());
    }
    if (shown) {
        ShowText(slot, element, m_Game.ExpandBindMarkup(m_Game.GetLocText(line->key.c_str())));
    } else {
        ClearText(slot, element);
    }
    // An empty queue has cleared the element above, and there is nothing to time or speak.
    if (!line) return;
    GetSlot(slot).timeLeft = m_Game.GetLocDuration(line->key.c_str());
    Speak(*line);
}

void MessageSlots::Speak(const Line& line) {
    if (line.entity == kNoEntity) return;
    const SampleHandle sample = m_Game.GetLocSample(line.key.c_str());
    // A sample of its own comes first. The sound on the entity is the fallback.
    if (sample != kNoHandle) {
        gm->pSound->PlaySample(sample, false);
    } else {
        SpeakAtEntity(line);
    }
}

void MessageSlots::SpeakAtEntity(const Line& line) {
    const SampleHandle voice = m_Game.GetLocSound(line.key.c_str());
    if (voice != kNoHandle) m_Game.SetEntitySound(line.entity, kVoiceChannel, voice);
}

/// The text grows upwards from a fixed bottom edge, and its backing stays centred on it.
void MessageSlots::PlaceDialog() const {
    CHUD& hud = *HUD();
    const HudControls& controls = m_Game.m_Hud.m_Controls;
    const std::optional<XVec2> size = hud.GetElementSize(controls.dialogSlot);
    if (!size) return;

    // With a bottom edge at 440 and a text 60 high, the top is at 380 and the backing at 410.
    const float top = m_Game.m_Hud.m_fDialogBottom - size->y;
    hud.GetElement(controls.dialogSlot)->position.y = top;
    if (!ViewOf(hud.GetElementText(controls.dialogSlot)).empty() && hud.IsElementVisible(controls.dialogBack)) {
        hud.GetElement(controls.dialogBack)->position.y = top + size->y / 2;
    }
}

void MessageSlots::UpdateDelayedSpeech(float step) {
    for (auto node = m_DelayedSpeech.begin(); node != m_DelayedSpeech.end();) {
        if (node->delay > 0.0f) {
            // The iterator moves on before the old node's delay is reduced. The test comes first,
            // so a delay of 0.05 with steps of 0.03 is spoken in the third update.
            node++->delay -= step;
            continue;
        }
        if (node->line.entity != kNoEntity) SpeakAtEntity(node->line);
        node = m_DelayedSpeech.erase(node);
    }
}

void MessageSlots::ShowEmotion(std::u16string_view text, float seconds) {
    ShowText(MessageSlot::Emotion, FindSlotElement(MessageSlot::Emotion), text);
    // The text goes past the queue. Emotion lines that are waiting stay there until this time is
    // over.
    GetSlot(MessageSlot::Emotion).timeLeft = seconds;
}

void MessageSlots::ClearEmotion() {
    ClearText(MessageSlot::Emotion, FindSlotElement(MessageSlot::Emotion));
    // Empties the queue and sets the timer to zero, so that no waiting line follows the cleared
    // text.
    CancelSlotMessages(MessageSlot::Emotion, kNoEntity);
}

void MessageSlots::ResetMessageSlots() {
    m_DelayedSpeech.clear();
    for (Slot& slot : m_Slots) {
        slot.queue.Clear();
        slot.timeLeft = 0.0f;
    }
}

void MessageSlots::Archive(CMedia& archive) {
    if (archive.HasFailed()) return;
    // Loading adds to the queues and the list, so they must be empty first.
    if (archive.IsLoading()) ResetMessageSlots();
    for (Slot& slot : m_Slots) slot.Archive(archive);
    ArchiveDelayedSpeech(archive);
}

void MessageSlots::ArchiveDelayedSpeech(CMedia& archive) {
    const auto count = static_cast<uint32_t>(m_DelayedSpeech.size());
    ArchiveList<DelayedSpeechNode>(archive, m_DelayedSpeech, count, [this](const DelayedSpeechNode& node) {
        // Lines beyond the limit are read and dropped, which keeps the archive in step for what
        // follows.
        if (m_DelayedSpeech.size() < kMaxLines) m_DelayedSpeech.insert(m_DelayedSpeech.begin(), node);
    });
}

void MessageSlots::Line::Archive(CMedia& archive) {
    archive.Archive(key);
    ArchiveAsUInt(archive, entity);
}

void MessageSlots::Slot::Archive(CMedia& archive) {
    // PushOverwriting takes the lines in the order they were saved, so the queue's sequence is
    // kept.
    ArchiveList<Line>(archive, queue, queue.Count(), [this](const Line& line) { queue.PushOverwriting(line); });
    archive.ArchiveFloat(timeLeft);
}

void MessageSlots::DelayedSpeechNode::Archive(CMedia& archive) {
    line.Archive(archive);
    archive.ArchiveFloat(delay);
}
