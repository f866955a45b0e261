#include "cl/ui/base/CControl.h"

#include <string>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/ScriptSection.h"
#include "engine/EngineInterface.h"

std::unique_ptr<CControl> CControl::Clone() const {
    auto copy = std::make_unique<CControl>(form, name, type);
    copy->properties.Mirror(properties);
    copy->scriptValues = scriptValues;
    copy->state = state;
    copy->dependent = dependent;
    copy->m_pListener = m_pListener;
    return copy;
}

void CControl::ReadScript(CScript& script) {
    for (XString token; ReadSectionToken(script, token);) {
        if (CProperty* property = properties.FindProperty(token, Lookup::Quiet)) {
            property->ReadScript(script);
        } else {
            gm->DPrintf("CControl::ReadScript : control '%s' has no property '%s'", name.c_str(), token.c_str());
        }
    }
    // Every read appends a copy of every value, also behind those of an earlier read; restoring applies them in order,
    // so the latest read wins.
    for (const CProperty* property : properties) {
        if (auto copy = property->Clone()) scriptValues.AddProperty(std::move(copy)).CopyFrom(*property);
    }
}

bool CControl::HitTest(XVec2 point) const {
    const FormRect rect = GetRect();
    return IsInside(UIToForm(point), rect.Corner(), rect.Size());
}

bool CControl::OnEvent(const ControlEvent& event) {
    if (event.id == ControlEventId::Draw) {
        Draw();
        return true;
    }
    if (form) PassOn(event);
    if (event.id != ControlEventId::UpdateData) return false;
    RestoreScriptProperties();
    return true;
}

void CControl::PassOn(const ControlEvent& event) {
    if (m_pListener) m_pListener->Notify(*this, event);
    if (redirect_mouse.Get().empty()) return;
    if (CControl* target = form->FindControl(Lookup::Quiet, redirect_mouse.GetAnsi())) target->Notify(*this, event);
}

void CControl::RestoreScriptProperties() {
    for (const CProperty* value : scriptValues) {
        if (CProperty* live = properties.FindProperty(value->name)) live->CopyFrom(*value);
    }
}

bool CControl::PropertyTextEquals(const char* propertyName, std::string_view text) const {
    const CProperty* property = properties.FindProperty(propertyName);
    return property && text == property->GetAnsi();
}

void CControl::MakeNameUnique() {
    if (!form) return;
    std::string_view base = name;
    while (base.size() > 1 && IsDigit(base.back())) base.remove_suffix(1);
    // Unlike a new control's, a copy's number has no bound. A candidate is tested whole, so one that is too long for
    // any name ends the search: it takes the name that the cut leaves.
    for (int32_t number = 0;; ++number) {
        const std::string candidate = Format("%s%d", base, number);
        if (!form->FindControl(Lookup::Quiet, candidate.c_str())) {
            name = candidate;
            return;
        }
    }
}

platform::Point CControl::GetTextAnchor() const {
    return centered.Get() ? GetRect().Middle() : platform::Point{x.Get(), y.Get()};
}
