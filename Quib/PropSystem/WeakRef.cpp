#include "Quib/PropSystem/WeakRef.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"

void* WeakRefBase::LiveAddress() const {
    if (!m_address || !g_toolkit.objectManager) return nullptr;
    const TObjectEntry* entry = g_toolkit.objectManager->FindObject(m_address);
    return entry && entry->serial == m_serial ? entry->object : nullptr;
}
