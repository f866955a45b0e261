#include "cl/ui/base/CPropertyGroup.h"

#include <utility>

#include "base/SmartStr.h"
#include "engine/Print.h"

// A copy is made of clones with their kinds and values, each indexed by its name. Copied as a plain owning list, with
// new plain properties that take only the names, the group would lose every value and find none of its properties.
CPropertyGroup& CPropertyGroup::operator=(const CPropertyGroup& source) {
    if (this == &source) return *this;
    m_index.Clear();
    m_items.RemoveAll();
    for (const CProperty* property : source) {
        if (auto copy = property->Clone()) AddProperty(std::move(copy)).CopyFrom(*property);
    }
    return *this;
}

CProperty& CPropertyGroup::AddProperty(std::unique_ptr<CProperty> property) {
    CProperty& added = *property;
    m_index.Insert(added.name, static_cast<uint32_t>(m_items.Add(std::move(property))));
    return added;
}

void CPropertyGroup::RemoveAt(int index) {
    m_items.RemoveAt(index);
    m_index.Clear();
    for (int i = 0; i < Count(); ++i) m_index.Insert(GetAt(i)->name, static_cast<uint32_t>(i));
}

CProperty* CPropertyGroup::FindProperty(std::string_view name, Lookup lookup) const {
    CProperty* property = GetAt(m_index.LookupIndex(name));
    if (!property && lookup == Lookup::Reported) {
        PrintWarning("CPropertyGroup::FindProperty : can't find property '%s'", name);
    }
    return property;
}

CProperty* CPropertyGroup::FindCounterpart(const CProperty& property, Missing missing) {
    CProperty* found = FindProperty(property.name, Lookup::Quiet);
    if (found || missing == Missing::Skip) return found;
    auto clone = property.Clone();
    return clone ? &AddProperty(std::move(clone)) : nullptr;
}

void CPropertyGroup::CopyValues(const CPropertyGroup& source, Missing missing) {
    for (const CProperty* property : source) {
        if (CProperty* target = FindCounterpart(*property, missing)) target->SetText(property->GetText());
    }
}

void CPropertyGroup::Mirror(const CPropertyGroup& source) {
    for (const CProperty* property : source) {
        if (CProperty* target = FindCounterpart(*property, Missing::Add)) target->CopyFrom(*property);
    }
}

void CPropertyGroup::WriteScript(TSmartStr& out) const {
    for (const CProperty* property : *this)
        out += Format("\t\t%s\t%s\n", property->name, FormatPropertyValue(*property));
}
