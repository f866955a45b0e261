#include "cl/hud/CHUDBlockPool.h"

#include "base/FxPool.h"

namespace {

FxPool<HudText>* g_pBlocks = nullptr;

}  // namespace

void CHUDBlockPool::Create() {
    g_pBlocks = new (MemoryTag::Default) FxPool<HudText>(kCapacity);
}

void CHUDBlockPool::Destroy() {
    delete g_pBlocks;
    g_pBlocks = nullptr;
}

CHUDBlockPool::Block CHUDBlockPool::Allocate(std::u16string_view text) {
    Block block(g_pBlocks->Take());
    if (block) block->Assign(text);
    return block;
}

void CHUDBlockPool::Releaser::operator()(HudText* block) const {
    g_pBlocks->Release(block);
}
