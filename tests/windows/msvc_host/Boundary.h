#pragma once

// The module's boundary as an engine built with the platform's own compiler sees it: the exports, the two tables and
// every class whose slots cross, declared here on their own and not taken from the module's headers. A virtual
// destructor is what that compiler makes of it: one slot, which takes a flags word. Member calls are its member
// convention (`this` in ecx, the callee takes the arguments off the stack), and a format's operations pass everything
// on the stack.
//
// An operation that the host does not expect the module to call is declared by its slot alone (`Unused`), so that
// the slots after it keep their places. Calling one ends the run with its class and slot.

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

[[noreturn]] void UnexpectedCall(const char* interfaceName, int slot);

#define KAVLO_UNUSED_SLOT(interfaceName, slot) \
    virtual void Unused##slot() {              \
        UnexpectedCall(interfaceName, slot);   \
    }

// Records that cross by value or by address.

struct XVec3 {
    float x, y, z;
};
struct XEuler {
    float yaw, pitch, roll;
};
struct XBBox {
    XVec3 mins, maxs;
};
struct alignas(16) XMatrix {
    float m[4][4];
};

/// A name: a 32-bit length (at most 127) and the text, with room for its terminator.
struct XString {
    int32_t length;
    char text[128];
};
/// A path: at most 259 characters.
struct XPathString {
    int32_t length;
    char text[260];
};
static_assert(sizeof(XString) == 132 && sizeof(XPathString) == 264);

/// An engine variable, which the engine owns and the module reads straight from the object.
struct CVar {
    const char* name;
    char text[256];
    float floatValue;
    int32_t intValue;
    uint32_t flags;
};
static_assert(sizeof(CVar) == 272);

/// One argument of a command or an event.
struct CEventVar {
    enum : uint16_t { String = 0, Vector = 1, Int = 2, Float = 3, None = 4 };
    uint16_t type;
    uint16_t stale;  ///< Bit n: the form of type n must be worked out before it is read.
    const char* text;
    XVec3 vector;
    int32_t intValue;
    float floatValue;
    int32_t poolHandle;  ///< -1: the text is not the string pool's.
};
static_assert(sizeof(CEventVar) == 32);

/// The arguments of a command line; argument 0 is the command's name.
struct CVarsContainer {
    CEventVar args[16];
    int32_t count;
};

/// An event for an entity, which the host builds and posts to the game object. The last three fields are the links of
/// the module's own pool; an event of the host's leaves them at -1.
struct CEvent {
    CVarsContainer arguments;
    int32_t eventType;  ///< 1: play a sound, with the slot and the sample's name after the command word.
    int32_t flags;
    int32_t reserved;
    int32_t nextFree;
    int32_t usedNext;
    int32_t usedPrev;
};
static_assert(sizeof(CVarsContainer) == 516 && offsetof(CEvent, eventType) == 516 && offsetof(CEvent, flags) == 520);
static_assert(offsetof(CEvent, nextFree) == 528 && sizeof(CEvent) == 540);

/// What the game's collision and the scene's traces fill.
struct TraceResult {
    bool allSolid;
    bool startSolid;
    float fraction;
    XVec3 endPos;
    XVec3 normal;
    float distance;
    uint32_t hostWords[2];
    uint32_t surface;
    int32_t entity;  ///< 4095: none.
    int32_t instance;
    int32_t room;
};
static_assert(offsetof(TraceResult, fraction) == 4 && offsetof(TraceResult, entity) == 48);
static_assert(sizeof(TraceResult) == 60);

constexpr int32_t kNoEntity = 4095;

/// An event of the server's side, which the host hands to the game object.
struct ServerEventRecord {
    int32_t entity;  ///< Or the first integer argument; kNoEntity: none.
    int32_t code;
    uint32_t flags;
    int32_t param;
    XVec3 origin;
    XVec3 start;
    int32_t other;  ///< A second entity or a sub-code.
    XString text;
    XVec3 normal;
};
static_assert(offsetof(ServerEventRecord, other) == 40 && offsetof(ServerEventRecord, text) == 44);
static_assert(offsetof(ServerEventRecord, normal) == 176 && sizeof(ServerEventRecord) == 188);

/// The engine's game timer, which the client's timer follows: a class of this layout whose only virtual operation
/// is its deleting destructor. The client reads its fields.
class CSysTimer {
public:
    virtual ~CSysTimer() {}

    int64_t baseCount = 0;
    int64_t previousElapsedCount = 0;
    int64_t elapsedCount = 0;
    int64_t currentCount = 0;
    int64_t frameCount = 0;
    int64_t savedFrameCount = 0;
    int64_t savedElapsedCount = 0;
    const CSysTimer* source = nullptr;
    uint32_t totalMs = 0;
    uint32_t frameMs = 0;
    uint32_t savedTotalMs = 0;
    uint32_t savedFrameMs = 0;
    float time = 0.0f;
    float frameTime = 0.0f;
    float timeScale = 1.0f;
    bool paused = false;
    uint32_t fixedFrameMs = 0;
};
static_assert(offsetof(CSysTimer, baseCount) == 8 && offsetof(CSysTimer, source) == 64);
static_assert(offsetof(CSysTimer, totalMs) == 68 && offsetof(CSysTimer, fixedFrameMs) == 100);

