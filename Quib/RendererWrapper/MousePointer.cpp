/*
 * Loads mouse pointers from files and brings the selected one to the screen through the system or
 * the toolkit. Registering normalizes the file name, loads a cursor with fallbacks and makes an
 * image from it, all held in one entry. Selecting picks an entry at once or through m_pending,
 * which Update takes up before it sets the system cursor's visibility and shape. Draw paints the
 * entry's image at m_position, as GetMousePos or SetMousePos last stored it.
 */
#include "Quib/RendererWrapper/MousePointer.h"

#include <algorithm>
#include <utility>

#include "Quib/GUIShared/TextTools.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/GUIShared/WholeFile.h"
#include "Quib/RendererWrapper/CursorImage.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Text.h"

namespace {

/// Where this file exists, it can stand for every pointer.
constexpr const char* kCommonCursorFile = "cursor.cur";

constexpr struct {
    TMousePointerID id;
    const char* fileName;
} kStandardPointers[] = {
    {TMousePointerID::def_arrow, "Cursors/arrow_il.cur"},  {TMousePointerID::hor_size, "Cursors/size3_il.cur"},
    {TMousePointerID::vert_size, "Cursors/size4_il.cur"},  {TMousePointerID::tl_br_size, "Cursors/size2_il.cur"},
    {TMousePointerID::tr_bl_size, "Cursors/size1_il.cur"}, {TMousePointerID::move, "Cursors/move_il.cur"},
    {TMousePointerID::def_hand, "Cursors/harrow.cur"},     {TMousePointerID::horz_split, "Cursors/size3_il.cur"},
    {TMousePointerID::vert_split, "Cursors/size4_il.cur"}, {TMousePointerID::wait, "Cursors/wait_il.cur"},
    {TMousePointerID::system_busy, "Cursors/busy_il.cur"},
};

// Turns "Cursors/Arrow_IL.cur" into "cursors\arrow_il.cur", the form in which names are compared.
// Applying it twice changes nothing, so SetPointerByFile can hand its result to RegisterPointer.
std::string NormalizeName(const char* fileName) {
    std::string name(TrimSpaces(ViewOf(fileName)));
    for (char& c : name) c = c == '/' ? '\\' : platform::ToLower(c);
    return name;
}

std::optional<platform::Cursor> LoadBestCursor(const char* name) {
    const bool commonFirst = GetToolkitStartupInfo()->bCommonCursorFirst;
    using platform::Cursor;
    // The flag only swaps the order of the two files. The system's cursors are tried when neither
    // file loads, and the result is empty only when BorrowCurrent gives nothing either.
    if (auto cursor = Cursor::LoadFile(commonFirst ? kCommonCursorFile : name, ReadToolkitFile)) return cursor;
    if (auto cursor = Cursor::LoadFile(commonFirst ? name : kCommonCursorFile, ReadToolkitFile)) return cursor;
    if (auto cursor = platform::Cursor::StandardArrow()) return cursor;
    return platform::Cursor::BorrowCurrent();
}

std::unique_ptr<CImage> MakePointerImage(const platform::Cursor& cursor, std::string_view fileName) {
    const auto create = GetToolkitStartupInfo()->pfnCreateImage;
    std::unique_ptr<CImage> image = create ? create(0) : nullptr;
    if (image) LoadCursorImage(*image, cursor, FileStem(fileName), ExistingBmp::Keep);
    return image;
}

// With an extent of 1024, -5 gives 0 and 1024 gives 1023, the last coordinate inside.
int HoldInside(int coordinate, int extent) {
    return coordinate < 0 ? 0 : coordinate >= extent ? WrappingSub(extent, 1) : coordinate;
}

}  // namespace

CMousePointerEx::CMousePointerEx() = default;

CMousePointerEx::~CMousePointerEx() = default;

void CMousePointerEx::RegisterStandardPointers() {
    for (const auto& pointer : kStandardPointers) RegisterPointer(pointer.fileName, pointer.id);
}

TPointerEntry* CMousePointerEx::RegisterPointer(const char* fileName, TMousePointerID id) {
    if (TPointerEntry* existing = FindEntry(id)) {
        ReportToolkitError(
            "CMousePointerEx::RegisterPointer( \"%s\", %d )\nCursor with this ID already registred\nUsin old cursor",
            fileName, id);
        return existing;
    }

    const std::string name = NormalizeName(fileName);
    std::optional<platform::Cursor> cursor = LoadBestCursor(name.c_str());
    if (!cursor) {
        ReportToolkitError("Cursor \"%s\" not loaded", name);
        return nullptr;
    }
    std::unique_ptr<CImage> image = MakePointerImage(*cursor, name);
    // An entry made here never holds none, so the lookup above does not stop a second file
    // registered that way. Such entries share one id, by which FindEntry reaches only the first.
    if (id == TMousePointerID::none) id = kUnnumbered;
    // m_current and m_pending point at entries, so each entry is allocated on its own and keeps
    // its address while the vector grows.
    m_entries.push_back(std::make_unique<TPointerEntry>(std::move(*cursor), std::move(image), name, id));
    return m_entries.back().get();
}

