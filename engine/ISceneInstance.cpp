/*
 * Wraps virtual calls of ISceneInstance in forms that return by value, and unpacks for a receiver
 * the untyped arguments that Command is given.
 */
#include "engine/ISceneInstance.h"

#include "base/XMatrix.h"

XEuler ISceneInstance::GetAngles() {
    XEuler angles{};
    GetTransform(nullptr, &angles, nullptr);
    return angles;
}

XVec3 ISceneInstance::GetTagPosition(int32_t tag) {
    XMatrix matrix{};
    GetTagMatrix(tag, matrix);
    return matrix.GetTranslation();
}

bool ISceneInstance::PrepareMesh() {
    int32_t scratch = 0;
    return PrepareMesh(0, 0, &scratch);
}

float ISceneInstance::GetMarkOffset() {
    float offset = 0.0f;
    // The address lets the receiver write its answer; if it writes nothing, the result stays 0.
    Command(InstanceCommand::GetMarkOffset, ArgumentOf(offset));
    return offset;
}

int CommandArgumentCount(InstanceCommand command) {
    switch (command) {
        case InstanceCommand::StopEmitting:
        case InstanceCommand::IsRunning:
            return 0;
        case InstanceCommand::AddDecal:
        case InstanceCommand::GetMarkOffset:
        case InstanceCommand::Advance:
        case InstanceCommand::SetFade:
        case InstanceCommand::SetEmissionFade:
        case InstanceCommand::SetEmitVolume:
        case InstanceCommand::SetEmitScale:
        case InstanceCommand::SetSpeedScale:
        case InstanceCommand::SetSize:
            return 1;
        case InstanceCommand::MakeHole:
            return 2;
        case InstanceCommand::Shatter:
            return 3;
    }
    // A code outside the enumeration ends here, so no argument is read for it.
    return 0;
}

CommandArguments TakeCommandArguments(InstanceCommand command, va_list arguments) {
    CommandArguments taken;
    void** const slots[] = {&taken.first, &taken.second, &taken.third};
    // Reading more addresses than the caller passed is undefined, so the count must match the
    // typed calls: MakeHole gives 2, which fills first and second and leaves third null.
    for (int i = 0; i < CommandArgumentCount(command); ++i) *slots[i] = va_arg(arguments, void*);
    return taken;
}
