// The editor's reader of form scripts, over the toolkit's interpreter. It reads what the writer writes and what the
// game's reader accepts, but it reports every fault to the interpreter and stops there.

#include <optional>
#include <string_view>

#include "Quib/Interpreter/Interpriter.h"
#include "base/DataName.h"
#include "base/ErrorHook.h"
#include "base/Format.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormToolkit.h"
#include "engine/EngineFile.h"
#include "platform/AnsiLiteral.h"

namespace {

constexpr int kOpenFailed = -1005;  // as the toolkit's stream reports it

constexpr const char* kBlockStartExpected = "Ожидался символ начала блока '{', а найдено '%s'"_ansi;

/// The end of the text, for the readers of names.
bool IsEnd(int result, const TSmartStr& token) {
    // Both tests are needed: a name that is itself the last thing in the text still counts as a
    // name, and only an empty token means that there was none.
    return result == CTextSource::kEndOfText && token.IsEmpty();
}

// Returns xFailed so that a caller can report and leave in one statement.
template <class... Args>
int Fail(CInterpriter& source, const char* format, const Args&... args) {
    source.ReportError(ScriptEvent::BadContent, xFailed, format, args...);
    return xFailed;
}

/// Parameter names such as "$1" stand where element names do.
int ReadElementName(CInterpriter& source, TSmartStr& name) {
    return ReadTokenWith(source, "$", name);
}

// Callers use the result directly as a condition, which relies on xOK being zero.
int ExpectBlockStart(CInterpriter& source) {
    TSmartStr token;
    source.ReadToken(token);
    return token == "{" ? xOK : Fail(source, kBlockStartExpected, token);
}

/// The next token of a section's body; false at its "}" or at the end of the text.
bool ReadBodyToken(CInterpriter& source, TSmartStr& token) {
    // Nested sections are used up by their own parsers, so a "}" that arrives here closes the
    // section of the caller.
    const int result = source.ReadToken(token);
    return !IsEnd(result, token) && token != "}";
}

/// What follows a command's keyword on its line, without the blanks before it; none when the text ends before the
/// line does. The tokenizer cannot read this: it would pass over the line's end and over comments.
std::optional<std::string_view> ReadRestOfLine(CInterpriter& source) {
    // A view into the interpreter's own text, and so is the result; it must be copied before that
    // text goes away.
    const std::string_view text(source.GetText(), source.GetLength());
    size_t start = static_cast<size_t>(source.GetPosition());
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    // Nothing is left, not even a line break. A command without arguments that has a line break
    // after it gives an empty view instead, which is valid.
    if (start == text.size()) return std::nullopt;
    // Either character ends the line, so a file with "\r\n" leaves no "\r" in the arguments. From
    // "  a b\r\n" the result is "a b"; blanks at the end of a line would be kept.
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    // Stops in front of the line break, which the tokenizer then passes over as it looks for the
    // next command.
    source.SetPosition(static_cast<int>(end));
    return text.substr(start, end - start);
}

}  // namespace

// Adds to what the form already holds; Load empties it first. Null and empty texts fail before
// there is an interpreter to report to.
int CForm::ReadFromText(const char* text) {
    if (!text || *text == '\0') return xFailed;
    CInterpriter source;
    source.SetText(text);
    return ParseSections(source);
}

int CForm::ParseSections(CInterpriter& source) {
    TSmartStr token;
    source.ReadToken(token);
    if (token != "form") return Fail(source, "Ожидалось слово 'form', а найдено '%s'"_ansi, token);
    if (const int result = ExpectBlockStart(source)) return result;

    while (ReadBodyToken(source, token)) {
        int result = xOK;
        if (token == "font") {
            result = ParseFont(source);
        } else if (token == "block") {
            result = ParseBlock(source);
        } else if (token == "transition") {
            result = ParseTransition(source);
        } else if (CProperty* property = properties.FindProperty(token, Lookup::Quiet)) {
            result = property->ReadTextSource(source);
        } else {
            // ParseControl reads the type keyword itself, so the token goes back first.
            source.UnreadToken();
            result = ParseControl(source);
        }
        // The first failure ends the whole reading. Sections that were already added stay in the
        // form, and the two steps after the loop are left out.
        if (result != xOK) return result;
    }

    // Done only once the whole text has been read, and before the desktop hears of the form.
    StoreScriptProperties();
    NotifyDesktop(DesktopNotice::FormRead, this);
    return xOK;
}

