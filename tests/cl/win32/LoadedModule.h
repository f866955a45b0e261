#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win32/Win32.h"

/// What lies at an address of a loaded module's image.
template <class Pointer>
Pointer At(HMODULE module, uint32_t address) {
    return reinterpret_cast<Pointer>(reinterpret_cast<const uint8_t*>(module) + address);
}

inline const IMAGE_NT_HEADERS& HeadersOf(HMODULE module) {
    return *At<const IMAGE_NT_HEADERS*>(module, At<const IMAGE_DOS_HEADER*>(module, 0)->e_lfanew);
}

/// The DLL, loaded from beside the test as a host loads it.
class LoadedModule : public testing::Test {
protected:
    LoadedModule() : module(LoadLibraryA("kavlo_client.dll")) {}
    ~LoadedModule() override {
        if (module) FreeLibrary(module);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    void SetUp() override { ASSERT_NE(module, nullptr) << "no kavlo_client.dll beside the test"; }

    HMODULE module;
};
