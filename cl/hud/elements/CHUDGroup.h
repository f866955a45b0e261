#pragma once

#include <vector>

#include "cl/hud/CHUDElement.h"

struct GroupDesc;

/// One name for several elements, to which it passes changes of colour and visibility. It draws nothing itself.
class CHUDGroup final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::Group;

    CHUDGroup() : CHUDElement(kType) {}

    void LoadGroup(const GroupDesc& desc);
    bool HasSize() const override { return false; }
    void ChangeColor(uint32_t newColor) override;
    void ChangeVisible(bool visible) override;

private:
    template <class Value>
    void PassOn(void (CHUDElement::*change)(Value), Value value);

    std::vector<XString> m_members;  ///< Looked up at each change.
    bool m_passingOn = false;
};
