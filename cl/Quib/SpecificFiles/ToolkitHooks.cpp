/*
 * Connects the toolkit to the engine by filling its startup info with factories for the renderer,
 * images and font faces, and with the clock, the file system, printing and error boxes. The info
 * keeps plain pointers to functions and to static objects, so nothing here needs to be freed by
 * the toolkit.
 */
#include "cl/Quib/SpecificFiles/ToolkitHooks.h"

#include <new>

#include "Quib/GUIShared/Toolkit.h"
#include "base/Memory.h"
#include "cl/Quib/SpecificFiles/EngineFileSystem.h"
#include "cl/Quib/SpecificFiles/QXFont.h"
#include "cl/Quib/SpecificFiles/QXImage.h"
#include "cl/Quib/SpecificFiles/QXRendererWrapper.h"
#include "cl/core/ClientGlobals.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineLog.h"
#include "platform/SharedLibrary.h"

namespace {

constexpr size_t kPrintBufferSize = 1024;

class CEngineTimeSource final : public IToolkitTimeSource {
    int GetTimeMs() override { return static_cast<int>(g_pTimer->GetTotalMs()); }
    float GetTimeSeconds() override { return g_pTimer->GetTime(); }
    int GetFrameMs() override { return static_cast<int>(g_pTimer->GetFrameMs()); }
    float GetFrameSeconds() override { return g_pTimer->GetFrameTime(); }
};

constinit CEngineTimeSource g_timeSource;
constinit CEngineFileSystem g_fileSystem;

std::unique_ptr<CRendererWrapper> CreateRenderer() {
    return MakeTagged<CQXRendererWrapper>(MemoryTag::Default);
}

std::unique_ptr<CImage> CreateImage(int /*id*/) {
    // The id is dropped, so the image carries kNoId; the renderer wrapper's own CreateImage does
    // pass it on.
    return MakeTagged<CQXImage>(MemoryTag::Default);
}

/// False, and the slot as it was, when there is no memory for the new image.
bool RenewImage(std::unique_ptr<CImage>& image, CRendererWrapper* /*renderer*/) {
    std::unique_ptr<CImage> fresh;
    try {
        fresh = CreateImage(CQXImage::kNoId);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The new image takes over the old one's state before the slot is replaced, as the move
    // destroys the old image. An empty slot simply gets a blank image.
    if (image) fresh->Assign(*image);
    image = std::move(fresh);
    return true;
}

std::unique_ptr<CBaseFont> CreateFontFace() {
    return MakeTagged<CQXFont>(MemoryTag::Default);
}

void ToDeveloperOutput(const char* text) {
    // The text is formatted already, so it goes through "%s": a percent sign left in it, as in
    // "50% done", would otherwise be read as a conversion.
    gm->DPrintf("%s", text);
}

void ToLog(const char* text) {
    gm->pLog->Printf(LogKind::Plain, "%s", text);
}

// The target is a template argument, so each instance is a plain variadic function that fits a
// hook's pointer and needs no context.
template <void (*Write)(const char*)>
void Print(const char* format, ...) {
    char text[kPrintBufferSize];
    va_list args;
    va_start(args, format);
    FormatV(text, format, args);
    va_end(args);
    Write(text);
}

/// Unlike the default hooks, this one goes on after Cancel too.
template <auto ShowBox>
void ShowWithoutBreaking(const char* type, const char* message, const char* file, int line) {
    ShowBox(type, message, file, line);
}

}  // namespace

void InstallToolkitHooks(TToolkitStartupInfo& info) {
    info.pfnCreateRenderer = CreateRenderer;
    info.pTimeSource = &g_timeSource;
    info.pfnCreateImage = CreateImage;
    info.pfnRecreateImage = RenewImage;
    info.pfnCreateFontFace = CreateFontFace;
    // Messages go to the engine's log, while pfnLogPrint below goes to the developer output.
    info.pfnMessagePrint = Print<ToLog>;
    info.pfnRuntimeErrorHandler = ShowWithoutBreaking<ShowRuntimeErrorBox>;
    info.pfnAssertionHandler = ShowWithoutBreaking<ShowAssertionBox>;
    info.szDeskTopClass = "CDornaDeskTop";
    info.pFileSystem = &g_fileSystem;
    info.pfnLogPrint = Print<ToDeveloperOutput>;
    info.hInstance = platform::ProgramHandle();
}
