/*
 * Follows controls from their creation to the freeing of their memory, also when handlers destroy
 * controls in the middle of a walk or a delivery. Death has two steps: a control is first
 * announced to itself and its living ancestors and ends, and its memory is freed later, children
 * before parents. The log lines "loses", "end" and "free" show these steps, and LiveObjectCount
 * tells what is still alive. Other tests cover the start and shutdown of the toolkit, lookups and
 * casts by class, changes of parent and the desktop. They share g_toolkit, so whatever a test
 * takes out of it must be restored.
 */
#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/Panel.h"
#include "Quib/EventSystem/EventQueue.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "tests/Quib/BaseControl/Probes.h"

using namespace testing;
using Lifetime = ProbeTest;

TEST_F(Lifetime, TheLibraryStartsOnceAndAllItsTypesAreSound) {
    const int types = g_toolkit.pTypesList->GetCount();
    const CQuib_Manager* manager = g_toolkit.pManager;
    EXPECT_EQ(InitToolkitLibrary()->pManager, manager);
    EXPECT_EQ(g_toolkit.pTypesList->GetCount(), types);
    EXPECT_EQ(g_toolkit.pTypesList->ValidateAll(), 0);
}

TEST_F(Lifetime, OnlyRegisteredControlsAreCreatedAndDestroyed) {
    EXPECT_EQ(CreateControl("CNothing", nullptr), nullptr);
    // TStdAlign is a registered type but no control, so it fails with another message than an
    // unknown name.
    EXPECT_EQ(CreateControl("TStdAlign", nullptr), nullptr);
    CObjWithProps object;
    object.InitInstance();
    DestroyControl(reinterpret_cast<CBaseControl*>(&object));
    // Null is passed over in silence, which is why four bad calls leave three messages.
    DestroyControl(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Object class not registred in the system"),
                                          "Create Control fails 'TStdAlign' not member of CBaseControl",
                                          "Invalid Control passed to DestroyControl"));
}

TEST_F(Lifetime, WithoutAnEventSystemAControlIsNeitherAnnouncedNorDeletedAndKeepsItsCount) {
    CProbe* probe = Probe("probe");
    const int live = probe->GetClassInfo()->live_instances;
    // The queue is put back before the checks. Destroying twice in between shows that the count of
    // instances does not sink with each attempt.
    CEventQueue* const queue = std::exchange(g_toolkit.pEventQueue, nullptr);
    DestroyControl(probe);
    DestroyControl(probe);
    g_toolkit.pEventQueue = queue;
    EXPECT_TRUE(probe->IsAlive());
    EXPECT_EQ(probe->GetClassInfo()->live_instances, live);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lifetime, TheShutdownDeletesEveryServiceAndClearsTheStartupBlocksRenderer) {
    TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    // The shutdown deletes the renderer, so it gets one from the heap in place of the fixture's
    // own, which must survive.
    info.pRenderer = g_toolkit.pRenderer = new CRendererWrapper;
    MakeDeskTop<CProbeDeskTop>();
    EXPECT_EQ(g_toolkit.pManager->Shutdown(), 0);
    EXPECT_EQ(TakeLog("free"), (Log{"free 0"}));
    EXPECT_EQ(info.pRenderer, nullptr);
    const TToolkitContext& context = g_toolkit;
    const std::initializer_list<const void*> services = {
        context.pDeskTopControl, context.pDeskTop,    context.pSharedImages, context.pFontList,
        context.pRenderer,       context.pEventQueue, context.pTypesList,    context.pVarEditors,
        context.pClipboard,      context.pManager,    context.pObjectManager};
    for (const void* service : services) {
        EXPECT_EQ(service, nullptr);
    }

    // The library is started again with the fixture's renderer, because later code expects a
    // working toolkit.
    info.pRenderer = g_toolkit.pRenderer = &renderer;
    InitToolkitLibrary();
}

TEST_F(Lifetime, LivingAncestorsHearOfEveryDeathInTheTree) {
    CProbe* top = Probe("top");
    CProbe* form = Probe("form", top);
    const WeakRef<CProbe> edit = Probe("edit", form);
    top->focused_child = form;
    form->focused_child = edit;

    DestroyControl(form);
    // The death of form is told to form and top. When edit follows, form has already ended, so
    // only edit itself and top hear of it. Memory is freed after both have ended, with the child
    // first.
    EXPECT_EQ(TakeLog(), (Log{"loses form: form", "loses form: top", "end form", "loses edit: edit", "loses edit: top",
                              "end edit", "free edit", "free form"}));
    EXPECT_EQ(edit, nullptr);
    EXPECT_EQ(top->focused_child, nullptr);
    EXPECT_TRUE(top->children.IsEmpty());
    EXPECT_EQ(LiveObjectCount(), 1);
    EXPECT_EQ(top->GetClassInfo()->live_instances, 1);
}

