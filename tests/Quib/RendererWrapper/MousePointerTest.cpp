/*
 * Registers cursor files as mouse pointers and checks which image, id and system cursor each one
 * ends up with, using in-memory files and a window without a screen. Registration yields both a
 * system cursor and a picture file for software drawing, and falls back on other files or the
 * current cursor when a step fails. A selection may take effect at once or wait for Update, which
 * also brings the system cursor back in line. The last tests cover the pointer that is drawn by
 * the renderer, with its position and its limits.
 */
#include "Quib/RendererWrapper/MousePointer.h"

#include "Quib/RendererWrapper/SharedImageLib.h"
#include "Quib/RendererWrapper/SharedImagePointer.h"
#include "platform/HeadlessWindow.h"
#include "tests/support/ToolkitRig.h"

namespace {

using platform::CursorHandle;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TMousePointerID;

// Copies the words in the machine's own byte order, so the files built from them come out right on
// a little-endian machine. The length is explicit because many of the bytes are zero.
std::string Words(std::initializer_list<uint32_t> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(uint32_t)};
}

/// A cursor of 1 by 2 pixels: half-transparent colour above opaque black, which is the hot spot.
std::string CursorFile() {
    return std::string("\0\0\2\0\1\0\1\2\0\0\0\0\1\0", 14) +
           Words({0, 22, 40, 1, 4, 1 | 32 << 16, 0, 0, 0, 0, 0, 0, 0xFF000000, 0x80112233, 0, 0});
}

// The picture expected from that cursor: black turns into 0, and the colour 0x80112233 becomes
// 0xFF112233, losing its half transparency.
std::string CursorBmp() {
    return "BM" + Words({66, 0, 58, 40, 1, 2, 1 | 32 << 16, 0, 8, 0, 0, 0, 0, 0, 0, 0xFF112233});
}

// Attaches itself as the platform's window for as long as it lives. The flags let a test make
// single system calls fail while the rest behave as usual.
struct TestWindow : platform::HeadlessWindow {
    TestWindow() { platform::AttachWindow(this); }
    ~TestWindow() override { platform::AttachWindow(nullptr); }

    bool IsForeground() override { return foreground; }
    CursorHandle CreateCursor(const uint32_t* pixels, int32_t width, int32_t height, platform::Point hotSpot) override {
        return makesCursors ? HeadlessWindow::CreateCursor(pixels, width, height, hotSpot) : CursorHandle::None;
    }
    std::optional<bool> IsCursorShown() override {
        return tellsCursor ? HeadlessWindow::IsCursorShown() : std::nullopt;
    }
    // Carries out the request either way; only the answer is replaced, so a test can have the
    // system report a miscount.
    bool ShowCursor(bool show) override {
        ++cursorShowings;
        HeadlessWindow::ShowCursor(show);
        return countsRight;
    }

    bool foreground = true;
    bool makesCursors = true;
    bool tellsCursor = true;
    bool countsRight = true;
    int cursorShowings = 0;
};

class MousePointer : public ToolkitTest {
protected:
    MousePointer() { files.Put("cursors/tiny.cur", CursorFile()); }

    // Dereferences the result at once, so it suits only registrations that return an entry.
    // Without an id the pointer gets a free number.
    TPointerEntry& RegisterTiny(TMousePointerID id = none) { return *pointers.RegisterPointer("Cursors/tiny.cur", id); }

    // Declared before the pointers and so destroyed after them: the window is still attached while
    // they let go of their cursors.
    TestWindow window;
    CMousePointerEx pointers;
};

TEST_F(MousePointer, TheStandardSetStartsWithTheArrowPending) {
    renderer.InitMousePointers();
    CMousePointerEx& standard = *renderer.GetMousePointer();
    for (int id = 1; id <= 11; ++id) EXPECT_TRUE(standard.HasPointer(TMousePointerID{id})) << id;
    EXPECT_EQ(standard.GetPointer(), none);
    standard.Update();
    EXPECT_EQ(standard.GetPointer(), def_arrow);

    // The name is matched without its outer blanks and regardless of case and slash direction, so
    // it finds the entry already registered as move. The file after it is new and gets id 100.
    EXPECT_TRUE(standard.SetPointerByFile(" CURSORS\\Move_IL.cur ", true));
    EXPECT_EQ(standard.GetPointer(), move);
    EXPECT_TRUE(standard.SetPointerByFile("cursors/tiny.cur", true));
    EXPECT_EQ(standard.GetPointer(), TMousePointerID{100});
}

