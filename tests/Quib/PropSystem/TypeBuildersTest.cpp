#include "Quib/PropSystem/TypeBuilders.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "tests/Quib/PropSystem/SampleTypes.h"
#include "tests/support/VirtualSlots.h"

// An engine calls the factory and its builders by slot, as its own compiler does.

namespace {

using TypeBuilders = ObjectModelTest;

/// The type that a builder builds: its one field, after its table, where an engine finds it.
template <class Builder>
CBaseVariableType* TypeOf(const Builder* builder) {
    CBaseVariableType* type = nullptr;
    std::memcpy(&type, reinterpret_cast<const std::byte*>(builder) + sizeof(void*), sizeof type);
    return type;
}

TEST(TypeBuilderSlots, HoldTheOrderThatAnEngineCalls) {
    const std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> slots = {
        {SlotOf(&CTypeBuilderFactory::CreateClassType), 0},
        {SlotOf(&CTypeBuilderFactory::CreateEnumType), 1},
        {SlotOf(&CTypeBuilderFactory::CreateSetType), 2},
        {SlotOf(&CEnumTypeBuilder::AddValue), 0},
        {SlotOf(&CEnumTypeBuilder::Commit), 1},
        {SlotOf(&CSetTypeBuilder::AddValue), 0},
        {SlotOf(&CSetTypeBuilder::Commit), 1},
        {SlotOf(&CClassTypeBuilder::AddPropertyEx), 0},
        {SlotOf(&CClassTypeBuilder::AddProperty), 1},
        {SlotOf(&CClassTypeBuilder::Commit), 2},
        {SlotOf(&CClassTypeBuilder::SetParentName), 3},
        {SlotOf(&CClassTypeBuilder::GetInstanceCallbacks), 4},
    };
    for (size_t row = 0; row < slots.size(); ++row) EXPECT_EQ(slots[row].first, slots[row].second) << "row " << row;
}

TEST_F(TypeBuilders, AddTheirTypeOnlyOnCommit) {
    CSetTypeBuilder* bits = g_TypeBuilderFactory.CreateSetType("Bits", 4);
    bits->AddValue("two", 2);
    CClassTypeBuilder* record = g_TypeBuilderFactory.CreateClassType("Record", 8, nullptr);
    record->AddProperty("bits", "Bits", 4, 0);
    EXPECT_EQ(Types().FindType("Bits"), nullptr);
    bits->Commit();
    record->Commit();

    const int32_t value[] = {0, 2};
    EXPECT_EQ(TextOf("Record", value), "( Bits bits = ( two ),)");
    EXPECT_EQ(Types().FindClassInfo("Record")->InitInstance(nullptr), -1);
}

// What an engine does, called as its compiler calls a member: the object first, on 32-bit Windows in ECX.
TEST_F(TypeBuilders, AnEnumerationDeclaredThroughTheSlotsIsFoundByItsNames) {
    const auto create = SlotFunction<CEnumTypeBuilder*, const char*, int32_t>(&g_TypeBuilderFactory, 1);
    CEnumTypeBuilder* const builder = create(&g_TypeBuilderFactory, "TDoorState", 4);
    ASSERT_TRUE(builder);
    const CBaseVariableType* const built = TypeOf(builder);
    const auto addValue = SlotFunction<void, const char*, int32_t>(builder, 0);
    addValue(builder, "closed", 0);
    addValue(builder, "open", 7);
    SlotFunction<void>(builder, 1)(builder);

    const auto* type = dynamic_cast<const CEnumVariableType*>(Types().FindType("TDoorState"));
    ASSERT_TRUE(type);
    EXPECT_EQ(type, built);
    EXPECT_EQ(type->GetValueSize(), 4);
    EXPECT_EQ(type->GetValues().FindByName("open")->value, 7);
}

TEST_F(TypeBuilders, AClassGetsTheCallbacksAndPropertyWordsThatItIsGiven) {
    const InstanceCallbacks callbacks{.create = [] { return static_cast<void*>(nullptr); }};
    CClassTypeBuilder* const builder = g_TypeBuilderFactory.CreateClassType("Lamp", 8, &callbacks);
    EXPECT_EQ(builder->GetInstanceCallbacks()->create, callbacks.create);
    builder->GetInstanceCallbacks()->init = [](void*) { return 3; };
    const PropertyGetter getter = [] {};
    const CPropInfo* const colour =
        builder->AddPropertyEx("colour", "TColor32", getter, nullptr, 4, nullptr, 0x11, 0x22, 0x33, 0);
    CClassInfo* const info = builder->SetParentName("CBulb");
    builder->Commit();

    ASSERT_EQ(Types().FindClassInfo("Lamp"), info);
    EXPECT_STREQ(info->GetParentName(), "CBulb");
    EXPECT_EQ(info->GetInstanceCallbacks().init(nullptr), 3);
    ASSERT_EQ(info->FindProperty("colour"), colour);
    EXPECT_EQ(colour->getter, getter);
    EXPECT_EQ(colour->offset, 4);
    EXPECT_EQ(colour->extra, 0x11u);
    EXPECT_EQ(colour->reserved[0], 0x22u);
    EXPECT_EQ(colour->reserved[1], 0x33u);
}

// The builder goes at Commit: the sanitizers' leak check sees one that stays. The type stays in the list, once.
TEST_F(TypeBuilders, ACommitOfATypeThatIsListedAddsNothingAndDestroysOnlyTheBuilder) {
    CEnumTypeBuilder* const builder = g_TypeBuilderFactory.CreateEnumType("TListed", 4);
    auto* const listed = static_cast<CEnumVariableType*>(TypeOf(builder));
    Types().Add(std::unique_ptr<CBaseVariableType>(listed));
    const int count = Types().GetCount();
    builder->AddValue("first", 1);
    builder->Commit();

    EXPECT_EQ(Types().GetCount(), count);
    EXPECT_EQ(Types().FindType("TListed"), listed);
    EXPECT_EQ(listed->GetValues().FindByName("first")->value, 1);
}

// A builder kept past the toolkit's end has no list to hand its type to: the type goes with it, and the leak check sees
// one that stays.
TEST_F(TypeBuilders, ACommitWithoutATypeListDestroysTheType) {
    CEnumTypeBuilder* const late = g_TypeBuilderFactory.CreateEnumType("TLate", 4);
    ReleaseBaseTypes();
    late->AddValue("first", 1);
    late->Commit();
    RegisterBaseTypes();
    EXPECT_EQ(Types().FindType("TLate"), nullptr);
}

}  // namespace
