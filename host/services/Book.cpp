/*
 * Reads books of texts, one entry to a line, and looks them up by key. Each scope has a table of
 * its own, with the entries in the order of their first appearance and an index from key to
 * position. LoadBook fills a table through Parse and Add, and the getters go through Find, which
 * for BookScope::Any searches the tables from the level's outwards. Returned text pointers lead
 * into these tables, so loading a scope again ends those taken from it.
 */
#include "host/services/Book.h"

#include <utility>

#include "base/DataName.h"
#include "base/Format.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "engine/IEngineSound.h"
#include "host/services/CallTrace.h"
#include "host/services/Lines.h"
#include "host/services/Log.h"
#include "platform/Encoding.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

// Cuts the word off the line that the caller holds. Without a blank the whole rest is the word,
// and the line becomes empty.
std::string_view TakeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line = Trimmed(line.substr(word.size()));
    return word;
}

std::string TakeQuotedText(std::string_view& line) {
    std::string text;
    if (!line.starts_with('"')) return text;
    size_t i = 1;
    for (; i < line.size() && line[i] != '"'; ++i) {
        // A backslash takes the next character with it: \n becomes a line break, and \" a quote
        // that doesn't end the text. As the last character it stands for itself.
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        if (escaped) ++i;
        text += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    // Without a closing quote the text runs to the end of the line, and Min keeps substr within
    // it.
    line = Trimmed(line.substr(Min(i + 1, line.size())));
    return text;
}

// The line hello "Good day" duration=2.5 diary gives the key hello, the text Good day, 2.5 as
// duration and a place in the diary. Unknown options are passed over.
BookEntry ParseEntry(std::string_view line) {
    BookEntry entry;
    entry.key = platform::Utf8ToAnsi(TakeWord(line));
    entry.text = platform::Utf8ToUtf16(TakeQuotedText(line));
    while (!line.empty()) {
        const std::string_view option = TakeWord(line);
        // Without an equals sign find gives npos, and adding 1 wraps it to 0, so the value is then
        // the whole option.
        const std::string_view value = option.substr(option.find('=') + 1);
        if (option.starts_with("duration=")) entry.duration = ParseFloat(value);
        if (option.starts_with("slot=")) entry.slot = value;
        if (option.starts_with("voice=")) entry.voice = value;
        if (option == "diary") entry.inDiary = true;
    }
    return entry;
}

}  // namespace

const char* Book::Table::GetKey(int32_t index) {
    return index >= 0 && index < GetCount() ? entries[static_cast<size_t>(index)].key.c_str() : nullptr;
}

const char16_t* Book::Table::GetText(const char* key) {
    const BookEntry* entry = Find(key);
    return entry ? entry->text.c_str() : u"";
}

// The pointer leads into a vector, so it holds only until an entry is added or the table replaced.
BookEntry* Book::Table::Find(const char* key) {
    const auto found = indexByKey.find(ViewOf(key));
    return found == indexByKey.end() ? nullptr : &entries[found->second];
}

void Book::Add(BookEntry entry, BookScope scope) {
    Table& table = TableOf(scope);
    // A repeated key replaces the entry but keeps its position, and so its place in the diary. The
    // map copies the key before the entry is moved away.
    const auto [found, isNew] = table.indexByKey.try_emplace(entry.key, table.entries.size());
    if (isNew) table.entries.emplace_back();
    table.entries[found->second] = std::move(entry);
}

void Book::Parse(std::string_view source, BookScope scope, std::string_view path) {
    for (const std::string_view line : ContentLines(source)) {
        BookEntry entry = ParseEntry(line);
        if (!IsNameInsideGame(entry.voice)) {
            m_Log.Write(LogChannel::Warning,
                        DescribeNameOutsideGame(entry.voice, path, LineOfName(source, "voice=" + entry.voice)));
            // Only the voice is dropped; the entry keeps its text.
            entry.voice.clear();
        }
        Add(std::move(entry), scope);
    }
}

bool Book::LoadBook(const char* path, const BookScope& scope) {
    m_Trace.Note("LoadBook", path, scope);
    // The level's and the rules' tables start afresh, even if the file then can't be read. The
    // interface's table gathers the entries of all files loaded into it.
    if (Table& table = TableOf(scope); &table != &m_Interface) table = {};
    const auto source = platform::ReadWholeFile(ViewOf(path));
    if (source) Parse(*source, scope, ViewOf(path));
    return source.has_value();
}

bool Book::HasText(const char* key, const BookScope& scope) {
    return Find(key, scope) != nullptr;
}

const char16_t* Book::GetText(const char* key, const BookScope& scope) {
    if (const BookEntry* entry = Find(key, scope)) return entry->text.c_str();
    // A missing text shows as its key. It is stored because the caller gets a bare pointer, which
    // must outlive this call.
    const auto [missing, isNew] = m_MissingTexts.try_emplace(std::string(ViewOf(key)));
    if (isNew) missing->second = Format(u"%s", missing->first);
    return missing->second.c_str();
}

float Book::GetDuration(const char* key, const BookScope& scope) {
    const BookEntry* entry = Find(key, scope);
    return entry ? entry->duration : BookEntry().duration;
}

SampleHandle Book::GetSound(const char* key, const BookScope& scope) {
    const BookEntry* entry = Find(key, scope);
    return entry && !entry->voice.empty() ? m_Sound.LoadSample(entry->voice.c_str()) : kNoHandle;
}

SampleHandle Book::GetSample(const char* key, const BookScope& scope) {
    return GetSound(key, scope);
}

const char* Book::GetEntry8(const char* key, const BookScope& scope) {
    const BookEntry* entry = Find(key, scope);
    return entry && !entry->slot.empty() ? entry->slot.c_str() : nullptr;
}

const char* Book::GetEntry9(int32_t index, const BookScope& /*scope*/) {
    const std::vector<const BookEntry*> diary = ListDiary();
    // A negative index turns into a huge one, so the single comparison below refuses it too.
    const auto page = static_cast<size_t>(index);
    return page < diary.size() ? diary[page]->key.c_str() : nullptr;
}

// Only the diary's entries are numbered, so there is never another kind to step over.
bool Book::GetEntry12(int32_t& index, int32_t kind, int32_t /*step*/, const BookScope& scope) {
    return kind == kDiaryEntries && GetEntry9(index, scope) != nullptr;
}

ILocTextTable* Book::GetEntry13(const BookScope& scope) {
    return &TableOf(scope);
}

Book::Table& Book::TableOf(BookScope scope) {
    // BookScope::Any also ends at the interface's table, so Find has to deal with it before coming
    // here.
    return scope == BookScope::Level ? m_Level : scope == BookScope::GameRules ? m_GameRules : m_Interface;
}

const BookEntry* Book::Find(const char* key, BookScope scope) {
    if (scope != BookScope::Any) return TableOf(scope).Find(key);
    // The level's entry hides one with the same key in the rules, and that one hides the
    // interface's.
    for (Table* table : {&m_Level, &m_GameRules, &m_Interface}) {
        if (const BookEntry* entry = table->Find(key)) return entry;
    }
    return nullptr;
}

std::vector<const BookEntry*> Book::ListDiary() const {
    std::vector<const BookEntry*> diary;
    // Runs opposite to Find's order, so the level's pages come last. A key that is in several
    // tables is listed once for each.
    for (const Table* table : {&m_Interface, &m_GameRules, &m_Level}) {
        for (const BookEntry& entry : table->entries) {
            if (entry.inDiary) diary.push_back(&entry);
        }
    }
    return diary;
}

}  // namespace host
