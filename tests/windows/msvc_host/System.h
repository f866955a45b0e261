#pragma once

// The few functions of the system that the host calls, declared as the system's DLLs export them. The import
// libraries are made from kernel32.def and user32.def at the build.

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

using Handle = void*;
using Module = void*;

constexpr uint32_t kStdOutput = static_cast<uint32_t>(-11);
constexpr uint32_t kGenericRead = 0x80000000u;
constexpr uint32_t kGenericWrite = 0x40000000u;
constexpr uint32_t kShareRead = 1;
constexpr uint32_t kCreateAlways = 2;
constexpr uint32_t kOpenExisting = 3;
constexpr uint32_t kFileBegin = 0;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kInvalidAttributes = 0xFFFFFFFFu;
inline Handle const kInvalidHandle = reinterpret_cast<Handle>(-1);

struct FileTime {
    uint32_t low, high;
};

struct FindDataA {
    uint32_t attributes;
    FileTime created, accessed, written;
    uint32_t sizeHigh, sizeLow;
    uint32_t reserved0, reserved1;
    char fileName[260];
    char alternateName[14];
};

struct ProcessMemoryCounters {
    uint32_t size;
    uint32_t pageFaultCount;
    size_t peakWorkingSetSize;
    size_t workingSetSize;
    size_t quotaPeakPagedPoolUsage;
    size_t quotaPagedPoolUsage;
    size_t quotaPeakNonPagedPoolUsage;
    size_t quotaNonPagedPoolUsage;
    size_t pagefileUsage;
    size_t peakPagefileUsage;
};

extern "C" {
__declspec(dllimport) Module __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(Module module, const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(Module module);
__declspec(dllimport) Module __stdcall GetModuleHandleA(const char* name);

__declspec(dllimport) Handle __stdcall HeapCreate(uint32_t options, size_t initialSize, size_t maximumSize);
__declspec(dllimport) void* __stdcall HeapAlloc(Handle heap, uint32_t flags, size_t size);
__declspec(dllimport) int __stdcall HeapFree(Handle heap, uint32_t flags, void* block);

__declspec(dllimport) Handle __stdcall GetStdHandle(uint32_t which);
__declspec(dllimport) Handle __stdcall CreateFileA(const char* name, uint32_t access, uint32_t share, void* security,
                                                   uint32_t disposition, uint32_t attributes, Handle templateFile);
__declspec(dllimport) int __stdcall ReadFile(Handle file, void* buffer, uint32_t size, uint32_t* read,
                                             void* overlapped);
__declspec(dllimport) int __stdcall WriteFile(Handle file, const void* buffer, uint32_t size, uint32_t* written,
                                              void* overlapped);
__declspec(dllimport) uint32_t __stdcall SetFilePointer(Handle file, int32_t distance, int32_t* high, uint32_t method);
__declspec(dllimport) uint32_t __stdcall GetFileSize(Handle file, uint32_t* high);
__declspec(dllimport) int __stdcall CloseHandle(Handle object);
__declspec(dllimport) int __stdcall DeleteFileA(const char* name);
__declspec(dllimport) uint32_t __stdcall GetFileAttributesA(const char* name);
__declspec(dllimport) int __stdcall CreateDirectoryA(const char* name, void* security);
__declspec(dllimport) Handle __stdcall FindFirstFileA(const char* pattern, FindDataA* found);
__declspec(dllimport) int __stdcall FindNextFileA(Handle search, FindDataA* found);
__declspec(dllimport) int __stdcall FindClose(Handle search);

__declspec(dllimport) int __stdcall QueryPerformanceCounter(int64_t* count);
__declspec(dllimport) int __stdcall QueryPerformanceFrequency(int64_t* frequency);
__declspec(dllimport) Handle __stdcall GetCurrentProcess();
__declspec(dllimport) int __stdcall K32GetProcessMemoryInfo(Handle process, ProcessMemoryCounters* counters,
                                                            uint32_t size);
__declspec(dllimport) char* __stdcall GetCommandLineA();
[[noreturn]] __declspec(dllimport) void __stdcall ExitProcess(uint32_t code);

// user32: formats as printf does, without floating-point numbers, into at most 1024 bytes.
__declspec(dllimport) int __stdcall wvsprintfA(char* buffer, const char* format, va_list arguments);
}
