/*
 * Checks how types enter and leave the type list, how faults are reported, and how property paths
 * are followed from an object to a value. Registration and PropertyPaths are two names for one
 * fixture, so each of their tests starts from the same sample types and may add to them or remove
 * them. Registration mostly carries on after a fault and leaves a report; TakeErrors returns the
 * reports in order and empties the list, so each call covers what happened since the one before.
 */
#include "Quib/PropSystem/Registration.h"

#include "Quib/PropSystem/VarEditorControlsDB.h"
#include "platform/AnsiLiteral.h"
#include "tests/Quib/PropSystem/SampleTypes.h"
#include "tests/support/FailingHeap.h"

namespace {

using testing::ElementsAre;
using Registration = ObjectModelTest;
using PropertyPaths = ObjectModelTest;

TEST_F(Registration, DescribesAClassFromItsMembers) {
    // Stars are ignored in the lookup, so the type text of a pointer leads to the class it points
    // to.
    const CClassInfo& gauge = *Types().FindClassInfo("CGauge**");
    EXPECT_EQ(&gauge, CGauge().GetClassInfo());
    EXPECT_EQ(gauge.GetPath(), "CObjWithProps@CWidget@CGauge");
    EXPECT_EQ(gauge.GetFlags(), 6u);
    EXPECT_STREQ(gauge.GetParent()->GetPaletteCategory(), "Standart");
    EXPECT_EQ(Type("CGauge").GetValueSize(), static_cast<int>(sizeof(CGauge)));

    // The texts come from the member types, except for color and letters, whose registration names
    // the type. Owning, weak and plain pointers all turn into a name with one star.
    std::vector<std::string> typeTexts;
    for (const CPropInfo& property : gauge.GetParent()->GetProperties())
        typeTexts.push_back(property.type_text.c_str());
    EXPECT_THAT(typeTexts, ElementsAre("TPoint2D", "TLabel", "int", "float", "TColor32", "TAlign", "TLetters",
                                       "TLabel*", "CWidget*", "CWidget*"));
    // CGauge does have a property with an empty name, but no lookup by name may return it.
    EXPECT_EQ(gauge.FindProperty(""), nullptr);
    EXPECT_STREQ(gauge.FindEvent("OnValueChanged")->code_name, "EV_VALUE_CHANGED");
    EXPECT_STREQ(gauge.FindEvent("OnCreated")->prototype.signature, "void %s()");
    EXPECT_EQ(gauge.FindEvent(nullptr), nullptr);
    EXPECT_EQ(Types().ValidateAll(), 0);
}

TEST_F(Registration, NeedsTheParentFirstAndForgetsClassesWithTheTypeList) {
    ReleaseBaseTypes();
    CGauge gauge;
    EXPECT_EQ(gauge.GetClassInfo(), nullptr);
    // Without a type list this registers nothing and reports nothing: the first report below
    // belongs to the call that follows the new list.
    CGauge::Register();

    RegisterBaseTypes();
    // CWidget is left out here, so CGauge finds no parent and stays unregistered. IsClass then has
    // no class information to work with, reports that and returns false.
    CObjWithProps::Register();
    CGauge::Register();
    EXPECT_FALSE(gauge.IsClass("CGauge"));
    EXPECT_THAT(TakeErrors(), ElementsAre("can not register class 'CGauge' because parent class 'CWidget' undefined",
                                          "can not cast IsClass operator, no class information aviable."));
    CWidget::Register();
    CGauge::Register();
    // The gauge was constructed before any of these registrations and still answers correctly, so
    // an object does not keep its class information from construction.
    EXPECT_TRUE(gauge.IsClass("CWidget"));
}

TEST_F(Registration, ReportsNamesInUseAndLetsTheNewerOneWin) {
    const CClassInfo* older = Types().FindClassInfo("CGauge");
    // The second registration is reported but takes effect. Its tag clashes with the one inherited
    // from CWidget, which is reported too, and it then hides that one.
    const CClassInfo* newer =
        REGISTER_CLASS_INTERNAL(CGauge, CWidget, ECIF_NONE).Property("tag", &CGauge::unnamed).GetClassInfo();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("can not register class 'CGauge' this name is already in use",
                            "Can not register property 'tag' of Class 'CGauge' property already registred."));
    EXPECT_EQ(Types().FindClassInfo("CGauge"), newer);
    CGauge gauge;
    EXPECT_EQ(newer->GetPropertyAddressByName(&gauge, "tag"), &gauge.unnamed);

