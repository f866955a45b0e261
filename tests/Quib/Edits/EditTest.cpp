/*
 * Feeds keys and clicks to one focused edit and compares its text, caret, selection, clipboard and
 * recorded draws with what is expected. The stock face has cells of 8 by 12 pixels, so the
 * expected places are plain multiples of these, counted from the text corner. Two tests swap in a
 * face of their own through the toolkit's face factory, to get characters without a glyph or sizes
 * that change on reloading. The drawing tests run a frame and then read back what the renderer
 * recorded.
 */
#include "Quib/Controls/Edit.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Quib/GUIShared/Clipboard.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/FontList.h"
#include "tests/support/ToolkitDesktop.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr TButtonMask kShift = Button::Shift | Button::LeftShift;
constexpr TButtonMask kCtrl = Button::Ctrl | Button::LeftCtrl;

struct Stroke {
    uint32_t key;
    TButtonMask modifiers = {};
};

/// A face like those of the game, which has no glyphs below the space: a line end measures 0 x 0.
class PrintableOnlyFace : public CBaseFont {
    static constexpr int kCodes = 256 - ' ';

    int Load() override {
        m_name = "printable";
        m_texture = std::make_unique<NamedImage>();
        m_texture->size = {FixedWidthFace::kWidth * kCodes, FixedWidthFace::kHeight};
        m_firstCode = ' ';
        // Load may run again on the same face, and without this the new glyphs would be added
        // behind the old ones.
        m_glyphs.clear();
        constexpr float kSpan = 1.0f / kCodes;
        for (int code = 0; code < kCodes; ++code) {
            // The cells lie in one row, and their edges are fractions of its width: 'a' is code
            // 97, thus cell 65, and runs from 65/224 to 66/224.
            const float left = static_cast<float>(code) * kSpan;
            m_glyphs.push_back({.left = left, .bottom = 1.0f, .right = left + kSpan});
        }
        return 0;
    }
};

class EditTest : public DeskTopTest {
protected:
    // The edit stands at (100, 100) and its text begins two pixels further in. Of its width of 84
    // that leaves 80 pixels, or ten characters of 8.
    static constexpr TPoint2D kTextCorner{102, 102};

    EditTest() { edit->SetFocus(true); }

    void Reset(const char* text, int caret) {
        edit->text.text = text;
        // Assigning the flags as a whole undoes what an earlier row of a table switched on, such
        // as overwriting by the Insert key.
        edit->edit_flags = EditFlag::allow_carret;
        edit->SetCaret({}, caret);
    }
    std::string Text() const { return edit->text.text.c_str(); }
    static std::string ClipboardText() {
        TSmartStr text;
        g_toolkit.pClipboard->GetText(text);
        return text.c_str();
    }

    CEdit* edit = Add<CEdit>({100, 100}, {84, 20});  // shows ten characters
};

