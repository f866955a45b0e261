#include "Quib/GUIShared/Toolkit.h"

TToolkitStartupInfo* GetToolkitStartupInfo() {
    static TToolkitStartupInfo info;
    return &info;
}

CRendererWrapper* GetRendererWrapper() {
    return GetToolkitStartupInfo()->pRenderer;
}

uint32_t GetToolkitTime() {
    IToolkitTimeSource* clock = GetToolkitStartupInfo()->pTimeSource;
    return clock ? static_cast<uint32_t>(clock->GetTimeMs()) : 0;
}
