#include "Quib/PropSystem/ClassInfo.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/PropSystem/PropertyPath.h"
#include "Quib/PropSystem/TypesList.h"

namespace {

constexpr size_t kHandlerGrowStep = 64;

/// The last registered property of that name in `info` or an ancestor, the empty name included.
const CPropInfo* FindNamesake(const CClassInfo* info, std::string_view name) {
    for (; info; info = info->GetParent()) {
        const std::span<const CPropInfo> properties = info->GetProperties();
        for (auto property = properties.rbegin(); property != properties.rend(); ++property) {
            if (name == property->name) return &*property;
        }
    }
    return nullptr;
}

const CClassInfo* ClassReached(const PropertyPlace& place, bool entersValue) {
    if (place.outcome == PropertyPlace::Outcome::UnknownType || !g_toolkit.pTypesList) return nullptr;
    const CClassInfo* valueClass = place.IsFound() && entersValue ? place.type->GetClassInfo() : nullptr;
    return valueClass ? valueClass : place.classInfo;
}

}  // namespace

CClassInfo::CClassInfo(const char* name, uint32_t flags, const InstanceCallbacks& callbacks)
    : m_name(name), m_flags(flags), m_callbacks(callbacks) {}

CClassInfo::~CClassInfo() {
    DestroyInstance(m_defaultInstance);
    if (m_publisher) m_publisher(nullptr);
}

void CClassInfo::Publish(Publisher publisher) {
    m_publisher = publisher;
    if (m_publisher) m_publisher(this);
}

void CClassInfo::SetParent(CClassInfo* parent) {
    m_parent = parent;
    m_parentName = parent ? parent->m_name : nullptr;
    m_path = parent ? Format("%s@%s", parent->m_path, m_name) : std::string(m_name);
    InheritHandlerThunks();
}

bool CClassInfo::IsDerivedFrom(std::string_view className) const {
    for (const CClassInfo* info = this; info; info = info->m_parent) {
        if (className == info->m_name) return true;
    }
    return false;
}

int CClassInfo::GetMemoryUsage() const {
    return static_cast<int>(sizeof(*this) + GetProperties().size_bytes() + GetEvents().size_bytes() +
                            std::span(m_handlers).size_bytes());
}

CPropInfo* CClassInfo::RegisterProperty(const char* name, std::string_view typeText, int offset, uint32_t flags) {
    return AddProperty(name, typeText, offset, flags, false);
}

CPropInfo* CClassInfo::AddProperty(const char* name, std::string_view typeText, int offset, uint32_t flags,
                                   bool reportsUnnamedDuplicates) {
    if (!name) return nullptr;
    if ((*name || reportsUnnamedDuplicates) && FindNamesake(this, name)) {
        ReportToolkitError("Can not register property '%s' of Class '%s' property already registred.", name, m_name);
    }
    CPropInfo& property = m_properties.emplace_back(
        CPropInfo{.name = name, .type_text = TSmartStr(typeText), .offset = offset, .flags = flags});
    if (!ParsePropertyType(typeText, property.pointer_depth)) {
        ReportToolkitError(
            "Can not register property '%s' of Class '%s' property has illegal sintax. "
            "Type Definition '%s' not allowed.",
            name, m_name, typeText);
    }
    return &property;
}

CPropInfo* CClassInfo::RegisterPropertyEx(const char* name, std::string_view typeText, PropertyGetter getter,
                                          PropertySetter setter, int offset, PropertyReader reader, uint32_t flags,
                                          uint32_t extra) {
    CPropInfo* property = AddProperty(name, typeText, offset, flags, true);
    if (property) {
        property->getter = getter;
        property->setter = setter;
        property->reader = reader;
        property->extra = extra;
    }
    return property;
}

const CPropInfo* CClassInfo::FindProperty(std::string_view name) const {
    // The empty name names nothing. Designed forms register their unnamed members so, and an empty path or a line of
    // object text without a name would otherwise reach the last of them.
    return name.empty() ? nullptr : FindNamesake(this, name);
}

const CEventInfo* CClassInfo::FindEvent(const char* handlerName) const {
    if (!handlerName) return nullptr;
    for (const CEventInfo& event : m_events) {
        if (std::string_view(handlerName) == event.handler_name) return &event;
    }
    return m_parent ? m_parent->FindEvent(handlerName) : nullptr;
}

const CPropInfo* CClassInfo::FindPropertyByPath(std::string_view path, const CClassInfo** reached) const {
    const PropertyPlace place = ResolvePropertyPath(*this, nullptr, path);
    if (reached) *reached = ClassReached(place, true);
    return place.IsFound() ? place.property : nullptr;
}

