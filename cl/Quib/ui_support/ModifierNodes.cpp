/*
 * Shows the value pairs of an action as tree rows and lets the user add and remove pairs. The list
 * row makes one row per pair when it is opened, and each of those holds a From and a To row bound
 * to the live properties. A pair is held together by its index alone, so both groups of the action
 * must grow and shrink together. The action is set after the row's creation, so the methods of the
 * list row do nothing with it while it is null. On removal the rows and the panel let go before
 * the properties are freed.
 */
#include "cl/Quib/ui_support/ModifierNodes.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/FormNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIPropEditors.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"
#include "platform/AnsiLiteral.h"

OBJ_WITH_PROPS_CPP_DECL(CActionModifiersTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CActionModifierTreeNode);

namespace {

constexpr int kButtonWidth = 16;
/// The property kinds that an element's modifier may have, by their type ids.
constexpr PropertyType kModifierTypes[] = {PropertyType::Bool, PropertyType::Float, PropertyType::Int,
                                           PropertyType::Text, PropertyType::Image, PropertyType::Color,
                                           PropertyType::Font};
/// A transition's parameter, which an element's name may be.
constexpr char kParameterMark = '$';

const char* const kErrorCaption = "Ошибка"_ansi;
const char* const kCannotCreate = "Не могу создать проперти типа '%s' с именем '%s'"_ansi;
const char* const kNoSuchElement =
    "Для добавления модификаторов старого типа\nнеобходимо указать допустимое имя\nэлемента UI. Элемент UI с именем "
    "'%s' не найден."_ansi;
// Takes the control's name first and its type second, the reverse of the order in kCannotCreate.
const char* const kInvalidName = "Не валидное имя модификатора для\nэлемента UI с именем '%s' и типом '%s'"_ansi;

void ShowError(const std::string& message) {
    CMessageBox::ShowMessage(nullptr, message.c_str(), kErrorCaption);
}

// Compares addresses, not names, so it finds exactly the property a row is bound to; -1 when the
// group does not hold it.
int IndexIn(const CPropertyGroup& group, const CProperty* property) {
    for (int index = group.Count() - 1; index >= 0; --index) {
        if (group.GetAt(index) == property) return index;
    }
    return -1;
}

/// A copy of `base` that holds its value.
std::unique_ptr<CProperty> CopyOf(const CProperty& base) {
    // The value is carried over as text, whatever the property's kind. The result is null when the
    // property cannot be cloned, which AddModifier checks.
    std::unique_ptr<CProperty> copy = base.Clone();
    if (copy) copy->SetText(base.GetText());
    return copy;
}

}  // namespace

// The modifiers of an action

void CActionModifiersTreeNode::Register() {
    REGISTER_TOOL_CLASS(CActionModifiersTreeNode, CTreeNode, kEditorClassFlags);
}

int CActionModifiersTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    ib_add = AddRowButton(*this, {.image = kPlusImage, .width = kButtonWidth, .color = kButtonColor},
                          &CActionModifiersTreeNode::OnAddClick, this);
    // The placeholder is required: BuildChildren makes the rows only when it can take one away.
    if (!ib_add || !AddPlaceholder(*this)) return -1;

    if (!(cb_name = AddRowCombo(*this))) return -1;
    // The name of an element's modifier is typed.
    cb_name->state_flags.Clear(ControlState::read_only);
    cb_name->combo_box_flags.Clear(ComboBoxFlag::drop_down);
    cb_name->AddItem("");
    // The names are gathered each time the list opens, since they depend on the control that the
    // action names at that moment.
    cb_name->RegisterExternalHandler(EV_OPEN_POP_UP, &CActionModifiersTreeNode::OnNamePopUp, this);

    if (!(cb_type = AddRowCombo(*this))) return -1;
    // AddModifier hands the chosen text to CreateProperty as the type's name, so the entries must
    // be the type names themselves.
    for (const PropertyType type : kModifierTypes) {
        if (!cb_type->AddItem(GetPropertyTypeName(type))) return -1;
    }
    caption.text = "Modifiers";
    return 0;
}

