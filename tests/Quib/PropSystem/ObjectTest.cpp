#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "Quib/GUIShared/ScopedStream.h"
#include "tests/Quib/PropSystem/SampleTypes.h"

/// Never registered, so that its instances have no class information. It stands outside the unnamed namespace,
/// since nothing reads its class name.
class CUnlisted : public CObjWithProps {
    OBJ_WITH_PROPS_DECL(CUnlisted);
};
OBJ_WITH_PROPS_CPP_DECL(CUnlisted);

namespace {

using testing::ElementsAre;
using Objects = ObjectModelTest;
using Handlers = ObjectModelTest;

/// Holds its number elsewhere.
class CCounter : public CObjWithProps {
    OBJ_WITH_PROPS_DECL(CCounter);

public:
    int* count = nullptr;
};
OBJ_WITH_PROPS_CPP_DECL(CCounter);

struct Listener {
    void OnNothing() { ++calls; }
    int OnBoth(CGauge* gauge, CPokeEvent* event) const { return gauge->tag + event->strength; }
    int calls = 0;
};

TEST_F(Objects, AreAliveFromInitialisationToDestruction) {
    auto first = std::make_unique<CWidget>();
    auto second = MakeLive<CWidget>();
    EXPECT_EQ(second->GetSerial(), first->GetSerial() + 1);
    EXPECT_FALSE(IsLiveObject(first.get()));

    first->InitInstance();
    first->InitInstance();
    int index = -1;
    EXPECT_EQ(objects.FindObject(first.get(), &index)->registration_count, 2);
    EXPECT_EQ(index, 1);

    second.reset();
    EXPECT_EQ(objects.FindObjectByName("0", &index)->object, first.get());
    EXPECT_EQ(index, 0);
    const void* address = first.get();
    first.reset();
    EXPECT_EQ(objects.FindObject(address, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(objects.GetCount(), 0);
}

TEST_F(Objects, WeakReferencesAreNotFooledByAReusedAddress) {
    std::optional<CWidget> place(std::in_place);
    place->InitInstance();
    const WeakRef<CWidget> reference = &*place;
    EXPECT_TRUE(reference == &*place);

    place.emplace().InitInstance();
    EXPECT_FALSE(reference);
}

TEST_F(Objects, WeakReferencesThatWereReadFollowTheirObjectsAndTheManager) {
    const std::unique_ptr<CWidget> kept = MakeLive<CWidget>();
    std::unique_ptr<CWidget> leaving = MakeLive<CWidget>();
    const WeakRef<CWidget> toKept = kept.get();
    const WeakRef<CWidget> toLeaving = leaving.get();
    EXPECT_EQ(toKept.Get(), kept.get());
    EXPECT_EQ(toLeaving.Get(), leaving.get());

    leaving.reset();
    EXPECT_EQ(toLeaving.Get(), nullptr);
    EXPECT_EQ(toKept.Get(), kept.get());

    CObjectManager other;
    g_toolkit.pObjectManager = &other;
    EXPECT_EQ(toKept.Get(), nullptr);
    g_toolkit.pObjectManager = nullptr;
    EXPECT_EQ(toKept.Get(), nullptr);
    g_toolkit.pObjectManager = &objects;
    EXPECT_EQ(toKept.Get(), kept.get());
}

TEST_F(Objects, WithoutClassInformationKeepTheirSerialNumberButAreNotFoundByName) {
    const std::unique_ptr<CUnlisted> unlisted = MakeLive<CUnlisted>("U1");
    ASSERT_EQ(unlisted->GetClassInfo(), nullptr);
    const TObjectEntry* entry = objects.FindObject(unlisted.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->serial, unlisted->GetSerial());
    EXPECT_EQ(WeakRef<CUnlisted>(unlisted.get()).Get(), unlisted.get());

    EXPECT_EQ(objects.FindObjectByName("U1"), nullptr);
    EXPECT_EQ(objects.MakeUniqueName("U"), "U1");
}

TEST_F(Objects, UniqueNamesTakeTheFirstFreeNumber) {
    const std::unique_ptr<CWidget> live[] = {MakeLive<CWidget>("P1"), MakeLive<CWidget>("P2"), MakeLive<CWidget>("p3"),
                                             MakeLive<CWidget>("P4")};
    TPoint2D foreign;
    objects.Add(&foreign, Types().FindClassInfo("TPoint2D"), 9);
    EXPECT_EQ(objects.MakeUniqueName("P"), "P3");
    EXPECT_EQ(objects.MakeUniqueName("Q"), "Q1");

    EXPECT_EQ(objects.FindByKey(9)->serial, 0u);
    objects.RemoveByKey(9);
    EXPECT_FALSE(IsLiveObject(&foreign));
}

TEST_F(Objects, KeepTheOrderOfRegistrationWhateverOrderTheyLeaveIn) {
    constexpr int kCount = 40;
    const auto everyOther = [] {
        std::vector<int> keys;
        for (int key = 0; key < kCount; key += 2) keys.push_back(key);
        for (int key = 1; key < kCount; key += 2) keys.push_back(key);
        return keys;
    };
    const auto oldestFirst = [] {
        std::vector<int> keys(kCount);
        std::iota(keys.begin(), keys.end(), 0);
        return keys;
    };
    const auto newestFirst = [&] {
        std::vector<int> keys = oldestFirst();
        std::ranges::reverse(keys);
        return keys;
    };
    const auto middleOut = [] {
        std::vector<int> keys;
        for (int step = 0; step < kCount / 2; ++step)
            keys.insert(keys.end(), {kCount / 2 - 1 - step, kCount / 2 + step});
        return keys;
    };
    for (const auto& [name, leaving] : {std::pair{"every other", everyOther()},
                                        {"oldest first", oldestFirst()},
                                        {"newest first", newestFirst()},
                                        {"middle out", middleOut()}}) {
        std::array<int, kCount + 1> values{};
        for (int key = 0; key < kCount; ++key) objects.Add(&values[key], nullptr, key);
        std::vector<int> staying = oldestFirst();
        for (const int key : leaving) {
            objects.RemoveByKey(key);
            std::erase(staying, key);
            // One that comes halfway is the newest.
            if (staying.size() == kCount / 2 && staying.back() != kCount) {
                objects.Add(&values[kCount], nullptr, kCount);
                staying.push_back(kCount);
            }
            ASSERT_EQ(objects.GetCount(), static_cast<int>(staying.size())) << name;
            for (int place = 0; place < static_cast<int>(staying.size()); ++place) {
                int index = -1;
                const TObjectEntry* entry = objects.FindByKey(staying[place], &index);
                ASSERT_NE(entry, nullptr) << name << ", after " << key;
                EXPECT_EQ(entry->object, &values[staying[place]]) << name;
                EXPECT_EQ(index, place) << name << ", after " << key;
            }
        }
        std::vector<int> order;
        for (const TObjectEntry* entry : objects.GetEntries()) order.push_back(entry->key);
        EXPECT_EQ(order, std::vector<int>{kCount}) << name;
        objects.RemoveByKey(kCount);
        EXPECT_EQ(objects.GetCount(), 0) << name;
    }
}

TEST_F(Objects, ComeBackAsTheNewestAtTheAddressOfOneThatLeft) {
    std::array<int, 3> values{};
    for (int key = 0; key < 3; ++key) objects.Add(&values[key], nullptr, key);
    objects.Remove(&values[0]);
    objects.Add(&values[0], nullptr, 7);

    EXPECT_EQ(objects.FindByKey(0), nullptr);
    int index = -1;
    const TObjectEntry* entry = objects.FindObject(&values[0], &index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(entry->key, 7);
    EXPECT_EQ(entry->registration_count, 1);
    std::vector<int> order;
    for (const TObjectEntry* each : objects.GetEntries()) order.push_back(each->key);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 7}));
}

TEST_F(Objects, HandOutValuesButStoreOnlyText) {
    CWidget widget;
    const CClassInfo& info = *widget.GetClassInfo();
    EXPECT_EQ(widget.ReadPropertyValue(info.FindProperty("tag"), &Load("-12, 5")), 0);
    void* holder = nullptr;
    EXPECT_EQ(widget.GetPropertyValue("tag", &holder), 0);
    EXPECT_EQ(*static_cast<int*>(holder), -12);

    // Nothing is stored, so the store fails: answered with 0, it would pass for done.
    EXPECT_EQ(widget.SetPropertyValue("tag", holder), -1);
    EXPECT_EQ(widget.GetPropertyValue("nope", &holder), -1);
    EXPECT_EQ(widget.SetPropertyText(nullptr, "1"), -1);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("not supported", "Property 'nope' not found in class 'CWidget', called from 'Get Property Value'",
                    "Invalid (NULL) argument passed to function 'Set Property Value, PropInfo'"));
    Type("int").DeleteValue(&holder);

