#pragma once

#include "engine/Handles.h"

class InputLine;
class Scrollback;

/// The open console: a panel over the upper half of the screen with the lines in view and the input line.
void DrawConsolePanel(const Scrollback& output, const InputLine& input, TextureHandle white);

/// The closed console: the newest lines, which drift up and off the screen one by one.
class MiniConsole {
public:
    /// Brings the block back down for a new line.
    void OnPrint();
    void Draw(const Scrollback& output);

private:
    int m_lineCount = 0;
    float m_stepStart = 0.0f;  ///< When the top line began to drift, by the client timer.
};
