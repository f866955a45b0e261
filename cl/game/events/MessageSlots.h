#pragma once

#include <array>
#include <vector>

#include "base/FixedString.h"
#include "base/RingQueue.h"
#include "engine/WorldLimits.h"

class CClEntManager;
class CMedia;
struct ServerEventRecord;

/// Where on the HUD a message goes. The first two take it at once; the others have a queue.
enum class MessageSlot : int32_t { Objective, Help, Dialog, Use, Emotion };

/// The slots' names, which are also those of their elements.
inline constexpr std::array kMessageSlotNames = {"objective_slot", "help_slot", "dialog_slot", "use_slot",
                                                 "emotion_slot"};

/// The server's messages in words. Each is a key of the book, which knows its text, its duration and its voice.
class MessageSlots {
public:
    static constexpr int kMaxLines = 256;

    explicit MessageSlots(CClEntManager& game) : m_Game(game) {}

    void QueueSlotMessage(const ServerEventRecord& event);
    /// Drops the waiting lines of one speaker, or all for kNoEntity. The line on the screen ends too, if the next one
    /// is among them. A number that is no slot's is ignored.
    void CancelSlotMessages(MessageSlot slot, int32_t entity);
    void UpdateMessageSlots();
    void ResetMessageSlots();
    void Archive(CMedia& archive);

    /// Shows a text in the emotion slot ahead of the queue.
    void ShowEmotion(std::u16string_view text, float seconds);
    void ClearEmotion();

private:
    struct Line {
        void Archive(CMedia& archive);

        XString key;
        int32_t entity = kNoEntity;  ///< Who speaks it.
    };

    using MessageSlotQueue = RingQueue<Line, kMaxLines>;

    struct Slot {
        void Archive(CMedia& archive);

        MessageSlotQueue queue;
        float timeLeft = 0.0f;  ///< Of the line on the screen, in seconds.
    };

    struct DelayedSpeechNode {
        void Archive(CMedia& archive);

        Line line;
        float delay = 0.0f;
    };

    Slot& GetSlot(MessageSlot slot) { return m_Slots[static_cast<size_t>(slot)]; }
    void SetObjective(const XString& key);
    void ShowNextLine(MessageSlot slot, int element);
    void Speak(const Line& line);
    void SpeakAtEntity(const Line& line);
    void PlaceDialog() const;
    void UpdateDelayedSpeech(float step);
    void ArchiveDelayedSpeech(CMedia& archive);

    CClEntManager& m_Game;
    std::vector<Slot> m_Slots{kMessageSlotNames.size()};
    std::vector<DelayedSpeechNode> m_DelayedSpeech;  ///< Only a saved game brings any. The newest is first.
};
