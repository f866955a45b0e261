#pragma once

#include "Quib/PropSystem/StringTypes.h"
#include "base/FixedString.h"

/// Lets a property be an `XString`. Longer texts are cut to fit.
class CXStringVariableType : public CXStrVariableType {
public:
    CXStringVariableType() : CXStrVariableType("XString", sizeof(XString)) {}

    int ValueToText(const void* value, TSmartStr& text) const override;
    int TextToValue(const TSmartStr& text, void* value) const override;
    int Compare(const void* a, const void* b) const override;

    void AllocValue(void** holder) const override;
    void FreeValue(void** holder) const override;
    int CopyValue(void* destination, const void* source) const override;
};

/// Registers `XString`, so that the inspectors can show and edit it.
void RegisterXStringType();
/// Registers `XVec3`, `XEuler` and `XBBox` with their members.
void RegisterEngineStructTypes();
