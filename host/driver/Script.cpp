/*
 * Splits the text of a script into numbered lines and takes each line apart into arguments.
 * Parsing sorts lines into options, which are split into words at once, and commands, which are
 * kept whole. An argument reader consumes its line from the front, so the order of calls is the
 * order of the arguments.
 */
#include "host/driver/Script.h"

#include "base/Format.h"
#include "base/ParseNumber.h"
#include "host/driver/HostError.h"
#include "host/services/Lines.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace host {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kOptionsMark = "// host:";

}  // namespace

Script Script::Read(const std::string& path) {
    const auto text = platform::ReadWholeFile(platform::FromNativePath(path));
    if (!text) throw HostError("cannot read the script '" + path + "'");
    return Parse(path, *text);
}

Script Script::Parse(std::string name, std::string_view text) {
    Script script = {.name = std::move(name)};
    // Comments and empty lines are counted too, so the numbers in error messages match the file.
    for (int number = 1; !text.empty(); ++number) {
        // Without a line feed the search gives npos, and the minimum makes the end the whole rest.
        // For "ab\ncd" the ends are 3 and then 2.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = Trimmed(text.substr(0, text.find('\n')));
        text.remove_prefix(end);

        // This has to be tested before the plain comment, because the mark itself begins with
        // "//".
        if (line.starts_with(kOptionsMark)) {
            for (Arguments words(line.substr(kOptionsMark.size())); !words.IsEmpty();) {
                script.options.push_back(words.Word());
            }
        } else if (!line.empty() && !line.starts_with("//")) {
            script.lines.push_back({number, std::string(line)});
        }
    }
    return script;
}

Arguments::Arguments(std::string_view line) : m_Rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw HostError("an argument is missing");
    // A quote that is never closed counts as an ordinary character, and the word then ends at the
    // next blank.
    const size_t closingQuote = m_Rest.starts_with('"') ? m_Rest.find('"', 1) : std::string_view::npos;
    if (closingQuote != std::string_view::npos) {
        std::string word(m_Rest.substr(1, closingQuote - 1));
        Skip(closingQuote + 1);
        return word;
    }
    std::string word(m_Rest.substr(0, m_Rest.find_first_of(kBlanks)));
    Skip(word.size());
    return word;
}

int Arguments::Number(int least, int most) {
    const std::string word = Word();
    size_t used = 0;
    const int64_t number = ParseInt64(word, 10, &used);
    // Comparing the length refuses a number with something behind it, such as "12x".
    if (used == 0 || used != word.size()) throw HostError("'" + word + "' is not a whole number");
    if (number < least || number > most) {
        throw HostError(Format("'%s' is not a whole number from %d to %d", word, least, most));
    }
    return static_cast<int>(number);
}

std::string Arguments::Text() {
    if (IsEmpty()) throw HostError("an argument is missing");
    // The size check keeps a lone quote from serving as both ends of a pair.
    const bool isQuoted = m_Rest.size() >= 2 && m_Rest.starts_with('"') && m_Rest.ends_with('"');
    std::string text(isQuoted ? m_Rest.substr(1, m_Rest.size() - 2) : m_Rest);
    m_Rest = {};
    return text;
}

void Arguments::End() const {
    if (!IsEmpty()) throw HostError("'" + std::string(m_Rest) + "' is one argument too many");
}

void Arguments::Skip(size_t count) {
    // Trimming again here means that an empty rest is the same as no argument left.
    m_Rest = Trimmed(m_Rest.substr(count));
}

}  // namespace host
