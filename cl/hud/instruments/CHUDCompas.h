#pragma once

#include <optional>

#include "base/XVec3.h"
#include "cl/hud/CHUDElement.h"
#include "cl/hud/instruments/CompassMap.h"
#include "cl/hud/instruments/OrderedSlotPool.h"
#include "engine/Texture.h"

struct ServerEventRecord;

/// The `param` of EventCode::CompassMark.
enum class CompassMarkKind : int32_t {
    RedUnit,
    GreenUnit,  ///< The only kind that the sonar finds.
    NearUnit,   ///< Shown only nearby.
    Target,     ///< Tells above from below, and points outwards from the rim.
    Waypoint,   ///< A target that does neither.
    LevelUnit,  ///< Shown only inside the dial and at about the height of the eye.
    Plane,
    Torpedo,
    Delete,  ///< No kind: the event removes the mark.
};

/// A round radar whose top left corner is its position: a window of the level map, a dial that turns with the view, and
/// the marks that the server sets. As a sonar it shows a mark only where its ring last found it.
class CHUDCompas final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::Compass;
    static constexpr int kMaxMarks = 256;

    CHUDCompas() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Update() override { StepChangesAndTransitions(); }
    void Draw() override;
    void Serialize(CMedia& archive) override;
    XVec2 GetSize() const override;

    void SetMap(const CompassMap& map) { m_map = map; }
    void SetSonar(bool sonar) { m_sonar = sonar; }

    // CompassMarks.cpp
    void OnMarkEvent(const ServerEventRecord& event);
    void ClearMarks() { m_marks.Clear(); }

private:
    struct Desc;
    /// In the order of loading.
    struct Textures {
        Texture dial, arrow;
        Texture target, targetBelow, targetAbove, targetOut;
        Texture waypoint;  ///< The target's picture, loaded once more.
        Texture plane, planeOut, unit;
        Texture mapMask, restore;
        Texture torpedo;
        Texture sonarDial, sonarArrow, sonarRing, sonarNoise;
    };
    struct Mark {
        void Serialize(CMedia& archive);

        XVec3 position{};
        CompassMarkKind kind{};
        int32_t id = 0;
        int32_t entity = 0;        ///< The mark follows it while it exists.
        float shownRadius = 0.0f;  ///< 1 at the rim.
        float shownAngle = 0.0f;
    };
    using MarkEntry = OrderedSlotPool<Mark, kMaxMarks>::Entry;
    struct MarkLook;

    /// How far the sonar's ring has spread, from 0 to 1.
    static float GetSweep();
    void DrawDial(XVec2 centre, XVec2 size, float heading) const;
    void DrawMapWindow(XVec2 centre, XVec2 size, float heading) const;
    void DrawSonar(XVec2 centre, XVec2 size) const;
    void DrawRestore(XVec2 centre) const;

    /// The first mark of the list with that id, or null.
    MarkEntry* FindMark(int32_t id);
    /// Nothing when the store is full.
    void AddMark(const ServerEventRecord& event);
    void DeleteMark(int32_t id);
    static void SetMarkFromEvent(Mark& mark, const ServerEventRecord& event);
    void DrawMarks(XVec2 topLeft, float heading);
    void DrawMark(Mark& mark, XVec2 topLeft, float heading);
    std::optional<MarkLook> GetMarkLook(const Mark& mark, bool inRange) const;

    Textures m_textures;
    XVec2 m_size{};
    XVec2 m_markArea{};
    CompassMap m_map;
    bool m_sonar = false;
    OrderedSlotPool<Mark, kMaxMarks> m_marks;
};
