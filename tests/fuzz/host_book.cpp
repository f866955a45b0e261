// The stand-in host's books of localised texts, loaded as a level's book, and every entry read back as the game reads
// them: its text, duration, slot and sound, and the diary's pages.

#include "host/services/Book.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/EngineRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EngineRig& rig = FuzzRig<EngineRig>();
    WriteInput("areas/fuzz/messages.book", AsText(data, size));
    host::Book& book = rig.engine.book;
    book.LoadBook("areas/fuzz/messages.book", BookScope::Level);

    ILocTextTable& entries = *book.GetEntry13(BookScope::Level);
    for (int32_t index = 0; index < entries.GetCount(); ++index) {
        const char* key = entries.GetKey(index);
        book.GetText(key);
        book.GetDuration(key);
        book.GetEntry8(key);
        book.GetSound(key);
    }
    for (int32_t page = 0; book.GetEntry9(page); ++page) {
    }
    Forget(rig);
    return 0;
}
