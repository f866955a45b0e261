/*
 * Keeps a number and its text in step in a spin edit, for 64-bit integers and for floats.
 * `spin_data.value` is the number and `shown_value` the one last matched with the text; Update
 * rewrites the text when the two differ, which also picks up numbers set from outside. A step goes
 * from GetStep through GetStepped and one limit to Commit, which writes the text and then calls
 * OnValueChanged, where the number is read back from that text. The pop-up scroll bar is a second
 * way in.
 */
#include "Quib/VisualDataEditors/NumericSpin.h"

#include <algorithm>
#include <limits>

#include "Quib/Controls/ScrollBar.h"
#include "Quib/GUIShared/NumberText.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Math.h"

OBJ_WITH_PROPS_CPP_DECL(CSpinEdit64);
OBJ_WITH_PROPS_CPP_DECL(CDoubleSpinEdit);

namespace {

constexpr int kFloatBarMax = 65535;

struct StepTier {
    uint32_t untilMs;
    int step;
    bool prefersRange = false;  // a tenth of the range instead, where there is one
};

// The first tier whose time has not been reached counts, so the times must ascend. Held for 700
// ms, the step is 5; for 6000 ms it is 100, or a tenth of the range if min_limit is set; from
// 10000 ms on it is kLargestStep.
constexpr StepTier kStepTiers[] = {{500, 1}, {1500, 5}, {2500, 25}, {5000, 50}, {10000, 100, true}};
constexpr int kLargestStep = 1000;

template <class T>
void RegisterSpinData(const char* name, const char* numberType) {
    using Data = SpinData<T>;
    RegisterStruct<Data>(name)
        .Property("min", &Data::min, numberType)
        .Property("max", &Data::max, numberType)
        .Property("value", &Data::value, numberType)
        .Property("delta", &Data::delta, numberType)
        .Property("flags", &Data::flags, "TSpinDataFlags");
}

// The number plus the offset, truncated toward zero and kept within 64 bits. It is added in integers: a long double
// is no wider than a double on some targets, and a double does not hold every 64-bit number.
int64_t AddTruncated(int64_t number, double offset) {
    const int64_t whole = Truncate64(offset);
    const double fraction = offset - static_cast<double>(whole);
    // Tested before the addition, since a signed overflow is undefined.
    if (whole > 0 ? number > INT64_MAX - whole : number < INT64_MIN - whole) return whole > 0 ? INT64_MAX : INT64_MIN;
    const int64_t sum = number + whole;
    // The fraction still has to act on the sum: 10 and -2.5 give whole -2, fraction -0.5 and sum
    // 8, but 7.5 truncates to 7. A sum of 0 stays 0.
    if (sum > 0 && fraction < 0) return sum - 1;
    if (sum < 0 && fraction > 0) return sum + 1;
    return sum;
}

}  // namespace

template <class T>
auto NumericSpin<T>::GetStep() const -> Step {
    // A set delta switches off the growth of the step with the time held.
    if (spin_data.delta != 0) return static_cast<Step>(spin_data.delta);
    const uint32_t held = GetHeldTime();
    for (const StepTier& tier : kStepTiers) {
        if (held >= tier.untilMs) continue;
        const bool usesRange = tier.prefersRange && spin_data.flags.Has(SpinFlag::min_limit);
        return usesRange ? GetTenthOfRange() : static_cast<Step>(tier.step);
    }
    return kLargestStep;
}

template <class T>
auto NumericSpin<T>::GetTenthOfRange() const -> Step {
    if constexpr (kIsInteger) {
        // The difference of two 64-bit numbers can need 65 bits; its size fits in 64 unsigned ones.
        const bool isRising = spin_data.max >= spin_data.min;
        // Unsigned subtraction wraps, so negative limits work too: -100 to 100 gives 200 and a
        // tenth of 20.
        const uint64_t span = isRising ? static_cast<uint64_t>(spin_data.max) - static_cast<uint64_t>(spin_data.min)
                                       : static_cast<uint64_t>(spin_data.min) - static_cast<uint64_t>(spin_data.max);
        const uint64_t tenth = span / 10;
        return static_cast<Step>(isRising ? tenth : 0 - tenth);  // the low 32 bits
    } else {
        return static_cast<Step>((spin_data.max - spin_data.min) * 0.1);
    }
}

template <class T>
T NumericSpin<T>::GetStepped(float factor) const {
    const double offset = static_cast<double>(GetStep()) * factor;
    if constexpr (kIsInteger) {
        return AddTruncated(spin_data.value, offset);
    } else {
        using Limits = std::numeric_limits<T>;
        // An out-of-range double must not reach the cast to float, where it would be undefined.
        return static_cast<T>(std::clamp<double>(spin_data.value + offset, Limits::lowest(), Limits::max()));
    }
}

template <class T>
void NumericSpin<T>::StepUp(float factor) {
    const T stepped = GetStepped(factor);
    // With value 98, step 5 and max 100, 103 becomes 100. The lower limit is not looked at, nor
    // the upper one in StepDown.
    Commit(spin_data.flags.Has(SpinFlag::max_limit) ? Min(stepped, spin_data.max) : stepped);
}

template <class T>
void NumericSpin<T>::StepDown(float factor) {
    const T stepped = GetStepped(-factor);
    Commit(spin_data.flags.Has(SpinFlag::min_limit) ? Max(stepped, spin_data.min) : stepped);
}

template <class T>
void NumericSpin<T>::Commit(T value) {
    spin_data.value = value;
    // Must precede OnValueChanged, which would otherwise read the old number back from the old
    // text.
    SyncText();
    OnValueChanged();
}