/// The module's camera value types, exported with their constructors and assignments.
class XFrustum {
public:
    uint32_t words[28];
};
class XViewer {
public:
    int32_t header;
    XFrustum frustum;
    int32_t room;
    bool anglesSet;
    XVec3 eyeOrigin;
    XVec3 lookAt;
    XEuler angles;
    float roll;
    float fieldOfView;
    float secondFieldOfView;
    float aspect;
    float nearDistance;
    float farDistance;
    XMatrix matrices[4];
};

// The engine's interfaces, which the host implements.

class IEngineLog {
public:
    virtual void Printf(int32_t flags, const char* format, ...) = 0;
};

class IEngineCvars {
public:
    virtual CVar* RegisterFloat(const char* name, float defaultValue, uint32_t flags) = 0;
    virtual CVar* RegisterInt(const char* name, int32_t defaultValue, uint32_t flags) = 0;
    virtual CVar* RegisterString(const char* name, const char* defaultValue, uint32_t flags) = 0;
    virtual CVar* Find(const char* name) = 0;
    virtual int32_t GetInt(const char* name) = 0;
    virtual float GetFloat(const char* name) = 0;
    virtual const char* GetString(const char* name) = 0;
    virtual void SetInt(const char* name, int32_t value, int32_t by) = 0;
    virtual void SetFloat(const char* name, float value, int32_t by) = 0;
    virtual void SetString(const char* name, const char* value, int32_t by) = 0;
    virtual void Reset(const char* name) = 0;
};

/// One entry that a search of the file system found.
struct FindRecord {
    char name[260];
    int32_t size;
    int32_t attributes;  ///< 0x10: a folder.
    int32_t reserved[2];
};

class IEngineFileSystem {
public:
    virtual intptr_t Open(const char* path, const char* mode) = 0;  ///< 0: none.
    virtual void Close(intptr_t* file) = 0;
    virtual int32_t Read(void* buffer, int32_t size, intptr_t file) = 0;
    virtual int32_t Write(const void* buffer, int32_t size, intptr_t file) = 0;
    virtual bool Seek(intptr_t file, int32_t position) = 0;
    virtual int32_t GetSize(intptr_t file) = 0;
    virtual bool Exists(const char* path) = 0;
    virtual int32_t Locate(const char* path, int32_t places) = 0;  ///< Bit 0: found.
    /// -1 when the path is missing; else bit 4 read-only and bit 8 a folder.
    virtual int32_t GetAttributes(const char* path) = 0;
    virtual void Touch(const char* path) = 0;
    virtual intptr_t FindFirst(const char* pattern, FindRecord& found) = 0;  ///< 0: nothing.
    virtual bool FindNext(intptr_t search, FindRecord& found) = 0;
    virtual void FindClose(intptr_t* search) = 0;
};

class IEngineInput {
public:
    virtual void Update() = 0;
    virtual bool IsKeyDown(int32_t key) = 0;
    virtual bool WasKeyPressed(int32_t key) = 0;
    virtual bool AnyInput() = 0;
    virtual int32_t GetMouseDeltaX() = 0;
    virtual int32_t GetMouseDeltaY() = 0;
    virtual int32_t GetCursorPos() = 0;  ///< The wheel's movement.
    virtual void SetCaptureMode(bool capture) = 0;
    virtual bool IsCaptureMode() = 0;
    virtual bool GetCapturedKey(int32_t& key, int32_t edge) = 0;
    virtual void GetKeyNames(int32_t key, XString& name, XString& displayName) = 0;
    virtual int32_t KeyNameToCode(const XString& name) = 0;
    virtual int32_t FindKeyForCommand(const XString& command, int32_t edge) = 0;
    virtual void BindKey(int32_t edge, int32_t key, const char* command, bool temporary, bool inConsole) = 0;
    virtual void UnbindCommand(const XString& command) = 0;
};

using CommandHandler = void (*)(CVarsContainer* arguments);

class IEngineCommands {
public:
    virtual void AddCommand(const char* name, CommandHandler handler, uint32_t flags, const char* help) = 0;
    virtual void ExecuteText(const char* line, int32_t mode) = 0;  ///< Mode 0: at once; 2 and 3: queued.
    virtual void ExecuteXString(const XString& line) = 0;
    virtual const char* CompleteCommand(const char* partial, bool restart) = 0;
};

