#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/TexRect.h"
#include "base/SmartStr.h"

/// In pixels.
struct TCharSize {
    constexpr bool operator==(const TCharSize&) const = default;

    float width = 0.0f;
    float height = 0.0f;
};

/// A character's place in a glyph table. `char` is signed, and the Cyrillic letters lie above 127.
constexpr int GlyphCode(char c) {
    return static_cast<unsigned char>(c);
}

/// What a face draws for a character.
struct TGlyph {
    TTexRect source;
    TCharSize size;   ///< in pixels, at scale 1
    TPoint2D pixels;  ///< the size cut to whole pixels
};

/// A font face: one texture and a rectangle in it for each character code. The application's subclass reads the file.
class CBaseFont {
public:
    CBaseFont();
    virtual ~CBaseFont();

    /// A null name loads the last file again. Returns the result of `Load`.
    int LoadFromFile(const char* fileName);

    const char* GetName() const { return m_name.c_str(); }
    /// Changes whenever a face is loaded or destroyed, so that what was measured in a face can tell that it still
    /// holds.
    static uint32_t GetRevision() { return s_revision; }
    /// Only the face sets the image's size, which the characters' sizes come from.
    const CImage* GetImage(int /*code*/) const { return m_texture.get(); }
    bool HasImage() const;
    // Asked for each character that is measured or drawn.

    /// An empty rectangle and a zero size for a code outside the table.
    const TTexRect& GetGlyph(int code) const {
        const int64_t index = int64_t{code} - m_firstCode;
        return index >= 0 && index < std::ssize(m_glyphs) ? m_glyphs[static_cast<size_t>(index)] : kNoGlyph;
    }
    TCharSize GetCharSize(int code) const {
        // A face whose picture could not be made may keep its glyph table, but has no size to measure it by.
        if (!m_texture) return {};
        return code >= 0 && code < kCharCodes ? m_chars[static_cast<size_t>(code)].size : SizeOf(GetGlyph(code));
    }
    /// The same for a character, without a search: as it was when the face was loaded, with no sizes without an image.
    const TGlyph& GetCharGlyph(char c) const { return m_chars[static_cast<size_t>(GlyphCode(c))]; }
    /// Whether the sizes of this many characters may be added up as integers: each is a whole number, and their sums
    /// stay where a float holds every whole number, so that each float sum is exactly the integer one.
    bool AddsUpInWholePixels(size_t characters) const { return characters <= m_wholeSumLength; }

protected:
    /// Reads `m_fileName` and fills the other members: 0 or -1.
    virtual int Load();
    /// Drops the texture; -1.
    virtual int Unload();

    std::unique_ptr<CImage> m_texture;  ///< its `size` is the texture's size in pixels
    TSmartStr m_name;
    TSmartStr m_fileName;
    std::vector<TTexRect> m_glyphs;
    int m_firstCode = 0;

private:
    static constexpr int kCharCodes = 256;
    static constexpr TTexRect kNoGlyph{};
    static constinit inline uint32_t s_revision = 0;

    TCharSize SizeOf(const TTexRect& glyph) const {
        return {static_cast<float>(m_texture->size.x) * (glyph.right - glyph.left),
                static_cast<float>(m_texture->size.y) * (glyph.bottom - glyph.top)};
    }
    void FillCharTable();

    /// Every character is measured and drawn through this, so it is a table by code rather than a search.
    std::array<TGlyph, kCharCodes> m_chars{};
    /// The longest text whose sizes `AddsUpInWholePixels`; made with the table.
    size_t m_wholeSumLength = SIZE_MAX;
};
