#include "cl/ui/base/CProperty.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "Quib/Interpreter/Interpriter.h"
#include "base/Color.h"
#include "base/DataName.h"
#include "base/Format.h"
#include "base/ParseNumber.h"
#include "base/Text.h"
#include "cl/core/Script.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineRenderer.h"
#include "engine/Print.h"
#include "platform/Encoding.h"

namespace {

constexpr float kSmallestTrue = 0.001f;
constexpr float kChannelStep = 1.0f / 255.0f;
constexpr std::u16string_view kPlaceholderTexture = u"textures/system/uninit_shdr";

constexpr const char* kTypeNames[] = {"unknown", "bool", "float", "int", "text", "image", "color", "font"};

/// A value that has no steps in between changes just after half the way.
const CProperty& Nearer(float t, const CProperty& from, const CProperty& to) {
    return t > 0.5f ? to : from;
}

bool ParseBool(std::string_view token) {
    return token == "true" || ParseInt(token) != 0;
}

float ChannelFraction(int channel) {
    return static_cast<float>(channel) * kChannelStep;
}

int ReadInteger(CInterpriter& source, CProperty& property) {
    int32_t value = 0;
    const int result = source.ReadInteger(&value);
    if (result == xOK) property.SetInt(value);
    return result;
}

}  // namespace

const char* CProperty::GetAnsi() const {
    return WideToAnsi(GetText());
}

void CProperty::SetAnsi(std::string_view text) {
    SetText(AnsiToWide(text));
}

int CProperty::ReadTextSource(CInterpriter& source) {
    TSmartStr token;
    const int result = source.ReadToken(token);
    if (result == xOK) SetText(Utf8ToWide(token));
    return result;
}

// Bool

void CPropertyBool::SetFloat(float value) {
    m_value = std::abs(value) > kSmallestTrue;
}

void CPropertyBool::ReadScript(CScript& script) {
    m_value = ParseBool(script.GetTokenStr());
}

// The game's reader takes a number as well, and the editor writes back what it read: were "1" false here, saving a form
// in the editor would turn the flags that the game holds true to false.
int CPropertyBool::ReadTextSource(CInterpriter& source) {
    TSmartStr token;
    const int result = ReadTokenWith(source, "+-.", token);
    if (result == xOK) m_value = ParseBool(token);
    return result;
}

void CPropertyBool::Interpolate(float t, const CProperty& from, const CProperty& to) {
    CopyFrom(Nearer(t, from, to));
}

std::unique_ptr<CProperty> CPropertyBool::Clone() const {
    return std::make_unique<CPropertyBool>(name);
}

// Int

const char16_t* CPropertyInt::GetText() const {
    return vaW(u"%d", m_value);
}

void CPropertyInt::SetFloat(float value) {
    m_value = Truncate(value);
}

void CPropertyInt::SetText(std::u16string_view text) {
    m_value = ParseInt(WideToAnsi(text), kAutoBase);
}

void CPropertyInt::ReadScript(CScript& script) {
    const XString token = script.GetTokenStr();
    const CVar* variable = gm->pCvars->Find(token.c_str());
    m_value = variable ? variable->intValue : ParseInt(token);
}

int CPropertyInt::ReadTextSource(CInterpriter& source) {
    return ReadInteger(source, *this);
}

void CPropertyInt::Interpolate(float t, const CProperty& from, const CProperty& to) {
    const double start = from.GetFloat();
    m_value = Truncate(start + (to.GetFloat() - start) * t);
}

std::unique_ptr<CProperty> CPropertyInt::Clone() const {
    return std::make_unique<CPropertyInt>(name);
}

// Float

int32_t CPropertyFloat::GetInt() const {
    return Truncate(m_value);
}

const char16_t* CPropertyFloat::GetText() const {
    return vaW(u"%f", m_value);
}

void CPropertyFloat::SetText(std::u16string_view text) {
    m_value = ParseFloat(WideToAnsi(text));
}

void CPropertyFloat::ReadScript(CScript& script) {
    m_value = script.ReadFloat();
}

