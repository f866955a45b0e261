#pragma once

#include "Quib/PropSystem/VariableType.h"

/// A `TSmartStr`. In a script it stands between double quotes, with every inner quote doubled.
class CXStrVariableType : public CBaseVariableType {
public:
    explicit CXStrVariableType(std::string_view name = "XStr", int valueSize = sizeof(TSmartStr))
        : CBaseVariableType(name, TypeKind::String, valueSize) {}

    int ValueToText(const void* value, TSmartStr& text) const override;
    int TextToValue(const TSmartStr& text, void* value) const override;
    int ReadFromScript(TSmartStr& text, CTextSource& source) const override;
    int Compare(const void* a, const void* b) const override;

    void AllocValue(void** holder) const override;
    void FreeValue(void** holder) const override;
    int CopyValue(void* destination, const void* source) const override;
};

/// Strings for which the property inspector offers a file dialog and a picture dialog. A name that a script gives is
/// taken inside the game's folder: one outside it is reported to the error hook with the script's file and line, and
/// reads as empty.
class CFileNameVariableType : public CXStrVariableType {
public:
    explicit CFileNameVariableType(std::string_view name = "CFileName") : CXStrVariableType(name) {}

    int ReadFromScript(TSmartStr& text, CTextSource& source) const override;
};

class CImageFileNameVariableType : public CFileNameVariableType {
public:
    CImageFileNameVariableType() : CFileNameVariableType("CImageFileName") {}
};

/// `text` as it stands in a script.
TSmartStr QuoteForScript(std::string_view text);
