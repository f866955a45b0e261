/*
 * Puts wrappers in the place of the renderer, scene and sound of an engine table, so that the
 * calls the client makes through it are noted as lines of text and then handed on to the engine's
 * own objects. A wrapper's method goes through Relay, which turns its arguments into text with
 * Said and Log, swaps a wrapped instance for the real one and makes the real call. Instances that
 * the scene hands out are wrapped too, one wrapper for each address, and their names and wrappers
 * are shared through one Log and one Instances. Take empties the lines gathered so far, and
 * Summarise reduces such a list to counts by operation and one digest. The text is meant to be
 * equal from run to run, so addresses are replaced by names, by "out" or by whether they are null.
 */
#include "tests/support/EngineCallRecorder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/XBBox.h"
#include "base/XEuler.h"
#include "base/XMatrix.h"
#include "engine/AnimChannelState.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineScene.h"
#include "engine/IEngineSound.h"
#include "engine/ISceneInstance.h"
#include "engine/RenderEntityRecord.h"

namespace {

/// The 32-bit words of a record that has no padding, in hex.
struct Words {
    // Not owned: the bytes are read when the line is written, so they must live until Note
    // returns.
    const void* data;
    size_t size;
};

// The assertion keeps out types whose bytes cannot be copied as they are, or whose size would
// leave a part of a word over. It does not look for padding, which the caller has to rule out,
// since padding bytes may differ between equal values.
template <class T>
Words WordsOf(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    return {&value, sizeof(T)};
}

/// A pointer to what is described when it is set.
template <class T>
struct Pointed {
    // May be null, which is written as null rather than as words.
    const T* value;
};

/// The module's lines of calls.
class Log {
public:
    // Writes the operation, then the arguments in brackets with commas between. The fold runs from
    // left to right, and the exchange gives true just once, so the first argument gets no comma:
    // Note("SetVolume", 7, true) adds SetVolume(7, true), and a call without arguments adds
    // SetVolume().
    template <class... Args>
    void Note(const char* operation, const Args&... args) {
        std::string line = operation;
        line += '(';
        // With no arguments the fold is empty and nothing reads this.
        [[maybe_unused]] bool first = true;
        ((line += std::exchange(first, false) ? "" : ", ", Describe(line, args)), ...);
        line += ')';
        lines.push_back(std::move(line));
    }

    /// The name of an instance that the module holds, by the order in which it came.
    std::string NameOf(const void* instance) {
        if (!instance) return "null";
        // The size is taken before the insertion, so the first instance is 0 and the next new one
        // 1. An address that is already there keeps its number, as try_emplace then changes
        // nothing.
        const auto [place, isNew] = m_instanceNames.try_emplace(instance, m_instanceNames.size());
        return "instance#" + std::to_string(place->second);
    }

    // In the order of the calls, without line ends. Take moves them out, while the names below
    // stay.
    std::vector<std::string> lines;

private:
    // The constraint keeps floats and pointers away from this overload. Booleans become words, and
    // enumerations go through a 64-bit integer because a scoped one does not convert by itself.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    static void Describe(std::string& line, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            line += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            line += std::to_string(static_cast<int64_t>(value));
        } else {
            line += std::to_string(value);
        }
    }
    // Hexadecimal floating point keeps the exact value, so two floats that differ in their last
    // bit give different texts, which a rounded decimal could hide. Widening to double loses
    // nothing.
    static void Describe(std::string& line, float value) {
        char text[32];
        std::snprintf(text, sizeof(text), "%a", static_cast<double>(value));
        line += text;
    }
    // Flags are written as the decimal value of their bits: bits 0 and 2 together give 5.
    template <class Flag>
    static void Describe(std::string& line, Flags<Flag> flags) {
        line += std::to_string(static_cast<uint64_t>(flags.Bits()));
    }
    // The quotes tell a text that reads null from a null pointer, and an empty text from none at
    // all.
    static void Describe(std::string& line, const char* text) {
        if (!text) {
            line += "null";
            return;
        }
        line += '"';
        line += text;
        line += '"';
    }
    // Without quotes, as this is text that is already described: an instance's name or a whole
    // record.
    static void Describe(std::string& line, const std::string& text) { line += text; }
    // Each word is printed as the machine reads it, with leading zeros: the floats 1, 0 and 2 give
    // [3f800000 00000000 40000000]. A size of 0 gives [] and never touches the pointer, so null is
    // fine there. Bytes after the last whole word are left out.
    static void Describe(std::string& line, Words words) {
        line += '[';
        for (size_t offset = 0; offset + 4 <= words.size; offset += 4) {
            uint32_t word = 0;
            // Copied rather than read through a cast pointer, which would break the aliasing and
            // alignment rules.
            std::memcpy(&word, static_cast<const char*>(words.data) + offset, sizeof(word));
            // Room for the space, eight digits and the end of the text.
            char text[12];
            std::snprintf(text, sizeof(text), offset ? " %08x" : "%08x", word);
            line += text;
        }
        line += ']';
    }
    // The pointee goes through WordsOf, so its type has to pass the assertion there.
    template <class T>
    static void Describe(std::string& line, Pointed<T> pointed) {
        if (pointed.value) {
            Describe(line, WordsOf(*pointed.value));
        } else {
            line += "null";
        }
    }

    std::unordered_map<const void*, size_t> m_instanceNames;
};

