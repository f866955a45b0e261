/*
 * Tests text and stream transfer through the toolkit's shared clipboard, which is emptied before
 * each test, using a ten-byte file stream as source and target.
 */
#include "Quib/GUIShared/Clipboard.h"

#include "tests/support/ToolkitControls.h"

using namespace std::string_literals;

namespace {

class ClipboardTest : public ControlTest {
protected:
    ClipboardTest() {
        clipboard.Empty();
        stream->Open("data", kOpenToSave);
        stream->Write("0123456789", 10);
    }
    ~ClipboardTest() override {
        stream->Close();
        files.ReleaseStream(&stream);
    }

    CClipboard& clipboard = *g_toolkit.pClipboard;
    CClipboard::Format format = clipboard.RegisterFormat("test");
    CAdvIOStream* stream = files.CreateStream();
};

TEST_F(ClipboardTest, NoTextChangesNothingOnEitherSide) {
    TSmartStr text = "kept";
    clipboard.GetText(text);
    EXPECT_EQ(text, "kept");
    // The text ends at the embedded null, and the empty text set next does not replace it.
    clipboard.SetText(TSmartStr("ab\0cd"s));
    clipboard.SetText("");
    clipboard.GetText(text);
    EXPECT_EQ(text, "ab");
}

TEST_F(ClipboardTest, AStreamTravelsWholeBehindItsLength) {
    stream->SetPosition(4);
    EXPECT_EQ(clipboard.SetStream(format, stream), 0);
    // The whole stream is copied despite its position of 4, behind a four-byte length, lowest byte
    // first. The position survives, so GetStream then writes from offset 4.
    EXPECT_EQ(clipboard.GetData(format), "\x0a\0\0\0"s + "0123456789");
    EXPECT_EQ(clipboard.GetStream(format, stream), 0);
    EXPECT_EQ(files.Get("data"), "01230123456789");
}

TEST_F(ClipboardTest, FailsOnShortBlocksAndFailedTransfers) {
    EXPECT_EQ(clipboard.GetStream(format, stream), -1);
    // Too short for a length, one byte short of its length, and a length that would wrap around if
    // 4 were added in 32 bits.
    for (const std::string& block : {"\1\0"s, "\3\0\0\0xy"s, "\xff\xff\xff\xffxy"s}) {
        clipboard.SetData(format, block);
        EXPECT_EQ(clipboard.GetStream(format, stream), -1);
    }
    EXPECT_EQ(files.Get("data"), "0123456789");

    stream->SetDefaultTransferFlags(kTransferRead | kTransferFailQuietly);
    // This block is well formed, so the failure has to come from the stream.
    clipboard.SetData(format, "\2\0\0\0xy"s);
    files.freeBytes = 0;
    files.failReads = true;
    EXPECT_EQ(clipboard.GetStream(format, stream), -1);
    EXPECT_EQ(clipboard.SetStream(format, stream), -1);
}

}  // namespace
