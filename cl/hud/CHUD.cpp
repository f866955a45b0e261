/*
 * Builds the HUD from its script and runs it each frame. CreateHUD makes the text pool and then
 * the CHUD, whose constructor sets up the stores of the element kinds; Initialize fills them from
 * the script, fonts first, then elements, then groups. The stores hold the elements, while the
 * draw order and the index table only point at them, so elements must come and go through
 * CreateElement and DestroyElement, which keep these in step. Instruments and action menus do
 * their own work behind short forwards.
 */
#include "cl/hud/CHUD.h"

#include <algorithm>
#include <ranges>

#include "cl/core/BitmapFont.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/hud/ElementKinds.h"
#include "cl/hud/HudScript.h"
#include "cl/hud/IHudWorld.h"
#include "cl/hud/elements/CHUDGroup.h"
#include "cl/hud/instruments/CHUDAimScale.h"
#include "cl/hud/instruments/CHUDCompas.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "cl/hud/instruments/CHUDDamageDetector.h"
#include "cl/hud/instruments/CHUDWpnSlots.h"
#include "cl/hud/menus/ActionMenuQueue.h"
#include "engine/DeletingDestructor.h"

namespace {

/// How long the HUD stays away after a cut-scene or the credits, in seconds.
constexpr float kHoldTime = 0.5f;

CHUD* g_pHUD = nullptr;

// A time still ahead gives a negative age and does not count. For a time of 10.0, the answer is
// true at 10.0 and 10.4, but false at 9.9 and 10.5.
bool HasJustPassed(float time) {
    const float age = g_pTimer->GetTime() - time;
    return age >= 0.0f && age < kHoldTime;
}

}  // namespace

CHUD* HUD() {
    return g_pHUD;
}

void CreateHUD() {
    CHUDBlockPool::Create();
    // The pointer is set only once the constructor has returned, so HUD() is still null while it
    // runs.
    g_pHUD = new (MemoryTag::Default) CHUD;
}

void DestroyHUD() {
    // The HUD goes before the pool, since a text block that it still holds returns to the pool as
    // it is destroyed.
    DeleteThroughSlot(g_pHUD);
    g_pHUD = nullptr;
    CHUDBlockPool::Destroy();
}

CHUD::CHUD() : m_transitionPool(kMaxTransitions), m_actionMenus(std::make_unique<ActionMenuQueue>(*this)) {
    size_t capacity = 0;
    for (const ElementKind& kind : GetElementKinds()) {
        // A kind without makeStore keeps a null store, and CreateElement answers null for it.
        if (kind.makeStore) m_stores[static_cast<size_t>(kind.type)] = kind.makeStore(kind.capacity);
        capacity += static_cast<size_t>(kind.capacity);
    }
    m_drawOrder.reserve(capacity);
}

void* CHUD::DeletingDestructor(uint32_t flags) {
    return RunDeletingDestructor(this, flags);
}

CHUD::~CHUD() {
    // The queue was handed this CHUD, so it is cleared while the stores and the draw order are
    // still whole.
    m_actionMenus->ClearActionMenus();
}

void CHUD::Initialize() {
    HudScript script;
    if (!script.Read()) return;
    // Must live until the loading ends: a file name refused meanwhile is reported with the
    // script's path and line.
    const HudNameSource names(script.GetPath(), script.GetText());
    LoadFonts(script);
    LoadElements(script);
    LoadGroups(script);
}

void CHUD::LoadFonts(const HudScript& script) {
    if (script.fonts.empty()) return;
    m_fonts = MakeTaggedArray<CBitmapFont>(MemoryTag::Default, script.fonts.size());
    for (uint32_t index = 0; const FontDesc& desc : script.fonts) {
        CBitmapFont& font = m_fonts[index];
        m_fontNames.Insert(desc.name, index++);
        font.scriptName = desc.name;
        font.scriptScale = desc.scale;
        // A font whose file is refused keeps its place, name and scale, so the indices in
        // m_fontNames stay right.
        if (IsHudNameInsideGame(desc.file.View())) font.Load(desc.file.c_str());
    }
}

void CHUD::LoadElements(const HudScript& script) {
    std::vector<std::pair<CHUDElement*, const ElementDesc*>> loaded;
    for (const std::unique_ptr<ElementDesc>& desc : script.slots) {
        CHUDElement* element = CreateElement(desc->type);
        if (!element) continue;
        element->Load(*desc);
        loaded.emplace_back(element, desc.get());
    }
    // Links go by name and may point to an element further down the script, so they wait until
    // every element is loaded.
    for (const auto& [element, desc] : loaded) element->ResolveLinks(*desc);
}

