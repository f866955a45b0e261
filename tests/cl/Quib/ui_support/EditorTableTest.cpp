/*
 * Checks the table that finds an editor by type name, and then the editors it hands out. The
 * EditorTable tests look rows up, let missing variable editors be made on demand and destroy
 * editors to see their rows go. The PropertyEditor tests bind an editor to a local property and
 * follow a value both ways: ValueToEditor fills the inner control, the test changes its text,
 * state or choice, and the property is read back. The table belongs to the panel that the fixture
 * opens, so changes to it last for one test.
 */
#include <string>
#include <vector>

#include "Quib/Controls/ComboBoxPopUpWindow.h"
#include "Quib/Controls/DispatchScope.h"
#include "cl/ui/base/CProperty.h"
#include "tests/cl/Quib/ui_support/FormEditorRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EditorTable = FormEditorTest;

TEST_F(EditorTable, FindsTheFormEditorsByTheirExactTypeName) {
    CUIPropEditorsDB& table = panel->values.prop_editors;
    EXPECT_TRUE(dynamic_cast<CColorUIPropEditorControl*>(table.FindUIEditor("color")));
    EXPECT_TRUE(dynamic_cast<CFontUIPropEditorControl*>(table.FindUIEditor("font")));
    // The name is compared with its case: "int" has an editor, "Int" has none.
    EXPECT_EQ(table.FindUIEditor("Int"), nullptr);
    EXPECT_EQ(table.FindUIEditor("control_select"), nullptr);
}

