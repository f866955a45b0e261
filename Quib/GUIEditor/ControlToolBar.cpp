/*
 * Builds the designer's palette and keeps its state in the buttons themselves. InitInstance makes
 * the mode buttons, then the page control, then fills the pages from the type registry. A press on
 * a class button climbs from button to page to pages to palette and ends in SelectClassButton,
 * which copies the button's image, text and hint onto the create button. The current mode and the
 * class to create are therefore read back from button state, with no separate fields to keep in
 * step.
 */
#include "Quib/GUIEditor/ControlToolBar.h"

#include <string>

#include "Quib/Controls/ControlImage.h"
#include "Quib/Controls/FlatButton.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/GUIShared/FileSystem.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

// The mode buttons share this one group, so that selecting one through SelectInGroup releases the
// others.
constexpr int kModeGroup = 1;
constexpr TPoint2D kModeButtonSize{24, 24};
// Wide enough for four 24-pixel mode buttons side by side; two such rows take 48 pixels, within
// kPaletteHeight.
constexpr int kToolBarWidth = 96;
constexpr int kPaletteHeight = 56;
constexpr int kClassButtonWidth = 34;
constexpr int kTabStripHeight = 18;
constexpr const char* kIconFolder = "textures/gui/objects_icons/";

/// The icon's path as the image loader is given it, or empty when the class has no icon.
std::string FindClassIcon(const char* className) {
    // For CButton the path tested is "textures/gui/objects_icons/CButton.tga" and the result is
    // "textures\gui\objects_icons\CButton". The file check comes first because it needs the
    // extension that is cut off below.
    std::string path = std::string(kIconFolder) + className + ".tga";
    IToolkitFileSystem* files = GetToolkitStartupInfo()->pFileSystem;
    if (!files || !files->Exists(path.c_str())) return {};
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    const size_t dot = path.find('.');
    // Cuts only a dot in the last path part; a dot followed by a slash belongs to a folder and
    // stays.
    if (dot != std::string::npos && path.find_first_of("\\/", dot) == std::string::npos) path.resize(dot);
    return path;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CControlToolBarButton);

void CControlToolBarButton::Register() {
    REGISTER_CLASS_INTERNAL(CControlToolBarButton, CToolBarToolButton, ECIF_GUI_TOOL);
}

int CControlToolBarButton::OnMouseDown(CMouseEvent* event) {
    const int result = CToolBarToolButton::OnMouseDown(event);
    // The base handler runs first and can end this button's life, so nothing of it is touched
    // before this check.
    if (!IsAlive() || !event) return result;
    // A class button lies on a page, in the class pages, in the palette.
    CBaseControl* page = parent;
    CBaseControl* pages = page ? page->parent : nullptr;
    auto* palette = pages ? dynamic_cast<CControlToolBar*>(pages->parent) : nullptr;
    if (palette && IsLeftButtonAlone(event->butons)) palette->SelectClassButton(this);
    return result;
}

OBJ_WITH_PROPS_CPP_DECL(CControlToolBar);

void CControlToolBar::Register() {
    REGISTER_CLASS_INTERNAL(CControlToolBar, CBaseControl, ECIF_GUI_TOOL);
}

CControlToolBar::CControlToolBar() {
    draw_flags.Clear(ControlDraw::header);
    size.y = kPaletteHeight;
}

int CControlToolBar::InitInstance() {
    CBaseControl::InitInstance();
    // AddModeButton uses tool_bar unchecked and so is called only inside this block. If the strip
    // cannot be made, the mode references stay null, which ButtonOf's callers allow for.
    if ((tool_bar = CreateChild<CToolBar>())) {
        tool_bar->SetAlign(TAlign::left);
        tool_bar->SetSize(kToolBarWidth, tool_bar->size.y);
        tool_bar->draw_flags.Clear(ControlDraw::border | ControlDraw::do_fill_alpha);
        create_button = AddModeButton("textures/gui/no_object");
        if (create_button) create_button->abilities.Set(Ability::allow_hint);
        select_button = AddModeButton("textures/gui/pointer");
        move_button = AddModeButton("textures/gui/move");
        size_button = AddModeButton("textures/gui/size");
        // Has no image, so its caption is what tells it apart.
        if ((auto_button = AddModeButton(nullptr))) auto_button->caption.text = "Auto";
    }
    if ((class_pages = CreateChild<CPageControl>())) {
        class_pages->SetAlign(TAlign::client);
        class_pages->draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
        if (class_pages->header) class_pages->header->SetSize(class_pages->header->size.x, kTabStripHeight);
    }
    // Must follow the creation of class_pages, without which it returns at once.
    CreateClassButtons();
    return 0;
}

