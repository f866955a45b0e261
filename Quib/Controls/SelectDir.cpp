#include "Quib/Controls/SelectDir.h"

#include <typeinfo>

#include "Quib/Controls/ComboBoxPopUpWindow.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/GUIShared/FileNames.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

OBJ_WITH_PROPS_CPP_DECL(CSelectDirFileItem);
OBJ_WITH_PROPS_CPP_DECL(CSelectDir);

namespace {

constexpr int kBoxMargin = 2;
constexpr int kInitialStripHeight = 48;
constexpr int kFileStripHeight = 46;
constexpr int kDriveStripHeight = 24;
constexpr int kNarrowColumnWidth = 40;

bool LeadsUp(std::string_view name) {
    return name == "." || name == "..";
}

/// Unlike `Show`, it keeps the order of the children, which is that of the columns.
void SetShown(CBaseControl* control, bool shown) {
    if (control) control->state_flags.Set(ControlState::hidden, !shown);
}

/// As `CListItem::IsQuietRow`: the row of a file adds fields, and nothing to its update or to what it handles.
bool IsQuietFileRow(const CBaseControl& control) {
    return (typeid(control) == typeid(CSelectDirFileItem) && control.children.IsEmpty()) ||
           CListItem::IsQuietRow(control);
}

}  // namespace

void CSelectDirFileItem::Register() {
    REGISTER_CLASS_INTERNAL(CSelectDirFileItem, CListItem, ECIF_GUI_PART);
}

void CSelectDirFileItem::SetEntry(const platform::FolderEntry& entry) {
    const std::string_view name = entry.name;
    full_name = name;
    file_attributes = entry.isFolder ? kFolderAttribute : 0;

    const size_t dot = name.rfind('.');
    const bool hasExtension = !entry.isFolder && dot != 0 && dot != std::string_view::npos;
    caption.text = hasExtension ? name.substr(0, dot) : name;
    column_texts.SetString(0, hasExtension ? entry.name.c_str() + dot + 1 : "");
    // The whole size: its low 32 bits as a signed number would show a file above 2 GB as negative.
    if (!entry.isFolder) column_texts.SetString(1, Format("%llu", static_cast<uint64_t>(entry.size)).c_str());
}

void CSelectDir::Register() {
    RegisterSet<SelectDirFlag>("TSelectDirFlags", {
                                                      {"show_files", SelectDirFlag::show_files},
                                                      {"show_florders", SelectDirFlag::show_florders},
                                                      {"deny_up_from_root", SelectDirFlag::deny_up_from_root},
                                                  });
    REGISTER_CLASS_INTERNAL(CSelectDir, CListBox, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("im_florder_closed", &CSelectDir::im_florder_closed)
        .Property("im_florder_opend", &CSelectDir::im_florder_opend)
        .Property("im_florder_default", &CSelectDir::im_florder_default)
        .Property("bottom_control", &CSelectDir::bottom_control)
        .Property("current_dir", &CSelectDir::current_dir)
        .Property("selct_dir_flags", &CSelectDir::selct_dir_flags, "TSelectDirFlags")
        .Property("cb_selected_file", &CSelectDir::cb_selected_file)
        .Property("cb_files_mask", &CSelectDir::cb_files_mask)
        .Property("cb_drives", &CSelectDir::cb_drives)
        .Property("hi_file_name", &CSelectDir::hi_file_name)
        .Property("hi_file_ext", &CSelectDir::hi_file_ext)
        .Property("hi_file_size", &CSelectDir::hi_file_size)
        .Property("hi_dummy", &CSelectDir::hi_dummy)
        .Event(EVENT_INFO(EV_SELECT_DIR_DIRECTORY_CHANGED, "OnDirectoryChanged", PFN_CONTROL_NOTIFICATION))
        .Event(EVENT_INFO(EV_SELECT_DIR_FILE_SELECTED, "OnFileSelected", PFN_CONTROL_NOTIFICATION));
}

CSelectDir::CSelectDir() {
    draw_flags.Set(ControlDraw::header);
    header_height = 14;
}

// The parts and their layout

int CSelectDir::InitInstance() {
    if (const int error = CListBox::InitInstance()) return error;
    ctrl_client->KeepRowStack(IsQuietFileRow);
    for (ImageSlot* image : {&im_florder_closed, &im_florder_opend, &im_florder_default}) RecreateImage(*image);
    return CreateBoxes() && CreateColumns() ? 0 : -1;
}

bool CSelectDir::CreateBoxes() {
    CBaseControl* strip = bottom_control = CreateChild<CBaseControl>();
    if (!strip) return false;
    strip->align = TAlign::bottom;
    strip->size = {0, kInitialStripHeight};
    strip->draw_flags.Clear(ControlDraw::header);
    strip->window_color = WithAlphaByte(strip->window_color, 0xff);
    strip->border_color = WithAlphaByte(strip->border_color, 0xff);

    cb_selected_file = strip->CreateChild<CComboBox>();
    cb_files_mask = strip->CreateChild<CFileMaskComboBox>();
    cb_drives = strip->CreateChild<CComboBox>();
    if (!cb_selected_file || !cb_files_mask || !cb_drives) return false;

    cb_selected_file->SetPos(kBoxMargin, 0);
    cb_files_mask->SetPos(kBoxMargin, cb_selected_file->size.y + kBoxMargin);
    cb_files_mask->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CSelectDir::Relist, this);
    cb_drives->SetPos(kBoxMargin, 0);
    cb_drives->state_flags.Set(ControlState::hidden | ControlState::read_only);
    cb_drives->SetDisabled(selct_dir_flags.Has(SelectDirFlag::deny_up_from_root));
    FillDrives();
    cb_drives->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CSelectDir::SetDirectoryFromItem, this);
    return true;
}

