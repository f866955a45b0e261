#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Quib/PropSystem/EventInfo.h"
#include "Quib/PropSystem/HandlerThunk.h"
#include "Quib/PropSystem/PropInfo.h"
#include "base/Memory.h"
#include "base/SmartStr.h"

class CTextSource;

/// What a class is for. Stored with its registration; the toolkit does not act on it.
enum ClassFlags : uint32_t {
    ECIF_NONE = 0,
    ECIF_GUI_DEFAULT = 2,    ///< controls, forms and dialogs of the library, and designed forms
    ECIF_GUI_TOOL = 6,       ///< the application's classes, the editors, the desktop
    ECIF_EVENT = 8,          ///< events
    ECIF_GUI_PART = 10,      ///< never placed on its own: menus, items, nodes, system buttons
    ECIF_GUI_TOOL_PART = 14  ///< pop-up windows and the form designer's own forms
};

/// How instances of a class come and go. Any of the three may be missing.
struct InstanceCallbacks {
    void* (*create)() = nullptr;
    int (*init)(void* instance) = nullptr;
    void (*destroy)(void* instance) = nullptr;
};

/// What the toolkit knows of a class or struct at run time: its parent, properties, events and class-level handlers,
/// and how to make one. Its descriptor in the type list owns it. Names are static texts, and pointers to properties and
/// events stay valid once the class's registration is over.
class CClassInfo {
public:
    /// Stores a class's information in the class; it is called again with null when the information goes.
    using Publisher = void (*)(CClassInfo* info);

    explicit CClassInfo(const char* name = "", uint32_t flags = ECIF_NONE, const InstanceCallbacks& callbacks = {});
    CClassInfo(const CClassInfo&) = delete;
    CClassInfo& operator=(const CClassInfo&) = delete;
    ~CClassInfo();

    const char* GetName() const { return m_name; }
    const char* GetParentName() const { return m_parentName; }
    CClassInfo* GetParent() const { return m_parent; }
    /// The names from the root down: "CObjWithProps@CBaseControl".
    const TSmartStr& GetPath() const { return m_path; }
    uint32_t GetFlags() const { return m_flags; }
    /// The page of the form designer's palette that offers the class, or null.
    const char* GetPaletteCategory() const { return m_paletteCategory; }
    /// Whether this class or an ancestor has that name.
    bool IsDerivedFrom(std::string_view className) const;
    int GetMemoryUsage() const;

    /// The class's own properties and events, without the inherited ones, in the order of registration.
    std::span<const CPropInfo> GetProperties() const { return m_properties; }
    std::span<const CEventInfo> GetEvents() const { return m_events; }

    /// Searches the ancestors too. Of several with one name, the last registered is found; the empty name finds none.
    const CPropInfo* FindProperty(std::string_view name) const;
    const CEventInfo* FindEvent(const char* handlerName) const;

    /// Dotted paths lead through structs and pointers. `reached` receives the class of the value when that is a struct
    /// or an object, and otherwise the class in which the walk ended; null after a type that is not registered.
    const CPropInfo* FindPropertyByPath(std::string_view path, const CClassInfo** reached = nullptr) const;
    void* GetPropertyAddressByPath(void* object, std::string_view path, const CClassInfo** reached = nullptr) const;
    void* GetPropertyAddressByName(void* object, std::string_view name) const;

    /// All four answer 0 or an error code. By descriptor, a pointer's text is its type text.
    int GetPropertyText(void* object, std::string_view path, TSmartStr& text) const;
    int SetPropertyText(void* object, std::string_view path, const TSmartStr& text) const;
    static int GetPropertyText(void* object, const CPropInfo* property, TSmartStr& text);
    static int SetPropertyText(void* object, const CPropInfo* property, const TSmartStr& text);

    /// Reads one "path value" line into `object`: 0 or an error code.
    int ReadPropertyFromScript(void* object, CInterpriter& script) const;
    /// Lists every member of `value` as a line of its path, two tabs and its text.
    int WriteValues(void* value, CTextSource& output, const char* prefix = nullptr) const;

    /// Constructs without initialising; null when the class cannot be created.
    void* CreateInstance() const;
    int InitInstance(void* instance) const;
    void DestroyInstance(void* instance) const;
    /// Constructed on first use and never initialised. Object text holds only what differs from it.
    void* GetDefaultInstance();

    /// The null handler for a code that the class does not handle.
    HandlerThunk GetHandlerThunk(TEventCode code) const;
    /// Hands a posted event to its target, an instance of this class.
    int DeliverEvent(void* target, CBaseEvent* event) const;

    // What follows is used through Registration.h.

    /// A duplicate name and an illegal type text are reported and registered all the same; a null name gives null.
    CPropInfo* RegisterProperty(const char* name, std::string_view typeText, int offset, uint32_t flags);
    /// Also stores the setter and the reader, which take the type's place, and the getter and the extra word. Unnamed
    /// duplicates are reported too.
    CPropInfo* RegisterPropertyEx(const char* name, std::string_view typeText, PropertyGetter getter,
                                  PropertySetter setter, int offset, PropertyReader reader, uint32_t flags,
                                  uint32_t extra);
    void RegisterEvent(const CEventInfo& event) { m_events.push_back(event); }

    void SetHandlerThunk(TEventCode code, const HandlerThunk& handler);
    void ClearHandlerThunk(TEventCode code);
    void InheritHandlerThunks();

    /// Makes the class a child of `parent`, or a root: sets its path and inherits the handlers.
    void SetParent(CClassInfo* parent);
    void SetParentName(const char* name) { m_parentName = name; }
    void SetPaletteCategory(const char* category) { m_paletteCategory = category; }
    InstanceCallbacks& GetInstanceCallbacks() { return m_callbacks; }
    void Publish(Publisher publisher);

    /// Counted by the toolkit manager as it creates and destroys controls.
    int live_instances = 0;
    /// Whether the class, or one that it derives from, hears of its controls' moves on the screen. A walk that
    /// would tell only classes that do not is left out.
    bool hears_screen_pos = false;

private:
    CPropInfo* AddProperty(const char* name, std::string_view typeText, int offset, uint32_t flags,
                           bool reportsUnnamedDuplicates);

    const char* m_name;
    const char* m_parentName = nullptr;
    CClassInfo* m_parent = nullptr;
    TSmartStr m_path;
    uint32_t m_flags;
    const char* m_paletteCategory = nullptr;

    std::vector<CPropInfo, TaggedAllocator<CPropInfo, MemoryTag::Quib>> m_properties;
    std::vector<CEventInfo> m_events;
    std::vector<HandlerThunk> m_handlers;  // by event code

    InstanceCallbacks m_callbacks;
    void* m_defaultInstance = nullptr;
    Publisher m_publisher = nullptr;
};