class IEngineSound {
public:
    virtual void Init() = 0;
    virtual void Shutdown() = 0;
    KAVLO_UNUSED_SLOT("IEngineSound", 2)  // GetStatistics
    virtual void SetVolumes(float effects, float stream) = 0;
    virtual void SetMinVolume(float volume) = 0;
    virtual void Set3DAlgorithm(int32_t algorithm) = 0;
    virtual void SetListener(const XVec3& position, const XVec3* velocity, const XVec3& forward, const XVec3& up) = 0;
    virtual void Recalculate() = 0;
    virtual void SetFilter(float factor) = 0;
    virtual void SetExclusiveMode(bool exclusive) = 0;
    virtual void PauseAll(bool pause) = 0;
    virtual void StopAll() = 0;
    virtual void ResumeLevelSounds() = 0;
    virtual int32_t FindEAXPreset(const char* name) = 0;
    virtual void SetEAXPreset(int32_t preset) = 0;
    virtual int32_t LoadSample(const char* name) = 0;
    virtual void ReleaseSample(const char* name) = 0;
    virtual int32_t FindSample(const char* name, int32_t fallback) = 0;
    virtual bool IsSampleValid(int32_t sample) = 0;
    virtual void* GetSample(int32_t sample) = 0;
    virtual void PlaySample(int32_t sample, bool loop) = 0;
    virtual void StopSample(int32_t sample) = 0;
    virtual bool IsSamplePlaying(int32_t sample) = 0;
    virtual void SetSampleVolume(int32_t sample, float volume) = 0;
    virtual void PlaySampleByName(const char* name, bool loop) = 0;
    virtual void StopSampleByName(const char* name) = 0;
    virtual void PlayLocalSample(int32_t sample) = 0;
    virtual void PlayUISound(const char* file) = 0;
    virtual void PlayAmbient(const char* name) = 0;
    virtual int32_t Play3D(int32_t sample, const XVec3* position, uint32_t space, float volume, const XVec3* direction,
                           const XVec3* velocity, bool audible) = 0;
    virtual int32_t CreateChannel(int32_t sample, uint32_t space) = 0;
    virtual void ReleaseChannel(int32_t channel) = 0;
    virtual bool IsChannelPlaying(int32_t channel) = 0;
    virtual void SetChannelPlaying(int32_t channel, bool playing) = 0;
    virtual void SetChannelVolume(int32_t channel, float volume) = 0;
    virtual void SetChannelPosition(int32_t channel, const XVec3& position, const XVec3* direction,
                                    const XVec3* velocity) = 0;
    virtual void SetChannelObstacle(int32_t sample, int32_t channel, int32_t obstacle) = 0;
    virtual void PlayStream(const char* file, bool loop) = 0;
    virtual void PauseStream(bool pause) = 0;
    virtual bool IsStreamPlaying() = 0;
    virtual const char* GetStreamName() = 0;
};

class IEngineAllocator {
public:
    virtual void* Alloc(size_t size, int32_t tag) = 0;  ///< Aligned to 16 bytes.
    virtual void Free(void* block) = 0;
    virtual void CreateTag(int32_t tag, size_t size, int32_t flags, const char* name) = 0;
    virtual void ResetTag(int32_t tag) = 0;
    virtual void LogCheckpoint(const char* format, ...) = 0;
    virtual int32_t GetUsedMemory() = 0;
    virtual int32_t GetTotalMemory() = 0;
    virtual const char* GetTagUsage(int32_t tag) = 0;
};

class IEngineResources {
public:
    virtual int32_t PrecacheModel(XPathString path, const int32_t* serverId) = 0;
    virtual int32_t PrecacheSound(XPathString path, const int32_t* serverId) = 0;
    virtual int32_t SetConfigString(int32_t index, XString text) = 0;
    virtual void SetBatchLoading(bool loading) = 0;
};

struct PooledString {
    char* text;
    int32_t capacity;
};

class IEngineStringPool {
public:
    virtual PooledString* Alloc() = 0;
    virtual void Free(int32_t handle) = 0;
    virtual int32_t GetHandle(const PooledString* entry) = 0;
    virtual PooledString* GetBuffer(int32_t handle) = 0;
};

/// The screen's sizes, which the module reads as 26 words.
struct ScreenInfoRecord {
    uint32_t reserved0[2];
    uint32_t width, height;
    uint32_t virtualWidth, virtualHeight;
    int32_t counters[20];
};
static_assert(sizeof(ScreenInfoRecord) == 26 * 4);

struct DisplayModeRecord {
    uint32_t width, height, refreshRate, format, bitsPerPixel;
};

class IEngineRenderer {
public:
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual void SetStage(int32_t stage) = 0;
    virtual void PrepareMenuFrame(int32_t layer) = 0;
    virtual void FlushSprites(int32_t group) = 0;
    virtual void Begin2D(bool clear, bool capture, int32_t layer) = 0;
    virtual const XMatrix& GetMatrix(int32_t which) = 0;
    virtual void GetScreenInfo(ScreenInfoRecord& info) = 0;
    virtual int32_t GetDisplayModeCount() = 0;
    virtual const DisplayModeRecord& GetDisplayMode(int32_t index) = 0;
    virtual void ApplyGamma() = 0;
    virtual void ApplyVideoSettings() = 0;
    virtual void TakeScreenshot() = 0;
    virtual void SetFade(char* pictureName) = 0;  ///< Writes a name of at most 259 characters.
    virtual int32_t LoadTexture(const char* name, int32_t flags, int32_t mipLevels) = 0;
    virtual void ReleaseTexture(int32_t texture) = 0;
    virtual const char* GetTextureName(int32_t texture) = 0;
    virtual void DrawQuad(int32_t texture, float centreX, float centreY, float width, float height, uint32_t color,
                          float rotation, uint32_t flags, float left, float top, float right, float bottom, float depth,
                          float perspective, const uint32_t* rightColor) = 0;
    virtual void DrawQuadOverlay(int32_t texture, float centreX, float centreY, float width, float height,
                                 uint32_t color, float rotation, uint32_t flags, float left, float top, float right,
                                 float bottom, float depth, float perspective, const uint32_t* rightColor) = 0;
    virtual void DrawSprite(int32_t texture, const XVec3& position, float width, float height, uint32_t color,
                            float rotation, int32_t mode, float phase, int32_t flags, float uScale, float vScale) = 0;
    virtual void DrawLine(const XVec3& from, const XVec3& to, uint32_t color) = 0;
    virtual void DrawBox(const XBBox& box, uint32_t color, const XVec3* origin, const XEuler* angles) = 0;
    virtual void DrawSphere(const XVec3& centre, float radius, uint32_t color) = 0;
    virtual bool GetVideoState(float& time) = 0;  ///< True while the video plays; `time` receives its clock.
    virtual void StopVideo() = 0;
    KAVLO_UNUSED_SLOT("IEngineRenderer", 25)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 26)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 27)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 28)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 29)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 30)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 31)
    KAVLO_UNUSED_SLOT("IEngineRenderer", 32)
    /// Opens a video's picture and sound files.
    virtual void VideoOp33(const XString& pictureFile, const XString& soundFile) = 0;
    /// Readies the renderer for a video, before VideoOp33.
    virtual void VideoOp34() = 0;
};