void CSelectDir::FillDrives() {
    if (!cb_drives || !cb_drives->popup) return;
    cb_drives->popup->DestroyChildren(CComboBoxPopUpWindowItem::kClassName);
    for (const std::string& root : platform::ListRoots()) {
        if (!cb_drives->AddItem(root.c_str())) return;
    }
}

/// The drive box names the root that the folder begins with: a drive, as C:\ is, or the one root "/".
void CSelectDir::ShowDrive() {
    if (!cb_drives) return;
    const std::string_view folder = current_dir.View();
    if (folder.size() >= 3 && folder.substr(1, 2) == ":\\") {
        cb_drives->text.text = folder.substr(0, 3);
    } else if (folder.starts_with('/') && platform::kPathSeparator == '/') {
        cb_drives->text.text = "/";
    }
}

bool CSelectDir::CreateColumns() {
    hi_file_name = header->AddItem("Name", 0);
    hi_file_ext = header->AddItem("Ext", kNarrowColumnWidth);
    hi_file_size = header->AddItem("Size", kNarrowColumnWidth);
    hi_dummy = header->AddItem("", CScrollBar::kThickness);
    if (!hi_file_name || !hi_file_ext || !hi_file_size || !hi_dummy) return false;

    for (CBaseControl* column : header->children) column->align = TAlign::right;
    hi_file_name->align = TAlign::client;
    hi_dummy->abilities.Clear(Ability::can_click);
    header->abilities.Set(Ability::back_align_direction | Ability::back_find_direction);
    return true;
}

void CSelectDir::OnDestroy() {
    DestroyRows();
    CListBox::OnDestroy();
}

void CSelectDir::Update() {
    CListBox::Update();
    if (listed_dir != current_dir || listed_flags != selct_dir_flags) Refresh();
    if (IsVisible() && bottom_control) ArrangeBoxes();
    if (hi_dummy) CoverScrollBar();
}

void CSelectDir::ArrangeBoxes() {
    bottom_control->size.y = ShowsFiles() ? kFileStripHeight : kDriveStripHeight;
    const int width = bottom_control->GetClientRect(kClientArea).Width();
    const auto arrange = [width](CComboBox* box, bool shown) {
        SetShown(box, shown);
        if (box && box->IsVisible()) box->size.x = WrappingSub(WrappingSub(width, box->pos.x), kBoxMargin);
    };
    arrange(cb_selected_file, ShowsFiles());
    arrange(cb_files_mask, ShowsFiles());
    arrange(cb_drives, !ShowsFiles());
}

void CSelectDir::CoverScrollBar() {
    const CScrollBar* bar = ctrl_client ? ctrl_client->vert_sb.Get() : nullptr;
    const bool hasBar = bar && bar->IsVisible();
    SetShown(hi_dummy, hasBar);
    if (hasBar) hi_dummy->size.x = bar->size.x;
}

// Listing

void CSelectDir::Refresh() {
    const DispatchScope scope;
    if (!ctrl_client) return FireDirectoryChanged();
    // Read first: announced before it is read, a folder that cannot be read would send a browser that follows this one
    // there too, and the one failure would be reported twice.
    const Entries entries = ReadFolder();
    const TSmartStr folder = current_dir;
    FireDirectoryChanged();
    ShowEntries(current_dir == folder ? entries : ReadFolder());
}

