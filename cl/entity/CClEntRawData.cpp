// The raw data that can come with an entity's state. It is the network's, so no size in it is trusted.

#include <bit>
#include <cassert>
#include <cstring>
#include <span>

#include "base/Memory.h"
#include "cl/entity/CClEnt.h"
#include "cl/entity/RagdollState.h"
#include "engine/EngineInterface.h"
#include "engine/EntityRawData.h"

namespace {

// Take copies bytes straight into integers and floats with no swapping, so a big-endian build
// would misread them.
static_assert(std::endian::native == std::endian::little, "Raw data is read as it lies.");

constexpr const char* kBadType = "Bad entity raw data type";
constexpr const char* kOverrun = "Bad entity raw data - record runs past the end";
constexpr const char* kBadEulersSize = "Bad entity raw data size (edmtRagdollEulers)";
constexpr const char* kBadTagTableSize = "Bad entity raw data size (edmtRagdollTagTable)";
constexpr const char* kEulersMismatch = "Bad entity raw data - euler table sizes mismatch";
constexpr const char* kConfirmMismatch = "Bad entity raw data - confirm table sizes mismatch";

using TagIndex = uint16_t;

/// An angle triple in a byte each, 255 being a full turn.
struct PackedAngles {
    // Three single bytes have no padding, so one triple in the data is 3 bytes. The conversion
    // below lets ReadRotations hand either angle type to FromEuler: a byte of 51 becomes 72
    // degrees.
    uint8_t yaw, pitch, roll;

    operator XEuler() const {
        constexpr float kDegreesPerStep = 360.0f / 255.0f;
        return {yaw * kDegreesPerStep, pitch * kDegreesPerStep, roll * kDegreesPerStep};
    }
};

struct OverlayPayload {
    int32_t anim;
    float value, weight, time;
};

/// Which of the ragdoll's tags a record of rotations covers: `first`, and every `stride`-th after it.
struct TagSelection {
    int32_t first;
    int32_t stride;

    bool Covers(int32_t tag) const { return tag % stride == first; }
    // Rounds up the number of covered tags. Of five tags the even half has (5 - 0 + 1) / 2 = 3,
    // namely 0, 2 and 4, and the odd half (5 - 1 + 1) / 2 = 2, namely 1 and 3.
    size_t CountAmong(int32_t tags) const { return (tags - first + stride - 1) / stride; }
};

constexpr TagSelection kAllTags{0, 1};
constexpr TagSelection kEvenTags{0, 2};
constexpr TagSelection kOddTags{1, 2};

/// Reads one block of raw data. Each step answers with what is wrong, or null, and checks before it changes anything.
class RawDataReader {
public:
    // The state and the ragdoll pointer are references to the caller's own, so records take effect
    // as they are read, and those before a fault stay applied.
    RawDataReader(std::span<const std::byte> data, EntityState& state, std::unique_ptr<RagdollState>& ragdoll)
        : m_Rest(data), m_State(state), m_pRagdoll(ragdoll) {}

    const char* ReadAll() {
        while (!m_Rest.empty()) {
            if (const char* fault = ReadRecord()) return fault;
        }
        // Waits for the end of the block, since a later record may still bring the rotations or
        // set `valid` again.
        if (m_pRagdoll && !m_pRagdoll->HasRotations()) m_pRagdoll->valid = 0;
        return nullptr;
    }

private:
    bool Fits(size_t bytes) const { return bytes <= m_Rest.size(); }

    // The caller must have checked Fits, as a subspan past the end is undefined. The null it
    // returns lets a caller end with `return Skip(size)`.
    const char* Skip(size_t bytes) {
        m_Rest = m_Rest.subspan(bytes);
        return nullptr;
    }

    template <class T>
    T Take() {
        assert(Fits(sizeof(T)));
        T value;
        // A record can start at any byte, so the value is copied out; a cast pointer might be
        // misaligned.
        std::memcpy(&value, m_Rest.data(), sizeof(T));
        Skip(sizeof(T));
        return value;
    }

    // A count above 0 proves that the ragdoll exists, which is why ReadRotations and
    // ConfirmTagTable use the pointer without a test of their own.
    int32_t GetTagCount() const { return m_pRagdoll ? m_pRagdoll->GetCount() : 0; }