TEST_F(EditTest, EditsByKeys) {
    const Stroke selectLeft{kKeyLeft, kShift};
    const Stroke selectRight{kKeyRight, kShift};
    // Each row starts from a fresh Reset. After Insert a typed character replaces the one at the
    // caret, and Backspace puts a space in place of the character it passes, so "abc" becomes "ab
    // ". Home and End stop at the ends of the line, before its "\r\n": from caret 5 in
    // "ab\r\ncd\r\nef" they go to 4 and, once '<' is in, to 7. The last row sends a sign-extended
    // byte, of which only 0xe0 reaches the text.
    const struct {
        const char* before;
        int caretBefore;
        std::vector<Stroke> strokes;
        const char* after;
        int caret;
    } cases[] = {
        {"", 0, {{'a'}, {'b'}, {kKeyLeft}, {'x'}}, "axb", 2},
        {"", 0, {{kKeyInsert}, {'a'}, {'b'}, {kKeyLeft}, {'x'}}, "ax", 2},
        {"abc", 3, {{kKeyInsert}, {kKeyDelete}, {kKeyBackspace}}, "ab ", 2},
        {"abc", 1, {{kKeyDelete}, {kKeyBackspace}, {kKeyBackspace}, {kKeyLeft}}, "c", 0},
        {"abcdef", 6, {selectLeft, selectLeft, {'X', kShift}}, "abcdX", 5},
        {"abcdef", 1, {selectRight, selectRight, {'x'}}, "axdef", 2},
        {"abcdef", 6, {selectLeft, selectLeft, {kKeyCtrlC, kCtrl}, {kKeyHome}, {kKeyCtrlV, kCtrl}}, "efabcdef", 2},
        {"abc", 0, {selectRight, {kKeyCtrlX, kCtrl}, {kKeyEnd}, {kKeyInsert, kShift}}, "bca", 3},
        {"abc", 1, {{kKeyCtrlA, kCtrl}, {kKeyDelete, kShift}, {kKeyCtrlV, kCtrl}, {kKeyCtrlV, kCtrl}}, "abcabc", 6},
        {"abc", 1, {{'x', kCtrl}, {'x', Button::Alt}, {kKeyDelete, kCtrl}}, "abc", 1},
        {"ab\r\ncd\r\nef", 5, {{kKeyHome}, {'<'}, {kKeyEnd}, {'>'}}, "ab\r\n<cd>\r\nef", 8},
        {"a\nb\nc", 2, {{kKeyHome, kCtrl}, {'<'}, {kKeyEnd, kCtrl}, {kKeyRight}, {kKeyTab}}, "<a\nb\nc\t", 7},
        {"", 0, {{0xffffffe0}}, "\xe0", 1},
    };
    for (const auto& row : cases) {
        Reset(row.before, row.caretBefore);
        for (const Stroke& stroke : row.strokes) PressKey(stroke.key, stroke.modifiers);
        EXPECT_EQ(Text(), row.after);
        EXPECT_EQ(edit->GetCaret(), row.caret) << row.after;
    }
}

TEST_F(EditTest, ReadOnlyOnlyCopiesAndGivesBareLineFeedsACarriageReturn) {
    Reset("a\nb\r\nc", 1);
    edit->state_flags.Set(ControlState::read_only);
    PressKey(kKeyCtrlA, kCtrl);
    PressKey(kKeyInsert, kCtrl);
    // Only the copy gets the added carriage return. The "\r\n" that was there is not doubled, and
    // the edit's own text stays as it was.
    EXPECT_EQ(ClipboardText(), "a\r\nb\r\nc");

    const Stroke changes[] = {{'x'},
                              {kKeyBackspace},
                              {kKeyDelete},
                              {kKeyDelete, kShift},
                              {kKeyInsert, kShift},
                              {kKeyCtrlV, kCtrl},
                              {kKeyCtrlX, kCtrl}};
    for (const Stroke& stroke : changes) PressKey(stroke.key, stroke.modifiers);
    EXPECT_EQ(Text(), "a\nb\r\nc");
    // A refused deletion is returned as not handled instead of being swallowed.
    EXPECT_EQ(edit->ProcessKey(kKeyDelete, {}), kNotHandled);

    // A cut is a copy and then a deletion, and only the deletion is refused.
    g_toolkit.pClipboard->SetText(TSmartStr("other"));
    PressKey(kKeyCtrlX, kCtrl);
    EXPECT_EQ(ClipboardText(), "a\r\nb\r\nc");
    EXPECT_EQ(Text(), "a\nb\r\nc");
}

TEST_F(EditTest, SelectionStaysWithinAReplacedText) {
    Reset("abcdef", 6);
    // The second argument is a count, here far beyond the end. The text then shrinks to three
    // characters, so the cut has to limit the range 1 to 101 to "yz".
    edit->SetSelection(1, 100);
    edit->text.text = "xyz";
    PressKey(kKeyCtrlX, kCtrl);
    EXPECT_EQ(ClipboardText(), "yz");
    EXPECT_EQ(Text(), "x");

    // A caret behind a deleted selection stays with its character. Left at its index, it would stand past the end of
    // the shorter text, where the next character would be put.
    Reset("abcdef", 5);
    edit->SetSelection(1, 2);
    // Deleting "bc" leaves "adef" and moves the caret from 5 to 3, still before the 'f'. The 'x'
    // goes in there and the caret ends at 4.
    PressKey('x');
    EXPECT_EQ(Text(), "adexf");
    EXPECT_EQ(edit->GetCaret(), 4);
}

