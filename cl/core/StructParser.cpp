/*
 * Fills the fields of a struct from a text of keywords and values. Parse prepares the text;
 * ParseStruct gets the table from GetDescription, has a BlockReader work through the block, then
 * calls Validate. A nested struct or list item runs ParseStruct again on its own block, so inner
 * structs are validated before the outer one. Errors leave through ThrowStructError, and the code
 * after each check relies on it not returning.
 */
#include "cl/core/StructParser.h"

#include <algorithm>

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "cl/core/StructText.h"

namespace {

using enum StructError;

constexpr size_t kMaxQuotedSurplus = 255;

// GetErrorName indexes this by the value of StructError, so the order must be the same; the assert
// below checks the number of names, not their order.
constexpr const char* kErrorNames[] = {
    "UnknowKeyWord",
    "KeyWordWithoutStructValue",
    "KeyWordWithoutIntegerValue",
    "KeyWordWithoutFloatValue",
    "KeyWordWithoutDoubleValue",
    "KeyWordWithoutCharValue",
    "KeyWordWithoutBoolValue",
    "OpenBracedNotFound",
    "CloseBracedNotFound",
    "UselessCloseBraced",
    "BadString",
    "BadArrayCount",
    "CantAllocMemory",
    "BadBoolValue",
    "BadArrayItemName",
    "IncompleteString",
    "FieldAlreadyLoaded",
    "NecessaryFieldNotLoaded",
    "ArrayCountGreatRealBlocksCount",
    "AnyTextAfterArrayBlocks",
    "CustomError",
};
static_assert(std::size(kErrorNames) == static_cast<size_t>(CustomError) + 1);

// A leading h or b, in either case, picks base 16 or 2: "hFF" gives 255 and "b101" gives 5. The
// parser must use up all the digits, so "12x" fails with the caller's error.
template <class Integer>
Integer ParseWhole(std::string_view word, Integer (*parse)(std::string_view, int, size_t*), StructError error) {
    if (word.empty()) ThrowStructError(error, "<null>");

    const char prefix = platform::ToLower(word.front());
    const int base = prefix == 'h' ? 16 : prefix == 'b' ? 2 : 10;
    const std::string_view digits = word.substr(base == 10 ? 0 : 1);
    size_t used = 0;
    const Integer value = parse(digits, base, &used);
    if (used != digits.size()) ThrowStructError(error, word);
    return value;
}

/// Reads the keywords of one block into the rows of a table.
class BlockReader {
public:
    explicit BlockReader(std::string_view block) : m_block(block), m_rest(block) {}

    // std::visit picks the Read overload by the type of the row's destination. A row is marked
    // only after its value was read, and missing fields can be told only once the block is at its
    // end.
    void ParseBlock(std::span<StructFieldRow> rows) {
        while (StructFieldRow* row = NextRow(rows)) {
            if (row->loaded) ThrowStructError(FieldAlreadyLoaded, row->keyword);
            m_keyword = row->keyword;
            std::visit([this](const auto& destination) { Read(destination); }, row->destination);
            row->loaded = true;
        }
        for (const StructFieldRow& row : rows) {
            if (row.necessary && !row.loaded) ThrowStructError(NecessaryFieldNotLoaded, row.keyword);
        }
    }

private:
    /// Null at the end of the block.
    StructFieldRow* NextRow(std::span<StructFieldRow> rows) {
        const std::string_view before = m_rest;
        const std::string_view word = StructNextWord(m_rest);
        if (word.empty()) return nullptr;

        for (StructFieldRow& row : rows) {
            if (row.keyword == word) return &row;
        }
        // With "size" as the only row, the text "12" reads like "size 12". A second value then
        // fails with FieldAlreadyLoaded.
        if (rows.size() != 1) ThrowStructError(UnknowKeyWord, word);
        m_rest = before;  // The only keyword was left out, and the word starts its value.
        return &rows.front();
    }

    std::string_view ValueWord(StructError whenMissing) {
        const std::string_view word = StructNextWord(m_rest);
        if (word.empty()) ThrowStructError(whenMissing, m_block);
        return word;
    }

    template <class Real>
    Real ReadReal(Real (*parse)(std::string_view, size_t*), StructError error) {
        const std::string_view word = ValueWord(error);
        size_t used = 0;
        const Real value = parse(word, &used);
        if (used != word.size()) ThrowStructError(error, word);
        return value;
    }

