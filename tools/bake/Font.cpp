#include "tools/bake/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/CodePage.h"
#include "tools/bake/Bytes.h"
#include "tools/bake/Encode.h"
#include "tools/bake/Surface.h"

namespace bake {
namespace {

constexpr int kGap = 4;  // texels between cells, so that filtering never reaches a neighbour
constexpr char16_t kAsciiCount = 128;
constexpr char16_t kDelete = 0x7f;

struct Description {
    std::string face;
    int size = 0;
    int height = 0;
    float density = 1.0f;
    int step = 1;
    bool wide = false;
    Pixel clear = {255, 255, 255, 0};  ///< Empty texels have the colour of the ink, so that filtering leaves no fringe.
    /// Unless 0, every character shows as this one, but for those kept: a field for a password.
    char16_t mask = 0;
    std::u16string kept;

    /// The character whose picture stands for this one.
    char16_t Shown(char16_t character) const {
        const bool isMasked = mask != 0 && character >= u' ' && kept.find(character) == std::u16string::npos;
        return isMasked ? mask : character;
    }
};

/// A character given by its hexadecimal code, such as 2022 for the bullet.
char16_t CodePoint(const std::string& value) {
    constexpr int kHexadecimal = 16;
    const int code = std::stoi(value, nullptr, kHexadecimal);
    if (code < ' ' || code > 0xffff) throw std::runtime_error("no character '" + value + "'");
    return static_cast<char16_t>(code);
}

/// A character's picture and its place in the atlas. The cell's width is the character's advance.
struct Cell {
    Bitmap picture;
    int x = 0;
    int y = 0;
};

using Cells = std::map<char16_t, Cell>;

Description ReadDescription(const std::string& text) {
    Description font;
    std::istringstream words(text);
    for (std::string key, value; words >> key && std::getline(words >> std::ws, value);) {
        if (key == "face") {
            font.face = value;
        } else if (key == "size") {
            font.size = std::stoi(value);
        } else if (key == "height") {
            font.height = std::stoi(value);
        } else if (key == "density") {
            font.density = std::stof(value);
        } else if (key == "step") {
            font.step = std::stoi(value);
        } else if (key == "kind") {
            font.wide = value == "wide";
        } else if (key == "ink") {
            if (value == "black") font.clear = {};
        } else if (key == "mask") {
            font.mask = CodePoint(value);
        } else if (key == "keep") {
            font.kept += CodePoint(value);
        } else if (key != "#") {
            throw std::runtime_error("unknown key '" + key + "'");
        }
    }
    if (font.size <= 0 || font.height <= 0 || font.density <= 0.0f || font.step <= 0) {
        throw std::runtime_error("size, height, density and step must be above 0");
    }
    return font;
}

char16_t CharacterOfByte(int byte) {
    return platform::ToWideChar(static_cast<char>(byte));
}

std::u16string Characters(const Description& font) {
    std::u16string characters;
    for (int byte = ' '; byte < 256; ++byte) characters += CharacterOfByte(byte);
    if (font.wide) {
        for (char16_t latin = u'¡'; latin <= u'ÿ'; ++latin) characters += latin;
    }
    return characters;
}

/// Ink that would stick out of the advance widens the cell, because a quad can show nothing outside it.
Bitmap DrawCell(TTF_Font* face, const Description& font, char16_t character) {
    const Bitmap glyph = TakeSurface(TTF_RenderGlyph_Blended(face, character, {255, 255, 255, 255}));
    int advance = 0;
    TTF_GlyphMetrics(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
    const int needed = TTF_FontFaceIsFixedWidth(face) ? advance : std::max(advance, glyph.width);

    Bitmap cell((needed + font.step - 1) / font.step * font.step, font.height, font.clear);
    const int left = (cell.width - glyph.width) / 2;
    int top = (cell.height - TTF_FontHeight(face) + 1) / 2;
    // In a tight line the underscore would fall out of its cell altogether.
    if (character == u'_') top = std::min(top, cell.height - glyph.height);
    for (int y = std::max(0, top); y < std::min(cell.height, top + glyph.height); ++y) {
        for (int x = std::max(0, left); x < std::min(cell.width, left + glyph.width); ++x) {
            cell.At(x, y).alpha = glyph.At(x - left, y - top).alpha;
        }
    }
    return cell;
}

Cells DrawCells(const Description& font, const std::string& faceFolder) {
    const std::string path = faceFolder + "/" + font.face + ".ttf";
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face(TTF_OpenFont(path.c_str(), font.size),
                                                                   TTF_CloseFont);
    if (!face) throw std::runtime_error(TTF_GetError());

    Cells cells;
    for (const char16_t character : Characters(font)) {
        const bool isControl = character >= kDelete && character < u'\u00a0';
        const bool isSoftHyphen = character == u'\u00ad';
        const bool isMasked = font.Shown(character) != character;
        if (isControl || isSoftHyphen || isMasked || !TTF_GlyphIsProvided(face.get(), character)) continue;
        cells.emplace(character, Cell{DrawCell(face.get(), font, character)});
    }
    // The toolkit takes the line height from the character that breaks the line.
    for (const char16_t lineBreak : {u'\n', u'\r'}) cells.emplace(lineBreak, Cell{Bitmap(0, font.height)});
    return cells;
}

/// Lays the cells out in rows. Both sides of the atlas are powers of two, which keeps texture coordinates exact.
Bitmap Pack(Cells& cells, const Description& font) {
    const int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(font.height * 14)));
    const int rowHeight = (font.height + 2 * kGap - 1) / kGap * kGap;
    int x = kGap;
    int y = kGap;
    for (auto& [character, cell] : cells) {
        if (x + cell.picture.width + kGap > width) {
            x = kGap;
            y += rowHeight;
        }
        cell.x = x;
        cell.y = y;
        x += cell.picture.width + kGap;
    }

