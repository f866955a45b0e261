/*
 * Turns controls into text and back, and loads forms from files that the fixture supplies. Reading
 * has two stages: the blocks first become objects in a list, and only then are they linked to
 * their parents by index. The tests therefore check what is left after a failure in the first
 * stage, and where objects end up whose parent is odd or absent. The second group, Walks, covers
 * the functions that gather controls from a tree into a list.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/ControlCast.h"
#include "Quib/Controls/ControlReader.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "tests/Quib/BaseControl/Probes.h"

using namespace testing;

namespace {

// With a body of one line a block takes six lines, which matters to tests that expect a line
// number in a message.
std::string Block(const char* className, int index, const char* body) {
    return Format("construct_object \"%s\"\r\nobject_ptr 0x1\r\nobject_index %d\r\n{\r\n%s\r\n}\r\n", className, index,
                  body);
}

class FormFiles : public ProbeTest {
protected:
    // The text has to be in place before the form is made, because making it loads the file. The
    // result is null when that load fails.
    CProbeForm* MakeForm(const std::string& blocks) {
        files.Put(CProbeForm::file = "test.cff", "Object Test\r\nParent CBaseForm\r\n" + blocks);
        return Make<CProbeForm>();
    }

    CObjectRefList objects;
};

using Walks = ProbeTest;

}  // namespace

TEST_F(FormFiles, ACopiedTreeIsPastedEqualButForTheOffset) {
    CBaseControl* panel = Make(nullptr, {5, 5}, {200, 150});
    CBaseControl* child = Make(panel, {1, 2}, {30, 40});
    child->caption.text = "a \"quoted\" }";
    child->caption.font.font_scale.x = 2.0f;
    child->state_flags = ControlState::modal;
    child->size_limits.flags = SizeLimit::min_width;
    child->mouse_pointer = TMousePointerID::def_hand;
    child->border_draw_flags = kRaisedBorder;
    const std::string text = ObjectTextOf(panel);
    EXPECT_THAT(text, AllOf(HasSubstr("\tpos.x 5\r\n"), HasSubstr("caption.font.name \"small\""),
                            HasSubstr("size_limits.Flags"), HasSubstr("modal"), HasSubstr("auto_size")));

    CBaseControl* desktop = MakeDeskTop<CProbeDeskTop>();
    const TPoint2D offset(10, 20);
    // A null parent puts the pasted panel on the desktop, so the desktop must exist by now. The
    // offset moves only the topmost object: panel goes from (5, 5) to (15, 25), while its child
    // keeps its place within it.
    ASSERT_EQ(ReadObjectsFromText(text.c_str(), objects, nullptr, &offset), 0);
    ASSERT_EQ(desktop->children.Count(), 1);
    EXPECT_EQ(BoundsOf(desktop->children[0]), TRect2D(15, 25, 215, 175));
    const CBaseControl* copy = desktop->children[0]->children[0];
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(BoundsOf(copy), BoundsOf(child));
    EXPECT_EQ(copy->caption.text, child->caption.text);
    EXPECT_EQ(copy->caption.font.font_scale.x, 2.0f);
    EXPECT_EQ(copy->state_flags, child->state_flags);
    EXPECT_EQ(copy->size_limits.flags, child->size_limits.flags);
    EXPECT_EQ(copy->mouse_pointer, child->mouse_pointer);
    // A literal is used instead of the word of child, so a change of kRaisedBorder shows here too.
    EXPECT_EQ(copy->border_draw_flags, 0x18181c69u);
}

TEST_F(FormFiles, NoObjectBecomesItsOwnAncestor) {
    CBaseControl* top = Make();
    // Objects 1 and 2 name each other as parent. Both must still end up below top, not in a circle
    // cut off from it.
    const std::string text =
        Block("CProbe", 0, "") + Block("CProbe", 1, "parent_index 2") + Block("CProbe", 2, "parent_index 1");
    EXPECT_EQ(ReadObjectsFromText(text.c_str(), objects, top, nullptr), 0);
    for (const TObjectRef& entry : objects) EXPECT_TRUE(static_cast<CBaseControl*>(entry.object)->IsChildOf(top));
}

TEST_F(FormFiles, AWordWithoutItsBlockAtTheEndFailsAPasteBeforeAnyLink) {
    CBaseControl* top = Make();
    const std::string text = Block("CProbe", 0, "") + "other\r\n";
    EXPECT_EQ(ReadObjectsFromText(text.c_str(), objects, top, nullptr), CTextSource::kEndOfText);
    ASSERT_EQ(objects.GetCount(), 1);
    // Object 0 was already built when the text ran out, and it stays in the list, but linking had
    // not begun.
    EXPECT_EQ(static_cast<CBaseControl*>(objects.begin()->object)->parent, nullptr);
    EXPECT_TRUE(top->children.IsEmpty());
}

// Object 1 has an unknown class, so its whole block is skipped, and indices still count as
// written: object 3 finds its parent under index 2. The unknown word in block 2 costs neither that
// object nor the properties after it.
TEST_F(FormFiles, ABadBlockCostsNoOtherObject) {
    // Braces count neither in texts, also in one that spans two lines, nor in comments.
    CProbeForm* form = MakeForm(Block("CBaseForm", 0, "tag 9") + "events_map { event_handler \"{\" \"OnIt\" }\r\n" +
                                Block("CNothing", 1, "hint \"} // {\r\n{\" // }") +
                                Block("CProbe", 2, "parent_index 0 ids \"panel\" nonsense 1 hint \"}\"") +
                                Block("CProbe", 3, "parent_index 2 ids \"ok\""));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("not registred in the system")));
    ASSERT_TRUE(form && form->ok);
    EXPECT_EQ(form->tag, 9);
    EXPECT_EQ(form->ok->parent->GetName(), "panel");
    EXPECT_EQ(form->ok->parent->parent, form);
    EXPECT_TRUE(form->ok->Can(Ability::part_of_another));
    EXPECT_FALSE(form->Can(Ability::part_of_another));
}

TEST_F(FormFiles, APictureOutsideTheGameIsRefusedWithTheFileAndLine) {
    CProbeForm* form =
        MakeForm(Block("CBaseForm", 0, "") +
                 Block("CImageButton", 1, "parent_index 0\r\n\tim_default.file_name \"../outside/picture\"") +
                 Block("CImageButton", 2, "parent_index 0\r\n\tim_default.file_name \"textures/gui/inside\""));
    EXPECT_THAT(TakeErrors(),
                Contains("test.cff, line 14: \"../outside/picture\" lies outside the game's folder and is not used"));
    ASSERT_TRUE(form);
    std::vector<std::string> pictures;
    for (CBaseControl* child : form->children) {
        if (const auto* button = ControlCast<CImageButton>(child)) pictures.emplace_back(button->im_default->file_name);
    }
    // Only the picture is refused. Its button is still made and keeps an empty file name.
    EXPECT_THAT(pictures, ElementsAre("", "textures/gui/inside"));
}

TEST_F(FormFiles, ABrokenFileLeavesNothingBehind) {
    const std::string good = Block("CProbeForm", 0, "") + Block("CProbe", 1, "");
    // The first three rows fail after the two good blocks have been read, so objects already exist
    // that the failed load has to destroy. In the last row the first object is of another class
    // than the form that reads it.
    const std::pair<std::string, const char*> rows[] = {
        {good + "construct_object \"CProbe\" object_index 2", "Script Error"},
        {good + "other { {", "Script Error"},
        {good + "other\r\n", "Script Error"},
        {Block("CProbeDeskTop", 0, ""),
         R"(Internal Error, Class Missmatch "CProbeForm", "CProbeDeskTop", while reading script file "test.cff")"},
    };
    for (const auto& [blocks, message] : rows) {
        EXPECT_EQ(MakeForm(blocks), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(message, "Init of control 'CProbeForm' fails"));
        EXPECT_EQ(LiveObjectCount(), 0);
    }
    files.Put("test.cff", "Parent CBaseForm\r\n" + good);
    EXPECT_EQ(Make()->ReadControlState("test.cff"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Script Error"));

    // A missing file gives the load's own code and message, and nothing more.
    CInterpriter script;
    // A load on its own supplies the expected code. Its message is thrown away so that only the
    // one from ReadControlState is compared.
    const int missing = script.LoadFromFile("missing.cff");
    TakeErrors();
    ASSERT_NE(missing, 0);
    EXPECT_EQ(Make()->ReadControlState("missing.cff"), missing);
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(CTextSource::LoadFromFile( "missing.cff" ))"));
}

TEST_F(FormFiles, AScriptNamesAParentByItsVariable) {
    CBaseControl* desktop = MakeDeskTop<CProbeDeskTop>();
    CBaseControl* panel = Make();
    CBaseControl* child = Make();
    CInterpriter script;
    // Each call reads one property and goes on where the last one stopped. The index 3 is looked
    // up as the variable _control_index_3; 4 has no such variable, which gives -1 and leaves the
    // parent as it was; -1 stands for the desktop.
    script.SetText("parent 3 parent 4 parent -1 ");
    script.AddIdentifier({.name = "_control_index_3", .value = panel});
    EXPECT_EQ(child->ReadPropertyFromScript(script), 0);
    EXPECT_EQ(child->ReadPropertyFromScript(script), -1);
    EXPECT_EQ(script.GetErrors().back().message, "Parent '4' not found");
    EXPECT_EQ(child->parent, panel);
    EXPECT_EQ(child->ReadPropertyFromScript(script), 0);
    EXPECT_EQ(child->parent, desktop);
}

TEST_F(Walks, GoDepthFirstAndLeavePartsOut) {
    CBaseControl* top = Probe("twin");
    CBaseControl* form = Probe("form", top);
    CBaseControl* button = Probe("twin", form);
    CBaseControl* part = Probe("part", form);
    CBaseControl* other = Probe("twin", top);
    part->abilities = Ability::part_of_another;
    // The search goes below form before it looks at the next child of top, and top itself, also
    // named twin, does not count.
    EXPECT_EQ(top->FindControlById("twin"), button);

    ControlList list;
    // The result counts the direct children, form and other, although four controls are visited.
    // This walk includes parts.
    EXPECT_EQ(top->ForEachChild([&](CBaseControl* control) { list.Add(control); }), 2);
    EXPECT_THAT(ToVector(list), ElementsAre(form, button, part, other));
    int direct = 0;
    CBaseControl::ForEachInTree(&list, top, &direct);
    EXPECT_THAT(ToVector(list), ElementsAre(form, button, other));
    EXPECT_EQ(direct, 2);
    // The same list serves as source and result. button goes because its ancestor form is listed
    // too.
    EXPECT_EQ(CBaseControl::ReduceToTopmost(list, &list), form);
    EXPECT_THAT(ToVector(list), ElementsAre(form, other));

    top->AddChild(form);  // now listed twice
    CBaseControl::ForEachInTree(&list, top, &direct);
    EXPECT_THAT(ToVector(list), ElementsAre(form, button, other));
    EXPECT_EQ(direct, 2);
}

// Each child is taken where it is on the screen: placed at its position from its parent's outer corner, beside the
// border and above the header, a selecting band would pick controls that lie a border and a header away from it.
TEST_F(Walks, CollectWhatLiesInAScreenRectangle) {
    CBaseControl* form = Make(nullptr, {100, 100}, {300, 300});
    CBaseControl* child = Make(form, {10, 10}, {50, 50});  // from (112, 130) to (162, 180)
    // Without ByCorners a touch is enough: the first rectangle meets the child only at (162, 180),
    // while the second ends at 129, one short of its top. With ByCorners a corner of the child
    // must lie inside: the rectangle in its middle holds none, the last one holds (162, 130).
    const std::tuple<TRect2D, CollectFlags, bool> rows[] = {
        {{162, 180, 200, 200}, {}, true},
        {{0, 0, 200, 129}, {}, false},
        {{120, 140, 130, 150}, {}, true},
        {{120, 140, 130, 150}, CollectFlag::ByCorners, false},
        {{160, 120, 170, 135}, CollectFlag::ByCorners, true},
    };
    ControlList list;
    for (const auto& [rect, flags, taken] : rows) {
        CBaseControl::CollectInRect(form, list, rect, flags | CollectFlag::ClearFirst);
        EXPECT_EQ(list.Contains(child), taken) << PrintToString(rect);
    }
    child->state_flags = ControlState::minimized;
    for (const bool skipHidden : {false, true}) {
        const CollectFlags flags =
            skipHidden ? CollectFlag::SkipHidden | CollectFlag::ClearFirst : CollectFlag::ClearFirst;
        // A minimized child counts as hidden, though it is still found when SkipHidden is not
        // given.
        CBaseControl::CollectInRect(form, list, {120, 140, 130, 150}, flags);
        EXPECT_EQ(list.Contains(child), !skipHidden);
    }
}
