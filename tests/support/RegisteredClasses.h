#pragma once

#include <gmock/gmock.h>

#include <span>
#include <string_view>
#include <unordered_map>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"

struct RegisteredClass {
    const char* name;
    const char* parent;  ///< empty for a root class or a value type, whose parent is not looked at
};

/// Every class is in the toolkit's type list under its parent, in the given order, and all of them after the type
/// named `after` (from the start of the list when there is none).
inline void ExpectRegisteredInOrder(std::span<const RegisteredClass> classes, const char* after = nullptr) {
    const CTypesList& types = *g_toolkit.pTypesList;
    std::unordered_map<std::string_view, int> position;
    for (int i = 0; i < types.GetCount(); ++i) position.emplace(types.GetType(i)->GetName().c_str(), i);
    int previous = after ? position.at(after) : -1;
    for (const auto& [name, parent] : classes) {
        ASSERT_TRUE(position.contains(name)) << name;
        EXPECT_GT(position.at(name), previous) << name;
        previous = position.at(name);
        if (*parent == '\0') continue;
        const CClassInfo* info = types.FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_STREQ(info->GetParentName(), parent) << name;
    }
}
