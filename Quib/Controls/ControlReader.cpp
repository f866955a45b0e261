#include "Quib/Controls/ControlReader.h"

#include <algorithm>
#include <utility>

#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/IDeskTop.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "base/Text.h"

namespace {

constexpr int32_t kNoParentIndex = -1;

CBaseControl* ControlOf(const TObjectRef& entry) {
    return static_cast<CBaseControl*>(entry.object);
}

/// Moves past the next "{" and the "}" that closes it. Braces in quoted texts and in comments do not count. A quoted
/// text may span lines, since line breaks are written into it as they are.
int SkipBraces(CTextSource& script) {
    const std::string_view text(script.GetText(), script.GetLength());
    int depth = 0;
    for (size_t at = script.GetPosition(); at < text.size(); ++at) {
        if (text[at] == '"') {
            at = std::min(text.find('"', at + 1), text.size());
        } else if (text.substr(at).starts_with("//")) {
            at = std::min(text.find_first_of("\r\n", at), text.size());
        } else if (text[at] == '{') {
            ++depth;
        } else if (text[at] == '}' && --depth <= 0) {
            script.SetPosition(static_cast<int>(at) + 1);
            return 0;
        }
    }
    return CTextSource::kEndOfText;
}

int ReadNumberLine(CInterpriter& script, const char* word, int32_t& number) {
    if (const int result = script.Expect(word)) return result;
    return script.ReadInteger(&number);
}

int ReadObjectBlock(CInterpriter& script, CObjectRefList& objects, const ObjectBlockHooks& hooks) {
    TSmartStr className;
    if (const int result = script.ReadString(className)) return result;

    const bool isSupplied = hooks.firstObject && objects.GetCount() == 0;
    CBaseControl* control = isSupplied ? hooks.firstObject(className) : CreateControl(className.c_str(), nullptr);
    // The block of a class that cannot be made is skipped whole. Were its lines read as words of the outer text, its
    // closing brace would open a skip that swallows the next object.
    if (!control) return isSupplied ? xFailed : SkipBraces(script);

    TObjectRef& entry = objects.Add(control);
    if (const int result = ReadNumberLine(script, "object_ptr", entry.pointer_value)) return result;
    if (const int result = ReadNumberLine(script, "object_index", entry.object_index)) return result;

    const int bodyStart = script.GetPosition();
    const int result = control->ReadObjectBody(script, objects);
    if (result == 0) return 0;
    // A bad line leaves the rest of the block unread, and for the same reason it is skipped from its start: the values
    // read before the bad line stay in the control.
    script.SetPosition(bodyStart);
    return SkipBraces(script);
}

/// The controls whose files are being read, innermost first, each on the stack of its reading. A block of a file may
/// create a control that reads a file of its own, but a control of a class that is being read from a file cannot read
/// that file again: the file would create it again, without end.
class ReadInProgress {
public:
    ReadInProgress(const CBaseControl& control, std::string_view fileName)
        : m_className(control.GetClassName()), m_fileName(fileName), m_outer(std::exchange(s_innermost, this)) {}
    ~ReadInProgress() { s_innermost = m_outer; }
    ReadInProgress(const ReadInProgress&) = delete;
    ReadInProgress& operator=(const ReadInProgress&) = delete;

    static bool IsReading(const CBaseControl& control, std::string_view fileName) {
        for (const ReadInProgress* read = s_innermost; read; read = read->m_outer) {
            if (read->m_className == control.GetClassName() &&
                EqualsNoCase(ToForwardSlashes(read->m_fileName), ToForwardSlashes(fileName))) {
                return true;
            }
        }
        return false;
    }

private:
    static inline const ReadInProgress* s_innermost = nullptr;

