#include "Quib/PropSystem/ObjWithProps.h"

#include "Quib/EventSystem/BaseEvent.h"
#include "Quib/GUIShared/AdvIOStream.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/PropertyPath.h"
#include "Quib/PropSystem/Registration.h"

namespace {

constexpr int kNothingToSerialize = -998;
constexpr uint32_t kClassNameFormat = kFormatUseDefaults | kFormatVariantMask;

uint32_t g_lastSerial = 0;

const CClassInfo* ClassInfoOrReport(const CObjWithProps& object) {
    const CClassInfo* info = object.GetClassInfo();
    if (!info) ReportToolkitError("can not cast IsClass operator, no class information aviable.");
    return info;
}

const CBaseVariableType* TypeToSetOrReport(const CPropInfo* property) {
    if (!IsGivenOrReport(property, "Set Property Value, PropInfo")) return nullptr;
    return FindTypeOrReport(*property, kSetValueCaller);
}

const CBaseVariableType* TypeToGetOrReport(const CPropInfo* property) {
    if (!IsGivenOrReport(property, kGetValueCaller)) return nullptr;
    return FindTypeOrReport(*property, kGetValueCaller);
}

int RefuseToWriteProperty() {
    ReportToolkitError("Get property Value NOT IMPLEMENTED");
    return -1;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CObjWithProps);

void CObjWithProps::Register() {
    RegisterIntType("HOBJ", sizeof(HOBJ));
    REGISTER_CLASS_INTERNAL(CObjWithProps, void, ECIF_NONE)
        .Property("id", &CObjWithProps::m_id, "HOBJ")
        .Property("ids", &CObjWithProps::m_name)
        .Setter<&CObjWithProps::SetName>()
        .Event(EVENT_INFO(EV_THIS_CREATED, "OnCreated", PFN_DEFAULT))
        .Event(EVENT_INFO(EV_OBJECT_DESTROYING, "OnAnyObjectDestroying", PFN_EVENT_OBJECT_DESTROYING))
        .Handler(EV_THIS_CREATED, &CObjWithProps::NotifyCreated)
        .Handler(EV_OBJECT_DESTROYING, &CObjWithProps::NotifyAnyObjectDestroying);
}

CObjWithProps::CObjWithProps() : m_serial(++g_lastSerial), m_name("0") {}

CObjWithProps::~CObjWithProps() {
    if (g_toolkit.pObjectManager) g_toolkit.pObjectManager->Remove(this);
}

int CObjWithProps::InitInstance() {
    if (g_toolkit.pObjectManager) g_toolkit.pObjectManager->Add(this, GetClassInfo());
    return 0;
}

int CObjWithProps::SetName(const char* name) {
    if (!name) return -1;
    m_name = name;
    return 0;
}

bool CObjWithProps::IsClass(std::string_view className) const {
    const CClassInfo* info = ClassInfoOrReport(*this);
    return info && info->IsDerivedFrom(className);
}

const char* CObjWithProps::GetClassName() const {
    const CClassInfo* info = ClassInfoOrReport(*this);
    return info ? info->GetName() : "";
}

int CObjWithProps::ProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags) {
    const CClassInfo* info = GetClassInfo();
    if (!info) return kNotHandled;
    const HandlerThunk handler = info->GetHandlerThunk(event ? event->event_code : code);
    return handler ? handler.Call({.event = event, .self = this}) : kNotHandled;
}

int CObjWithProps::NotifyCreated(CBaseEvent*) {
    return m_handlers.Call(EV_THIS_CREATED, {}).value_or(0);
}

int CObjWithProps::NotifyAnyObjectDestroying(CBaseEvent*) {
    return 0;
}

int CObjWithProps::ForEachChild(const HandlerThunk&) {
    return 0;
}

int CObjWithProps::CallExternalHandler(TEventCode code, CObjWithProps* object, CBaseEvent* event) const {
    return m_handlers.Call(code, {.object = object, .event = event}).value_or(kNotHandled);
}

const CPropInfo* CObjWithProps::FindPropertyOrReport(std::string_view name, const char* context,
                                                     const char* caller) const {
    const CClassInfo* info = GetClassInfo();
    if (!info) {
        ReportToolkitError("Class Information Unaviable. Called from %s", context);
        return nullptr;
    }
    const CPropInfo* property = info->FindProperty(name);
    if (!property) {
        ReportToolkitError("Property '%s' not found in class '%s', called from '%s'", name, info->GetName(), caller);
    }
    return property;
}

