/*
 * Turns engine calls into things that a test can inspect: commands reach a mocked method, entities
 * and events are appended to vectors, and lookups search maps that the test fills.
 */
#include "tests/support/MockGameSide.h"

#include <cstdarg>

using testing::Return;

MockInstance::MockInstance() {
    // Without these two, gMock would answer a null name and tag 0, which reads as a found tag.
    ON_CALL(*this, GetName).WillByDefault(Return("mifs/test"));
    ON_CALL(*this, FindTag).WillByDefault(Return(kNoTag));
}

MockInstance::~MockInstance() = default;

// gMock cannot mock a variadic function, so the arguments are unpacked here and passed to
// Commanded, where tests set their expectations.
bool MockInstance::Command(InstanceCommand command, ...) {
    va_list list;
    va_start(list, command);
    const CommandArguments arguments = TakeCommandArguments(command, list);
    va_end(list);
    return Commanded(command, arguments.first, arguments.second, arguments.third);
}

ISceneInstance* RecordingScene::GetInstance(InstanceHandle handle) {
    return Find(instances, handle);
}

ISceneInstance* RecordingScene::GetModel(int32_t renderId) {
    return Find(models, renderId);
}

int32_t RecordingScene::AddEntity(const RenderEntityRecord& record) {
    added.push_back(record);
    // The id is the index in `added`: 0 for the first entity, 1 for the second.
    return static_cast<int32_t>(added.size()) - 1;
}

IEngineScene* MockGameSide::GetScene() {
    return &scene;
}

void MockGameSide::QueueEvent(const ServerEventRecord& event) {
    queued.push_back(event);
}

bool MockGameSide::GetMapInfo(const char*, XMapInfo& info) {
    info = map;
    return true;
}

template class testing::NiceMock<MockInstance>;
template class testing::NiceMock<RecordingScene>;