    // Removes only the newest entry of that name, which brings the older one back into view.
    Types().UnregisterType("CGauge");
    EXPECT_EQ(Types().FindClassInfo("CGauge"), older);
    // Names are compared with their case, so this matches nothing and the older CGauge stays.
    Types().UnregisterType("cgauge");
    EXPECT_THAT(TakeErrors(), ElementsAre("Not registerd"));
}

TEST_F(Registration, ReportsUnnamedDuplicatesOnlyInTheFullForm) {
    CClassInfo& widget = *Types().FindClassInfo("CWidget");
    const int offset = field_traits::OffsetOf(&CWidget::tag);
    // The short form accepts a second unnamed property without a word; the full form below treats
    // the empty name like any other and reports it.
    widget.RegisterProperty("", "int", offset, 0);
    widget.RegisterProperty("", "int", offset, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    widget.RegisterPropertyEx("", "int", nullptr, nullptr, offset, nullptr, 0, 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can not register property '' of Class 'CWidget' property already registred."));

    // Unnamed members are not found by an empty path.
    const CClassInfo* reached = nullptr;
    EXPECT_EQ(widget.FindProperty(""), nullptr);
    EXPECT_EQ(widget.FindPropertyByPath("", &reached), nullptr);
    // A failed search still tells the class in which it ended, here the one it started from.
    EXPECT_EQ(reached, &widget);
}

TEST_F(Registration, ForgetsTheParentOfAClassWhenTheParentIsUnregistered) {
    RegisterStruct<TPoint2D>("Base");
    const CClassInfo* derived = RegisterStruct<TPoint2D>("Derived", "Base").GetClassInfo();
    // The derived class stays registered but becomes a root, so the climb through its parents ends
    // at once instead of meeting a class that is gone.
    Types().UnregisterType("Base");
    EXPECT_EQ(derived->GetParent(), nullptr);
    EXPECT_FALSE(derived->IsDerivedFrom("Base"));
}

TEST_F(Registration, LetsStructsInheritOnlyFromStructs) {
    struct Marker : TPoint2D {
        TPoint2D extent;
    };
    // The property height joins two member pointers, so it leads to the y inside extent, while the
    // plain y is inherited from TPoint2D and lies in the base part of Marker.
    CClassInfo* info =
        RegisterStruct<Marker>("Marker", "TPoint2D").Property("height", &Marker::extent, &TPoint2D::y).GetClassInfo();
    Marker marker;
    EXPECT_EQ(info->GetPropertyAddressByName(&marker, "y"), &marker.y);
    EXPECT_EQ(info->GetPropertyAddressByName(&marker, "height"), &marker.extent.y);
    EXPECT_NE(info->GetDefaultInstance(), nullptr);
    // TLabel was registered with RegisterPlainStruct, which leaves the class without a default
    // instance.
    EXPECT_EQ(Types().FindClassInfo("TLabel")->GetDefaultInstance(), nullptr);

    // Property is chained to a registration that has failed. It must cope with that: the struct is
    // not entered, and the refused parent remains the only report.
    RegisterStruct<Marker>("A", "int").Property("extent", &Marker::extent);
    RegisterStruct<Marker>("B", "Nothing");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Error Registring Struct \"A\"\nReason : Parent Type \"int\" not struct (1, \"int\")",
                            "Error Registring Struct \"B\"\nReason : Parent Struct \"Nothing\" not registred"));
    EXPECT_EQ(Types().FindType("A"), nullptr);
}