// Marks a pointer as an input whose pointee should be written. Without the wrapper a plain pointer
// has no fitting Describe, apart from text.
template <class T>
Pointed<T> Show(const T* value) {
    return {value};
}

// Declared early because Instances keeps pointers to it. Wrap and Unwrap are defined after the
// class, since making one and casting to it need the complete type.
class RecordingInstance;

/// The module's instances, each with the one that stands for it, which lives as long as the recorder.
class Instances {
public:
    explicit Instances(Log& log) : m_log(log) {}

    // Gives the same wrapper for the same real instance, so pointers that the client compares stay
    // equal. Null stays null.
    ISceneInstance* Wrap(ISceneInstance* real);
    // The way back from Wrap. An instance that is not a wrapper, or null, comes back unchanged.
    static ISceneInstance* Unwrap(ISceneInstance* instance);

private:
    Log& m_log;
    // By the address of the real instance. The wrappers are held by pointer, so the addresses
    // given to the client stay valid when the map grows. No entry is taken out before the whole
    // map goes.
    std::unordered_map<ISceneInstance*, std::unique_ptr<RecordingInstance>> m_wrappers;
};

/// What a recorded argument says: inputs as themselves, what the engine writes into as nothing, instances by name.
template <class T>
decltype(auto) Said(Log& log, const T& value) {
    constexpr bool kIsName = std::is_same_v<T, std::string>;  // an instance's, which goes as it is
    // The order of these branches matters: instances are pointers too and must be caught before
    // the general pointer case. Unwrapping first gives a wrapper and its real instance the same
    // name. The const_cast only fits Unwrap's parameter; nothing is changed through it.
    if constexpr (std::is_convertible_v<T, const ISceneInstance*>) {
        return log.NameOf(Instances::Unwrap(const_cast<ISceneInstance*>(static_cast<const ISceneInstance*>(value))));
    } else if constexpr (std::is_same_v<T, XVec3> || std::is_same_v<T, XEuler> || std::is_same_v<T, XBBox> ||
                         std::is_same_v<T, LightRecord>) {
        // Records passed by value or by reference, which are inputs. Another class that should be
        // written in full has to be added to this condition, or it falls through to "out" below.
        return WordsOf(value);
    } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, const char*>) {
        // Const tells inputs from outputs: a const pointer is shown with what it points to, as in
        // SetTransform, while a pointer the engine may write through says only whether it is
        // there, as in GetTransform. What an output holds before the call is left out, since it
        // may not be set yet. A void pointer has no pointee to show.
        if constexpr (std::is_const_v<std::remove_pointer_t<T>> && !std::is_void_v<std::remove_pointer_t<T>>) {
            return Show(value);
        } else {
            return std::string(value ? "out" : "null");
        }
    } else if constexpr (std::is_class_v<T> && !kIsName && requires { value.c_str(); }) {
        // String classes become plain text, so they get quotes and the null check of the text
        // overload.
        return value.c_str();
    } else if constexpr (std::is_class_v<T> && !kIsName && !requires { value.Bits(); }) {
        // A class object with neither text nor bits is taken as something the engine fills in.
        return std::string("out");
    } else {
        // With decltype(auto) this is a reference to the caller's argument, not a copy. It is used
        // up within the same Note call, so it does not outlive what it refers to.
        return value;
    }
}

// Leaves an argument as it is, references included, so outputs reach the caller's own variable.
template <class T>
T&& Passed(T&& value) {
    return std::forward<T>(value);
}
// Chosen before the template for an instance pointer, because a plain function wins when both fit
// equally. Without it the engine would be handed a wrapper in place of an instance that it made
// itself.
inline ISceneInstance* Passed(ISceneInstance* instance) {
    return Instances::Unwrap(instance);
}

/// Notes each call of `Interface` and hands it on to the engine's own.
template <class Interface>
class Relay : public Interface {
public:
    // Both are held by reference and must outlive the relay.
    Relay(Interface& real, Log& log) : m_real(real), m_log(log) {}

protected:
    // Protected, so that a relay is not destroyed through this type from outside.
    ~Relay() = default;

    // Writes the line before the call, so that calls made back through the wrappers during it come
    // after it in the log. The arguments are only read for the line and forwarded afterwards.
    // Return is taken from the member pointer, so a method that returns a reference hands on the
    // engine's own object. What a call returns is not written down.
    template <class Return, class... Params, class... Args>
    Return Pass(const char* operation, Return (Interface::*member)(Params...), Args&&... args) {
        Note(operation, args...);
        return (m_real.*member)(Passed(std::forward<Args>(args))...);
    }
    template <class... Args>
    void Note(const char* operation, const Args&... args) {
        // The arguments of a call may be evaluated in any order, and Said can give out a new
        // instance number. The wrapped methods take at most one instance pointer each, so the
        // numbering does not depend on that order.
        m_log.Note(operation, Said(m_log, args)...);
    }

