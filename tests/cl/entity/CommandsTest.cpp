/*
 * Checks how an entity turns the commands of its animations into sounds, trails and attached
 * models. Commands arrive by two ways: GiveCommand lets the mocked animation supply them while
 * Frame runs, and Post parses one into a pooled event and executes it directly. The fixture itself
 * answers the lookup from command word to event type.
 */
#include "engine/EventPool.h"
#include "engine/IEventTypes.h"
#include "tests/cl/entity/EntityFixture.h"

namespace {

using namespace testing;

class Commands : public EntityTest, private IEventTypes {
protected:
    // The lookup is global, so it has to point at this fixture before a test parses or runs a
    // command.
    Commands() { g_pEventTypes = this; }

    int32_t FindType(const char* word) override {
        const std::string_view name = word;
        return name == "trail" ? 85 : name == "attach" ? 197 : name == "sound" ? 1 : 2;
    }

    /// Makes every pass of that animation meet the command.
    void GiveCommand(int32_t anim, const char* command) {
        ON_CALL(instance, HasAnimCommands(1, anim)).WillByDefault(Return(true));
        // The lambda keeps the pointer and not the text, so the command must outlive the test's
        // frames, as a string literal does.
        ON_CALL(instance, GetAnimCommands(1, anim, _, _, _)).WillByDefault(WithArg<4>([command](AnimCommandList& list) {
            list.commands[list.count++] = command;
        }));
    }

    void Post(const char* command, int32_t mask) {
        // release() gives up the pool's owning pointer, and ExecuteEvent takes the event over from
        // there.
        CEvent* event = g_EventPool.Take().release();
        event->args.Parse(command);
        event->eventType = FindType(event->args[0].GetString());
        event->flags = mask;
        entity.ExecuteEvent(event);
    }
};

TEST_F(Commands, FireExceptInTheFrameInWhichTheAnimationChanges) {
    engine.sound.Obtain("waves/step");
    GiveCommand(3, "sound 3 waves/step");

    Receive(3, 0.1f);
    entity.Frame();
    EXPECT_THAT(TakeCalls("Play3D"), IsEmpty());

    Receive(3, 0.5f);
    // The pass covers the animation time from the previous state to the current one. In the frame
    // before, the animation had just changed to 3, so its commands were not run.
    EXPECT_CALL(instance, GetAnimCommands(1, 3, 0.1f, 0.5f, _));
    entity.Frame();
    EXPECT_THAT(TakeCalls("Play3D"), ElementsAre(HasSubstr("waves/step")));
    // No event is left in use once its command has run.
    EXPECT_EQ(g_EventPool.GetCount(), 0);
}

TEST_F(Commands, OnlyTheSecondChannelStartsTrails) {
    GiveCommand(0, "trail 9 blade hilt tip 2.5 0x80ff0000");
    EXPECT_CALL(effects, StartTagTrail(&entity, StrEq("blade"), StrEq("hilt"), StrEq("tip"), 2.5f, 9, 0x80ff0000));
    // The command is met in this frame too, but without the SecondChannel flag it starts nothing;
    // the single expected call belongs to the second frame.
    entity.Frame();
    entity.current.flags = EntityFlag::SecondChannel;
    entity.Frame();
}

TEST_F(Commands, SlotsZeroAndOneBelongToTheirChannels) {
    const struct {
        const char* command;
        int32_t mask;
        int attached;
    } cases[] = {{"attach cup hand 2 1 0", 2, 1},
                 {"attach cup hand 2 1 0", 1, 0},
                 {"attach cup hand 2 1 1", 1, 1},
                 {"attach cup hand 2 1 1", 2, 0},
                 {"attach cup hand 2 1 2", 0, 1}};
    for (const auto& [command, mask, attached] : cases) {
        EXPECT_CALL(effects, AttachModel(&entity, StrEq("cup"), StrEq("hand"), 2.0f, 1.0f, _)).Times(attached);
        Post(command, mask);
        // Verifying inside the loop judges each case by its own count, before the next one sets a
        // new expectation.
        EXPECT_TRUE(Mock::VerifyAndClearExpectations(&effects)) << command << " mask " << mask;
    }
}

TEST_F(Commands, AChangeOfAnimationDetachesOnceForEachAttachment) {
    EXPECT_CALL(effects, DetachModel(&entity, 0)).Times(2);
    for (const int32_t anim : {1, 2, 3, 4}) {
        // Four changes make two detaches: a change finds nothing to do when nothing was attached
        // since the last detach.
        if (anim == 3) Post("attach cup hand 2 1 2", 0);
        Receive(anim, 0.0f);
        entity.Frame();
    }
}

TEST_F(Commands, TheFlameIsRateLimited) {
    EXPECT_CALL(effects, SpawnOwnedEffect(OwnedEffect::Flame, &entity)).Times(2);
    // The calls come at 400, 600 and 800 ms; the one only 200 ms after a spawn adds no flame.
    for (const uint32_t milliseconds : {400, 200, 200}) {
        RunFrame(milliseconds);
        entity.SpawnRateLimitedEffect();
    }
}

}  // namespace
