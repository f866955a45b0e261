#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/FixedString.h"
#include "engine/Handles.h"

class CInterpriter;
class CScript;

enum class PropertyType : int32_t { Unknown, Bool, Float, Int, Text, Image, Color, Font };

/// A named value of a form or a control. Scripts, blocks and transitions reach every kind through these operations;
/// code that knows the kind uses its `Get` and `Set`. The base itself holds no value.
class CProperty {
public:
    explicit CProperty(std::string_view propertyName = {}) : name(propertyName) {}
    CProperty(const CProperty&) = delete;
    CProperty& operator=(const CProperty&) = delete;
    virtual ~CProperty() = default;

    virtual PropertyType GetType() const { return PropertyType::Unknown; }
    /// Whether the value names a file, which a script may name only inside the game's folder.
    virtual bool NamesFile() const { return false; }

    virtual int32_t GetInt() const { return 0; }
    virtual float GetFloat() const { return 0.0f; }
    /// A stored text lasts until the value changes; a formatted number lies in the buffers of `vaW`.
    virtual const char16_t* GetText() const { return u""; }
    /// The text in the code page, in the buffers of `WideToAnsi`.
    const char* GetAnsi() const;

    virtual void SetInt(int32_t) {}
    virtual void SetFloat(float) {}
    virtual void SetText(std::u16string_view) {}
    void SetAnsi(std::string_view text);

    /// Reads the value with the game's tokenizer.
    virtual void ReadScript(CScript&) {}
    /// Reads the value with the toolkit's: 0, or the interpreter's error with the value unchanged.
    virtual int ReadTextSource(CInterpriter& source);

    /// Takes the value that lies the fraction `t` of the way between two others.
    virtual void Interpolate(float /*t*/, const CProperty& /*from*/, const CProperty& /*to*/) {}

    /// A property of the same name and kind, without the value.
    virtual std::unique_ptr<CProperty> Clone() const { return nullptr; }
    virtual void CopyFrom(const CProperty&) {}

    const XString name;
};

class CPropertyBool final : public CProperty {
public:
    using CProperty::CProperty;

    bool Get() const { return m_value; }
    void Set(bool value) { m_value = value; }

    PropertyType GetType() const override { return PropertyType::Bool; }
    int32_t GetInt() const override { return m_value ? 1 : 0; }
    float GetFloat() const override { return m_value ? 1.0f : 0.0f; }
    const char16_t* GetText() const override { return m_value ? u"true" : u"false"; }
    void SetInt(int32_t value) override { m_value = value != 0; }
    void SetFloat(float value) override;
    /// Only the word "true" is true; the two readers take a number as well.
    void SetText(std::u16string_view text) override { m_value = text == u"true"; }
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
    void Interpolate(float t, const CProperty& from, const CProperty& to) override;
    std::unique_ptr<CProperty> Clone() const override;
    void CopyFrom(const CProperty& source) override { SetInt(source.GetInt()); }

private:
    bool m_value = false;
};

class CPropertyInt final : public CProperty {
public:
    using CProperty::CProperty;

    int32_t Get() const { return m_value; }
    void Set(int32_t value) { m_value = value; }

    PropertyType GetType() const override { return PropertyType::Int; }
    int32_t GetInt() const override { return m_value; }
    float GetFloat() const override { return static_cast<float>(m_value); }
    const char16_t* GetText() const override;
    void SetInt(int32_t value) override { m_value = value; }
    void SetFloat(float value) override;
    void SetText(std::u16string_view text) override;
    /// The name of a configuration variable stands for its value.
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
    void Interpolate(float t, const CProperty& from, const CProperty& to) override;
    std::unique_ptr<CProperty> Clone() const override;
    void CopyFrom(const CProperty& source) override { SetInt(source.GetInt()); }

private:
    int32_t m_value = 0;
};

class CPropertyFloat final : public CProperty {
public:
    using CProperty::CProperty;

    float Get() const { return m_value; }
    void Set(float value) { m_value = value; }

    PropertyType GetType() const override { return PropertyType::Float; }
    int32_t GetInt() const override;
    float GetFloat() const override { return m_value; }
    const char16_t* GetText() const override;
    void SetInt(int32_t value) override { m_value = static_cast<float>(value); }
    void SetFloat(float value) override { m_value = value; }
    void SetText(std::u16string_view text) override;
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
    void Interpolate(float t, const CProperty& from, const CProperty& to) override;
    std::unique_ptr<CProperty> Clone() const override;
    void CopyFrom(const CProperty& source) override { SetFloat(source.GetFloat()); }

private:
    float m_value = 0.0f;
};

class CPropertyText : public CProperty {
public:
    using CProperty::CProperty;

    std::u16string_view Get() const { return m_value; }
    // Out of line: inlined into a caller at -O2, GCC 12 warns falsely of an overlapping copy.
    void Set(std::u16string_view text);

