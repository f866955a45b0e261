/*
 * Asks the input for both names of a key, widens the display name and raises it to capitals
 * character by character.
 */
#include "cl/core/KeyDisplayName.h"

#include "base/Text.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "platform/CodePage.h"

XStringW KeyDisplayName(Key key) {
    XString name;
    XString displayName;
    gm->pInput->GetKeyNames(key, name, displayName);

    XStringW upper;
    for (const char16_t character : ViewOf(AnsiToWide(displayName))) upper.Append(platform::ToUpper(character));
    return upper;
}
