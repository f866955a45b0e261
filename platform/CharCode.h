#pragma once

/// The editing keys as the host, or a console window, sends them among the typed characters.
namespace CharCode {

constexpr char16_t SelectAll = 0x01;  ///< Ctrl with a letter gives the letter's place in the alphabet.
constexpr char16_t Copy = 0x03;
constexpr char16_t Backspace = 0x08;
constexpr char16_t Tab = 0x09;
constexpr char16_t Enter = 0x0d;
constexpr char16_t Home = 0x15;
constexpr char16_t Paste = 0x16;
constexpr char16_t End = 0x17;
constexpr char16_t Left = 0x18;
constexpr char16_t Cut = 0x18;  ///< The same code as Left; the Ctrl key tells them apart.
constexpr char16_t Right = 0x19;
constexpr char16_t Up = 0x1a;
constexpr char16_t Down = 0x1b;
constexpr char16_t Delete = 0x1c;
constexpr char16_t PageDown = 0x1d;
constexpr char16_t PageUp = 0x1e;
constexpr char16_t Insert = 0x1f;
constexpr char16_t FirstPrintable = 0x20;

}  // namespace CharCode
