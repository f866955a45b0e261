// Cursor files, which the toolkit reads from the game's folders.

#include "platform/CursorPicture.h"
#include "tests/fuzz/FuzzRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::CursorPicture::Decode(AsText(data, size));
    return 0;
}