template <class T>
T NumericSpin<T>::ReadText() const {
    if constexpr (kIsInteger) {
        return GetTextAsInt64();
    } else {
        return static_cast<T>(GetTextAsDouble());
    }
}

template <class T>
void NumericSpin<T>::SyncText() {
    shown_value = spin_data.value;
    if constexpr (kIsInteger) {
        // Qualified, because the override in CSpinEdit64 calls SyncText and would recurse.
        CSpinEdit::SetValueInt64(shown_value);
    } else {
        CSpinEdit::SetValueDouble(shown_value);
    }
}

template <class T>
void NumericSpin<T>::AdoptText() {
    // With both numbers equal, Update leaves the text as it was typed.
    shown_value = spin_data.value = ReadText();
}

template <class T>
T NumericSpin<T>::ParseTextValue(int* error) {
    int failure = 0;
    if constexpr (kIsInteger) {
        shown_value = TextToInt64(text.text, &failure);
    } else {
        shown_value = static_cast<T>(TextToDouble(text.text, &failure));
    }
    // A text that is no number counts as 0, and the caller learns of it through `error`, which may
    // be null. `spin_data.value` stays untouched.
    if (failure) shown_value = 0;
    if (error) *error = failure;
    return shown_value;
}

template <class T>
void NumericSpin<T>::SetText(const TSmartStr& newText) {
    CSpinEdit::SetText(newText);
    spin_data.value = ReadText();
}

template <class T>
void NumericSpin<T>::OnValueChanged() {
    spin_data.value = ReadText();
    CSpinEdit::OnValueChanged();
}

template <class T>
void NumericSpin<T>::SetBarRange(CScrollBar& bar) const {
    if constexpr (kIsInteger) {
        // Cut to their low bits, the limits of a "dword" would be 0 and -1, and any move would write -1.
        const auto narrow = [](T limit) { return static_cast<int32_t>(Clamp<T>(limit, INT32_MIN, INT32_MAX)); };
        bar.min = narrow(spin_data.min);
        bar.max = narrow(spin_data.max);
    } else {
        bar.min = 0;
        bar.max = kFloatBarMax;
    }
}

template <class T>
void NumericSpin<T>::OpenPopUp(CMouseEvent* event) {
    CSpinEdit::OpenPopUp(event);
    CScrollBar* bar = GetPopUpBar();
    if (!bar) return;
    SetBarRange(*bar);
    if constexpr (kIsInteger) {
        bar->value = static_cast<int32_t>(Clamp<T>(GetTextAsInt64(), INT32_MIN, INT32_MAX));
    } else {
        // Widened before the subtraction, where the difference of two large floats could overflow.
        // From 0 to 10, the value 2.5 gives 0.25 of 65535, truncated to 16383; an empty range
        // gives 0.
        const double range = double{spin_data.max} - spin_data.min;
        bar->value = range != 0 ? Truncate((double{spin_data.value} - spin_data.min) / range * kFloatBarMax) : 0;
    }
}

template <class T>
void NumericSpin<T>::Update() {
    if (CScrollBar* bar = GetPopUpBar()) SetBarRange(*bar);
    if (shown_value != spin_data.value) SyncText();
    CSpinEdit::Update();
}

// The members are defined here, so other sources can link just these two types.
template class NumericSpin<int64_t>;
template class NumericSpin<float>;

void CSpinEdit64::Register() {
    REGISTER_CLASS_INTERNAL(CSpinEdit64, CSpinEdit, ECIF_GUI_TOOL)
        .Palette("Standart")
        .Property("spin_data", &CSpinEdit64::spin_data, "TSpinData64");
    RegisterSpinData<int64_t>("TSpinData64", "TInt64");
}

int CSpinEdit64::InitInstance() {
    // Without some of its children it still edits its number.
    CSpinEdit::InitInstance();
    SyncText();
    return 0;
}

void CSpinEdit64::SetValueInt64(int64_t value) {
    spin_data.value = value;
    SyncText();
}

void CSpinEdit64::OnPopUpValueChanged(CBaseControl* /*bar*/) {
    SetValueInt64(GetPopUpBar()->value);
    OnValueChanged();
}

void CDoubleSpinEdit::Register() {
    REGISTER_CLASS_INTERNAL(CDoubleSpinEdit, CSpinEdit, ECIF_GUI_TOOL)
        .Palette("Standart")
        .Property("spin_data", &CDoubleSpinEdit::spin_data, "TDoubleSpinData");
    RegisterSpinData<float>("TDoubleSpinData", "float");
}

int CDoubleSpinEdit::InitInstance() {
    // Without some of its children it still edits its number; its text stays empty until there is one.
    CSpinEdit::InitInstance();
    return 0;
}

void CDoubleSpinEdit::SetValueDouble(double value) {
    spin_data.value = static_cast<float>(value);
    CSpinEdit::SetValueDouble(value);
}

void CDoubleSpinEdit::OnEnter() {
    int error = 0;
    TextToDouble(text.text, &error);
    // A text that does not parse changes nothing.
    if (!error) OnValueChanged();
}

void CDoubleSpinEdit::OnPopUpValueChanged(CBaseControl* /*bar*/) {
    // The reverse of OpenPopUp: bar value 16383 of 65535 in a range from 0 to 10 gives about
    // 2.4999.
    const double fraction = static_cast<double>(GetPopUpBar()->value) / kFloatBarMax;
    SetValueDouble(fraction * (double{spin_data.max} - spin_data.min) + spin_data.min);
}