TEST_F(Registration, ValidationReportsEveryFaultyType) {
    // None of these four registrations is reported when it is made; the faults show only in
    // ValidateAll.
    RegisterIntType("Huge", 9);
    RegisterEnum<TAlign>("Bare", {});
    RegisterStruct<TPoint2D>("Odd").Property("x", &TPoint2D::x, "Nothing");
    // A type wider than its field would read and write the bytes beside it.
    RegisterStruct<TPoint2D>("Wide").Property("x", &TPoint2D::x, "TInt64");
    // Validation does not stop at the first fault. The reports run from the newest type to the
    // oldest, so Wide comes first and Huge last.
    EXPECT_EQ(Types().ValidateAll(), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Property 'x' of Class 'Wide' has 4 bytes, but its type 'TInt64' has 8",
                                          testing::EndsWith("'x' имеет неопознанный тип данных 'Nothing'."_ansi),
                                          testing::EndsWith("размером 1, число ENUM'ов равно нулю."_ansi),
                                          testing::StartsWith("Обнаружен неверный тип даттых 'Huge'"_ansi)));
}

TEST_F(Registration, ChoosesAnEditorByNameBeforeKind) {
    CVarEditorControlsDB& editors = *g_toolkit.pVarEditors;
    editors.Add(TypeKind::String, "Plain");
    // The pattern lists file_name and a star, and the star does not stand for every name: neither
    // XStr nor float below is given this editor.
    editors.Add(TypeKind::String, "File", "file_name;*");
    editors.Add(TypeKind::Int, "Check", "bool");
    // No pattern has this name, so the first row of the kind decides. In the next line the name
    // fits a pattern, and the row is taken although its kind is String and not Float.
    EXPECT_EQ(editors.Find(TypeKind::String, "XStr")->editor_class, "Plain");
    EXPECT_EQ(editors.Find(TypeKind::Float, "file_name")->editor_class, "File");
    // Without a name only the kind is compared, so the row is found although its pattern asks for
    // bool.
    EXPECT_EQ(editors.Find(TypeKind::Int)->editor_class, "Check");
    EXPECT_EQ(editors.Find(TypeKind::Float, "float"), nullptr);
    // An empty name is matched by the first empty pattern, whatever the kind.
    EXPECT_EQ(editors.Find(TypeKind::Int, "")->editor_class, "Plain");
    EXPECT_EQ(editors.Find(TypeKind::Float, "")->editor_class, "Plain");

    // A row found once is still there after the registry has grown.
    const TVarEditorControlInfo* file = editors.Find(TypeKind::String, "file_name");
    // Adds enough rows to make the registry grow; callers may keep the pointer that Find gave
    // them, so the row must not move.
    for (int index = 0; index < 100; ++index) editors.Add(TypeKind::Float, "Later");
    EXPECT_EQ(file, editors.Find(TypeKind::String, "file_name"));
    EXPECT_EQ(file->editor_class, "File");
}

TEST_F(Registration, AnEditorRowWithoutMemoryIsReportedAndNotAdded) {
    CVarEditorControlsDB& editors = *g_toolkit.pVarEditors;
    editors.Add(TypeKind::String, "Plain");
    {
        // The inner block ends the failure before the checks below, which need memory of their
        // own.
        const auto failure = HeapFailure::Next(1);
        editors.Add(TypeKind::Int, "Check", "bool");
        // Shows that the refusal struck inside Add. Otherwise the checks that follow would say
        // nothing about an addition without memory.
        EXPECT_EQ(failure.Refused(), 1);
    }
    // Plain is a String row, so a null result also shows that no half-filled Int row was left
    // behind.
    EXPECT_EQ(editors.Find(TypeKind::Int, "bool"), nullptr);
    EXPECT_EQ(editors.Find(TypeKind::String)->editor_class, "Plain");
    EXPECT_THAT(TakeErrors(), ElementsAre("CAdvList::AllocateItem, no memory allocated"));
}