    Interface& m_real;
    Log& m_log;
};

// Stands for one instance of the engine. Its lines begin with the instance's name, so calls on
// different instances can be told apart: SetMode(instance#0, 2).
class RecordingInstance final : public Relay<ISceneInstance> {
public:
    // Asking for the name here gives the instance its number when it is first wrapped, if it has
    // none yet.
    RecordingInstance(ISceneInstance& real, Log& log, Instances& instances)
        : Relay(real, log), m_instances(instances), m_name(log.NameOf(&real)) {}
    ~RecordingInstance() = default;

    ISceneInstance& Real() { return m_real; }

    // Handed on without a line, so asking for the name does not show in the log.
    const char* GetName() override { return m_real.GetName(); }
    uint32_t GetFlags() override { return On("GetFlags", &ISceneInstance::GetFlags); }
    void SetFlags(RenderFlags flags) override { On("SetFlags", &ISceneInstance::SetFlags, flags); }
    uint32_t GetModelFlags() override { return On("GetModelFlags", &ISceneInstance::GetModelFlags); }
    void SetMode(int32_t mode) override { On("SetMode", &ISceneInstance::SetMode, mode); }
    // A part that is not given is written as null, so moving without turning differs from turning
    // by zero.
    void SetTransform(const XVec3* position, const XEuler* angles, const XVec3* scale) override {
        On("SetTransform", &ISceneInstance::SetTransform, position, angles, scale);
    }
    void GetTransform(XVec3* position, XEuler* angles, XVec3* scale) override {
        On("GetTransform", &ISceneInstance::GetTransform, position, angles, scale);
    }
    const XBBox& GetWorldBox(BoxSpace space) override { return On("GetWorldBox", &ISceneInstance::GetWorldBox, space); }
    // The parent may be a wrapper: the log gets its name, and the engine gets the real instance.
    // Attaching the second instance to the first gives AttachTo(instance#1, instance#0, "own",
    // "parent").
    void AttachTo(ISceneInstance* parent, const char* ownTag, const char* parentTag) override {
        On("AttachTo", &ISceneInstance::AttachTo, parent, ownTag, parentTag);
    }
    void SetLinkBlock(ModelLinkBlock* block) override { On("SetLinkBlock", &ISceneInstance::SetLinkBlock, block); }
    // The result is wrapped, or else calls on the attached system would go past the log.
    ISceneInstance* GetAttachedSystem() override {
        return m_instances.Wrap(On("GetAttachedSystem", &ISceneInstance::GetAttachedSystem));
    }
    int32_t FindTag(const char* name) override { return On("FindTag", &ISceneInstance::FindTag, name); }
    int32_t GetTagCount() override { return On("GetTagCount", &ISceneInstance::GetTagCount); }
    const char* GetTagName(int32_t tag) override { return On("GetTagName", &ISceneInstance::GetTagName, tag); }
    void GetTagMatrix(int32_t tag, XMatrix& matrix, TagSpace space) override {
        On("GetTagMatrix", &ISceneInstance::GetTagMatrix, tag, matrix, space);
    }
    const char* GetItemInSlot(const char* slot) override {
        return On("GetItemInSlot", &ISceneInstance::GetItemInSlot, slot);
    }
    void SetAnimState(const AnimChannelState* state, AnimTarget target) override {
        On("SetAnimState", &ISceneInstance::SetAnimState, state, target);
    }
    bool HasAnimCommands(int32_t commandSet, int32_t anim) override {
        return On("HasAnimCommands", &ISceneInstance::HasAnimCommands, commandSet, anim);
    }
    void GetAnimCommands(int32_t commandSet, int32_t anim, float fromTime, float toTime,
                         AnimCommandList& list) override {
        On("GetAnimCommands", &ISceneInstance::GetAnimCommands, commandSet, anim, fromTime, toTime, list);
    }
    int32_t GetMeshKind() override { return On("GetMeshKind", &ISceneInstance::GetMeshKind); }
    bool PrepareMesh(int32_t detail, int32_t part, int32_t* scratch) override {
        using Prepare = bool (ISceneInstance::*)(int32_t, int32_t, int32_t*);
        // The cast names one signature, so that the template can find Return and Params even when
        // the interface has several methods of this name.
        return On("PrepareMesh", static_cast<Prepare>(&ISceneInstance::PrepareMesh), detail, part, scratch);
    }
    const int32_t* GetIndices() override { return On("GetIndices", &ISceneInstance::GetIndices); }
    int32_t GetIndexCount() override { return On("GetIndexCount", &ISceneInstance::GetIndexCount); }
    void GetVertex(XVec3& position, const int32_t* index) override {
        On("GetVertex", &ISceneInstance::GetVertex, position, index);
    }
    void BeginMarks(IMarkRenderObject*& renderObject) override {
        On("BeginMarks", &ISceneInstance::BeginMarks, renderObject);
    }
    void EndMarks() override { On("EndMarks", &ISceneInstance::EndMarks); }
    void ResetMarks() override { On("ResetMarks", &ISceneInstance::ResetMarks); }
    void AddMarks(const TextureHandle* texture, const uint32_t* color, const int32_t* triangleCount,
                  const int32_t* triangles, const float* texCoords) override {
        // The arrays come without their lengths, so these are worked out here instead of going
        // through On. A null triangle list, or a count that is not positive, gives 0, and both
        // arrays are then written as [].
        const size_t count = triangles && *triangleCount > 0 ? static_cast<size_t>(*triangleCount) : 0;
        // Three indices for each triangle, and below six floats, two for each corner: two
        // triangles give 6 words of indices and 12 of coordinates. Texture, colour and count are
        // read through their pointers, which therefore must not be null.
        m_log.Note("AddMarks", m_name, *texture, *color, *triangleCount, Words{triangles, count * 3 * sizeof(int32_t)},
                   Words{texCoords, texCoords ? count * 6 * sizeof(float) : 0});
        m_real.AddMarks(texture, color, triangleCount, triangles, texCoords);
    }
    // Variable arguments cannot be forwarded as they came, so they are first taken out as three
    // pointers. The command decides how these are read for the log.
    bool Command(InstanceCommand command, ...) override {
        va_list list;
        va_start(list, command);
        // Has to happen between va_start and va_end. The pointers are copies and can be used after
        // the list is closed.
        const auto [first, second, third] = TakeCommandArguments(command, list);
        va_end(list);
        switch (command) {
            case InstanceCommand::Advance:
            case InstanceCommand::SetFade:
            case InstanceCommand::SetEmissionFade:
            case InstanceCommand::SetSpeedScale:
            case InstanceCommand::SetSize:
                // These commands take one float, which is written as its word: 1.0 gives
                // [3f800000], and a null pointer null.
                m_log.Note("Command", m_name, command, Show(static_cast<const float*>(first)));
                break;
            case InstanceCommand::SetEmitVolume:
            case InstanceCommand::SetEmitScale:
            case InstanceCommand::MakeHole:
            case InstanceCommand::Shatter:
                // Up to three vectors; those that are not given are written as null.
                m_log.Note("Command", m_name, command, Show(static_cast<const XVec3*>(first)),
                           Show(static_cast<const XVec3*>(second)), Show(static_cast<const XVec3*>(third)));
                break;
            default:
                // What the pointers lead to is not known here, so only their presence is written,
                // never an address. A command whose values should count in the log needs a case
                // above.
                m_log.Note("Command", m_name, command, first != nullptr, second != nullptr, third != nullptr);
                break;
        }
        return m_real.Command(command, first, second, third);  // null beyond what the command takes
    }

private:
    /// As `Pass`, with the instance's name first.
    template <class Return, class... Params, class... Args>
    Return On(const char* operation, Return (ISceneInstance::*member)(Params...), Args&&... args) {
        // The name is a std::string, which Said lets through as it is, so it appears without
        // quotes.
        Note(operation, m_name, args...);
        return (m_real.*member)(Passed(std::forward<Args>(args))...);
    }

