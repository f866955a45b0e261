#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Quib/EventSystem/EventCodes.h"
#include "Quib/EventSystem/ProcessEventFlags.h"
#include "Quib/PropSystem/ClassDeclaration.h"
#include "Quib/PropSystem/EventHandlerTable.h"
#include "Quib/PropSystem/WeakRef.h"
#include "base/SmartStr.h"

class CAdvIOStream;
class CInterpriter;
class CObjectRefList;
class CTextSource;
struct CPropInfo;

using HOBJ = int32_t;

/// The objects of one object text in the order of writing; an object's position is its "object_index".
using WrittenObjects = std::vector<const CObjWithProps*>;

/// The root of every toolkit object: a name, a serial number, properties that can be reached by name, and handlers for
/// events. It is always the first base of a derived class, so that object and base have one address.
///
/// A constructor only sets fields. Children and resources are made by `InitInstance`, which the default instance of a
/// class never gets. Operations that answer an int answer 0 for success.
class CObjWithProps {
    ROOT_CLASS_DECL(CObjWithProps);

    CObjWithProps();
    CObjWithProps(const CObjWithProps&) = delete;
    CObjWithProps& operator=(const CObjWithProps&) = delete;
    virtual ~CObjWithProps();

    /// Enters the object into the object manager; from here to its destruction it is alive.
    virtual int InitInstance();

    /// Counted from 1 and never used twice.
    uint32_t GetSerial() const { return m_serial; }
    const TSmartStr& GetName() const { return m_name; }
    /// -1 for a null name.
    int SetName(const char* name);

    /// Whether the object's class has that name or descends from a class that has.
    bool IsClass(std::string_view className) const;
    const char* GetClassName() const;

    /// Runs the class-level handler of the event's code, or of `code` when there is no event; `kNotHandled` without
    /// one.
    virtual int ProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags);
    virtual int NotifyCreated(CBaseEvent* event);
    virtual int NotifyAnyObjectDestroying(CBaseEvent* event);

    /// Hands every descendant to `visit` as its object and returns the number of direct children.
    virtual int ForEachChild(const HandlerThunk& visit);

    /// Attaches a member function of `owner`, or a lambda that lives as long as `owner`, to one of this object's
    /// events.
    ///
    ///     button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CSaveForm::OnSaveClick, this);
    template <class Handler, class Owner>
    void RegisterExternalHandler(TEventCode code, const Handler& handler, Owner* owner) {
        m_handlers.SetHandler(code, owner, handler);
    }
    /// The answer of the external handler of `code`, or `kNotHandled` when there is none.
    int CallExternalHandler(TEventCode code, CObjWithProps* object = nullptr, CBaseEvent* event = nullptr) const;
    int CallExternalHandler(TEventCode code, CBaseEvent* event) const {
        return CallExternalHandler(code, nullptr, event);
    }
    CEventHandlerTable& GetHandlerTable() { return m_handlers; }

    /// A property as text, by its descriptor or by a dotted path such as "caption.font.name".
    int GetPropertyText(const CPropInfo* property, TSmartStr& text);
    int GetPropertyText(std::string_view path, TSmartStr& text);
    int SetPropertyText(const CPropInfo* property, const TSmartStr& text);
    int SetPropertyText(std::string_view path, const TSmartStr& text);

    /// Copies a property into a value holder (see `CBaseVariableType::AssignValue`).
    int GetPropertyValue(const CPropInfo* property, void** holder);
    int GetPropertyValue(std::string_view name, void** holder);
    /// Values can only be stored as text: these report that and answer -1.
    int SetPropertyValue(const CPropInfo* property, const void* value);
    int SetPropertyValue(std::string_view name, const void* value);

    /// Reads the value of a property from a script; `ReadPropertyFromScript` reads the property's path first.
    int ReadPropertyValue(const CPropInfo* property, CInterpriter* script);
    int ReadPropertyFromScript(CInterpriter& script);
    /// Single properties cannot be written: these report that and answer -1.
    int WritePropertyToScript(CTextSource& output);
    int WritePropertyValue(const CPropInfo* property, CTextSource& output);

    /// Writes the object's block of object text, unless `written` already holds the object: a line for every value
    /// that differs from the class's default instance. After a failure the text must not be used.
    int WriteObject(CTextSource& output, WrittenObjects& written);
    /// Reads a block from its "{" to its "}". The parent lines go into the object's entry of `references`.
    int ReadObjectBody(CInterpriter& script, CObjectRefList& references);

    /// In a binary stream an object is its class name alone. `mode` holds the stream's transfer flags.
    int SerializeObject(CAdvIOStream* stream, uint32_t mode);
    int ReadObject(CAdvIOStream* stream, uint32_t mode);
    int SerializeProperties(CAdvIOStream* stream, uint32_t mode);

private:
    const CPropInfo* FindPropertyOrReport(std::string_view name, const char* context, const char* caller) const;

    uint32_t m_serial;
    CEventHandlerTable m_handlers;
    HOBJ m_id = -1;
    TSmartStr m_name;
};
