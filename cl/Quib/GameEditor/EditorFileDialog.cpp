#include "cl/Quib/GameEditor/EditorFileDialog.h"

#include "base/FixedString.h"

namespace {

constinit XPathString g_lastFolder;

}  // namespace

COpenFileDialog* OpenFileDialog(CBaseForm& owner, const FileDialogRequest& request) {
    auto* dialog = CreateControl<COpenFileDialog>(&owner);
    if (!dialog) return nullptr;
    dialog->CenterOnDeskTop();
    dialog->ShowModal(&owner);
    dialog->AddFileMask(request.mask, request.description, true);
    if (request.folder) {
        dialog->SetDirectory(request.folder);
    } else if (!g_lastFolder.IsEmpty()) {
        dialog->SetDirectory(g_lastFolder.c_str());
    }
    return dialog;
}

void RememberDialogFolder(COpenFileDialog& dialog) {
    g_lastFolder.Assign(dialog.GetDirectory());
}

const char* GetLastDialogFolder() {
    return g_lastFolder.c_str();
}

void ForgetDialogFolder() {
    g_lastFolder.Assign("");
}
