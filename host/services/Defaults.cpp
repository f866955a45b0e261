/*
 * Sets up the starting variables and key bindings from constant tables. Variables go to Cvars as
 * text, apart from the resolution, which is computed. Held keys become a pair of commands and the
 * others a single one. The two functions are independent of each other, but variables should be
 * registered before code reads them, since an unknown name reads as zero or empty.
 */
#include "host/services/Defaults.h"

#include "base/Format.h"
#include "host/services/Bindings.h"
#include "host/services/Cvars.h"

namespace host {
namespace {

// Numbers are written as text too: RegisterString parses it, so "0.4" can also be read with
// GetFloat.
struct EngineVariable {
    const char* name;
    const char* value;
};

// A value that was set before registration is kept, and the one listed here then serves only as
// what Reset returns to.
constexpr EngineVariable kEngineVariables[] = {
    {"cl_username", "Player"},
    {"cl_usermodel", ""},
    {"cl_userstring", ""},
    {"cl_vol_snd", "1"},
    {"cl_vol_stream", "1"},
    {"cl_vol_ambient", "1"},
    {"cl_connection_timer", "0"},
    {"snd_on", "1"},
    {"snd_music_vol", "1"},
    {"g_paused", "0"},
    {"g_gamemode", "0"},
    {"g_demomode", "0"},
    {"g_level_start_video", ""},
    {"g_game_cur_rules", ""},
    {"g_sptimer", "0"},
    {"g_developer", "0"},
    {"g_crossblendtime", "0.4"},
    {"g_video_started", "0"},
    {"g_desable_toggle_menu", "0"},
    {"g_loadmap", ""},
    {"g_loadedfromsavegame", "0"},
    {"sv_dedicated", "0"},
    {"sv_localhost", "1"},
    {"sv_levelresult", "0"},
    {"sv_level_comp_reason", ""},
    {"sv_wish_to_break_cutscene", "0"},
    {"game_endmessage", ""},
    {"game_fraglimit", "0"},
    {"game_timelimit", "0"},
    {"game_objectives", ""},
    {"game_objectives_acmpl", "0"},
    {"game_cfg_disttodetectingobj", "30000"},
    {"game_cfg_default_attach_item_overforce", "0"},
    {"game_cfg_zeltdoc_max_time", "10"},
    {"game_cfg_zeltdamage_max_time", "10"},
    {"game_debugentities", "0"},
    {"game_debugentitiesfilter", "0"},
    {"r_enableprojectors", "1"},
    {"r_gamma", "1"},
    {"r_texturesize", "1"},
    {"r_texturesizeforpws", "1"},
    {"r_texturesizeforlm", "1"},
    {"r_texturesizeforwpn", "1"},
    {"r_vsync", "1"},
    {"r_currfsaalevel", "0"},
    {"r_enabledmodelbump", "1"},
    {"r_enablelevelbump", "1"},
    {"r_vision_mode", "0"},
    {"r_pe_param1", "0"},
    {"r_pe_param2", "0"},
    {"r_pe_param3", "0"},
    {"r_pe_param4", "0"},
    {"net_hostport", "27400"},
};

// In kButtons the command is a stem that gets a suffix; in kActions it is bound as it stands.
struct KeyCommand {
    Key key;
    const char* command;
};

/// Held down: the command has an "_on" and an "_off" form.
constexpr KeyCommand kButtons[] = {
    {Key::W, "forward"},
    {Key::S, "backward"},
    {Key::A, "left"},
    {Key::D, "right"},
    {Key::Q, "leanleft"},
    {Key::E, "leanright"},
    {Key::Space, "jump"},
    {Key::LeftCtrl, "duck"},
    {Key::LeftShift, "run"},
    {Key::F, "use"},
    {Key::R, "reload"},
    {Key::Tab, "playerlist"},
    {Key::MouseLeft, "attack1"},
    {Key::MouseRight, "attack2"},
    {Key::MouseMiddle, "zoom"},
    {Key::Left, "rotateleft"},
    {Key::Right, "rotateright"},
    {Key::Up, "rotateup"},
    {Key::Down, "rotatedown"},
};

// Bound to the press alone, so letting go of the key runs nothing from here.
constexpr KeyCommand kActions[] = {
    {Key::M, "toggle_mapview"},
    {Key::G, "change_grenade"},
    {Key::WheelUp, "selectprevweapon"},
    {Key::WheelDown, "selectnextweapon"},
};

}  // namespace

void RegisterEngineVariables(Cvars& cvars) {
    for (const auto& [name, value] : kEngineVariables) cvars.RegisterString(name, value, {});
    // The height goes in the upper 16 bits and the width in the lower: 480 * 65536 + 640 =
    // 31457920. A width above 65535 would spill into the height.
    cvars.RegisterInt("r_resolution", PackResolution(640, 480), {});
}

void BindDefaultKeys(Bindings& bindings) {
    for (const auto& [key, button] : kButtons) {
        // W runs "forward_on" when pressed and "forward_off" when released. Both edges are needed,
        // as the press alone would never send the "_off" form.
        bindings.Bind(key, KeyEdge::Down, {Format("%s_on", button)});
        bindings.Bind(key, KeyEdge::Up, {Format("%s_off", button)});
    }
    for (const auto& [key, command] : kActions) bindings.Bind(key, KeyEdge::Down, {command});
    // These two are bound apart from the tables because they set inConsole, for which KeyCommand
    // has no field.
    bindings.Bind(Key::Grave, KeyEdge::Down, {.command = "console_showhide", .inConsole = true});
    bindings.Bind(Key::F12, KeyEdge::Down, {.command = "screenshot", .inConsole = true});
}

}  // namespace host