int CObjWithProps::GetPropertyText(const CPropInfo* property, TSmartStr& text) {
    return TypeToGetOrReport(property) ? CClassInfo::GetPropertyText(this, property, text) : -1;
}

int CObjWithProps::GetPropertyText(std::string_view path, TSmartStr& text) {
    const CClassInfo* info = GetClassInfo();
    return info ? info->GetPropertyText(this, path, text) : -1;
}

int CObjWithProps::SetPropertyText(const CPropInfo* property, const TSmartStr& text) {
    // The text is stored where the property's pointers lead; written over a pointer, it would corrupt it.
    return TypeToSetOrReport(property) ? CClassInfo::SetPropertyText(this, property, text) : -1;
}

int CObjWithProps::SetPropertyText(std::string_view path, const TSmartStr& text) {
    const CClassInfo* info = GetClassInfo();
    return info ? info->SetPropertyText(this, path, text) : -1;
}

int CObjWithProps::GetPropertyValue(const CPropInfo* property, void** holder) {
    const CBaseVariableType* type = TypeToGetOrReport(property);
    if (!type) return -1;
    // The value where the property's pointers lead, not the pointer's bytes. A copy that fails, as of an object, is
    // answered as such: the holder then has a blank value, not the property's.
    return holder ? type->AssignValue(holder, GetPropertyAddress(this, property)) : 0;
}

int CObjWithProps::GetPropertyValue(std::string_view name, void** holder) {
    const CPropInfo* property = FindPropertyOrReport(name, kGetValueCaller, kGetValueCaller);
    return property ? GetPropertyValue(property, holder) : -1;
}

int CObjWithProps::SetPropertyValue(const CPropInfo* property, const void*) {
    if (TypeToSetOrReport(property)) ReportToolkitError("not supported");
    // Nothing is stored, so the answer is a failure; 0 would pass for a stored value.
    return -1;
}

int CObjWithProps::SetPropertyValue(std::string_view name, const void* value) {
    const CPropInfo* property = FindPropertyOrReport(name, "Set Property", kSetValueCaller);
    return property ? SetPropertyValue(property, value) : -1;
}

int CObjWithProps::ReadPropertyValue(const CPropInfo* property, CInterpriter* script) {
    if (!IsGivenOrReport(script, "Set Property Value, pBI")) return -1;
    const CBaseVariableType* type = TypeToSetOrReport(property);
    if (!type) return -1;

    if (property->reader) {
        void* value = nullptr;
        type->NewValue(&value);
        property->reader(this, *property, *script, value);
        const int result = SetPropertyValue(property, value);
        type->DeleteValue(&value);
        return result;
    }
    TSmartStr text;
    if (const int result = type->ReadFromScript(text, *script)) return result;
    return SetPropertyText(property, text);
}

int CObjWithProps::ReadPropertyFromScript(CInterpriter& script) {
    const CClassInfo* info = GetClassInfo();
    return info ? info->ReadPropertyFromScript(this, script) : -1;
}

int CObjWithProps::WritePropertyToScript(CTextSource&) {
    return RefuseToWriteProperty();
}

int CObjWithProps::WritePropertyValue(const CPropInfo*, CTextSource&) {
    return RefuseToWriteProperty();
}

int CObjWithProps::SerializeObject(CAdvIOStream* stream, uint32_t mode) {
    if (const int result = ReadObject(stream, mode)) return result;
    return SerializeProperties(stream, mode);
}

int CObjWithProps::ReadObject(CAdvIOStream* stream, uint32_t mode) {
    if (!stream || !GetClassInfo()) return kNothingToSerialize;
    stream->ResolveTransferFlags(mode);
    const uint32_t direction = mode & kTransferDirectionMask;
    if (direction == kTransferWrite) return stream->WriteText(GetClassName(), kClassNameFormat, mode);
    if (direction != kTransferRead) return 0;

    TSmartStr className;
    if (const int result = stream->ReadText(className, kClassNameFormat, mode)) return result;
    if (className == GetClassName()) return 0;
    ReportToolkitError("Can not read Class '%s' found '%s'", GetClassName(), className);
    return -1;
}

int CObjWithProps::SerializeProperties(CAdvIOStream* stream, uint32_t) {
    return stream && GetClassInfo() ? 0 : kNothingToSerialize;
}