void* CClassInfo::GetPropertyAddressByPath(void* object, std::string_view path, const CClassInfo** reached) const {
    const PropertyPlace place = ResolvePropertyPath(*this, object, path);
    // The walk moves to a value before it looks the value's type up, so a null pointer of an unknown type still leaves
    // the class that holds it.
    const bool endsAtNullPointer = object && g_toolkit.pTypesList &&
                                   place.outcome == PropertyPlace::Outcome::UnknownType &&
                                   !GetPropertyAddress(place.holder, place.property);
    if (reached) *reached = endsAtNullPointer ? place.classInfo : ClassReached(place, place.value != nullptr);
    return place.IsFound() ? place.value : nullptr;
}

void* CClassInfo::GetPropertyAddressByName(void* object, std::string_view name) const {
    return GetPropertyAddress(object, FindProperty(name));
}

int CClassInfo::GetPropertyText(void* object, std::string_view path, TSmartStr& text) const {
    const PropertyPlace place = ResolvePropertyPath(*this, object, path);
    return place.IsFound() && place.value ? place.type->ValueToText(place.value, text) : -1;
}

int CClassInfo::SetPropertyText(void* object, std::string_view path, const TSmartStr& text) const {
    const PropertyPlace place = ResolvePropertyPath(*this, object, path);
    if (!place.IsFound() || !place.value) return -1;

    const CPropInfo& property = *place.property;
    if (!property.setter) return place.type->TextToValue(text, place.value);
    const bool setsHolder = property.setter_is_member || (property.flags & kPropertySetOnHolder);
    // A copy, because the text may be the very field that the setter changes.
    return property.setter(setsHolder ? place.holder : object, property, TSmartStr(text));
}

int CClassInfo::GetPropertyText(void* object, const CPropInfo* property, TSmartStr& text) {
    if (!IsGivenOrReport(object, "Get Property Value, pObject")) return -1;
    if (!IsGivenOrReport(property, "Get Property Value, pPropInfo")) return -1;
    const CBaseVariableType* type = FindTypeOrReport(*property, kGetValueCaller);
    if (!type) return -1;

    // A star in the type text makes the field a pointer even where an illegal text stopped the count of its stars.
    if (property->type_text.View().find('*') == std::string_view::npos) {
        return type->ValueToText(property->FieldIn(object), text);
    }
    text = property->type_text;
    return 0;
}

int CClassInfo::SetPropertyText(void* object, const CPropInfo* property, const TSmartStr& text) {
    if (!property || !g_toolkit.pTypesList) return -1;
    if (property->setter) return property->setter(object, *property, TSmartStr(text));

    const CBaseVariableType* type = FindRegisteredType(property->type_text);
    void* value = GetPropertyAddress(object, property);
    return type && value ? type->TextToValue(text, value) : -1;
}

void* CClassInfo::CreateInstance() const {
    return m_callbacks.create ? m_callbacks.create() : nullptr;
}

int CClassInfo::InitInstance(void* instance) const {
    return m_callbacks.init ? m_callbacks.init(instance) : -1;
}

void CClassInfo::DestroyInstance(void* instance) const {
    if (instance && m_callbacks.destroy) m_callbacks.destroy(instance);
}

void* CClassInfo::GetDefaultInstance() {
    if (!m_defaultInstance) m_defaultInstance = CreateInstance();
    return m_defaultInstance;
}

HandlerThunk CClassInfo::GetHandlerThunk(TEventCode code) const {
    return code >= 0 && code < std::ssize(m_handlers) ? m_handlers[code] : HandlerThunk();
}

void CClassInfo::SetHandlerThunk(TEventCode code, const HandlerThunk& handler) {
    if (code < 0) return;  // it would be stored before the table's start
    if (code >= std::ssize(m_handlers)) m_handlers.resize(code + kHandlerGrowStep);
    m_handlers[code] = handler;
}

void CClassInfo::ClearHandlerThunk(TEventCode code) {
    if (GetHandlerThunk(code)) m_handlers[code] = {};
}

void CClassInfo::InheritHandlerThunks() {
    if (m_parent) m_handlers = m_parent->m_handlers;
}

int CClassInfo::DeliverEvent(void* target, CBaseEvent* event) const {
    if (!target || !event || !IsDerivedFrom(CObjWithProps::kClassName)) return kNotHandled;
    return static_cast<CObjWithProps*>(target)->ProcessEvent(event, kNoEventCode,
                                                             ProcessEventFlag::interrupt_if_handled);
}
