/*
 * Shows a modal file dialog over a form and keeps one folder for later dialogs. A folder in the
 * request wins over the remembered one, which changes only through RememberDialogFolder and
 * ForgetDialogFolder.
 */
#include "cl/Quib/GameEditor/EditorFileDialog.h"

#include "base/FixedString.h"

namespace {

constinit XPathString g_lastFolder;

void OpenInFolder(COpenFileDialog& dialog, const FileDialogRequest& request) {
    dialog.AddFileMask(request.mask, request.description, true);
    if (request.folder) {
        dialog.SetDirectory(request.folder);
    } else if (!g_lastFolder.IsEmpty()) {
        dialog.SetDirectory(g_lastFolder.c_str());
    }
}

}  // namespace

COpenFileDialog* OpenFileDialog(CBaseForm& owner, const FileDialogRequest& request) {
    auto* dialog = CreateControl<COpenFileDialog>(&owner);
    if (!dialog) return nullptr;
    // The mask and folder are set once, before or after ShowModal as the request chooses.
    if (request.openBeforeShowing) OpenInFolder(*dialog, request);
    dialog->CenterOnDeskTop();
    dialog->ShowModal(&owner);
    if (!request.openBeforeShowing) OpenInFolder(*dialog, request);
    return dialog;
}

void RememberDialogFolder(COpenFileDialog& dialog) {
    g_lastFolder.Assign(dialog.GetDirectory());
}

// Gives an empty text, not null, when no folder is remembered.
const char* GetLastDialogFolder() {
    return g_lastFolder.c_str();
}

void ForgetDialogFolder() {
    g_lastFolder.Assign("");
}
