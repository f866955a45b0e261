#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/Math.h"
#include "base/RotatingBuffers.h"
#include "base/TextWriter.h"

namespace {

using Kind = FormatArg::Kind;

constexpr int kRotatingCount = 16;
constexpr int kRotatingSize = 1024;

// The limits keep a hostile format from asking for gigabytes of padding.
constexpr int kMaxWidth = 4096;
constexpr int kMaxDigits = 128;
constexpr int kNumberBufferSize = 512;  // the largest double with kMaxDigits decimals

constexpr int kNoPrecision = -1;
constexpr int kDefaultDecimals = 6;

enum class Category { Unknown, Integer, Character, Real, Text, Pointer };

/// The size prefix of a conversion. Only a va_list needs it.
enum class ArgSize { Default, Short, Long, LongLong, Word };

/// What stands between a '%' and its letter.
struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool alternate = false;
    std::string_view positiveSign;
    int width = 0;
    int precision = kNoPrecision;
    ArgSize size = ArgSize::Default;
    char letter = '\0';

    bool IsOneOf(std::string_view letters) const { return letters.find(letter) != std::string_view::npos; }

    Category GetCategory() const {
        if (IsOneOf("diuxXo")) return Category::Integer;
        if (IsOneOf("cC")) return Category::Character;
        if (IsOneOf("feEgG")) return Category::Real;
        if (IsOneOf("sS")) return Category::Text;
        return letter == 'p' ? Category::Pointer : Category::Unknown;
    }
};

constexpr Conversion kStarConversion = {.positiveSign = "", .letter = 'd'};

bool Suits(Kind kind, Category category) {
    const bool isText = kind == Kind::Text || kind == Kind::WideText;
    switch (category) {
        case Category::Integer:
            return !isText;
        case Category::Character:
            return kind == Kind::Int32;
        case Category::Real:
            return !isText && kind != Kind::Pointer;
        case Category::Text:
            return isText;
        case Category::Pointer:
            return kind != Kind::Real;
        default:
            return false;
    }
}

/// Arguments that know their types. One that does not suit a conversion waits for the next.
struct CheckedArguments {
    std::span<const FormatArg> rest;

    std::optional<FormatArg> Take(const Conversion& conversion, bool /*wideFormat*/) {
        if (rest.empty() || !Suits(rest.front().kind, conversion.GetCategory())) return std::nullopt;
        const FormatArg arg = rest.front();
        rest = rest.subspan(1);
        return arg;
    }
};

/// Whether "%s", "%c" or their capitals ask for wide characters.
bool AsksForWide(const Conversion& conversion, bool wideFormat) {
    if (conversion.size != ArgSize::Default) return conversion.size != ArgSize::Short;
    return conversion.IsOneOf("SC") != wideFormat;
}

/// Arguments whose types only the format tells.
class VariadicArguments {
public:
    explicit VariadicArguments(va_list args) { va_copy(m_args, args); }
    VariadicArguments(const VariadicArguments&) = delete;
    ~VariadicArguments() { va_end(m_args); }

    std::optional<FormatArg> Take(const Conversion& conversion, bool wideFormat) {
        switch (conversion.GetCategory()) {
            case Category::Integer:
                return TakeInteger(conversion.size);
            case Category::Character:
                return va_arg(m_args, int);
            case Category::Real:
                return va_arg(m_args, double);
            case Category::Text:
                if (AsksForWide(conversion, wideFormat)) return va_arg(m_args, const char16_t*);
                return va_arg(m_args, const char*);
            case Category::Pointer:
                return va_arg(m_args, const void*);
            default:
                return std::nullopt;
        }
    }

private:
    FormatArg TakeInteger(ArgSize size) {
        if (size == ArgSize::LongLong) return va_arg(m_args, long long);
        if (size == ArgSize::Long) return va_arg(m_args, long);
        if (size == ArgSize::Word) return va_arg(m_args, ptrdiff_t);
        return va_arg(m_args, int);
    }

    va_list m_args;
};

/// A number ready for padding. Zeros go between its prefix (a sign or "0x") and its digits.
struct NumberText {
    std::string_view prefix;
    int zeros = 0;
    bool acceptsZeroPadding = true;
    char digits[kNumberBufferSize] = {};
    int length = 0;

    template <class... Args>
    void Print(const Conversion& conversion, Args... args) {
        char* end = std::to_chars(digits, std::end(digits), args...).ptr;
        if (conversion.IsOneOf("XEGp"))
            std::transform(digits, end, digits, [](char c) { return platform::ToUpper(c); });
        length = static_cast<int>(end - digits);
    }
};

/// The bits of an integer conversion. As with printf, the letter says whether a 32-bit argument is signed.
uint64_t IntegerBits(const FormatArg& arg, bool asSigned) {
    if (arg.kind >= Kind::Pointer) return reinterpret_cast<uintptr_t>(arg.address);
    if (arg.kind == Kind::Int64 || arg.kind == Kind::UInt64) return arg.integer;
    const int32_t value = arg.kind == Kind::Real ? Truncate(arg.real) : static_cast<int32_t>(arg.integer);
    return asSigned ? static_cast<uint64_t>(value) : static_cast<uint32_t>(value);
}

