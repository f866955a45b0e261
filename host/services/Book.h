#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ILocBook.h"
#include "host/services/Names.h"

class IEngineSound;

namespace host {

class CallTrace;
class Log;

struct BookEntry {
    std::string key;
    std::u16string text;
    float duration = 3.0f;  ///< Seconds.
    std::string slot;       ///< The HUD slot that shows it; empty for none.
    std::string voice;      ///< The name of a sample; empty for none.
    bool inDiary = false;
};

/// The localised texts. A book file is UTF-8 with one entry a line; a line that begins with // is a comment:
///
///     SYS_loading  "Loading..."
///     guard_hello  "Stop!\nWho goes there?"  duration=2.5 slot=dialog_slot voice=waves/guard/hello diary
///
/// In a text, \n is a line feed, \" a quote and \\ a backslash. A key that the book lacks reads as itself.
class Book final : public ILocBook {
public:
    Book(IEngineSound& sound, Log& log, CallTrace& trace) : m_Sound(sound), m_Log(log), m_Trace(trace) {}

    /// Adds an entry, or replaces that of the same key.
    void Add(BookEntry entry, BookScope scope = BookScope::Interface);
    /// Adds the entries of a book file's text, which is at `path`. A voice outside the game's folder is left out.
    void Parse(std::string_view source, BookScope scope = BookScope::Interface, std::string_view path = {});

    /// Replaces what a level's or the rules' scope held; the interface's books add up.
    bool LoadBook(const char* path, const BookScope& scope) override;
    bool HasText(const char* key, const BookScope& scope = BookScope::Any) override;
    const char16_t* GetText(const char* key, const BookScope& scope = BookScope::Any) override;
    float GetDuration(const char* key, const BookScope& scope = BookScope::Any) override;
    SampleHandle GetSound(const char* key, const BookScope& scope = BookScope::Any) override;
    SampleHandle GetSample(const char* key, const BookScope& scope = BookScope::Any) override;
    const char* GetEntry8(const char* key, const BookScope& scope = BookScope::Any) override;
    const char* GetEntry9(int32_t index, const BookScope& scope = BookScope::Any) override;
    bool GetEntry12(int32_t& index, int32_t kind, int32_t step, const BookScope& scope = BookScope::Any) override;
    ILocTextTable* GetEntry13(const BookScope& scope = BookScope::Interface) override;

private:
    class Table final : public ILocTextTable {
    public:
        int32_t GetCount() override { return static_cast<int32_t>(entries.size()); }
        const char* GetKey(int32_t index) override;
        bool HasText(const char* key) override { return Find(key) != nullptr; }
        const char16_t* GetText(const char* key) override;

        BookEntry* Find(const char* key);

        std::deque<BookEntry> entries;
        NameMap<size_t> indexByKey;
    };

    Table& TableOf(BookScope scope);
    const BookEntry* Find(const char* key, BookScope scope);
    std::vector<const BookEntry*> ListDiary() const;

    IEngineSound& m_Sound;
    Log& m_Log;
    CallTrace& m_Trace;
    Table m_Interface;
    Table m_Level;
    Table m_GameRules;
    std::map<std::string, std::u16string> m_MissingTexts;
};

}  // namespace host
