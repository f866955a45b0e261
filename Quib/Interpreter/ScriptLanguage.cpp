// The part of CInterpriter that runs scripts: form constructors, type blocks and the creation of controls.

#include "Quib/GUIShared/ScopedStream.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "Quib/PropSystem/ScalarTypes.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

std::unique_ptr<CBaseVariableType> MakeTypeOfBase(std::string_view baseWord) {
    if (baseWord == "_int") return MakeTagged<CIntVariableType>(MemoryTag::Quib);
    if (baseWord == "_enum") return MakeTagged<CEnumVariableType>(MemoryTag::Quib);
    if (baseWord == "_set") return MakeTagged<CSetVariableType>(MemoryTag::Quib);
    return nullptr;
}

}  // namespace

int CInterpriter::RunFormConstructor(const char* name) {
    const int offset = Find(va("formconstructor %s", name), 0);
    if (offset >= 0) return ExecuteFormConstructor(offset);
    ReportError(ScriptEvent::SyntaxError, xFailed, "Form Constructor not found");
    return xFailed;
}

int CInterpriter::ExecuteFormConstructor(int offset) {
    SetPosition(offset);
    TSmartStr token;
    if (const int result = ExpectReservedWord(ReservedWord::FormConstructor)) return result;
    if (const int result = ReadToken(token)) return result;
    if (const int result = Expect(";")) return result;
    if (const int result = Expect("{")) return result;

    for (;;) {
        if (const int result = ReadToken(token)) return result;
        if (token == "}") return xOK;

        const ReservedWord next = PeekReservedWord();
        if (next == ReservedWord::Assign) {
            UnreadToken();
            if (const int result = ExecuteStatement()) return result;
        } else {
            ReportError(ScriptEvent::Failure, xFailed, "don't know how to handle");
            if (next == ReservedWord::Dot) SkipMemberAccess();
        }
    }
}

void CInterpriter::SkipMemberAccess() {
    TSmartStr token;
    while (!IsNext("}") && ReadToken(token) == 0) {
        if (token == ";") return;
    }
}

int CInterpriter::ExecuteStatement() {
    TSmartStr target;
    CIdentifier* function = nullptr;
    if (const int result = ReadToken(target)) return result;
    if (const int result = ExpectReservedWord(ReservedWord::Assign)) return result;
    if (const int result = ReadIdentifier(&function)) return result;

    if (function->type.IsEmpty()) {
        ReportError(ScriptEvent::SyntaxError, xNoReturnType, "identifier has no return type");
        return xNoReturnType;
    }
    if (!function->interpret) {
        ReportError(ScriptEvent::Failure, xFailed, "no interpritation func");
        return xFailed;
    }
    function->interpret(*function, *this);
    if (!FindIdentifier(target)) {
        AddIdentifier(
            {.kind = CIdentifier::Kind::Variable, .name = target, .type = function->type, .value = function->value});
    }
    return xOK;
}

int CInterpriter::CompileFile(const char* name) {
    const ScopedStream stream(name, kOpenToLoad);
    return stream.OpenCode() == 0 ? CompileStream(*stream) : stream.OpenCode();
}

int CInterpriter::CompileStream(CAdvIOStream& stream) {
    TSmartStr token;
    if (const int result = LoadFromStream(stream)) return result;
    if (const int result = ReadToken(token)) return result;
    return GetReservedWordId(token) == ReservedWord::Type ? CompileType() : xOK;
}

int CInterpriter::CompileType() {
    if (!g_toolkit.pTypesList) return xFailed;
    if (const int result = Expect("{")) return result;
    for (TSmartStr name;;) {
        if (const int result = ReadToken(name)) return result;
        if (name == "}") return xOK;
        if (const int result = CompileTypeEntry(name)) return result;
    }
}

int CInterpriter::CompileTypeEntry(const TSmartStr& name) {
    TSmartStr baseWord;
    if (const int result = Expect("=")) return result;
    if (const int result = ReadToken(baseWord)) return result;

    std::unique_ptr<CBaseVariableType> type = MakeTypeOfBase(baseWord);
    if (!type) {
        ReportError(ScriptEvent::SyntaxError, xFailed,
                    "base type '%ss' not found, compilation of type '%ss' impossible.", baseWord, name);
        return xOK;
    }
    type->SetName(name);
    if (const int result = type->CompliteFromInterpriter(*this)) return result;
    g_toolkit.pTypesList->Add(std::move(type));
    return xOK;
}

int CInterpriter::CreateObject() {
    if (g_toolkit.pDeskTop || !g_toolkit.pTypesList) return xFailed;
    SetPosition(0);
    for (TSmartStr className;;) {
        if (const int result = ReadToken(className)) return result;
        if (const int result = CreateControlOfClass(className)) return result;
    }
}

int CInterpriter::CreateControlOfClass(const TSmartStr& className) {
    const CClassInfo* info = g_toolkit.pTypesList->FindClassInfo(className);
    if (!info) {
        ReportError(ScriptEvent::SyntaxError, xFailed, "control class '%s'not found", className);
        return xFailed;
    }
    if (!info->IsDerivedFrom("CBaseControl")) {
        ReportError(ScriptEvent::SyntaxError, xFailed, "object '%s' not support 'CBaseControl' methods", className);
        return xFailed;
    }
    auto* control = static_cast<CObjWithProps*>(info->CreateInstance());
    if (!control) {
        ReportError(ScriptEvent::Failure, xFailed, "internal error, object '%s' not created", className);
        return xFailed;
    }

    if (const int result = control->InitInstance()) {
        info->DestroyInstance(control);
        ReportError(ScriptEvent::Failure, result, "Object '%s' initialization error ( code %d )", className, result);
        return result;
    }
    // A body that fails part-way ends the run, but the control stays, with the values read up to the fault.
    CObjectRefList references;
    references.Add(control);
    return control->ReadObjectBody(*this, references);
}
