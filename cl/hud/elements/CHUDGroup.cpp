#include "cl/hud/elements/CHUDGroup.h"

#include <utility>

#include "cl/hud/CHUD.h"
#include "cl/hud/HudScript.h"
#include "engine/CVarsContainer.h"

void CHUDGroup::LoadGroup(const GroupDesc& desc) {
    m_name = desc.name;
    for (const GroupMemberDesc& member : desc.members) {
        for (const CEventVar& name : CVarsContainer(member.names.c_str())) m_members.emplace_back(name.GetString());
    }
}

template <class Value>
void CHUDGroup::PassOn(void (CHUDElement::*change)(Value), Value value) {
    // Groups may name each other, or themselves: a change that came round again would recurse until the stack ran out.
    if (std::exchange(m_passingOn, true)) return;
    for (const XString& name : m_members) {
        if (CHUDElement* member = HUD()->FindElement(name)) (member->*change)(value);
    }
    m_passingOn = false;
}

void CHUDGroup::ChangeColor(uint32_t newColor) {
    PassOn(&CHUDElement::ChangeColor, newColor);
}

void CHUDGroup::ChangeVisible(bool visible) {
    PassOn(&CHUDElement::ChangeVisible, visible);
}