/// A model instance of the scene. The host's scene makes none, so the module is never handed one.
class ISceneInstance;

struct MarkVertex {
    XVec3 position;
    uint32_t color;
    float u, v;
};
struct LightRecord {
    float red, green, blue;
    XVec3 position;
    float radius;
};

class IEngineScene {
public:
    virtual bool IsSceneReady() = 0;
    virtual void BeginScene() = 0;
    virtual void RenderScene() = 0;
    virtual void SetStage(int32_t stage) = 0;
    virtual void SetFrameParams(int32_t first, int32_t second) = 0;
    virtual void SetViewEntity(XViewer& viewer) = 0;
    virtual void SetViewer(ISceneInstance* instance, const float* fieldOfView) = 0;
    virtual int32_t CreateInstance(int32_t model) = 0;
    virtual int32_t CreateAttachedInstance(const char* modelName) = 0;
    virtual void DeleteInstance(int32_t instance) = 0;
    virtual ISceneInstance* GetInstance(int32_t instance) = 0;
    virtual int32_t AddEntity(const void* renderEntityRecord) = 0;
    virtual ISceneInstance* GetModel(int32_t renderId) = 0;
    virtual ISceneInstance* GetRenderEntity(int32_t renderHandle) = 0;
    virtual void AddLight(LightRecord light) = 0;
    virtual void DrawSpriteBatch(int32_t texture, int32_t vertexCount, const MarkVertex* vertices, int32_t reserved,
                                 const int32_t* mode) = 0;
    virtual void AddMarks(const void* marks, int32_t count) = 0;
    virtual void AddMarkBatch(const void* marks, int32_t count) = 0;
    virtual void DisturbParticles(const XVec3& position, const XVec3& direction, float reach, float strength,
                                  ISceneInstance* source) = 0;
    /// The points and the box by value: twelve floats.
    virtual void TraceBox(TraceResult* result, XVec3 start, XVec3 end, XBBox box, uint32_t mask, int32_t reserved) = 0;
    virtual bool TraceMark(const XVec3& start, const XVec3& ray, const XVec3& a, const XVec3& b, const XVec3& c,
                           float* t, float* u, float* v) = 0;
    virtual int32_t CollectRooms(int32_t startRoom, const XBBox& box, int32_t* rooms) = 0;
    virtual int32_t GetEffectMode() = 0;
    virtual void SetEffectMode(const int32_t* mode) = 0;
    virtual XVec3* GetEffectCentre() = 0;
    virtual float* GetEffectRadiusA() = 0;
    virtual float* GetEffectRadiusB() = 0;
    virtual uint32_t* GetEffectColorSlot() = 0;
    // Operations 47, 59 and 60, which server events call by number.
    KAVLO_UNUSED_SLOT("IEngineScene", 28)
    KAVLO_UNUSED_SLOT("IEngineScene", 29)
    KAVLO_UNUSED_SLOT("IEngineScene", 30)
    KAVLO_UNUSED_SLOT("IEngineScene", 31)
    KAVLO_UNUSED_SLOT("IEngineScene", 32)
    KAVLO_UNUSED_SLOT("IEngineScene", 33)
    KAVLO_UNUSED_SLOT("IEngineScene", 34)
    KAVLO_UNUSED_SLOT("IEngineScene", 35)
    KAVLO_UNUSED_SLOT("IEngineScene", 36)
    KAVLO_UNUSED_SLOT("IEngineScene", 37)
    KAVLO_UNUSED_SLOT("IEngineScene", 38)
    KAVLO_UNUSED_SLOT("IEngineScene", 39)
    KAVLO_UNUSED_SLOT("IEngineScene", 40)
    KAVLO_UNUSED_SLOT("IEngineScene", 41)
    KAVLO_UNUSED_SLOT("IEngineScene", 42)
    KAVLO_UNUSED_SLOT("IEngineScene", 43)
    KAVLO_UNUSED_SLOT("IEngineScene", 44)
    KAVLO_UNUSED_SLOT("IEngineScene", 45)
    KAVLO_UNUSED_SLOT("IEngineScene", 46)
    virtual void SceneOp47() = 0;
    KAVLO_UNUSED_SLOT("IEngineScene", 48)
    KAVLO_UNUSED_SLOT("IEngineScene", 49)
    KAVLO_UNUSED_SLOT("IEngineScene", 50)
    KAVLO_UNUSED_SLOT("IEngineScene", 51)
    KAVLO_UNUSED_SLOT("IEngineScene", 52)
    KAVLO_UNUSED_SLOT("IEngineScene", 53)
    KAVLO_UNUSED_SLOT("IEngineScene", 54)
    KAVLO_UNUSED_SLOT("IEngineScene", 55)
    KAVLO_UNUSED_SLOT("IEngineScene", 56)
    KAVLO_UNUSED_SLOT("IEngineScene", 57)
    KAVLO_UNUSED_SLOT("IEngineScene", 58)
    virtual void SceneOp59(const char* name, const bool* visible) = 0;
    virtual void SceneOp60(int32_t room, bool lit) = 0;
};

