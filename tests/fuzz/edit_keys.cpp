// The toolkit's edits as a user types into them: a line edit, with a caret or without, typing over or in, and the
// multi-line edit of the script debugger and the designer. Keys and characters come with any modifiers, between
// clicks and drags that place the caret and select, and the clipboard is shared by all.

#include <fuzzer/FuzzedDataProvider.h>

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Edit.h"
#include "tests/fuzz/FuzzDesk.h"

namespace {

constexpr TPoint2D kCorner{100, 100};
constexpr TPoint2D kSize{200, 130};

struct EditDesk final : FuzzDesk {
    CBaseControl* MakeEdit(FuzzedDataProvider& input) {
        if (input.ConsumeBool()) return Add<CAdvEdit>(kCorner, kSize);
        CEdit* edit = Add<CEdit>(kCorner, kSize);
        edit->edit_flags = TEditFlags::FromBits(input.ConsumeIntegral<uint8_t>());
        return edit;
    }

    void Act(FuzzedDataProvider& input) {
        enum class Action { Key, Click, Drag, Wheel, kMaxValue = Wheel };
        switch (input.ConsumeEnum<Action>()) {
            case Action::Key: {
                const auto modifiers = TButtonMask::FromBits(input.ConsumeIntegral<uint16_t>());
                return PressKey(input.ConsumeIntegral<uint16_t>(), modifiers);
            }
            case Action::Click:
                return Click(Spot(input));
            case Action::Drag:
                return Drag(Spot(input), Spot(input) - kCorner);
            case Action::Wheel:
                return TurnWheel(input.ConsumeIntegralInRange(-360, 360));
        }
    }

    /// Anywhere on the edit, and a little beyond it.
    static TPoint2D Spot(FuzzedDataProvider& input) {
        const int x = input.ConsumeIntegralInRange(-10, kSize.x + 10);
        const int y = input.ConsumeIntegralInRange(-10, kSize.y + 10);
        return kCorner + TPoint2D{x, y};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EditDesk& desk = FuzzRig<EditDesk>();
    FuzzedDataProvider input(data, size);
    CBaseControl* edit = desk.MakeEdit(input);
    edit->SetFocus(true);
    while (input.remaining_bytes() > 0) desk.Act(input);
    desk.ForgetInput();
    return 0;
}
