#pragma once

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/ControlImage.h"
#include "Quib/Forms/BaseForm.h"

class CControlToolBarButton;
class COpenFileDialog;
class CPanel;
class CTreeNode;
class CTreeView;
class CLuaDebuggerForm;

/// The text of the script that the engine's debugger stands in. It cannot be edited, and its font has lines 15 pixels
/// high, by which the gutter places its marks.
class CLuaDebugAdvEditEx : public CAdvEdit {
    OBJ_WITH_PROPS_DECL(CLuaDebugAdvEditEx);

    static constexpr int kLineHeight = 15;

    CLuaDebugAdvEditEx();

    /// Replaces the text with the whole file; an unreadable one is reported and changes nothing.
    void LoadFile(const char* path);
    /// Marks the line at which the script stands, from 1, and scrolls it into view.
    void SetCurrentLine(int line);
    int GetLineCount() const;

    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    int current_line = -1;
    WeakRef<CLuaDebuggerForm> form;

private:
    void ScrollToCurrentLine();

    /// A new text is measured, and the view laid out, only when it is drawn; the scroll is made again then.
    bool m_bScrollPending = false;
};

/// The gutter beside the script view: the breakpoints of the shown script and, while the script stands, the line it
/// stands at. It owns its two pictures.
class CLuaDebuggerAdvEditExPanel : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CLuaDebuggerAdvEditExPanel);

    int InitInstance() override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    WeakRef<CLuaDebugAdvEditEx> view;
    ImageSlot current_line_image;
    ImageSlot break_point_image;

private:
    /// At a line of the view, in screen coordinates.
    void DrawMark(const CImage* image, int line, TRect2D rect, CRendererWrapper& renderer) const;
};

/// The script debugger. It shows what the engine's debugger reports of a stopped script and passes the user's commands
/// on; the state of the script is the engine's, asked each time. Closing it only hides it, and lets the script go on.
class CLuaDebuggerForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CLuaDebuggerForm);

    static constexpr const char* kFormFile = "scripts/gui/luadebuggerform.cff";

    int InitInstance() override;
    void OnShowChanged(bool shown) override;
    void OnCloseButton() override;

    /// Shows a script file, read again unless `alreadyLoaded`.
    void OpenScript(const char* path, bool alreadyLoaded);
    /// The line at which the script stands, from 1.
    void GotoLine(int line);
    /// Asks the engine for the value of each watched name while the script stands.
    void RefreshWatches();
    /// Relative to the working folder where it lies in it, with forward slashes; the engine's breakpoints name it so.
    const TSmartStr& GetScriptName() const { return script_name; }

    // The handlers of the buttons and the watch list.
    void OnOpenFileClick();
    void OnOpenFileDialogResult(COpenFileDialog* dialog, CBaseEvent* event);
    void OnContinueClick();
    void OnStepOverClick();
    void OnAddBreakPointClick();
    void OnWatchEdited();
    void OnWatchInserted(CTreeNode* row);

    WeakRef<CLuaDebuggerAdvEditExPanel> gutter;
    WeakRef<CLuaDebugAdvEditEx> view;
    WeakRef<CControlToolBarButton> open_button;
    WeakRef<CControlToolBarButton> continue_button;
    WeakRef<CControlToolBarButton> step_over_button;
    WeakRef<CControlToolBarButton> add_break_point_button;
    WeakRef<CTreeView> watch_tree;
    WeakRef<CPanel> panel;
    TSmartStr script_name;

protected:
    void OnDestroy() override;

private:
    int BindControls();
    void PrepareWatchTree();
};
