#include <cctype>

#include "Quib/Controls/TreeNode.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "base/Text.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "platform/Environment.h"
#include "tests/cl/ClientRig.h"

namespace {

constexpr const char* kScript = "areas/test/lua/doors.lua";

class LuaDebuggerTest : public ClientTest {
protected:
    LuaDebuggerTest() {
        gameSide.world.mapFolder = "areas/test";
        std::string text;
        for (int line = 1; line <= 50; ++line) text += Format("count = %d\r\n", line);
        WriteFile(kScript, text);
    }

    /// Stops the world's script before the line, as the host does.
    void BreakAt(int line) {
        ASSERT_TRUE(gameSide.world.scripts.Start(kScript, line));
        ASSERT_EQ(gameSide.world.scripts.Run(), line);
        client.Client_LuaBreak(line, (platform::WorkingFolder() + "/" + kScript).c_str());
    }

    CLuaDebuggerForm& debugger = *GetDornaDeskTop()->lua_debugger;
};

TEST_F(LuaDebuggerTest, ABreakShowsTheScriptAtItsLine) {
    EXPECT_FALSE(debugger.IsVisible());
    debugger.view->SetSize(300, 300);
    BreakAt(40);
    EXPECT_TRUE(debugger.IsVisible());
    EXPECT_EQ(cl_show_ui_editor->intValue, 1);
    EXPECT_EQ(debugger.caption.text, "Lua Debugger - areas/test/lua/doors.lua");
    EXPECT_EQ(debugger.view->current_line, 40);
    EXPECT_EQ(debugger.view->top_left.y, 15 * 40 - 150);
    EXPECT_EQ(debugger.view->GetLineCount(), 51);

    // A line in view does not scroll it.
    debugger.GotoLine(35);
    EXPECT_EQ(debugger.view->top_left.y, 450);
}

// Unmarked, the debugger is no window of the developer's tools, and design mode sends a press inside it to none.
TEST_F(LuaDebuggerTest, InDesignModeAPressReachesTheDebuggersOwnControls) {
    BreakAt(3);
    CDornaDeskTop& desktop = *GetDornaDeskTop();
    const TPoint2D point = debugger.view->ClientToScreen({5, 5});
    // A window of the desktop has the focus, as after any click.
    desktop.MouseDown(point, Button::Left);
    desktop.MouseUp(point, Button::Left);
    ASSERT_NE(desktop.focused_child, nullptr);

    g_GUIModeFlags.Set(GUIMode::design_mode);
    desktop.MouseDown(point, Button::Left);
    EXPECT_EQ(desktop.GetMouseControl(), debugger.view.Get());
    desktop.MouseUp(point, Button::Left);
    g_GUIModeFlags.Clear(GUIMode::design_mode);
}

TEST_F(LuaDebuggerTest, WatchesShowTheEnginesValuesWhileTheScriptStands) {
    CTreeNode* row = debugger.watch_tree->root->GetFirstNode();
    ASSERT_NE(row, nullptr);
    row->caption.text = "count";
    CTreeNode* other = debugger.watch_tree->root->AddNode("door");
    debugger.RefreshWatches();
    EXPECT_EQ(row->column_texts.Count(), 0);

    BreakAt(3);
    ASSERT_EQ(row->column_texts.Count(), 1);
    EXPECT_EQ(*row->column_texts[0], "2");
    EXPECT_EQ(*other->column_texts[0], "nil");
}

TEST_F(LuaDebuggerTest, ABreakPointGoesToTheCaretsLineOfTheShownScript) {
    debugger.OnAddBreakPointClick();
    EXPECT_EQ(gameSide.world.LuaGetBreakPoints()->first, kNoBreakPoint);

    BreakAt(3);
    debugger.OnAddBreakPointClick();
    const LuaBreakPointTable& table = *gameSide.world.LuaGetBreakPoints();
    ASSERT_NE(table.first, kNoBreakPoint);
    EXPECT_EQ(table.records[table.first].line, 3);
    EXPECT_STREQ(table.records[table.first].script, kScript);
}

TEST_F(LuaDebuggerTest, StepsAndClosingLetTheScriptGoOn) {
    BreakAt(40);
    debugger.OnStepOverClick();
    EXPECT_FALSE(gameSide.world.LuaIsInBreak());
    EXPECT_EQ(gameSide.world.scripts.Run(), 41);

    debugger.OnCloseButton();
    EXPECT_FALSE(debugger.IsVisible());
    EXPECT_TRUE(debugger.IsAlive());
    EXPECT_EQ(cl_show_ui_editor->intValue, 0);
    EXPECT_EQ(gameSide.world.scripts.Run(), std::nullopt);
    EXPECT_STREQ(gameSide.world.LuaGetVariable("count"), "50");
}

TEST_F(LuaDebuggerTest, TheGutterMarksTheStoppedLineAndTheBreakPointsOfItsScriptInView) {
    gameSide.world.LuaAddBreakPoint(2, "AREAS/test/lua/doors.lua");
    gameSide.world.LuaAddBreakPoint(3, "areas/test/lua/other.lua");
    gameSide.world.LuaAddBreakPoint(48, kScript);
    BreakAt(1);
    RunFrame();
    RunFrame();
    const auto marks = [this](const char* picture) {
        std::vector<int> rows;
        const int top = debugger.gutter->GetScreenPos().y;
        for (const host::DrawnQuad& quad : engine.renderer.GetLastFrame().quads) {
            if (TextureName(quad.texture).find(picture) != std::string::npos) {
                rows.push_back(static_cast<int>(quad.Top()) - top);
            }
        }
        return rows;
    };
    // Line 1 at the top of the gutter; of the breakpoints only that of line 2 is this script's and in view.
    const std::vector<int> stopped = marks("lua_debug_break_place");
    const std::vector<int> breakPoints = marks("lua_debug_add_break");
    ASSERT_EQ(stopped.size(), 1u);
    ASSERT_EQ(breakPoints.size(), 1u);
    EXPECT_LE(stopped[0], 2);
    EXPECT_EQ(breakPoints[0] - stopped[0], 15 - 2);

    debugger.OnContinueClick();
    RunFrame();
    EXPECT_THAT(marks("lua_debug_break_place"), testing::IsEmpty());
}

TEST_F(LuaDebuggerTest, TheCommandShowsTheDebuggerWithOrWithoutAScript) {
    ASSERT_TRUE(engine.commands.Run("lua_debugger"));
    EXPECT_TRUE(debugger.IsVisible());
    EXPECT_EQ(debugger.GetScriptName(), "");
    ASSERT_TRUE(engine.commands.Run(Format("lua_debugger 12 %s", kScript)));
    EXPECT_EQ(debugger.GetScriptName(), kScript);
    EXPECT_EQ(debugger.view->current_line, 12);
}

// The dialog is opened in the level's script folder before it is shown, so the box that says the folder is missing
// takes a lower modal slot and the dialog is drawn over it.
TEST_F(LuaDebuggerTest, TheScriptDialogOpensInTheLevelsFolderAndCoversTheBoxThatSaysItIsMissing) {
    CDornaDeskTop* desktop = GetDornaDeskTop();
    debugger.OnOpenFileClick();
    auto* dialog = dynamic_cast<COpenFileDialog*>(debugger.FindChild(nullptr, "COpenFileDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetDirectory(), "areas/test/lua");
    EXPECT_EQ(desktop->FindChild(nullptr, "CMessageBox"), nullptr);
    dialog->OnCloseButton();

    gameSide.world.mapFolder = "areas/none";
    debugger.OnOpenFileClick();
    dialog = dynamic_cast<COpenFileDialog*>(debugger.FindChild(nullptr, "COpenFileDialog"));
    const auto* box = dynamic_cast<const CMessageBox*>(desktop->FindChild(nullptr, "CMessageBox"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->text.text.c_str(), "Invalid path 'areas/none/lua'");
    int boxSlot = CModalWindowTable::kNoSlot;
    int dialogSlot = CModalWindowTable::kNoSlot;
    ASSERT_NE(desktop->FindModalByWindow(box, &boxSlot), nullptr);
    ASSERT_NE(desktop->FindModalByWindow(dialog, &dialogSlot), nullptr);
    EXPECT_LT(boxSlot, dialogSlot);
}

TEST_F(LuaDebuggerTest, NamesOutsideTheWorkingFolderStayWholeAndLongOnesAreCut) {
    debugger.OpenScript("\\scripts\\a.lua", true);
    EXPECT_EQ(debugger.GetScriptName(), "/scripts/a.lua");
    const std::string longName = "/" + std::string(200, 'a') + ".lua";
    debugger.OpenScript(longName.c_str(), false);
    EXPECT_EQ(debugger.GetScriptName(), longName.substr(0, 127));
    EXPECT_EQ(TakeLog(host::LogChannel::Developer), Lines{"Failure to open file " + longName});

    // The working folder met further on, and not at the start, is no sign that the script lies in it: such a script
    // would take the breakpoints of the one in the working folder. A module path in other case names the same script.
    const std::string elsewhere = "/copy" + platform::WorkingFolder() + "/scripts/a.lua";
    debugger.OpenScript(elsewhere.c_str(), true);
    EXPECT_EQ(debugger.GetScriptName(), std::string(ToForwardSlashes(elsewhere)));
    std::string otherCase = platform::WorkingFolder() + "/scripts/a.lua";
    for (char& c : otherCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    debugger.OpenScript(otherCase.c_str(), true);
    EXPECT_EQ(debugger.GetScriptName(), "SCRIPTS/A.LUA");
}

}  // namespace
