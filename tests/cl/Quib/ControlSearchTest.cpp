#include "cl/Quib/QXControls/ControlSearch.h"

#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/Registration.h"
#include "tests/cl/Quib/DesignModeRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControlSearch : public DesignModeTest {
protected:
    // The order of creation is the order in which the tests expect the matches. The rectangles are
    // all alike because position plays no part.
    ControlSearch() {
        Make("button", "OkBtn", {0, 0, 10, 10}).hotkey.Set(u"ж");
        Make("box", "frame", {0, 0, 10, 10});
        Make("scrollbox", "pane", {0, 0, 10, 10});
        Make("text", "note", {0, 0, 10, 10}).int0.Set(4242);
        Make("button", "cancel_btn", {0, 0, 10, 10});
    }

    std::vector<std::string> Find(std::string_view query, const char* scope) {
        std::vector<std::string> names;
        for (const CControl* control : FindControlsByText(*form, query, SearchScopeOf(scope))) {
            names.emplace_back(control->name.c_str());
        }
        return names;
    }
};

TEST_F(ControlSearch, ComparesTheTextOfItsScopeInAnyLetterCase) {
    EXPECT_THAT(Find("btn", kSearchNamesText), ElementsAre("OkBtn", "cancel_btn"));
    // Part of a type name is enough: "box" also finds the scrollbox.
    EXPECT_THAT(Find("box", kSearchTypesText), ElementsAre("frame", "pane"));
    // The capital letter finds the small one in the hotkey, so case is ignored beyond Latin
    // letters too.
    EXPECT_THAT(Find("Ж"_ansi, kSearchTextPropertiesText), ElementsAre("OkBtn"));
    // The number sits in int0, which the text scope leaves out and "all" takes in.
    EXPECT_THAT(Find("4242", kSearchTextPropertiesText), IsEmpty());
    EXPECT_THAT(Find("4242", "all"), ElementsAre("note"));
    // An empty query matches nothing rather than everything.
    EXPECT_THAT(Find("", kSearchNamesText), IsEmpty());
    EXPECT_THAT(Find("a_name_much_longer_than_any", kSearchNamesText), IsEmpty());
}

}  // namespace

namespace {

/// Stands in for the editor's search dialog with a query and a scope in fields.
class CSearchStandIn : public CBaseForm, public IControlSearchDialog {
    OBJ_WITH_PROPS_DECL(CSearchStandIn);

    std::string GetQuery() const override { return query; }
    std::string GetScope() const override { return scope; }
    CBaseControl* GetQueryBox() override { return this; }
    // Only counts, so a test can tell that a search closed the dialog once.
    void OnCloseButton() override { ++closes; }

    std::string query;
    std::string scope = kSearchNamesText;
    int closes = 0;
};

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CSearchStandIn);

void CSearchStandIn::Register() {
    REGISTER_CLASS_INTERNAL(CSearchStandIn, CBaseForm, ECIF_GUI_TOOL);
}

namespace {

class DesktopSearch : public ControlSearch {
protected:
    DesktopSearch() {
        // The class is registered before the first control of it is created.
        CSearchStandIn::Register();
        desktop.search_dialog = dialog = CreateControl<CSearchStandIn>(&desktop);
        // A key_pair brings a generated button named after it, which would match "btn" as well but
        // must not be selected.
        Make("key_pair", "keys_btn", {0, 0, 80, 20});
    }

    void Search(const char* query) {
        dialog->query = query;
        desktop.SearchControls();
    }

    CSearchStandIn* dialog = nullptr;
};

TEST_F(DesktopSearch, ReplacesAddsToOrTogglesTheSelectionAndSkipsGeneratedControls) {
    desktop.SelectControl(&Control("frame"), true);
    Search("btn");
    EXPECT_THAT(Selected(), ElementsAre("OkBtn", "cancel_btn", "keys_btn"));
    EXPECT_EQ(dialog->closes, 1);

    PressKey(Key::LeftShift);
    // OkBtn is already selected; adding it again leaves one entry and the order unchanged.
    Search("ok");
    EXPECT_THAT(Selected(), ElementsAre("OkBtn", "cancel_btn", "keys_btn"));
    ReleaseKey(Key::LeftShift);

    PressKey(Key::LeftCtrl);
    // cancel_btn is selected, so toggling takes it out.
    Search("cancel");
    EXPECT_THAT(Selected(), ElementsAre("OkBtn", "keys_btn"));
    ReleaseKey(Key::LeftCtrl);
}

TEST_F(DesktopSearch, NothingFoundEmptiesTheSelectionAndSaysSo) {
    desktop.SelectControl(&Control("frame"), true);
    Search("");
    EXPECT_THAT(Selected(), IsEmpty());
    const auto* box = dynamic_cast<const CMessageBox*>(desktop.FindChild(nullptr, "CMessageBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->caption.text.c_str(), "Информация"_ansi);
    EXPECT_STREQ(box->text.text.c_str(), "Не найдено ни одного элемента\nудовлетворяющего запросу."_ansi);
}

}  // namespace