TEST_F(EditorTable, MakesAVariableEditorOnceForARegisteredType) {
    CUIPropEditorsDB& table = panel->values.prop_editors;
    const int rows = table.Count();
    CUncknownVarEditorControl* editor = table.GetVarEditor("XString");
    ASSERT_NE(editor, nullptr);
    // A second request must return the same object. Were a new editor made per call, the count
    // below would grow by two.
    EXPECT_EQ(table.GetVarEditor("XString"), editor);
    EXPECT_EQ(table.Count(), rows + 1);
    // An unregistered name gives null and must not leave an empty row behind.
    EXPECT_EQ(table.GetVarEditor("no such type"), nullptr);
    EXPECT_EQ(table.Count(), rows + 1);

    auto* names = dynamic_cast<CSelectControlNameEditorControl*>(table.GetVarEditor("_ui_control_"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->var_type->GetName(), "XString");
    EXPECT_NE(names, table.GetAt(7)->var_editor.Get());
}

TEST_F(EditorTable, ARowWithoutAVariableEditorGetsOneOnlyFromTheRegisteredTypes) {
    CUIPropEditorsDB& table = panel->values.prop_editors;
    table.AddVarEditor("_ui_control_", nullptr);
    table.AddVarEditor("XString", nullptr);
    const int rows = table.Count();
    EXPECT_EQ(table.GetVarEditor("_ui_control_"), nullptr);
    CUncknownVarEditorControl* text = table.GetVarEditor("XString");
    ASSERT_NE(text, nullptr);
    // The row added last, at index rows - 1, receives the new editor in place, so the count stays
    // as it was.
    EXPECT_EQ(table.GetAt(rows - 1)->var_editor.Get(), text);
    EXPECT_EQ(table.Count(), rows);

    // Null stands for no row. Otherwise the search could match a row that has no such editor, and
    // the removal would take that row out.
    EXPECT_EQ(table.IndexOfUIEditor(nullptr), -1);
    table.RemoveUIEditor(nullptr);
    EXPECT_EQ(table.Count(), rows);
}

TEST_F(EditorTable, AnEditorThatDiesLosesItsRow) {
    CUIPropEditorsDB& table = panel->values.prop_editors;
    // Taken before the "XString" row exists. That row adds one and the two destroyed editors take
    // two away, hence rows + 1 - 2 = rows - 1 below.
    const int rows = table.Count();
    CUncknownVarEditorControl* text = table.GetVarEditor("XString");
    {
        const DispatchScope scope;
        DestroyControl(table.FindUIEditor("float"));
        DestroyControl(text);
    }
    EXPECT_EQ(table.FindUIEditor("float"), nullptr);
    EXPECT_NE(table.FindUIEditor("int"), nullptr);
    ASSERT_EQ(table.Count(), rows - 1);
    EXPECT_EQ(table.GetAt(2)->type_name, "image");
    // The editor is gone, so its old address is passed just as a search key.
    EXPECT_EQ(table.IndexOfVarEditor(text), -1);
}

/// One form-property editor bound to a property of its own.
class PropertyEditor : public FormEditorTest {
protected:
    // Points the table's editor at the property and loads the value at once, so the inner control
    // already shows it on return. The type name and the Editor class must belong together, or the
    // cast gives null. The property has to outlive the caller's use of the editor.
    template <class Editor>
    Editor& Bind(const char* type, CProperty& property) {
        auto* editor = dynamic_cast<Editor*>(panel->values.prop_editors.FindUIEditor(type));
        EXPECT_NE(editor, nullptr);
        editor->edited_property = &property;
        editor->ValueToEditor();
        return *editor;
    }
    static TSmartStr& Text(CTextCarryingPropEditor& editor) { return *editor.inner_editor->GetTextPtr(); }
};

TEST_F(PropertyEditor, AnIntegerTravelsAsTextWithAnyBase) {
    CPropertyInt number("n");
    number.Set(12);
    auto& editor = Bind<CIntUIPropEditorControl>("int", number);
    EXPECT_STREQ(Text(editor).c_str(), "12");
    // The prefix picks the base: "15" is read as decimal, "0x10" as 1 * 16 + 0 = 16.
    for (const auto& [typed, stored] : {std::pair{"15", 15}, {"0x10", 16}}) {
        Text(editor) = typed;
        EXPECT_EQ(editor.EditorToValue(), 0);
        EXPECT_EQ(number.Get(), stored) << typed;
    }
}

TEST_F(PropertyEditor, AnUntouchedFloatIsNotRoundedByClosing) {
    CPropertyFloat fraction("f");
    fraction.Set(0.123456789f);
    auto& editor = Bind<CFloatUIPropEditorControl>("float", fraction);
    // Nothing was typed yet. Parsing a shown text with fewer digits than the value would store a
    // rounded number, which the exact comparison below would catch.
    editor.EditorToValue();
    EXPECT_EQ(fraction.Get(), 0.123456789f);
    Text(editor) = "0.5";
    editor.EditorToValue();
    EXPECT_EQ(fraction.Get(), 0.5f);
}

TEST_F(PropertyEditor, ABoolOfAnotherValueStaysGrayedAndUnwritten) {
    CPropertyInt flag("b");
    // 5 is neither 0 nor 1, so the check box has no state for it and shows the number in its
    // caption instead.
    flag.Set(5);
    auto& editor = Bind<CBoolUIPropEditorControl>("bool", flag);
    EXPECT_EQ(editor.inner_editor->GetCheckState(), TCheckBoxState::grayed);
    EXPECT_STREQ(editor.inner_editor->caption.text.c_str(), "? 5 ?");
    editor.EditorToValue();
    EXPECT_EQ(flag.Get(), 5);
    // No EditorToValue follows: the change of state itself stores 1 and renews the caption.
    editor.inner_editor->SetCheckState(TCheckBoxState::checked);
    EXPECT_EQ(flag.Get(), 1);
    EXPECT_STREQ(editor.inner_editor->caption.text.c_str(), "True");
}

TEST_F(PropertyEditor, UnboundEditorsTransferNothing) {
    auto* editor = panel->values.prop_editors.FindUIEditor("text");
    editor->edited_property = nullptr;
    EXPECT_EQ(editor->ValueToEditor(), -1);
    EXPECT_EQ(editor->EditorToValue(), -1);
}

// The list is made when it opens and holds one empty entry once it has closed, as the desktop tells it of both.
TEST_F(PropertyEditor, TheFontListOffersTheFormsFontsWhileItIsOpen) {
    CPropertyFont font("font");
    auto& editor = Bind<CFontUIPropEditorControl>("font", font);
    CComboBox& combo = *editor.inner_editor;
    CComboBoxPopUpWindow& list = *combo.popup;
    const auto captions = [&combo] {
        std::vector<std::string> names;
        for (int index = 0; index < combo.GetItemCount(); ++index)
            names.emplace_back(combo.GetItem(index)->caption.text.c_str());
        return names;
    };
    EXPECT_THAT(captions(), ElementsAre(""));

    editor.fonts_form = nullptr;
    list.NotifyOpenPopUp();
    EXPECT_THAT(captions(), ElementsAre(""));
    editor.fonts_form = form;
    // The form has no fonts yet, so opening removes even the empty entry that stood for the closed
    // list.
    list.NotifyOpenPopUp();
    EXPECT_THAT(captions(), IsEmpty());

    for (const char* name : {"big", "small", "menu"}) form->fonts.Emplace(name);
    list.NotifyOpenPopUp();
    EXPECT_THAT(captions(), ElementsAre("big", "small", "menu"));
    {
        const DispatchScope scope;
        combo.SelectItem(combo.GetItem(1));
        list.NotifyClosePopUp();
    }
    EXPECT_EQ(font.Get(), u"small");
    EXPECT_THAT(captions(), ElementsAre(""));
}

TEST_F(PropertyEditor, AChoiceBackToTheLoadedFontIsWritten) {
    for (const char* name : {"big", "small"}) form->fonts.Emplace(name);
    CPropertyFont font("font");
    font.SetText(u"big");
    auto& editor = Bind<CFontUIPropEditorControl>("font", font);
    editor.fonts_form = form;
    CComboBox& combo = *editor.inner_editor;
    // Fills the list from the form. Before this it holds one entry, and there would be no item 1
    // to select.
    combo.CallExternalHandler(EV_OPEN_POP_UP, &combo);
    combo.SelectItem(combo.GetItem(1));
    EXPECT_EQ(font.Get(), u"small");
    // "big" equals the value that Bind loaded. An editor that compared the choice with the loaded
    // value, not with the current one, would skip this write and leave "small".
    combo.SelectItem(combo.GetItem(0));
    EXPECT_EQ(font.Get(), u"big");
}

}  // namespace
