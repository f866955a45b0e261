/*
 * Shows a Lua script with its breakpoints and current line, and drives the engine's script
 * debugger. OpenScript loads a file and sets the name under which its breakpoints are known;
 * GotoLine moves the view to a line and refreshes the watches. The gutter beside the text draws
 * its marks from the view's scroll offset and the world's breakpoint table, so the form keeps no
 * breakpoint list of its own. Lines count from 1 in the engine and from 0 as rows of the text
 * view. The buttons pass continue, step and new breakpoints straight to the world.
 */
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"

#include <string>
#include <utility>

#include "Quib/Controls/Header.h"
#include "Quib/Controls/Panel.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/GUIShared/WholeFile.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/Quib/GameEditor/BindControl.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "engine/CVar.h"
#include "engine/LuaBreakPointTable.h"
#include "platform/Environment.h"

namespace {

constexpr const char* kCurrentLineImage = "textures/gui/lua_debug_break_place";
constexpr const char* kBreakPointImage = "textures/gui/lua_debug_add_break";
// Where the two marks lie in the gutter, for the first line.
constexpr TRect2D kBreakPointRect{3, 0, 19, 19};
// Two pixels shorter than the breakpoint's mark at top and bottom, and drawn after it, so a line
// that has both can show both.
constexpr TRect2D kCurrentLineRect{3, 2, 19, 17};
constexpr int kWatchColumnWidth = 200;

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CLuaDebugAdvEditEx);
OBJ_WITH_PROPS_CPP_DECL(CLuaDebuggerAdvEditExPanel);
OBJ_WITH_PROPS_CPP_DECL(CLuaDebuggerForm);

void CLuaDebugAdvEditEx::Register() {
    REGISTER_TOOL_CLASS(CLuaDebugAdvEditEx, CAdvEdit, ECIF_GUI_DEFAULT);
}

CLuaDebugAdvEditEx::CLuaDebugAdvEditEx() {
    state_flags.Set(ControlState::read_only);
}

// On failure the text shown before stays in the view, and the log is written only if the toolkit
// was given a print function.
void CLuaDebugAdvEditEx::LoadFile(const char* path) {
    const std::optional<std::string> bytes = ReadToolkitFile(path);
    if (!bytes) {
        if (const auto print = GetToolkitStartupInfo()->pfnLogPrint) print("Failure to open file %s", path);
        return;
    }
    // Line ends stay as they are stored.
    text.text = std::string_view(*bytes);
}

int CLuaDebugAdvEditEx::GetLineCount() const {
    // The position just behind the last character lies in the last row. Rows count from 0, so an
    // end in row 9 means 10 lines.
    return GetCharPos(GetLastCharIndex() + 1).y + 1;
}

void CLuaDebugAdvEditEx::SetCurrentLine(int line) {
    current_line = line;
    SetCaret({}, GetIndexAtPos({0, line - 1}));
    ScrollToCurrentLine();
    // Asks for a second scroll at the next draw, which works with the size and offset that the
    // view has by then.
    m_bScrollPending = true;
}

void CLuaDebugAdvEditEx::ScrollToCurrentLine() {
    // The product is the lower edge of the line, since lines count from 1. If that edge is already
    // inside the view nothing moves, so stepping through neighbouring lines does not make the text
    // jump.
    const int bottom = kLineHeight * current_line;
    if (bottom >= top_left.y && bottom < top_left.y + size.y) return;
    top_left.y = kLineHeight * current_line - size.y / 2;
    SyncScrollBars();
}

void CLuaDebugAdvEditEx::DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    CAdvEdit::DrawContent(origin, clip, renderer);
    // The exchange clears the request, so it is served once and the user can scroll away
    // afterwards. The base class has already drawn, so a changed offset shows in the text from the
    // next draw.
    if (std::exchange(m_bScrollPending, false)) ScrollToCurrentLine();
}

void CLuaDebuggerAdvEditExPanel::Register() {
    REGISTER_TOOL_CLASS(CLuaDebuggerAdvEditExPanel, CBaseControl, ECIF_GUI_DEFAULT);
}

int CLuaDebuggerAdvEditExPanel::InitInstance() {
    if (const int result = CBaseControl::InitInstance()) return result;
    CRendererWrapper* renderer = GetRendererWrapper();
    // Without a renderer the panel still counts as created; its images stay null and DrawMark
    // skips them.
    if (!renderer) return 0;
    current_line_image = renderer->CreateImage(kCurrentLineImage, 0);
    break_point_image = renderer->CreateImage(kBreakPointImage, 0);
    return 0;
}

