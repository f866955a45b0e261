#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/FixedString.h"

class StructTable;

enum class StructError : int32_t {
    UnknowKeyWord,
    KeyWordWithoutStructValue,
    KeyWordWithoutIntegerValue,
    KeyWordWithoutFloatValue,
    KeyWordWithoutDoubleValue,
    KeyWordWithoutCharValue,
    KeyWordWithoutBoolValue,
    OpenBracedNotFound,
    CloseBracedNotFound,
    UselessCloseBraced,
    BadString,
    BadArrayCount,
    CantAllocMemory,
    BadBoolValue,
    BadArrayItemName,
    IncompleteString,
    FieldAlreadyLoaded,
    NecessaryFieldNotLoaded,
    ArrayCountGreatRealBlocksCount,
    AnyTextAfterArrayBlocks,
    CustomError,
};

/// The base of a description: a record that is filled from brace-structured text by a table of its keywords.
///
///     struct Layer : CStructParser {
///         void GetDescription(StructTable& table) override {
///             table.Necessary("shader", shader);
///             table.Optional("boxes", boxes);
///         }
///         XString shader;          // shader "maps/cellar"
///         std::vector<Box> boxes;  // boxes 2 { { ... } { ... } }
///     };
class CStructParser {
public:
    /// What every failure throws. The record keeps the fields that were read before it.
    struct CParserError {
        StructError code;
        std::string message;
    };

    CStructParser() = default;
    CStructParser(const CStructParser&) = default;
    CStructParser& operator=(const CStructParser&) = default;
    virtual ~CStructParser() = default;

    /// Reads a whole text, which is the body of one block without its braces.
    void Parse(std::string_view text);
    /// Reads a block of a text that is rid of its comments and has single spaces for blanks.
    void ParseStruct(std::string_view blockText);

    /// A whole word as a decimal number, a hexadecimal one after "H" or a binary one after "B".
    static int32_t ParseNumber(std::string_view word, StructError error);
    [[noreturn]] static void ThrowError(std::string_view message);
    static const char* GetErrorName(StructError code);

protected:
    /// Adds a row for each keyword.
    virtual void GetDescription(StructTable& table) = 0;
    /// Runs when the block has been read, and rejects a bad value with ThrowError.
    virtual void Validate() {}
};

/// Where the blocks of a list go.
class StructList {
public:
    virtual ~StructList() = default;

    /// Whether each block is preceded by the name of its kind.
    virtual bool IsKeyed() const = 0;
    virtual void Reset(size_t count) = 0;
    /// The record for a block; null when the list has no such kind.
    virtual CStructParser* GetItem(size_t index, std::string_view itemName) = 0;
};

/// One kind of block that a keyed list admits: `{"sprite", MakeStructItem<ElementDesc, SpriteDesc>}`.
template <class Base>
struct StructItemKind {
    const char* itemName;
    std::unique_ptr<Base> (*factory)();
};

template <class Base, class Item>
std::unique_ptr<Base> MakeStructItem() {
    return std::make_unique<Item>();
}

/// A keyword and the field that its value goes to. The type of the field says how the value is written.
struct StructFieldRow {
    using Destination = std::variant<CStructParser*, int32_t*, uint32_t*, float*, double*, bool*, char*, XString*,
                                     std::span<char>, std::unique_ptr<StructList>>;

    std::string_view keyword;
    Destination destination;
    bool necessary = false;
    bool loaded = false;
};

/// The keywords of one description. A field is a number, a bool, a char, a text (XString or char array), a nested
/// description, a vector of descriptions or, together with its kinds, a vector of owning pointers to descriptions.
/// Where there is only one keyword, the text may leave it out.
class StructTable {
public:
    template <class... Field>
    void Necessary(std::string_view keyword, Field&... field) {
        rows.push_back({keyword, Bind(field...), true});
    }

    template <class... Field>
    void Optional(std::string_view keyword, Field&... field) {
        rows.push_back({keyword, Bind(field...), false});
    }

    std::vector<StructFieldRow> rows;

private:
    template <class Item>
    struct Array final : StructList {
        explicit Array(std::vector<Item>& destination) : items(destination) {}

        bool IsKeyed() const override { return false; }
        void Reset(size_t count) override { items = std::vector<Item>(count); }
        CStructParser* GetItem(size_t index, std::string_view) override { return &items[index]; }

        std::vector<Item>& items;
    };

    template <class Base>
    struct KeyedList final : StructList {
        KeyedList(std::vector<std::unique_ptr<Base>>& destination, std::span<const StructItemKind<Base>> admitted)
            : items(destination), kinds(admitted) {}

        bool IsKeyed() const override { return true; }
        void Reset(size_t) override { items.clear(); }
        CStructParser* GetItem(size_t, std::string_view itemName) override {
            for (const StructItemKind<Base>& kind : kinds) {
                if (itemName == kind.itemName) return items.emplace_back(kind.factory()).get();
            }
            return nullptr;
        }

        std::vector<std::unique_ptr<Base>>& items;
        std::span<const StructItemKind<Base>> kinds;
    };

    template <class Value>
    static StructFieldRow::Destination Bind(Value& value) {
        return &value;
    }

    template <size_t N>
    static StructFieldRow::Destination Bind(char (&text)[N]) {
        return std::span<char>(text);
    }

    template <class Item>
    static StructFieldRow::Destination Bind(std::vector<Item>& items) {
        return std::make_unique<Array<Item>>(items);
    }

    template <class Base, class Kinds>
    static StructFieldRow::Destination Bind(std::vector<std::unique_ptr<Base>>& items, const Kinds& kinds) {
        return std::make_unique<KeyedList<Base>>(items, kinds);
    }
};
