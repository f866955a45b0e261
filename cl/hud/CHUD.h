#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/StringHashTable.h"
#include "base/XVec2.h"
#include "cl/hud/CHUDPool.h"
#include "cl/hud/ElementType.h"
#include "cl/hud/HudSounds.h"
#include "cl/hud/RenderMask.h"
#include "engine/CHUDBase.h"

class ActionMenuQueue;
class CBitmapFont;
class CHUDAimScale;
class CHUDCompas;
class CHUDCrosshair;
class CHUDDamageDetector;
class CHUDElement;
class CHUDTransition;
class CHUDWpnSlots;
class CMedia;
class CVarsContainer;
class ElementStore;
struct ActionMenuRequest;
struct CompassMap;
struct HudScript;
struct ServerEventRecord;

/// The index of an element that the script does not have.
inline constexpr int kNoElement = -1;

/// The heads-up display: owns the elements that the HUD script declares, their fonts and transitions, and the action
/// menus. Positions and sizes are in units of the virtual screen.
///
/// The rest of the client asks for an element's index once and addresses it by that. Every operation by index accepts
/// any number and any kind of element, and answers false or nothing when they do not suit, so every element of the
/// script is optional. A setter only records its change: the element takes it in step with its transitions.
///
/// The host sees it through CHUDBase, whose slots come first; the overrides of those that take addresses where the
/// client's own calls take values lead to the latter.
class CHUD final : public CHUDBase {
public:
    static constexpr int kMaxIndexedElements = 128;
    static constexpr int kMaxTransitions = 96;
    /// As the maximum of SetProgressValue.
    static constexpr int kKeepMaximum = -1;

    CHUD();
    CHUD(const CHUD&) = delete;
    CHUD& operator=(const CHUD&) = delete;
    ~CHUD();

    // Slots 30 to 32, after those of CHUDBase.
    /// True for any element, with the size that it gives; one without a size writes nothing.
    virtual bool GetElementSize(int index, float* width, float* height) const;
    /// Null for what is no text.
    virtual const char16_t* GetElementText(int index) const;
    /// The deleting destructor of the platform's compiler (see DeletingDestructor.h); DestroyHUD calls it.
    virtual void* DeletingDestructor(uint32_t flags);

    /// Reads the script, once. One that is missing or broken is reported and leaves the HUD empty.
    void Initialize() override;
    void PrecacheSounds() { m_sounds.Precache(); }
    /// Updates and draws the elements, oldest first.
    void Draw();
    /// While disabled, the elements are only updated.
    void SetDrawEnabled(bool enabled) override { m_drawEnabled = enabled; }
    bool IsDrawEnabled() const override { return m_drawEnabled; }
    void SetRenderMask(RenderMask mask) { m_renderMask = mask; }
    void SetRenderMask(const uint32_t* mask) override { SetRenderMask(RenderMask::FromBits(*mask)); }
    RenderMask GetRenderMask() const { return m_renderMask; }
    /// The compass, the aim scale, the crosshair and the damage detector.
    void Archive(CMedia& archive);

    // Any element by index (ElementOperations.cpp).
    /// Of the first element registered with that name. The newest element of the name that holds no index yet takes
    /// the next one; kNoElement when there is none, or when all are given.
    int GetElementIndex(std::string_view name);
    int GetElementIndex(const char* name) override { return GetElementIndex(NameOf(name)); }
    /// The lowest index whose element now has that name, or kNoElement.
    int FindElementIndex(std::string_view name) const;
    bool IsElementValid(int index) const override { return GetElement(index) != nullptr; }
    bool IsElementNamed(int index, std::string_view name) const;
    bool IsElementNamed(int index, const char* name) const override { return IsElementNamed(index, NameOf(name)); }
    /// Not to be kept beyond the frame.
    CHUDElement* GetElement(int index) const;
    bool StartTransition(int index, std::string_view name);
    bool StartTransition(int index, const char* name) override { return StartTransition(index, NameOf(name)); }
    bool SetElementVisible(int index, bool visible) override;
    bool SetElementColor(int index, uint32_t color) override;
    bool SetElementPosX(int index, float x) override;
    bool SetElementPosY(int index, float y) override;
    bool IsElementVisible(int index) const;
    bool IsElementVisible(int index, bool* visible) const override;
    std::optional<uint32_t> GetElementColor(int index) const;
    bool GetElementColor(int index, uint32_t* color) const override;
    /// As the script gives it: without link and without the shift on a wide screen.
    std::optional<XVec2> GetElementPos(int index) const;
    bool GetElementPos(int index, float* x, float* y) const override;
    std::optional<XVec2> GetElementSize(int index) const;
    void ArchiveElement(int index, CMedia& archive);

    // Texts. An alignment is 0 for top or left, 1 for the centre and 2 for bottom or right.
    bool SetElementText(int index, std::u16string_view text);
    /// The format is the program's own: "%s" is wide and "%S" narrow.
    bool SetTextf(int index, const char16_t* format, ...) override;
    bool SetTextVAlign(int index, int align) override;
    bool SetTextHAlign(int index, int align) override;