    // Needed to wrap the instance that GetAttachedSystem returns.
    Instances& m_instances;
    // Fixed when the wrapper is made; it is the name that Log gives the real instance when that is
    // passed as an argument.
    std::string m_name;
};

ISceneInstance* Instances::Wrap(ISceneInstance* real) {
    // Before the lookup, so that null never gets an entry.
    if (!real) return nullptr;
    // Makes an empty entry for a new instance, which the next line fills. The reference stays good
    // meanwhile, as the wrapper's constructor asks only the log for a name and does not touch this
    // map.
    auto& wrapper = m_wrappers[real];
    if (!wrapper) wrapper = std::make_unique<RecordingInstance>(*real, m_log, *this);
    return wrapper.get();
}

ISceneInstance* Instances::Unwrap(ISceneInstance* instance) {
    // The cast gives null for null and for an instance that is not a wrapper, and the argument
    // itself is then returned.
    auto* wrapper = dynamic_cast<RecordingInstance*>(instance);
    return wrapper ? &wrapper->Real() : instance;
}

using Renderer = IEngineRenderer;

// The renderer's calls have no instance to name, so they use Pass directly. Results such as the
// matrix of GetMatrix are the engine's own objects, not copies.
class RecordingRenderer final : public Relay<IEngineRenderer> {
public:
    using Relay::Relay;
    ~RecordingRenderer() = default;

