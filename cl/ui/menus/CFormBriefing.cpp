/*
 * Runs the loading screen from the start of a load until a key closes it. BeginLoading copies the
 * map's texts, positions and panel styles into the form's properties and activates the form, whose
 * Activate shows the brief and perhaps a first hint. Update then replaces the hint whenever its
 * time has passed, while ShowProgress moves the bar and sets `load_complete`. Only with that set
 * does SetMouseButtons start the fade and close the form.
 */
#include "cl/ui/menus/CFormBriefing.h"

#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/core/console/Console.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"
#include "engine/ServerEventRecord.h"
#include "engine/XMapInfo.h"

namespace {

constexpr float kDefaultMargin = 10.0f;
constexpr uint32_t kDefaultPanelColor = 0x40ffffff;

void ShowText(MenuControl control, std::u16string_view text) {
    control.SetText("text", text);
    control.EndRows();
}

// Each axis is decided by itself, so a script position can be kept for one and replaced for the
// other.
void MoveText(CControl& control, const CPropertyFloat& x, const CPropertyFloat& y) {
    if (x.Get() >= 0.0f) control.x.SetFloat(x.Get());
    if (y.Get() >= 0.0f) control.y.SetFloat(y.Get());
}

// The panel is the text's rectangle grown by the margins: a text of 200 by 80 at (100, 50) with
// margins of 10 gives a panel of 220 by 100 at (90, 40).
void LayOutPanel(MenuControl panel, const CFormBriefing::PanelStyle& style, XVec2 textCorner, XVec2 textSize) {
    panel->x.SetFloat(textCorner.x - style.left.Get());
    panel->y.SetFloat(textCorner.y - style.top.Get());
    panel->width.SetFloat(textSize.x + style.left.Get() + style.right.Get());
    panel->height.SetFloat(textSize.y + style.top.Get() + style.bottom.Get());
    panel.SetInt("color_image", style.color.GetInt());
}

/// Holds the screen black, and then fades the level in.
void StartFade() {
    constexpr int32_t kHoldMs = 2000;
    constexpr int32_t kFadeMs = 5000;
    constexpr FadeFlags kMode = FadeFlag::Direction | FadeFlag::Running | FadeFlag::HoldAndReturn | FadeFlag::Holding;

    ServerEventRecord fade;
    fade.code = EventCode::Fade;
    fade.param = static_cast<int32_t>(kMode.Bits());
    // One number carries both times, the hold in the upper 16 bits and the fade in the lower 16,
    // so neither may outgrow its half.
    fade.other = kHoldMs << 16 | kFadeMs;
    g_pFormGame->HandleServerEvent(&fade);
}

}  // namespace

// The references bind to properties added to the form's own group, under names such as
// "content_back_left".
CFormBriefing::PanelStyle::PanelStyle(CPropertyGroup& properties, const char* prefix)
    : left(properties.Add<CPropertyFloat>(va("%s_left", prefix), kDefaultMargin)),
      right(properties.Add<CPropertyFloat>(va("%s_right", prefix), kDefaultMargin)),
      top(properties.Add<CPropertyFloat>(va("%s_top", prefix), kDefaultMargin)),
      bottom(properties.Add<CPropertyFloat>(va("%s_bottom", prefix), kDefaultMargin)),
      color(properties.Add<CPropertyColor>(va("%s_color", prefix), kDefaultPanelColor)) {}

void CFormBriefing::PanelStyle::Set(const BriefingPanel& panel) {
    left.Set(panel.left);
    right.Set(panel.right);
    top.Set(panel.top);
    bottom.Set(panel.bottom);
    color.Set(panel.color);
}

// The form is left before anything is set, because Deactivate empties `brief_msg`; the brief has
// to be in place again before the activation, which shows it.
void CFormBriefing::BeginLoading(const XMapInfo& map) {
    while (g_pFormManager->IsCurrentForm(name.c_str())) g_pFormManager->ActivateForm(nullptr);

    brief_msg.Set(Utf8ToWide(map.description));
    auto_deactivate.Set(map.flags.Has(MapFlag::NoBriefing));
    briefStyle.Set(map.contentBack);
    hintStyle.Set(map.helpBack);
    brief_text_xpos.Set(map.briefTextX);
    brief_text_ypos.Set(map.briefTextY);
    brief_text_help_xpos.Set(map.helpTextX);
    brief_text_help_ypos.Set(map.helpTextY);
    // Cleared first, so that no arguments of an earlier map stay among the new ones.
    m_HintArguments.Clear();
    m_HintArguments.Parse(map.hintArguments.c_str());

    // The activation puts the controls back to their script values, so these come after it.
    g_pFormManager->ActivateForm(name.c_str());
    InRole(level_shot).SetText("image", AnsiToWide(map.picture));
    InRole(mission_desc_control).SetText("text", g_pFormGame->GetLocText(map.title.c_str(), BookScope::Any));
    load_complete.Set(0);
}