    // Sprites.
    bool SetSpriteSizeX(int index, float size) override;
    bool SetSpriteSizeY(int index, float size) override;
    bool SetSpriteShader(int index, int shader) override;
    bool SetSpriteShaderByName(int index, std::string_view name);
    bool SetSpriteShaderByName(int index, const char* name) override {
        return SetSpriteShaderByName(index, NameOf(name));
    }
    /// The shader shown; -1 for what is no sprite.
    int GetSpriteCurrent(int index) const;

    // Progress bars and repeated sprites. Their values change at once.
    bool SetProgressValue(int index, int value, int maxValue) override;
    bool SetProgressWidth(int index, float width);
    bool SetRepSpriteValue(int index, int value) override;
    /// Lets `blinkCount` sprites glow and fly to `offset` from the target, which may be null.
    bool SetRepSpriteValues(int index, int blinkCount, CHUDElement* flyTarget, XVec2 offset);

    /// Without a sound of its own the message comes with that of a pickup.
    void AddHelpMessage(int index, std::u16string_view text, SampleHandle sound = kNoHandle);
    /// Shows the player's inventory in the game items (ItemSlots.cpp).
    void UpdateItemSlots();

    // The instruments. Each exists once, whether or not the script shows it.
    CHUDCompas& GetCompass() const;
    CHUDWpnSlots& GetWeaponSlots() const;
    CHUDCrosshair& GetCrosshair() const;
    CHUDDamageDetector& GetDamageDetector() const;
    CHUDAimScale& GetAimScale() const;

    void ResetCompass() override;
    void CompassMarkEvent(const ServerEventRecord& event);
    void CompassMarkEvent(const ServerEventRecord* event) override { CompassMarkEvent(*event); }
    void SetCompassMap(const CompassMap& map);
    void AddDamageAlarm(const ServerEventRecord& event);
    void ListDamageDetectorShaders(CVarsContainer& names) const;
    void ListDamageDetectorShaders(CVarsContainer* names) const override { ListDamageDetectorShaders(*names); }

    // Servers still send the event of an instrument that the HUD no longer has; these three take it and do nothing.
    void ResetStub() {}
    void SetStubEnabled(bool) {}
    void SetStubMode(int) {}

    // Choosing a weapon in the slots (WeaponSelection.cpp).
    /// Opens the slots on this one. Picking the current slot again asks for the next weapon of its group.
    void SelectWeaponSlot(int slot);
    void SelectNextWeapon();
    void SelectPrevWeapon();
    void RefreshWeaponSlots();
    void ConfirmWeaponSlot();
    /// While the slots are open, the first attack confirms and the second closes them; the game sees neither.
    void TakeAttackButtons();
    void PlayHudSound(HudSound sound) const { m_sounds.Play(sound); }

    // Action menus; see ActionMenuQueue.
    bool ShowActionMenu(const ActionMenuRequest& request);
    /// Refuses null.
    bool ShowActionMenu(const ActionMenuRequest* request) override { return request && ShowActionMenu(*request); }
    bool IsActionMenuOpen() const override;
    void SelectActionMenuItem(int item) override;

    // For the elements and the menus.
    /// A new, visible element on top of the others; null when there is no room for another of its kind.
    CHUDElement* CreateElement(ElementType type);
    /// Null is accepted.
    void DestroyElement(CHUDElement* element);
    /// The newest element of that name, or null.
    CHUDElement* FindElement(std::string_view name) const;
    /// The first font stands in for a name that none has; null when the script has no fonts.
    CBitmapFont* FindFont(std::string_view name) const;
    CHUDPool<CHUDTransition>& GetTransitionPool() { return m_transitionPool; }

private:
    /// A name from the host: null is none.
    static std::string_view NameOf(const char* name) { return name ? name : ""; }

    void LoadFonts(const HudScript& script);
    void LoadElements(const HudScript& script);
    void LoadGroups(const HudScript& script);

    ElementStore* GetStore(ElementType type) const { return m_stores[static_cast<size_t>(type)].get(); }
    template <class Kind>
    Kind& GetInstrument() const;

    bool IsHeldBack() const;
    void StepWeaponSlot(int nextSlot);

    HudSounds m_sounds;
    RenderMask m_renderMask = HudView::Normal;
    bool m_drawEnabled = true;

    std::unique_ptr<CBitmapFont[]> m_fonts;
    StringHashTable m_fontNames;
    CHUDPool<CHUDTransition> m_transitionPool;

    std::array<std::unique_ptr<ElementStore>, kElementTypeLimit> m_stores;  ///< By type.
    std::vector<CHUDElement*> m_drawOrder;
    std::array<CHUDElement*, kMaxIndexedElements> m_elements = {};
    int m_elementCount = 0;

    std::unique_ptr<ActionMenuQueue> m_actionMenus;
};

/// Null before CreateHUD and after DestroyHUD.
CHUD* HUD();
void CreateHUD();
void DestroyHUD();
