#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The text of a host script, in UTF-8.
struct Script {
    struct Line {
        int number = 0;
        std::string text;
    };

    /// Throws HostError when the file, a native path, cannot be read.
    static Script Read(const std::string& path);
    static Script Parse(std::string name, std::string_view text);

    std::string name;
    std::vector<std::string> options;  ///< The words of its "// host:" lines, which add to the command line.
    std::vector<Line> lines;           ///< Without comments and empty lines.
};

/// Takes a line of a script apart from the front. Throws HostError when something is missing or left over.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return m_Rest.empty(); }

    /// Up to the next blank, or what stands in double quotes.
    std::string Word();
    /// A whole number from `least` to `most`; anything else ends the script.
    int Number(int least = INT_MIN, int most = INT_MAX);
    /// All the rest as it stands, less one pair of double quotes around it.
    std::string Text();
    void End() const;

private:
    void Skip(size_t count);

    std::string_view m_Rest;
};

}  // namespace host