    void BeginFrame() override { Pass("BeginFrame", &Renderer::BeginFrame); }
    void EndFrame() override { Pass("EndFrame", &Renderer::EndFrame); }
    void SetStage(RenderStage stage) override { Pass("SetStage", &Renderer::SetStage, stage); }
    void PrepareMenuFrame(int32_t layer) override { Pass("PrepareMenuFrame", &Renderer::PrepareMenuFrame, layer); }
    void FlushSprites(int32_t group) override { Pass("FlushSprites", &Renderer::FlushSprites, group); }
    void Begin2D(bool clear, bool capture, int32_t layer) override {
        Pass("Begin2D", &Renderer::Begin2D, clear, capture, layer);
    }
    const XMatrix& GetMatrix(CameraMatrix which) override { return Pass("GetMatrix", &Renderer::GetMatrix, which); }
    void GetScreenInfo(ScreenInfoRecord& info) override { Pass("GetScreenInfo", &Renderer::GetScreenInfo, info); }
    int32_t GetDisplayModeCount() override { return Pass("GetDisplayModeCount", &Renderer::GetDisplayModeCount); }
    const DisplayModeRecord& GetDisplayMode(int32_t index) override {
        return Pass("GetDisplayMode", &Renderer::GetDisplayMode, index);
    }
    void ApplyGamma() override { Pass("ApplyGamma", &Renderer::ApplyGamma); }
    void ApplyVideoSettings() override { Pass("ApplyVideoSettings", &Renderer::ApplyVideoSettings); }
    void TakeScreenshot() override { Pass("TakeScreenshot", &Renderer::TakeScreenshot); }
    // The line is SetFade() whatever the name is. The engine still gets the pointer.
    void SetFade(char* pictureName) override {
        Note("SetFade");
        m_real.SetFade(pictureName);
    }
    TextureHandle LoadTexture(const char* name, int32_t flags, int32_t mipLevels) override {
        return Pass("LoadTexture", &Renderer::LoadTexture, name, flags, mipLevels);
    }
    void ReleaseTexture(TextureHandle texture) override { Pass("ReleaseTexture", &Renderer::ReleaseTexture, texture); }
    const char* GetTextureName(TextureHandle texture) override {
        return Pass("GetTextureName", &Renderer::GetTextureName, texture);
    }
    // The two colours look different in the log: color is a number in decimal, while rightColor is
    // a pointer and shows its word. The value 255 is written as 255 for the first and as
    // [000000ff] for the second, or null when there is none.
    void DrawQuad(TextureHandle texture, float centreX, float centreY, float width, float height, uint32_t color,
                  float rotation, QuadFlags flags, float left, float top, float right, float bottom, float depth,
                  float perspective, const uint32_t* rightColor) override {
        Pass("DrawQuad", &Renderer::DrawQuad, texture, centreX, centreY, width, height, color, rotation, flags, left,
             top, right, bottom, depth, perspective, rightColor);
    }
    void DrawQuadOverlay(TextureHandle texture, float centreX, float centreY, float width, float height, uint32_t color,
                         float rotation, QuadFlags flags, float left, float top, float right, float bottom, float depth,
                         float perspective, const uint32_t* rightColor) override {
        Pass("DrawQuadOverlay", &Renderer::DrawQuadOverlay, texture, centreX, centreY, width, height, color, rotation,
             flags, left, top, right, bottom, depth, perspective, rightColor);
    }
    void DrawSprite(TextureHandle texture, const XVec3& position, float width, float height, uint32_t color,
                    float rotation, SpriteMode mode, float phase, int32_t flags, float uScale, float vScale) override {
        Pass("DrawSprite", &Renderer::DrawSprite, texture, position, width, height, color, rotation, mode, phase, flags,
             uScale, vScale);
    }
    void DrawLine(const XVec3& from, const XVec3& to, uint32_t color) override {
        Pass("DrawLine", &Renderer::DrawLine, from, to, color);
    }
    void DrawBox(const XBBox& box, uint32_t color, const XVec3* origin, const XEuler* angles) override {
        Pass("DrawBox", &Renderer::DrawBox, box, color, origin, angles);
    }
    void DrawSphere(const XVec3& centre, float radius, uint32_t color) override {
        Pass("DrawSphere", &Renderer::DrawSphere, centre, radius, color);
    }
    void VideoOp34() override { Pass("VideoOp34", &Renderer::VideoOp34); }
    void VideoOp33(const XString& pictureFile, const XString& soundFile) override {
        Pass("VideoOp33", &Renderer::VideoOp33, pictureFile, soundFile);
    }
    bool GetVideoState(float& time) override { return Pass("GetVideoState", &Renderer::GetVideoState, time); }
    void StopVideo() override { Pass("StopVideo", &Renderer::StopVideo); }
};

/// The words of a render record up to its pointer, which changes from run to run, and those after it.
std::string DescribeRecord(const RenderEntityRecord& record) {
    // A log of its own, used only to format. With an empty operation its single line is just the
    // bracketed parts, which AddEntity then puts inside its own brackets.
    Log words;
    // The first range runs from the start of the record through reserved1. Another pointer placed
    // among those fields would be written as an address and make the digest change between runs.
    // Of ragdoll only the presence is kept.
    words.Note("", Words{&record, offsetof(RenderEntityRecord, reserved1) + sizeof(record.reserved1)},
               record.ragdoll != nullptr, WordsOf(record.velocity));
    return words.lines.front();
}

/// A vertex array's words, as many as the count says.
template <class T>
Words WordsOfArray(const T* items, int32_t count) {
    // Null, zero and negative counts give an empty range. Four items of 8 bytes give 32 bytes,
    // which is 8 words. The type is not checked as in WordsOf, so it must consist of whole words
    // without padding.
    return {items, items && count > 0 ? static_cast<size_t>(count) * sizeof(T) : 0};
}

using Scene = IEngineScene;