/// The localised texts: a level of the book is a scope word, passed by address.
class ILocTextTable {
public:
    virtual int32_t GetCount() = 0;
    virtual const char* GetKey(int32_t index) = 0;
    virtual bool HasText(const char* key) = 0;
    virtual const char16_t* GetText(const char* key) = 0;
};

class ILocBook {
public:
    virtual bool LoadBook(const char* path, const int32_t& scope) = 0;
    virtual bool HasText(const char* key, const int32_t& scope) = 0;
    virtual const char16_t* GetText(const char* key, const int32_t& scope) = 0;
    virtual float GetDuration(const char* key, const int32_t& scope) = 0;
    virtual int32_t GetSound(const char* key, const int32_t& scope) = 0;
    virtual int32_t GetSample(const char* key, const int32_t& scope) = 0;
    virtual const char* GetEntry8(const char* key, const int32_t& scope) = 0;
    virtual const char* GetEntry9(int32_t index, const int32_t& scope) = 0;
    virtual bool GetEntry12(int32_t& index, int32_t kind, int32_t step, const int32_t& scope) = 0;
    virtual ILocTextTable* GetEntry13(const int32_t& scope) = 0;
};

class IObstacleList {
public:
    virtual void Load(const char* path) = 0;
    virtual int32_t First() = 0;
    virtual int32_t Next(int32_t obstacle) = 0;
    virtual int32_t End() = 0;
    virtual const char* GetName(int32_t obstacle) = 0;
    virtual float GetAttenuation(int32_t obstacle) = 0;
};

/// The game module's collision. Operation 5 sweeps a box: the result, 14 words (the ignored entity's address, start,
/// end and box by value, the mask) and two flags.
class ICollision {
public:
    KAVLO_UNUSED_SLOT("ICollision", 0)
    KAVLO_UNUSED_SLOT("ICollision", 1)
    KAVLO_UNUSED_SLOT("ICollision", 2)
    KAVLO_UNUSED_SLOT("ICollision", 3)
    KAVLO_UNUSED_SLOT("ICollision", 4)
    virtual void Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box,
                       uint32_t mask, bool solidOnly, bool activeOnly) = 0;
};

class IEventTypes {
public:
    virtual int32_t FindType(const char* word) = 0;
};

/// The game world of the editors; the level's rooms come from here too.
class IGameWorld {
public:
    virtual const char* GetMapFolder() = 0;
    virtual int32_t GetRoomCount() = 0;
    virtual const char* GetRoomName(int32_t room) = 0;
    virtual int32_t FindRoom(const char* name) = 0;
    virtual bool IsRoomValid(int32_t room) = 0;
    virtual void GetRoomBox(int32_t room, XBBox* box) = 0;
};

// The toolkit's type builders, which the module hands over in the window's record. Each builder is its table and the
// type that it builds, and goes at Commit; the type stays, in the toolkit's list of types.

class CEnumTypeBuilder {
public:
    virtual void AddValue(const char* name, int32_t value) = 0;
    virtual void Commit() = 0;

    void* descriptor;
};
static_assert(sizeof(CEnumTypeBuilder) == 8);

class CSetTypeBuilder {
public:
    virtual void AddValue(const char* name, int32_t value) = 0;
    virtual void Commit() = 0;

    void* descriptor;
};
static_assert(sizeof(CSetTypeBuilder) == 8);

struct CPropInfo;
class CClassInfo;

/// A class's create, init and destroy functions.
struct InstanceCallbacks {
    void* (*create)();
    int32_t (*init)(void* instance);
    void (*destroy)(void* instance);
};

class CClassTypeBuilder {
public:
    virtual CPropInfo* AddPropertyEx(const char* name, const char* typeText, void* getter, void* setter, int32_t offset,
                                     void* reader, uint32_t extra, uint32_t wordA, uint32_t wordB, uint32_t flags) = 0;
    virtual CPropInfo* AddProperty(const char* name, const char* typeText, int32_t offset, uint32_t flags) = 0;
    virtual void Commit() = 0;
    virtual CClassInfo* SetParentName(const char* parentName) = 0;
    virtual InstanceCallbacks* GetInstanceCallbacks() = 0;

    void* descriptor;
};
static_assert(sizeof(CClassTypeBuilder) == 8);

class CTypeBuilderFactory {
public:
    virtual CClassTypeBuilder* CreateClassType(const char* name, int32_t valueSize,
                                               const InstanceCallbacks* callbacks) = 0;
    virtual CEnumTypeBuilder* CreateEnumType(const char* name, int32_t valueSize) = 0;
    virtual CSetTypeBuilder* CreateSetType(const char* name, int32_t valueSize) = 0;
};

struct AppWindowInfo {
    void* instance;
    CTypeBuilderFactory* typeBuilder;  ///< The module's, from its start-up to its shutdown.
    void* window;                      ///< Null: the module takes the system's clock, pointer and boxes.
    bool active;
};
static_assert(offsetof(AppWindowInfo, typeBuilder) == 4 && offsetof(AppWindowInfo, window) == 8);

