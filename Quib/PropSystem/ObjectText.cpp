// Object text, in which forms are saved and controls copied. An object is one block, with CR LF line ends:
//
//     construct_object "CPanel"
//     object_ptr 0x0000002A
//     object_index 1
//     {
//         pos.x 10
//         parent_ptr 0x00000029
//         parent_index 0
//         ids "Panel2"
//     }
//
// The two "_ptr" lines show serial numbers to whoever reads the file; objects are linked by the indexes alone.

#include <algorithm>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "Quib/PropSystem/PropertyPath.h"
#include "Quib/PropSystem/StringTypes.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

constexpr std::string_view kParentProperty = "parent";

/// Calls `visit(property, type)` for the properties of a class and then of its ancestors, until one answers an error.
/// It leaves out what could not be read back: properties of unknown type, without a name, or hidden by a namesake.
template <class Visitor>
int ForEachProperty(const CClassInfo& classInfo, const Visitor& visit) {
    for (const CClassInfo* info = &classInfo; info; info = info->GetParent()) {
        for (const CPropInfo& property : info->GetProperties()) {
            const CBaseVariableType* type = FindRegisteredType(property.type_text);
            if (!type || classInfo.FindProperty(property.name) != &property) continue;
            if (const int result = visit(property, *type)) return result;
        }
    }
    return 0;
}

int ValueToScriptText(const CBaseVariableType& type, const void* value, TSmartStr& text) {
    if (const int result = type.ValueToText(value, text)) return result;
    if (type.GetKind() == TypeKind::String) text = QuoteForScript(text);
    return 0;
}

std::string JoinPath(std::string_view prefix, const char* name) {
    return prefix.empty() ? name : Format("%s.%s", prefix, name);
}

int IndexOf(const CObjWithProps* object, const WrittenObjects& written) {
    const auto place = std::ranges::find(written, object);
    return place != written.end() ? static_cast<int>(place - written.begin()) : -1;
}

/// A value in the object being written, and the same value in the default instance of the object's class.
struct ValueWithDefault {
    ValueWithDefault Member(const CPropInfo& property, std::string_view memberPath) const {
        return {GetPropertyAddress(value, &property), GetPropertyAddress(defaultValue, &property), memberPath};
    }
    bool IsDefaultValue(const CBaseVariableType& type) const { return type.Compare(defaultValue, value) != 0; }

    void* value;
    void* defaultValue;
    std::string_view path;
};

/// A value that has no text leaves its line unfinished and answers the error.
int WritePropertyLine(CTextSource& output, const CBaseVariableType& type, const ValueWithDefault& member) {
    output.Write(Format("\t%s ", member.path).c_str());
    TSmartStr text;
    if (const int result = ValueToScriptText(type, member.value, text)) return result;
    text += "\r\n";
    output.Write(text);
    return 0;
}

int WriteStructProperties(CTextSource& output, const CClassInfo& classInfo, const ValueWithDefault& holder);

int WriteProperty(CTextSource& output, const CPropInfo& property, const CBaseVariableType& type,
                  const ValueWithDefault& holder) {
    const std::string path = JoinPath(holder.path, property.name);
    const ValueWithDefault member = holder.Member(property, path);
    // Children are missing from the default instance, so the walk never enters them, nor any circle that they form.
    if (!member.value || !member.defaultValue) return 0;

    if (const CClassInfo* members = type.GetClassInfo()) return WriteStructProperties(output, *members, member);
    return member.IsDefaultValue(type) ? 0 : WritePropertyLine(output, type, member);
}

// A member that has no text ends the object's block, as a property of the object does. Were the walk to go on, the next
// line would follow the unfinished one and the object would be reported as written.
int WriteStructProperties(CTextSource& output, const CClassInfo& classInfo, const ValueWithDefault& holder) {
    return ForEachProperty(classInfo, [&](const CPropInfo& property, const CBaseVariableType& type) {
        return property.name == kParentProperty ? 0 : WriteProperty(output, property, type, holder);
    });
}

