#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/MousePointerID.h"
#include "platform/Cursor.h"

class CImage;
class CRendererWrapper;

/// One registered pointer, in its two forms.
struct TPointerEntry {
    platform::Cursor cursor;        ///< what the system draws
    std::unique_ptr<CImage> image;  ///< what the toolkit draws; null when the application makes no images
    std::string fileName;           ///< in lower case, with backslashes
    TMousePointerID id;
};

/// The set of mouse pointers, one of which is in use. Either the system shows it (the hardware cursor) or the toolkit
/// draws it. The application calls `Update` every frame, and `Draw` after the desktop.
class CMousePointerEx {
public:
    /// What every pointer registered as `none` gets.
    static constexpr TMousePointerID kUnnumbered{100};

    CMousePointerEx();
    ~CMousePointerEx();

    void RegisterStandardPointers();
    /// An id that is taken is reported and keeps its entry. Null when the system gives no cursor at all.
    TPointerEntry* RegisterPointer(const char* fileName, TMousePointerID id);
    bool UnregisterPointer(TMousePointerID id);
    bool HasPointer(TMousePointerID id) const { return FindEntry(id) != nullptr; }

    TMousePointerID GetPointer() const { return m_current ? m_current->id : TMousePointerID::none; }
    /// Without `now`, the change waits for `Update`. False when there is no such pointer.
    bool SetPointer(TMousePointerID id, bool now);
    /// Registers the file when it is new.
    bool SetPointerByFile(const char* fileName, bool now);
    bool SelectEntry(const TPointerEntry* entry, bool now);

    /// The window that positions are relative to; while it is null, the attached one.
    platform::IWindow* GetWindow() const { return m_window; }
    void SetWindow(platform::IWindow* window) { m_window = window; }
    /// Asks the system. The software cursor is held inside the desktop, as long as the system cursor may be moved.
    TPoint2D GetMousePos();
    /// The system cursor follows only while the window is in the foreground.
    void SetMousePos(TPoint2D position);

    bool IsHardwareCursor() const { return m_hardwareCursor; }
    void SetHardwareCursor(bool on) { m_hardwareCursor = on; }
    bool IsSoftwareCursor() const { return m_softwareCursor; }
    void SetSoftwareCursor(bool on) { m_softwareCursor = on; }
    /// Locked means that the toolkit has the mouse; only then is the hardware cursor visible.
    bool IsCursorLocked() const { return m_cursorLocked; }
    void SetCursorLocked(bool locked) { m_cursorLocked = locked; }

    void Update();
    /// Null means the toolkit's renderer.
    void Draw(CRendererWrapper* renderer) const;

private:
    TPointerEntry* FindEntry(TMousePointerID id) const;
    platform::CursorHandle CurrentCursor() const;
    platform::IWindow& Window() const { return m_window ? *m_window : platform::Window(); }

    std::vector<std::unique_ptr<TPointerEntry>> m_entries;
    const TPointerEntry* m_current = nullptr;
    const TPointerEntry* m_pending = nullptr;
    platform::IWindow* m_window = nullptr;
    TPoint2D m_position;
    bool m_hardwareCursor = true;
    bool m_softwareCursor = false;
    bool m_cursorLocked = false;
};

/// True when the system cursor is in the wanted state afterwards.
bool ShowSystemCursor(bool show);
