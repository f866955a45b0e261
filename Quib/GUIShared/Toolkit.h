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

/// What the application reaches the toolkit's services through. Each field is a copy made when the service is created,
/// and is not cleared at shutdown.
struct TToolkitContext {
    CQuib_Manager* pManager = nullptr;
    CClipboard* pClipboard = nullptr;
    CDeskTop* pDeskTop = nullptr;
    CFontList* pFontList = nullptr;
    CTypesList* pTypesList = nullptr;
    CObjectManager* pObjectManager = nullptr;
    CTypeBuilderFactory* pTypeFactory = nullptr;
};

/// The services as the toolkit itself reaches them: each is null while it does not exist.
struct ToolkitServices {
    CRendererWrapper* renderer = nullptr;
    CSharedImageLib* sharedImages = nullptr;
    CFontList* fontList = nullptr;
    CClipboard* clipboard = nullptr;
    CObjectManager* objectManager = nullptr;
    CTypesList* typesList = nullptr;
    CVarEditorControlsDB* varEditors = nullptr;
    CEventQueue* eventQueue = nullptr;
    CQuib_Manager* manager = nullptr;
    CDeskTop* deskTop = nullptr;
    /// The same object, for code to which its class is unknown.
    CBaseControl* deskTopControl = nullptr;
    /// The desktop's own size field, lent so that the mouse pointer can be held inside it.
    const TPoint2D* deskTopSize = nullptr;
};

inline constinit ToolkitServices g_toolkit;

/// Valid at any time, also before the static constructors have run.
TToolkitStartupInfo* GetToolkitStartupInfo();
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
