#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// The value of an environment variable, as the system holds it.
std::optional<std::string> ReadEnvironment(const char* name);
/// Sets an environment variable of the process, or removes it when `value` is null.
void WriteEnvironment(const char* name, const char* value);

/// The user's Documents folder as a module path without a closing separator: on Windows the shell's, elsewhere
/// $XDG_DOCUMENTS_DIR, else $HOME/Documents. It is created when missing; none when that fails or the system names none.
std::optional<std::string> DocumentsFolder();

/// The process's current folder as a module path; "." when the system cannot name it.
std::string WorkingFolder();

/// Sets the C runtime's collation to the user's code page: on Windows the system's ANSI code page, elsewhere the
/// locale that the environment names. The setting is the process's, so it holds for the host as well. Returns the
/// collation now in force; when the system refuses, the one before stays.
std::string UseCodePageCollation();

/// The machine's memory in bytes; 0 when unknown.
uint64_t PhysicalMemory();
/// How many more bytes the process could have and use: the machine's free memory and swap, as far as the process's
/// own limits allow; 0 when unknown.
uint64_t AvailableMemory();
/// How much of the process's memory is in the machine's memory, in bytes; 0 when unknown.
uint64_t ResidentMemory();

/// Stops in the debugger. Without one, the process ends.
void BreakIntoDebugger();

/// Frees all the memory that this layer holds and detaches the window, so that nothing is left to do at unload.
void Shutdown();

}  // namespace platform
