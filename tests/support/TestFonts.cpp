/*
 * Builds font files whose glyphs carry their own character code as a texture coordinate, and uses
 * that to turn drawn quads back into text. The Write functions put such fonts where the code under
 * test loads them, and ReadTexts later recovers the wording, position and colour of each run from
 * the quads. Both halves depend on AppendGlyph's layout and on texture names that end in "glyphs",
 * so they must change together.
 */
#include "tests/support/TestFonts.h"

#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "tests/support/EngineRig.h"

namespace {

// Copies the value's memory as it stands, so T must be trivially copyable and the bytes follow the
// machine's own order.
template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendGlyph(std::string& bytes, int code) {
    // The code is the first edge and the code plus one the third: 'A' gives 65, 0, 66, 1.
    for (const int edge : {code, 0, code + 1, 1}) Append(bytes, static_cast<float>(edge));
}

std::string Header(std::string_view magic, std::string_view textureName, XVec2 glyphSize = kTestGlyphSize) {
    std::string bytes(magic);
    bytes += '\0';
    Append(bytes, glyphSize);
    bytes += textureName;
    // Pads with zeros, which also terminate the name, so the glyph data starts at byte 276
    // whatever the name's length.
    bytes.resize(276);
    return bytes;
}

}  // namespace

std::string TestFontBytes(std::string_view textureName, XVec2 glyphSize) {
    std::string bytes = Header("!!DornaFont", textureName, glyphSize);
    for (int code = 0; code < 256; ++code) AppendGlyph(bytes, code);
    return bytes;
}

std::string WideTestFontBytes(std::u16string_view codes) {
    std::string bytes = Header("!!QXUniFont", "glyphs");
    Append(bytes, uint32_t{1});
    for (int code = 0; code < 128; ++code) AppendGlyph(bytes, code);
    Append(bytes, static_cast<uint32_t>(codes.size()));
    for (const char16_t code : codes) {
        // The code and its glyph are appended without padding, 2 bytes and then 16, so an entry
        // takes 18.
        Append(bytes, code);
        AppendGlyph(bytes, code);
    }
    return bytes;
}

void WriteTestFont(std::string_view name) {
    EngineRig::WriteFile(Format("%s.jfn", name), TestFontBytes());
}

void WriteSystemFonts() {
    for (const char* name : {"font/sys", "font/sysprop", "font/jbfsmf", "font/consolea"}) WriteTestFont(name);
    // This texture's name does not end in "glyphs", so ReadTexts passes over what is drawn with
    // it.
    EngineRig::WriteFile("font/consoleb.jfn", TestFontBytes("shadow"));
}

void WriteCreditsFiles() {
    for (const char* name : {"font/credits", "font/dsmonst"}) WriteTestFont(name);
    EngineRig::WriteFile("scripts/fxmsgs.book",
                         "start_credits { -1 } finish_credits { 1 1 1 1 -1 } cutscenes { -1 }\n");
}

std::ostream& operator<<(std::ostream& out, const DrawnText& drawn) {
    return out << va("'%s' at %g, %g in %08x", drawn.text, drawn.position.x, drawn.position.y, drawn.color);
}

std::vector<DrawnText> ReadTexts(std::span<const host::DrawnQuad> quads, IEngineRenderer& renderer) {
    constexpr float kTolerance = 0.5f;
    std::vector<DrawnText> texts;
    float pen = 0.0f;
    for (const host::DrawnQuad& quad : quads) {
        // A skipped quad leaves the pen alone, so one drawn between two letters does not split
        // their text.
        if (!ViewOf(renderer.GetTextureName(quad.texture)).ends_with("glyphs")) continue;

        // A quad continues the run when colour and top match exactly and it starts within half a
        // unit of the last right edge: after an edge at 18, one at 18.3 continues and one at 19
        // begins a new text.
        const bool follows = !texts.empty() && texts.back().color == quad.color &&
                             texts.back().position.y == quad.Top() && std::abs(quad.Left() - pen) < kTolerance;
        if (!follows) texts.push_back({"", {quad.Left(), quad.Top()}, quad.color});
        // The window's left edge is the character code, so 65 becomes 'A'. The cast to char keeps
        // only the low eight bits, so wide codes above 255 do not survive.
        texts.back().text += static_cast<char>(Truncate(quad.window.left));
        pen = quad.Right();
    }
    return texts;
}

std::vector<std::string> Wording(std::span<const DrawnText> texts) {
    std::vector<std::string> wording;
    for (const DrawnText& drawn : texts) wording.push_back(drawn.text);
    return wording;
}