int CPropertyFloat::ReadTextSource(CInterpriter& source) {
    float value = 0.0f;
    const int result = source.ReadFloat(&value);
    if (result == xOK) m_value = value;
    return result;
}

void CPropertyFloat::Interpolate(float t, const CProperty& from, const CProperty& to) {
    m_value = Lerp(from.GetFloat(), to.GetFloat(), t);
}

std::unique_ptr<CProperty> CPropertyFloat::Clone() const {
    return std::make_unique<CPropertyFloat>(name);
}

// Text

void CPropertyText::Set(std::u16string_view text) {
    m_value = text;
}

int32_t CPropertyText::GetInt() const {
    return ParseInt(GetAnsi());
}

float CPropertyText::GetFloat() const {
    return ParseFloat(GetAnsi());
}

void CPropertyText::SetInt(int32_t value) {
    m_value = Format(u"%d", value);
}

void CPropertyText::SetFloat(float value) {
    m_value = Format(u"%f", value);
}

void CPropertyText::ReadScript(CScript& script) {
    m_value = Utf8ToWide(script.ReadQuoted());
}

int CPropertyText::ReadTextSource(CInterpriter& source) {
    TSmartStr text;
    const int result = source.ReadString(text);
    if (result == xOK) m_value = Utf8ToWide(text);
    return result;
}

void CPropertyText::Interpolate(float t, const CProperty& from, const CProperty& to) {
    CopyFrom(Nearer(t, from, to));
}

std::unique_ptr<CProperty> CPropertyText::Clone() const {
    return std::make_unique<CPropertyText>(name);
}

// Image

namespace {

const char* g_scriptInReading = nullptr;

/// A file's name that a script gives, or nothing when it lies outside the game's folder: then the script's file and
/// line say so.
std::optional<std::u16string> ReadFileName(CScript& script) {
    const int line = script.Line() + 1;
    const XString name = script.ReadQuoted();
    if (IsNameInsideGame(name.View())) return Utf8ToWide(name);
    PrintError("%s", DescribeNameOutsideGame(name.View(), ScriptInReading::GetPath(), line));
    return std::nullopt;
}

/// As above, with the toolkit's reader, which ends the read at a refused name.
int ReadFileName(CInterpriter& source, std::u16string& name) {
    TSmartStr text;
    const int result = source.ReadString(text);
    if (result != xOK) return result;
    if (!IsNameInsideGame(text.View())) {
        source.ReportError(ScriptEvent::BadContent, xFailed, "\"%s\" lies outside the game's folder and is not used",
                           text);
        return xFailed;
    }
    name = Utf8ToWide(text);
    return xOK;
}

}  // namespace

ScriptInReading::ScriptInReading(const char* path) : m_outer(std::exchange(g_scriptInReading, path)) {}

ScriptInReading::~ScriptInReading() {
    g_scriptInReading = m_outer;
}

std::string_view ScriptInReading::GetPath() {
    return ViewOf(g_scriptInReading);
}

// File name

void CPropertyFileName::ReadScript(CScript& script) {
    if (const std::optional<std::u16string> name = ReadFileName(script)) Set(*name);
}

int CPropertyFileName::ReadTextSource(CInterpriter& source) {
    std::u16string name;
    const int result = ReadFileName(source, name);
    if (result == xOK) Set(name);
    return result;
}

CPropertyImage::~CPropertyImage() {
    if (m_bLoadedHere) gm->pRenderer->ReleaseTexture(m_hTexture);
}

void CPropertyImage::Set(std::u16string_view textureName) {
    Load(textureName.empty() && !m_bNamed ? kPlaceholderTexture : textureName);
}

void CPropertyImage::Load(std::u16string_view textureName) {
    // Loading comes first, so that a texture that is named again stays in memory.
    const TextureHandle loaded = textureName.empty() ? kNoHandle : gm->pRenderer->LoadTexture(WideToAnsi(textureName));
    if (HasTexture()) gm->pRenderer->ReleaseTexture(m_hTexture);
    m_hTexture = loaded;
    m_textureName.Assign(textureName);
    m_bNamed = true;
    m_bLoadedHere = HasTexture();
}

