#include "cl/Quib/SpecificFiles/QXFont.h"

#include <algorithm>
#include <string>

#include "base/DataName.h"
#include "base/Math.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "cl/Quib/SpecificFiles/QXImage.h"
#include "cl/core/FontFile.h"
#include "engine/Draw.h"
#include "engine/EngineFile.h"
#include "engine/Print.h"

namespace {

constexpr size_t kGlyphCount = 256;
constexpr const char* kSeparators = "\\/";

/// Where the last part of a path begins.
size_t NameStart(std::string_view path) {
    return path.find_last_of(kSeparators) + 1;
}

std::string WithExtension(std::string path) {
    if (path.find('.', NameStart(path)) == std::string::npos) path += kFontExtension;
    return path;
}

bool IsUsable(const FontHeader& header) {
    return FieldText(header.magic) == k8BitFontMagic &&
           FieldText(header.textureName).size() < sizeof header.textureName;
}

/// A folder with a dot in its name keeps the extension on. A font named without a folder finds its atlas beside it:
/// taking its whole name for the folder would look for the atlas in a folder named after the font file itself.
std::string AtlasPath(std::string_view fontPath, std::string_view textureName) {
    std::string path(fontPath.substr(0, std::max<size_t>(NameStart(fontPath), 1) - 1));
    if (NameStart(path) != path.size()) path += '\\';
    path += textureName;
    const size_t dot = path.find('.');
    return dot >= NameStart(path) ? path.substr(0, dot) : path;
}

std::string_view FaceName(std::string_view atlasPath) {
    const size_t start = NameStart(atlasPath);
    const size_t dot = atlasPath.rfind('.');
    return dot < start ? std::string_view() : atlasPath.substr(start, dot - start);
}

}  // namespace

int CQXFont::Load() {
    m_name.Clear();
    const std::string path = WithExtension(m_fileName.c_str());
    EngineFile file(path.c_str());
    if (!file.IsOpen()) return -1;
    m_header = {};
    std::ranges::fill(m_header.magic, '\0');
    if (!file.Read(&m_header, sizeof m_header) || !IsUsable(m_header)) return -1;

    // A face gets its table, all zero, before the body is read, and keeps it when the body is short. A face that has
    // one keeps its storage.
    m_glyphs.resize(kGlyphCount);
    m_firstCode = 0;
    TextureWindow glyphs[kGlyphCount];
    if (!file.Read(glyphs, sizeof glyphs)) return -1;
    std::ranges::transform(glyphs, m_glyphs.begin(), [](const TextureWindow& glyph) {
        return TTexRect{glyph.top, glyph.left, glyph.bottom, glyph.right};
    });

    // The font's file is data, and so is the name of its atlas, which must not lead out of the font's folder.
    const std::string_view textureName = FieldText(m_header.textureName);
    const std::string atlasPath = AtlasPath(path, textureName);
    if (!IsNameInsideGame(textureName)) {
        PrintError("%s", DescribeNameOutsideGame(atlasPath, path, 0));
        return -1;
    }
    m_texture = MakeTagged<CQXImage>(MemoryTag::Default);
    m_texture->SetFileName(atlasPath.c_str());
    m_texture->size = {Truncate(m_header.baseScale.x), Truncate(m_header.baseScale.y)};
    m_name = FaceName(atlasPath);
    return 0;
}
