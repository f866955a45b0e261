// Whatever the server sends: records of any code and fields, a few to a frame, into a running level with its HUD.

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/FuzzStage.h"

namespace {

// Components range over every finite float but are never NaN or infinity. Once the input runs out,
// each is the lowest float, not 0.
XVec3 ConsumeVector(FuzzedDataProvider& input) {
    const float x = input.ConsumeFloatingPoint<float>();
    const float y = input.ConsumeFloatingPoint<float>();
    const float z = input.ConsumeFloatingPoint<float>();
    return {x, y, z};
}

ServerEventRecord ConsumeRecord(FuzzedDataProvider& input) {
    ServerEventRecord record;
    record.code = EventCode{input.ConsumeIntegral<int32_t>()};
    // Fields are drawn in this order, so moving one changes what an existing input means.
    record.entity = input.ConsumeIntegralInRange<int32_t>(-2, 70);
    record.flags = ServerEventFlags::FromBits(input.ConsumeIntegral<uint32_t>());
    record.param = input.ConsumeIntegral<int32_t>();
    record.origin = ConsumeVector(input);
    record.start = ConsumeVector(input);
    record.other = input.ConsumeIntegral<int32_t>();
    // The text stops at the first zero byte, even where more was consumed.
    record.text = input.ConsumeRandomLengthString(160).c_str();
    record.normal = ConsumeVector(input);
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage& stage = FuzzRig<FuzzStage>();
    stage.RestartLevel();
    FuzzedDataProvider input(data, size);
    // Ends because a record takes at least one byte while any remain; a short input's last record
    // is filled with minimums, such as entity -2.
    while (input.remaining_bytes() > 0) {
        const ServerEventRecord record = ConsumeRecord(input);
        stage.game.HandleServerEvent(&record);
        // False on an exhausted input, leaving the last events to the closing Play.
        if (input.ConsumeBool()) stage.Step();
    }
    stage.Play(200);
    stage.ForgetInput();
    return 0;
}
