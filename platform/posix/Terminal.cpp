#include "platform/posix/Terminal.h"

#include <poll.h>

#include "platform/Encoding.h"
#include "platform/posix/Descriptor.h"

namespace platform {
namespace {

/// Bytes kept of one line. Also bounds what a call reads, so that a flood without line ends cannot stall the frame.
constexpr size_t kMaxLineSize = 4096;

}  // namespace

void Terminal::PrintLine(std::u16string_view line) const {
    const std::string bytes = Utf16ToUtf8(line) + '\n';
    TransferAll(write, m_nOutput, bytes.data(), bytes.size());
}

std::optional<std::u16string> Terminal::ReadLine() {
    if (m_Pending.find('\n') == std::string::npos) Receive();

    const size_t end = m_Pending.find('\n');
    if (end == std::string::npos) {
        if (m_Pending.size() > kMaxLineSize) m_Pending.resize(kMaxLineSize);
        return std::nullopt;
    }

    std::u16string line = Utf8ToUtf16(m_Pending.substr(0, end));
    m_Pending.erase(0, end + 1);
    if (line.ends_with(u'\r')) line.pop_back();
    return line;
}

void Terminal::Receive() {
    pollfd waiting{.fd = m_nInput, .events = POLLIN};
    if (poll(&waiting, 1, 0) <= 0) return;

    char bytes[kMaxLineSize];
    const ssize_t count = read(m_nInput, bytes, sizeof bytes);
    if (count > 0) m_Pending.append(bytes, static_cast<size_t>(count));
    // The end of the input finishes its last line.
    if (count == 0 && !m_Pending.empty()) m_Pending += '\n';
}

}  // namespace platform