void CActionModifiersTreeNode::Update() {
    CTreeNode::Update();
    if (!action) return;
    // Read anew on every update, because AddModifier can turn a control's action into an
    // element's; the type box then appears.
    const bool element = !action->isControl;
    if (cb_type) cb_type->state_flags.Set(ControlState::hidden, !element);
    if (!cb_name) return;

    std::optional<int> width = RowComboWidth(*this, ib_add.Get());
    if (!width) return;
    // The two boxes share the room evenly: of 201 pixels each gets 100. For a control the name box
    // takes it all.
    if (element) {
        *width /= 2;
        if (cb_type) cb_type->SetSize(*width, cb_type->size.y);
    }
    cb_name->SetSize(*width, cb_name->size.y);
}

void CActionModifiersTreeNode::Expand() {
    // The rows have to exist before the base class opens the row.
    BuildChildren();
    CTreeNode::Expand();
}

void CActionModifiersTreeNode::BuildChildren() {
    // The placeholder can be taken only once, so later openings keep the rows already made. The
    // action is tested first, so a row not yet bound keeps its placeholder.
    if (!action || !TakePlaceholder(*this)) return;
    const CPropertyGroup& from = action->fromValues;
    const CPropertyGroup& to = action->toValues;
    // With unequal counts the i-th values no longer form reliable pairs, so no rows are made at
    // all.
    if (from.Count() != to.Count()) {
        gm->DPrintf("Warning ! Invalid Action Midifiers, ( from, to ) size missmatch.");
        return;
    }
    for (int index = 0; index < from.Count(); ++index) AddModifierNode(from.GetAt(index), to.GetAt(index));
}

CControl* CActionModifiersTreeNode::FindTargetControl(XString* name) const {
    const CFormInfoTreeNode* formRow = nullptr;
    // Stops at the nearest form row above, unlike CUIEditorControl::GetNodeForm, which takes the
    // outermost.
    for (const CBaseControl* above = parent; above && !formRow; above = above->parent) {
        formRow = dynamic_cast<const CFormInfoTreeNode*>(above);
    }
    // Written before the checks that may return null, so the caller can name the element in its
    // message even when no control is found.
    if (name && action) *name = action->scriptName;
    if (!formRow || !formRow->form || !action) return nullptr;
    return formRow->form->FindControl(Lookup::Quiet, action->scriptName.c_str());
}

int CActionModifiersTreeNode::OnNamePopUp() {
    if (!cb_name || !cb_name->popup || !action) return 0;
    const CControl* control = FindTargetControl();
    if (!control || control->properties.Count() == 0) return 0;
    std::vector<const char*> names;
    // These pointers refer to the names in the live properties, which must stay unchanged until
    // the chooser has been filled.
    for (const CProperty* property : control->properties) names.push_back(property->name.c_str());
    FillChooserList(*cb_name, names);
    return 0;
}

int CActionModifiersTreeNode::OnAddClick(CMouseEvent* /*event*/) {
    AddModifier();
    return 0;
}

void CActionModifiersTreeNode::AddModifier() {
    if (!cb_type || !cb_name || !action) return;
    XString name;
    const CControl* control = FindTargetControl(&name);
    // A name such as "$x" stands for a parameter and can match no control. The action is switched
    // for good, and the type box decides the property's kind from here on.
    if (name.c_str()[0] == kParameterMark) action->isControl = false;
    const char* propertyName = cb_name->text.text.c_str();

    std::unique_ptr<CProperty> from;
    std::unique_ptr<CProperty> to;
    if (!action->isControl) {
        const char* typeName = cb_type->text.text.c_str();
        // Only a template of the chosen type: both values of the pair are copied from it, and it
        // is freed on return.
        const std::unique_ptr<CProperty> base = CreateProperty(typeName, propertyName);
        if (!base) {
            ShowError(Format(kCannotCreate, typeName, propertyName));
            return;
        }
        from = CopyOf(*base);
        to = CopyOf(*base);
    } else if (!control) {
        ShowError(Format(kNoSuchElement, name));
        return;
    } else if (const CProperty* base = control->properties.FindProperty(propertyName, Lookup::Quiet)) {
        // Both ends start from the control's present value: a property that reads 0.5 gives the
        // pair 0.5 and 0.5, which changes nothing until one end is edited.
        from = CopyOf(*base);
        to = CopyOf(*base);
    } else {
        ShowError(Format(kInvalidName, control->name, ControlTypeKeyword(control->type)));
        return;
    }
    // Both copies are checked before either is added; adding just one would leave the groups with
    // unequal counts, and BuildChildren would then list nothing.
    if (!from || !to) return;
    CProperty& addedFrom = action->fromValues.AddProperty(std::move(from));
    CProperty& addedTo = action->toValues.AddProperty(std::move(to));
    AddModifierNode(&addedFrom, &addedTo);
}