    PropertyType GetType() const override { return PropertyType::Text; }
    int32_t GetInt() const override;
    float GetFloat() const override;
    const char16_t* GetText() const override { return m_value.c_str(); }
    void SetInt(int32_t value) override;
    void SetFloat(float value) override;
    void SetText(std::u16string_view text) override { Set(text); }
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
    void Interpolate(float t, const CProperty& from, const CProperty& to) override;
    std::unique_ptr<CProperty> Clone() const override;
    void CopyFrom(const CProperty& source) override { Set(source.GetText()); }

private:
    std::u16string m_value;
};

/// The name of one of the form's fonts. Its clone is a plain text.
class CPropertyFont final : public CPropertyText {
public:
    using CPropertyText::CPropertyText;

    PropertyType GetType() const override { return PropertyType::Font; }
};

/// The name of a file that a form uses, such as a sound that a control plays or a picture that a menu shows. A
/// script's name that lies outside the game's folder is refused, as an image's is. Its clone is a plain text.
class CPropertyFileName final : public CPropertyText {
public:
    using CPropertyText::CPropertyText;

    bool NamesFile() const override { return true; }
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
};

/// While it lives, the properties that are read are those of this form script, which a refused name is reported with.
class ScriptInReading {
public:
    explicit ScriptInReading(const char* path);
    ~ScriptInReading();
    ScriptInReading(const ScriptInReading&) = delete;
    ScriptInReading& operator=(const ScriptInReading&) = delete;

    /// Empty while no script is read.
    static std::string_view GetPath();

private:
    const char* m_outer;
};

/// A texture by its name, loaded as soon as the name is set. As an integer it is the handle. A script's name that
/// lies outside the game's folder is refused.
class CPropertyImage final : public CProperty {
public:
    using CProperty::CProperty;
    ~CPropertyImage() override;

    TextureHandle Get() const { return m_hTexture; }
    /// The empty name means no texture, except as the first name ever given: then a placeholder is loaded.
    void Set(std::u16string_view textureName);
    bool HasTexture() const { return m_hTexture != kNoHandle; }

    PropertyType GetType() const override { return PropertyType::Image; }
    bool NamesFile() const override { return true; }
    int32_t GetInt() const override { return m_hTexture; }
    const char16_t* GetText() const override { return m_textureName.c_str(); }
    /// Takes a handle as it is; nothing is loaded or released.
    void SetInt(int32_t handle) override;
    void SetFloat(float) override { SetInt(kNoHandle); }
    void SetText(std::u16string_view text) override { Set(text); }
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
    void Interpolate(float t, const CProperty& from, const CProperty& to) override;
    std::unique_ptr<CProperty> Clone() const override;
    /// Takes the name as it is, without the placeholder, as the readers do.
    void CopyFrom(const CProperty& source) override { Load(source.GetText()); }

private:
    void Load(std::u16string_view textureName);

    XStringW m_textureName;
    TextureHandle m_hTexture = kNoHandle;
    bool m_bNamed = false;
    bool m_bLoadedHere = false;
};

/// A colour, packed as 0xAARRGGBB on the outside and held as fractions, so that it fades smoothly. Its text needs the
/// "0x": bare hexadecimal letters read as 0, which is invisible.
class CPropertyColor final : public CProperty {
public:
    using CProperty::CProperty;

    uint32_t Get() const;
    void Set(uint32_t color);

    PropertyType GetType() const override { return PropertyType::Color; }
    int32_t GetInt() const override { return static_cast<int32_t>(Get()); }
    /// The brightness.
    float GetFloat() const override;
    const char16_t* GetText() const override;
    void SetInt(int32_t value) override { Set(static_cast<uint32_t>(value)); }
    /// A grey of that brightness, with the alpha kept.
    void SetFloat(float value) override { m_red = m_green = m_blue = value; }
    void SetText(std::u16string_view text) override;
    void ReadScript(CScript& script) override;
    int ReadTextSource(CInterpriter& source) override;
    void Interpolate(float t, const CProperty& from, const CProperty& to) override;
    std::unique_ptr<CProperty> Clone() const override;
    void CopyFrom(const CProperty& source) override { SetInt(source.GetInt()); }

private:
    float m_red = 0.0f;
    float m_green = 0.0f;
    float m_blue = 0.0f;
    float m_alpha = 0.0f;
};

/// An empty property of the kind "bool", "int", "float", "text", "image" or "color"; null for any other keyword.
std::unique_ptr<CProperty> CreateProperty(std::string_view typeKeyword, std::string_view name);

/// Null for a number that is no type's.
const char* GetPropertyTypeName(PropertyType type);

/// The value as a form script spells it, in UTF-8. Scripts have no escapes, so a double quote becomes an apostrophe.
std::string FormatPropertyValue(const CProperty& property);
