// A form's list of controls, and the ways to find one.

#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"

namespace {

// The last number that MakeUniqueControlName tries, which bounds its search to 10000 names.
constexpr int kMaxNameNumber = 9999;

}  // namespace

// The list takes ownership. The back pointer is set first, because `control` is empty once it has
// been moved.
CControl& CForm::AddControl(std::unique_ptr<CControl> control) {
    control->form = this;
    return *m_Controls[m_Controls.Add(std::move(control))];
}

// Clears each reference the form and its controls keep to this one before the list drops it;
// otherwise KillFocus, for one, would write to a control that has gone. No FocusLost event is sent
// and no OnLostFocus block starts.
void CForm::RemoveControl(const CControl& control) {
    if (m_pFocus == &control) m_pFocus = nullptr;
    if (m_pLastClicked == &control) m_pLastClicked = nullptr;
    for (CControl* other : m_Controls) {
        if (other->GetListener() == &control) other->SetListener(nullptr);
    }
    m_Controls.Remove(&control);
}

// Listeners need no clearing here, since the controls that hold them go together.
void CForm::RemoveAllControls() {
    m_pFocus = nullptr;
    m_pLastClicked = nullptr;
    m_Controls.RemoveAll();
}

// A null argument is a condition that is not tested: a null name fits every control, and a null
// text is satisfied by the property alone. The first match in list order wins.
CControl* CForm::FindControl(Lookup lookup, const char* controlName, const char* propertyName,
                             const char* propertyText) const {
    CControl* found = m_Controls.FindIf([&](const CControl& control) {
        if (controlName && control.name != controlName) return false;
        if (!propertyName) return true;
        const CProperty* property = control.properties.FindProperty(propertyName, lookup);
        return property && (!propertyText || ViewOf(propertyText) == property->GetAnsi());
    });
    if (!found && controlName && lookup == Lookup::Reported) {
        gm->ErrorBox(BoxStyle::Plain, "Warning : control '%s' has not been found in form '%s'", controlName,
                     name.c_str());
    }
    return found;
}

CControl* CForm::FindControlAt(platform::Point point, Flags<AlsoFind> also) const {
    // Draw goes through the list from the front, so the last match is the one seen on top.
    return m_Controls.FindLastIf([&](const CControl& control) {
        return (control.visible.Get() || also.Has(AlsoFind::Hidden)) &&
               (control.active.Get() || also.Has(AlsoFind::Inactive)) && control.HitTest(ToVector(point));
    });
}

CProperty* CForm::FindElementProperty(const char* element, const char* propertyName, Lookup lookup) const {
    if (ViewOf(element) == kFormElement) return properties.FindProperty(propertyName);
    // The property is part of the search, so a control that has the name but lacks the property is
    // passed over.
    const CControl* control = FindControl(lookup, element, propertyName);
    return control ? control->properties.FindProperty(propertyName) : nullptr;
}

// The role is a property of the form whose text is the name of the control, so a script chooses
// which control plays it.
CControl* CForm::FindRoleControl(const char* role, Lookup lookup) const {
    const CProperty* controlName = properties.FindProperty(role, lookup);
    return controlName ? FindControl(lookup, controlName->GetAnsi()) : nullptr;
}

CProperty* CForm::FindControlProperty(const char* role, const char* propertyName, Lookup lookup) const {
    const CControl* control = FindRoleControl(role, lookup);
    return control ? control->properties.FindProperty(propertyName, lookup) : nullptr;
}

// With "button0" and "button1" taken, the base "button" gives "button2". The lookup is quiet
// because finding nothing is the wanted result here, and Reported would show a warning for it.
XString CForm::MakeUniqueControlName(std::string_view base) const {
    XString candidate;
    for (int number = 0; number <= kMaxNameNumber; ++number) {
        candidate = va("%s%d", base, number);
        if (!FindControl(Lookup::Quiet, candidate.c_str())) break;
    }
    return candidate;
}

void CForm::StoreScriptProperties() {
    for (CControl* control : m_Controls) control->StoreScriptProperties();
}

void CForm::RestoreScriptProperties() {
    for (CControl* control : m_Controls) control->RestoreScriptProperties();
}