TEST_F(Lifetime, ASubtreeGoesInChildOrderWithEachNoticeBeforeItsEnd) {
    CProbe* top = Probe("top");
    CProbe* form = Probe("form", top);
    CProbe* first = Probe("first", form);
    Probe("inner1", first);
    Probe("inner2", first);
    Probe("second", form);
    Probe("third", form);

    DestroyControl(form);
    // Each control ends before its children are announced, and siblings go from first to last. No
    // memory is freed until the whole subtree has ended.
    EXPECT_EQ(TakeLog(), (Log{"loses form: form",     "loses form: top",   "end form",
                              "loses first: first",   "loses first: top",  "end first",
                              "loses inner1: inner1", "loses inner1: top", "end inner1",
                              "loses inner2: inner2", "loses inner2: top", "end inner2",
                              "loses second: second", "loses second: top", "end second",
                              "loses third: third",   "loses third: top",  "end third",
                              "free inner1",          "free inner2",       "free first",
                              "free second",          "free third",        "free form"}));
    EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(Lifetime, EachRemovalTakesOutOneEntryOfAChildListedTwice) {
    CProbe* parent = Probe("parent");
    CProbe* child = Probe("child", parent);
    parent->AddChild(child);
    // Two entries need two calls. The third finds nothing to remove and changes nothing.
    for (const int left : {1, 0, 0}) {
        parent->RemoveChild(child);
        EXPECT_EQ(parent->children.Count(), left);
    }

    parent->AddChild(child);
    parent->AddChild(child);
    parent->DestroyChildren();
    EXPECT_TRUE(parent->children.IsEmpty());
    // The child stands in the list twice but may be destroyed only once.
    EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(Lifetime, AHandlerMayDestroyTheFormThatItRunsIn) {
    CProbe* top = Probe("top");
    CProbe* form = Probe("form", top);
    CProbe* button = Probe("button", form);
    // While its own handler runs, button is dead but not yet freed, so the code that called the
    // handler can still return through it.
    button->then = [&] {
        DestroyControl(form);
        EXPECT_FALSE(button->IsAlive());
        EXPECT_EQ(LiveObjectCount(), 1);
        EXPECT_THAT(TakeLog("free"), IsEmpty());
    };
    EXPECT_EQ(SendEvent(button, kPing, ProcessEventFlag::send_to_parent), 0);
    // TakeLog in the handler has emptied the log, so these lines came after it. No ping of form or
    // top is among them: the way up ends with the death of the form.
    EXPECT_EQ(TakeLog(), (Log{"free button", "free form"}));
}

TEST_F(Lifetime, NewsOfADeathMayCauseOthers) {
    CProbe* form = Probe("form");
    CProbe* first = Probe("first", form);
    CProbe* second = Probe("second", form);
    CProbe* third = Probe("third", form);
    // The children go from the last, so third is first. Its news destroys second and then third
    // again, which is already on its way out, and each still ends just once.
    third->then = [&] { DestroyControl(second), DestroyControl(third); };
    // The form dies while its own DestroyChildren is running, and a control is then made with the
    // dead form as its parent. Neither may leave a living object behind.
    first->then = [&] { DestroyControl(form), Make(form); };
    form->DestroyChildren();
    EXPECT_EQ(TakeLog("end"), (Log{"end second", "end third", "end form", "end first"}));
    EXPECT_EQ(LiveObjectCount(), 0);
}

TEST_F(Lifetime, AnUpdateSurvivesChildrenThatDieOrChangePlaces) {
    CProbe* top = Probe("top");
    CProbe* a = Probe("a", top);
    CProbe* b = Probe("b", top);
    Probe("c", top);
    // a moves to the end of the list during its own update and must not be updated a second time,
    // nor may c be skipped because the places have shifted. The parent comes after its children.
    a->then = [&] { a->BringToFront(), DestroyControl(b); };
    top->UpdateTree();
    EXPECT_EQ(TakeLog("update"), (Log{"update a", "update c", "update top"}));
}

TEST_F(Lifetime, NestedWalksOverManyChildrenKeepEachWalksChildrenAndPassOverTheDead) {
    CBaseControl* outer = Make();
    const std::vector<CBaseControl*> outerChildren = {Make(outer), Make(outer), Make(outer)};
    CBaseControl* crowded = Make();
    std::vector<CBaseControl*> crowdedChildren;
    // So many children make the inner walk need far more room than the outer one, which must still
    // find its own children afterwards.
    for (int count = 0; count < 2000; ++count) crowdedChildren.push_back(Make(crowded));
    const std::vector<CBaseControl*> crowdedBackwards(crowdedChildren.rbegin(), crowdedChildren.rend());

    std::vector<CBaseControl*> visited;
    for (CBaseControl* child : outer->ChildrenOf()) {
        visited.push_back(child);
        std::vector<CBaseControl*> inner;
        for (CBaseControl* crowd : crowded->ChildrenOf(ChildOrder::LastToFirst)) inner.push_back(crowd);
        EXPECT_EQ(inner, crowdedBackwards);
        // The last child dies while the first is visited, so the outer walk ends after two.
        if (child == outerChildren[0]) DestroyControl(outerChildren[2]);
    }
    EXPECT_THAT(visited, ElementsAre(outerChildren[0], outerChildren[1]));
}

TEST_F(Lifetime, NestedWalksInLayersKeepEachWalksOrder) {
    const auto layerOfTag = [](const CBaseControl& child) { return int{child.tag}; };
    CBaseControl* outer = Make();
    std::vector<CBaseControl*> outerChildren;
    // The layers run against the order of creation: the second child is in layer 0, the third in 1
    // and the first in 2, which gives the order expected at the end.
    for (const int32_t layer : {2, 0, 1}) {
        outerChildren.push_back(Make(outer));
        outerChildren.back()->tag = layer;
    }
    // Enough children for the nested copy to outgrow the room that the outer one left.
    CBaseControl* crowded = Make();
    std::vector<CBaseControl*> crowdedInLayers[2];
    for (int count = 0; count < 3000; ++count) {
        CBaseControl* child = Make(crowded);
        // One child in three goes to layer 0, which makes 1000 there and 2000 in layer 1. Within a
        // layer the children must keep the order of the list.
        child->tag = count % 3 == 0 ? 0 : 1;
        crowdedInLayers[child->tag].push_back(child);
    }
    std::vector<CBaseControl*> crowdedExpected = crowdedInLayers[0];
    crowdedExpected.insert(crowdedExpected.end(), crowdedInLayers[1].begin(), crowdedInLayers[1].end());

    std::vector<CBaseControl*> visited;
    for (CBaseControl* child : LiveChildren(*outer, ChildOrder::FirstToLast, layerOfTag)) {
        visited.push_back(child);
        std::vector<CBaseControl*> inner;
        for (CBaseControl* crowd : LiveChildren(*crowded, ChildOrder::FirstToLast, layerOfTag)) inner.push_back(crowd);
        EXPECT_EQ(inner, crowdedExpected);
    }
    EXPECT_THAT(visited, ElementsAre(outerChildren[1], outerChildren[2], outerChildren[0]));
}

#ifndef NDEBUG
// The check is an assertion, so the test exists only in builds that keep assertions. Layers run
// from 0 to kLayerCount - 1, and kLayerCount itself is the first value refused.
TEST_F(Lifetime, ALayerBeyondTheLastIsRefused) {
    CBaseControl* parent = Make();
    Make(parent)->tag = LiveChildren::kLayerCount;
    const auto layerOfTag = [](const CBaseControl& child) { return int{child.tag}; };
    EXPECT_DEATH(LiveChildren(*parent, ChildOrder::FirstToLast, layerOfTag), "kLayerCount");
}
#endif

TEST_F(Lifetime, ChildrenAreFoundAndDestroyedByClass) {
    CBaseControl* top = Make();
    CBaseControl* plain = Make(top);
    CProbe* form = Probe<CProbeForm>("form", top);
    CProbe* inner = Probe("inner", form);
    form->caption.text = "Title";
    EXPECT_EQ(top->FindChild(nullptr, nullptr), plain);
    // A class name also matches derived classes: form is a CProbeForm and is found, and later
    // destroyed, as a CProbe. Captions are compared with regard to case.
    EXPECT_EQ(top->FindChild(nullptr, "CProbe"), form);
    EXPECT_EQ(top->FindChild("Title", nullptr), form);
    EXPECT_EQ(top->FindChild("title", nullptr), nullptr);
    EXPECT_EQ(inner->GetParentForm(), form);
    EXPECT_EQ(plain->GetParentForm(), nullptr);

    top->DestroyChildren("CProbe");
    EXPECT_THAT(ToVector(top->children), ElementsAre(plain));
}

TEST_F(Lifetime, ChildrenOfAClassGoFromTheLastWithTheirDescendants) {
    CProbe* top = Probe("top");
    Probe("a", top);
    CBaseControl* plain = Make(top);
    CProbe* b = Probe("b", top);
    Probe("b1", b);
    Probe("c", top);

    top->DestroyChildren("CProbe");
    Log log = TakeLog();
    // Only announcements and ends are compared here, so the lines about freed memory are taken
    // out.
    std::erase_if(log, [](const std::string& line) { return line.starts_with("free"); });
    // The direct children go from c back to a, but b is announced before its own child b1. plain
    // is of another class and stays.
    EXPECT_EQ(log, (Log{"loses c: c", "loses c: top", "end c", "loses b: b", "loses b: top", "end b", "loses b1: b1",
                        "loses b1: top", "end b1", "loses a: a", "loses a: top", "end a"}));
    EXPECT_THAT(ToVector(top->children), ElementsAre(plain));
    EXPECT_EQ(LiveObjectCount(), 2);
}

TEST_F(Lifetime, ACastOfAChildKeepsItsAnswerAmongMoreClassesThanItRemembers) {
    CBaseControl* top = Make();
    const std::vector<CBaseControl*> children = {
        Make(top),          Probe("probe", top), Probe<CProbeForm>("form", top),
        Make<CButton>(top), Make<CLabel>(top),   Make<CCheckBox>(top),
        Make<CEdit>(top),   Make<CPanel>(top)};
    // The second round asks the same questions again, when answers may come from memory, and
    // dynamic_cast gives the right answer each time.
    for (int round = 0; round < 2; ++round) {
        for (CBaseControl* child : children) {
            const char* name = child->GetClassName();
            EXPECT_EQ(ControlCast<CProbe>(child), dynamic_cast<CProbe*>(child)) << name;
            EXPECT_EQ(ControlCast<CProbeForm>(child), dynamic_cast<CProbeForm*>(child)) << name;
            EXPECT_EQ(ControlCast<CButton>(child), dynamic_cast<CButton*>(child)) << name;
            EXPECT_EQ(ControlCast<const CLabel>(child), dynamic_cast<const CLabel*>(child)) << name;
        }
    }
    std::vector<CProbe*> probes;
    for (CProbe* probe : top->ChildrenOf<CProbe>()) probes.push_back(probe);
    EXPECT_THAT(probes, ElementsAre(children[1], children[2]));
    EXPECT_EQ(ControlCast<CProbe>(static_cast<CBaseControl*>(nullptr)), nullptr);
}

TEST_F(Lifetime, ANewParentIsAnnouncedToTheSubtreeAndNeverMakesACircle) {
    CProbe* top = Probe("top");
    CProbe* panel = Probe("panel");
    CProbe* inner = Probe("inner", panel);
    panel->SetParent(top);
    EXPECT_EQ(TakeLog(), (Log{"moved panel", "moved inner"}));

    // inner lies below top by now, so this would close a circle, and the next call would make top
    // its own parent. Both are refused with a message and leave the tree as it was.
    top->SetParent(inner);
    top->SetParent(top);
    EXPECT_THAT(TakeErrors(), ElementsAre("Illegal Parent", "Illegal Parent"));

    top->SetRoot(top);
    EXPECT_EQ(inner->GetRoot(false), top);
    // Cut off from top, the subtree must forget the root that it knew. Unlike a new parent, the
    // loss of one is not announced, so the log stays empty.
    panel->SetParent(nullptr);
    EXPECT_EQ(inner->GetRoot(true), nullptr);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lifetime, TheOneDesktopIsDrivenUnlessSuspended) {
    MakeDeskTop("CNothing");
    EXPECT_THAT(TakeErrors(), ElementsAre(_, StartsWith("Quib system -> FATAL: ")));

    auto* desktop = MakeDeskTop<CProbeDeskTop>();
    // There is already a desktop, so a second one is refused. The log below shows a single
    // creation.
    EXPECT_EQ(g_toolkit.pManager->CreateDesktop(), -1);
    RunFrame();
    GetToolkitStartupInfo()->bSuspended = true;
    // A frame while suspended neither updates nor draws, so the log holds one of each from the
    // frame before.
    RunFrame();
    EXPECT_EQ(TakeLog(), (Log{"created 0", "update 0", "draw 0"}));

    CBaseControl* child = Make(desktop);
    child->SetFocus(true);
    // The focus given to a child is recorded in the desktop above it.
    EXPECT_EQ(desktop->focused, child);
    TSmartStr dump;
    // The dump starts with the control itself and goes on with its parent, one line for each.
    EXPECT_THAT(CQuib_Manager::DumpObjects(dump, child).c_str(),
                MatchesRegex("\\w+ 'CBaseControl'\r\n\\w+ 'CProbeDeskTop'\r\n"));
}
