#include "Quib/Controls/Header.h"

#include "Quib/PropSystem/Registration.h"
#include "base/Memory.h"

OBJ_WITH_PROPS_CPP_DECL(CHeaderItem);
OBJ_WITH_PROPS_CPP_DECL(CHeader);

void CHeaderItem::Register() {
    REGISTER_CLASS_INTERNAL(CHeaderItem, CBaseControl, ECIF_GUI_PART);
}

CHeaderItem::CHeaderItem() {
    size = {80, 20};
    draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    draw_flags.Set(ControlDraw::swap_caption_and_text);
    abilities.Set(Ability::no_accept_focus | Ability::horz_size | Ability::can_click);
    align = TAlign::left;
    caption.align.horz = TAlign::center;
}

void CHeader::Register() {
    REGISTER_CLASS_INTERNAL(CHeader, CBaseControl, ECIF_GUI_DEFAULT).Palette("Additional");
}

CHeader::CHeader() {
    size = {400, 22};
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::do_fill_alpha);
    abilities.Set(Ability::no_accept_focus | Ability::back_find_direction);
    align = TAlign::top;
}

CHeaderItem* CHeader::GetItem(int index) const {
    for (CBaseControl* child : children) {
        auto* item = dynamic_cast<CHeaderItem*>(child);
        if (item && index-- == 0) return item;
    }
    return nullptr;
}

// The item is made here rather than by the manager, and takes its caption and width before it joins the header.
CHeaderItem* CHeader::AddItem(const char* itemCaption, int width) {
    auto* item = new (MemoryTag::Quib) CHeaderItem;
    if (item->InitInstance() != 0) {
        delete item;
        return nullptr;
    }
    if (itemCaption) item->caption.text.Assign(itemCaption);
    item->size.x = width;
    item->SetParent(this);
    return item;
}
