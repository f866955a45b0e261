#pragma once

#include "Quib/PropSystem/VariableType.h"

/// An integer of 1 to 8 bytes. Text that is no number stores 0 and fails.
class CIntVariableType : public CBaseVariableType {
public:
    static constexpr int kMaxValueSize = 8;

    explicit CIntVariableType(std::string_view name = "uncknown", int valueSize = 4, bool isSigned = true)
        : CBaseVariableType(name, TypeKind::Int, valueSize), m_signed(isSigned) {}

    /// Sets the range of an editor. The text does not follow it: only values of 4 and 8 bytes show a sign, always.
    bool IsSigned() const { return m_signed; }

    int ValueToText(const void* value, TSmartStr& text) const override;
    int TextToValue(const TSmartStr& text, void* value) const override;
    int ReadFromScript(TSmartStr& text, CTextSource& source) const override;
    int CompliteFromInterpriter(CInterpriter& script) override;
    int Validate() const override;

private:
    bool m_signed;
};

/// An integer of one byte, as every other: a number keeps its low byte. A byte other than 0 is stored as 1, the only
/// other value that a `bool` may hold.
class CBoolVariableType : public CIntVariableType {
public:
    CBoolVariableType() : CIntVariableType("bool", sizeof(bool), false) {}
    int TextToValue(const TSmartStr& text, void* value) const override;
};

/// An integer that is written as 0xAARRGGBB.
class CColor32VariableType : public CIntVariableType {
public:
    CColor32VariableType() : CIntVariableType("TColor32") {}
    int ValueToText(const void* value, TSmartStr& text) const override;
};

/// Written with six decimals. Text that is no number stores 0 and does not fail.
class CFloatVariableType : public CBaseVariableType {
public:
    CFloatVariableType() : CBaseVariableType("float", TypeKind::Float, sizeof(float)) {}

    int ValueToText(const void* value, TSmartStr& text) const override;
    int TextToValue(const TSmartStr& text, void* value) const override;
    int ReadFromScript(TSmartStr& text, CTextSource& source) const override;
    /// A script cannot declare a float type: -1, and nothing is reported.
    int CompliteFromInterpriter(CInterpriter&) override { return -1; }
};

/// A bare address. A property that points to an object has the object's type instead, with a star in its type text.
class CPointerVariableType : public CBaseVariableType {
public:
    explicit CPointerVariableType(std::string_view name = "pointer", TypeKind kind = TypeKind::Pointer)
        : CBaseVariableType(name, kind, sizeof(void*)) {}
};

class CClassPointerVariableType : public CPointerVariableType {
public:
    CClassPointerVariableType() : CPointerVariableType("pClass", TypeKind::Class) {}
};