void CLuaDebuggerAdvEditExPanel::DrawMark(const CImage* image, int line, TRect2D rect,
                                          CRendererWrapper& renderer) const {
    if (!image) return;
    const TPoint2D origin = GetScreenPos();
    const TPoint2D shift{origin.x, origin.y + (line - 1) * CLuaDebugAdvEditEx::kLineHeight - view->top_left.y};
    const TRect2D placed = rect.AddPoint(shift);
    // The viewport is the whole screen, and a line scrolled out of the view must not be marked over other controls.
    if (placed.top < origin.y || placed.bottom > origin.y + size.y) return;
    renderer.DrawImage(image, placed, image->color, kWholeImage);
}

void CLuaDebuggerAdvEditExPanel::DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    CBaseControl::DrawContent(origin, clip, renderer);
    // InitInstance of the form sets both links; until then there is no script name to compare
    // with.
    if (!view || !view->form) return;
    IGameWorld* world = CurrentWorld();
    if (!world) return;

    // DrawMark works in screen coordinates, so the viewport of this control has to be lifted
    // first.
    renderer.ResetViewport();
    const TSmartStr& script = view->form->GetScriptName();
    if (const LuaBreakPointTable* table = world->LuaGetBreakPoints(); table && table->records) {
        // The breakpoints form a chain inside one array: each record holds the index of the next,
        // and kNoBreakPoint ends it. The chain covers every script, so those of other files are
        // passed over.
        for (int32_t index = table->first; index != kNoBreakPoint; index = table->records[index].next) {
            const LuaBreakPointRecord& record = table->records[index];
            if (EqualsNoCase(ViewOf(record.script), script.View())) {
                DrawMark(break_point_image.get(), record.line, kBreakPointRect, renderer);
            }
        }
    }
    const int line = view->current_line;
    // The view keeps its last line after the script runs on, so the mark also depends on the world
    // being in a break. The range check covers a line that the loaded text does not have.
    if (line >= 1 && line <= view->GetLineCount() && world->LuaIsInBreak()) {
        DrawMark(current_line_image.get(), line, kCurrentLineRect, renderer);
    }
}

void CLuaDebuggerForm::Register() {
    REGISTER_TOOL_CLASS(CLuaDebuggerForm, CBaseForm, ECIF_GUI_DEFAULT);
}

int CLuaDebuggerForm::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    if (const int result = ReadControlState(kFormFile)) return result;
    // A window of the developer's tools, which keeps its clicks in design mode.
    abilities.Set(Ability::system_control);
    // All controls exist from here on; the handlers, the links and PrepareWatchTree below use them
    // unchecked.
    if (const int result = BindControls()) return result;

    open_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CLuaDebuggerForm::OnOpenFileClick, this);
    continue_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CLuaDebuggerForm::OnContinueClick, this);
    step_over_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CLuaDebuggerForm::OnStepOverClick, this);
    add_break_point_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK,
                                                    &CLuaDebuggerForm::OnAddBreakPointClick, this);
    // The gutter reaches the script's name through the view, so it needs both of these links to
    // draw marks.
    gutter->view = view.Get();
    view->form = this;
    // Closing only hides the form, so the script and the watches are still there when it is shown
    // again.
    close_action = TBaseFormCloseAction::hide;
    PrepareWatchTree();
    panel->abilities.Clear(Ability::no_accept_focus);
    return 0;
}

int CLuaDebuggerForm::BindControls() {
    gutter = BindControl<CLuaDebuggerAdvEditExPanel>(*this, "LeftDebugPanel");
    view = BindControl<CLuaDebugAdvEditEx>(*this, "AdvEditor");
    open_button = BindControl<CControlToolBarButton>(*this, "MainTBOpenFileBtn");
    continue_button = BindControl<CControlToolBarButton>(*this, "MainTBDebugContinue");
    step_over_button = BindControl<CControlToolBarButton>(*this, "MainTBDebugStepOver");
    add_break_point_button = BindControl<CControlToolBarButton>(*this, "MainTBAddBreakPoint");
    watch_tree = BindControl<CTreeView>(*this, "WatchTree");
    panel = BindControl<CPanel>(*this, "CPanel1");
    // Every control is required; one missing name in the form file makes InitInstance fail.
    const bool complete = gutter && view && open_button && continue_button && step_over_button &&
                          add_break_point_button && watch_tree && panel;
    return complete ? 0 : -1;
}

void CLuaDebuggerForm::PrepareWatchTree() {
    // The root only holds the rows: it is hidden itself, but must be expanded for its children to
    // show.
    watch_tree->root->draw_object->state_flags.Set(ControlState::hidden);
    watch_tree->root->Expand();
    watch_tree->tree_view_flags.Set(TreeViewFlag::edit_by_tab | TreeViewFlag::delete_by_key |
                                    TreeViewFlag::insert_by_key);
    // One row to type the first watch into, added before the handlers are registered.
    watch_tree->root->AddNode(nullptr);
    watch_tree->RegisterExternalHandler(EV_TREE_NODE_INSERTED, &CLuaDebuggerForm::OnWatchInserted, this);
    watch_tree->RegisterExternalHandler(EV_TREE_NODE_EDITED, &CLuaDebuggerForm::OnWatchEdited, this);
    if (watch_tree->header) {
        watch_tree->header->AddItem("Name", kWatchColumnWidth);
        watch_tree->header->AddItem("Value", kWatchColumnWidth);
    }
}

