/*
 * Registers the sample types and connects the fixture with the toolkit for the length of one test.
 * Base types come first, then the sample structs, enums and sets, then the classes from the root
 * down, because a class whose parent is unknown is refused. The helpers turn values and paths into
 * strings, so that a failed conversion can be compared like any other result.
 */
#include "tests/Quib/PropSystem/SampleTypes.h"

OBJ_WITH_PROPS_CPP_DECL(CWidget);
OBJ_WITH_PROPS_CPP_DECL(CGauge);

void CWidget::Register() {
    // Tests compare the order of these properties, in type lists and in written text. The hidden
    // parent can still be reached by path.
    REGISTER_CLASS_INTERNAL(CWidget, CObjWithProps, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("pos", &CWidget::pos)
        .Property("label", &CWidget::label)
        .Property("tag", &CWidget::tag)
        .Property("weight", &CWidget::weight)
        .Property("color", &CWidget::color, "TColor32")
        .Property("align", &CWidget::align)
        .Property("letters", &CWidget::letters, "TLetters")
        .Property("note", &CWidget::note)
        .Property("buddy", &CWidget::buddy)
        .Property("parent", &CWidget::parent, kPropertyHidden)
        .Handler(kPoke, &CWidget::OnPoke);
}

void CGauge::Register() {
    REGISTER_CLASS_INTERNAL(CGauge, CWidget, ECIF_GUI_TOOL)
        .Property("visible", &CGauge::visible)
        .Property("", &CGauge::unnamed)
        .Event(EVENT_INFO(EV_VALUE_CHANGED, "OnValueChanged", PFN_CONTROL_NOTIFICATION));
}

ObjectModelTest::ObjectModelTest() {
    // The toolkit only borrows this member of the fixture, so the destructor has to clear the
    // pointer.
    g_toolkit.pObjectManager = &objects;
    RegisterBaseTypes();
    RegisterStruct<TPoint2D>("TPoint2D").ValueSize(0).Property("x", &TPoint2D::x).Property("y", &TPoint2D::y);
    // TAlign::client is left out, which gives the tests a value without a text.
    RegisterEnum<TAlign>("TAlign", {{"none", TAlign::none}, {"top", TAlign::top}, {"left", TAlign::left}});
    RegisterSet<Letter>("TLetters", {{"a", Letter::a}, {"b", Letter::b}, {"c", Letter::c}});
    CObjWithProps::Register();
    CWidget::Register();
    CGauge::Register();
    // After the class that uses it, which is allowed.
    RegisterPlainStruct<TLabel>("TLabel").Property("text", &TLabel::text).Setter<&TLabel::SetText>();
}

ObjectModelTest::~ObjectModelTest() {
    ReleaseBaseTypes();
    g_toolkit.pObjectManager = nullptr;
}

std::string ObjectModelTest::TextOf(const char* typeName, const void* value) {
    TSmartStr text;
    // The result is copied into the string before the local text is destroyed.
    return Type(typeName).ValueToText(value, text) == 0 ? text.c_str() : "<failed>";
}

std::string ObjectModelTest::TextAt(CObjWithProps& object, const char* path) {
    TSmartStr text;
    return object.GetPropertyText(path, text) == 0 ? text.c_str() : "<failed>";
}

CInterpriter& ObjectModelTest::Load(const std::string& text) {
    // Replaces the previous content, so a reference returned earlier now reads the new text.
    script.SetText(text.c_str());
    return script;
}

std::string ObjectModelTest::LastScriptError() const {
    // Gives the newest message, however old it is; compare the number of errors to learn whether
    // it is new.
    return script.GetErrors().empty() ? "" : script.GetErrors().back().message.c_str();
}