    template <class Integer>
    Integer ReadInteger(Integer (*parse)(std::string_view, int, size_t*)) {
        return ParseWhole(ValueWord(KeyWordWithoutIntegerValue), parse, KeyWordWithoutIntegerValue);
    }

    void Read(int32_t* value) { *value = ReadInteger(ParseInt); }
    void Read(uint32_t* value) { *value = ReadInteger(ParseUInt); }
    void Read(float* value) { *value = ReadReal(ParseFloat, KeyWordWithoutFloatValue); }
    void Read(double* value) { *value = ReadReal(ParseDouble, KeyWordWithoutDoubleValue); }
    void Read(char* value) { *value = ValueWord(KeyWordWithoutCharValue).front(); }
    void Read(XString* value) { *value = StructReadString(m_rest); }
    void Read(std::span<char> buffer) { CopyText(buffer, StructReadString(m_rest)); }

    void Read(bool* value) {
        const std::string_view word = ValueWord(KeyWordWithoutBoolValue);
        if (word != "true" && word != "false") ThrowStructError(BadBoolValue, m_block);
        *value = word == "true";
    }

    void Read(CStructParser* nested) {
        ExpectOpenBrace(ValueWord(KeyWordWithoutStructValue));
        // The nested parser fills a table of its own, so its keywords may repeat those of the
        // outer block.
        nested->ParseStruct(StructReadBlock(m_rest));
    }

    void Read(const std::unique_ptr<StructList>& list) {
        // A count of 1000000 with five opening braces left makes room for five items, not a
        // million.
        const int32_t count = StructReadArrayCount(m_rest);
        // The count comes from the file. One that the text cannot live up to fails below, at the first missing block.
        const auto mostBlocks = static_cast<size_t>(std::ranges::count(m_rest, '{'));
        // An array of no blocks leaves the field as it was; a keyed list is always made anew.
        if (count > 0 || list->IsKeyed()) list->Reset(std::min(static_cast<size_t>(count), mostBlocks));
        for (int32_t index = 0; index < count; ++index) ReadItem(*list, index, count);

        // Takes what is left of the array's block. One character may remain; two or more are an
        // error.
        const std::string_view surplus = StructReadBlock(m_rest);
        if (surplus.size() > 1) ThrowStructError(AnyTextAfterArrayBlocks, surplus.substr(0, kMaxQuotedSurplus));
    }

    void ReadItem(StructList& list, int32_t index, int32_t count) {
        const std::string_view word = StructNextWord(m_rest);
        if (word.empty()) ThrowStructError(OpenBracedNotFound, va("%s %d, %d block", m_keyword, count, index + 1));
        // The array closed early: a count of 3 with two blocks fails here at index 2.
        if (word == "}") ThrowStructError(ArrayCountGreatRealBlocksCount, va("%s %d", m_keyword, count));

        if (!list.IsKeyed()) ExpectOpenBrace(word);
        // `word` is the item's name in a keyed list and the brace itself in others.
        CStructParser* item = list.GetItem(static_cast<size_t>(index), word);
        if (!item) ThrowStructError(BadArrayItemName, word);
        if (list.IsKeyed()) ExpectOpenBrace(StructNextWord(m_rest));
        item->ParseStruct(StructReadBlock(m_rest));
    }

    static void ExpectOpenBrace(std::string_view word) {
        if (word != "{") ThrowStructError(OpenBracedNotFound, word);
    }

    std::string_view m_block;
    // Shrinks from the front as words and blocks are read, while m_block stays whole for messages.
    std::string_view m_rest;
    std::string_view m_keyword;  ///< Of the value being read.
};

}  // namespace

void CStructParser::Parse(std::string_view text) {
    // The prepared text lives until ParseStruct returns, so the reader's views into it hold.
    ParseStruct(PrepareStructText(text));
}

void CStructParser::ParseStruct(std::string_view blockText) {
    // The table is made anew for each call, so the loaded marks do not outlast one block.
    StructTable table;
    GetDescription(table);
    BlockReader(blockText).ParseBlock(table.rows);
    Validate();
}

int32_t CStructParser::ParseNumber(std::string_view word, StructError error) {
    return ParseWhole(word, ParseInt, error);
}

void CStructParser::ThrowError(std::string_view message) {
    ThrowStructError(CustomError, message);
}

const char* CStructParser::GetErrorName(StructError code) {
    const auto index = static_cast<size_t>(code);
    // A code outside the table, a negative one included, gets the general text.
    return index < std::size(kErrorNames) ? kErrorNames[index] : "StructParser unknown error";
}
