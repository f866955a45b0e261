// The toolkit's object text, as forms are read from files and pasted, with its interpreter beneath: any text becomes
// controls on a running desktop, which are then drawn and disposed of.

#include "Quib/Controls/ControlReader.h"
#include "Quib/PropSystem/ObjectRefList.h"
#include "tests/fuzz/FuzzDesk.h"

namespace {

struct ReaderDesk final : FuzzDesk {
    void Read(std::string_view text) {
        const std::string terminated(text);
        CObjectRefList objects;
        if (ReadObjectsFromText(terminated.c_str(), objects, nullptr, nullptr) != 0) DestroyObjects(objects);
        Wait(30);
        ForgetInput();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRig<ReaderDesk>().Read(AsText(data, size));
    return 0;
}