int CForm::ParseControl(CInterpriter& source) {
    TSmartStr keyword;
    TSmartStr controlName;
    source.ReadToken(keyword);
    if (IsEnd(source.ReadToken(controlName), controlName)) {
        return Fail(source, "Обнагужен конец файла при попытке получения имени элемента UI"_ansi);
    }
    // The control belongs to the form before its body is read, so transitions further down can
    // find it, and a fault in its body does not take it out again.
    CControl* control = AddToForm(*this, CreateControlByKeyword(*this, keyword.View(), controlName.View()));
    if (!control) return Fail(source, "Элемент UI не создан. Тип %s, имя %s"_ansi, keyword, controlName);
    if (const int result = ExpectBlockStart(source)) return result;

    for (TSmartStr token; ReadBodyToken(source, token);) {
        // A script can set just the properties that the control already has; an unknown name ends
        // the reading.
        CProperty* property = control->properties.FindProperty(token, Lookup::Quiet);
        if (!property) return Fail(source, "Не могу найти свойство '%s' у элемента UI %s"_ansi, token, control->name);
        if (const int result = property->ReadTextSource(source)) return result;
    }
    // Sent after the last property, so that the desktop meets the control with its script values.
    // A control that fails on the way is not announced.
    NotifyDesktop(DesktopNotice::ControlAdded, control);
    return xOK;
}

int CForm::ParseFont(CInterpriter& source) {
    TSmartStr fontName;
    if (IsEnd(source.ReadToken(fontName), fontName)) {
        return Fail(source, "Неожиданный конец файла, при чтении имени шрифта."_ansi);
    }
    if (const int result = ExpectBlockStart(source)) return result;

    // Added only after the "{" was found. A later fault in the body leaves the entry in the list.
    CNamedFont& font = fonts.Emplace(fontName.View());
    for (TSmartStr token; ReadBodyToken(source, token);) {
        if (token == "file") {
            TSmartStr file;
            if (const int result = source.ReadString(file)) return result;
            // Tested before the name is stored or loaded, so a refused name reaches neither
            // fileName nor Load.
            if (!IsNameInsideGame(file.View())) {
                return Fail(source, "\"%s\" lies outside the game's folder and is not used", file);
            }
            font.fileName = file.View();
            // An empty set of faults means success. The font loads as soon as its "file" line is
            // read, without waiting for the rest of the section.
            const Flags<FontFault> state = font.Load(font.fileName.c_str());
            if (!state.IsEmpty()) {
                return Fail(source, "Шрифт '%s' не загружен, FontState %d"_ansi, font.fileName, state.Bits());
            }
        } else if (token == "scale") {
            if (const int result = source.ReadFloat(&font.scriptScale)) return result;
        } else {
            return Fail(source, "Обнаружен не распознанный токен при загрузке настроек шрифта '%s'"_ansi, token);
        }
    }
    return xOK;
}

int CForm::ParseTransition(CInterpriter& source) {
    TSmartStr transitionName;
    if (IsEnd(source.ReadToken(transitionName), transitionName)) {
        return Fail(source, "Неожиданный конец файла. Ожидалось имя транзиции."_ansi);
    }
    FormTransition& transition = AddTransition();
    transition.name = transitionName.View();
    if (source.Expect("{") != xOK) return xFailed;

    for (TSmartStr token; ReadBodyToken(source, token);) {
        if (token == "duration") {
            if (source.ReadFloat(&transition.duration) != xOK) return xFailed;
        } else if (token == "action" || token == "element") {
            // ParseAction tells the two kinds apart by this keyword, so it has to read it again.
            source.UnreadToken();
            if (ParseAction(transition, source) != xOK) return xFailed;
        } else {
            return Fail(source, "Не распознанный токен при чтении транзиции. %s"_ansi, token);
        }
    }
    return xOK;
}