TEST_F(Registration, AClassMakesNoInstanceWithoutMemory) {
    const CClassInfo& gauge = *Types().FindClassInfo("CGauge**");
    {
        const auto failure = HeapFailure::Next(1);
        // A lack of memory comes back as a null pointer and not as an exception, so callers have
        // to test the result.
        EXPECT_EQ(gauge.CreateInstance(), nullptr);
        EXPECT_EQ(failure.Refused(), 1);
    }
    void* const made = gauge.CreateInstance();
    EXPECT_NE(made, nullptr);
    // The instance is known only as a void pointer, which delete cannot destroy properly; the
    // class that made it has to take it back.
    gauge.DestroyInstance(made);
}

TEST(TypeText, IsOneWordWithStarsAndANumberedSuffix) {
    // Blanks may surround the word, the stars and the number, but a second word, a suffix that is
    // no number or a bracket out of place makes the text illegal. The number may exceed 32 bits.
    // The depth is set for illegal texts as well: "unsigned int*" is refused and still gives 1.
    const struct {
        const char* text;
        bool isLegal;
        int depth;
    } rows[] = {{"int", true, 0},          {" CEdit* ", true, 1},       {"CEdit * *", true, 2},
                {"CEdit* [ 4 ]", true, 1}, {"unsigned int*", false, 1}, {"int [x]", false, 0},
                {"int]", false, 0},        {"int]4[", false, 0},        {"int [5000000000]", true, 0}};
    for (const auto& row : rows) {
        // No row expects -1, so a depth that was left unset is noticed.
        int depth = -1;
        EXPECT_EQ(ParsePropertyType(row.text, depth), row.isLegal) << row.text;
        EXPECT_EQ(depth, row.depth) << row.text;
    }
}

// A segment after one of a type without members ends the path: looked up in the class before it, "tag.weight" would
// find the control's own weight, and its address would be the weight's offset from the tag, outside any value.
TEST_F(PropertyPaths, NameTheClassTheyReach) {
    // The class reached is that of the last value which has one. So "pos" ends in TPoint2D, while
    // "tag", an int, stays in CGauge. "size.x" fails at its first segment and stays there too, but
    // "pos." has already entered TPoint2D when its empty segment fails.
    const struct {
        const char* path;
        bool isFound;
        const char* reached;
    } rows[] = {{"pos.x", true, "TPoint2D"},     {"pos", true, "TPoint2D"},      {"tag", true, "CGauge"},
                {"parent.ids", true, "CWidget"}, {"", false, "CGauge"},          {"size.x", false, "CGauge"},
                {"pos.", false, "TPoint2D"},     {"tag.weight", false, "CGauge"}};
    for (const auto& row : rows) {
        const CClassInfo* reached = nullptr;
        EXPECT_EQ(Types().FindClassInfo("CGauge")->FindPropertyByPath(row.path, &reached) != nullptr, row.isFound)
            << row.path;
        EXPECT_STREQ(reached->GetName(), row.reached) << row.path;
    }
}

TEST_F(PropertyPaths, FollowEveryKindOfPointerAndStopAtNullOnes) {
    CWidget widget;
    // The first three paths meet a null pointer; the last asks for a member of an int. Each has to
    // fail without touching memory.
    for (const char* path : {"note.text", "buddy.ids", "parent.ids", "tag.weight"}) {
        EXPECT_EQ(widget.SetPropertyText(path, "1"), -1) << path;
    }
    auto other = MakeLive<CWidget>("Other");
    widget.note = std::make_unique<TLabel>(TLabel{"Note"});
    widget.buddy = widget.parent = other.get();
    EXPECT_EQ(TextAt(widget, "note.text"), "Note");
    EXPECT_EQ(TextAt(widget, "buddy.ids"), "Other");
    EXPECT_EQ(TextAt(widget, "parent.ids"), "Other");

    // The weak reference empties itself when its target is destroyed. The plain pointer in parent
    // still holds the old address, so parent.ids must not be followed from here on.
    other.reset();
    EXPECT_EQ(TextAt(widget, "buddy.ids"), "<failed>");
}

