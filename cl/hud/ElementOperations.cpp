// What the rest of the client does to elements by their indices.

#include <cstdarg>

#include "cl/hud/CHUD.h"
#include "cl/hud/elements/CHUDHelp.h"
#include "cl/hud/elements/CHUDProgressBar.h"
#include "cl/hud/elements/CHUDRepSprite.h"
#include "cl/hud/elements/CHUDSprite.h"
#include "cl/hud/elements/CHUDText.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineSound.h"

namespace {

// These three overloads let RecordChange stay one template: the type of the value picks the
// matching recording call.
void Record(CHUDValueChange& change, ValueCode code, float current, float value) {
    change.RecordFloat(code, current, value);
}

void Record(CHUDValueChange& change, ValueCode code, int32_t current, int32_t value) {
    change.RecordInt(code, current, value);
}

void Record(CHUDValueChange& change, ValueCode code, std::u16string_view current, std::u16string_view value) {
    change.RecordText(code, current, value);
}

/// False for an element that is missing, or whose kind has no such value.
template <class Value>
bool RecordChange(CHUDElement* element, ValueCode code, Value value) {
    // The value is kept in a local because currentValue points into it until Record has run.
    const HudValue current = element ? element->GetValue(code) : HudValue();
    // The held type must match exactly, with no conversion: an int offered for a value kept as
    // float gives null here, and the caller gets false.
    const Value* currentValue = std::get_if<Value>(&current);
    if (!currentValue) return false;
    // The change is given both the present value and the new one; nothing here assigns the new
    // value to the element directly.
    Record(element->GetChange(code), code, *currentValue, value);
    return true;
}

}  // namespace

// Gives an element a number on first request and the same number afterwards. With two elements
// indexed, a new name is stored at 2 and the count becomes 3. A full table still answers for names
// it holds, but gives kNoElement for others, as does a name that FindElement does not know.
int CHUD::GetElementIndex(std::string_view name) {
    const int found = FindElementIndex(name);
    if (found != kNoElement || m_elementCount == kMaxIndexedElements) return found;
    CHUDElement* element = FindElement(name);
    if (!element) return kNoElement;
    m_elements[static_cast<size_t>(m_elementCount)] = element;
    return m_elementCount++;
}

// Searches only the elements that already have an index and never adds one, so an element of the
// script that nobody has asked for through GetElementIndex is not found.
int CHUD::FindElementIndex(std::string_view name) const {
    for (int index = 0; index < m_elementCount; ++index) {
        if (IsElementNamed(index, name)) return index;
    }
    return kNoElement;
}

// The range check on which the other operations rely: a negative index, or one not below the
// count, gives null instead of reading outside the table.
CHUDElement* CHUD::GetElement(int index) const {
    return index >= 0 && index < m_elementCount ? m_elements[static_cast<size_t>(index)] : nullptr;
}

bool CHUD::IsElementNamed(int index, std::string_view name) const {
    const CHUDElement* element = GetElement(index);
    return element && element->GetName() == name;
}

bool CHUD::StartTransition(int index, std::string_view name) {
    CHUDElement* element = GetElement(index);
    return element && element->StartTransition(name);
}

// The result tells whether the element exists, not whether its visibility differs from before.
// SetElementColor answers in the same way.
bool CHUD::SetElementVisible(int index, bool visible) {
    CHUDElement* element = GetElement(index);
    if (element) element->ChangeVisible(visible);
    return element != nullptr;
}

bool CHUD::SetElementColor(int index, uint32_t color) {
    CHUDElement* element = GetElement(index);
    if (element) element->ChangeColor(color);
    return element != nullptr;
}

// Positions go through RecordChange, so the result is also false when the element has no such
// value of type float.
bool CHUD::SetElementPosX(int index, float x) {
    return RecordChange(GetElement(index), ValueCode::CommonPosX, x);
}

bool CHUD::SetElementPosY(int index, float y) {
    return RecordChange(GetElement(index), ValueCode::CommonPosY, y);
}

bool CHUD::IsElementVisible(int index) const {
    const CHUDElement* element = GetElement(index);
    return element && element->IsVisible();
}

std::optional<uint32_t> CHUD::GetElementColor(int index) const {
    const CHUDElement* element = GetElement(index);
    return element ? std::optional(element->color) : std::nullopt;
}

std::optional<XVec2> CHUD::GetElementPos(int index) const {
    const CHUDElement* element = GetElement(index);
    return element ? std::optional(element->position) : std::nullopt;
}

std::optional<XVec2> CHUD::GetElementSize(int index) const {
    const CHUDElement* element = GetElement(index);
    return element ? std::optional(element->GetSize()) : std::nullopt;
}

// The host's forms of the four above write what they find, through the addresses that are not null.

bool CHUD::IsElementVisible(int index, bool* visible) const {
    // Checked first because the short form answers false both for a hidden element and for a
    // missing one; here the missing one must return false and leave the target alone.
    if (!IsElementValid(index)) return false;
    if (visible) *visible = IsElementVisible(index);
    return true;
}

