/*
 * Builds a file chooser from a strip of buttons and two directory panes, and turns what happens in
 * them into dialog results for an owner. A folder change in the right pane reaches
 * OnDirectoryChanged, which points the left pane at the same folder; a file selected there
 * refreshes file_name. The buttons and the activation of a file only fire a result, so the choice
 * stays readable afterwards. InitInstance has to succeed before a filter or a directory is set,
 * because those calls do nothing without the panes.
 */
#include "Quib/Dialogs/OpenFileDialog.h"

#include <algorithm>

#include "Quib/GUIShared/FileNames.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"

OBJ_WITH_PROPS_CPP_DECL(COpenFileDialog);

void COpenFileDialog::Register() {
    REGISTER_CLASS_INTERNAL(COpenFileDialog, CBaseDialog, ECIF_GUI_DEFAULT)
        .Palette("Dialogs")
        .Property("ctrl_bottom", &COpenFileDialog::ctrl_bottom)
        .Property("ctrl_top_client", &COpenFileDialog::ctrl_top_client)
        .Property("bt_ok", &COpenFileDialog::bt_ok)
        .Property("bt_cancel", &COpenFileDialog::bt_cancel)
        .Property("bt_help", &COpenFileDialog::bt_help)
        .Property("sdd_right", &COpenFileDialog::sdd_right)
        .Property("mid_splitter", &COpenFileDialog::mid_splitter)
        .Property("sdd_left_client", &COpenFileDialog::sdd_left_client)
        .Property("file_name", &COpenFileDialog::file_name);
}

COpenFileDialog::COpenFileDialog() {
    caption.text = "Open File Dialog";
}

// The base goes first and its error code is passed on unchanged; a child that cannot be created
// gives -1.
int COpenFileDialog::InitInstance() {
    if (const int error = CBaseDialog::InitInstance()) return error;
    if (!CreateButtons() || !CreatePanes()) return -1;
    abilities.Set(kSizable);
    return 0;
}

// The size stays as the new control has it, so a caller that needs another sets it afterwards, as
// CreateButtons does with the height.
CBaseControl* COpenFileDialog::CreateArea(CBaseControl& owner, TAlign side) {
    auto* area = owner.CreateChild<CBaseControl>();
    if (!area) return nullptr;
    area->align = side;
    area->draw_flags.Clear(ControlDraw::header);
    return area;
}

CButton* COpenFileDialog::CreateButton(const char* title, int x) {
    auto* button = ctrl_bottom->CreateChild<CButton>();
    if (!button) return nullptr;
    button->caption.text = title;
    button->SetPos(x, 0);
    return button;
}

// Each button starts where the one before it ends, with the margin only before the first: if all
// are 80 wide, Ok stands at 2, Cancel at 82 and Help at 162. The first failure ends the chain.
bool COpenFileDialog::CreateButtons() {
    if (!(ctrl_bottom = CreateArea(*this, TAlign::bottom))) return false;
    int x = kButtonMargin;
    const auto add = [&](WeakRef<CButton>& button, const char* title, auto handler) {
        if (!(button = CreateButton(title, x))) return false;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, handler, this);
        x += button->size.x;
        return true;
    };
    if (!add(bt_ok, "Ok", &COpenFileDialog::OnOk) || !add(bt_cancel, "Cancel", &COpenFileDialog::OnCancel) ||
        !add(bt_help, "Help", &COpenFileDialog::OnHelp)) {
        return false;
    }
    // The strip is as high as Ok plus a border above and below: a border of 1 and a button of 24
    // give 26.
    ctrl_bottom->size.y = 2 * ctrl_bottom->border_size + bt_ok->size.y;
    return true;
}