CFlatButton* CControlToolBar::AddModeButton(const char* imageFile) {
    auto* button = tool_bar->CreateChild<CFlatButton>();
    if (!button) return nullptr;
    if (imageFile) {
        button->im_default->SetFileName(imageFile);
        button->im_default->align = kCentered;
    }
    button->group_index = kModeGroup;
    button->SetSize(kModeButtonSize.x, kModeButtonSize.y);
    return button;
}

// Makes one button per registered class that names a palette category. A second call would find
// the existing pages but add the buttons again.
void CControlToolBar::CreateClassButtons() {
    const CTypesList* types = g_toolkit.pTypesList;
    if (!types || !class_pages) return;
    for (int index = 0; index < types->GetCount(); ++index) {
        const CBaseVariableType* type = types->GetType(index);
        // Types of other kinds, and classes without class information, are passed over before the
        // information is dereferenced.
        if (type->GetKind() != TypeKind::Class || !type->GetClassInfo()) continue;
        const CClassInfo& info = *type->GetClassInfo();
        const char* category = info.GetPaletteCategory();
        if (!category || !*category) continue;
        CBaseControl* page = FindOrAddPage(category);
        auto* button = page ? page->CreateChild<CControlToolBarButton>() : nullptr;
        if (!button) continue;
        button->SetAlign(TAlign::left);
        button->SetSize(kClassButtonWidth, button->size.y);
        button->text.text.Assign(info.GetName());
        button->hint.Assign(info.GetName());
        button->abilities.Set(Ability::allow_hint);
        // Without an icon the button keeps its default image, and its text still names the class.
        if (const std::string icon = FindClassIcon(info.GetName()); !icon.empty()) {
            button->im_default->SetFileName(icon.c_str());
            button->im_default->align = kCentered;
        }
    }
}

CBaseControl* CControlToolBar::FindOrAddPage(const char* category) {
    for (CPageControlPage* page : class_pages->ChildrenOf<CPageControlPage>()) {
        // Classes of one category share a page, so pages arise in the order in which the registry
        // first mentions their categories.
        if (page->caption.text == category) return page;
    }
    CPageControlPage* page = class_pages->AddPage(category, false);
    if (page && page->tab) page->tab->abilities.Clear(Ability::horz_size | Ability::vert_size);
    return page;
}

CFlatButton* CControlToolBar::ButtonOf(PaletteMode mode) const {
    switch (mode) {
        case PaletteMode::select:
            return select_button;
        case PaletteMode::create:
            return create_button;
        case PaletteMode::move:
            return move_button;
        case PaletteMode::size:
            return size_button;
        case PaletteMode::automatic:
            return auto_button;
        case PaletteMode::none:
            break;
    }
    return nullptr;
}

PaletteMode CControlToolBar::GetMode() const {
    using enum PaletteMode;
    // ButtonOf may give null for a button that was never made, which counts as not pressed.
    for (const PaletteMode mode : {create, select, move, size, automatic}) {
        const CFlatButton* button = ButtonOf(mode);
        if (button && button->Is(ControlState::selected)) return mode;
    }
    return none;
}

void CControlToolBar::SetMode(PaletteMode mode) {
    if (CFlatButton* button = ButtonOf(mode)) button->SelectInGroup();
}

const TSmartStr& CControlToolBar::GetSelectedClassName() const {
    // Static, so that the returned reference outlives the call. Otherwise the reference is to the
    // create button's own text, which changes with the next choice.
    static const TSmartStr kNone;
    return create_button ? create_button->text.text : kNone;
}

void CControlToolBar::SelectClassButton(CControlToolBarButton* button) {
    if (!button || !create_button) return;
    create_button->im_default->Assign(*button->im_default);
    create_button->SelectInGroup();
    create_button->text.text = button->text.text;
    create_button->hint = button->hint;
    // Comes last, so that the handler already finds create mode and the new class name in the
    // palette.
    CallExternalHandler(EV_THIS_CONTROL_GOT_FOCUS, this);
}
