#pragma once

#include <vector>

#include "base/RingQueue.h"
#include "cl/hud/CHUDElement.h"
#include "cl/hud/instruments/OrderedSlotPool.h"
#include "engine/Texture.h"

class CVarsContainer;
struct ServerEventRecord;

/// Shows where danger comes from, as pictures turned about its position. A hit fades by itself; an alarm follows its
/// attacker until the server removes it.
class CHUDDamageDetector final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::DamageDetector;
    static constexpr int kMaxHits = 8;
    static constexpr int kMaxAlarms = 10;

    CHUDDamageDetector() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Draw() override;
    void Serialize(CMedia& archive) override;
    XVec2 GetSize() const override { return m_look.size; }

    void OnEvent(const ServerEventRecord& event);
    /// Replaces the arguments by the names of the shaders that the server has announced.
    void ListPrecachedShaders(CVarsContainer& names) const;

private:
    struct Desc;
    struct Look {
        XVec2 size = {100.0f, 100.0f};  ///< Of a hit; an alarm is twice as large.
        float stayTime = 1.0f;
        uint32_t inactiveColor = 0xff808080;
    };
    struct Hit {
        float direction = 0.0f;  ///< In degrees.
        float time = 0.0f;
    };
    enum class AlarmKind : uint32_t {
        Detected,  ///< Has the script's picture, and ends when the attacker is gone or out of range.
        Vehicle,   ///< Fades with the distance.
        Constant,
    };
    struct Alarm {
        void Serialize(CMedia& archive);
        uint32_t GetTint(uint32_t baseColor) const;

        AlarmKind kind{};
        int32_t attacker = 0;
        float direction = 0.0f;
        float distance = 0.0f;
        bool active = true;
        Texture texture;
    };

    void AddAlarms(AlarmKind kind, const ServerEventRecord& event);
    Texture LoadAnnouncedShader(const XString& name) const;
    void SetAlarmActive(const ServerEventRecord& event);
    void RemoveAlarms(const ServerEventRecord& event);
    bool IsPrecached(TextureHandle texture) const;
    void UpdateAlarms();
    /// False when the alarm has ended.
    static bool FollowAttacker(Alarm& alarm);
    void DrawIndication(TextureHandle texture, XVec2 size, float direction, uint32_t tint) const;

    Look m_look;
    Texture m_hitShader;
    Texture m_alarmShader;
    std::vector<Texture> m_precachedShaders;
    RingQueue<Hit, kMaxHits> m_hits;
    OrderedSlotPool<Alarm, kMaxAlarms> m_alarms;
};
