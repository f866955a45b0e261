#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/File.h"
#include "platform/FileSystem.h"

/// What every fuzzer shares. The rig is made on the first input and lives for the whole run; Forget drops what it
/// gathered of the last input, so that only the code under test can make memory grow.
template <typename Rig>
Rig& FuzzRig() {
    static Rig* const rig = new Rig;
    return *rig;
}

template <typename Rig>
void Forget(Rig& rig) {
    rig.TakeLog();
    rig.TakeCalls();
    rig.TakeCommands();
    rig.TakeDraws();
    rig.TakeSceneFrame();
    rig.window.questions.clear();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Puts an input where its reader looks for it, as a new file: emptying the old one would have the file system write
/// it out to the disk, which costs more than reading it.
inline void WriteInput(std::string_view path, std::string_view bytes) {
    platform::DeleteFile(path);
    if (!platform::CreateParentFolders(path) || !platform::File::Create(path).Write(bytes)) std::abort();
}

/// Seeds that cannot live in data/, because code makes them: with KAVLO_FUZZ_SEEDS naming a folder, each file is
/// written there as `make` gives it. For LLVMFuzzerInitialize, before the corpus is read.
inline void WriteSeedsIfAsked(std::initializer_list<std::pair<const char*, std::function<std::string()>>> seeds) {
    const char* folder = std::getenv("KAVLO_FUZZ_SEEDS");
    if (!folder) return;
    for (const auto& [name, make] : seeds) std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << make();
}

/// For LLVMFuzzerInitialize: makes `-max_len=bytes` the fuzzer's own default, for a reader whose cost grows faster than
/// its input. A -max_len of the command line comes later, and so still holds.
inline void DefaultMaxLength(int* argc, char*** argv, size_t bytes) {
    static std::string flag;
    static std::vector<char*> arguments;
    flag = "-max_len=" + std::to_string(bytes);
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, flag.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
}
