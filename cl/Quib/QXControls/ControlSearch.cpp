/*
 * Finds the controls of a form for the search dialog. `SearchScopeOf` turns the dialog's scope
 * text into a scope, and `FindControlsByText` walks the form's controls in their order and keeps
 * those that `Matches` accepts, comparing the name, the type's keyword or the property values as
 * text. A control is added at most once, at its first matching property.
 */
#include "cl/Quib/QXControls/ControlSearch.h"

#include "base/SmartStr.h"
#include "base/Text.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/CForm.h"

namespace {

bool Holds(std::string_view text, std::string_view query) {
    return TSmartStr(text).Find(query, 0, false) >= 0;
}

bool Matches(const CControl& control, std::string_view query, SearchScope scope) {
    switch (scope) {
        case SearchScope::Names:
            return Holds(control.name.View(), query);
        case SearchScope::Types:
            return Holds(ControlTypeKeyword(control.type), query);
        case SearchScope::TextProperties:
        case SearchScope::AllProperties:
            break;
    }
    for (const CProperty* property : control.properties) {
        if (scope == SearchScope::TextProperties && property->GetType() != PropertyType::Text) continue;
        const std::string value = property->GetAnsi();
        // An empty value is skipped before the comparison; one matching property is enough, so the
        // remaining ones are not read.
        if (!value.empty() && Holds(value, query)) return true;
    }
    return false;
}

}  // namespace

SearchScope SearchScopeOf(std::string_view scopeText) {
    if (scopeText == kSearchNamesText) return SearchScope::Names;
    if (scopeText == kSearchTypesText) return SearchScope::Types;
    if (scopeText == kSearchTextPropertiesText) return SearchScope::TextProperties;
    return SearchScope::AllProperties;
}

DesignControlList FindControlsByText(const CForm& form, std::string_view query, SearchScope scope) {
    DesignControlList found;
    if (query.empty()) return found;
    for (CControl* control : form.GetControls()) {
        if (Matches(*control, query, scope)) found.Add(control);
    }
    return found;
}
