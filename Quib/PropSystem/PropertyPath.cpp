/*
 * Walks a dotted path one segment per round: the type and value found for one segment supply the
 * class and holder in which the next is looked up. The walk stops at the first segment that fails,
 * and the returned place then describes that segment. Two helpers answer for a missing type or a
 * null argument and report it.
 */
#include "Quib/PropSystem/PropertyPath.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

PropertyPlace LookUpSegment(const CClassInfo& classInfo, void* holder, std::string_view segment) {
    PropertyPlace place{.segment = segment, .classInfo = &classInfo, .holder = holder};
    place.property = classInfo.FindProperty(segment);
    // The outcome is still its default here, UnknownProperty.
    if (!place.property) return place;

    place.type = FindRegisteredType(place.property->type_text);
    place.outcome = place.type ? PropertyPlace::Outcome::Found : PropertyPlace::Outcome::UnknownType;
    if (place.type) place.value = GetPropertyAddress(holder, place.property);
    return place;
}

}  // namespace

PropertyPlace ResolvePropertyPath(const CClassInfo& root, void* object, std::string_view path) {
    const CClassInfo* classInfo = &root;
    void* holder = object;
    for (;;) {
        const size_t dot = path.find('.');
        // Without a dot, `dot` is npos and substr takes all that is left. An empty segment, as in
        // "a..b", is looked up like any other name.
        PropertyPlace place = LookUpSegment(*classInfo, holder, path.substr(0, dot));
        if (!place.IsFound() || dot == std::string_view::npos) return place;

        classInfo = place.type->GetClassInfo();
        holder = place.value;
        // Reached only when more segments follow, so a null pointer in the last segment still
        // counts as found. Without an object each holder may be null, and the walk goes on through
        // the classes.
        if (object && !holder) {
            place.outcome = PropertyPlace::Outcome::NullPointer;
        } else if (!classInfo) {
            // A value without members ends the path. Looked up in the class before it, the next segment would name a
            // property of that class, whose address would then be counted from the value, outside the object.
            place.outcome = PropertyPlace::Outcome::NotAStruct;
        }
        if (!place.IsFound()) return place;
        // For "pos.x" the dot is at 3, so four characters go and "x" is left.
        path.remove_prefix(dot + 1);
    }
}

const CBaseVariableType* FindTypeOrReport(const CPropInfo& property, const char* caller) {
    if (!g_toolkit.pTypesList) {
        ReportToolkitError("Types List is NULL");
        return nullptr;
    }
    const CBaseVariableType* type = g_toolkit.pTypesList->FindType(property.type_text);
    if (!type) {
        ReportToolkitError("Data type with name '%s' not identified. Called form %s", property.type_text, caller);
    }
    return type;
}

bool IsGivenOrReport(const void* argument, const char* name) {
    if (!argument) ReportToolkitError("Invalid (NULL) argument passed to function '%s'", name);
    return argument != nullptr;
}