// With alreadyLoaded the view's text is left alone and only the name and the caption change.
void CLuaDebuggerForm::OpenScript(const char* path, bool alreadyLoaded) {
    if (!alreadyLoaded && view) view->LoadFile(path);
    // The engine names a script by its whole path, and its breakpoints by the path in the working folder.
    // Windows names the working folder with backslashes. Only a path that begins with the folder lies in it: one that
    // holds it further on names another script. As in every module path, case does not matter.
    const std::string folder = std::string(ToForwardSlashes(platform::WorkingFolder())) + '/';
    const char* name = ToForwardSlashes(ViewOf(path));
    if (StartsWithNoCase(name, folder)) name += folder.size();
    script_name = XString(name).View();
    caption.text = Format("Lua Debugger - %s", script_name);
}

void CLuaDebuggerForm::GotoLine(int line) {
    if (view) view->SetCurrentLine(line);
    RefreshWatches();
}

void CLuaDebuggerForm::RefreshWatches() {
    IGameWorld* world = CurrentWorld();
    // Variables can be read only while the script is stopped; at other times the rows keep the
    // values of the last break.
    if (!world || !world->LuaIsInBreak() || !watch_tree || !watch_tree->root) return;
    for (CTreeNode* row : watch_tree->root->ChildrenOf<CTreeNode>()) {
        const char* value = world->LuaGetVariable(row->caption.text.c_str());
        // The watched name is the row's caption, so column 0 of the extra texts is the "Value"
        // column.
        row->column_texts.SetString(0, value ? value : "nil");
    }
}

void CLuaDebuggerForm::OnOpenFileClick() {
    IGameWorld* world = CurrentWorld();
    const std::string folder = Format("%s/lua", ViewOf(world ? world->GetMapFolder() : nullptr));
    ShowFileDialog(this,
                   {.mask = "*.lua",
                    .description = "Lua Script File (*.lua)",
                    .folder = folder.c_str(),
                    .openBeforeShowing = true},
                   &CLuaDebuggerForm::OnOpenFileDialogResult);
}

void CLuaDebuggerForm::OnOpenFileDialogResult(COpenFileDialog* dialog, CBaseEvent* event) {
    const auto* result = dynamic_cast<const CDialogResultEvent*>(event);
    if (!dialog || !result) return;
    // The file name is the dialog's, so the script is opened before the dialog is closed.
    if (result->result == COpenFileDialog::kResultOk) OpenScript(dialog->GetFileName(), false);
    if (dialog->IsAlive()) dialog->OnCloseButton();
}

void CLuaDebuggerForm::OnContinueClick() {
    if (IGameWorld* world = CurrentWorld()) world->LuaContinue();
}

void CLuaDebuggerForm::OnStepOverClick() {
    if (IGameWorld* world = CurrentWorld()) world->LuaStepOver();
}

void CLuaDebuggerForm::OnAddBreakPointClick() {
    IGameWorld* world = CurrentWorld();
    // A breakpoint is stored under a script's name, so none can be set before OpenScript has given
    // one.
    if (!world || !view || script_name.IsEmpty()) return;
    // The view ends a row at a CR LF as at a lone CR or LF, so the caret's row is the script's line less one.
    world->LuaAddBreakPoint(view->GetCharPos().y + 1, script_name.c_str());
}

void CLuaDebuggerForm::OnWatchInserted(CTreeNode* row) {
    // A new row starts with an empty name, ready for the user to type a variable.
    if (row) row->caption.text = "";
}

void CLuaDebuggerForm::OnWatchEdited() {
    if (!watch_tree || !watch_tree->selected_node) return;
    // Held weakly and tested again after the refresh, so focus returns to the edited row only if
    // it still exists.
    const WeakRef<CTreeNode> row = watch_tree->selected_node;
    RefreshWatches();
    if (row) row->SetFocus(true);
}

void CLuaDebuggerForm::OnShowChanged(bool shown) {
    CBaseForm::OnShowChanged(shown);
    // The switch follows the form's visibility, since closing hides the form without destroying
    // it.
    cl_show_ui_editor->SetInt(shown ? 1 : 0);
}

void CLuaDebuggerForm::OnCloseButton() {
    CBaseForm::OnCloseButton();
    // Closing during a break lets the script run on; otherwise it would stay stopped with no
    // window to continue it from.
    if (IGameWorld* world = CurrentWorld()) world->LuaContinue();
    if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->ShowLuaDebugger(false, -1, nullptr);
}

void CLuaDebuggerForm::OnDestroy() {
    // Cleared here too, so that a form destroyed while still shown does not leave the switch on.
    cl_show_ui_editor->SetInt(0);
    CBaseForm::OnDestroy();
}
