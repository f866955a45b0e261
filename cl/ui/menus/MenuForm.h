#pragma once

#include <optional>

#include "cl/ui/base/CForm.h"

/// A control as a menu class uses it: by the names of its properties, since the script decides of which kind it is.
/// What is missing has been reported by the search; reading it gives 0 or nothing, and writing does nothing.
class MenuControl {
public:
    MenuControl(CControl* control) : m_pControl(control) {}

    explicit operator bool() const { return m_pControl != nullptr; }
    CControl* operator->() const { return m_pControl; }
    CControl& operator*() const { return *m_pControl; }

    int32_t GetInt(const char* property) const;
    float GetFloat(const char* property) const;
    XString GetAnsi(const char* property) const;
    void SetInt(const char* property, int32_t value) const;
    void SetText(const char* property, std::u16string_view text) const;
    void Send(const ControlEvent& event) const;

    // As a picture.
    void ShowPreview(std::string_view texture) const;
    void ClearPreview() const;

    // As a scroll box. A table is filled by BeginRows, SetCell for each cell, and EndRows.
    void BeginRows(size_t count) const;
    void SetCell(size_t row, int32_t column, std::u16string_view text) const;
    void EndRows() const;

    /// Fills one column with a row for each item.
    template <class Items, class TextOf>
    void FillScrollBox(const Items& items, TextOf textOf) const {
        BeginRows(items.size());
        for (size_t row = 0; row < items.size(); ++row) SetCell(row, 0, textOf(items[row]));
        EndRows();
    }

    /// The item of the selected row; null when that is none of them.
    template <class Items>
    const typename Items::value_type* FindSelected(const Items& items) const {
        const auto row = static_cast<size_t>(GetInt("permanent_row_selected"));
        return m_pControl && row < items.size() ? &items[row] : nullptr;
    }

private:
    CProperty* Find(const char* property) const;

    CControl* m_pControl;
};

/// What the menu classes share. A menu's script must be read after its properties exist: see CreateMenu.
class MenuFormBase : public CForm {
public:
    using CForm::CForm;

    CommandResult ExecuteCommand(const FormBlockCommand& command) final;

    /// What a menu prepares for itself once its script has been read, or at once when it has none.
    virtual void FinishConstruction() {}

protected:
    /// Runs a command that the plain form does not know. False when the menu does not know it either.
    virtual bool RunOwnCommand(EEventCommand) { return false; }

    /// Activates without the controls going back to their script values.
    void ActivateKeepingValues();

    MenuControl Named(const char* controlName, Lookup lookup = Lookup::Reported) const {
        return FindControl(lookup, controlName);
    }
    /// The control whose name a property of the form holds.
    MenuControl InRole(const CPropertyText& role, Lookup lookup = Lookup::Reported) const {
        return FindControl(lookup, role.GetAnsi());
    }
    /// The same for a command that cannot do without it, which adds an error to the warning.
    MenuControl RequireRole(const CPropertyText& role) const;
    bool WasClickedLast(std::string_view controlName) const;
};

/// Makes a form of a class and, when it has a name, reads its script.
template <class Menu>
std::unique_ptr<CForm> CreateMenu(const char* name) {
    auto form = std::make_unique<Menu>(name);
    MenuFormBase& menu = *form;
    if (name) menu.ReadOwnScript();
    menu.FinishConstruction();
    return form;
}

template <class Menu>
class MenuForm : public MenuFormBase {
public:
    using MenuFormBase::MenuFormBase;

    std::unique_ptr<CForm> CreateInstance() const final { return CreateMenu<Menu>(nullptr); }
};

/// Whether a text from outside can stand in a console line without ending it or adding to it.
bool IsSafeCommandArgument(std::string_view text);

/// The picture of a map or a saved game that has none of its own.
inline constexpr const char* kDefaultPicture = "textures/ui/bkg";
