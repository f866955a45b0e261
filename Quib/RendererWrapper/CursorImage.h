#pragma once

#include <string>
#include <string_view>

#include "platform/Cursor.h"

class CImage;

/// The picture as a 32-bit BMP file in which black is transparent and every other colour opaque.
std::string EncodeCursorBmp(const platform::CursorPicture& picture);

enum class ExistingBmp { Keep, Replace };

/// Makes `image` show the cursor. Renderers load pictures only by name, so it goes through the file "cursors/STEM.bmp".
/// A cursor that has no picture, or whose file cannot be written, shows as the system's arrow.
void LoadCursorImage(CImage& image, const platform::Cursor& cursor, std::string_view stem, ExistingBmp existing);