void CSelectDir::Relist() {
    if (ctrl_client) ShowEntries(ReadFolder());
}

void CSelectDir::SetDirectory(const char* path) {
    const DispatchScope scope;
    current_dir.Assign(path);
    Relist();
    FireDirectoryChanged();
}

void CSelectDir::SetDirectoryFromItem(CBaseControl* item) {
    if (!item) return;
    current_dir = item->caption.text;
    Refresh();
}

CSelectDir::Entries CSelectDir::ReadFolder() {
    const auto read = [this] { return platform::ListFolder(JoinPath(current_dir, "*.*")); };
    // The whole working folder, however long: cut to nothing, the caption and every path built on the folder would
    // lose it.
    if (current_dir.IsEmpty() && !selct_dir_flags.Has(SelectDirFlag::deny_up_from_root)) {
        current_dir = platform::WorkingFolder();
    }
    if (Entries entries = read(); !entries.empty()) return entries;

    CMessageBox::ShowMessage(nullptr, Format("Invalid path '%s'", current_dir).c_str(), "Error");
    // The root of drive C, or the one root where there are no drives. It is listed too: a browser that follows this
    // one is sent there and lists it, and this one, left unlisted, would name a folder over none of its entries.
    current_dir = platform::kPathSeparator == '\\' ? "C:/" : "/";
    return read();
}

bool CSelectDir::Accepts(const platform::FolderEntry& entry) const {
    if (!entry.isFolder)
        return ShowsFiles() && (!cb_files_mask || MatchMaskList(entry.name, cb_files_mask->current_mask));
    const bool isAtTop = selct_dir_flags.Has(SelectDirFlag::deny_up_from_root) && current_dir.IsEmpty();
    return selct_dir_flags.Has(SelectDirFlag::show_florders) && !(isAtTop && LeadsUp(entry.name));
}

void CSelectDir::ShowEntries(const Entries& entries) {
    SetShown(hi_file_ext, ShowsFiles());
    SetShown(hi_file_size, ShowsFiles());
    DestroyRows();
    for (const platform::FolderEntry& entry : entries) {
        auto* row = Accepts(entry) ? ctrl_client->CreateChild<CSelectDirFileItem>() : nullptr;
        if (row) row->SetEntry(entry);
    }
    ctrl_client->top_left = {};
    ArrangeItems(ctrl_client, 0);

    listed_dir = caption.text = current_dir;
    listed_flags = selct_dir_flags;
    ShowDrive();
}

// The youngest goes first, which every list that holds it finds at once.
void CSelectDir::DestroyRows() {
    if (!ctrl_client) return;
    for (CBaseControl* row : ctrl_client->ChildrenOf<CSelectDirFileItem>(ChildOrder::LastToFirst)) DestroyControl(row);
}

// Choosing

int CSelectDir::OnSelectItem(CListItem* item) {
    const int result = CListBox::OnSelectItem(item);
    if (const auto* file = dynamic_cast<CSelectDirFileItem*>(item); file && file->IsAlive()) SelectFile(*file);
    return result;
}

int CSelectDir::OnMouseDblClick(CMouseEvent* event) {
    const DispatchScope scope;
    const int result = CListBox::OnMouseDblClick(event);
    auto* item = dynamic_cast<CSelectDirFileItem*>(event->sender);
    if (item && item->IsAlive() && IsLeftButtonAlone(event->butons)) ActivateItem(*item);
    return result;
}

void CSelectDir::SelectFile(const CSelectDirFileItem& item) {
    if (cb_selected_file) {
        cb_selected_file->text.text = item.full_name;
        cb_selected_file->ClearSelection();
    }
    FireFileSelected();
}

void CSelectDir::ActivateItem(CSelectDirFileItem& item) {
    if (item.full_name.IsEmpty()) return;
    if (item.IsFolder()) {
        current_dir = LeadsUp(item.full_name) ? ParentPath(current_dir) : JoinPath(current_dir, item.full_name);
        return;
    }
    SelectFile(item);
    if (item.IsAlive()) FireFileActivated(&item);
}

void CSelectDir::FireDirectoryChanged() {
    CallExternalHandler(EV_SELECT_DIR_DIRECTORY_CHANGED, this);
}

void CSelectDir::FireFileSelected() {
    CallExternalHandler(EV_SELECT_DIR_FILE_SELECTED, this);
}

void CSelectDir::FireFileActivated(CSelectDirFileItem* /*item*/) {
    CallExternalHandler(EV_SELECT_DIR_FILE_ACTIVATED, this);
}