void WriteParentLines(CTextSource& output, const CObjWithProps* parent, const WrittenObjects& written) {
    output.Write(
        va("\tparent_ptr 0x%08X\r\n\tparent_index %d\r\n", parent ? parent->GetSerial() : 0, IndexOf(parent, written)));
}

int ReportScriptError() {
    ReportToolkitError("Script Error");
    return -1;
}

void ReportBadPath(const PropertyPlace& place, CInterpriter& script) {
    switch (place.outcome) {
        case PropertyPlace::Outcome::UnknownProperty:
            script.ReportError(ScriptEvent::SyntaxError, xFailed, "can't find property '%s'", place.segment);
            break;
        case PropertyPlace::Outcome::UnknownType:
            FindTypeOrReport(*place.property, kSetValueCaller);
            break;
        case PropertyPlace::Outcome::NotAStruct:
            ReportToolkitError("invalid ardesation '%s' not a class or struct", place.segment);
            break;
        case PropertyPlace::Outcome::NullPointer:
        case PropertyPlace::Outcome::Found:
            break;
    }
}

}  // namespace

int CObjWithProps::WriteObject(CTextSource& output, WrittenObjects& written) {
    CClassInfo* info = GetClassInfo();
    if (!info) return -1;
    if (IndexOf(this, written) >= 0) return 0;

    output.Write(va("construct_object \"%s\"\r\nobject_ptr 0x%08X\r\nobject_index %d\r\n{\r\n", info->GetName(),
                    m_serial, static_cast<int>(written.size())));
    written.push_back(this);

    const ValueWithDefault self{.value = this, .defaultValue = info->GetDefaultInstance()};
    const int result = ForEachProperty(*info, [&](const CPropInfo& property, const CBaseVariableType& type) {
        if (property.name != kParentProperty) return WriteProperty(output, property, type, self);
        WriteParentLines(output, static_cast<CObjWithProps*>(GetPropertyAddress(this, &property)), written);
        return 0;
    });
    output.Write("}\r\n\r\n");
    return result;
}

int CObjWithProps::ReadObjectBody(CInterpriter& script, CObjectRefList& references) {
    if (const int result = script.Expect("{")) return result;
    TObjectRef* reference = references.FindByObject(this);
    if (!reference) return -1;

    for (TSmartStr token;;) {
        if (script.ReadToken(token) != 0) return ReportScriptError();
        if (token == "}") return 0;

        if (token == "parent_ptr") {
            if (script.ReadInteger(&reference->pointer_value) != 0) return ReportScriptError();
        } else if (token == "parent_index") {
            if (script.ReadInteger(&reference->parent_index) != 0) return ReportScriptError();
        } else {
            script.UnreadToken();
            if (const int result = ReadPropertyFromScript(script)) return result;
        }
    }
}

int CClassInfo::ReadPropertyFromScript(void* object, CInterpriter& script) const {
    TSmartStr path;
    if (const int result = ReadTokenWith(script, ".", path)) return result;
    const PropertyPlace place = ResolvePropertyPath(*this, object, path);
    if (!place.IsFound()) {
        ReportBadPath(place, script);
        return -1;
    }

    const CPropInfo& property = *place.property;
    if (property.reader) return property.reader(object, property, script, place.holder);
    TSmartStr text;
    if (const int result = place.type->ReadFromScript(text, script)) return result;
    return property.setter ? property.setter(place.holder, property, text) : place.type->TextToValue(text, place.value);
}

int CClassInfo::WriteValues(void* value, CTextSource& output, const char* prefix) const {
    return ForEachProperty(*this, [&](const CPropInfo& property, const CBaseVariableType& type) {
        void* member = GetPropertyAddress(value, &property);
        if (!member) return 0;
        if (const CClassInfo* members = type.GetClassInfo()) {
            return members->WriteValues(member, output, JoinPath(prefix ? prefix : "", property.name).c_str());
        }
        if (TSmartStr text; ValueToScriptText(type, member, text) == 0) {
            if (prefix) output.Write(va("%s.", prefix));
            output.Write(Format("%s\t\t%s\n", property.name, text).c_str());
        }
        return 0;
    });
}
