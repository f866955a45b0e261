/*
 * Every close of a held handle goes through Reset(Handle), which the destructor reaches by way of
 * the plain Reset.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <type_traits>

namespace testing::internal {

static_assert(std::is_same_v<AutoHandle::Handle, HANDLE>);

namespace {

/// The system answers either of these for no handle.
bool IsCloseable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

AutoHandle::AutoHandle() : m_handle(INVALID_HANDLE_VALUE) {}

AutoHandle::AutoHandle(Handle handle) : m_handle(handle) {}

AutoHandle::~AutoHandle() {
    Reset();
}

void AutoHandle::Reset() {
    // Leaves the empty mark behind, so a repeated Reset closes nothing twice.
    Reset(INVALID_HANDLE_VALUE);
}

void AutoHandle::Reset(Handle handle) {
    // Without this, resetting to the handle already held would close it and keep the dead value.
    if (handle == m_handle) return;
    if (IsCloseable(m_handle)) CloseHandle(m_handle);
    m_handle = handle;
}

}  // namespace testing::internal
