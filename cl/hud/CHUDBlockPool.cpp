/*
 * Owns the pool of text blocks: Allocate lends one, and its deleter gives it back, so both need
 * the pool to exist.
 */
#include "cl/hud/CHUDBlockPool.h"

#include "cl/hud/CHUDPool.h"

namespace {

constinit CHUDPool<HudText>* g_pBlocks = nullptr;

/// Frees the blocks as the library unloads, should the client never have been shut down.
struct ReleaseAtUnload {
    constexpr ReleaseAtUnload() = default;
    ReleaseAtUnload(const ReleaseAtUnload&) = delete;
    ReleaseAtUnload& operator=(const ReleaseAtUnload&) = delete;
    ~ReleaseAtUnload() { CHUDBlockPool::Destroy(); }
};
constinit ReleaseAtUnload g_releaseAtUnload;

}  // namespace

void CHUDBlockPool::Create() {
    g_pBlocks = new (MemoryTag::Default) CHUDPool<HudText>(kCapacity);
}

void CHUDBlockPool::Destroy() {
    delete g_pBlocks;
    // Cleared so that the Destroy at unload, after an ordinary shutdown, deletes null and does
    // nothing.
    g_pBlocks = nullptr;
}

CHUDBlockPool::Block CHUDBlockPool::Allocate(std::u16string_view text) {
    return Block(g_pBlocks->Allocate(text));
}

void CHUDBlockPool::Releaser::operator()(HudText* block) const {
    g_pBlocks->Release(*block);
}
