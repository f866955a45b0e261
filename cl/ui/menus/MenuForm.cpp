/*
 * Gives the menus access to a form's controls by property name, and the handling of commands that
 * they share. A MenuControl may stand for no control: reading then gives zero or empty text, and
 * writing does nothing, so a script can leave controls out. A list is filled by BeginRows, then
 * SetCell for the cells, then EndRows.
 */
#include "cl/ui/menus/MenuForm.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Print.h"

CProperty* MenuControl::Find(const char* property) const {
    return m_pControl ? m_pControl->properties.FindProperty(property) : nullptr;
}

int32_t MenuControl::GetInt(const char* property) const {
    const CProperty* found = Find(property);
    return found ? found->GetInt() : 0;
}

float MenuControl::GetFloat(const char* property) const {
    const CProperty* found = Find(property);
    return found ? found->GetFloat() : 0.0f;
}

XString MenuControl::GetAnsi(const char* property) const {
    const CProperty* found = Find(property);
    return found ? found->GetAnsi() : "";
}

void MenuControl::SetInt(const char* property, int32_t value) const {
    if (CProperty* found = Find(property)) found->SetInt(value);
}

void MenuControl::SetText(const char* property, std::u16string_view text) const {
    if (CProperty* found = Find(property)) found->SetText(text);
}

void MenuControl::Send(const ControlEvent& event) const {
    if (m_pControl) m_pControl->OnEvent(event);
}

void MenuControl::ShowPreview(std::string_view texture) const {
    constexpr uint32_t kHalfOpaque = 0x80ffffff;
    // SetInt takes a signed number, so the colour is passed with the same bits as -2130706433.
    SetInt("color_image", static_cast<int32_t>(kHalfOpaque));
    SetText("image", AnsiToWide(texture));
}

void MenuControl::ClearPreview() const {
    SetInt("color_image", 0);
    SetText("image", u"");
}

void MenuControl::BeginRows(size_t count) const {
    SetInt("permanent_rows", static_cast<int32_t>(count));
    // A position kept from a longer list could lie beyond the new last row.
    SetInt("permanent_row_position", 0);
}

void MenuControl::SetCell(size_t row, int32_t column, std::u16string_view text) const {
    Send({.id = ControlEventId::SetCell, .arg1 = static_cast<int32_t>(row), .arg2 = column, .text = text});
}

void MenuControl::EndRows() const {
    Send({.id = ControlEventId::RebuildRows, .arg1 = 1});
}

CommandResult MenuFormBase::ExecuteCommand(const FormBlockCommand& command) {
    const CommandResult result = CForm::ExecuteCommand(command);
    // The form's own handler is asked only about what CForm left unhandled. If it declines too,
    // the result stays Unhandled.
    return result == CommandResult::Unhandled && RunOwnCommand(command.id) ? CommandResult::Next : result;
}

void MenuFormBase::ActivateKeepingValues() {
    BeginActivation();
    StartActivationBlock();
}

// A missing control is reported, but an empty MenuControl is still returned, so the caller goes on
// with empty values. CLoadGame::Save, for one, then reads an empty name and stops.
MenuControl MenuFormBase::RequireRole(const CPropertyText& role) const {
    const MenuControl control = InRole(role);
    if (!control) PrintError("CLoadGame::ExecuteCommand : can't find control list control '%s'", role.GetAnsi());
    return control;
}

bool MenuFormBase::WasClickedLast(std::string_view controlName) const {
    return GetLastClicked() && GetLastClicked()->name == controlName;
}

bool IsSafeCommandArgument(std::string_view text) {
    // The character is unsigned on purpose: where char is signed, letters from 0x80 up would be
    // negative, count as less than a space and be refused.
    return std::none_of(text.begin(), text.end(), [](unsigned char character) {
        return character < ' ' || character == 0x7f || character == ';' || character == '"';
    });
}
