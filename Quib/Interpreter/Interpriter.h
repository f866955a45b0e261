#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Quib/GUIShared/TextSource.h"
#include "Quib/PropSystem/VariableType.h"
#include "base/Format.h"

class CInterpriter;

/// Results of the script readers. They also pass on `CTextSource::kEndOfText` and the codes of streams.
enum TInterpterErrorCode : int {
    xFailed = -1,
    xOK = 0,
    xUnknownReservedWord = 3,
    xUnexpectedToken = 4,
    xIdentifierExpected = 5,
    xNoReturnType = 6,
    xTypeMismatch = 8,
};

enum class ScriptEvent : int32_t {
    SyntaxError = 3,  ///< a token is missing or has the wrong form
    BadContent = 4,   ///< a script names what the reader does not know or cannot make
    Failure = 5,      ///< the script cannot be carried out
};

struct TInterpriterError {
    TSmartStr GetReportLine() const;

    TSmartStr message;
    TPoint2D position;  ///< column and line
    int32_t offset;
    ScriptEvent event;
    int32_t code;
};

enum class ReservedWord : int32_t { None = -1, FormConstructor = 1, Assign = 2, Dot = 3, Type = 4 };

/// A function or variable of a script.
struct CIdentifier {
    enum class Kind : int32_t { None = 0, Variable = 2, Function = 7 };

    Kind kind = Kind::None;
    TSmartStr name;
    TSmartStr scope;
    TSmartStr parameters;
    TSmartStr type;         ///< of the variable, or of the function's result
    void* value = nullptr;  ///< of a function, the result of its last call
    /// Reads the arguments of a call and leaves the result in `value`.
    void (*interpret)(CIdentifier& function, CInterpriter& script) = nullptr;
};

/// The reader of all toolkit scripts: a text source with readers for numbers, strings and expected words. It prints
/// nothing; each mismatch goes into a list, with its position, for whoever ran it. On top of that lies a small
/// language:
///
///     type { Name = _int [2]; Name = _enum { a = 1, b } Name = _set { a, b } }
///     formconstructor Name; { variable = Function arguments }
class CInterpriter : public CTextSource {
public:
    CInterpriter();

    /// Decimal or prefixed, of which the low 32 bits are kept. At the end of the text nothing is stored or reported.
    int ReadInteger(int32_t* value);
    int ReadFloat(float* value);
    /// A string in double quotes, without them.
    int ReadString(TSmartStr& text);
    /// Reads a token, which has to be `text`.
    int Expect(std::string_view text);
    /// Reads a token if it is `text`.
    bool Accept(std::string_view text);
    bool IsNext(std::string_view text);
    int SkipToken();

    /// `String`, `Int` or `Unknown`.
    static TypeKind GetLiteralKind(std::string_view text);
    /// The kind of the next token as a number, or the code of the failed read.
    int PeekLiteralKind();

    /// Notes an error at the last token read.
    template <class... Args>
    void ReportError(ScriptEvent event, int code, std::string_view format, const Args&... args) {
        AddError(event, code, va(format, args...));
    }
    std::span<const TInterpriterError> GetErrors() const { return m_errors; }

    int ExpectReservedWord(ReservedWord word);
    ReservedWord PeekReservedWord();
    /// 0, or 1 and no text for an unknown word.
    static int GetReservedWordText(ReservedWord word, TSmartStr& text);
    static ReservedWord GetReservedWordId(std::string_view text);

    /// A new identifier hides the older ones of its name.
    CIdentifier& AddIdentifier(const CIdentifier& identifier);
    CIdentifier* FindIdentifier(std::string_view name) const;
    int ReadIdentifier(CIdentifier** identifier);
    int CheckIdentifierType(const CIdentifier* identifier, std::string_view type);

    /// Runs the first form constructor whose name begins with `name`.
    int RunFormConstructor(const char* name);
    int ExecuteFormConstructor(int offset);
    int ExecuteStatement();

    /// These load a text and, when it begins with a type block, add its types to the type list.
    int CompileStream(CAdvIOStream& stream);
    int CompileFile(const char* name);
    /// A type block whose word "type" has been read.
    int CompileType();

    /// Makes a control of each "ClassName { properties }" of the text, but only while there is no desktop. The controls
    /// have no owner and are found through the object manager. A text read to its end gives `kEndOfText`.
    int CreateObject();

private:
    void AddError(ScriptEvent event, int code, const char* message);
    void SkipMemberAccess();
    int CompileTypeEntry(const TSmartStr& name);
    int CreateControlOfClass(const TSmartStr& className);

    std::vector<TInterpriterError> m_errors;
    std::vector<std::unique_ptr<CIdentifier>> m_identifiers;
};

/// Reads a token in which `characters` are no delimiters, such as the sign of a number or the dots of a path.
int ReadTokenWith(CTextSource& source, const char* characters, TSmartStr& token);

/// `CTextSource::ReadQuotedString` without the quotes.
int ReadUnquoted(CTextSource& source, TSmartStr& text);