/// The game module's table. Slots that the host leaves empty are null.
struct GameInterface {
    void* reserved0;
    ICollision* pCollision;
    IEventTypes* pEventTypes;
    void* reserved3[10];
    void (*OnVideoEnd)();
    void (*pMenuFrame)();  ///< May be null.
    void* reserved15;
    void* pItemDatabase;
    void* pPlayerList;  ///< May be null.
    void* (*GetSurfaceManager)();
    void* pItemsTable;  ///< May be null.
    IGameWorld* pWorld;
};
static_assert(offsetof(GameInterface, pCollision) == 1 * 4 && offsetof(GameInterface, OnVideoEnd) == 13 * 4);
static_assert(offsetof(GameInterface, pItemDatabase) == 16 * 4 && offsetof(GameInterface, pWorld) == 20 * 4);

struct XMapInfo;

/// The engine's table: interfaces, then plain functions, each in its slot.
struct EngineInterface {
    void* reserved0;
    IEngineLog* pLog;
    IEngineCvars* pCvars;
    IEngineFileSystem* pFileSystem;
    IEngineInput* pInput;
    IEngineCommands* pCommands;
    IEngineSound* pSound;
    IEngineAllocator* pAllocator;
    IEngineResources* pResources;
    void* reserved9;
    CSysTimer* pTimer;
    IEngineStringPool* pStringPool;
    void* reserved12;
    IEngineRenderer* pRenderer;
    IEngineScene* pScene;
    AppWindowInfo* (*GetAppWindowInfo)();
    GameInterface* (*GetGameInterface)();
    const char* (*GetConsoleLine)(int32_t index);
    void* reserved18;
    void (*DPrintf)(const char* format, ...);
    void* reserved20;
    void (*Printf)(const char* format, ...);
    void (*ErrorBox)(int32_t style, const char* format, ...);
    void (*ProfileEnd)();
    void (*ProfileBegin)(const char* name);
    void (*pMenuOverlayHook)();  ///< May be null.
    void (*LevelPrintf)(int32_t level, const char* format, ...);
    void (*pInitMain)();
    void (*pShutdownMain)();
    bool (*GetMapInfo)(const char* mapPath, XMapInfo& info);
    bool (*ReadSaveInfo)(const char* saveName, XString& mapName);
    void* reserved31[20];
    void (*QueueEvent)(const ServerEventRecord& event);
    void* reserved52[2];
    int32_t (*GetConnectionState)();
    void (*RefreshServerList)();
    bool (*IsPaused)();
    void (*PauseGame)();
    void (*ResumeGame)();
    bool (*IsBriefingSuppressed)();
    void* reserved60[5];
    const void* (*GetGameRules)();
    bool (*LoadGameRules)(void* rules, const char* name);
    ILocBook* (*LOC_GetBook)();
    IObstacleList* (*GetObstacles)();
    void* reserved69[5];
    void (*IdleFrameHook)();
};
static_assert(offsetof(EngineInterface, pLog) == 1 * 4 && offsetof(EngineInterface, pTimer) == 10 * 4);
static_assert(offsetof(EngineInterface, pScene) == 14 * 4 && offsetof(EngineInterface, DPrintf) == 19 * 4);
static_assert(offsetof(EngineInterface, Printf) == 21 * 4 && offsetof(EngineInterface, LevelPrintf) == 26 * 4);
static_assert(offsetof(EngineInterface, ReadSaveInfo) == 30 * 4 && offsetof(EngineInterface, QueueEvent) == 51 * 4);
static_assert(offsetof(EngineInterface, GetConnectionState) == 54 * 4);
static_assert(offsetof(EngineInterface, IsBriefingSuppressed) == 59 * 4);
static_assert(offsetof(EngineInterface, GetGameRules) == 65 * 4);
static_assert(offsetof(EngineInterface, GetObstacles) == 68 * 4);
static_assert(offsetof(EngineInterface, IdleFrameHook) == 74 * 4);

/// A saved game's archive. The host opens and closes it, and the module archives into it with code of its own, so
/// both share its fields. Every value is tagged with its type; a failed archive does nothing more.
struct CMedia {
    uint8_t* buffer;
    uint32_t position;  ///< Saving: the bytes waiting in the buffer; loading: the next byte to read.
    uint32_t capacity;
    uint32_t filled;  ///< Loading: the valid bytes in the buffer.
    bool tolerant;    ///< Fails without a message.
    bool failed;
    bool saving;
    uint8_t reserved;
    void* file;  ///< A file of the system's; -1 while none is open.
    XString path;
};
static_assert(offsetof(CMedia, position) == 4 && offsetof(CMedia, capacity) == 8 && offsetof(CMedia, filled) == 12);
static_assert(offsetof(CMedia, tolerant) == 16 && offsetof(CMedia, failed) == 17 && offsetof(CMedia, saving) == 18);
static_assert(offsetof(CMedia, reserved) == 19 && offsetof(CMedia, file) == 20 && offsetof(CMedia, path) == 24);
static_assert(sizeof(CMedia) == 156);

// What the module gives.

/// The console, published in the client table.
class IConsole {
public:
    virtual void SetMiniConsole(bool shown) = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() = 0;
    virtual void Print(const char16_t* text) = 0;
    virtual void KeyEvent(const char16_t* character) = 0;
    virtual void Frame() = 0;
    virtual void PumpMessages() = 0;
    virtual void Clear() = 0;
};

