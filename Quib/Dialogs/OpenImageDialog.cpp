/*
 * Extends the file chooser with a panel on the right that previews the selected picture, two check
 * boxes for its scaling and a button for choosing none. The base dialog is built first, since the
 * new button goes into its strip and the filter into its left pane. Selecting a file updates
 * file_name in the base class, and the preview then loads from that path. The check boxes act only
 * on the alignment flags of the preview's image.
 */
#include "Quib/Dialogs/OpenImageDialog.h"

#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"

OBJ_WITH_PROPS_CPP_DECL(COpenImageDialog);

namespace {

// Both widths are added to what the dialog and the panel already have; they are not final sizes.
constexpr int kExtraDialogWidth = 212;
constexpr int kExtraPanelWidth = 200;

}  // namespace

void COpenImageDialog::Register() {
    REGISTER_CLASS_INTERNAL(COpenImageDialog, COpenFileDialog, ECIF_GUI_DEFAULT)
        .Palette("Dialogs")
        .Property("right_ctrl", &COpenImageDialog::right_ctrl)
        .Property("preview", &COpenImageDialog::preview)
        .Property("bt_clear", &COpenImageDialog::bt_clear)
        .Property("info_ctrl", &COpenImageDialog::info_ctrl)
        .Property("", &COpenImageDialog::cb_scale)
        .Property("", &COpenImageDialog::cb_descale);
}

int COpenImageDialog::InitInstance() {
    if (const int error = COpenFileDialog::InitInstance()) return error;
    size.x += kExtraDialogWidth;
    if (!CreatePreview()) return -1;

    // Placed after Help with one more margin between them: a Help button at 162 and 80 wide puts
    // Clear at 244.
    if (!(bt_clear = CreateButton("Clear", kButtonMargin + bt_help->pos.x + bt_help->size.x))) return -1;
    bt_clear->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &COpenImageDialog::OnClear, this);
    if (!(cb_scale = CreateScaleBox("Scale", {10, 2})) || !(cb_descale = CreateScaleBox("DeScale", {10, 20})))
        return -1;
    // The boxes start checked without having called their handler, so the image's flags are
    // brought into line here.
    ApplyScaleFlags();
    AddFileMask("*.bmp;*.tga;*.dds;*.jpg;*.shd", "Supported Images", true);
    return 0;
}

bool COpenImageDialog::CreatePreview() {
    if (!(right_ctrl = CreateArea(*this, TAlign::right))) return false;
    right_ctrl->draw_flags.Clear(ControlDraw::border);
    right_ctrl->size.x += kExtraPanelWidth;
    if (!(info_ctrl = CreateArea(*right_ctrl, TAlign::bottom))) return false;

    if (!(preview = right_ctrl->CreateChild<CImageButton>())) return false;
    preview->align = TAlign::client;
    preview->abilities.Clear(Ability::can_click);
    // ApplyScaleFlags changes flags inside this alignment, so it has to run after the assignment.
    preview->im_default->align = kCentered;
    return true;
}

// Needs info_ctrl, which CreatePreview makes. The state is set before the handler is registered,
// so building the first box does not call ApplyScaleFlags while the second is missing.
CCheckBox* COpenImageDialog::CreateScaleBox(const char* title, TPoint2D place) {
    auto* box = info_ctrl->CreateChild<CCheckBox>();
    if (!box) return nullptr;
    box->caption.text = title;
    box->pos = place;
    box->check_box_state = TCheckBoxState::checked;
    box->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, &COpenImageDialog::ApplyScaleFlags, this);
    return box;
}

// The two flags are independent, and a box that does not exist counts as unchecked.
void COpenImageDialog::ApplyScaleFlags() {
    CImage* image = GetPreviewImage();
    if (!image) return;
    image->align.flags.Set(StdAlignFlag::scale_if_larger, cb_descale && cb_descale->IsChecked());
    image->align.flags.Set(StdAlignFlag::scale_if_smaller, cb_scale && cb_scale->IsChecked());
}

void COpenImageDialog::OnFileSelected(CBaseControl* pane) {
    // The base refreshes file_name, which the loading below reads.
    COpenFileDialog::OnFileSelected(pane);
    CImage* image = GetPreviewImage();
    if (!image) return;

    // Cleared before the check, so that a file that cannot be loaded does not leave the former
    // picture on show.
    image->Clear();
    // CanLoad answers 0 for success.
    const bool canLoad = image->CanLoad(file_name.c_str()) == 0;
    if (canLoad) {
        image->SetFileName(file_name.c_str());
        image->color = kColorWhite;
    }
    preview->caption.text = canLoad ? "" : "Invalid Image";
    // The size is read after the file name is set, so it belongs to the new picture: 256 by 128
    // shows as "Image 256x128 ".
    if (info_ctrl) info_ctrl->text.text = canLoad ? Format("Image %dx%d ", image->size.x, image->size.y) : "";
}

// Only reports the choice; the preview and file_name stay as they are.
int COpenImageDialog::OnClear(CBaseControl* /*button*/) {
    FireDialogResult(kResultClear);
    return 0;
}
