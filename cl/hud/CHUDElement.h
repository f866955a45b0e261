#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/Color.h"
#include "base/FixedString.h"
#include "base/XVec2.h"
#include "cl/hud/ElementType.h"
#include "cl/hud/RenderMask.h"
#include "cl/hud/transitions/CHUDValueChange.h"
#include "cl/hud/transitions/TransitionList.h"

class CMedia;
struct ElementDesc;

/// What an element can take from another one.
enum class ElementLink {
    Position,    ///< `linkedto`
    Visibility,  ///< `visibleby`
    Size,        ///< `sizeby`
    Partner,     ///< An element that its kind acts on or aims at.
    Count,
};

/// What all kinds of element share: name, place, colour, visibility, links to other elements, transitions, and the
/// changes that wait for those.
///
/// A kind names its type in `kType`. One that scripts can declare has a `MakeDesc`, and its Load gets what that made.
class CHUDElement {
public:
    CHUDElement(const CHUDElement&) = delete;
    CHUDElement& operator=(const CHUDElement&) = delete;
    virtual ~CHUDElement() = default;

    virtual void Load(const ElementDesc& desc);
    /// Runs when all the elements of the script exist.
    virtual void ResolveLinks(const ElementDesc& desc);
    /// Once a frame, before Draw. An element takes its pending changes and runs its transitions only where its kind
    /// says so.
    virtual void Update() {}
    virtual void Draw() {}
    virtual void Serialize(CMedia&) {}

    ElementType GetType() const { return m_type; }
    const XString& GetName() const { return m_name; }

    /// On the screen: with the linked element's position, and moved towards the edge of a wide screen. The sums are
    /// double, so that a chain of links and the move on a wide screen round only once, where a kind draws.
    virtual double GetX() const;
    virtual double GetY() const;
    XVec2 GetPosition() const { return {static_cast<float>(GetX()), static_cast<float>(GetY())}; }
    /// Zero for a kind that has none.
    virtual XVec2 GetSize() const { return {}; }
    /// False where GetSize has nothing to give: for a group, and for a text without a font.
    virtual bool HasSize() const { return true; }
    /// Whether its own flag, the element it depends on and the render mask all let it show.
    bool IsVisible() const;

    // These act at once.
    void SetVisible(bool visible) { m_visible = visible; }
    /// A link that would close a ring stays null, since position, visibility and size would follow it for ever.
    void SetLink(ElementLink link, CHUDElement* target);
    void DropLinksTo(const CHUDElement& gone);
    /// Nothing, and false, for a code of another kind.
    virtual HudValue GetValue(ValueCode code) const;
    virtual bool SetValue(ValueCode code, const HudValue& value);

    // These wait for the next Update of a kind that takes changes, and for the transitions that block them. Other kinds
    // keep them pending for good.
    virtual void ChangeColor(uint32_t newColor);
    virtual void ChangeVisible(bool visible);
    /// Where the change of a value waits.
    CHUDValueChange& GetChange(ValueCode code) { return m_changes[static_cast<size_t>(code)]; }

    bool StartTransition(std::string_view name);
    const TransitionList& GetTransitions() const { return m_transitions; }

    XVec2 position{};  ///< From the linked element, if there is one.
    uint32_t color = kColorWhite;
    bool widescreen = true;

protected:
    explicit CHUDElement(ElementType type) : m_type(type) {}

    CHUDElement* GetLink(ElementLink link) const { return m_links[static_cast<size_t>(link)]; }
    /// An empty or unknown name leaves no link.
    void ResolveLink(ElementLink link, std::string_view name);

    /// The Update of a kind that takes changes: begins each pending change, finishes them all once no transition blocks
    /// them, and steps the transitions.
    void StepChangesAndTransitions();
    void UpdateTransitions();

    XString m_name;

private:
    bool IsTransitionsIdle() const;

    ElementType m_type;
    bool m_visible = false;
    RenderMask m_renderMask = HudView::Normal;
    std::array<CHUDElement*, static_cast<size_t>(ElementLink::Count)> m_links = {};
    TransitionList m_transitions;
    std::array<CHUDValueChange, kValueCodeLimit> m_changes;
};

/// The element as one of that kind; null when it is null or of another.
template <class Kind>
Kind* ElementCast(CHUDElement* element) {
    return element && element->GetType() == Kind::kType ? static_cast<Kind*>(element) : nullptr;
}
