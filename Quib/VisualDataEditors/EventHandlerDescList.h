#pragma once

#include <memory>

#include "base/AdvList.h"
#include "base/SmartStr.h"

class CObjWithProps;

struct TEventHandlerBinding {
    TSmartStr handler_name;  ///< of the method; may be empty
    TSmartStr event_name;    ///< "OnMouseDown"
};

/// The handlers that have been named for the events of one object.
struct TEventHandlerDescriptor {
    TEventHandlerBinding* FindByEvent(std::string_view eventName) const;

    CAdvList<std::unique_ptr<TEventHandlerBinding>> bindings;
    CObjWithProps* object = nullptr;  ///< whoever destroys it removes the descriptor
};

/// The event map of a designed form.
class CEventHandlerDescList : public CAdvList<std::unique_ptr<TEventHandlerDescriptor>> {
public:
    /// The first, should there be several.
    TEventHandlerDescriptor* FindByObject(const CObjWithProps* object) const;
    /// With `create`, a missing binding is added, without a handler name.
    TEventHandlerBinding* FindEventHandler(CObjWithProps* object, std::string_view eventName, bool create);
    /// A descriptor goes with its last binding.
    void RemoveEventHandler(const CObjWithProps* object, std::string_view eventName);
};
