// The raw data that comes with an entity's states: records of any type and size, state after state, for a character
// whose model has tags, drawn between the states as the level plays.

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "engine/EntityRawData.h"
#include "engine/IEngineResources.h"
#include "engine/IEngineScene.h"
#include "tests/fuzz/FuzzStage.h"

namespace {

constexpr int32_t kEntity = 7;

template <class T>
std::string Bytes(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string Record(RawDataType type, const std::string& payload) {
    return Bytes({static_cast<uint16_t>(type), static_cast<uint16_t>(payload.size())}) + payload;
}

/// A state of each kind: a tag table with a pose and its root, packed halves of a pose, and the overlays and a reset.
/// Inputs are states one after the other, each a 16-bit length and that many bytes.
std::string SampleStates() {
    const std::string states[] = {
        Record(edmtRagdollTagTable, Bytes<uint16_t>({0, 1, 2, 3, 4})) +
            Record(edmtRagdollEulers,
                   Bytes({0.f, 20.f, 0.f, 1.f, 2.f, 3.f, 0.f, 0.f, 90.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f})) +
            Record(edmtRagdollRoot, Bytes({1.f, 2.f, 3.f}) + '\1'),
        Record(edmtRagdollConfirmTable, Bytes<uint16_t>({0, 1, 2, 3, 4})) +
            Record(edmtRagdollEulersEven, Bytes<uint8_t>({0, 17, 0, 0, 17, 0, 0, 17, 0})) +
            Record(edmtRagdollEulersOdd, Bytes<uint8_t>({0, 34, 0, 0, 34, 0})),
        Record(edmtAnimOverlay0, Bytes<int32_t>({3, 0, 0, 0})) + Record(edmtAnimOverlay1, Bytes<int32_t>({4, 1, 2, 3})),
        Record(edmtRagdollReset, ""),
    };
    std::string input;
    for (const std::string& state : states) input += Bytes({static_cast<uint16_t>(state.size())}) + state;
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"states.bin", SampleStates}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An entity keeps its record for as long as it lives, and with it what the last input left there. An input
    // reaches nothing but that record and what the entity starts, so the level stays and only the entity is made anew:
    // removing it as the server does takes the rest away.
    FuzzStage& stage = FuzzRig<FuzzStage>();
    stage.game.RemoveEntity(kEntity);
    CClEnt& entity = stage.Spawn(kEntity, {2000.0f, 0.0f, 0.0f});
    entity.current.instance = gm->pScene->CreateInstance(gm->pResources->PrecacheModel("models/characters/guard.mif"));
    entity.previous = entity.hostState = entity.current;

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const auto length = input.ConsumeIntegral<uint16_t>();
        // A block of exactly its size, so that the sanitizer sees any read beyond it.
        const std::vector<uint8_t> block = input.ConsumeBytes<uint8_t>(length);
        entity.previous = entity.current;
        entity.current.flags = EntityFlag::RawData;
        entity.OnStateReceived(static_cast<int32_t>(block.size()), block.empty() ? nullptr : block.data());
        stage.Step();
    }
    stage.Play(60);
    gm->pScene->DeleteInstance(entity.current.instance);
    stage.ForgetInput();
    return 0;
}
