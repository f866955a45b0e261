#pragma once

#include <cstdint>
#include <span>

/// A list of choices for the player to answer with a key. The texts are read at once and not kept.
struct ActionMenuRequest {
    /// One for each text, without "DIK_". Null for the digits, which then also number the rows.
    const char* const* keys = nullptr;
    /// A null text leaves its row empty.
    std::span<const char* const> texts = {};
    void (*onRelease)(void* user) = nullptr;
    /// False refuses the answer and keeps the menu.
    bool (*onAnswer)(int item, void* user) = nullptr;
    void* user = nullptr;
    int32_t x = 0;  ///< The top left corner of the rows.
    int32_t y = 0;
    bool exclusive = false;  ///< No further menu is accepted until the next answer.
    const char* background = nullptr;
};

/// The tenth row is answered with the key 0, as on the keyboard.
inline constexpr int kDigitKeyCount = 10;

/// Between an item and the argument of the command "actionmenu".
constexpr int AnswerNumberOf(int item) {
    return item == kDigitKeyCount - 1 ? 0 : item + 1;
}

constexpr int ItemOfAnswerNumber(int number) {
    if (number < 0) return -1;
    return number == 0 ? kDigitKeyCount - 1 : number - 1;
}
