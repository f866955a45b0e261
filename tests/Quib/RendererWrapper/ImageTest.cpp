/*
 * Loads bitmaps from an in-memory file system and checks pixels, sizes, result codes and reported
 * errors, then covers the image objects and the shared library that numbers them. Bitmap tests
 * look at the state left after a failure as well as at the code returned. The shared image tests
 * fill the library through the toolkit's global state before they look anything up by id.
 */
#include "Quib/RendererWrapper/SharedImageLib.h"
#include "tests/support/ToolkitRig.h"

namespace {

using testing::ElementsAre;
using Images = ToolkitTest;

/// 2 by 2 pixels of 24 bits, whose bytes count from 1 to 12.
std::string SmallTga() {
    // The lengths are passed because both pieces contain zero bytes, at which a plain literal
    // would end. With the 12 pixel bytes the file is 30 bytes long.
    return std::string(12, '\0') + std::string("\2\0\2\0\x18\0", 6) + "\1\2\3\4\5\6\7\10\11\12\13\14";
}

TEST_F(Images, ABitmapsRowsRunFromTheBottomUp) {
    CImageBitmap bitmap;
    EXPECT_EQ(bitmap.GetPixel({0, 0}), 0u);
    files.Put("a.tga", SmallTga());
    ASSERT_EQ(bitmap.LoadFromFile("a.tga"), 0);

    // Each row takes 6 bytes, so y 0 is the file's second row: bytes 7, 8, 9 become 0x090807, with
    // the first byte lowest. An x of 2 must give 0 and not run on into the next row.
    const std::pair<TPoint2D, uint32_t> rows[] = {
        {{0, 0}, 0x090807}, {{1, 0}, 0x0C0B0A}, {{0, 1}, 0x030201},      {{2, 0}, 0},
        {{0, 99}, 0},       {{INT_MAX, 0}, 0},  {{INT_MIN, INT_MIN}, 0},
    };
    for (const auto& [point, color] : rows) EXPECT_EQ(bitmap.GetPixel(point), color) << point.x << ", " << point.y;
}

TEST_F(Images, ABitmapReportsFilesThatItCannotUse) {
    files.Put("empty", "");
    files.Put("good", SmallTga());
    CImageBitmap bitmap;
    for (const char* name : {"missing", "empty"}) EXPECT_EQ(bitmap.LoadFromFile(name), -1) << name;
    // A failed close is reported, yet the pixels already read stay usable. A failed read drops
    // them, while the size from the load before remains.
    files.streamCloseCode = -7;
    EXPECT_EQ(bitmap.LoadFromFile("good"), -7);
    EXPECT_EQ(bitmap.GetPixel({0, 0}), 0x090807u);
    files.failReads = true;
    EXPECT_EQ(bitmap.LoadFromFile("good"), -1000);
    EXPECT_EQ(bitmap.GetPixel({0, 0}), 0u);
    EXPECT_EQ(bitmap.GetSize(), TPoint2D(2, 2));

    EXPECT_THAT(TakeErrors(),
                ElementsAre("Image Load Failure \"missing\", code -1", "Image Load Failure \"empty\", zero size",
                            "Failure to load text source from file 'good', code -7",
                            "Failure to load text source from stream, code -1000"));
}

/// Files that open, but whose streams cannot move and so cannot tell their size.
class UnseekableFiles : public MemoryToolkitFiles {
    bool Seek(int /*handle*/, int /*position*/) override { return false; }
};

TEST_F(Images, ABitmapWhoseSizeCannotBeToldIsRefused) {
    UnseekableFiles unseekable;
    unseekable.Put("a.tga", SmallTga());
    GetToolkitStartupInfo()->pFileSystem = &unseekable;
    CImageBitmap bitmap;
    EXPECT_EQ(bitmap.LoadFromFile("a.tga"), -1);
    EXPECT_EQ(bitmap.GetPixel({0, 0}), 0u);
    EXPECT_EQ(unseekable.OpenCount(), 0);
    // The startup info holds a plain pointer to a local object, so it must be put back before that
    // object is destroyed.
    GetToolkitStartupInfo()->pFileSystem = &files;
    EXPECT_THAT(TakeErrors(), ElementsAre("Image Load Failure \"a.tga\", code -1"));
}

// Read from its place whatever the file's length, the header of a file shorter than it would come from the bytes after
// the file.
TEST_F(Images, AShortFilesHeaderIsReadAsFarAsTheFileGoes) {
    files.Put("short", SmallTga().substr(0, 17));
    files.Put("tiny", "\1\2\3\4\5");
    CImageBitmap bitmap;
    // Both loads succeed. At 17 bytes only the header's last byte is missing, so the size is known
    // but there are no pixels; 5 bytes end before the size, which stays 0 by 0.
    EXPECT_EQ(bitmap.LoadFromFile("short"), 0);
    EXPECT_EQ(bitmap.GetSize(), TPoint2D(2, 2));
    EXPECT_EQ(bitmap.GetPixel({0, 0}), 0u);
    EXPECT_EQ(bitmap.LoadFromFile("tiny"), 0);
    EXPECT_EQ(bitmap.GetSize(), TPoint2D(0, 0));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Images, ASharedImageIsCopiedWithoutItsId) {
    NamedImage image(7);
    // Before the library has been filled this call leaves the image unloaded and does not fail.
    image.SetFromSharedImage(TImageListImageID::sys_bt_help);
    EXPECT_FALSE(image.IsLoaded());

    CreateSystemImages(&renderer);
    // A second call adds nothing: the count stays at 5.
    CreateSystemImages(&renderer);
    EXPECT_EQ(g_toolkit.pSharedImages->GetCount(), 5);
    FindSharedImage(4101)->size = {5, 6};
    image.SetFromSharedImage(TImageListImageID::sys_bt_help);
    EXPECT_STREQ(image.file_name.c_str(), "textures/GUI/sys_bt_qwestion");
    EXPECT_EQ(image.size, TPoint2D(5, 6));
    EXPECT_EQ(image.GetId(), 7);
    EXPECT_TRUE(image.IsLoaded());

    image.SetFileName(nullptr);
    EXPECT_FALSE(image.IsLoaded());
}

TEST_F(Images, TheLibraryNumbersFromThreePoolsAndRefusesATakenId) {
    CreateSystemImages(&renderer);
    CSharedImageLib& library = *g_toolkit.pSharedImages;
    // RegisterImage writes the number it chose back through the pointer, so the loop works on
    // copies. A request for 1024 is answered with 1025 and the next with 1026, whereas 50 is kept
    // as it is.
    for (auto [id, given] : {std::pair(1024, 1025), {1024, 1026}, {0, 1}, {50, 50}, {4096, 4097}}) {
        const CImage* image = library.RegisterImage(&id, "a");
        EXPECT_EQ(id, given);
        EXPECT_EQ(library.FindImage(given), image);
    }
    EXPECT_EQ(library.RegisterImage("b", 4097), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("(Quib) Shared Images Lib - Registration Aborted for file 'b' specified "
                                          "ID=4097 already defined in lib"));
}

TEST_F(Images, AnImageThatCannotBeMadeStaysOutOfTheLibrary) {
    CRendererWrapper plain;
    CSharedImageLib library(&plain);
    // The base renderer creates no image, and the library must not list an empty entry under the
    // id.
    EXPECT_EQ(library.RegisterImage("a", 5), nullptr);
    EXPECT_EQ(library.FindImage(5), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("CRendererWrapper::CreateImage(), can not create image in base class"));
}

TEST_F(Images, ReplacingKeepsTheIdAndAnImageOfTheSameName) {
    std::unique_ptr<CImage> image;
    renderer.ReplaceImage("a", image);
    EXPECT_EQ(image, nullptr);

    image = renderer.CreateImage("a", 9);
    // The angle marks the object: it survives replacement under the same name and is back at 0 in
    // a new image. Names are compared with regard to case, so "A" makes a new image, which takes
    // over id 9.
    image->angle = 1.0f;
    renderer.ReplaceImage("a", image);
    EXPECT_EQ(image->angle, 1.0f);
    renderer.ReplaceImage("A", image);
    EXPECT_EQ(image->angle, 0.0f);
    EXPECT_EQ(image->GetId(), 9);
}

}  // namespace
