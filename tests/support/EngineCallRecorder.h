#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct EngineInterface;
class IEngineRenderer;
class IEngineScene;
class IEngineSound;

/// Stands between the module and the engine's renderer, scene, scene instances and sound, and writes down each call
/// that passes, in order, with its arguments: numbers, texts, the records and vectors that pointers show, and every
/// float bit for bit (as `%a`). So two versions of the code that make the same calls write the same lines.
///
/// An instance is named by the order in which the module first met it, since its address changes from run to run.
/// What the module asks of a sound sample object, and the other tables of the engine, are not recorded.
class EngineCallRecorder {
public:
    /// Puts itself into the table, in place of the engine's own, until it is destroyed.
    explicit EngineCallRecorder(EngineInterface& table);
    ~EngineCallRecorder();
    EngineCallRecorder(const EngineCallRecorder&) = delete;
    EngineCallRecorder& operator=(const EngineCallRecorder&) = delete;

    /// The calls since the last take, one line each: `DrawQuad(3, 0x1.4p+6, ...)`.
    std::vector<std::string> Take();

private:
    struct Parts;

    EngineInterface& m_table;
    IEngineRenderer* m_realRenderer;
    IEngineScene* m_realScene;
    IEngineSound* m_realSound;
    std::unique_ptr<Parts> m_parts;
};

/// What a record holds, for a test that compares it with one written before: how often each operation came, and a
/// digest of all the lines in order.
struct CallSummary {
    std::map<std::string, int> counts;
    uint64_t digest = 0;

    bool operator==(const CallSummary&) const = default;
};

CallSummary Summarise(const std::vector<std::string>& calls);