// A null address is allowed and turns the call into a mere test for the element. GetElementPos
// treats each of its two addresses likewise, so one coordinate can be asked for alone.
bool CHUD::GetElementColor(int index, uint32_t* color) const {
    const std::optional<uint32_t> found = GetElementColor(index);
    if (found && color) *color = *found;
    return found.has_value();
}

bool CHUD::GetElementPos(int index, float* x, float* y) const {
    const std::optional<XVec2> found = GetElementPos(index);
    if (found && x) *x = found->x;
    if (found && y) *y = found->y;
    return found.has_value();
}

bool CHUD::GetElementSize(int index, float* width, float* height) const {
    const CHUDElement* element = GetElement(index);
    if (!element) return false;
    // An element without a size still answers true, and leaves what the pointers point at.
    if (!element->HasSize()) return true;
    const XVec2 size = element->GetSize();
    if (width) *width = size.x;
    if (height) *height = size.y;
    return true;
}

void CHUD::ArchiveElement(int index, CMedia& archive) {
    if (CHUDElement* element = GetElement(index)) element->Serialize(archive);
}

// The text is cut to kMaxLength char16_t units before it is recorded; substr leaves a shorter text
// whole.
bool CHUD::SetElementText(int index, std::u16string_view text) {
    return RecordChange(GetElement(index), ValueCode::TextBody, text.substr(0, HudText::kMaxLength));
}

bool CHUD::SetTextf(int index, const char16_t* format, ...) {
    // One unit more than the longest text, for the terminating zero.
    char16_t text[HudText::kMaxLength + 1];
    va_list arguments;
    va_start(arguments, format);
    // A null format is replaced by an empty one, so the call then sets an empty text.
    FormatV(text, format ? format : u"", arguments);
    va_end(arguments);
    return SetElementText(index, text);
}

// The number is recorded without a range check, here and in SetTextHAlign.
bool CHUD::SetTextVAlign(int index, int align) {
    return RecordChange(GetElement(index), ValueCode::TextVAlign, align);
}

bool CHUD::SetTextHAlign(int index, int align) {
    return RecordChange(GetElement(index), ValueCode::TextHAlign, align);
}

// Null means that there is no text element at the index, which a caller can tell from an empty
// text.
const char16_t* CHUD::GetElementText(int index) const {
    const auto* text = ElementCast<CHUDText>(GetElement(index));
    return text ? text->GetText().c_str() : nullptr;
}

bool CHUD::SetSpriteSizeX(int index, float size) {
    return RecordChange(GetElement(index), ValueCode::SpriteSizeX, size);
}

bool CHUD::SetSpriteSizeY(int index, float size) {
    return RecordChange(GetElement(index), ValueCode::SpriteSizeY, size);
}

// The order of the tests matters: the kind must be known before the sprite can be asked whether
// the number is valid, and only a valid number is recorded.
bool CHUD::SetSpriteShader(int index, int shader) {
    auto* sprite = ElementCast<CHUDSprite>(GetElement(index));
    return sprite && sprite->IsShaderValid(shader) && RecordChange(sprite, ValueCode::SpriteShader, shader);
}

// The number that FindShader returns gets no test here, since SetSpriteShader puts it through
// IsShaderValid.
bool CHUD::SetSpriteShaderByName(int index, std::string_view name) {
    const auto* sprite = ElementCast<CHUDSprite>(GetElement(index));
    return sprite && SetSpriteShader(index, sprite->FindShader(name));
}

int CHUD::GetSpriteCurrent(int index) const {
    const auto* sprite = ElementCast<CHUDSprite>(GetElement(index));
    return sprite ? sprite->GetCurrentShader() : -1;
}

// Value and maximum are handed over in one call to the bar itself, not through RecordChange, so
// the result only says that a progress bar was there.
bool CHUD::SetProgressValue(int index, int value, int maxValue) {
    auto* bar = ElementCast<CHUDProgressBar>(GetElement(index));
    if (bar) bar->SetProgress(value, maxValue);
    return bar != nullptr;
}

bool CHUD::SetProgressWidth(int index, float width) {
    return RecordChange(GetElement(index), ValueCode::ProgressBarWidth, width);
}

bool CHUD::SetRepSpriteValue(int index, int value) {
    auto* row = ElementCast<CHUDRepSprite>(GetElement(index));
    if (row) row->SetCount(value);
    return row != nullptr;
}

// Like SetRepSpriteValue, this answers false only when the index holds no element of that kind;
// the blink count and target are passed on unchecked.
bool CHUD::SetRepSpriteValues(int index, int blinkCount, CHUDElement* flyTarget, XVec2 offset) {
    auto* row = ElementCast<CHUDRepSprite>(GetElement(index));
    if (row) row->StartBlink(blinkCount, flyTarget, offset);
    return row != nullptr;
}

void CHUD::AddHelpMessage(int index, std::u16string_view text, SampleHandle sound) {
    auto* help = ElementCast<CHUDHelp>(GetElement(index));
    // Leaving here also keeps the sound from playing when there is no help element to show the
    // message.
    if (!help) return;
    help->AddMessage(text);
    // A message without a sound of its own gets the HUD's pickup sound.
    if (sound == kNoHandle) {
        PlayHudSound(HudSound::Pickup);
    } else {
        gm->pSound->PlayLocalSample(sound);
    }
}