int CForm::ParseAction(FormTransition& transition, CInterpriter& source) {
    TSmartStr keyword;
    TSmartStr target;
    source.ReadToken(keyword);
    if (IsEnd(ReadElementName(source, target), target)) return Fail(source, "Конец файла."_ansi);

    // Unlike the game's reader, this adds the action before checking it, so a failed one remains
    // in the transition, perhaps with only some of its values.
    FormAction& action = transition.actions.Emplace();
    action.scriptName = action.targetName = target.View();
    action.isControl = keyword == "action";
    // An "action" needs its control earlier in the text. The lookup is quiet because the next line
    // reports the miss to the interpreter. An "element" may be called "$0", which has no control
    // yet, so none is looked up.
    const CControl* control = action.isControl ? FindControl(Lookup::Quiet, action.targetName.c_str()) : nullptr;
    if (action.isControl && !control) return Fail(source, "Не могу найти элемент UI %s"_ansi, target);
    if (source.Expect("{") != xOK) return xFailed;

    for (TSmartStr token; ReadBodyToken(source, token);) {
        std::unique_ptr<CProperty> from;
        // With a control, the token is a property's name and its type comes from the control.
        // Without one, the token is a type and the name follows it.
        if (control) {
            const CProperty* property = control->properties.FindProperty(token, Lookup::Quiet);
            if (!property) return Fail(source, "Не могу найти свойство %s у элемента UI %s"_ansi, token, control->name);
            from = property->Clone();
        } else {
            TSmartStr propertyName;
            source.ReadToken(propertyName);
            from = CreateProperty(token.View(), propertyName.View());
            if (!from) {
                return Fail(source, "Не могу создать свойство %s типа %s у элемента UI %s"_ansi, propertyName, token,
                            target);
            }
        }
        // This line must come before the next one, which moves `from` away and leaves it null. The
        // clone gives the end value the same type as the start value.
        CProperty& to = action.toValues.AddProperty(from->Clone());
        CProperty& start = action.fromValues.AddProperty(std::move(from));
        // The start value stands first in the text, and `||` keeps that order; the end value is
        // not read if the start fails.
        if (start.ReadTextSource(source) != xOK || to.ReadTextSource(source) != xOK) return xFailed;
    }
    return xOK;
}

int CForm::ParseBlock(CInterpriter& source) {
    TSmartStr typeKeyword;
    if (IsEnd(source.ReadToken(typeKeyword), typeKeyword)) {
        return Fail(source, "Конец файла. Ожидался тип длока."_ansi);
    }
    // Checked before the block is added, so an unknown event leaves no empty block behind.
    const EEvent type = GetBlockTypeId(typeKeyword.View());
    if (type == EEvent::None) return Fail(source, "Не распознанный тип события '%s'"_ansi, typeKeyword);
    TSmartStr element;
    if (IsEnd(ReadElementName(source, element), element)) {
        return Fail(source, "Конец файла. Ожидалось имя блока."_ansi);
    }

    // The list holds pointers to blocks, so the address that each command keeps below stays valid
    // when further blocks are added.
    FormBlock& block = blocks.Emplace();
    block.type = type;
    block.element = element.View();
    block.file = ScriptInReading::GetPath();
    if (source.Expect("{") != xOK) return xFailed;

    for (TSmartStr token; ReadBodyToken(source, token);) {
        const EEventCommand id = GetCommandId(token.View());
        if (id == EEventCommand::None) return Fail(source, "Неизвестный тип блока '%s'."_ansi, token);
        // The line number is taken here, before ReadRestOfLine moves the position. The arguments
        // follow once they have been read.
        FormBlockCommand& command =
            block.commands.Emplace(FormBlockCommand{.id = id, .block = &block, .line = source.GetLineNumber()});
        const std::optional<std::string_view> arguments = ReadRestOfLine(source);
        if (!arguments) return Fail(source, "Конец файла. Ожидались параметры."_ansi);
        // The rest of the line bypasses the tokenizer, so a closing brace on a command's own line
        // shows up as its argument. "commit }" thus gives a commit without arguments and ends the
        // block; the brace must be all that follows the keyword.
        if (*arguments == "}") break;
        command.argumentText = *arguments;
    }
    return xOK;
}

void CForm::Clear() {
    // Comes first, while the controls and transitions that it may touch still exist. The desktop
    // is told last, when the lists are already empty.
    FinishTransitions();
    RemoveAllControls();
    RemoveAllTransitions();
    blocks.RemoveAll();
    fonts.RemoveAll();
    NotifyDesktop(DesktopNotice::FormCleared, this);
}

int CForm::Load(const char* path) {
    // The form is emptied before the file is opened, so a failed open leaves an empty form and not
    // the former one.
    Clear();
    // Kept in a named variable because `path` may point into it until the end of the method. A
    // form named "main" gives ui\main.form.
    const XString defaultPath = Format("ui\\%s.form", name);
    if (!path) path = defaultPath.c_str();
    const std::optional<std::string> text = ReadEngineFile(path);
    if (!text) {
        ReportRuntimeError("failure to open stream");
        return kOpenFailed;
    }
    // Has to live through the parsing, since ParseBlock takes each block's file from it.
    const ScriptInReading reading(path);
    return ReadFromText(text->c_str());
}