    std::string_view m_className;
    std::string_view m_fileName;
    const ReadInProgress* m_outer;
};

/// Null also when the text would make the control its own ancestor.
CBaseControl* FindNamedParent(CObjectRefList& objects, const TObjectRef& entry) {
    const TObjectRef* named = entry.parent_index == kNoParentIndex ? nullptr : objects.FindByIndex(entry.parent_index);
    if (!named || named == &entry || ControlOf(*named)->IsChildOf(ControlOf(entry))) return nullptr;
    return ControlOf(*named);
}

}  // namespace

int ReadFormHeader(CInterpriter& script) {
    for (const char* word : {"Object", "Parent"}) {
        if (const int result = script.Expect(word)) return result;
        if (const int result = script.SkipToken()) return result;
    }
    return 0;
}

int SkipOtherBlock(CInterpriter& script) {
    if (script.IsNext("{")) return SkipBraces(script);
    // A word that has no block takes one token along, and one at the end of the text has nothing to skip.
    TSmartStr token;
    return script.ReadToken(token);
}

int ReadObjectBlocks(CInterpriter& script, CObjectRefList& objects, const ObjectBlockHooks& hooks) {
    for (TSmartStr word; script.ReadToken(word) == 0;) {
        int result = 0;
        if (word == "construct_object") {
            result = ReadObjectBlock(script, objects, hooks);
        } else {
            result = hooks.otherBlock ? hooks.otherBlock(word) : SkipOtherBlock(script);
        }
        if (result != 0) return result;
    }
    return 0;
}

void LinkObjects(CObjectRefList& objects, CBaseControl* defaultParent, const TPoint2D* offset) {
    const DispatchScope scope;
    for (const TObjectRef& entry : objects) {
        CBaseControl* control = ControlOf(entry);
        if (control == defaultParent) continue;
        if (offset && entry.parent_index == kNoParentIndex) {
            const TPoint2D moved = control->pos + *offset;
            control->SetPos(moved.x, moved.y);
        }
        CBaseControl* named = FindNamedParent(objects, entry);
        control->SetParent(named ? named : defaultParent);
    }
}

void DestroyObjects(CObjectRefList& objects, const CBaseControl* spared) {
    const DispatchScope scope;
    for (const TObjectRef& entry : objects) {
        if (entry.object != spared) DestroyControl(ControlOf(entry));
    }
    objects.Clear();
}

int ReadObjectsFromScript(CInterpriter& script, CObjectRefList& objects, CBaseControl* defaultParent,
                          const TPoint2D* offset) {
    const int result = ReadObjectBlocks(script, objects);
    if (result == 0) LinkObjects(objects, defaultParent, offset);
    return result;
}

int ReadObjectsFromText(const char* text, CObjectRefList& objects, CBaseControl* defaultParent,
                        const TPoint2D* offset) {
    CInterpriter script;
    script.SetText(text);
    return ReadObjectsFromScript(script, objects, defaultParent ? defaultParent : GetDeskTopControl(), offset);
}

int CBaseControl::ReadControlState(const char* fileName) {
    if (ReadInProgress::IsReading(*this, fileName)) {
        ReportToolkitError("Class \"%s\" is being read from \"%s\" and cannot be created again from it", GetClassName(),
                           fileName);
        return xFailed;
    }
    const ReadInProgress reading(*this, fileName);
    CInterpriter script;
    if (const int result = script.LoadFromFile(fileName)) return result;

    bool isOtherClass = false;
    const auto itself = [&](const TSmartStr& className) -> CBaseControl* {
        if (IsClass(className)) return this;
        isOtherClass = true;
        ReportToolkitError("Internal Error, Class Missmatch \"%s\", \"%s\", while reading script file \"%s\"",
                           GetClassName(), className, fileName);
        return nullptr;
    };

    CObjectRefList objects;
    if (ReadFormHeader(script) != 0 || ReadObjectBlocks(script, objects, {.firstObject = itself}) != 0) {
        if (!isOtherClass) ReportToolkitError("Script Error");
        // The controls made so far have no parent and nothing else holds them: left alone they would be lost.
        DestroyObjects(objects, this);
        return xFailed;
    }
    LinkObjects(objects, this);
    return xOK;
}