TEST_F(PropertyPaths, MeetANullPointerBeforeItsUnknownType) {
    CClassInfo& info = *Types().FindClassInfo("CWidget");
    const CPropInfo* ghost = info.RegisterProperty("ghost", "Ghost*", field_traits::OffsetOf(&CWidget::parent), 0);
    CWidget widget;
    CWidget parent;
    const CClassInfo* reached = nullptr;
    // The pointer is null, so the search ends before the type Ghost is looked up, and reached
    // stays at the starting class.
    EXPECT_EQ(info.GetPropertyAddressByPath(&widget, "ghost", &reached), nullptr);
    EXPECT_EQ(reached, &info);

    widget.parent = &parent;
    // With the descriptor alone the pointer is followed without asking for its class, so the
    // unknown type does no harm.
    EXPECT_EQ(GetPropertyAddress(&widget, ghost), &parent);
    // By path the class behind the pointer is needed, and Ghost is not registered. The address is
    // null as before, but reached is now null too, which tells the two cases apart.
    EXPECT_EQ(info.GetPropertyAddressByPath(&widget, "ghost", &reached), nullptr);
    EXPECT_EQ(reached, nullptr);
    EXPECT_EQ(GetPropertyAddress(nullptr, ghost), nullptr);
}

TEST_F(PropertyPaths, ShowAnyTypeTextWithAStarAsItStandsByDescriptor) {
    // Two words make the text illegal before its star is counted; the field is a pointer all the same.
    const CPropInfo* boss = Types().FindClassInfo("CWidget")->RegisterProperty(
        "boss", "CWidget* boss", field_traits::OffsetOf(&CWidget::parent), 0);
    // The property is added in spite of the report, only with a depth of 0. The star in its text
    // still makes GetPropertyText return that text and not a value.
    EXPECT_EQ(boss->pointer_depth, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can not register property 'boss' of Class 'CWidget' property has illegal "
                                          "sintax. Type Definition 'CWidget* boss' not allowed."));
    CWidget widget;
    TSmartStr text;
    EXPECT_EQ(CClassInfo::GetPropertyText(&widget, boss, text), 0);
    EXPECT_EQ(text, "CWidget* boss");
}

TEST_F(PropertyPaths, GiveMemberSettersTheirHolder) {
    CWidget widget;
    CWidget parent;
    widget.parent = &parent;
    // SetText is a member of TLabel, so it has to run on the label inside parent; timesSet shows
    // that it ran there, and once. The name likewise goes to parent and leaves that of the widget
    // alone.
    EXPECT_EQ(widget.SetPropertyText("parent.label.text", "Hi"), 0);
    EXPECT_EQ(widget.SetPropertyText("parent.ids", "Up"), 0);
    EXPECT_EQ(parent.label.timesSet, 1);
    EXPECT_EQ(parent.GetName(), "Up");
    EXPECT_EQ(widget.GetName(), "0");
}

TEST_F(PropertyPaths, GivePlainSettersTheRootUnlessFlagged) {
    // Static, so that the lambda can store the owner without a capture.
    static void* given;
    const PropertySetter setter = [](void* owner, const CPropInfo&, const TSmartStr&) {
        given = owner;
        // An unusual result, to show that SetPropertyText passes on what the setter returns.
        return 5;
    };
    Types().FindClassInfo("TPoint2D")->RegisterPropertyEx("root", "int", nullptr, setter, 0, nullptr, 0, 0);
    Types()
        .FindClassInfo("TPoint2D")
        ->RegisterPropertyEx("holder", "int", nullptr, setter, 0, nullptr, kPropertySetOnHolder, 0);
    CWidget widget;
    EXPECT_EQ(widget.SetPropertyText("pos.root", "1"), 5);
    // Without the flag the setter gets the object on which the path began; with
    // kPropertySetOnHolder it gets the struct that contains the property.
    EXPECT_EQ(given, &widget);
    EXPECT_EQ(widget.SetPropertyText("pos.holder", "1"), 5);
    EXPECT_EQ(given, &widget.pos);
}

}  // namespace
