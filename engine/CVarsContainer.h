#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "engine/CEventVar.h"

/// The arguments of an event or of a command line: up to 16 loosely typed values.
class CVarsContainer {
public:
    static constexpr int kCapacity = 16;

    /// How ToText sets the arguments apart.
    enum class JoinMode {
        Spaces = 0,       ///< a b
        Semicolons = 1,   ///< a; b;
        Parentheses = 2,  ///< (a) (b)
    };

    CVarsContainer() = default;
    /// The items of a line of text, as Parse finds them.
    explicit CVarsContainer(const char* text) { Parse(text); }

    int GetCount() const { return m_nCount; }
    /// An argument that was not given reads as none: the empty text, and zero.
    const CEventVar& operator[](int index) const;
    const CEventVar* begin() const { return m_Args.data(); }
    const CEventVar* end() const { return m_Args.data() + m_nCount; }

    /// Appends an argument; one beyond the sixteenth is dropped.
    void Add(const CEventVar& value);
    /// Drops all arguments and gives their texts back to the string pool.
    void Clear();

    /// Appends the items of a line as texts. Blanks, tabs, line feeds and commas separate items; what stands in
    /// double quotes or in parentheses, which nest, is one item. An item is cut at 1023 characters.
    void Parse(const char* text);

    /// Joins the arguments from `first` on. The result lasts until the fourth call after this one.
    const char* ToText(int first = 0, JoinMode mode = JoinMode::Spaces) const;

    void Dump(std::FILE* file) const;
    /// Looks for signs of overwritten memory and prints the first one.
    bool SelfCheck() const;

private:
    std::array<CEventVar, kCapacity> m_Args;
    int32_t m_nCount = 0;
};