TEST_F(EditTest, EnterCommitsWhileEscapeAndLeavingRevert) {
    std::string calls;
    edit->RegisterExternalHandler(
        EV_VDE_EDITOR_TO_VALUE, [&calls] { calls += 'C'; }, edit);
    edit->RegisterExternalHandler(
        EV_VDE_VALUE_TO_EDITOR, [&calls] { calls += 'R'; }, edit);
    // Enter commits and Escape reverts, but both are still returned as not handled. Down does
    // neither, so the last 'R' comes from the click on another edit, which takes the focus away.
    for (const uint32_t key : {kKeyEnter, kKeyEscape, kKeyDown}) EXPECT_EQ(edit->ProcessKey(key, {}), kNotHandled);
    Click(Add<CEdit>({300, 100}, {84, 20}));
    EXPECT_EQ(calls, "CRR");
}

TEST_F(EditTest, AClickPlacesTheCaretAndADoubleClickSelectsAll) {
    Reset("abcdef", 0);
    // 18 pixels are two characters and a bit, which is the 'c'. The fill is looked up at 44,
    // inside the cell of the 'f' from 40 to 48, to show that the selection reaches the last
    // character.
    DoubleClick(kTextCorner + TPoint2D(18, 5));
    EXPECT_EQ(edit->GetSelectedText(), "abcdef");
    EXPECT_EQ(renderer.FillAt(kTextCorner + TPoint2D(44, 5)), 0x7f0000ffu);

    Click(kTextCorner + TPoint2D(18, 5));
    EXPECT_EQ(edit->GetCaret(), 2);
    EXPECT_EQ(edit->GetSelectedText(), "");
    // The text ends at 48 pixels, and a click behind it leaves the caret where the click before
    // had put it.
    Click(kTextCorner + TPoint2D(70, 5));
    EXPECT_EQ(edit->GetCaret(), 2);
}

// A line end that measures nothing would not take a click on the line's last character, which would then land on the
// next line; a tab that measures nothing would not take one on the character before it, which would put the caret
// after that character.
TEST_F(EditTest, AClickOnTheCharacterBeforeALineEndOrATabPutsTheCaretBeforeItWhereTheyHaveNoGlyph) {
    // Set before the font file is added, so that the face made for it is the one without line end
    // and tab glyphs.
    GetToolkitStartupInfo()->pfnCreateFontFace = [] {
        return std::unique_ptr<CBaseFont>(std::make_unique<PrintableOnlyFace>());
    };
    g_toolkit.pFontList->AddFontFile("font/printable");
    ASSERT_NE(edit->text.font.SetName("printable"), nullptr);
    // These two hold the premise: if either character had a size, the clicks below would pass
    // without touching the case they are meant for.
    ASSERT_EQ(edit->text.font.GetCharPixels('\n'), TPoint2D());
    ASSERT_EQ(edit->text.font.GetCharPixels('\t'), TPoint2D());
    edit->SetSize(84, 40);
    const std::tuple<const char*, TPoint2D, int> kClicks[] = {
        {"ab\ncd", {12, 5}, 1},
        {"ab\ncd", {4, 17}, 3},
        {"ab\ncd", {12, 17}, 4},
        {"a\tb", {4, 5}, 0},
    };
    for (const auto& [text, point, caret] : kClicks) {
        Reset(text, static_cast<int>(std::string_view(text).size()));
        Click(kTextCorner + point);
        EXPECT_EQ(edit->GetCaret(), caret) << text << " " << point.x << ", " << point.y;
    }
}

