/*
 * Teaches the toolkit's property system to handle engine values: strings through a variable type
 * that works on untyped pointers to `XString`, vectors, angles and boxes as structs described
 * member by member. The string type must be in the toolkit's types list, which has to exist before
 * registration.
 */
#include "cl/Quib/SpecificFiles/EngineValueTypes.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/XBBox.h"
#include "base/XEuler.h"

static_assert(sizeof(XVec3) == 12 && sizeof(XEuler) == 12 && sizeof(XBBox) == 24);

namespace {

std::string_view TextAt(const void* value) {
    return static_cast<const XString*>(value)->View();
}

}  // namespace

int CXStringVariableType::ValueToText(const void* value, TSmartStr& text) const {
    if (!value) return -1;
    text = TextAt(value);
    return 0;
}

int CXStringVariableType::TextToValue(const TSmartStr& text, void* value) const {
    if (!value) return -1;
    static_cast<XString*>(value)->Assign(text.View());
    return 0;
}

// Gives 1 for equal texts, 0 for different ones and -1 when either pointer is null, so a caller
// must not take every nonzero result for equality.
int CXStringVariableType::Compare(const void* a, const void* b) const {
    return a && b ? TextAt(a) == TextAt(b) : -1;
}

void CXStringVariableType::AllocValue(void** holder) const {
    *holder = new (MemoryTag::Default) XString;
}

void CXStringVariableType::FreeValue(void** holder) const {
    // The holder is emptied before the delete, so freeing it twice is harmless.
    delete static_cast<XString*>(std::exchange(*holder, nullptr));
}

int CXStringVariableType::CopyValue(void* destination, const void* source) const {
    // A null source leaves the destination's text alone and still counts as success.
    if (source) static_cast<XString*>(destination)->Assign(TextAt(source));
    return 0;
}

void RegisterXStringType() {
    g_toolkit.pTypesList->Emplace<CXStringVariableType>();
}

void RegisterEngineStructTypes() {
    RegisterStruct<XVec3>("XVec3").Property("x", &XVec3::x).Property("y", &XVec3::y).Property("z", &XVec3::z);
    RegisterStruct<XEuler>("XEuler")
        .Property("yaw", &XEuler::yaw)
        .Property("pitch", &XEuler::pitch)
        .Property("roll", &XEuler::roll);
    RegisterStruct<XBBox>("XBBox").Property("min", &XBBox::min).Property("max", &XBBox::max);
}