/// Debug text on the screen, published in the client table. The three with a format pass everything on the stack.
class IScreenTextPrinter {
public:
    virtual uint32_t SetColor(uint32_t color) = 0;  ///< Returns the colour that it replaces.
    virtual uint32_t GetColor() = 0;
    virtual int Printf(int x, int y, const char* format, ...) = 0;                    ///< 1.
    virtual int PrintfProp(int x, int y, const char* format, ...) = 0;                ///< 1.
    virtual int PrintfWorld(float x, float y, float z, const char* format, ...) = 0;  ///< 0.
};

/// The HUD, published in the client table, by the indices of its elements; -1 is none. Its deleting destructor is
/// the module's own.
class CHUD {
public:
    virtual void Initialize() = 0;
    virtual bool IsActionMenuOpen() = 0;
    virtual bool IsElementValid(int index) = 0;
    virtual bool IsElementNamed(int index, const char* name) = 0;
    virtual int GetElementIndex(const char* name) = 0;
    virtual void SelectActionMenuItem(int item) = 0;
    virtual bool ShowActionMenu(const void* request) = 0;
    virtual void SetDrawEnabled(bool enabled) = 0;
    virtual bool IsDrawEnabled() = 0;
    virtual bool StartTransition(int index, const char* name) = 0;
    virtual bool SetElementVisible(int index, bool visible) = 0;
    virtual bool SetElementColor(int index, uint32_t color) = 0;
    virtual bool SetElementPosX(int index, float x) = 0;
    virtual bool SetElementPosY(int index, float y) = 0;
    virtual bool IsElementVisible(int index, bool* visible) = 0;
    virtual bool GetElementColor(int index, uint32_t* color) = 0;
    virtual bool GetElementPos(int index, float* x, float* y) = 0;
    virtual bool SetTextf(int index, const char16_t* format, ...) = 0;  ///< "%s" wide, "%S" narrow.
    virtual bool SetTextVAlign(int index, int align) = 0;
    virtual bool SetTextHAlign(int index, int align) = 0;
    virtual bool SetSpriteSizeX(int index, float size) = 0;
    virtual bool SetSpriteSizeY(int index, float size) = 0;
    virtual bool SetSpriteShaderByName(int index, const char* name) = 0;
    virtual bool SetSpriteShader(int index, int shader) = 0;
    virtual void ListDamageDetectorShaders(CVarsContainer* names) = 0;
    virtual bool SetRepSpriteValue(int index, int value) = 0;
    virtual bool SetProgressValue(int index, int value, int maxValue) = 0;
    virtual void ResetCompass() = 0;
    virtual void CompassMarkEvent(const void* serverEvent) = 0;
    virtual void SetRenderMask(const uint32_t* mask) = 0;
    virtual bool GetElementSize(int index, float* width, float* height) = 0;
    virtual const char16_t* GetElementText(int index) = 0;
    virtual ~CHUD() = 0;
};

class CClEnt;
struct CMedia;
struct UserCommand;
struct PlayerState;
struct AuxRecord;
/// The client game object, in the order of its 46 operations.
class CClEntManager {
public:
    virtual UserCommand* ProcessInput(UserCommand* out) = 0;
    virtual void SetPlayerState(int32_t unused, const PlayerState* state) = 0;
    virtual int32_t FirstEntity() = 0;
    virtual int32_t NextEntity(int32_t number) = 0;
    virtual int32_t GetEntityCount() = 0;
    virtual CClEnt* GetEntity(int32_t number) = 0;
    virtual bool EntityExists(int32_t number) = 0;
    virtual CClEnt* CreateEntity(int32_t number) = 0;
    virtual bool AdvanceEntityState(int32_t number) = 0;
    virtual void SetEntityFromState(int32_t number, const void* record) = 0;
    virtual void RemoveEntity(int32_t number) = 0;
    /// The result, then 14 words: the ignored entity's address, start, end, box, mask.
    virtual TraceResult* Trace(TraceResult* result, const int32_t* ignoredEntity, XVec3 start, XVec3 end, XBBox box,
                               uint32_t mask) = 0;
    virtual void SetLerpFactor(float fraction) = 0;
    virtual void SetLocalPlayer(int32_t number) = 0;
    virtual void ShowBriefing() = 0;
    virtual void PrecacheEffects() = 0;
    virtual void SetBriefingAutoDeactivate(int32_t value) = 0;
    virtual void PrepareUpdate() = 0;
    virtual void PrecacheSounds() = 0;
    virtual void SetEntityAuxRecord(int32_t number, const AuxRecord* record) = 0;
    virtual void SetEntityEffect(int32_t number, int32_t event, int32_t param) = 0;
    virtual void SetEntitySound(int32_t number, int32_t slot, int32_t sample) = 0;
    virtual void PlayPlayerSound(int32_t sample, int32_t flag) = 0;
    virtual void HandleServerEvent(const ServerEventRecord* record) = 0;
    virtual void Reserved24(int32_t value) = 0;
    virtual void AllocResources() = 0;
    virtual void LoadingMap(const char* folder, const char* path) = 0;
    virtual void FreeResources() = 0;
    virtual void PostEvent(int32_t number, CEvent* event) = 0;
    virtual void Archive(CMedia* archive) = 0;
    virtual bool IsMainMenuRequested() = 0;
    virtual void ClearMainMenuRequest() = 0;
    virtual void ReturnToMainMenu() = 0;
    virtual bool IsScreenDrawn() = 0;
    virtual void SetSaving(bool saving, const char* name) = 0;
    virtual void SetHudStateValue(const int32_t* value) = 0;
    virtual void ParseHudControlAction(const int32_t* action, const char* target, const char* args) = 0;
    virtual void ShowMessageBox(const char* titleKey, const char* textKey) = 0;
    virtual void ReadGameConfig(const char* path) = 0;
    virtual int32_t GetGameConfigVarCount(const int32_t* section) = 0;
    virtual bool GetGameConfigVar(const int32_t* section, const int32_t* index, XString* name, XString* value) = 0;
    virtual const char* FindGameConfigVar(const int32_t* section, const char* name) = 0;
    virtual void UpdateGameConfigVar(const char* name, const char* value) = 0;
    virtual int32_t GetHudSlotId(const char* name) = 0;
    virtual void WriteGameConfig(const char* path) = 0;
    virtual ~CClEntManager() = 0;
};

