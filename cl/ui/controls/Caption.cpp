/*
 * Narrows the caption to look it up as a key; without a text the caller's own pointer comes back.
 */
#include "cl/ui/controls/Caption.h"

#include "base/Text.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"

const char16_t* LocaliseCaption(const char16_t* caption) {
    ILocTextTable* table = gm->LOC_GetBook()->GetEntry13(BookScope::Interface);
    const char* key = WideToAnsi(caption);
    return table->HasText(key) ? table->GetText(key) : caption;
}
