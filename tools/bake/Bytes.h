#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// Builds a binary file field by field, little-endian.
class Bytes {
public:
    Bytes& U8(unsigned value) {
        m_data.push_back(static_cast<char>(value));
        return *this;
    }
    Bytes& U16(unsigned value) { return U8(value).U8(value >> 8); }
    Bytes& U32(uint32_t value) { return U16(value).U16(value >> 16); }
    Bytes& Float(float value) { return U32(std::bit_cast<uint32_t>(value)); }
    Bytes& Zeros(size_t count) {
        m_data.append(count, '\0');
        return *this;
    }

    /// A terminated text in a field of `size` bytes.
    Bytes& Text(std::string_view text, size_t size) {
        text = text.substr(0, size - 1);
        m_data += text;
        return Zeros(size - text.size());
    }

    std::string Take() { return std::move(m_data); }

private:
    std::string m_data;
};

}  // namespace bake
