/*
 * Checks that the hook which recreates an image leaves the old pointer alone when memory runs out.
 */
#include "cl/Quib/SpecificFiles/ToolkitHooks.h"

#include <gtest/gtest.h>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/Image.h"
#include "tests/support/FailingHeap.h"

namespace {

TEST(ToolkitHooks, AnImageThatCannotBeRenewedStaysAsItWas) {
    TToolkitStartupInfo info;
    InstallToolkitHooks(info);
    // Runs once without an image and once with one, since the failure must keep null as null and
    // an existing image as the same object.
    for (const bool hadImage : {false, true}) {
        std::unique_ptr<CImage> image = hadImage ? info.pfnCreateImage(0) : nullptr;
        const CImage* const before = image.get();
        {
            // Refuses just the next allocation. The guard ends with its scope, so the same call
            // can succeed right after it.
            const auto failure = HeapFailure::Next(1);
            EXPECT_FALSE(info.pfnRecreateImage(image, nullptr)) << hadImage;
            EXPECT_EQ(failure.Refused(), 1) << hadImage;
        }
        EXPECT_EQ(image.get(), before) << hadImage;
        EXPECT_TRUE(info.pfnRecreateImage(image, nullptr)) << hadImage;
        EXPECT_NE(image, nullptr) << hadImage;
    }
}

}  // namespace
