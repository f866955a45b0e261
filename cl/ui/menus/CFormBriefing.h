#pragma once

#include "cl/ui/menus/MenuForm.h"
#include "engine/CVarsContainer.h"

struct BriefingPanel;
struct XMapInfo;

/// The loading screen: the level's picture, its brief and a changing hint, each text on a panel that fits it. Once
/// loading is complete, any key fades the level in.
class CFormBriefing final : public MenuForm<CFormBriefing> {
public:
    /// The margins around a text and the colour of its panel, as five properties that share a prefix.
    struct PanelStyle {
        PanelStyle(CPropertyGroup& properties, const char* prefix);
        void Set(const BriefingPanel& panel);

        CPropertyFloat& left;
        CPropertyFloat& right;
        CPropertyFloat& top;
        CPropertyFloat& bottom;
        CPropertyColor& color;
    };

    using MenuForm::MenuForm;

    /// Makes this the current form, afresh, for a map.
    void BeginLoading(const XMapInfo& map);
    /// Loading is complete at exactly 1.
    void ShowProgress(float fraction);

    void Activate() override;
    void Deactivate() override;
    bool Update() override;
    void SetMouseButtons(InputMask previous, InputMask current) override;

    /// Shows the brief that `brief_msg` names.
    void RefreshBriefText() const;
    /// Shows the book's text for a key on its panel. A null or empty key, or "none", shows no brief and hides the
    /// panel.
    void SetBriefText(const char* key) const;
    /// Shows a hint on its panel and, when there is a panel, makes the next one due.
    void ShowNextHint();

    CPropertyText& content_list = properties.Add<CPropertyText>("content_list", u"content");
    CPropertyText& content_help_list = properties.Add<CPropertyText>("content_help_list", u"content_help");
    CPropertyText& brief_msg = properties.Add<CPropertyText>("brief_msg");  ///< A key of the book, or "none".
    CPropertyText& mission_desc_control = properties.Add<CPropertyText>("mission_desc_control", u"mapname");
    CPropertyText& progress_bar = properties.Add<CPropertyText>("progress_bar", u"prbar");
    CPropertyText& level_shot = properties.Add<CPropertyText>("level_shot", u"bkg");
    CPropertyText& anykey = properties.Add<CPropertyText>("anykey", u"anykey");
    CPropertyText& content_back = properties.Add<CPropertyText>("content_back", u"content_back");
    CPropertyText& content_help_back = properties.Add<CPropertyText>("content_help_back", u"content_help_back");
    CPropertyInt& auto_deactivate = properties.Add<CPropertyInt>("auto_deactivate");  ///< The level waits for no key.
    CPropertyInt& load_complete = properties.Add<CPropertyInt>("load_complete");
    PanelStyle briefStyle{properties, "content_back"};
    PanelStyle hintStyle{properties, "content_back_help"};
    // A negative position leaves the text where the script has put it.
    CPropertyFloat& brief_text_xpos = properties.Add<CPropertyFloat>("brief_text_xpos", -1.0f);
    CPropertyFloat& brief_text_ypos = properties.Add<CPropertyFloat>("brief_text_ypos", -1.0f);
    CPropertyFloat& brief_text_help_xpos = properties.Add<CPropertyFloat>("brief_text_help_xpos", -1.0f);
    CPropertyFloat& brief_text_help_ypos = properties.Add<CPropertyFloat>("brief_text_help_ypos", -1.0f);

private:
    static constexpr uint32_t kNever = UINT32_MAX;

    bool RunOwnCommand(EEventCommand id) override;

    CVarsContainer m_HintArguments;
    uint32_t m_nNextHintMs = kNever;
};
