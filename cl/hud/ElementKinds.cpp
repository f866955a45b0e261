/*
 * Holds the table of HUD element kinds and the two sorts of store that their elements come from. A
 * row ties a script word and type to the common keywords the kind accepts, a maker for its script
 * description and a maker for its store. The script reader takes the words and description makers
 * from the table. Stores hand out elements through Take and get them back through Release.
 */
#include "cl/hud/ElementKinds.h"

#include <algorithm>

#include "cl/hud/CHUDPool.h"
#include "cl/hud/ElementDesc.h"
#include "cl/hud/elements/CHUDGameItem.h"
#include "cl/hud/elements/CHUDGroup.h"
#include "cl/hud/elements/CHUDHelp.h"
#include "cl/hud/elements/CHUDProgressBar.h"
#include "cl/hud/elements/CHUDRepSprite.h"
#include "cl/hud/elements/CHUDSprite.h"
#include "cl/hud/elements/CHUDText.h"
#include "cl/hud/instruments/CHUDAimScale.h"
#include "cl/hud/instruments/CHUDCompas.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "cl/hud/instruments/CHUDDamageDetector.h"
#include "cl/hud/instruments/CHUDWpnSlots.h"

namespace {

template <class Kind>
class PooledStore final : public ElementStore {
public:
    explicit PooledStore(int capacity) : m_pool(capacity) {}

    static std::unique_ptr<ElementStore> Make(int capacity) { return std::make_unique<PooledStore>(capacity); }

    CHUDElement* Take() override { return m_pool.Allocate(); }
    // The cast is unchecked, so an element must go back to a store of its own kind.
    void Release(CHUDElement& element) override { m_pool.Release(static_cast<Kind&>(element)); }

private:
    CHUDPool<Kind> m_pool;
};

/// The game feeds an instrument whether or not the script shows it. Only the script's first entry for it counts.
template <class Kind>
class InstrumentStore final : public ElementStore {
public:
    static std::unique_ptr<ElementStore> Make(int) { return std::make_unique<InstrumentStore>(); }

    // The exchange returns the old flag while setting it: the first call sees false and gets the
    // instrument, the next sees true and gets null until Release clears the flag.
    CHUDElement* Take() override { return std::exchange(m_taken, true) ? nullptr : &m_instrument; }
    // Only the flag is cleared. The instrument itself lives as long as the store, so pointers from
    // GetInstrument stay good.
    void Release(CHUDElement&) override { m_taken = false; }
    CHUDElement* GetInstrument() override { return &m_instrument; }

private:
    Kind m_instrument;
    bool m_taken = false;
};

// Lets the parser accept a scheme block and its keywords. Its table row has a null store maker, so
// the description never becomes an element.
struct SchemeDesc final : ElementDesc {
    SchemeDesc() : ElementDesc(ElementType::Scheme) {}

    void AddOwnKeywords(StructTable& table) override {
        AddSizeKeywords(table, size);
        table.Optional("shaders", shaders);
        table.Optional("shader", shader);
    }

    XVec2 size{};
    std::vector<ShaderDesc> shaders;
    XString shader;
};

template <class Kind>
constexpr ElementKind Pooled(const char* word, int capacity, Flags<CommonKeyword> keywords) {
    return {word, Kind::kType, capacity, keywords, Kind::MakeDesc, PooledStore<Kind>::Make};
}

// The capacity is 1 to match the single member of the store, whose Make ignores the number.
template <class Kind>
constexpr ElementKind Instrument(const char* word, Flags<CommonKeyword> keywords) {
    return {word, Kind::kType, 1, keywords, Kind::MakeDesc, InstrumentStore<Kind>::Make};
}

constexpr Flags<CommonKeyword> kPlain = CommonKeyword::Color | CommonKeyword::RenderMask;
// All four bits, 0xF; taking RenderMask (0x2) away leaves 0xD.
constexpr Flags<CommonKeyword> kAll = kPlain | CommonKeyword::Widescreen | CommonKeyword::Transitions;

constexpr ElementKind kKinds[] = {
    Pooled<CHUDText>("text", 64, kAll),
    Pooled<CHUDSprite>("sprite", 64, kAll),
    Instrument<CHUDCompas>("compas", kAll),
    Pooled<CHUDGameItem>("game_item", 64, kAll.Without(CommonKeyword::RenderMask)),
    Pooled<CHUDProgressBar>("progress_bar", 64, kAll.Without(CommonKeyword::Color)),
    Pooled<CHUDRepSprite>("rep_sprite", 64, kAll.Without(CommonKeyword::Color)),
    Instrument<CHUDWpnSlots>("wpn_slots", kAll.Without(CommonKeyword::Transitions)),
    Pooled<CHUDHelp>("help", 4, kPlain),
    Instrument<CHUDCrosshair>("crosshair", kAll.Without(CommonKeyword::Transitions)),
    Instrument<CHUDDamageDetector>("damage_detector", kPlain),
    Instrument<CHUDAimScale>("aim_scale", kPlain),
    {"scheme", ElementType::Scheme, 0, kPlain, MakeStructItem<ElementDesc, SchemeDesc>, nullptr},
    {nullptr, ElementType::Group, 32, {}, nullptr, PooledStore<CHUDGroup>::Make},
};

}  // namespace

std::span<const ElementKind> GetElementKinds() {
    return kKinds;
}

// The type must have a row, because the result of the search is dereferenced without a check
// against the end.
const ElementKind& GetElementKind(ElementType type) {
    return *std::ranges::find(kKinds, type, &ElementKind::type);
}
