/*
 * Holds the program's single start-up block, built on first use, and reads the renderer and clock
 * from it at each call.
 */
#include "Quib/GUIShared/Toolkit.h"

#include <memory>

TToolkitStartupInfo* GetToolkitStartupInfo() {
    static TToolkitStartupInfo info;
    return &info;
}

bool InitToolkitSettings() {
    // Reference members rule out assigning a default block, so a new one is constructed over the
    // old.
    std::construct_at(GetToolkitStartupInfo());
    ResetErrorHandlers();
    return true;
}

namespace {

[[maybe_unused]] const bool g_settingsWritten = InitToolkitSettings();

}  // namespace

CRendererWrapper* GetRendererWrapper() {
    return GetToolkitStartupInfo()->pRenderer;
}

uint32_t GetToolkitTime() {
    IToolkitTimeSource* clock = GetToolkitStartupInfo()->pTimeSource;
    return clock ? static_cast<uint32_t>(clock->GetTimeMs()) : 0;
}