// Besides noting calls, this is where the client gets its instances: the methods that return one
// pass it through Wrap, so that later calls on it are recorded as well.
class RecordingScene final : public Relay<IEngineScene> {
public:
    RecordingScene(IEngineScene& real, Log& log, Instances& instances) : Relay(real, log), m_instances(instances) {}
    ~RecordingScene() = default;

    bool IsSceneReady() override { return Pass("IsSceneReady", &Scene::IsSceneReady); }
    void BeginScene() override { Pass("BeginScene", &Scene::BeginScene); }
    void RenderScene() override { Pass("RenderScene", &Scene::RenderScene); }
    void SetStage(RenderStage stage) override { Pass("SetStage", &Scene::SetStage, stage); }
    void SetFrameParams(int32_t first, int32_t second) override {
        Pass("SetFrameParams", &Scene::SetFrameParams, first, second);
    }
    void SetViewEntity(XViewer& viewer) override { Pass("SetViewEntity", &Scene::SetViewEntity, viewer); }
    // The instance is unwrapped on the way to the engine, and the field of view is written as the
    // word of its float.
    void SetViewer(ISceneInstance* instance, const float* fieldOfView) override {
        Pass("SetViewer", &Scene::SetViewer, instance, fieldOfView);
    }
    // Gives a handle, not a pointer, so there is nothing to wrap until GetInstance is asked for
    // it.
    InstanceHandle CreateInstance(ModelHandle model) override {
        return Pass("CreateInstance", &Scene::CreateInstance, model);
    }
    InstanceHandle CreateAttachedInstance(const char* modelName) override {
        return Pass("CreateAttachedInstance", &Scene::CreateAttachedInstance, modelName);
    }
    // Leaves the wrapper and the name of the instance in place; both go with the recorder.
    void DeleteInstance(InstanceHandle instance) override { Pass("DeleteInstance", &Scene::DeleteInstance, instance); }
    // A new method that returns an instance has to wrap it in the same way.
    ISceneInstance* GetInstance(InstanceHandle instance) override {
        return m_instances.Wrap(Pass("GetInstance", &Scene::GetInstance, instance));
    }
    ISceneInstance* GetModel(int32_t renderId) override {
        return m_instances.Wrap(Pass("GetModel", &Scene::GetModel, renderId));
    }
    ISceneInstance* GetRenderEntity(int32_t renderHandle) override {
        return m_instances.Wrap(Pass("GetRenderEntity", &Scene::GetRenderEntity, renderHandle));
    }
    void AddLight(LightRecord light) override { Pass("AddLight", &Scene::AddLight, light); }
    void SceneOp47() override { Pass("SceneOp47", &Scene::SceneOp47); }
    void SceneOp59(const char* name, const bool* visible) override {
        // The flag is read by hand because a bool is smaller than a word and would not pass the
        // assertion in WordsOf. Null is written as false, like a pointer to false, while the
        // engine gets the pointer itself.
        m_log.Note("SceneOp59", name, visible && *visible);
        m_real.SceneOp59(name, visible);
    }
    void SceneOp60(int32_t room, bool lit) override { Pass("SceneOp60", &Scene::SceneOp60, room, lit); }
    void DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength,
                          ISceneInstance* source) override {
        Pass("DisturbParticles", &Scene::DisturbParticles, position, direction, reach, strength, source);
    }
    // Start, end and box are written in full. The result is an output, so the line says only
    // whether there is one.
    void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, TraceMask mask, int32_t reserved) override {
        Pass("TraceBox", &Scene::TraceBox, result, start, end, box, mask, reserved);
    }
    bool TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c, float* t,
                   float* u, float* v) override {
        return Pass("TraceMark", &Scene::TraceMark, start, ray, a, b, c, t, u, v);
    }
    int32_t CollectRooms(int32_t startRoom, const XBBox& box, int32_t* rooms) override {
        return Pass("CollectRooms", &Scene::CollectRooms, startRoom, box, rooms);
    }
    SceneEffectMode GetEffectMode() override { return Pass("GetEffectMode", &Scene::GetEffectMode); }
    void SetEffectMode(const SceneEffectMode* mode) override {
        // Written as the mode itself instead of a word in hex. It is read here, so the pointer
        // must not be null.
        Note("SetEffectMode", *mode);
        m_real.SetEffectMode(mode);
    }
    // This and the getters after it return the engine's own pointers. What the client writes
    // through them leaves no line; only the asking does.
    XVec3* GetEffectCentre() override { return Pass("GetEffectCentre", &Scene::GetEffectCentre); }
    float* GetEffectRadiusA() override { return Pass("GetEffectRadiusA", &Scene::GetEffectRadiusA); }
    float* GetEffectRadiusB() override { return Pass("GetEffectRadiusB", &Scene::GetEffectRadiusB); }
    uint32_t* GetEffectColorSlot() override { return Pass("GetEffectColorSlot", &Scene::GetEffectColorSlot); }
    int32_t AddEntity(const RenderEntityRecord& record) override {
        // The record goes through DescribeRecord, as its pointer must not reach the log as an
        // address.
        m_log.Note("AddEntity", DescribeRecord(record));
        return m_real.AddEntity(record);
    }
    void DrawSpriteBatch(TextureHandle texture, int32_t vertexCount, const MarkVertex* vertices, int32_t reserved,
                         const BatchMode* mode) override {
        // The vertices need their count to be written. A mode that is not given is -1, which keeps
        // the argument's place in the line.
        m_log.Note("DrawSpriteBatch", texture, vertexCount, WordsOfArray(vertices, vertexCount), reserved,
                   mode ? static_cast<int32_t>(*mode) : -1);
        m_real.DrawSpriteBatch(texture, vertexCount, vertices, reserved, mode);
    }
    void AddMarks(const BloodMarkRecord* marks, int32_t count) override {
        // The count itself is not written, as the number of words shows it. Null, zero and
        // negative counts therefore all give AddMarks([]).
        m_log.Note("AddMarks", WordsOfArray(marks, count));
        m_real.AddMarks(marks, count);
    }
    void AddMarkBatch(const BloodMarkRecord* marks, int32_t count) override {
        m_log.Note("AddMarkBatch", WordsOfArray(marks, count));
        m_real.AddMarkBatch(marks, count);
    }

