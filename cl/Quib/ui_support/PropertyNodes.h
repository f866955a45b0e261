#pragma once

#include "Quib/Controls/TreeNode.h"
#include "cl/Quib/QXControls/DesignSelection.h"
#include "cl/ui/base/CControl.h"

class CProperty;

/// The root of the Selected page. It keeps the controls of the last multiple selection; the panel hangs a control row,
/// or the rows of the properties that several controls share, below it.
class CSelRootTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CSelRootTreeNode);

    using ControlList = DesignControlList;

    int InitInstance() override;

    bool changed = false;        ///< a control of `controls` has left its form, so the page is to be built anew
    DesignControlList controls;  ///< not owned
};

/// The row of one form property: its type, its value's text, and a swatch for a colour. The panel opens the property's
/// editor over it.
class CPropertyInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CPropertyInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff7f7f0f;

    int InitInstance() override;
    /// Shows the value's text again after an editor over the row has let go.
    int OnLostFocus() override;
    void DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    void Update() override;

    WeakRef<CBaseControl> swatch;  ///< while `prop` is a colour
    CProperty* prop = nullptr;     ///< not owned; it outlives the row
};

/// The row of a property that all the selected controls have, under the selection root. It shows their common value,
/// or why there is none; it is bound to no property of its own.
class CMSPropertyInfoTreeNode : public CPropertyInfoTreeNode {
    OBJ_WITH_PROPS_DECL(CMSPropertyInfoTreeNode);

    /// Keeps the text while the row is selected, as the user is working on it.
    void Update() override;
};
