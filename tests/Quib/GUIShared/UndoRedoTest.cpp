/*
 * Drives the undo list with actions that write each call into a shared log, so one string proves
 * which actions ran and in what order. Failures and misuse are read back from the error recorder.
 */
#include "Quib/GUIShared/UndoRedo.h"

#include <gmock/gmock.h>

#include "tests/support/ErrorRecorder.h"

namespace {

/// Writes "-a" into the log when it is undone and "+a" when it is redone. The one named "!" fails.
class LoggedAction : public CUndoRedoItem {
public:
    LoggedAction(std::string& log, const char* name) : m_log(log), m_name(name) {}

    TSmartStr GetDescription() const override { return m_name.c_str(); }
    bool Undo() override { return Log("-"); }
    bool Redo() override { return Log("+"); }
    int GetSize() const override { return 10; }

private:
    bool Log(const char* sign) {
        m_log += sign + m_name;
        return m_name != "!";
    }

    std::string& m_log;
    std::string m_name;
};

TEST(UndoRedo, StepsOverFailuresAndDropsWhatWasUndoneForANewAction) {
    ErrorRecorder errors;
    std::string log;
    CUndoRedoList list;
    for (const char* name : {"a", "!", "c"}) list.Add(std::make_unique<LoggedAction>(log, name));
    while (list.Undo()) continue;
    // The second Redo hits the failing action, yet it answers true and stops there: "c" stays
    // undone.
    EXPECT_TRUE(list.Redo() && list.Redo());
    EXPECT_THAT(errors.Take(), testing::ElementsAre("Undo Action failed for item\n!", "Redo Action failed for item !"));

    list.Add(std::make_unique<LoggedAction>(log, "d"));
    EXPECT_FALSE(list.Redo());
    EXPECT_TRUE(list.Undo());
    EXPECT_EQ(log, "-c-!-a+a+!-d");
    // Adding "d" dropped the undone "c", which leaves "a", "!" and "d" at 10 each.
    EXPECT_EQ(list.GetTotalSize(), 30);
    list.Clear();
    EXPECT_FALSE(list.CanUndo() || list.CanRedo());
}

TEST(UndoRedo, AnActionAddedAgainIsReportedAndKept) {
    ErrorRecorder errors;
    std::string log;
    CUndoRedoList list;
    auto* action = new LoggedAction(log, "a");
    list.Add(std::unique_ptr<CUndoRedoItem>(action));
    list.Add(std::make_unique<LoggedAction>(log, "b"));
    EXPECT_TRUE(list.Undo());
    EXPECT_TRUE(list.Undo());

    // The list already owns this object, so the test relies on one of the two owners letting go of
    // it. Both undone actions stay, and the next Undo starts from "b" again.
    list.Add(std::unique_ptr<CUndoRedoItem>(action));
    EXPECT_EQ(errors.Take(), ErrorRecorder::Messages{"Item Inserted Twice"});
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(list.Undo());
    EXPECT_EQ(log, "-b-a-b");
}

}  // namespace
