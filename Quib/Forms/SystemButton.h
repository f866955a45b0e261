#pragma once

#include <vector>

#include "Quib/Controls/Button.h"

class CBaseForm;
class CSystemButtonList;

enum class TSystemButtonID : int32_t { uncknown, close, minimize, maximize, normalize, help };

// The command numbers of the caption buttons and of the window menu's entries.
inline constexpr TEventCode kCommandClose = 53;
inline constexpr TEventCode kCommandMinimize = 54;
inline constexpr TEventCode kCommandMaximize = 55;
inline constexpr TEventCode kCommandNormalize = 56;
inline constexpr TEventCode kCommandHelp = 57;
inline constexpr TEventCode kCommandMove = 58;
inline constexpr TEventCode kCommandResize = 59;

/// One of the small buttons in a form's header.
class CSystemButton : public CImageButton {
    OBJ_WITH_PROPS_DECL(CSystemButton);

    CSystemButton();

    int OnMouseClick(CMouseEvent* event) override;

    CSystemButtonList* owner_list = nullptr;  ///< cleared by the list when that goes first
    TSystemButtonID id = TSystemButtonID::uncknown;
};

/// The caption buttons of one form: it makes them, lines them up in the header and passes their clicks to the form. The
/// buttons are the form's children and die with it.
class CSystemButtonList {
public:
    explicit CSystemButtonList(CBaseForm* form) : m_form(form) {}
    CSystemButtonList(const CSystemButtonList&) = delete;
    CSystemButtonList& operator=(const CSystemButtonList&) = delete;
    ~CSystemButtonList();

    /// Null when the button cannot be created.
    CSystemButton* AddButton(TSystemButtonID id, TImageListImageID image, TEventCode code);
    CSystemButton* FindButton(TSystemButtonID id) const;
    void ShowButton(TSystemButtonID id, bool show);
    /// In the order of adding; one that has been destroyed reads as null.
    const std::vector<WeakRef<CSystemButton>>& GetButtons() const { return m_buttons; }

    /// Only `horz` counts. The button added last is the outermost.
    void SetAlign(TStdAlign align);
    void Layout();
    void OnButtonClick(CBaseEvent* event);

private:
    CSystemButton* CreateButton(TImageListImageID image);

    std::vector<WeakRef<CSystemButton>> m_buttons;
    TStdAlign m_align{TAlign::right, TAlign::center};
    CBaseForm* m_form;
};