TEST_F(MousePointer, ACursorBecomesABmpInWhichBlackIsTransparent) {
    const CImage& image = *RegisterTiny().image;
    EXPECT_EQ(files.Get("cursors/tiny.bmp"), CursorBmp());
    EXPECT_STREQ(image.file_name.c_str(), "cursors/tiny");

    // A picture that already exists is used as it is and never written over.
    files.Put("cursors/tiny.bmp", "the player's own");
    RegisterTiny();
    EXPECT_EQ(files.Get("cursors/tiny.bmp"), "the player's own");
}

TEST_F(MousePointer, AFailedWriteFallsBackOnTheArrowAndIsMadeGoodNextTime) {
    // A file system that cannot rename is left with an empty file, which is no picture.
    for (const bool canRename : {true, false}) {
        // The second round would otherwise find the picture that the first one finished, and
        // nothing would be written.
        files.Delete("cursors/tiny.bmp");
        files.canRename = canRename;
        // The picture needs 66 bytes, so the write breaks off. What remains must not pass for a
        // finished picture, or the next registration would not write it again.
        files.freeBytes = 20;
        EXPECT_STREQ(RegisterTiny().image->file_name.c_str(), "textures/system/arrow") << canRename;
        files.freeBytes = INT_MAX;
        EXPECT_STREQ(RegisterTiny().image->file_name.c_str(), "cursors/tiny") << canRename;
        EXPECT_EQ(files.Get("cursors/tiny.bmp"), CursorBmp()) << canRename;
    }
}

TEST_F(MousePointer, TheCommonFileComesFirstOrLast) {
    std::string common = CursorFile();
    common[12] = 0;  // its hot spot is the top pixel
    files.Put("cursor.cur", common);
    // The top-pixel hot spot shows that the common file won over the pointer's own. A pointer
    // whose own file is missing gets the common one in either setting.
    EXPECT_EQ(RegisterTiny().image->hot_spot, TPoint2D(0, 0));
    GetToolkitStartupInfo()->bCommonCursorFirst = false;
    EXPECT_EQ(RegisterTiny().image->hot_spot, TPoint2D(0, 1));
    EXPECT_EQ(pointers.RegisterPointer("missing.cur", none)->image->size, TPoint2D(1, 2));
}

TEST_F(MousePointer, WithoutACursorOfItsOwnAPointerBorrowsTheCurrentOne) {
    window.makesCursors = false;
    EXPECT_FALSE(pointers.SetPointerByFile("A/B.cur", true));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cursor \"a\\b.cur\" not loaded"));

    window.SetCursor(CursorHandle{77});
    EXPECT_STREQ(RegisterTiny(wait).image->file_name.c_str(), "textures/system/arrow");
    pointers.UnregisterPointer(wait);
    // The borrowed handle does not belong to the entry, so the window must still have it after the
    // entry is gone.
    EXPECT_EQ(window.GetCursor(), CursorHandle{77});
}

TEST_F(MousePointer, ATakenIdKeepsItsEntry) {
    const TPointerEntry* first = &RegisterTiny(def_arrow);
    // The file named second is ignored; the caller gets the existing entry along with the error.
    EXPECT_EQ(pointers.RegisterPointer("Other.cur", def_arrow), first);
    EXPECT_THAT(TakeErrors(), ElementsAre("CMousePointerEx::RegisterPointer( \"Other.cur\", 1 )\n"
                                          "Cursor with this ID already registred\nUsin old cursor"));
}

TEST_F(MousePointer, UpdateKeepsTheSystemCursorInStep) {
    const CursorHandle cursor = RegisterTiny(move).cursor.Handle();
    // Selecting an id that was never registered fails and leaves the choice open for the next
    // call.
    EXPECT_FALSE(pointers.SetPointer(wait, true));
    EXPECT_TRUE(pointers.SetPointer(move, true));
    EXPECT_EQ(window.GetCursor(), cursor);

    // Stands for another party changing the cursor; Update has to notice and set its own again.
    window.SetCursor(CursorHandle{77});
    pointers.Update();
    EXPECT_EQ(window.GetCursor(), cursor);
    EXPECT_EQ(window.IsCursorShown(), false);
    // The system cursor shows only while it is both locked and in hardware mode. Hardware mode
    // without the lock hides it, and so does the lock in software mode.
    pointers.SetCursorLocked(true);
    pointers.Update();
    EXPECT_EQ(window.IsCursorShown(), true);
    pointers.SetHardwareCursor(false);
    pointers.Update();
    EXPECT_EQ(window.IsCursorShown(), false);
}