private:
    Instances& m_instances;
};

using Sound = IEngineSound;

// Samples and channels are handles here and are written as the values they have, so equal logs
// need the engine to give them out in the same order.
class RecordingSound final : public Relay<IEngineSound> {
public:
    using Relay::Relay;
    ~RecordingSound() = default;

    void Init() override { Pass("Init", &Sound::Init); }
    void Shutdown() override { Pass("Shutdown", &Sound::Shutdown); }
    bool GetStatistics(SoundStatistics& statistics) override {
        return Pass("GetStatistics", &Sound::GetStatistics, statistics);
    }
    void SetVolumes(float effects, float stream) override { Pass("SetVolumes", &Sound::SetVolumes, effects, stream); }
    void SetMinVolume(float volume) override { Pass("SetMinVolume", &Sound::SetMinVolume, volume); }
    void Set3DAlgorithm(int32_t algorithm) override { Pass("Set3DAlgorithm", &Sound::Set3DAlgorithm, algorithm); }
    void SetListener(const XVec3& position, const XVec3* velocity, const XVec3& forward, const XVec3& up) override {
        Pass("SetListener", &Sound::SetListener, position, velocity, forward, up);
    }
    void Recalculate() override { Pass("Recalculate", &Sound::Recalculate); }
    void SetFilter(float factor) override { Pass("SetFilter", &Sound::SetFilter, factor); }
    void SetExclusiveMode(bool exclusive) override { Pass("SetExclusiveMode", &Sound::SetExclusiveMode, exclusive); }
    void PauseAll(bool pause) override { Pass("PauseAll", &Sound::PauseAll, pause); }
    void StopAll() override { Pass("StopAll", &Sound::StopAll); }
    void ResumeLevelSounds() override { Pass("ResumeLevelSounds", &Sound::ResumeLevelSounds); }
    int32_t FindEAXPreset(const char* name) override { return Pass("FindEAXPreset", &Sound::FindEAXPreset, name); }
    void SetEAXPreset(int32_t preset) override { Pass("SetEAXPreset", &Sound::SetEAXPreset, preset); }
    SampleHandle LoadSample(const char* name) override { return Pass("LoadSample", &Sound::LoadSample, name); }
    void ReleaseSample(const char* name) override { Pass("ReleaseSample", &Sound::ReleaseSample, name); }
    SampleHandle FindSample(const char* name, SampleHandle fallback) override {
        return Pass("FindSample", &Sound::FindSample, name, fallback);
    }
    bool IsSampleValid(SampleHandle sample) override { return Pass("IsSampleValid", &Sound::IsSampleValid, sample); }
    // The sample is the engine's own object and is not wrapped, so calls on it are not noted.
    ISoundSample* GetSample(SampleHandle sample) override { return Pass("GetSample", &Sound::GetSample, sample); }
    void PlaySample(SampleHandle sample, bool loop) override { Pass("PlaySample", &Sound::PlaySample, sample, loop); }
    void StopSample(SampleHandle sample) override { Pass("StopSample", &Sound::StopSample, sample); }
    bool IsSamplePlaying(SampleHandle sample) override {
        return Pass("IsSamplePlaying", &Sound::IsSamplePlaying, sample);
    }
    void SetSampleVolume(SampleHandle sample, float volume) override {
        Pass("SetSampleVolume", &Sound::SetSampleVolume, sample, volume);
    }
    void PlaySampleByName(const char* name, bool loop) override {
        Pass("PlaySampleByName", &Sound::PlaySampleByName, name, loop);
    }
    void StopSampleByName(const char* name) override { Pass("StopSampleByName", &Sound::StopSampleByName, name); }
    void PlayLocalSample(SampleHandle sample) override { Pass("PlayLocalSample", &Sound::PlayLocalSample, sample); }
    void PlayUISound(const char* file) override { Pass("PlayUISound", &Sound::PlayUISound, file); }
    void PlayAmbient(const char* name) override { Pass("PlayAmbient", &Sound::PlayAmbient, name); }
    // The vectors that may be left out are written as null, so a sound without a position differs
    // from one at the origin.
    ChannelHandle Play3D(SampleHandle sample, const XVec3* position, SoundSpace space, float volume,
                         const XVec3* direction, const XVec3* velocity, bool audible) override {
        return Pass("Play3D", &Sound::Play3D, sample, position, space, volume, direction, velocity, audible);
    }
    ChannelHandle CreateChannel(SampleHandle sample, SoundSpace space) override {
        return Pass("CreateChannel", &Sound::CreateChannel, sample, space);
    }
    void ReleaseChannel(ChannelHandle channel) override { Pass("ReleaseChannel", &Sound::ReleaseChannel, channel); }
    bool IsChannelPlaying(ChannelHandle channel) override {
        return Pass("IsChannelPlaying", &Sound::IsChannelPlaying, channel);
    }
    void SetChannelPlaying(ChannelHandle channel, bool playing) override {
        Pass("SetChannelPlaying", &Sound::SetChannelPlaying, channel, playing);
    }
    void SetChannelVolume(ChannelHandle channel, float volume) override {
        Pass("SetChannelVolume", &Sound::SetChannelVolume, channel, volume);
    }
    void SetChannelPosition(ChannelHandle channel, const XVec3& position, const XVec3* direction,
                            const XVec3* velocity) override {
        Pass("SetChannelPosition", &Sound::SetChannelPosition, channel, position, direction, velocity);
    }
    void SetChannelObstacle(SampleHandle sample, ChannelHandle channel, int32_t obstacle) override {
        Pass("SetChannelObstacle", &Sound::SetChannelObstacle, sample, channel, obstacle);
    }
    void PlayStream(const char* file, bool loop) override { Pass("PlayStream", &Sound::PlayStream, file, loop); }
    void PauseStream(bool pause) override { Pass("PauseStream", &Sound::PauseStream, pause); }
    bool IsStreamPlaying() override { return Pass("IsStreamPlaying", &Sound::IsStreamPlaying); }
    const char* GetStreamName() override { return Pass("GetStreamName", &Sound::GetStreamName); }
};

}  // namespace