void CPropertyImage::SetInt(int32_t handle) {
    m_hTexture = handle;
    m_textureName = u"<none>";
    m_bLoadedHere = false;
}

// The readers and the copy go past the placeholder. An image without a texture, such as a form's pointer that its
// script never names, is written as the empty name: read back or copied through `Set`, it would hold the placeholder,
// and a form that the editor saved, or a copy of it, would draw a texture that the original does not.

void CPropertyImage::ReadScript(CScript& script) {
    if (const std::optional<std::u16string> textureName = ReadFileName(script)) Load(*textureName);
}

int CPropertyImage::ReadTextSource(CInterpriter& source) {
    std::u16string textureName;
    const int result = ReadFileName(source, textureName);
    if (result == xOK) Load(textureName);
    return result;
}

void CPropertyImage::Interpolate(float t, const CProperty& from, const CProperty& to) {
    Set(Nearer(t, from, to).GetText());
}

std::unique_ptr<CProperty> CPropertyImage::Clone() const {
    return std::make_unique<CPropertyImage>(name);
}

// Colour

uint32_t CPropertyColor::Get() const {
    return PackFractions(m_alpha, m_red, m_green, m_blue);
}

void CPropertyColor::Set(uint32_t color) {
    m_alpha = ChannelFraction(AlphaOf(color));
    m_red = ChannelFraction(RedOf(color));
    m_green = ChannelFraction(GreenOf(color));
    m_blue = ChannelFraction(BlueOf(color));
}

float CPropertyColor::GetFloat() const {
    return (0.59f * m_red + 0.21f * m_green + 0.2f * m_blue) * m_alpha;
}

const char16_t* CPropertyColor::GetText() const {
    return vaW(u"0x%08X", Get());
}

void CPropertyColor::SetText(std::u16string_view text) {
    Set(ParseUInt(WideToAnsi(text), kAutoBase));
}

void CPropertyColor::ReadScript(CScript& script) {
    SetText(Utf8ToWide(script.GetTokenStr()));
}

int CPropertyColor::ReadTextSource(CInterpriter& source) {
    return ReadInteger(source, *this);
}

void CPropertyColor::Interpolate(float t, const CProperty& from, const CProperty& to) {
    const auto start = static_cast<uint32_t>(from.GetInt());
    const auto end = static_cast<uint32_t>(to.GetInt());
    const auto blend = [=](int (*channel)(uint32_t)) {
        const float first = ChannelFraction(channel(start));
        const float last = ChannelFraction(channel(end));
        // A finished transition applies 1, and first + (last - first) can fall a hair below `last`, which the packing
        // truncates to the channel value before it: the colour would end one step short.
        return t == 1.0f ? last : Lerp(first, last, t);
    };
    m_alpha = blend(AlphaOf);
    m_red = blend(RedOf);
    m_green = blend(GreenOf);
    m_blue = blend(BlueOf);
}

std::unique_ptr<CProperty> CPropertyColor::Clone() const {
    return std::make_unique<CPropertyColor>(name);
}

// Scripts

std::unique_ptr<CProperty> CreateProperty(std::string_view typeKeyword, std::string_view name) {
    if (typeKeyword == "bool") return std::make_unique<CPropertyBool>(name);
    if (typeKeyword == "int") return std::make_unique<CPropertyInt>(name);
    if (typeKeyword == "float") return std::make_unique<CPropertyFloat>(name);
    if (typeKeyword == "text") return std::make_unique<CPropertyText>(name);
    if (typeKeyword == "image") return std::make_unique<CPropertyImage>(name);
    if (typeKeyword == "color") return std::make_unique<CPropertyColor>(name);
    return nullptr;
}

const char* GetPropertyTypeName(PropertyType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kTypeNames) ? kTypeNames[index] : nullptr;
}

std::string FormatPropertyValue(const CProperty& property) {
    std::string text = platform::Utf16ToUtf8(property.GetText());
    const PropertyType type = property.GetType();
    if (type != PropertyType::Text && type != PropertyType::Image && type != PropertyType::Font) return text;

    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}