NumberText PrintInteger(const Conversion& conversion, const FormatArg& arg) {
    const bool isSigned = conversion.IsOneOf("di");
    const uint64_t bits = IntegerBits(arg, isSigned);
    const bool negative = isSigned && arg.kind != Kind::UInt64 && static_cast<int64_t>(bits) < 0;
    const int base = conversion.IsOneOf("xXp") ? 16 : conversion.letter == 'o' ? 8 : 10;
    const int minDigits = conversion.letter == 'p' ? static_cast<int>(2 * sizeof(void*)) : conversion.precision;

    NumberText number;
    if (bits != 0 || minDigits != 0) number.Print(conversion, negative ? 0 - bits : bits, base);
    number.zeros = std::max(std::min(minDigits, kMaxDigits) - number.length, 0);
    number.acceptsZeroPadding = minDigits == kNoPrecision;
    if (isSigned) number.prefix = negative ? "-" : conversion.positiveSign;
    if (conversion.alternate && bits != 0 && base != 10) {
        number.prefix = base == 8 ? "0" : conversion.letter == 'x' ? "0x" : "0X";
    }
    return number;
}

NumberText PrintReal(const Conversion& conversion, const FormatArg& arg) {
    const double value = arg.kind == Kind::Real ? arg.real : static_cast<double>(arg.integer);
    const auto style = conversion.letter == 'f'   ? std::chars_format::fixed
                       : conversion.IsOneOf("eE") ? std::chars_format::scientific
                                                  : std::chars_format::general;
    const int decimals = conversion.precision == kNoPrecision ? kDefaultDecimals : conversion.precision;

    NumberText number;
    number.Print(conversion, std::fabs(value), style, std::min(decimals, kMaxDigits));
    number.prefix = std::signbit(value) ? "-" : conversion.positiveSign;
    number.acceptsZeroPadding = std::isfinite(value);
    return number;
}

/// With a precision the text need not be terminated, so nothing beyond it is read.
template <class Char>
std::basic_string_view<Char> TextOf(const FormatArg& arg, int precision) {
    const auto* text = static_cast<const Char*>(arg.address);
    const size_t limit = precision == kNoPrecision ? arg.length : std::min<size_t>(arg.length, precision);
    if (arg.length != FormatArg::kTerminated) return {text, limit};
    size_t length = 0;
    while (length < limit && text[length] != Char()) ++length;
    return {text, length};
}

/// One pass over a format.
template <class Char, class Arguments>
class Formatter {
public:
    Formatter(TextWriter<Char>& out, std::basic_string_view<Char> format, Arguments& arguments)
        : m_out(out), m_rest(format), m_arguments(arguments) {}

    void Run() {
        while (!m_rest.empty()) {
            const auto start = m_rest;
            if (Accept("%%")) {
                m_out.Put('%');
            } else if (!Accept("%") || !WriteConversion()) {
                m_out.Put(start.front());
                m_rest = start.substr(1);
            }
        }
        m_out.Finish();
    }

private:
    static constexpr bool kIsWide = sizeof(Char) > 1;

    bool Accept(std::string_view expected) {
        if (m_rest.size() < expected.size() || !std::equal(expected.begin(), expected.end(), m_rest.begin())) {
            return false;
        }
        m_rest.remove_prefix(expected.size());
        return true;
    }

    void ReadFlags(Conversion& conversion) {
        for (;;) {
            if (Accept("-")) {
                conversion.leftAligned = true;
            } else if (Accept("0")) {
                conversion.zeroPadded = true;
            } else if (Accept("#")) {
                conversion.alternate = true;
            } else if (Accept("+")) {
                conversion.positiveSign = "+";
            } else if (Accept(" ")) {
                if (conversion.positiveSign.empty()) conversion.positiveSign = " ";
            } else {
                return;
            }
        }
    }

    /// A width or a precision: digits, or "*" for the next argument.
    int ReadCount(int limit) {
        if (Accept("*")) {
            const auto arg = m_arguments.Take(kStarConversion, kIsWide);
            return arg ? std::clamp(static_cast<int>(IntegerBits(*arg, true)), -limit, limit) : 0;
        }
        int64_t count = 0;
        for (; !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; m_rest.remove_prefix(1)) {
            count = std::min<int64_t>(count * 10 + (m_rest.front() - '0'), limit);
        }
        return static_cast<int>(count);
    }

    ArgSize ReadSize() {
        if (Accept("I64") || Accept("ll")) return ArgSize::LongLong;
        if (Accept("l")) return ArgSize::Long;
        if (Accept("z")) return ArgSize::Word;
        return Accept("h") ? ArgSize::Short : ArgSize::Default;
    }

    Conversion ReadConversion() {
        Conversion conversion;
        ReadFlags(conversion);
        const int width = ReadCount(kMaxWidth);
        conversion.width = std::abs(width);
        conversion.leftAligned |= width < 0;
        if (Accept(".")) conversion.precision = std::max(ReadCount(INT32_MAX), kNoPrecision);
        conversion.size = ReadSize();
        if (!m_rest.empty()) {
            conversion.letter = kIsWide ? platform::ToAnsiChar(m_rest.front()) : m_rest.front();
            m_rest.remove_prefix(1);
        }
        return conversion;
    }

