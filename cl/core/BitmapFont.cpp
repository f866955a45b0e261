/*
 * Loads a font's texture and glyph table from its file, and finds the glyph for a character. Load
 * checks the header first, which decides between the two kinds of body, and then reads the texture
 * and the glyphs. Problems on the way are gathered as flags in the state and do not throw, so a
 * damaged font can still be asked for glyphs and gives empty ones where data is missing.
 * ReadScript is the other way in, and ends in the same Load.
 */
#include "cl/core/BitmapFont.h"

#include <algorithm>

#include "base/DataName.h"
#include "base/Format.h"
#include "base/JoinIfFits.h"
#include "cl/core/FontFile.h"
#include "cl/core/Script.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/Print.h"
#include "platform/CodePage.h"

namespace {

constexpr std::string_view kWideMagic = "!!QXUniFont";
constexpr std::string_view kTextureFolder = "font\\";
constexpr std::string_view kBadBody = "TRANSKELD: Font '%s' body is bad";

constexpr uint32_t kWideVersion = 1;
constexpr int32_t kAsciiCount = 128;
constexpr int32_t kAsciiTableSize = kAsciiCount * sizeof(GlyphRect);
// This is the packed size in the file, 2 + 16 = 18 bytes. A WideGlyph in memory is larger because
// of its padding, so its sizeof cannot be used here.
constexpr uint32_t kWideRecordSize = sizeof(char16_t) + sizeof(GlyphRect);

// Glyphs are read from the file straight into memory, so the struct must keep exactly this size.
static_assert(sizeof(GlyphRect) == 16);

}  // namespace

Flags<FontFault> CBitmapFont::Load(const char* name) {
    state.Set(FontFault::NotLoaded);
    fileName = name;

    EngineFile file(JoinIfFits(name, kFontExtension).c_str());
    if (!file.IsOpen()) {
        Fail(FontFault::NoFile, "TRANSKELD: Cant load font '%s'", name);
        return state;
    }

    FontHeader header;
    // The result of the read matters: a fresh FontHeader already holds the 8-bit magic, so an
    // empty file could otherwise pass for an 8-bit font.
    const bool is8Bit = file.Read(&header, sizeof header) && FieldText(header.magic) == k8BitFontMagic;
    if (!is8Bit && FieldText(header.magic) != kWideMagic) {
        Fail(FontFault::BadHeader, "TRANSKELD: Font '%s' header is bad", name);
        return state;
    }

    m_is8Bit = is8Bit;
    m_baseScale = header.baseScale;
    LoadTexture(FieldText(header.textureName), name);
    if (!m_is8Bit) {
        ReadWideBody(file, name);
    } else if (!file.Read(m_glyphs, sizeof m_glyphs)) {
        Fail(FontFault::ShortBody, kBadBody, name);
    }
    // Reached with a missing texture or a short body too. Those faults stay in the state beside
    // the cleared flag, while a missing file or a bad header returns earlier and leaves NotLoaded
    // set.
    state.Clear(FontFault::NotLoaded);
    return state;
}

void CBitmapFont::Fail(FontFault fault, std::string_view format, const char* name) {
    char message[256];
    // The message is built first and shown through "%s", so a percent sign in a font's name is not
    // read as a format.
    FormatTo(message, format, name);
    gm->ErrorBox(BoxStyle::Error, "%s", message);
    state.Set(fault);
}

void CBitmapFont::LoadTexture(std::string_view textureName, const char* name) {
    const XString path = JoinIfFits(kTextureFolder, textureName);
    // The font's file is data, and so is the name of its picture.
    if (IsNameInsideGame(path.View())) {
        gm->pFileSystem->Touch(path.c_str());
        texture = gm->pRenderer->LoadTexture(path.c_str());
    } else {
        PrintError("%s", DescribeNameOutsideGame(path.View(), JoinIfFits(name, kFontExtension).View(), 0));
        // A refused name ends in the same fault as a picture that the renderer could not load.
        texture = kNoHandle;
    }
    if (texture == kNoHandle) Fail(FontFault::NoTexture, "TRANSKELD: Cant load font '%s' texture", name);
}

void CBitmapFont::ReadWideBody(EngineFile& file, const char* name) {
    // A file that ends before its version keeps the version that it must have, and what is missing is reported as a
    // short body by the reads that follow.
    uint32_t version = kWideVersion;
    file.ReadUpTo(&version, sizeof version);
    if (version != kWideVersion) {
        Fail(FontFault::BadHeader, "TRANSKELD: Font '%s' has unknown version", name);
        return;
    }
    if (!file.Read(m_glyphs, kAsciiTableSize)) Fail(FontFault::ShortBody, kBadBody, name);
    if (!ReadWideGlyphs(file)) {
        // Records that were not read hold code 0, which would break the ascending order that the
        // search needs.
        m_wideGlyphs.clear();
        Fail(FontFault::ShortBody, kBadBody, name);
    }
}

bool CBitmapFont::ReadWideGlyphs(EngineFile& file) {
    uint32_t count = 0;
    file.ReadUpTo(&count, sizeof count);
    // The count is checked before memory is taken for it, and in 64 bits: 300,000,000 records
    // would need 5,400,000,000 bytes, which 32 bits cannot hold. The bound is the whole file's
    // size, so the reads below still have to catch a smaller shortage.
    if (int64_t{count} * kWideRecordSize > file.Size()) return false;

    m_wideGlyphs.resize(count);
    // The records are packed in the file, so each is read field by field.
    return std::ranges::all_of(m_wideGlyphs, [&file](WideGlyph& glyph) {
        return file.Read(&glyph.code, sizeof glyph.code) && file.Read(&glyph.rect, sizeof glyph.rect);
    });
}

void CBitmapFont::ReadScript(CScript& script, std::string_view scriptFile) {
    int fileLine = 0;
    while (!script.AtEnd()) {
        const XString token = script.GetTokenStr();
        if (token == "}") break;
        if (token == "file") {
            // Noted before the name is read, so that a refusal names the line of the keyword.
            fileLine = script.Line() + 1;
            fileName = script.ReadQuoted();
        }
        if (token == "scale") scriptScale = script.ReadFloat();
    }
    if (!IsNameInsideGame(fileName.View())) {
        PrintError("%s", DescribeNameOutsideGame(fileName.View(), scriptFile, fileLine));
        fileName.Clear();
        return;
    }
    // Loading waits for the end of the block, so "file" and "scale" may come in either order.
    Load(fileName.c_str());
}

GlyphRect CBitmapFont::GetGlyph(char16_t character) const {
    if (character < kAsciiCount) return m_glyphs[character];
    // Without the cast, a byte such as 0xE9 would index at -23 instead of 233 where char is
    // signed.
    if (m_is8Bit) return m_glyphs[static_cast<unsigned char>(platform::ToAnsiChar(character))];

    return FindWideGlyph(character);
}

// Sought by halving: of records that repeat a code, the one found is the first that the halving reaches.
GlyphRect CBitmapFont::FindWideGlyph(char16_t code) const {
    // A match, if there is one, lies within the `left` records from `base`. With 5 records the
    // middle is index 2; if its code is too small, base becomes 3 and left becomes 2. The records
    // must ascend by code.
    size_t base = 0;
    size_t left = m_wideGlyphs.size();
    while (left > 0) {
        const size_t half = left / 2;
        const WideGlyph& middle = m_wideGlyphs[base + half];
        if (middle.code == code) return middle.rect;
        if (middle.code < code) {
            base += half + 1;
            left -= half + 1;
        } else {
            left = half;
        }
    }
    return {};
}