TEST_F(EditTest, ScrollsToItsBlinkingCaret) {
    Type("0123456789ab");
    const TPoint2D lastPixel = kTextCorner + TPoint2D(79, 5);
    // Twelve characters of 8 pixels and a caret of 2 need 98 pixels where 80 are shown, so the
    // text scrolls by 18. The caret then covers the last two columns, 78 and 79.
    EXPECT_EQ(edit->top_left, TPoint2D(12 * 8 + 2 - 80, 0));
    EXPECT_EQ(renderer.FillAt(lastPixel), 0xffffffffu);
    // Long enough for the caret to have gone into the dark half of its blinking.
    Wait(260);
    EXPECT_NE(renderer.FillAt(lastPixel), 0xffffffffu);
    PressKey(kKeyHome);
    EXPECT_EQ(edit->top_left, TPoint2D());

    // Text that is taken away from the end brings the start back into view.
    PressKey(kKeyEnd);
    for (int count = 0; count < 10; ++count) PressKey(kKeyBackspace);
    EXPECT_EQ(edit->top_left, TPoint2D());
    EXPECT_THAT(renderer.Texts(), Contains(ToolkitText{"01", kTextCorner}));
}

TEST_F(EditTest, ATabIsFourSpacesWide) {
    Reset("a\tb", 3);
    RunFrame(edit);
    EXPECT_THAT(renderer.Texts(),
                ElementsAre(ToolkitText{"a", kTextCorner}, ToolkitText{"b", kTextCorner + TPoint2D(40, 0)}));
    // A tab adds four columns whatever column it starts in: 1 + 4 + 1 = 6. Were it to run up to
    // the next multiple of four, 'b' would be drawn at 32 and not at 40.
    EXPECT_EQ(edit->GetCharPos(), TPoint2D(6, 0));
}

TEST_F(EditTest, AScaledFontSpacesCharactersAndTabsByTheScaledSizes) {
    edit->text.font.font_scale = {1.25f, 1.5f};  // a character of 8 by 12 pixels becomes 10 by 18
    Reset("a\tbc", 4);
    RunFrame(edit);
    // The 'a' takes 10 pixels and the tab four spaces of 10, so "bc" starts at 50.
    EXPECT_THAT(renderer.Texts(),
                ElementsAre(ToolkitText{"a", kTextCorner}, ToolkitText{"bc", kTextCorner + TPoint2D(50, 0)}));
    const std::vector<ToolkitDraw> glyphs = renderer.Draws(ToolkitDraw::Kind::Glyph);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().rect, TRect2D::FromSize(kTextCorner, {10, 18}));
}

TEST_F(EditTest, EachSelectedCharacterIsFilledBehindBeforeItIsDrawn) {
    Reset("a\tbc", 4);
    edit->SetSelection(2, 2);
    RunFrame(edit);
    const std::vector<ToolkitDraw> draws = renderer.Draws();
    const auto isGlyph = [](const ToolkitDraw& draw) { return draw.kind == ToolkitDraw::Kind::Glyph; };
    const auto first = std::ranges::find_if(draws, isGlyph);
    // The base of a reverse iterator points one past the element found, so [first, last) runs from
    // the first glyph through the last one. That keeps out whatever the edit draws before and
    // after its text.
    const auto last = std::ranges::find_if(draws.rbegin(), draws.rend(), isGlyph).base();
    std::vector<std::pair<ToolkitDraw::Kind, TRect2D>> text;
    for (auto draw = first; draw < last; ++draw) text.emplace_back(draw->kind, draw->rect);

    using enum ToolkitDraw::Kind;
    const TRect2D cellOfA = TRect2D::FromSize(kTextCorner, {8, 12});
    const TRect2D cellOfB = TRect2D(cellOfA).AddPoint({40, 0});
    const TRect2D cellOfC = TRect2D(cellOfB).AddPoint({8, 0});
    // The 'a' is not selected and has no fill, and the tab leaves a gap but no glyph. Were all
    // fills drawn first, the fill of 'c' would stand before the glyph of 'b'.
    EXPECT_THAT(text, ElementsAre(std::pair{Glyph, cellOfA}, std::pair{Fill, cellOfB}, std::pair{Glyph, cellOfB},
                                  std::pair{Fill, cellOfC}, std::pair{Glyph, cellOfC}));
}