    const char* ReadRecord() {
        if (!Fits(sizeof(RawDataHeader))) return kOverrun;
        const auto [type, size] = Take<RawDataHeader>();
        switch (type) {
            case edmtRagdollEulers:
                return ReadRotations<XEuler>(size, kAllTags);
            case edmtRagdollEulersEven:
                return ReadRotations<PackedAngles>(size, kEvenTags);
            case edmtRagdollEulersOdd:
                return ReadRotations<PackedAngles>(size, kOddTags);
            case edmtRagdollConfirmTable:
                // With no tags yet there is nothing to confirm, so the record is taken as the
                // table itself.
                return GetTagCount() == 0 ? ReadTagTable(size) : ConfirmTagTable(size);
            case edmtRagdollTagTable:
                return ReadTagTable(size);
            case edmtRagdollReset:
                if (m_pRagdoll) m_pRagdoll->Reset();
                return nullptr;
            case edmtRagdollRoot:
                return ReadRoot();
            case edmtAnimOverlay0:
                return ReadOverlay(m_State.channel0);
            case edmtAnimOverlay1:
                return ReadOverlay(m_State.channel1);
        }
        return kBadType;
    }

    template <class Angles>
    const char* ReadRotations(size_t size, TagSelection selection) {
        // The least record is one triple, so three bytes of packed angles pass. Twelve, the size of one float
        // triple, would keep a body of fewer than eight tags from ever being posed by its halves.
        if (size < sizeof(Angles)) return kBadEulersSize;
        if (!Fits(size)) return kOverrun;
        const int32_t tags = GetTagCount();
        // Without a tag table the rotations have nowhere to go, but their bytes are still consumed
        // so that the reader moves on to the next record.
        if (tags == 0) return Skip(size);
        // A match means that the loop takes no more triples than Fits has covered, and a mismatch
        // leaves before BeginRotations. With five tags the even half needs 9 bytes and the odd
        // half 6.
        if (size / sizeof(Angles) != selection.CountAmong(tags)) return kEulersMismatch;

        const auto [target, previous] = m_pRagdoll->BeginRotations();
        for (int32_t tag = 0; tag < tags; ++tag) {
            // Triples lie in rising tag order with no gaps for the tags left out; those carry over
            // their rotation from `previous`.
            target[tag] = selection.Covers(tag) ? XQuat::FromEuler(Take<Angles>()) : previous[tag];
        }
        m_pRagdoll->EndRotations();
        return nullptr;
    }

    const char* ReadTagTable(size_t size) {
        if (size < sizeof(TagIndex)) return kBadTagTableSize;
        if (!Fits(size)) return kOverrun;
        if (!m_pRagdoll) m_pRagdoll = MakeTagged<RagdollState>(MemoryTag::Client);
        for (RagdollTagRotation& entry : m_pRagdoll->AllocRagdoll(static_cast<int32_t>(size / sizeof(TagIndex)))) {
            entry.tag = Take<TagIndex>();
        }
        return nullptr;
    }

    const char* ConfirmTagTable(size_t size) {
        if (!Fits(size)) return kOverrun;
        m_pRagdoll->valid = 1;
        return static_cast<int32_t>(size / sizeof(TagIndex)) == GetTagCount() ? Skip(size) : kConfirmMismatch;
    }

    const char* ReadRoot() {
        // Both sizes are checked together, before either value is taken. The bytes are consumed
        // even when there is no ragdoll to receive them.
        if (!Fits(sizeof(XVec3) + sizeof(uint8_t))) return kOverrun;
        const auto root = Take<XVec3>();
        const auto valid = Take<uint8_t>();
        if (m_pRagdoll) {
            m_pRagdoll->root = root;
            m_pRagdoll->valid = valid;
        }
        return nullptr;
    }

    const char* ReadOverlay(AnimChannelState& channel) {
        if (!Fits(sizeof(OverlayPayload))) return kOverrun;
        const auto overlay = Take<OverlayPayload>();
        channel.overlayAnim = overlay.anim;
        channel.overlayValue = overlay.value;
        channel.overlayWeight = overlay.weight;
        channel.overlayTime = overlay.time;
        return nullptr;
    }

    std::span<const std::byte> m_Rest;
    EntityState& m_State;
    std::unique_ptr<RagdollState>& m_pRagdoll;
};

}  // namespace

void CClEnt::ReadRawData(int32_t size, const void* data) {
    // A null pointer or a negative size gives an empty span, so no record is read.
    const std::span bytes(static_cast<const std::byte*>(data), data ? Max(size, 0) : 0);
    if (const char* fault = RawDataReader(bytes, current, m_pRagdoll).ReadAll()) gm->DPrintf("%s", fault);
}
