#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/AdvList.h"
#include "base/XVec2.h"
#include "cl/ui/base/InputMasks.h"

class CControl;
class CForm;
class CUIMessageBox;
class CVarsContainer;

using CFormList = CAdvList<std::unique_ptr<CForm>>;

/// The fixed forms that code opens or asks for.
namespace FormName {

inline constexpr const char* MainMenu = "mainmenu";
inline constexpr const char* InGameMenu = "ingamemenu";
inline constexpr const char* LoadGame = "loadgame";
inline constexpr const char* Briefing = "briefing";
inline constexpr const char* Tutorial = "tutorial";
inline constexpr const char* Skills = "skills";

}  // namespace FormName

/// Owns the forms: the fixed ones, made at start-up, and behind them the custom ones of the running level. It shows one
/// at a time, keeps a stack of those to return to, and pauses the game meanwhile. Message boxes queue up over the form.
class CFormManager {
public:
    static constexpr int kNoForm = -1;

    CFormManager();
    ~CFormManager();

    // The list.
    const CFormList& GetForms() const { return m_Forms; }
    CForm* FindForm(std::string_view name) const;
    CForm& AddForm(std::unique_ptr<CForm> form);
    /// Any form may go at any time, even from inside its own update. A current one is not deactivated.
    void RemoveForm(const CForm& form);
    void RemoveCustomForms();
    /// Runs `operation` on each form once for every time that it is named.
    void ForEachNamedForm(const CVarsContainer& names, void (CForm::*operation)());

    // The current form.
    int GetCurrentIndex() const { return m_nCurrent; }
    CForm* GetCurrentForm() const { return m_Forms.GetAt(m_nCurrent); }
    bool HasCurrentForm() const { return m_nCurrent != kNoForm; }
    bool IsCurrentForm(const char* name) const;
    /// Whether the game shows: no form is current, or one that lets it through.
    bool IsOverlay() const;

    /// Null, or a name that no form has, returns to the form on top of the stack, or to the game.
    void ActivateForm(const char* name);
    /// First makes the form from the script, if there is none of that name.
    void ActivateCustomForm(const char* name, const char* scriptPath);
    void CloseAllForms();
    void PushForm(int index);
    int PopForm();

    /// The menu key.
    void ToggleMenu();
    /// Shows the briefing while a level loads, and the main menu when there is no game.
    void UpdateConnectionState();
    /// Whether the player is dead or has lost, so that there is no game to return to.
    static bool IsGameLost();

    // The frame.
    void Frame();
    void OnChar(const char16_t* text);
    void OnServerInfo(const void* record);
    /// In UI units.
    XVec2 GetPointer() const { return m_Pointer; }

    void MessageBox(std::u16string_view text, std::u16string_view title);
    /// Closes the oldest box; true when another waits.
    bool CloseMessageBox();

    // Both tell the desktop. A null form means the current one; only then is the manager itself needed.
    /// An empty name is made from the keyword. Null, with a report, for an unknown keyword.
    static CControl* CreateControl(const char* keyword, const char* name, CForm* form = nullptr);
    /// The caller runs CControl::OnRemove first.
    static void RemoveControl(CControl* control, CForm* form = nullptr);

private:
    int FindFormIndex(std::string_view name) const;
    /// Out of the list; freed at the end of the frame when it goes during one.
    void TakeForm(int index);
    void AdjustToCurrentForm();
    void OpenMenu();
    void CloseMenu();

    void UpdateInput();
    void UpdatePointer();
    void RunForm(CForm& form);

    CFormList m_Forms;
    int m_nFixedForms = 0;
    int m_nCurrent = kNoForm;
    std::vector<int> m_Stack;

    bool m_bInFrame = false;
    CFormList m_Retired;  ///< Removed during this frame, and freed at its end.

    InputMasks m_Input;
    bool m_bInputLocked = true;  ///< Keeps what is held while a form opens from acting on it.
    XVec2 m_Pointer;

    CAdvList<std::unique_ptr<CUIMessageBox>> m_MessageBoxes;  ///< The oldest first.
};

/// Exists from start-up to shutdown.
inline CFormManager* g_pFormManager = nullptr;
