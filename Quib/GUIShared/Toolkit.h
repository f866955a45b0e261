#pragma once

#include <cstdint>
#include <memory>
#include <source_location>

#include "base/ErrorHook.h"
#include "base/Format.h"

class CBaseControl;
class CBaseFont;
class CClipboard;
class CDeskTop;
class CEventCodeList;
class CEventQueue;
class CFontList;
class CImage;
class CObjectManager;
class CQuib_Manager;
class CRendererWrapper;
class CSharedImageLib;
class CTypeBuilderFactory;
class CTypesList;
class CVarEditorControlsDB;
class IToolkitFileSystem;
struct TPoint2D;

/// The toolkit's clock. The application implements it and owns the object.
class IToolkitTimeSource {
public:
    virtual int GetTimeMs() = 0;
    virtual float GetTimeSeconds() = 0;
    /// The length of the last frame.
    virtual int GetFrameMs() = 0;
    virtual float GetFrameSeconds() = 0;

protected:
    ~IToolkitTimeSource() = default;
};

/// Everything that the toolkit needs of the application, which fills it in before it starts the toolkit.
struct TToolkitStartupInfo {
    CRendererWrapper* pRenderer = nullptr;
    IToolkitFileSystem* pFileSystem = nullptr;
    IToolkitTimeSource* pTimeSource = nullptr;

    /// Replaces the image by one made for the renderer, with the old one's settings; true when there is one afterwards.
    bool (*pfnRecreateImage)(std::unique_ptr<CImage>& image, CRendererWrapper* renderer) = nullptr;
    std::unique_ptr<CImage> (*pfnCreateImage)(int id) = nullptr;
    std::unique_ptr<CBaseFont> (*pfnCreateFontFace)() = nullptr;
    /// The application calls this itself, and owns the renderer.
    std::unique_ptr<CRendererWrapper> (*pfnCreateRenderer)() = nullptr;

    void (*pfnMessagePrint)(const char* format, ...) = nullptr;
    void (*pfnLogPrint)(const char* format, ...) = nullptr;

    const char* szDeskTopClass = "CDeskTop";
    const char* szDefaultFont = "small";

    // Strings and lists report through the same two hooks, so the hooks themselves live below the toolkit.
    ErrorHandler& pfnAssertionHandler = GetErrorHooks().pfnAssertionHandler;
    ErrorHandler& pfnRuntimeErrorHandler = GetErrorHooks().pfnRuntimeErrorHandler;

    bool bSuspended = false;         ///< the manager neither updates nor draws
    bool bMoveSystemCursor = true;   ///< a pointer held inside the desktop takes the system cursor with it
    bool bCommonCursorFirst = true;  ///< "cursor.cur" is tried before a pointer's own file
    void* hInstance = nullptr;       ///< for the application's own use
};

/// The toolkit's services, each null while it does not exist. The application is handed the whole block by
/// `InitToolkitLibrary`; the toolkit reaches it as `g_toolkit`.
struct TToolkitContext {
    CQuib_Manager* pManager = nullptr;
    CClipboard* pClipboard = nullptr;
    CDeskTop* pDeskTop = nullptr;
    CFontList* pFontList = nullptr;
    CTypesList* pTypesList = nullptr;
    CObjectManager* pObjectManager = nullptr;
    /// Nothing in the toolkit calls it; the application hands it to the engine.
    CTypeBuilderFactory* pTypeFactory = nullptr;

    /// A copy of the start-up block's renderer, which the manager's shutdown deletes.
    CRendererWrapper* pRenderer = nullptr;
    CSharedImageLib* pSharedImages = nullptr;
    CVarEditorControlsDB* pVarEditors = nullptr;
    CEventQueue* pEventQueue = nullptr;
    /// The names that the event queue's messages give to event codes.
    CEventCodeList* pEventCodeList = nullptr;
    /// The desktop again, for code to which its class is unknown.
    CBaseControl* pDeskTopControl = nullptr;
    /// The desktop's own size field, lent so that the mouse pointer can be held inside it.
    const TPoint2D* pDeskTopSize = nullptr;
};

inline constinit TToolkitContext g_toolkit;

/// Valid at any time, also before the static constructors have run.
TToolkitStartupInfo* GetToolkitStartupInfo();
/// Writes the start-up block's defaults, the two default hooks among them, over whatever it holds. True. It runs with
/// the static constructors, and an application or a test may run it again.
bool InitToolkitSettings();
CRendererWrapper* GetRendererWrapper();
/// Milliseconds; 0 without a time source.
uint32_t GetToolkitTime();

/// A literal format, with the place where it stands.
struct ErrorFormat {
    consteval ErrorFormat(const char* literal, std::source_location place = std::source_location::current())
        : text(literal), where(place) {}

    const char* text;
    std::source_location where;
};

/// Reports a fault through the runtime-error hook. The caller goes on afterwards, with its own failure value.
template <class... Args>
void ReportToolkitError(ErrorFormat format, const Args&... args) {
    ReportRuntimeError(Format(format.text, args...).c_str(), format.where);
}
