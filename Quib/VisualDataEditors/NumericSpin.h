#pragma once

#include <type_traits>

#include "Quib/VisualDataEditors/SpinEdit.h"

/// The number of a spin edit, and how it is stepped. Anyone may write it: the text follows at the next update.
template <class T>
struct SpinData {
    T min{};
    T max{};
    T value{};
    T delta{};  ///< the step; with 0 it is 1, and grows while a button is held
    TSpinDataFlags flags;
};

using TSpinData64 = SpinData<int64_t>;
using TDoubleSpinData = SpinData<float>;

/// A spin edit that holds a number. Only steps keep to the limits; a typed number is taken as it is.
template <class T>
class NumericSpin : public CSpinEdit {
public:
    static constexpr bool kIsInteger = std::is_integral_v<T>;
    using Step = std::conditional_t<kIsInteger, int32_t, float>;

    Step GetStep() const;
    /// Writes the number into the text.
    void SyncText();
    /// The reverse, which leaves the text as it is even when it is empty or no number.
    void AdoptText();
    /// Reads the text into the shown number alone, 0 for a text that is no number; `error`, which may be null, receives
    /// 0 or -1 as the conversion did. The text is then rewritten from `value` at the next update.
    T ParseTextValue(int* error);

    bool CanPopUp() const override { return spin_data.flags.HasAny(SpinFlag::min_limit | SpinFlag::max_limit); }
    TSpinDataFlags GetSpinFlags() const override { return spin_data.flags; }
    void StepUp(float factor) override;
    void StepDown(float factor) override;
    void SetText(const TSmartStr& newText) override;
    void OnValueChanged() override;
    void OpenPopUp(CMouseEvent* event) override;
    void Update() override;

    SpinData<T> spin_data;

private:
    T ReadText() const;
    T GetStepped(float factor) const;
    Step GetTenthOfRange() const;
    void Commit(T value);
    void SetBarRange(CScrollBar& bar) const;

    T shown_value{};  // from which the text was last written
};

extern template class NumericSpin<int64_t>;
extern template class NumericSpin<float>;

class CSpinEdit64 : public NumericSpin<int64_t> {
    OBJ_WITH_PROPS_DECL(CSpinEdit64);

    int InitInstance() override;
    void SetValueInt64(int64_t value) override;
    void OnPopUpValueChanged(CBaseControl* bar) override;
};

/// Starts with an empty text. Its pop-up sets the number without committing it.
class CDoubleSpinEdit : public NumericSpin<float> {
    OBJ_WITH_PROPS_DECL(CDoubleSpinEdit);

    int InitInstance() override;
    void SetValueDouble(double value) override;
    void OnEnter() override;
    void OnPopUpValueChanged(CBaseControl* bar) override;
};
