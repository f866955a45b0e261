#pragma once

#include <vector>

#include "Quib/Controls/ControlImage.h"
#include "Quib/Controls/FileMaskComboBox.h"
#include "Quib/Controls/ListBox.h"

namespace platform {
struct FolderEntry;
}

enum class SelectDirFlag : uint32_t {
    show_files = 0x1,
    show_florders = 0x2,
    deny_up_from_root = 0x4,  ///< paths stay relative, and nothing leads above the working folder
};
KAVLO_FLAGS(SelectDirFlag);
using TSelectDirFlags = Flags<SelectDirFlag>;

/// The row of one file or folder.
class CSelectDirFileItem : public CListItem {
    OBJ_WITH_PROPS_DECL(CSelectDirFileItem);

    static constexpr uint32_t kFolderAttribute = 0x10;

    /// Fills the columns: name, extension and, for a file, size.
    void SetEntry(const platform::FolderEntry& entry);
    bool IsFolder() const { return file_attributes & kFolderAttribute; }

    uint32_t file_attributes = 0;
    TSmartStr full_name;
};

/// Lists the folders or files of one folder of the local file system, above boxes for the file's name, the filter and
/// the drive. Whoever writes `current_dir` or `selct_dir_flags` gets a new list at the next update.
class CSelectDir : public CListBox {
    OBJ_WITH_PROPS_DECL(CSelectDir);

    CSelectDir();
    int InitInstance() override;

    /// Announces the folder, then lists it.
    virtual void Refresh();
    /// A folder that cannot be read is reported in a message box, and the root of drive C takes its place.
    virtual void Relist();
    /// Lists the folder, then announces it. Null keeps the current one.
    virtual void SetDirectory(const char* path);
    /// The item's caption is the path.
    virtual void SetDirectoryFromItem(CBaseControl* item);
    virtual const char* GetCurrentDir() const { return current_dir.c_str(); }

    /// The handlers of all three get the browser.
    virtual void FireDirectoryChanged();
    virtual void FireFileSelected();
    virtual void FireFileActivated(CSelectDirFileItem* item);

    int OnSelectItem(CListItem* item) override;
    int OnMouseDblClick(CMouseEvent* event) override;
    void Update() override;

    // Only stored.
    ImageSlot im_florder_closed;
    ImageSlot im_florder_opend;
    ImageSlot im_florder_default;

    WeakRef<CBaseControl> bottom_control;  ///< holds the three boxes
    TSmartStr current_dir;                 ///< empty for the working folder
    TSelectDirFlags selct_dir_flags = SelectDirFlag::show_florders;
    WeakRef<CComboBox> cb_selected_file;
    WeakRef<CFileMaskComboBox> cb_files_mask;
    WeakRef<CComboBox> cb_drives;
    WeakRef<CHeaderItem> hi_file_name;
    WeakRef<CHeaderItem> hi_file_ext;
    WeakRef<CHeaderItem> hi_file_size;
    WeakRef<CHeaderItem> hi_dummy;  ///< stands over the scroll bar

protected:
    void OnDestroy() override;

private:
    using Entries = std::vector<platform::FolderEntry>;

    bool CreateBoxes();
    bool CreateColumns();
    /// One entry for each root of the file system.
    void FillDrives();
    void ShowDrive();
    void ArrangeBoxes();
    void CoverScrollBar();

    bool ShowsFiles() const { return selct_dir_flags.Has(SelectDirFlag::show_files); }
    /// May change `current_dir`.
    Entries ReadFolder();
    bool Accepts(const platform::FolderEntry& entry) const;
    void ShowEntries(const Entries& entries);
    void DestroyRows();

    void SelectFile(const CSelectDirFileItem& item);
    void ActivateItem(CSelectDirFileItem& item);

    std::optional<TSmartStr> listed_dir;  ///< nothing before the first listing
    TSelectDirFlags listed_flags;
};
