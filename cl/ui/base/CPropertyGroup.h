#pragma once

#include <memory>
#include <string_view>

#include "base/AdvList.h"
#include "base/StringHashTable.h"
#include "cl/ui/base/CProperty.h"

class TSmartStr;

/// Whether a search that finds nothing says so.
enum class Lookup { Reported, Quiet };

/// What a copy does with a property that the receiving group lacks.
enum class Missing { Skip, Add };

/// Owns properties, in the order in which they were added, and finds them by name. Of two with one name the later is
/// found. Properties keep their addresses, so their owner declares them as references:
///
///     CPropertyInt& rows = properties.Add<CPropertyInt>("rows", 10);
class CPropertyGroup {
public:
    CPropertyGroup() = default;
    CPropertyGroup(const CPropertyGroup& source) { *this = source; }
    /// Replaces the properties by copies of the source's; references to the old ones dangle.
    CPropertyGroup& operator=(const CPropertyGroup& source);

    template <class Kind>
    Kind& Add(std::string_view name) {
        return static_cast<Kind&>(AddProperty(std::make_unique<Kind>(name)));
    }

    template <class Kind, class Value>
    Kind& Add(std::string_view name, const Value& initial) {
        Kind& property = Add<Kind>(name);
        property.Set(initial);
        return property;
    }

    CProperty& AddProperty(std::unique_ptr<CProperty> property);
    /// Frees the property at `index`; the later ones move down.
    void RemoveAt(int index);

    CProperty* FindProperty(std::string_view name, Lookup lookup = Lookup::Reported) const;

    int Count() const { return m_items.Count(); }
    /// Null outside the group.
    CProperty* GetAt(int index) const { return m_items.GetAt(index); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    /// Takes the values of the source's properties of the same names as texts, so the kinds may differ.
    void CopyValues(const CPropertyGroup& source, Missing missing);
    /// Takes the exact values of all the source's properties, adding those that are missing here.
    void Mirror(const CPropertyGroup& source);

    /// Appends one line of a form script for each property.
    void WriteScript(TSmartStr& out) const;

private:
    CProperty* FindCounterpart(const CProperty& property, Missing missing);

    CAdvList<std::unique_ptr<CProperty>> m_items;
    StringHashTable m_index;
};
