// The DLL's export table as a host built with the platform's own compiler finds it, and its members called as that
// compiler calls them. The camera's fields are read at the offsets that such a host declares, not through our header.

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/cl/win32/LoadedModule.h"

namespace {

using testing::ElementsAreArray;

// Both members take part in the defaulted comparison, so a right name under a wrong ordinal is a
// mismatch.
struct Export {
    bool operator==(const Export&) const = default;
    // Lets GoogleTest print an entry as its ordinal and name when an expectation fails, rather
    // than as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Export& entry) {
        return out << entry.ordinal << " " << entry.name;
    }

    uint32_t ordinal = 0;
    std::string name;
};

// A member's `this` is where the platform's member convention puts it: in ECX on 32 bits, with the callee taking the
// arguments off the stack, and the first argument on 64 bits.
#if defined(__i386__)
#define MEMBER_CALL __attribute__((thiscall))
// The decorated names hold the calling convention and the pointer width, so this list and the
// 64-bit one differ in all but the two undecorated names. The ordinals follow the names' byte
// order, in which `?` comes before `G`.
const std::array<Export, 9> kExports = {{
    {1, "??0XFrustum@@QAE@ABV0@@Z"},
    {2, "??0XFrustum@@QAE@XZ"},
    {3, "??0XViewer@@QAE@ABV0@@Z"},
    {4, "??0XViewer@@QAE@XZ"},
    {5, "??4XFrustum@@QAEAAV0@ABV0@@Z"},
    {6, "??4XViewer@@QAEAAV0@ABV0@@Z"},
    {7, "?GetClassID@XViewer@@QAEHXZ"},
    {8, "GetKavloClientAPI"},
    {9, "GetKavloClientVersion"},
}};
#else
#define MEMBER_CALL
const std::array<Export, 9> kExports = {{
    {1, "??0XFrustum@@QEAA@AEBV0@@Z"},
    {2, "??0XFrustum@@QEAA@XZ"},
    {3, "??0XViewer@@QEAA@AEBV0@@Z"},
    {4, "??0XViewer@@QEAA@XZ"},
    {5, "??4XFrustum@@QEAAAEAV0@AEBV0@@Z"},
    {6, "??4XViewer@@QEAAAEAV0@AEBV0@@Z"},
    {7, "?GetClassID@XViewer@@QEAAHXZ"},
    {8, "GetKavloClientAPI"},
    {9, "GetKavloClientVersion"},
}};
#endif

// The values are export ordinals and must agree with both lists above. Counting on from 1 gives
// kClassId the value 7.
enum Ordinal {
    kFrustumCopy = 1,
    kFrustumDefault,
    kViewerCopy,
    kViewerDefault,
    kFrustumAssign,
    kViewerAssign,
    kClassId
};

using DefaultConstructor = void*(MEMBER_CALL*)(void* self);
using CopyMember = void*(MEMBER_CALL*)(void* self, const void* other);
using ClassIdMember = int(MEMBER_CALL*)(const void* self);

// Where the camera's fields lie.
constexpr size_t kFrustumSize = 28 * 4;
// The frustum fills 28 words, and 4 + 112 = 116 is where the room begins.
constexpr size_t kFrustumAt = 4;
constexpr size_t kRoomAt = 116;
// One byte is read here. Bytes 121 to 123, before the origin, belong to no field.
constexpr size_t kAnglesSetAt = 120;
constexpr size_t kOriginAt = 124;
constexpr size_t kLookAtAt = 136;
// Six floats lie from here on, and 160 + 6 * 4 = 184 is kFieldsEnd.
constexpr size_t kRollAt = 160;
constexpr size_t kFieldsEnd = 184;  // after the far distance
// Four matrices of 64 bytes reach from here exactly to the end of the object: 192 + 4 * 64 = 448.
constexpr size_t kFirstMatrixAt = 192;
constexpr size_t kMatrixSize = 64;
constexpr size_t kViewerSize = 448;

