#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/TextMeasure.h"

/// A caption without frame or background. With `auto_size` it is as wide as its text.
class CLabel : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CLabel);

    CLabel();

    void Update() override;

private:
    TextMeasure m_contentMeasure;
};