// What the recorder keeps out of its header. The constructor reads the table's three pointers,
// which must not be null, and has to run while they still lead to the engine's own objects.
struct EngineCallRecorder::Parts {
    Parts(EngineInterface& table)
        : instances(log),
          renderer(*table.pRenderer, log),
          scene(*table.pScene, log, instances),
          sound(*table.pSound, log) {}

    // The order of these members matters: the ones below hold references to the log, and the scene
    // to the instances as well. Members are made from first to last and destroyed the other way
    // round, so what is referred to outlives its users.
    Log log;
    Instances instances;
    RecordingRenderer renderer;
    RecordingScene scene;
    RecordingSound sound;
};

// The real pointers are saved and the wrappers built before the body changes the table. Done the
// other way round, the wrappers would relay to themselves. A second recorder on the same table
// would wrap the first, so the two must be destroyed in reverse order, or the table is left with a
// pointer to a wrapper that is gone.
EngineCallRecorder::EngineCallRecorder(EngineInterface& table)
    : m_table(table),
      m_realRenderer(table.pRenderer),
      m_realScene(table.pScene),
      m_realSound(table.pSound),
      m_parts(std::make_unique<Parts>(table)) {
    table.pRenderer = &m_parts->renderer;
    table.pScene = &m_parts->scene;
    table.pSound = &m_parts->sound;
}

// Puts the real objects back before the wrappers are destroyed. The table must still exist at this
// point, and instance pointers that came through the recorder must not be used afterwards.
EngineCallRecorder::~EngineCallRecorder() {
    m_table.pRenderer = m_realRenderer;
    m_table.pScene = m_realScene;
    m_table.pSound = m_realSound;
}

// Returns the lines since the last Take and leaves an empty list. Names and wrappers are kept, so
// instance#0 means the same instance in the next batch.
std::vector<std::string> EngineCallRecorder::Take() {
    return std::exchange(m_parts->log.lines, {});
}

CallSummary Summarise(const std::vector<std::string>& calls) {
    constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;  // FNV-1a, 64 bits
    constexpr uint64_t kPrime = 0x100000001b3ull;
    // With no calls the digest stays at this start value and the counts are empty.
    CallSummary summary{.digest = kOffsetBasis};
    for (const std::string& call : calls) {
        // Counts by what stands before the first bracket: PauseAll(true) and PauseAll(false) both
        // count as PauseAll. The line does not say which interface it came from, so SetStage of
        // the renderer and of the scene share one count. A line without a bracket counts as a
        // whole.
        ++summary.counts[call.substr(0, call.find('('))];
        // The line end marks where a call stops. Without it the calls "ab" and "c" would give the
        // same digest as "a" and "bc". The digest also depends on the order of the calls, which
        // the counts do not show.
        for (const char character : call + '\n') {
            // The cast keeps a byte above 127 from being sign-extended where char is signed, which
            // would flip the upper bits of the digest. The product wraps at 64 bits, as FNV-1a
            // wants and unsigned arithmetic allows.
            summary.digest = (summary.digest ^ static_cast<unsigned char>(character)) * kPrime;
        }
    }
    return summary;
}
