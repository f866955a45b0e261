#include "cl/Quib/QXControls/ClientClassTag.h"

#include <gtest/gtest.h>

#include <new>

#include "Quib/Controls/Panel.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Memory.h"
#include "tests/cl/ClientRig.h"
#include "tests/support/FailingHeap.h"

namespace {

/// A class of the client's own, one of its tools' and one of the toolkit's, each registered as such.
class CClientStandIn : public CPanel {
    OBJ_WITH_PROPS_DECL(CClientStandIn);
};
class CToolStandIn : public CPanel {
    OBJ_WITH_PROPS_DECL(CToolStandIn);
};
class CToolkitStandIn : public CPanel {
    OBJ_WITH_PROPS_DECL(CToolkitStandIn);
};

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CClientStandIn);
OBJ_WITH_PROPS_CPP_DECL(CToolStandIn);
OBJ_WITH_PROPS_CPP_DECL(CToolkitStandIn);

void CClientStandIn::Register() {
    REGISTER_CLIENT_CLASS(CClientStandIn, CPanel, ECIF_GUI_TOOL);
}

void CToolStandIn::Register() {
    REGISTER_TOOL_CLASS(CToolStandIn, CPanel, ECIF_GUI_TOOL);
}

void CToolkitStandIn::Register() {
    REGISTER_CLASS_INTERNAL(CToolkitStandIn, CPanel, ECIF_GUI_DEFAULT);
}

namespace {

using ClientClasses = ClientTest;

// The engine's allocator books what the toolkit makes by class name under the toolkit's tag, and what the client's
// own classes make under the default tag, where everything else of the client's code lies.
TEST_F(ClientClasses, AreMadeUnderTheDefaultTagAndTheToolkitsUnderItsOwn) {
    const struct {
        const char* name;
        bool isClients;
    } classes[] = {
        {"CCvarCheckBox", true},        {"CDornaDeskTop", true},
        {"CDornaDesignUIPopUp", true},  {"CDebugDeskTopStatusPanel", true},
        {"CDefaultVarTreeNode", true},  {"CUIEditorForm", true},
        {"CEntDebugPanelEx", true},     {"CRoomsInspectorForm", true},
        {"CCheckBox", false},           {"CPanel", false},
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

// The class information of a class of the client's own lies under the default tag too, so without memory there it
// stays unregistered; the toolkit's classes keep theirs under the toolkit's tag.
TEST_F(ClientClasses, KeepTheirClassInformationUnderTheDefaultTag) {
    const struct {
        const char* name;
        void (*registerClass)();
        bool isClients;
    } classes[] = {
        {"CClientStandIn", &CClientStandIn::Register, true},
        {"CToolStandIn", &CToolStandIn::Register, true},
        {"CToolkitStandIn", &CToolkitStandIn::Register, false},
    };
    for (const auto& [name, registerClass, isClients] : classes) {
        {
            const auto failure = HeapFailure::OfTag(MemoryTag::Default);
            try {
                registerClass();
            } catch (const std::bad_alloc&) {
            }
        }
        EXPECT_EQ(g_toolkit.pTypesList->FindClassInfo(name) != nullptr, !isClients) << name;
        if (!isClients) continue;
        registerClass();
        const CClassInfo* info = g_toolkit.pTypesList->FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_STREQ(info->GetParent()->GetName(), "CPanel") << name;
    }
}

}  // namespace
