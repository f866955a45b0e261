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
    Command(InstanceCommand::GetMarkOffset, &offset);
    return offset;
}