/// Every entry of a loaded module's export table, by ordinal, with its name if it has one.
std::vector<Export> ReadExports(HMODULE module) {
    const IMAGE_DATA_DIRECTORY& table = HeadersOf(module).OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // The directory and its three tables hold addresses relative to the start of the image, so
    // each goes through At before it is read.
    const auto* directory = At<const IMAGE_EXPORT_DIRECTORY*>(module, table.VirtualAddress);
    const auto* functions = At<const DWORD*>(module, directory->AddressOfFunctions);
    const auto* names = At<const DWORD*>(module, directory->AddressOfNames);
    // This table runs parallel to the names. Its values are indexes into the function table,
    // without the directory's base added.
    const auto* nameOrdinals = At<const WORD*>(module, directory->AddressOfNameOrdinals);

    std::vector<Export> exports;
    for (DWORD index = 0; index < directory->NumberOfFunctions; ++index) {
        // A zero address marks an ordinal that the module leaves unused. The index still counts,
        // so the ordinals after a gap stay right.
        if (functions[index] == 0) continue;
        // With a base of 1, the function at index 6 gets ordinal 7.
        Export& entry = exports.emplace_back(Export{.ordinal = directory->Base + index});
        // An entry that no name refers to keeps its empty name, and would then differ from the
        // expected list.
        for (DWORD named = 0; named < directory->NumberOfNames; ++named) {
            if (nameOrdinals[named] == index) entry.name = At<const char*>(module, names[named]);
        }
    }
    return exports;
}

/// Room for a camera, filled with a pattern that no constructor leaves.
struct alignas(16) Storage {
    // A field that a constructor forgets keeps these bytes: an unset room would read as 0xabababab
    // instead of 0.
    Storage() { std::memset(bytes, 0xab, sizeof bytes); }

    template <class T>
    std::remove_cv_t<T> Read(size_t offset) const {
        // Callers pass the type of a const array, and a const value could not be filled after its
        // declaration, so the qualifier is dropped. The copy by bytes also works at any offset,
        // whatever the alignment of T.
        std::remove_cv_t<T> value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    }
    template <class T>
    void Write(size_t offset, T value) {
        std::memcpy(bytes + offset, &value, sizeof value);
    }
    /// Every byte of the range differs from the pattern of a fresh object.
    void Mark(size_t offset, size_t size) {
        // Each byte gets the low eight bits of its own offset, so offset 300 holds 44. A field
        // copied to a neighbouring place therefore shows up as a difference.
        for (size_t at = offset; at < offset + size; ++at) bytes[at] = static_cast<uint8_t>(at);
    }
    // Compares the same range in both objects, so a field must arrive at the offset that it came
    // from.
    bool Same(const Storage& other, size_t offset, size_t size) const {
        return std::memcmp(bytes + offset, other.bytes + offset, size) == 0;
    }

    uint8_t bytes[kViewerSize];
};

class DllExports : public LoadedModule {
protected:
    template <class Function>
    Function Member(int ordinal) const {
        // MAKEINTRESOURCEA puts the number where a name's pointer would go, which GetProcAddress
        // takes as a lookup by ordinal. The caller must name the type that fits the ordinal, as
        // nothing here checks it.
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
    }
};

TEST_F(DllExports, AreTheNineInTheirOrderUnderThePlatformCompilersNames) {
    // The matcher compares count, order and content, so an additional export fails as well as a
    // missing one.
    EXPECT_THAT(ReadExports(module), ElementsAreArray(kExports));
}

TEST_F(DllExports, AnOrdinalAndItsNameLeadToTheSameFunction) {
    for (const Export& entry : kExports) {
        const FARPROC byName = GetProcAddress(module, entry.name.c_str());
        // Without this check, a name and an ordinal that both lead nowhere would compare equal as
        // two null pointers.
        EXPECT_NE(byName, nullptr) << entry;
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(entry.ordinal)), byName) << entry;
    }
}

