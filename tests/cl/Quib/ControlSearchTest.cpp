#include "cl/Quib/QXControls/ControlSearch.h"

#include "tests/cl/Quib/DesignModeRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControlSearch : public DesignModeTest {
protected:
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
    EXPECT_THAT(Find("box", kSearchTypesText), ElementsAre("frame", "pane"));
    EXPECT_THAT(Find("Ж"_ansi, kSearchTextPropertiesText), ElementsAre("OkBtn"));
    EXPECT_THAT(Find("4242", kSearchTextPropertiesText), IsEmpty());
    EXPECT_THAT(Find("4242", "all"), ElementsAre("note"));
    EXPECT_THAT(Find("", kSearchNamesText), IsEmpty());
    EXPECT_THAT(Find("a_name_much_longer_than_any", kSearchNamesText), IsEmpty());
}

}  // namespace
