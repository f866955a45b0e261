#include "Quib/PropSystem/WeakRef.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"

void* WeakRefBase::LiveAddress() const {
    if (!m_address || !g_toolkit.pObjectManager) return nullptr;
    const TObjectEntry* entry = g_toolkit.pObjectManager->FindObject(m_address);
    return entry && entry->serial == m_serial ? entry->object : nullptr;
}
