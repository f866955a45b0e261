#include "tests/support/MockGameSide.h"

using testing::Return;

MockInstance::MockInstance() {
    ON_CALL(*this, GetName).WillByDefault(Return("mifs/test"));
    ON_CALL(*this, FindTag).WillByDefault(Return(kNoTag));
}

MockInstance::~MockInstance() = default;
