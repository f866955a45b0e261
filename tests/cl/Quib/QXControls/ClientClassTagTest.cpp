#include <gtest/gtest.h>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Memory.h"
#include "tests/cl/ClientRig.h"
#include "tests/support/FailingHeap.h"

namespace {

using ClientClasses = ClientTest;

// The engine's allocator books what the toolkit makes by class name under the toolkit's tag, and what the client's
// own classes make under the default tag, where everything else of the client's code lies.
TEST_F(ClientClasses, AreMadeUnderTheDefaultTagAndTheToolkitsUnderItsOwn) {
    const struct {
        const char* name;
        bool isClients;
    } classes[] = {
        {"CCvarCheckBox", true},
        {"CDornaDeskTop", true},
        {"CDornaDesignUIPopUp", true},
        {"CDebugDeskTopStatusPanel", true},
        {"CDefaultVarTreeNode", true},
        {"CUIEditorForm", true},
        {"CEntDebugPanelEx", true},
        {"CCheckBox", false},
        {"CPanel", false},
        {"CGameEditorMainForm", false},
    };
    for (const auto& [name, isClients] : classes) {
        const CClassInfo* info = g_toolkit.pTypesList->FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        {
            const auto failure = HeapFailure::OfTag(isClients ? MemoryTag::Default : MemoryTag::Quib);
            EXPECT_EQ(info->CreateInstance(), nullptr) << name;
            EXPECT_GE(failure.Refused(), 1) << name;
        }
        if (!isClients) continue;
        const auto toolkitFailure = HeapFailure::OfTag(MemoryTag::Quib);
        void* const made = info->CreateInstance();
        EXPECT_NE(made, nullptr) << name;
        info->DestroyInstance(made);
    }
}

}  // namespace
