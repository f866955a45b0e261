#pragma once

/// The client's text console as the host sees it. The host calls by slot, so the order is fixed.
class IConsole {
public:
    /// Shows or hides the most recent lines while the console is closed.
    virtual void SetMiniConsole(bool shown) = 0;
    /// Opens or closes the in-game console.
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    /// Adds one line to the console and to the log file.
    virtual void Print(const char16_t* text) = 0;
    /// Edits the input line with one character or editing code.
    virtual void KeyEvent(const char16_t* character) = 0;
    /// Runs the lines entered since the last call.
    virtual void Frame() = 0;
    /// Takes the waiting input of a dedicated server's console, for a host without a message loop of its own.
    virtual void PumpMessages() = 0;
    /// Empties the input line.
    virtual void Clear() = 0;

protected:
    ~IConsole() = default;
};
