/*
 * Gives the HUD tests a world they can set by hand and a HUD built from a script text.
 * TestHudWorld registers itself as g_pHudWorld, and the HUD reads player state, entities and
 * buttons from its plain fields. HudTest writes the script to disk, creates a fresh HUD,
 * initializes it and returns the logged complaints; Draw then runs a frame and hands back its
 * quads for comparison. A test sets the fields of `world` before the frame that is to see them.
 */
#pragma once

#include <map>

#include "cl/hud/IHudWorld.h"
#include "engine/CMedia.h"
#include "engine/PlayerState.h"
#include "tests/support/CoreRig.h"
#include "tests/support/HudScope.h"

/// A world of plain values. A point's x and z are its place on the map.
struct TestHudWorld final : IHudWorld {
    TestHudWorld() { g_pHudWorld = this; }
    ~TestHudWorld() { g_pHudWorld = nullptr; }

    const PlayerState& GetPlayerState() const override { return player; }
    const PlayerState& GetPreviousPlayerState() const override { return previous; }
    bool AreWeaponSlotsEnabled() const override { return slotsEnabled; }
    // The exchange stores the buttons without this one and yields the old set, which is then asked
    // for it. A press is thus reported once, and other buttons stay held.
    bool TakeButton(InputButton button) override { return std::exchange(buttons, buttons.Without(button)).Has(button); }
    void SetWeaponOffset(const XVec3& offset) override { weaponOffset = offset; }
    XVec3 GetViewOrigin() const override { return {}; }
    XVec3 GetEyeOrigin() const override { return {}; }
    float GetHeading() const override { return heading; }
    std::optional<HudEntity> FindEntity(int32_t number) const override {
        return entities.contains(number) ? std::optional(entities.at(number)) : std::nullopt;
    }
    // The height, y, is dropped: {20, 7, 50} becomes {20, 50}.
    XVec2 WorldToMap(const XVec3& point) const override { return {point.x, point.z}; }
    float GetHudHoldTime() const override { return holdTime; }
    bool AreFinalCreditsRunning() const override { return finalCredits; }
    float GetCreditsEndTime() const override { return creditsEnd; }
    float GetEffectFrameStep() const override { return g_pTimer->GetFrameTime(); }
    void SpawnScreenDrop() override { ++drops; }
    void ClearScreenDrops() override { drops = 0; }

    PlayerState player;
    PlayerState previous;
    bool slotsEnabled = true;
    InputButtons buttons;
    XVec3 weaponOffset{};
    float heading = 0.0f;
    std::map<int32_t, HudEntity> entities;
    float holdTime = -1.0f;
    bool finalCredits = false;
    float creditsEnd = -1.0f;
    int drops = 0;
};

/// A HUD that a test loads from a script of its own. Every glyph of its font is 8 by 16.
class HudTest : public CoreTest {
protected:
    using Quads = std::vector<host::DrawnQuad>;

    HudTest() { WriteTestFont("font/test"); }

    /// Returns what the loading has complained of.
    Lines LoadScript(const std::string& script) {
        WriteFile("ui/main.hud", script);
        // Replaces any HUD of an earlier load, so indices and pointers taken from that one are no
        // longer valid. The log is emptied next, to leave only what Initialize writes.
        m_hud.emplace();
        TakeLog();
        HUD()->Initialize();
        Lines complaints = TakeLog();
        std::erase(complaints, "Loading hud script");
        return complaints;
    }

    Lines TryLoad(const std::string& slots, const std::string& rest = {}) {
        // The slots are wrapped together with the test font, and `rest` follows as further
        // top-level blocks. A script with fonts of its own goes to LoadScript directly.
        return LoadScript(R"(fonts { { name "test" file "font/test" } } slots { )" + slots + " } " + rest);
    }

    void Load(const std::string& slots, const std::string& rest = {}) { EXPECT_EQ(TryLoad(slots, rest), Lines()); }

    static std::string Sprite(const std::string& name, const std::string& keywords = {}) {
        // The name serves as the file too, so a drawn texture tells which sprite it came from.
        return Format(R"(sprite { name "%s" shaders { { file "%s" } } %s } )", name, name, keywords);
    }

    static int Index(std::string_view name) { return HUD()->GetElementIndex(name); }

    Quads Draw(uint32_t milliseconds = 0) {
        RunFrame(milliseconds);
        HUD()->Draw();
        return TakeQuads();
    }

    std::vector<DrawnText> DrawTexts(uint32_t milliseconds = 0) {
        return ReadTexts(Draw(milliseconds), engine.renderer);
    }

    /// The last part of each quad's texture name.
    Lines Pictures(const Quads& quads) {
        Lines names;
        for (const host::DrawnQuad& quad : quads) {
            const std::string name = TextureName(quad.texture);
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is
            // kept.
            names.push_back(name.substr(name.rfind('/') + 1));
        }
        return names;
    }

    /// Saves the HUD's instruments, lets `between` run, and loads them again.
    template <class Action>
    void SaveAndLoad(Action between) {
        CMedia saved;
        ASSERT_TRUE(saved.OpenWrite("hud", "jcl"));
        HUD()->Archive(saved);
        // The written file has to be closed before it is opened for reading. HUD() is called anew
        // for the second Archive because `between` may have loaded another HUD.
        saved.Close();
        between();
        CMedia loaded;
        ASSERT_TRUE(loaded.OpenRead("hud", "jcl"));
        HUD()->Archive(loaded);
        EXPECT_FALSE(loaded.HasFailed());
    }

    TestHudWorld world;

private:
    // Declared after `world`, so it is destroyed first and the HUD still finds g_pHudWorld while
    // it is torn down.
    std::optional<HudScope> m_hud;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.centre.x << ", " << arg.centre.y;
    // Compares the centre of the quad, not its corner, with a tolerance of 0.01.
    return std::abs(arg.centre.x - x) < 0.01 && std::abs(arg.centre.y - y) < 0.01;
}
