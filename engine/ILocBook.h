#pragma once

#include <cstdint>

#include "engine/Handles.h"

/// The part of the book that a file is loaded into or that a key is looked up in. The engine takes it by address.
enum class BookScope : int32_t { Interface = 1, Level = 3, GameRules = 4, Any = 6 };

/// Texts by key. The order of the operations is fixed.
class ILocTextTable {
public:
    virtual int32_t GetCount() = 0;
    virtual const char* GetKey(int32_t index) = 0;
    virtual bool HasText(const char* key) = 0;
    /// Ask only for a key that the table has.
    virtual const char16_t* GetText(const char* key) = 0;

protected:
    ~ILocTextTable() = default;
};

/// The localised messages of the game, each with its text, its voice and its place on the HUD. Texts belong to the
/// book and last until the next LoadBook.
class ILocBook {
public:
    /// The kind of entry that GetEntry12 pages through in the diary.
    static constexpr int32_t kDiaryEntries = 1;

    virtual bool LoadBook(const char* path, const BookScope& scope) = 0;

    virtual bool HasText(const char* key, const BookScope& scope = BookScope::Any) = 0;
    /// Never null, even for a key that the book lacks.
    virtual const char16_t* GetText(const char* key, const BookScope& scope = BookScope::Any) = 0;
    /// How long the message is shown, in seconds.
    virtual float GetDuration(const char* key, const BookScope& scope = BookScope::Any) = 0;
    /// The voice to play at the speaker's place, or kNoHandle.
    virtual SampleHandle GetSound(const char* key, const BookScope& scope = BookScope::Any) = 0;
    /// The voice to play without a position, or kNoHandle.
    virtual SampleHandle GetSample(const char* key, const BookScope& scope = BookScope::Any) = 0;
    /// The name of the HUD slot that shows the message ("dialog_slot", ...), or null.
    virtual const char* GetEntry8(const char* key, const BookScope& scope = BookScope::Any) = 0;

    /// The key of the diary entry with this index, or null. -1 is accepted.
    virtual const char* GetEntry9(int32_t index, const BookScope& scope = BookScope::Any) = 0;
    /// Moves `index` on by `step` until it is that of an entry of the kind. False when there is none that way.
    virtual bool GetEntry12(int32_t& index, int32_t kind, int32_t step, const BookScope& scope = BookScope::Any) = 0;

    /// The table of one scope, never null. Controls look their captions up in that of the interface.
    virtual ILocTextTable* GetEntry13(const BookScope& scope = BookScope::Interface) = 0;

protected:
    ~ILocBook() = default;
};