bool CMousePointerEx::UnregisterPointer(TMousePointerID id) {
    const TPointerEntry* entry = FindEntry(id);
    if (!entry) return false;
    if (m_pending == entry) m_pending = nullptr;
    // The current cursor is the current entry's, so the system is never handed the freed entry's cursor again.
    if (m_current == entry) m_current = nullptr;
    std::erase_if(m_entries, [entry](const auto& owned) { return owned.get() == entry; });
    return true;
}

TPointerEntry* CMousePointerEx::FindEntry(TMousePointerID id) const {
    const auto found = std::ranges::find(m_entries, id, &TPointerEntry::id);
    return found != m_entries.end() ? found->get() : nullptr;
}

bool CMousePointerEx::SetPointer(TMousePointerID id, bool now) {
    const TPointerEntry* entry = FindEntry(id);
    return entry && SelectEntry(entry, now);
}

bool CMousePointerEx::SetPointerByFile(const char* fileName, bool now) {
    const std::string name = NormalizeName(fileName);
    // The first entry with this file wins, whatever its id: with all the standard pointers
    // registered, the path of size3_il.cur selects hor_size, not horz_split.
    const auto found = std::ranges::find(m_entries, name, &TPointerEntry::fileName);
    const TPointerEntry* entry =
        found != m_entries.end() ? found->get() : RegisterPointer(name.c_str(), TMousePointerID::none);
    return entry && SelectEntry(entry, now);
}

bool CMousePointerEx::SelectEntry(const TPointerEntry* entry, bool now) {
    if (!now) {
        m_pending = entry;
        return true;
    }
    const platform::CursorHandle before = CurrentCursor();
    m_current = entry;
    if (CurrentCursor() != before) platform::Window().SetCursor(CurrentCursor());
    return true;
}

platform::CursorHandle CMousePointerEx::CurrentCursor() const {
    return m_current ? m_current->cursor.Handle() : platform::CursorHandle::None;
}

TPoint2D CMousePointerEx::GetMousePos() {
    const platform::Point pointer = Window().GetPointerPosition();
    m_position = {pointer.x, pointer.y};

    const TPoint2D* deskTop = g_toolkit.pDeskTopSize;
    if (m_softwareCursor && deskTop && GetToolkitStartupInfo()->bMoveSystemCursor) {
        const TPoint2D held(HoldInside(pointer.x, deskTop->x), HoldInside(pointer.y, deskTop->y));
        // This also stores the held point in m_position, so the return below gives it even when
        // the window is in the background and the system cursor stays outside.
        if (held != m_position) SetMousePos(held);
    }
    return m_position;
}

void CMousePointerEx::SetMousePos(TPoint2D position) {
    m_position = position;
    if (Window().IsForeground()) Window().SetPointerPosition({position.x, position.y});
}

void CMousePointerEx::Update() {
    // Cleared as it is taken, so that it is applied once; left in place, it would override on each
    // later frame a pointer selected at once.
    if (m_pending) SelectEntry(std::exchange(m_pending, nullptr), true);
    ShowSystemCursor(m_hardwareCursor && m_cursorLocked);

    platform::IWindow& system = platform::Window();
    // SelectEntry calls the system only when its own handle changes, so this check restores the
    // pointer after something else has set another cursor.
    if (m_hardwareCursor && system.GetCursor() != CurrentCursor()) system.SetCursor(CurrentCursor());
}

void CMousePointerEx::Draw(CRendererWrapper* renderer) const {
    if (!renderer) renderer = GetRendererWrapper();
    const CImage* image = m_current ? m_current->image.get() : nullptr;
    if (m_hardwareCursor || !renderer || !image) return;

    // An origin or scale left from drawing controls would displace the image. The reset stays in
    // force afterwards. For a position of (100, 50) and a hot spot of (4, 3), the image's corner
    // lands on (96, 47).
    renderer->ResetViewport();
    renderer->DrawImage(image, TRect2D::FromSize(m_position - image->hot_spot, image->size), kColorWhite, kWholeImage);
}

bool ShowSystemCursor(bool show) {
    platform::IWindow& system = platform::Window();
    return system.IsCursorShown() == show || system.ShowCursor(show);
}
