/*
 * Maps an object and an event name to a handler name in two levels: a descriptor holds the object,
 * and its bindings hold the events. Lookups walk the lists and yield null when nothing matches.
 * FindEventHandler adds the missing levels on request, and RemoveEventHandler drops a descriptor
 * that it has emptied.
 */
#include "Quib/VisualDataEditors/EventHandlerDescList.h"

TEventHandlerBinding* TEventHandlerDescriptor::FindByEvent(std::string_view eventName) const {
    return bindings.FindIf([&](const TEventHandlerBinding& binding) { return binding.event_name == eventName; });
}

TEventHandlerDescriptor* CEventHandlerDescList::FindByObject(const CObjWithProps* object) const {
    return FindIf([&](const TEventHandlerDescriptor& descriptor) { return descriptor.object == object; });
}

TEventHandlerBinding* CEventHandlerDescList::FindEventHandler(CObjWithProps* object, std::string_view eventName,
                                                              bool create) {
    TEventHandlerDescriptor* descriptor = FindByObject(object);
    TEventHandlerBinding* binding = descriptor ? descriptor->FindByEvent(eventName) : nullptr;
    if (binding || !create) return binding;

    // Nothing is thrown out of the toolkit: the caller hears of a failed allocation by the missing binding.
    if (!descriptor) {
        descriptor = TryEmplace();
        if (!descriptor) return nullptr;
        descriptor->object = object;
    }
    binding = descriptor->bindings.TryEmplace();
    if (!binding) return nullptr;
    binding->event_name = eventName;
    return binding;
}

void CEventHandlerDescList::RemoveEventHandler(const CObjWithProps* object, std::string_view eventName) {
    TEventHandlerDescriptor* descriptor = FindByObject(object);
    // Of two bindings, "OnMouseDown" and "OnMouseUp", removing one leaves the descriptor, and
    // removing the other then takes it along.
    if (descriptor && descriptor->bindings.Remove(descriptor->FindByEvent(eventName)) &&
        descriptor->bindings.IsEmpty()) {
        Remove(descriptor);
    }
}
