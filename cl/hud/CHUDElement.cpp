/*
 * Gives HUD elements their place, visibility, links and delayed changes. Load takes the script's
 * values and ResolveLinks then joins elements by name; after that, position and visibility are
 * worked out on each call by following the links. SetValue acts at once, while ChangeColor and
 * ChangeVisible only record what StepChangesAndTransitions applies later.
 */
#include "cl/hud/CHUDElement.h"

#include <algorithm>
#include <cmath>

#include "cl/hud/CHUD.h"
#include "cl/hud/ElementDesc.h"
#include "engine/Draw.h"

namespace {

/// On a wide screen, what lies further than this from the centre both across and down follows its corner.
constexpr float kCentreBand = 80.0f;

}  // namespace

void CHUDElement::Load(const ElementDesc& desc) {
    position = desc.position;
    color = desc.color;
    m_name = desc.name;
    m_renderMask = RenderMask::FromBits(desc.renderMask);
    widescreen = desc.widescreen;
    SetVisible(desc.visible);
    m_transitions.Load(desc.transitions);
}

void CHUDElement::ResolveLinks(const ElementDesc& desc) {
    ResolveLink(ElementLink::Position, desc.linkedTo);
    ResolveLink(ElementLink::Visibility, desc.visibleBy);
}

void CHUDElement::ResolveLink(ElementLink link, std::string_view name) {
    // An empty name must not reach FindElement, where it would match an element without a name.
    if (!name.empty()) SetLink(link, HUD()->FindElement(name));
}

void CHUDElement::SetLink(ElementLink link, CHUDElement* target) {
    // Follows the target's chain until it ends or comes back here. If A follows B and B is then to
    // follow A, the walk goes from A to B, and B gets no link.
    const CHUDElement* end = target;
    while (end && end != this) end = end->GetLink(link);
    m_links[static_cast<size_t>(link)] = end == this ? nullptr : target;
}

void CHUDElement::DropLinksTo(const CHUDElement& gone) {
    std::ranges::replace(m_links, &gone, nullptr);
}

double CHUDElement::GetX() const {
    const CHUDElement* anchor = GetLink(ElementLink::Position);
    const double x = position.x + (anchor ? anchor->GetX() : 0.0);
    // Only the height counts here: within 80 units of the middle height, an element keeps its x
    // however far to the side it stands.
    if (!widescreen || std::abs(GetY() - kVirtualScreenCentre.y) <= kCentreBand) return x;

    // An element of the top or bottom band asks the renderer for its width even when it stands in the middle.
    const double margin = (static_cast<double>(GetScreenInfo().virtualWidth) - kVirtualScreenWidth) / 2;
    if (std::abs(x - kVirtualScreenCentre.x) <= kCentreBand) return x;
    // On a screen 200 units wider than the virtual one the margin is 100: an element 81 units
    // right of the centre moves 100 further right, one at 80 stays.
    return x > kVirtualScreenCentre.x ? x + margin : x - margin;
}

double CHUDElement::GetY() const {
    const CHUDElement* anchor = GetLink(ElementLink::Position);
    return position.y + (anchor ? anchor->GetY() : 0.0);
}

bool CHUDElement::IsVisible() const {
    const CHUDElement* master = GetLink(ElementLink::Visibility);
    return m_visible && m_renderMask.HasAny(HUD()->GetRenderMask()) && (!master || master->IsVisible());
}

HudValue CHUDElement::GetValue(ValueCode code) const {
    switch (code) {
        case ValueCode::CommonVisible:
            // Reads the combined visibility, while SetValue writes only the element's own flag, so
            // a value just set to true can read back as false.
            return IsVisible();
        case ValueCode::CommonPosX:
            return position.x;
        case ValueCode::CommonPosY:
            return position.y;
        case ValueCode::CommonColor:
            return color;
        default:
            return {};
    }
}

bool CHUDElement::SetValue(ValueCode code, const HudValue& value) {
    switch (code) {
        case ValueCode::CommonVisible:
            // The value must hold the type that belongs to the code, as std::get throws on any
            // other.
            m_visible = std::get<bool>(value);
            return true;
        case ValueCode::CommonPosX:
            position.x = std::get<float>(value);
            return true;
        case ValueCode::CommonPosY:
            position.y = std::get<float>(value);
            return true;
        case ValueCode::CommonColor:
            color = std::get<uint32_t>(value);
            return true;
        default:
            return false;
    }
}

void CHUDElement::ChangeColor(uint32_t newColor) {
    GetChange(ValueCode::CommonColor).RecordColor(ValueCode::CommonColor, color, newColor);
}

void CHUDElement::ChangeVisible(bool visible) {
    // The flag counts too, or an element that something else hides just now would come back later.
    const bool current = visible == m_visible ? IsVisible() : m_visible;
    GetChange(ValueCode::CommonVisible).RecordBool(ValueCode::CommonVisible, current, visible);
}

bool CHUDElement::StartTransition(std::string_view name) {
    CHUDTransition* transition = m_transitions.Find(name);
    return transition && transition->TryStart(m_transitions);
}

void CHUDElement::StepChangesAndTransitions() {
    for (const ValueCodeInfo& value : GetValueCodes()) GetChange(value.code).Begin(value.code, *this);
    // Asked after every Begin, so a transition started there already counts. One that stops
    // blocking in the update below lets the changes finish on the next call.
    if (IsTransitionsIdle()) {
        for (const ValueCodeInfo& value : GetValueCodes()) GetChange(value.code).Finish(value.code, *this);
    }
    UpdateTransitions();
}

bool CHUDElement::IsTransitionsIdle() const {
    return std::ranges::none_of(m_transitions, &CHUDTransition::IsBlockingChanges);
}

void CHUDElement::UpdateTransitions() {
    for (CHUDTransition* transition : m_transitions) transition->Update(*this);
}
