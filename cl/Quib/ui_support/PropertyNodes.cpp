/*
 * Keeps the value column of the editor's property rows in step with what they describe. A row
 * bound to a property reads its text on every visible update and again when focus is lost; for a
 * colour it also owns a swatch child, which it paints itself. A row for several selected controls
 * asks the panel for their common text instead, passing the control list that the root node above
 * it holds.
 */
#include "cl/Quib/ui_support/PropertyNodes.h"

#include "Quib/PropSystem/Registration.h"
#include "base/Text.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"

OBJ_WITH_PROPS_CPP_DECL(CSelRootTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CPropertyInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CMSPropertyInfoTreeNode);

namespace {

constexpr int kSwatchWidth = 30;
constexpr uint32_t kOpaque = 0xff000000;

/// Every text that is no value starts with this byte.
constexpr char kMarker = '\1';

}  // namespace

void CSelRootTreeNode::Register() {
    REGISTER_TOOL_CLASS(CSelRootTreeNode, CTreeNode, kEditorClassFlags);
}

int CSelRootTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    changed = false;
    return 0;
}

void CPropertyInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CPropertyInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CPropertyInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    draw_object->window_color = kRowColor;
    return 0;
}

int CPropertyInfoTreeNode::OnLostFocus() {
    if (prop && column_texts.Count() >= 2) column_texts.SetString(1, WideToAnsi(prop->GetText()));
    return CTreeNode::OnLostFocus();
}

void CPropertyInfoTreeNode::DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    CTreeNode::DrawChildren(origin, clip, renderer);
    if (swatch && swatch->IsVisible()) swatch->Draw({}, clip, renderer);
}

void CPropertyInfoTreeNode::Update() {
    if (IsVisible() && prop) {
        if (column_texts.Count() >= 2) column_texts.SetString(1, WideToAnsi(prop->GetText()));
        if (prop->GetType() == PropertyType::Color) {
            // The swatch is made on the first visible update that finds a colour; later updates
            // only recolour it.
            if (!swatch && draw_object && (swatch = draw_object->CreateChild<CBaseControl>())) {
                swatch->SetSize(kSwatchWidth, swatch->size.y);
                // The row draws it over everything after its children.
                swatch->draw_flags.Set(ControlDraw::draw_by_desktop);
                swatch->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
                swatch->SetAlign(TAlign::right);
            }
            // The alpha bits are forced on, so 0x00102030 is shown as 0xff102030 and a transparent
            // colour stays visible.
            if (swatch) swatch->window_color = static_cast<uint32_t>(prop->GetInt()) | kOpaque;
        } else if (swatch) {
            DestroyControl(swatch);
        }
    }
    CTreeNode::Update();
}

void CMSPropertyInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CMSPropertyInfoTreeNode, CPropertyInfoTreeNode, kEditorClassFlags);
}

void CMSPropertyInfoTreeNode::Update() {
    CPropertyInfoTreeNode::Update();
    if (Is(ControlState::hidden | ControlState::selected) || column_texts.Count() < 2) return;
    TSmartStr common;
    if (auto* root = dynamic_cast<CSelRootTreeNode*>(parent)) {
        // The caption serves as the property's lookup key. Under any other kind of parent the text
        // stays empty and the column is cleared.
        CUIEditorControl::GetCommonPropertyText(common, &root->controls, caption.text.c_str());
    }
    const char* shown = common.c_str();
    // Just the leading marker byte is dropped: \1abc is shown as abc, and an ordinary value passes
    // unchanged.
    if (*shown == kMarker) ++shown;
    column_texts.SetString(1, shown);
}
