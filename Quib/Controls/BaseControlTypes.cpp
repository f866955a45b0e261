// How the base control and its value types appear in form files and in the property inspector.

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/IDeskTop.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/Registration.h"

namespace {

constexpr int32_t kDeskTopIndex = -1;

/// A script names a parent by the number in one of its variables "_control_index_0", "_control_index_1" and so on.
int ReadParent(void* object, const CPropInfo& /*property*/, CInterpriter& script, void* place) {
    if (!object || !place) return xFailed;
    int32_t index = 0;
    if (const int result = script.ReadInteger(&index)) return result;

    CBaseControl* parent = index == kDeskTopIndex ? GetDeskTopControl() : nullptr;
    if (!parent) {
        const CIdentifier* variable = script.FindIdentifier(va("_control_index_%d", index));
        if (!variable) {
            script.ReportError(ScriptEvent::SyntaxError, xFailed, "Parent '%d' not found", index);
            return xFailed;
        }
        if (variable->value != object) parent = static_cast<CBaseControl*>(variable->value);
    }
    static_cast<CBaseControl*>(place)->SetParent(parent);
    return xOK;
}

void RegisterValueTypes() {
    RegisterStruct<TControlSizeLimits>("TControlSizeLimits")
        .Property("min", &TControlSizeLimits::min)
        .Property("max", &TControlSizeLimits::max)
        .Property("Flags", &TControlSizeLimits::flags, "TControlSizeLimitsFlags");
    RegisterSet<SizeLimit>("TControlSizeLimitsFlags", {
                                                          {"min_width", SizeLimit::min_width},
                                                          {"min_height", SizeLimit::min_height},
                                                          {"max_width", SizeLimit::max_width},
                                                          {"max_height", SizeLimit::max_height},
                                                      });
    RegisterSet<ControlDraw>("TControlDrawFlags", {
                                                      {"border", ControlDraw::border},
                                                      {"header", ControlDraw::header},
                                                      {"window_content", ControlDraw::window_content},
                                                      {"child_windows", ControlDraw::child_windows},
                                                      {"swap_caption_and_text", ControlDraw::swap_caption_and_text},
                                                      {"include_header_area", ControlDraw::include_header_area},
                                                      {"include_scrollbars_area", ControlDraw::include_scrollbars_area},
                                                      {"do_fill_alpha", ControlDraw::do_fill_alpha},
                                                  });
    RegisterSet<ControlState>("TControlStateFlags", {
                                                        {"active", ControlState::active},
                                                        {"hidden", ControlState::hidden},
                                                        {"disabled", ControlState::disabled},
                                                        {"mouse_entered", ControlState::mouse_entered},
                                                        {"read_only", ControlState::read_only},
                                                        {"down", ControlState::down},
                                                        {"mouse_pressed", ControlState::mouse_pressed},
                                                        {"selected", ControlState::selected},
                                                        {"minimized", ControlState::minimized},
                                                        {"modal", ControlState::modal},
                                                        {"auto_size", ControlState::auto_size},
                                                    });
    RegisterSet<DesignFlag>("TControlDesignFlags", {
                                                       {"move_x", DesignFlag::move_x},
                                                       {"move_y", DesignFlag::move_y},
                                                       {"size_x", DesignFlag::size_x},
                                                       {"size_y", DesignFlag::size_y},
                                                   });
    RegisterSet<Ability>("TControlAbilities", {
                                                  {"hor_move", Ability::hor_move},
                                                  {"vert_move", Ability::vert_move},
                                                  {"horz_size", Ability::horz_size},
                                                  {"vert_size", Ability::vert_size},
                                                  {"rel_x", Ability::rel_x},
                                                  {"rel_y", Ability::rel_y},
                                                  {"rel_width", Ability::rel_width},
                                                  {"rel_height", Ability::rel_height},
                                                  {"no_accept_focus", Ability::no_accept_focus},
                                                  {"order_change", Ability::order_change},
                                                  {"horz_scroll_bar", Ability::horz_scroll_bar},
                                                  {"vert_scroll_bar", Ability::vert_scroll_bar},
                                                  {"virtual_scrolling", Ability::virtual_scrolling},
                                                  {"swap_x", Ability::swap_x},
                                                  {"swap_y", Ability::swap_y},
                                                  {"up_down", Ability::up_down},
                                                  {"up_next_click", Ability::up_next_click},
                                                  {"can_click", Ability::can_click},
                                                  {"static_top", Ability::static_top},
                                                  {"static_left", Ability::static_left},
                                                  {"stay_on_top", Ability::stay_on_top},
                                                  {"popup", Ability::popup},
                                                  {"back_align_direction", Ability::back_align_direction},
                                                  {"back_find_direction", Ability::back_find_direction},
                                                  {"clicks_only", Ability::clicks_only},
                                                  {"skip_hit_test", Ability::skip_hit_test},
                                                  {"allow_hint", Ability::allow_hint},
                                                  {"allow_dbl_click", Ability::allow_dbl_click},
                                                  {"part_of_another", Ability::part_of_another},
                                              });
    RegisterPlainStruct<TTextInfo>("TTextInfo")
        .Property("align", &TTextInfo::align)
        .Property("text", &TTextInfo::text)
        .Property("font", &TTextInfo::font);
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CBaseControl);

void CBaseControl::Register() {
    RegisterValueTypes();
    REGISTER_CLASS_INTERNAL(CBaseControl, CObjWithProps, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("pos", &CBaseControl::pos)
        .Property("size", &CBaseControl::size)
        .Property("size_limits", &CBaseControl::size_limits)
        .Property("caption", &CBaseControl::caption)
        .Property("text", &CBaseControl::text)
        .Property("border_size", &CBaseControl::border_size)
        .Property("header_height", &CBaseControl::header_height)
        .Property("draw_flags", &CBaseControl::draw_flags, "TControlDrawFlags")
        .Property("state_flags", &CBaseControl::state_flags, "TControlStateFlags")
        .Property("abilities", &CBaseControl::abilities, "TControlAbilities")
        .Property("active_caption_color", &CBaseControl::active_caption_color, "TColor32")
        .Property("inactive_caption_color", &CBaseControl::inactive_caption_color, "TColor32")
        .Property("border_color", &CBaseControl::border_color, "TColor32")
        .Property("window_color", &CBaseControl::window_color, "TColor32")
        .Property("border_draw_flags", &CBaseControl::border_draw_flags, "TDrawBorderFlags", kPropertyHidden)
        .Property("align", &CBaseControl::align)
        .Property("mouse_pointer", &CBaseControl::mouse_pointer, kPropertyHidden)
        .Property("top_left", &CBaseControl::top_left, kPropertyHidden)
        .Property("tag", &CBaseControl::tag)
        .Property("design_mode_flags", &CBaseControl::design_mode_flags, "TControlDesignFlags", kPropertyHidden)
        .Property("hint", &CBaseControl::hint)
        .Property("parent", &CBaseControl::parent, kPropertyHidden)
        .Reader(ReadParent)
        .Event(EVENT_INFO(EV_THIS_CONTROL_GOT_FOCUS, "OnSetFocus", PFN_CONTROL_NOTIFICATION))
        .Event(EVENT_INFO(EV_THIS_CONTROL_LOST_FOCUS, "OnLostFocus", PFN_CONTROL_NOTIFICATION))
        .Event(EVENT_INFO(EV_THIS_CONTROL_MOUSE_DOWN, "OnMouseDown", PFN_MOUSE_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_MOUSE_MOVE, "OnMouseMove", PFN_MOUSE_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_MOUSE_UP, "OnMouseUp", PFN_MOUSE_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_MOUSE_CLICK, "OnMouseClick", PFN_MOUSE_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_MOUSE_DBL_CLICK, "OnMouseDblClick", PFN_MOUSE_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_MOUSE_WHEEL, "OnMouseWheel", PFN_MOUSE_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_KEY_DOWN, "OnKeyDown", PFN_KEYBOARD_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_KEY_PRESS, "OnKeyPress", PFN_KEYBOARD_EVENT))
        .Event(EVENT_INFO(EV_THIS_CONTROL_KEY_UP, "OnKeyUp", PFN_KEYBOARD_EVENT))
        .Handler(EV_OBJECT_DESTROYING, &CBaseControl::OnAnyObjectDestroying)
        .Handler(EV_THIS_CONTROL_MOUSE_CLICK, &CBaseControl::OnMouseClick)
        .Handler(EV_THIS_CONTROL_MOUSE_DBL_CLICK, &CBaseControl::OnMouseDblClick)
        .Handler(EV_THIS_CONTROL_MOUSE_DOWN, &CBaseControl::OnMouseDown)
        .Handler(EV_THIS_CONTROL_MOUSE_UP, &CBaseControl::OnMouseUp)
        .Handler(EV_THIS_CONTROL_MOUSE_MOVE, &CBaseControl::OnMouseMove)
        .Handler(EV_THIS_CONTROL_MOUSE_WHEEL, &CBaseControl::OnMouseWheel)
        .Handler(EV_THIS_CONTROL_KEY_DOWN, &CBaseControl::OnKeyDown)
        .Handler(EV_THIS_CONTROL_KEY_PRESS, &CBaseControl::OnKeyPress)
        .Handler(EV_THIS_CONTROL_KEY_UP, &CBaseControl::OnKeyUp)
        .Handler(EV_ANY_MOUSE_CLICK, &CBaseControl::OnAnyMouseClick)
        .Handler(EV_ANY_MOUSE_DBL_CLICK, &CBaseControl::OnAnyMouseDblClick)
        .Handler(EV_ANY_MOUSE_DOWN, &CBaseControl::OnAnyMouseDown)
        .Handler(EV_ANY_MOUSE_UP, &CBaseControl::OnAnyMouseUp)
        .Handler(EV_ANY_MOUSE_MOVE, &CBaseControl::OnAnyMouseMove)
        .Handler(EV_ANY_MOUSE_WHEEL, &CBaseControl::OnAnyMouseWheel)
        .Handler(EV_ANY_KEY_DOWN, &CBaseControl::OnAnyKeyDown)
        .Handler(EV_ANY_KEY_PRESS, &CBaseControl::OnAnyKeyPress)
        .Handler(EV_ANY_KEY_UP, &CBaseControl::OnAnyKeyUp)
        .Handler(EV_MOUSE_ENTER, &CBaseControl::OnMouseEnter)
        .Handler(EV_MOUSE_LEAVE, &CBaseControl::OnMouseLeave)
        .Handler(EV_PARENT_CHANGED, &CBaseControl::OnParentChanged)
        .Handler(EV_RECREATE_IMAGES, &CBaseControl::OnRecreateImages)
        .Handler(EV_MARK, &CBaseControl::OnMark)
        .Handler(EV_UNMARK, &CBaseControl::OnUnmark);
}
