#include "cl/Quib/ui_support/FontNodes.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/FontDialog.h"
#include "cl/Quib/ui_support/ListRows.h"
#include "cl/ui/base/CForm.h"
#include "platform/Environment.h"

OBJ_WITH_PROPS_CPP_DECL(CUIFontsInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CUIFontInfoTreeNode);

namespace {

constexpr int kButtonWidth = 16;
/// Where the game's fonts lie. The path is written into form scripts, so it keeps its backslash.
constexpr const char* kFontFolderPrefix = "font\\";
constexpr const char* kFontFolder = "/font";

}  // namespace

std::string FontNameOfPath(std::string_view path) {
    const size_t separator = path.find_last_of("\\/");
    const size_t dot = path.rfind('.');
    if (separator == std::string_view::npos) return std::string(path.substr(0, dot));
    if (dot != std::string_view::npos && dot < separator) return {};
    return std::string(path.substr(separator + 1, dot == std::string_view::npos ? dot : dot - separator - 1));
}

// The fonts of a form

void CUIFontsInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CUIFontsInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CUIFontsInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    caption.text = "Fonts";
    draw_object->window_color = kRowColor;
    ib_add = AddRowButton(*this, {.image = kPlusImage, .width = kButtonWidth, .color = kRowColor},
                          &CUIFontsInfoTreeNode::OnButtonClick, this);
    return ib_add ? 0 : -1;
}

void CUIFontsInfoTreeNode::Expand() {
    CTreeNode::Expand();
    if (auto* placeholder = dynamic_cast<CTreeNode*>(FindChild(kPlaceholderCaption, CTreeNode::kClassName))) {
        placeholder->Unselect();
        DestroyControl(placeholder);
    }
}

CUIFontInfoTreeNode* CUIFontsInfoTreeNode::AddFontNode(CNamedFont* font) {
    CUIFontInfoTreeNode* row = AddItemRow(*this, font, &CUIFontInfoTreeNode::font);
    if (row) row->caption.text = font->scriptName.c_str();
    return row;
}

void CUIFontsInfoTreeNode::RemoveFont(CNamedFont* font) {
    if (!form || !font) return;
    RemoveRowsOf(*this, font, CUIFontInfoTreeNode::kClassName, [&] { form->fonts.Remove(font); });
}

void CUIFontsInfoTreeNode::ShowOpenDialog() {
    if (!(dlg_open = CreateChild<COpenUIFontDialog>())) return;
    if (dlg_open->sdd_right) dlg_open->sdd_right->current_dir = (platform::WorkingFolder() + kFontFolder).c_str();
    dlg_open->ShowModal();
    dlg_open->CenterOnDeskTop();
    if (dlg_open->bt_ok) {
        dlg_open->bt_ok->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CUIFontsInfoTreeNode::OnButtonClick,
                                                 this);
    }
    dlg_open->RegisterExternalHandler(EV_DIALOG_RESULT, &CUIFontsInfoTreeNode::OnDialogResult, this);
}

int CUIFontsInfoTreeNode::OnButtonClick(CMouseEvent* event) {
    if (!event) return kNotHandled;
    if (event->cn_mouse_clicked_at == ib_add.Get()) {
        if (PressedButton(event->butons) == Button::Left) ShowOpenDialog();
        return 0;
    }
    if (!dlg_open || !dlg_open->bt_ok || event->cn_mouse_clicked_at != dlg_open->bt_ok.Get()) return kNotHandled;
    const std::string path = dlg_open->file_name.c_str();
    AddChosenFont(path.c_str(), dlg_open);
    return 0;
}

int CUIFontsInfoTreeNode::OnDialogResult(COpenUIFontDialog* dialog, CDialogResultEvent* event) {
    if (!dialog || !event) return kNotHandled;
    if (event->result == COpenFileDialog::kResultCancel) {
        dialog->OnCloseButton();
    } else if (event->result == COpenFileDialog::kResultOk) {
        const std::string path = dialog->file_name.c_str();
        AddChosenFont(path.c_str(), dialog);
    }
    return 0;
}

bool CUIFontsInfoTreeNode::AddChosenFont(const char* path, COpenUIFontDialog* dialog) {
    if (!form || !path) return false;
    const std::string name = FontNameOfPath(path);
    if (form->GetFont(name)) return false;
    auto font = std::make_unique<CNamedFont>(name);
    const std::string loadPath = kFontFolderPrefix + name;
    const Flags<FontFault> state = font->Load(loadPath.c_str());
    if (dialog && dialog->IsAlive()) dialog->OnCloseButton();
    if (state) {
        CMessageBox::ShowMessage(nullptr, Format("Failure to Load font '%s', state %d", loadPath, state.Bits()).c_str(),
                                 "Error !");
        return false;
    }
    CNamedFont* added = font.get();
    form->fonts.Add(std::move(font));
    if (CUIFontInfoTreeNode* row = AddFontNode(added)) MoveToFirstRow(*row);
    return true;
}

// One font

void CUIFontInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CUIFontInfoTreeNode, CDefaultVarTreeNode, kEditorClassFlags);
}

int CUIFontInfoTreeNode::InitInstance() {
    if (const int result = CDefaultVarTreeNode::InitInstance()) return result;
    ib_remove =
        AddRowButton(*this, {.image = kMinusImage, .width = kButtonWidth, .color = CUIFontsInfoTreeNode::kRowColor},
                     &CUIFontInfoTreeNode::OnButtonClick, this);
    if (!ib_remove || !AddPlaceholder(*this)) return -1;
    column_texts.AddString("XString");
    column_texts.AddString("");
    return 0;
}

void CUIFontInfoTreeNode::Update() {
    value_ptr = font ? &font->scriptName : nullptr;
    CDefaultVarTreeNode::Update();
}

void CUIFontInfoTreeNode::Expand() {
    BuildChildren();
    CDefaultVarTreeNode::Expand();
}

void CUIFontInfoTreeNode::BuildChildren() {
    if (!TakePlaceholder(*this)) return;
    row_scale = AddValueRow(*this, "Scale", "float", font ? &font->scriptScale : nullptr);
    if (!row_scale) return;
    row_scale->column_texts.SetString(1, "?");
    if (auto* file = CreateRow<CTreeNode>(this)) {
        file->caption.text = "file name";
        file->column_texts.AddString("XString");
        file->column_texts.AddString(font ? font->fileName.c_str() : "invalid");
    }
}

int CUIFontInfoTreeNode::OnButtonClick(CMouseEvent* event) {
    auto* list = dynamic_cast<CUIFontsInfoTreeNode*>(parent);
    if (!event || PressedButton(event->butons) != Button::Left || !list ||
        event->cn_mouse_clicked_at != ib_remove.Get()) {
        return kNotHandled;
    }
    list->RemoveFont(font);
    return 0;
}