    TSmartStr text;
    EXPECT_EQ(widget.GetPropertyText(info.FindProperty("parent"), text), 0);
    EXPECT_EQ(text, "CWidget*");
}

TEST_F(Objects, ReachTheValueThatAPropertyPointsTo) {
    REGISTER_CLASS_INTERNAL(CCounter, CObjWithProps, ECIF_GUI_DEFAULT).Property("count", &CCounter::count, "int*");
    CCounter counter;
    const CPropInfo* property = counter.GetClassInfo()->FindProperty("count");
    int count = 42;
    void* holder = nullptr;
    // Copied from the field itself, half of the pointer's bytes would be handed out as the number.
    counter.count = &count;
    EXPECT_EQ(counter.GetPropertyValue("count", &holder), 0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(*static_cast<int*>(holder), 42);
    // Written into the field itself, the number would take the place of half of the pointer.
    EXPECT_EQ(counter.SetPropertyText(property, "-5"), 0);
    EXPECT_EQ(counter.count, &count);
    EXPECT_EQ(count, -5);

    counter.count = nullptr;
    EXPECT_EQ(counter.GetPropertyValue("count", &holder), 0);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(counter.SetPropertyText(property, "3"), -1);
    EXPECT_EQ(counter.count, nullptr);
}

TEST_F(Objects, SayWhenAValueCannotBeHandedOut) {
    CWidget widget;
    CWidget other;
    widget.parent = &other;
    void* holder = nullptr;
    // An object cannot be copied: the holder gets a new one, which is no copy of the parent.
    EXPECT_EQ(widget.GetPropertyValue("parent", &holder), -1);
    Type("CWidget*").DeleteValue(&holder);
}

TEST_F(Objects, CannotBeSerialisedInTheDefaultTextFormat) {
    CWidget widget;
    const ScopedStream stream("object.bin", kOpenToSave);
    EXPECT_EQ(widget.SerializeObject(nullptr, kTransferWrite), -998);
    EXPECT_EQ(widget.SerializeObject(&*stream, kTransferWrite), -999);
}

TEST_F(Handlers, OfAClassAreInheritedAndStayVirtual) {
    CWidget widget;
    CGauge gauge;
    CPokeEvent poke;
    EXPECT_EQ(widget.ProcessEvent(&poke, EV_THIS_CREATED, {}), 7);
    EXPECT_EQ(gauge.GetClassInfo()->DeliverEvent(&gauge, &poke), 14);
    EXPECT_EQ(Types().FindClassInfo("TPoint2D")->DeliverEvent(&gauge, &poke), kNotHandled);
    for (const TEventCode code : {-1, 2, kPoke + 64}) EXPECT_EQ(gauge.ProcessEvent(nullptr, code, {}), kNotHandled);

    gauge.GetClassInfo()->SetHandlerThunk(-1, [] {});
    gauge.GetClassInfo()->ClearHandlerThunk(kPoke);
    EXPECT_EQ(gauge.ProcessEvent(&poke, kPoke, {}), kNotHandled);
    EXPECT_EQ(widget.ProcessEvent(&poke, kPoke, {}), 7);
}

TEST_F(Handlers, GetTheArgumentsTheyDeclare) {
    CGauge gauge;
    gauge.tag = 10;
    CPokeEvent poke;
    Listener listener;
    EXPECT_EQ(gauge.ProcessEvent(nullptr, EV_THIS_CREATED, {}), 0);
    EXPECT_EQ(gauge.CallExternalHandler(kPoke, &poke), kNotHandled);

    gauge.RegisterExternalHandler(EV_THIS_CREATED, &Listener::OnNothing, &listener);
    gauge.RegisterExternalHandler(kPoke, &Listener::OnBoth, &listener);
    EXPECT_EQ(gauge.ProcessEvent(nullptr, EV_THIS_CREATED, {}), 0);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(gauge.CallExternalHandler(kPoke, &gauge, &poke), 17);

    CWidget notAGauge;
    EXPECT_EQ(gauge.CallExternalHandler(kPoke, &notAGauge, &poke), kNotHandled);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Handlers, DoNotRunOnceTheirOwnerIsGone) {
    CWidget button;
    CPokeEvent poke;
    auto owner = MakeLive<CGauge>();
    button.RegisterExternalHandler(kPoke, &CWidget::OnPoke, owner.get());
    EXPECT_EQ(button.CallExternalHandler(kPoke, &poke), 14);
    owner.reset();
    EXPECT_EQ(button.CallExternalHandler(kPoke, &poke), kNotHandled);
}

TEST_F(Handlers, MayDestroyTheObjectThatCallsThem) {
    auto button = MakeLive<CWidget>();
    const int answer = 3;
    const auto destroy = [&button, answer = &answer] {
        button.reset();
        return *answer;
    };
    button->RegisterExternalHandler(kPoke, destroy, button.get());
    EXPECT_EQ(button->CallExternalHandler(kPoke), 3);
}

TEST_F(Handlers, TableGrowsAheadAndRefusesNegativeCodes) {
    CEventHandlerTable table;
    Listener listener;
    EXPECT_EQ(table.SetHandler(-1, &listener, &Listener::OnNothing), nullptr);
    EXPECT_EQ(table.GetHandler(0), nullptr);

    table.SetHandler(40, &listener, &Listener::OnNothing);
    EXPECT_NE(table.GetHandler(71), nullptr);
    EXPECT_EQ(table.GetHandler(72), nullptr);
    table.ClearHandler(40);
    EXPECT_EQ(table.Call(40, {}), std::nullopt);
}

}  // namespace
