/*
 * Puts an adopted type in its row, deleting the one before; the id must lie within the table.
 */
#include "cl/effects/EffectTable.h"

void EffectTable::Set(EffectId id, EffectType* adopted) {
    m_rows[static_cast<size_t>(id)].reset(adopted);
}