    Bitmap atlas(width, static_cast<int>(std::bit_ceil(static_cast<unsigned>(y + rowHeight))), font.clear);
    for (const auto& [character, cell] : cells) {
        for (int row = 0; row < cell.picture.height; ++row) {
            std::copy_n(cell.picture.pixels.begin() + row * cell.picture.width, cell.picture.width,
                        &atlas.At(cell.x, cell.y + row));
        }
    }
    return atlas;
}

/// The size of the atlas in screen units, rounded up: the client truncates advances, and 5.9999 would become 5.
float InUnits(int texels, float density) {
    constexpr double kPrecision = 1024.0;
    return static_cast<float>(std::ceil(texels * kPrecision / density) / kPrecision);
}

std::string EncodeTable(const std::string& name, const Description& font, const Cells& cells, const Bitmap& atlas) {
    Bytes file;
    const auto putRectangle = [&](char16_t character) {
        const auto found = cells.find(font.Shown(character));
        if (found == cells.end()) {
            file.Zeros(4 * sizeof(float));
            return;
        }
        const Cell& cell = found->second;
        const auto width = static_cast<float>(atlas.width);
        const auto height = static_cast<float>(atlas.height);
        file.Float(cell.x / width).Float(cell.y / height);
        file.Float((cell.x + cell.picture.width) / width).Float((cell.y + cell.picture.height) / height);
    };

    file.Text(font.wide ? "!!QXUniFont" : "!!DornaFont", 12);
    file.Float(InUnits(atlas.width, font.density)).Float(InUnits(atlas.height, font.density)).Text(name, 256);
    if (!font.wide) {
        for (int byte = 0; byte < 256; ++byte) putRectangle(CharacterOfByte(byte));
        return file.Take();
    }

    constexpr uint32_t kVersion = 1;
    file.U32(kVersion);
    for (char16_t character = 0; character < kAsciiCount; ++character) putRectangle(character);
    file.U32(std::distance(cells.lower_bound(kAsciiCount), cells.end()));
    for (auto cell = cells.lower_bound(kAsciiCount); cell != cells.end(); ++cell) {
        file.U16(cell->first);
        putRectangle(cell->first);
    }
    return file.Take();
}

}  // namespace

BakedFont BakeFont(const std::string& name, const std::string& description, const std::string& faceFolder) {
    const Description font = ReadDescription(description);
    Cells cells = DrawCells(font, faceFolder);
    const Bitmap atlas = Pack(cells, font);
    return {.table = EncodeTable(name, font, cells, atlas), .atlas = EncodeTga(atlas)};
}

}  // namespace bake
