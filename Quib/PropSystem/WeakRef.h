#pragma once

#include <cstddef>
#include <cstdint>

class CObjectManager;

/// The part of `WeakRef` that is the same for every type. The allocator reuses addresses, so an object is known by its
/// address together with its serial number.
class WeakRefBase {
public:
    /// Null unless the object manager holds that very object.
    void* LiveAddress() const;
    /// Made from an object that is alive no more.
    bool IsGone() const { return m_address && !LiveAddress(); }

protected:
    WeakRefBase() = default;
    WeakRefBase(const void* address, uint32_t serial) : m_address(address), m_serial(serial) {}

    /// What it was made from, alive or not.
    const void* StoredAddress() const { return m_address; }

private:
    /// The look-up itself, apart so that the answer that still holds is given without its registers.
    [[gnu::noinline]] void* FindIn(const CObjectManager& objects) const;

    const void* m_address = nullptr;
    uint32_t m_serial = 0;
    // Where and when the object was last found. An object stops being live only by leaving its manager, which counts
    // every departure, so the answer holds until the count or the manager changes.
    mutable const CObjectManager* m_foundIn = nullptr;
    mutable uint64_t m_foundAtDeparture = 0;
};

/// A pointer to a toolkit object that reads as null unless the object is alive: after its `InitInstance` and before its
/// destruction. It converts to and from `T*`, and only the conversion from `T*` needs the definition of `T`.
template <class T>
class WeakRef : public WeakRefBase {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : WeakRefBase(object, object ? object->GetSerial() : 0) {}

    T* Get() const { return static_cast<T*>(LiveAddress()); }
    /// The same as `Get() == object` for an object that is not null, but only an address that matches is looked up.
    template <class U>
    bool Refers(const U* object) const {
        return object == static_cast<const T*>(StoredAddress()) && LiveAddress();
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
};