TEST_F(MousePointer, TheSystemCursorIsShownOrHiddenUnlessTheSystemSaysItIsSoAlready) {
    // The window starts with its cursor shown, so this request must succeed without a call, which
    // would raise the system's show count.
    EXPECT_TRUE(ShowSystemCursor(true));
    EXPECT_EQ(window.cursorShowings, 0);
    EXPECT_TRUE(ShowSystemCursor(false));
    EXPECT_EQ(window.cursorShowings, 1);

    // Where the system cannot tell, the cursor is hidden all the same, and the count says whether that took.
    window.tellsCursor = false;
    window.countsRight = false;
    EXPECT_FALSE(ShowSystemCursor(false));
    EXPECT_EQ(window.cursorShowings, 2);
}

TEST_F(MousePointer, AnUnregisteredCursorIsNeverSetAgain) {
    RegisterTiny(move);
    pointers.SetPointer(move, true);
    // Leaves the same pointer waiting for the next Update. Unregistering has to drop this
    // selection as well as the current one, or Update would set a destroyed cursor.
    pointers.SetPointer(move, false);
    EXPECT_TRUE(pointers.UnregisterPointer(move));
    EXPECT_FALSE(pointers.UnregisterPointer(move));
    pointers.Update();
    EXPECT_EQ(window.GetCursor(), CursorHandle::None);
    EXPECT_EQ(pointers.GetPointer(), none);
}

TEST_F(MousePointer, TheSoftwarePointerIsDrawnWithItsHotSpotOnTheMouse) {
    pointers.SelectEntry(&RegisterTiny(), true);
    pointers.SetMousePos({30, 40});
    // In hardware mode the system shows the cursor, so nothing is drawn here.
    pointers.Draw(nullptr);
    EXPECT_THAT(renderer.Draws(), IsEmpty());

    pointers.SetHardwareCursor(false);
    renderer.SetOrigin({5, 5});
    pointers.Draw(nullptr);
    ASSERT_EQ(renderer.Draws().size(), 1u);
    // The hot spot (0, 1) is taken from the mouse position: top 40 - 1 = 39, and the picture is 1
    // by 2. The origin of (5, 5) is not added.
    EXPECT_EQ(renderer.Draws()[0].rect, TRect2D(30, 39, 31, 41));
}

TEST_F(MousePointer, TheSoftwarePointerIsHeldInsideTheDesktop) {
    const TPoint2D deskTop(800, 600);
    const platform::Point outside{-5, 700};
    // A plain pointer to a local variable, cleared at the end so that later tests do not read a
    // dead object.
    g_toolkit.pDeskTopSize = &deskTop;
    window.SetPointerPosition(outside);
    EXPECT_EQ(pointers.GetMousePos(), TPoint2D(-5, 700));

    pointers.SetSoftwareCursor(true);
    GetToolkitStartupInfo()->bMoveSystemCursor = false;
    // Without leave to move the system cursor, even the software pointer reports the raw position.
    EXPECT_EQ(pointers.GetMousePos(), TPoint2D(-5, 700));

    GetToolkitStartupInfo()->bMoveSystemCursor = true;
    window.foreground = false;
    // The position is held to 0 and 600 - 1 = 599. In the background only the reported value is
    // held; the system's pointer moves only when the window is in front.
    EXPECT_EQ(pointers.GetMousePos(), TPoint2D(0, 599));
    EXPECT_EQ(window.GetPointerPosition(), outside);
    window.foreground = true;
    pointers.GetMousePos();
    EXPECT_EQ(window.GetPointerPosition(), (platform::Point{0, 599}));
    g_toolkit.pDeskTopSize = nullptr;
}

TEST_F(MousePointer, TheSimplePointerDrawsASharedImageOrACursorInABox) {
    CreateSystemImages(&renderer);
    CSharedImagePointer pointer;
    pointer.SetPos({100, 50});
    pointer.SetImage(4097);
    // An unknown id reports an error and keeps the image set before, which is the one drawn below.
    pointer.SetImage(5);
    pointer.Draw(renderer);
    pointer.Show();
    pointer.Draw(renderer);
    pointer.SetCursor(RegisterTiny().cursor);
    pointer.Draw(renderer);

    ASSERT_EQ(renderer.Draws().size(), 2u);
    EXPECT_EQ(renderer.Draws()[0].image, "textures/GUI/sys_bt_close");
    // The image fills a box of 64 by 64 centred on the position: 100 - 32 = 68 to 100 + 32 = 132.
    EXPECT_EQ(renderer.Draws()[0].rect, TRect2D(68, 18, 132, 82));
    EXPECT_EQ(renderer.Draws()[1].image, "cursors/tmp");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("(Quib) failure to set mouse pointer, invalid shared GUI image hendle passed."));
}

}  // namespace