    bool WriteConversion() {
        const Conversion conversion = ReadConversion();
        const auto arg = m_arguments.Take(conversion, kIsWide);
        if (!arg) return false;
        switch (conversion.GetCategory()) {
            case Category::Text:
                WriteText(conversion, *arg);
                break;
            case Category::Character:
                WriteCharacter(conversion, arg->integer);
                break;
            case Category::Real:
                WriteNumber(conversion, PrintReal(conversion, *arg));
                break;
            default:
                WriteNumber(conversion, PrintInteger(conversion, *arg));
        }
        return true;
    }

    void WriteText(const Conversion& conversion, const FormatArg& arg) {
        if (!arg.address && arg.length == FormatArg::kTerminated) {
            WritePadded(conversion, std::string_view("(null)"));
        } else if (arg.kind == Kind::WideText) {
            WritePadded(conversion, TextOf<char16_t>(arg, conversion.precision));
        } else {
            WritePadded(conversion, TextOf<char>(arg, conversion.precision));
        }
    }

    void WriteCharacter(const Conversion& conversion, int64_t code) {
        // A negative code can only be a plain char from the upper half of the code page.
        const bool isWide = code >= 0 && AsksForWide(conversion, kIsWide);
        const char16_t wide = isWide ? static_cast<char16_t>(code) : platform::ToWideChar(static_cast<char>(code));
        WritePadded(conversion, std::u16string_view(&wide, 1));
    }

    template <class View>
    void WritePadded(const Conversion& conversion, View text) {
        const int padding = conversion.width - static_cast<int>(std::min<size_t>(text.size(), kMaxWidth));
        if (!conversion.leftAligned) m_out.Repeat(' ', padding);
        m_out.Write(text);
        if (conversion.leftAligned) m_out.Repeat(' ', padding);
    }

    void WriteNumber(const Conversion& conversion, const NumberText& number) {
        const int length = static_cast<int>(number.prefix.size()) + number.zeros + number.length;
        const int padding = std::max(conversion.width - length, 0);
        const bool padsWithZeros = conversion.zeroPadded && number.acceptsZeroPadding && !conversion.leftAligned;

        if (!conversion.leftAligned && !padsWithZeros) m_out.Repeat(' ', padding);
        m_out.Write(number.prefix);
        m_out.Repeat('0', number.zeros + (padsWithZeros ? padding : 0));
        m_out.Write(std::string_view(number.digits, number.length));
        if (conversion.leftAligned) m_out.Repeat(' ', padding);
    }

    TextWriter<Char>& m_out;
    std::basic_string_view<Char> m_rest;
    Arguments& m_arguments;
};

template <class Char, class Arguments>
TextWriter<Char> FormatInto(std::span<Char> buffer, std::basic_string_view<Char> format, Arguments arguments) {
    TextWriter<Char> out(buffer);
    Formatter(out, format, arguments).Run();
    return out;
}

template <class Char>
std::basic_string<Char> FormatString(std::basic_string_view<Char> format, FormatArgs args) {
    Char firstTry[kRotatingSize];
    const TextWriter<Char> out = FormatInto<Char>(firstTry, format, CheckedArguments{args});
    if (out.Stored() == out.Offered()) return {firstTry, out.Stored()};

    std::basic_string<Char> text(out.Offered(), Char());
    FormatInto<Char>({text.data(), text.size() + 1}, format, CheckedArguments{args});
    return text;
}

template <class Char>
Char* FormatRotating(std::basic_string_view<Char> format, FormatArgs args) {
    static RotatingBuffers<Char, kRotatingCount, kRotatingSize> buffers;
    const std::span<Char> buffer = buffers.Next();
    FormatInto(buffer, format, CheckedArguments{args});
    return buffer.data();
}

}  // namespace

std::string FormatList(std::string_view format, FormatArgs args) {
    return FormatString(format, args);
}

std::u16string FormatList(std::u16string_view format, FormatArgs args) {
    return FormatString(format, args);
}

int FormatListTo(std::span<char> buffer, std::string_view format, FormatArgs args) {
    return static_cast<int>(FormatInto(buffer, format, CheckedArguments{args}).Stored());
}

int FormatListTo(std::span<char16_t> buffer, std::u16string_view format, FormatArgs args) {
    return static_cast<int>(FormatInto(buffer, format, CheckedArguments{args}).Stored());
}

char* FormatListRotating(std::string_view format, FormatArgs args) {
    return FormatRotating(format, args);
}

char16_t* FormatListRotating(std::u16string_view format, FormatArgs args) {
    return FormatRotating(format, args);
}

int FormatV(std::span<char> buffer, std::string_view format, va_list args) {
    return static_cast<int>(FormatInto(buffer, format, VariadicArguments(args)).Stored());
}

int FormatV(std::span<char16_t> buffer, std::u16string_view format, va_list args) {
    return static_cast<int>(FormatInto(buffer, format, VariadicArguments(args)).Stored());
}