bool COpenFileDialog::CreatePanes() {
    if (!(ctrl_top_client = CreateArea(*this, TAlign::client))) return false;
    sdd_right = ctrl_top_client->CreateChild<CSelectDir>();
    mid_splitter = ctrl_top_client->CreateChild<CSplitter>();
    sdd_left_client = ctrl_top_client->CreateChild<CSelectDir>();
    if (!sdd_right || !mid_splitter || !sdd_left_client) return false;

    sdd_right->align = mid_splitter->align = TAlign::right;
    sdd_right->RegisterExternalHandler(EV_SELECT_DIR_DIRECTORY_CHANGED, &COpenFileDialog::OnDirectoryChanged, this);
    sdd_left_client->align = TAlign::client;
    // Only this pane is told to show files; the right one keeps its default flags and supplies the
    // folder.
    sdd_left_client->selct_dir_flags = SelectDirFlag::show_files;
    sdd_left_client->RegisterExternalHandler(EV_SELECT_DIR_FILE_SELECTED, &COpenFileDialog::OnFileSelected, this);
    sdd_left_client->RegisterExternalHandler(EV_SELECT_DIR_FILE_ACTIVATED, &COpenFileDialog::OnFileActivated, this);
    return true;
}

// The box keeps its filters in its caption as pairs of description and mask, so "Pictures" with
// "*.bmp" appends "|Pictures|*.bmp". Selecting one also sets the visible text and the mask in
// force, which have to match.
void COpenFileDialog::AddFileMask(const char* mask, const char* description, bool select) {
    CFileMaskComboBox* box = sdd_left_client ? sdd_left_client->cb_files_mask.Get() : nullptr;
    if (!box) return;
    box->caption.text += Format("|%s|%s", description, mask);
    if (!select) return;
    box->text.text = description;
    box->current_mask = mask;
}

// Only the right pane is set here; the left one follows in OnDirectoryChanged.
void COpenFileDialog::SetDirectory(const char* path) {
    if (sdd_right) sdd_right->SetDirectory(path);
}

const char* COpenFileDialog::GetDirectory() const {
    return sdd_right ? sdd_right->GetCurrentDir() : "";
}

// The result points into the name box's own text, so copy it before that text can change.
const char* COpenFileDialog::GetSelectedFileText() const {
    const CComboBox* box = sdd_left_client ? sdd_left_client->cb_selected_file.Get() : nullptr;
    return box ? box->text.text.c_str() : "";
}

// The folder comes from the left pane here, but from the right one in UpdateFileName. The joined
// path is kept in a member so that the returned pointer outlives the call.
const char* COpenFileDialog::GetFileName() {
    result_path = JoinPath(sdd_left_client ? sdd_left_client->GetCurrentDir() : "", GetSelectedFileText());
    return result_path.c_str();
}

// With the folder "C:\maps\" and the name "a.bmp" this gives "C:/maps//a.bmp". With no name the
// result is the folder and a separator, not an empty string. If a pane or the name box is gone,
// the former value stays.
void COpenFileDialog::UpdateFileName() {
    if (!sdd_right || !sdd_left_client || !sdd_left_client->cb_selected_file) return;
    // The separator is there even where the folder already ends in one.
    file_name = sdd_right->current_dir;
    file_name += '/';
    file_name += GetSelectedFileText();
    std::ranges::replace(file_name, '\\', '/');
}

void COpenFileDialog::Update() {
    CBaseDialog::Update();
    // Typing a name raises no event: without this, an owner that reads `file_name` would open the file clicked before.
    UpdateFileName();
}

// The folder is read through the virtual GetDirectory, so an override also decides what the left
// pane lists.
void COpenFileDialog::OnDirectoryChanged(CBaseControl* /*pane*/) {
    if (sdd_left_client) sdd_left_client->SetDirectory(GetDirectory());
    UpdateFileName();
}

void COpenFileDialog::OnFileSelected(CBaseControl* /*pane*/) {
    UpdateFileName();
}

// Hands the listener's answer back to the pane, unlike the button handlers, which drop it.
int COpenFileDialog::OnFileActivated(CBaseControl* /*pane*/) {
    return FireDialogResult(kResultOk);
}

// Returns 0 rather than kNotHandled, so the click counts as handled whatever the listener answers.
int COpenFileDialog::OnOk(CBaseControl* /*button*/) {
    FireDialogResult(kResultOk);
    return 0;
}

int COpenFileDialog::OnCancel(CBaseControl* /*button*/) {
    FireDialogResult(kResultCancel);
    return 0;
}

int COpenFileDialog::OnHelp(CBaseControl* /*button*/) {
    FireDialogResult(kResultHelp);
    return 0;
}