/// The 28 slots that the module fills.
struct ClientTable {
    void* reserved0;
    CClEntManager* pEntities;
    IConsole* pConsole;
    CHUD* pHUD;
    IScreenTextPrinter* pScreenText;
    void (*Client_Init)();
    void (*Client_Shutdown)();
    void (*Client_GameFrame)(int32_t unused);
    void (*Client_LuaBreak)(int32_t line, const char* source);
    void (*Client_IdleFrame)(int32_t unused);
    void* (*Client_AcquireSurfaceManager)();
    int32_t (*Client_ConfigString)(int32_t index, const char* text);
    int32_t (*Client_PrecacheModel)(const char* name, int32_t value);
    int32_t (*Client_PrecacheSound)(const char* name, int32_t value);
    int32_t (*Client_ValidateAll)();
    void (*Client_RemoveModel)(int32_t handle);
    void (*Client_RemoveSound)(int32_t handle);
    bool (*Client_IsUIActive)();
    void (*Client_CharInput)(int32_t character);
    void (*Client_FormKey)(const void* value);
    int32_t (*Client_Reserved50)(int32_t unused);
    void (*Client_BeginLoading)(const XMapInfo* info);
    void (*Client_LoadingProgress)(float fraction);
    void (*Client_Archive)(CMedia* archive);
    void (*Client_ResetHUD)();
    void* reserved25[3];
};
static_assert(sizeof(ClientTable) == 28 * 4 && offsetof(ClientTable, Client_Init) == 5 * 4);
static_assert(offsetof(ClientTable, Client_ResetHUD) == 24 * 4);

// The exports: the C functions by name, and everything by its ordinal.

using GetVersionFunction = const char* (*)(const char* moduleName);
using GetApiFunction = void (*)(EngineInterface* engine, ClientTable* table);

/// The members of the camera types, which an engine calls as its own compiler names them.
struct MemberExport {
    int ordinal;
    const char* name;
};
constexpr MemberExport kMemberExports[] = {
    {1, "??0XFrustum@@QAE@ABV0@@Z"},      // XFrustum::XFrustum(const XFrustum&)
    {2, "??0XFrustum@@QAE@XZ"},           // XFrustum::XFrustum()
    {3, "??0XViewer@@QAE@ABV0@@Z"},       // XViewer::XViewer(const XViewer&)
    {4, "??0XViewer@@QAE@XZ"},            // XViewer::XViewer()
    {5, "??4XFrustum@@QAEAAV0@ABV0@@Z"},  // XFrustum& XFrustum::operator=(const XFrustum&)
    {6, "??4XViewer@@QAEAAV0@ABV0@@Z"},   // XViewer& XViewer::operator=(const XViewer&)
    {7, "?GetClassID@XViewer@@QAEHXZ"},   // int XViewer::GetClassID()
};
constexpr int kApiOrdinal = 8;
constexpr int kVersionOrdinal = 9;

using DefaultConstructor = void*(__thiscall*)(void* self);
using CopyFunction = void*(__thiscall*)(void* self, const void* source);
using ClassIdFunction = int(__thiscall*)(void* self);

// The entities that the host hands over.

/// One network state of an entity, 316 bytes, which the host writes.
struct EntityState {
    int32_t number;
    int32_t hostWord;
    int32_t master;     ///< 4095: none.
    int32_t instance;   ///< -1: none.
    int32_t loopSound;  ///< -1: none.
    uint32_t flags;
    uint32_t renderFlags;  ///< Bit 0: visible; bit 1: active.
    int32_t room;
    XVec3 origin;
    XEuler angles;
    int32_t hostWords[2];
    XEuler rotations[2];
    uint8_t channels[2][100];
    XBBox box;
    uint32_t itemMask;
};
static_assert(sizeof(EntityState) == 316 && offsetof(EntityState, box) == 288);

/// The part of a client entity that the host shares: its first word is its virtual operations'.
class CClEnt {
public:
    virtual void Deactivate() = 0;
    virtual void Activate() = 0;
    virtual void OnStateReceived(int32_t size, const void* rawData) = 0;

    EntityState hostState;
    EntityState current;
    EntityState previous;
    int32_t stateStamp;
    int32_t inactive;
    int32_t renderHandle;
};
static_assert(offsetof(CClEnt, current) == 320 && offsetof(CClEnt, inactive) == 956);
