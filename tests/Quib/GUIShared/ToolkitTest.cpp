/*
 * Checks the toolkit's process-wide startup settings and the helpers that cut file names. The
 * first two tests change the one shared settings object in place, so each ends by putting it back,
 * through ResetErrorHandlers or InitToolkitSettings.
 */
#include "Quib/GUIShared/Toolkit.h"

#include <gmock/gmock.h>

#include "Quib/GUIShared/TextTools.h"

namespace {

TEST(StartupInfo, ItsHookReceivesReportsWithTheReportersPlace) {
    // The hook is a plain function pointer, so the lambda can't capture; it reaches this string
    // only because it is static.
    static std::string received;
    GetToolkitStartupInfo()->pfnRuntimeErrorHandler = [](const char* type, const char* message, const char* file,
                                                         int line) {
        received = Format("%s %s %s:%d", type, message, FileStem(file), line);
    };
    // The report must stay on the line right after this one, or the expected number is wrong.
    const int line = __LINE__ + 1;
    ReportToolkitError("code %d", 5);
    EXPECT_EQ(received, Format("D_ERROR code 5 ToolkitTest:%d", line));

    ResetErrorHandlers();
    EXPECT_EQ(GetToolkitStartupInfo()->pfnRuntimeErrorHandler, &RuntimeErrorHandler);
}

TEST(StartupInfo, TheSettingsComeBackWithTheirDefaults) {
    TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    EXPECT_STREQ(info.szDeskTopClass, "CDeskTop");
    EXPECT_STREQ(info.szDefaultFont, "small");

    const ErrorHandler ignore = [](const char*, const char*, const char*, int) {};
    info.szDeskTopClass = "CMyDesk";
    info.szDefaultFont = "big";
    info.pfnAssertionHandler = info.pfnRuntimeErrorHandler = ignore;
    info.bSuspended = true;
    info.bMoveSystemCursor = info.bCommonCursorFirst = false;
    EXPECT_TRUE(InitToolkitSettings());
    EXPECT_STREQ(info.szDeskTopClass, "CDeskTop");
    EXPECT_STREQ(info.szDefaultFont, "small");
    EXPECT_EQ(info.pfnAssertionHandler, &AssertionHandler);
    EXPECT_EQ(info.pfnRuntimeErrorHandler, &RuntimeErrorHandler);
    EXPECT_FALSE(info.bSuspended);
    EXPECT_TRUE(info.bMoveSystemCursor);
    EXPECT_TRUE(info.bCommonCursorFirst);
    EXPECT_EQ(info.pRenderer, nullptr);
}

TEST(TextTools, OnlyADotInTheFilesOwnNameStartsItsExtension) {
    EXPECT_EQ(CutAtFirstDot("font/a.b.jfn"), "font/a");
    // Both separators end a folder name, so the dot in "old.d" cuts nothing.
    EXPECT_EQ(CutAtFirstDot("old.d\\a.jfn"), "old.d\\a.jfn");
    EXPECT_EQ(CutAtFirstDot("font/a"), "font/a");
    // FileStem cuts at the last dot, where CutAtFirstDot would leave just "a".
    EXPECT_EQ(FileStem("x/y\\a.b.cur"), "a.b");
    EXPECT_EQ(FileStem("old.d/a"), "a");
}

}  // namespace
