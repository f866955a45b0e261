/*
 * Points g_pEntityEffects at the mock while it lives and resets it to null afterwards, so two
 * mocks must not overlap.
 */
#include "tests/support/MockEntityEffects.h"

MockEntityEffects::MockEntityEffects() {
    g_pEntityEffects = this;
}

MockEntityEffects::~MockEntityEffects() {
    g_pEntityEffects = nullptr;
}

template class testing::NiceMock<MockEntityEffects>;
