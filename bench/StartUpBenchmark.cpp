// The module's start on the sample data, from the loaded library, as a host does it.

#include "bench/BenchHost.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "host/driver/ClientModule.h"
#include "host/driver/HostError.h"
#include "host/services/ManualWindow.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace bench {

void StartUp(benchmark::State& state) {
    // The services are the process's one set, and the linked-in module already runs on the host's.
    if (BenchHost::Exists()) return state.SkipWithError("start_up needs a process of its own");
    EnterGameFolder();
    host::ManualWindow window;
    host::Services services(window);
    host::GameSide game(services);
    services.renderer.textures.requireFiles = true;

    size_t blocks = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        try {
            host::ClientModule module(BuildPath("bin/libkavlo_client.so"));
            ClientTable client{};
            const size_t blocksBefore = services.allocator.GetAllocationCount();
            Measure(state, [&] {
                module.Connect(services.table, client);
                client.Client_Init();
            });
            blocks += services.allocator.GetAllocationCount() - blocksBefore;
            ++runs;
            services.log.console = nullptr;
            client.Client_Shutdown();
            services.commands.RemoveModuleCommands();
        } catch (const host::HostError& error) {
            return state.SkipWithError(error.what());
        }
    }
    // The library has its own heap: the engine's allocator.
    state.counters["allocations"] = runs ? static_cast<double>(blocks) / static_cast<double>(runs) : 0.0;
}

}  // namespace bench