TEST_F(DllExports, AViewerConstructedByTheHostHasTheDefaultsAndItsAddressComesBack) {
    Storage viewer;
    // The constructor runs as a plain function on raw storage. The platform's compiler expects a
    // constructor to return the object's address, which is why the result is compared too.
    EXPECT_EQ(Member<DefaultConstructor>(kViewerDefault)(viewer.bytes), viewer.bytes);

    EXPECT_EQ(viewer.Read<int32_t>(kRoomAt), 0);
    EXPECT_EQ(viewer.Read<uint8_t>(kAnglesSetAt), 0);
    const std::array<float, 3> expectedOrigin = {0.0f, 0.0f, 0.0f};
    const std::array<float, 3> expectedLookAt = {1.0f, 0.0f, 0.0f};
    EXPECT_EQ(viewer.Read<decltype(expectedOrigin)>(kOriginAt), expectedOrigin);
    EXPECT_EQ(viewer.Read<decltype(expectedLookAt)>(kLookAtAt), expectedLookAt);
    // Roll, both fields of view, aspect, near and far distance.
    const std::array<float, 6> expectedView = {0.0f, 90.0f, 90.0f, 1.3333334f, 150.1f, 50000.0f};
    EXPECT_EQ(viewer.Read<decltype(expectedView)>(kRollAt), expectedView);
    std::array<float, 16> identity{};
    // A step of 5 meets the diagonal of a 4 by 4 matrix: 0, 5, 10 and 15.
    for (size_t diagonal = 0; diagonal < 16; diagonal += 5) identity[diagonal] = 1.0f;
    EXPECT_EQ(viewer.Read<decltype(identity)>(kFirstMatrixAt), identity);
    EXPECT_EQ(viewer.Read<decltype(identity)>(kFirstMatrixAt + kMatrixSize), identity);
}

TEST_F(DllExports, ACopiedViewerHasEveryFieldAndItsAddressComesBack) {
    Storage source;
    Member<DefaultConstructor>(kViewerDefault)(source.bytes);
    // This overwrites the constructor's defaults. The destination could hold those without any
    // copying, whereas the marks can only come from the source.
    source.Mark(0, kViewerSize);
    Storage copy;
    Storage assigned;
    // Assignment needs an object that is already constructed, while the copy constructor below
    // gets raw storage.
    Member<DefaultConstructor>(kViewerDefault)(assigned.bytes);

    EXPECT_EQ(Member<CopyMember>(kViewerCopy)(copy.bytes, source.bytes), copy.bytes);
    EXPECT_EQ(Member<CopyMember>(kViewerAssign)(assigned.bytes, source.bytes), assigned.bytes);
    // The fields, without the bytes between them.
    const std::array<std::pair<size_t, size_t>, 4> fields = {{
        {kFrustumAt, kRoomAt + sizeof(int32_t)},
        {kAnglesSetAt, kAnglesSetAt + 1},
        {kOriginAt, kFieldsEnd},
        {kFirstMatrixAt, kViewerSize},
    }};
    for (const Storage* destination : {&copy, &assigned}) {
        for (const auto& [begin, end] : fields)
            EXPECT_TRUE(destination->Same(source, begin, end - begin))
                << begin << (destination == &copy ? " copied" : " assigned");
    }
}

TEST_F(DllExports, AFrustumIsCopiedWordForWordAndItsAddressComesBack) {
    Storage source;
    // The frustum has no gaps to leave out: all 112 bytes from offset 0 are marked here and
    // compared below.
    source.Mark(0, kFrustumSize);
    Storage constructed;
    EXPECT_EQ(Member<DefaultConstructor>(kFrustumDefault)(constructed.bytes), constructed.bytes);
    Storage copy;
    EXPECT_EQ(Member<CopyMember>(kFrustumCopy)(copy.bytes, source.bytes), copy.bytes);
    // The constructed frustum serves as the target, so assignment has to replace the values that
    // its constructor left.
    EXPECT_EQ(Member<CopyMember>(kFrustumAssign)(constructed.bytes, source.bytes), constructed.bytes);
    EXPECT_TRUE(copy.Same(source, 0, kFrustumSize));
    EXPECT_TRUE(constructed.Same(source, 0, kFrustumSize));
}

TEST_F(DllExports, AViewersClassIdIsThree) {
    Storage viewer;
    Member<DefaultConstructor>(kViewerDefault)(viewer.bytes);
    EXPECT_EQ(Member<ClassIdMember>(kClassId)(viewer.bytes), 3);
}

}  // namespace
