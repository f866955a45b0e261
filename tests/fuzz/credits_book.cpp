// The book of the credits and the cut-scene messages.

#include "cl/effects/credits/FxMessageBook.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CoreRig& rig = FuzzRig<CoreRig>();
    WriteInput("scripts/fuzz.book", AsText(data, size));
    FxMessageBook book;
    book.Load("scripts/fuzz.book");
    Forget(rig);
    return 0;
}
