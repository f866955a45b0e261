/*
 * Reads the renderer's look from its variables and writes a saved one back.
 */
#include "cl/effects/screen/VisionMode.h"

#include "cl/core/Variables.h"

int32_t GetVisionLook() {
    // The mask is 0x7f, so 0x84 gives 4 and 0x40 stays 0x40.
    return r_vision_mode->intValue & (kVisionScreenModeBit - 1);
}

PostEffect PostEffect::Current() {
    return {r_vision_mode->intValue, r_pe_param1->floatValue, r_pe_param2->floatValue, r_pe_param3->floatValue};
}

void PostEffect::Apply() const {
    r_vision_mode->SetInt(visionMode);
    r_pe_param1->SetFloat(param1);
    r_pe_param2->SetFloat(param2);
    r_pe_param3->SetFloat(param3);
}
