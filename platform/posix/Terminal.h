#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The text console of a dedicated server, a line at a time. The terminal does the echo and the line editing.
class Terminal {
public:
    /// Standard input and output.
    Terminal() = default;
    /// Two descriptors, which stay the caller's.
    Terminal(int input, int output) : m_nInput(input), m_nOutput(output) {}

    void PrintLine(std::u16string_view line) const;

    /// The next finished line without its line end, if one is waiting. Never blocks.
    std::optional<std::u16string> ReadLine();

private:
    /// Adds waiting input to the pending bytes.
    void Receive();

    int m_nInput = 0;
    int m_nOutput = 1;
    std::string m_Pending;
};

}  // namespace platform
