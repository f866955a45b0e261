#pragma once

#include <string>
#include <string_view>

#include "cl/Quib/QXControls/DesignSelection.h"
#include "platform/AnsiLiteral.h"

class CBaseControl;
class CForm;

/// What a search of the shown form compares with its text.
enum class SearchScope { Names, Types, TextProperties, AllProperties };

/// The scopes as the search dialog offers them, in Windows-1251; any other text searches all properties.
inline constexpr const char* kSearchNamesText = "названия элементов"_ansi;
inline constexpr const char* kSearchTypesText = "тип элементов"_ansi;
inline constexpr const char* kSearchTextPropertiesText = "текстовые свойства"_ansi;
inline constexpr const char* kSearchAllPropertiesText = "все свойства"_ansi;
/// In the order in which the dialog lists them; the first is its initial choice.
inline constexpr const char* kSearchScopeTexts[] = {kSearchTextPropertiesText, kSearchAllPropertiesText,
                                                    kSearchNamesText, kSearchTypesText};

SearchScope SearchScopeOf(std::string_view scopeText);

/// The controls of the form, in its order, whose compared text holds the query in any letter case. An empty query
/// finds nothing.
DesignControlList FindControlsByText(const CForm& form, std::string_view query, SearchScope scope);

/// The search dialog of the scripted-form editor as the desktop uses it; the dialog implements it.
class IControlSearchDialog {
public:
    virtual std::string GetQuery() const = 0;
    virtual std::string GetScope() const = 0;
    /// The box that takes the query, which gets the focus when the dialog opens.
    virtual CBaseControl* GetQueryBox() = 0;

protected:
    ~IControlSearchDialog() = default;
};
