#pragma once

#include <string_view>

/// What a control shows until its script gives it a text.
inline constexpr std::u16string_view kUnsetCaption = u"<UNINITIALIZED_TEXT>";

/// The interface's text for `caption` if that is a key of the book, otherwise `caption` itself.
const char16_t* LocaliseCaption(const char16_t* caption);
