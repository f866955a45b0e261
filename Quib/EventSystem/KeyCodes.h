#pragma once

#include <cstdint>

/// The `key` of a keyboard event below 32; from there on it is a character.
enum ToolkitKey : uint32_t {
    kKeyCtrlA = 1,
    kKeyCtrlC = 3,
    kKeyCtrlD = 4,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyBackspace = 18,
    kKeyHome = 19,
    kKeyEnd = 20,
    kKeyDelete = 21,
    kKeyCtrlV = 22,
    kKeyInsert = 23,
    kKeyCtrlX = 24,
    kKeyRight = 25,
    kKeyLeft = 26,
    kKeyEscape = 27,
    kKeyPageDown = 28,
    kKeyPageUp = 29,
    kKeyDown = 30,
    kKeyUp = 31,
    kKeyFirstCharacter = 32,
};
