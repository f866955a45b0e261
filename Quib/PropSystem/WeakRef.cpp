#include "Quib/PropSystem/WeakRef.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"

void* WeakRefBase::LiveAddress() const {
    const CObjectManager* objects = g_toolkit.pObjectManager;
    if (!m_address || !objects) return nullptr;
    // The frame's walks ask the same references again and again, and an object rarely goes.
    if (m_foundIn == objects && m_foundAtDeparture == CObjectManager::GetDepartures()) {
        return const_cast<void*>(m_address);
    }
    return FindIn(*objects);
}

void* WeakRefBase::FindIn(const CObjectManager& objects) const {
    const TObjectEntry* entry = objects.FindObject(m_address);
    if (!entry || entry->serial != m_serial) return nullptr;
    m_foundIn = &objects;
    m_foundAtDeparture = CObjectManager::GetDepartures();
    return entry->object;
}
