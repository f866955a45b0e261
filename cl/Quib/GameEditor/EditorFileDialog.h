#pragma once

#include "Quib/Dialogs/OpenFileDialog.h"

/// What a game editor tool asks of its file dialog.
struct FileDialogRequest {
    const char* mask = "*.*";
    const char* description = "Any File ( *.* )";
    /// Where it opens; null opens it in the last folder that one of these dialogs ended in, if any.
    const char* folder = nullptr;
    /// Opens it in its folder before it is shown, so that a box saying that the folder is missing lies beneath the
    /// dialog; otherwise the dialog is shown first and the box comes over it.
    bool openBeforeShowing = false;
};

/// Creates a file dialog with `owner` as parent, centres it and shows it modal for `owner`, and hands its result to
/// `onResult` of `owner`. Null when it cannot be made.
template <class Owner, class Method>
COpenFileDialog* ShowFileDialog(Owner* owner, const FileDialogRequest& request, Method Owner::*onResult) {
    COpenFileDialog* dialog = OpenFileDialog(*owner, request);
    if (dialog) dialog->RegisterExternalHandler(EV_DIALOG_RESULT, onResult, owner);
    return dialog;
}

COpenFileDialog* OpenFileDialog(CBaseForm& owner, const FileDialogRequest& request);

/// The folder that the next dialog opens in: the one shown when a dialog last ended with a choice, at most 259
/// characters, and empty at start.
void RememberDialogFolder(COpenFileDialog& dialog);
const char* GetLastDialogFolder();
/// Back to empty, as a module that has just been loaded has it.
void ForgetDialogFolder();