void CActionModifiersTreeNode::AddModifierNode(CProperty* from, CProperty* to) {
    auto* row = CreateRow<CActionModifierTreeNode>(this);
    if (!row) return;
    row->from_prop = from;
    row->to_prop = to;
    // The from value stands for the whole pair: RemoveModifier uses it to find the row to take
    // away.
    BindRow(*row, from);
    row->BindRows();
}

void CActionModifiersTreeNode::RemoveModifier(CProperty* from, CProperty* to) {
    if (!action) return;
    const DispatchScope scope;
    for (auto* row : ChildrenOf<CActionModifierTreeNode>()) {
        // A row goes if either of its values matches.
        if (row->from_prop != from && row->to_prop != to) continue;
        // Copied out of the row, so that the removal below does not depend on the row still being
        // there.
        CProperty* goingFrom = row->from_prop;
        CProperty* goingTo = row->to_prop;
        // The From and To rows lie in the modifier's row, which is bound to its from value.
        RemoveRowsOf(*this, goingFrom, CActionModifierTreeNode::kClassName, [&] {
            // The row is bound only to its from value, so the panel has to be told about the to
            // value separately, before that is freed.
            if (CUIEditorControl* panel = FindPanel(this)) panel->ItemGoing(nullptr, goingTo);
            action->fromValues.RemoveAt(IndexIn(action->fromValues, goingFrom));
            action->toValues.RemoveAt(IndexIn(action->toValues, goingTo));
        });
        // The removal may have taken this list row down as well, in which case the loop must not
        // go on.
        if (!IsAlive()) return;
    }
}

// One modifier

void CActionModifierTreeNode::Register() {
    REGISTER_TOOL_CLASS(CActionModifierTreeNode, CTreeNode, kEditorClassFlags);
}

int CActionModifierTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    ib_remove = AddRowButton(*this, {.image = kMinusImage, .width = kButtonWidth, .color = draw_object->window_color},
                             &CActionModifierTreeNode::OnRemoveClick, this);
    if (!ib_remove) return -1;
    caption.text = "Modifier";
    for (auto [member, title] : {std::pair{&row_from, "From"}, {&row_to, "To"}}) {
        auto* row = CreateRow<CPropertyInfoTreeNode>(this);
        // The reference is set even when creation failed, so the test sees the null and the whole
        // row is given up.
        if (!(*member = row)) return -1;
        row->caption.text = title;
        row->column_texts.AddString("");
        row->column_texts.AddString("");
    }
    // Two columns are needed because Update writes the property's name into the second.
    column_texts.AddString("");
    column_texts.AddString("");
    return 0;
}

void CActionModifierTreeNode::BindRows() {
    for (auto [row, property] : {std::pair{row_from.Get(), from_prop}, {row_to.Get(), to_prop}}) {
        if (!row) continue;
        row->prop = property;
        BindRow(*row, property);
    }
}

void CActionModifierTreeNode::Update() {
    CTreeNode::Update();
    if (column_texts.Count() >= 2) column_texts.SetString(1, from_prop && to_prop ? from_prop->name.c_str() : "");
    // Repeated on every update, so the two rows follow when the pair's pointers change.
    BindRows();
    for (auto [row, property] : {std::pair{row_from.Get(), from_prop}, {row_to.Get(), to_prop}}) {
        if (!row || !property || row->column_texts.Count() == 0) continue;
        const char* keyword = GetPropertyTypeName(property->GetType());
        row->column_texts.SetString(0, keyword ? keyword : "");
    }
}

void CActionModifierTreeNode::Expand() {
    BindRows();
    CTreeNode::Expand();
}

void CActionModifierTreeNode::RemoveSelf() {
    // The list row does the removal because it holds the action whose groups own the pair. This
    // row may be gone afterwards, so nothing of it may be used after the call.
    if (auto* list = dynamic_cast<CActionModifiersTreeNode*>(parent)) list->RemoveModifier(from_prop, to_prop);
}

int CActionModifierTreeNode::OnRemoveClick(CMouseEvent* /*event*/) {
    RemoveSelf();
    return 0;
}