void CFormBriefing::ShowProgress(float fraction) {
    constexpr float kLastPicture = 14.0f;

    // The fraction picks one of the pictures 0 to 14: 0.5 gives "prbar7", and "prbar14" appears
    // only at 1.
    InRole(progress_bar).SetText("image", vaW(u"textures/ui/prbar%d", Truncate(fraction * kLastPicture)));
    const bool isComplete = fraction == 1.0f;
    // When loading completes with the main menu requested, the prompt keeps its earlier text, but
    // `load_complete` is still set below.
    if (!isComplete || !g_pFormGame->IsMainMenuRequested()) {
        InRole(anykey).SetText("text", gm->LOC_GetBook()->GetText(isComplete ? "SYS_loaded" : "SYS_loading"));
    }
    load_complete.Set(isComplete);
}

void CFormBriefing::Activate() {
    CForm::Activate();
    RefreshBriefText();
    // Without this first call no hint becomes due, since the time stays at kNever.
    if (g_gamemode->intValue == 0 && m_HintArguments.GetCount() > 0) ShowNextHint();
}

void CFormBriefing::Deactivate() {
    CForm::Deactivate();
    m_nNextHintMs = kNever;
    if (!level_shot.Get().empty()) InRole(level_shot).SetText("image", u"");
    InRole(mission_desc_control).SetText("text", u"");
    brief_msg.Set(u"");
}

bool CFormBriefing::Update() {
    // The comparison is strict, so kNever, the largest value, is never passed.
    if (g_pTimer->GetTotalMs() > m_nNextHintMs) ShowNextHint();
    return CForm::Update();
}

void CFormBriefing::SetMouseButtons(InputMask previous, InputMask current) {
    CForm::SetMouseButtons(previous, current);
    // Releasing the last button leaves an empty mask and does not count as a press; nor does the
    // console's key when it is down alone.
    if (!load_complete.Get() || current.IsEmpty() || current == FormInput::Console) return;
    if (g_pConsole && g_pConsole->IsActive()) return;

    ExecuteCommand({.id = EEventCommand::FadeStart});
    ExecuteCommand({.id = EEventCommand::CloseForm});
}

bool CFormBriefing::RunOwnCommand(EEventCommand id) {
    // False leaves the command to the caller, as happens with CloseForm.
    if (id != EEventCommand::FadeStart) return false;
    StartFade();
    return true;
}

void CFormBriefing::RefreshBriefText() const {
    const std::string key = brief_msg.GetAnsi();
    SetBriefText(key.c_str());
}

void CFormBriefing::SetBriefText(const char* key) const {
    const MenuControl text = InRole(content_list);
    // The null test must come first, since a string_view cannot be built from a null pointer.
    if (key == nullptr || *key == '\0' || std::string_view(key) == "none") {
        ShowText(text, u"");
        return InRole(content_back).SetInt("color_image", 0);
    }

    // Without its text control the panel is still looked for, so that a script that lacks both hears of both.
    if (text) {
        ShowText(text, g_pFormGame->GetLocText(key, BookScope::Any));
        MoveText(*text, brief_text_xpos, brief_text_ypos);
    }
    const MenuControl panel = InRole(content_back);
    // Measured only after the text has been set and moved, as the panel is fitted to both its
    // extent and its corner.
    if (text && panel) LayOutPanel(panel, briefStyle, text->GetRect().Corner(), text->GetSize());
}

void CFormBriefing::ShowNextHint() {
    const MenuControl text = InRole(content_help_list);
    if (text) {
        ShowText(text, ViewOf(g_pFormGame->PickLoadingHint("load_screen_help_", m_HintArguments, BookScope::Any)));
        MoveText(*text, brief_text_help_xpos, brief_text_help_ypos);
    }
    // Without its panel the hint is shown once; without its text control it is still due again.
    const MenuControl panel = InRole(content_help_back);
    if (!panel) return;

    if (text) {
        // The hint is centred in its control.
        const XVec2 size = text->GetSize();
        // Half the spare room is added to the control's corner: a hint of 300 by 100 in a control
        // of 400 by 200 at (100, 100) starts at (150, 150).
        LayOutPanel(panel, hintStyle, text->GetRect().Corner() + (text->GetRect().Size() - size) / 2, size);
    }
    // Counted from now, so an interval of 8000 keeps this hint for at least eight seconds.
    m_nNextHintMs = g_pTimer->GetTotalMs() + static_cast<uint32_t>(cl_interval_hlp_msg->intValue);
}