void CHUD::LoadGroups(const HudScript& script) {
    for (const GroupDesc& desc : script.groups) {
        if (auto* group = ElementCast<CHUDGroup>(CreateElement(ElementType::Group))) group->LoadGroup(desc);
    }
}

CHUDElement* CHUD::CreateElement(ElementType type) {
    ElementStore* store = GetStore(type);
    CHUDElement* element = store ? store->Take() : nullptr;
    if (!element) return nullptr;
    // An element starts out hidden. Load later replaces this with the script's own flag.
    element->SetVisible(true);
    m_drawOrder.push_back(element);
    // Its name is still empty, and the loader gives it right afterwards: so each element of the script takes the next
    // index in its order, and one made while an unnamed element holds an index takes none until it is asked for.
    GetElementIndex("");
    return element;
}

void CHUD::DestroyElement(CHUDElement* element) {
    // Null or an element that is not in the draw order ends here, before anything reads through
    // the pointer.
    if (std::erase(m_drawOrder, element) == 0) return;
    // The slot is emptied, not closed up: when index 4 goes, index 5 still means the same element.
    std::ranges::replace(m_elements, element, nullptr);
    for (CHUDElement* other : m_drawOrder) other->DropLinksTo(*element);
    GetStore(element->GetType())->Release(*element);
}

CHUDElement* CHUD::FindElement(std::string_view name) const {
    for (CHUDElement* element : m_drawOrder | std::views::reverse) {
        if (element->GetName() == name) return element;
    }
    return nullptr;
}

CBitmapFont* CHUD::FindFont(std::string_view name) const {
    return m_fonts ? &m_fonts[name.empty() ? 0 : m_fontNames.Lookup(name, 0)] : nullptr;
}

void CHUD::Draw() {
    // These two run before the checks below, so the weapon slots and attack buttons are handled
    // even while the HUD is hidden.
    RefreshWeaponSlots();
    TakeAttackButtons();
    // Leaving here skips Update too, so changes and transitions stand still, whereas m_drawEnabled
    // holds back only the drawing.
    if (cl_hud_render->intValue == 0 || IsHeldBack()) return;

    for (CHUDElement* element : m_drawOrder) {
        element->Update();
        if (m_drawEnabled) element->Draw();
    }
}

bool CHUD::IsHeldBack() const {
    if (!g_pHudWorld) return false;
    // A video counts as a cut-scene, but its subtitles must show.
    if (m_renderMask != HudView::Video && HasJustPassed(g_pHudWorld->GetHudHoldTime())) return true;
    // Credits hide the HUD under any render mask, a video's included.
    return g_pHudWorld->AreFinalCreditsRunning() || HasJustPassed(g_pHudWorld->GetCreditsEndTime());
}

void CHUD::Archive(CMedia& archive) {
    GetCompass().Serialize(archive);
    GetAimScale().Serialize(archive);
    GetCrosshair().Serialize(archive);
    GetDamageDetector().Serialize(archive);
}

template <class Kind>
Kind& CHUD::GetInstrument() const {
    // Nothing is checked here: the kind needs a store that holds its instrument, and kType must
    // name that very class.
    return static_cast<Kind&>(*GetStore(Kind::kType)->GetInstrument());
}

CHUDCompas& CHUD::GetCompass() const {
    return GetInstrument<CHUDCompas>();
}

CHUDWpnSlots& CHUD::GetWeaponSlots() const {
    return GetInstrument<CHUDWpnSlots>();
}

CHUDCrosshair& CHUD::GetCrosshair() const {
    return GetInstrument<CHUDCrosshair>();
}

CHUDDamageDetector& CHUD::GetDamageDetector() const {
    return GetInstrument<CHUDDamageDetector>();
}

CHUDAimScale& CHUD::GetAimScale() const {
    return GetInstrument<CHUDAimScale>();
}

void CHUD::ResetCompass() {
    GetCompass().ClearMarks();
}

void CHUD::CompassMarkEvent(const ServerEventRecord& event) {
    GetCompass().OnMarkEvent(event);
}

void CHUD::SetCompassMap(const CompassMap& map) {
    GetCompass().SetMap(map);
}

void CHUD::AddDamageAlarm(const ServerEventRecord& event) {
    GetDamageDetector().OnEvent(event);
}

void CHUD::ListDamageDetectorShaders(CVarsContainer& names) const {
    GetDamageDetector().ListPrecachedShaders(names);
}

bool CHUD::ShowActionMenu(const ActionMenuRequest& request) {
    return m_actionMenus->Add(request);
}

bool CHUD::IsActionMenuOpen() const {
    return m_actionMenus->IsOpen();
}

void CHUD::SelectActionMenuItem(int item) {
    m_actionMenus->Answer(item);
}