// What a frame draws of an edit's text is kept for the next frame. It must not outlive any of what it was laid out
// from, whether that changes through a setter or by a write to a field.
TEST_F(EditTest, DrawsWhatANewEditWouldAfterAChangeToWhatItsTextIsLaidOutFrom) {
    g_toolkit.pFontList->AddFontFile("font/other");
    const struct {
        const char* change;
        void (*apply)(CEdit& edit);
    } rows[] = {
        {"characters written in place", [](CEdit& edit) { edit.text.text = "abd"; }},
        {"a longer text", [](CEdit& edit) { edit.text.text = "abcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabc"; }},
        {"the scroll",
         [](CEdit& edit) {
             edit.top_left = {3, 0};
         }},
        {"the face", [](CEdit& edit) { edit.text.font.SetName("other"); }},
        {"the font's scale",
         [](CEdit& edit) {
             edit.text.font.font_scale = {1.25f, 1.5f};
         }},
        {"the font's colour", [](CEdit& edit) { edit.text.font.color = 0xff00ff00; }},
    };
    const auto drawGlyphs = [this](CEdit* edit) {
        RunFrame(edit);
        return renderer.Draws(ToolkitDraw::Kind::Glyph);
    };
    const auto makeEdit = [] {
        auto* made = Make<CEdit>(nullptr, {300, 300}, {84, 20});
        made->text.text = "abc";
        return made;
    };

    for (const auto& [change, apply] : rows) {
        CEdit* drawn = makeEdit();
        // This first frame makes the edit keep its glyphs. Without it there would be nothing
        // outdated to draw after the change.
        const std::vector<ToolkitDraw> before = drawGlyphs(drawn);
        apply(*drawn);
        const std::vector<ToolkitDraw> after = drawGlyphs(drawn);
        DestroyControl(drawn);

        // The new edit gets the change before its first frame, so it cannot have kept anything
        // older. It is made only after the other is destroyed, at the same place and size, which
        // makes the two lists of draws comparable.
        CEdit* fresh = makeEdit();
        apply(*fresh);
        EXPECT_EQ(after, drawGlyphs(fresh)) << change;
        // Guards the row itself: a change that shows nowhere would satisfy the comparison above
        // even with outdated glyphs.
        EXPECT_NE(after, before) << change;
        DestroyControl(fresh);
    }
}

TEST_F(EditTest, DrawsTheSizesOfItsFaceAfterTheFaceIsLoadedAgain) {
    GetToolkitStartupInfo()->pfnCreateFontFace = [] {
        return std::unique_ptr<CBaseFont>(std::make_unique<StretchyFace>());
    };
    g_toolkit.pFontList->AddFontFile("font/stretchy");
    edit->text.text = "abc";
    auto& face = static_cast<StretchyFace&>(*edit->text.font.SetName("stretchy"));
    RunFrame();

    // The same face and image with other sizes: only the faces' revision tells that the kept glyphs no longer hold.
    face.width = 6;
    face.LoadFromFile(nullptr);
    RunFrame();
    std::vector<ToolkitDraw> glyphs = renderer.Draws(ToolkitDraw::Kind::Glyph);
    // This frame draws the whole desktop, so the edit's glyphs are picked out by the corner of
    // their clip rectangle.
    std::erase_if(glyphs, [](const ToolkitDraw& glyph) { return glyph.clip.GetTopLeft() != kTextCorner; });
    ASSERT_THAT(glyphs, testing::SizeIs(3));
    // Both the step from one character to the next and the width of a glyph have to follow the new
    // size.
    EXPECT_EQ(glyphs[1].rect.left - glyphs[0].rect.left, 6);
    EXPECT_EQ(glyphs[2].rect.Width(), 6);
}

}  // namespace
