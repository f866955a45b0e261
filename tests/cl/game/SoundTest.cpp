#include "base/Format.h"
#include "tests/cl/game/StageFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Loop : public StageTest {
protected:
    // The entity member is initialised before this body runs, so its sound can be set here, ahead
    // of the first frame that sees it.
    Loop() {
        entity.current.loopSound = engine.sound.Obtain("waves/hum");
        host::Sample& sample = *engine.sound.GetSample(entity.current.loopSound);
        sample.maxDist = 2000.0f;
        sample.minDist = 400.0f;
        sample.monoDist = 20.0f;
    }

    void StepAt(float distance, uint32_t milliseconds = 20) {
        entity.current.origin = {0.0f, 0.0f, distance};
        Step(milliseconds);
    }

    const host::SoundChannel& Channel() { return engine.sound.GetChannels().at(entity.m_Loop.channel); }

    CClEnt& entity = Spawn(5);
};

TEST_F(Loop, FadesInWithinEarshotAndOutBeyondIt) {
    // The sample's maxDist of 2000 is already out of earshot and 1999 is within it. The volumes
    // fit a fade of 2000 ms either way: 500 / 2000 = 0.25 going in, 1 - 500 / 2000 = 0.75 going
    // out.
    StepAt(2000);
    EXPECT_FALSE(Channel().playing);
    StepAt(1999);
    StepAt(1999, 500);
    EXPECT_NEAR(Channel().volume, 0.25f, 0.001f);
    EXPECT_EQ(game.m_EntityPass.statistics.sounds, 1);

    StepAt(2000, 2000);
    StepAt(2000, 500);
    EXPECT_NEAR(Channel().volume, 0.75f, 0.001f);
    StepAt(2000, 2000);
    EXPECT_FALSE(Channel().playing);
}

TEST_F(Loop, CloseByIsDrawnTowardTheListener) {
    const struct {
        int mode;
        float distance;
        XVec3 heard;
    } cases[] = {{0, 300, {0, 0, 300}}, {1, 300, {0, 0, 225}},  {1, 60, {0, 0, 9}},   {1, 30, {}},
                 {2, 10, {}},           {2, 300, {75, 0, 225}}, {2, 400, {0, 0, 400}}};
    // Below minDist the distance is scaled by itself over minDist: 300 x 300 / 400 = 225 and 60 x
    // 60 / 400 = 9. Mode 2 puts what was taken off, 300 - 225 = 75, along the player's view, which
    // is +x. At 400 nothing changes.
    for (const auto& row : cases) {
        cl_snd_compensatemode->SetInt(row.mode);
        StepAt(row.distance);
        EXPECT_THAT(Channel().position, IsAbout(row.heard)) << row.mode << " " << row.distance;
    }
}

TEST_F(Loop, ANewSampleAndTheEditorsReloadEachMakeTheChannelAnew) {
    StepAt(500);
    const ChannelHandle first = entity.m_Loop.channel;
    entity.current.loopSound = engine.sound.Obtain("waves/drone");
    game.m_EntityPass.m_bReloadLoopSounds = true;
    TakeCalls();
    StepAt(500);
    Lines channels = TakeCalls();
    // Keeps the creating and releasing calls; SetChannelPlaying does not match, as its "Channel"
    // is not followed by a bracket.
    std::erase_if(channels, [](const std::string& call) { return call.find("Channel(") == std::string::npos; });
    EXPECT_THAT(channels,
                ElementsAre(Format("ReleaseChannel(%d)", first), R"(CreateChannel("waves/drone", 65536))",
                            Format("ReleaseChannel(%d)", first + 1), R"(CreateChannel("waves/drone", 65536))"));
}

TEST_F(Loop, WithoutASampleIsNotStarted) {
    entity.current.loopSound = 9999;
    StepAt(100);
    EXPECT_THAT(TakeCalls("SetChannelPlaying"), IsEmpty());
}

TEST_F(Loop, IsMadeAnewAfterAPause) {
    StepAt(500);
    game.PauseSounds(true);
    EXPECT_TRUE(Mix().paused);
    EXPECT_THAT(engine.sound.GetChannels(), IsEmpty());

    cl_vol_snd->SetFloat(0.3f);
    game.PauseSounds(false);
    StepAt(500);
    EXPECT_TRUE(Channel().playing);
    EXPECT_EQ(Mix().effectsVolume, 0.3f);
}

using Mixer = StageTest;

TEST_F(Mixer, RoomStartsOnlyWhatDiffers) {
    RoomSound& rooms = game.m_RoomSound;
    rooms.m_Rooms[1] = {.preset = 8, .track = "waves/a"};
    rooms.m_Rooms[3] = {.track = "waves/a", .ambient = "waves/wind"};
    cl_debug_rooms->SetInt(1);
    // Entering room 1 twice, or the numbers -1 and 128, does nothing. Room 2 has no sounds of its
    // own, so the track plays on, and room 3, which names it again, does not restart it.
    for (const int32_t room : {1, 1, 2, -1, 128, 3}) rooms.SetRoom(room);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("SetEAXPreset(8)", R"(PlayStream("waves/a", 1))", R"(PlayAmbient("waves/wind"))"));
    EXPECT_THAT(TakeLog(), ElementsAre("Room 1 : EAX 8 Track 'waves/a' Ambient ''(same)",
                                       "Room 2 : EAX -1(same) Track ''(same) Ambient ''(same)",
                                       "Room 3 : EAX -1(same) Track 'waves/a' Ambient 'waves/wind'"));
    rooms.RestartRoomSound();
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(PlayStream("waves/a", 1))"));
}

TEST_F(Mixer, ContactsAreHeardNearbyAndNotTooOften) {
    const struct {
        uint32_t after, strength;
        float distance;
        size_t sounds;
    } cases[] = {{20, 0, 0, 0}, {20, 255, 12000, 0}, {20, 51, 11999, 1}, {300, 255, 0, 0}, {20, 255, 0, 1}};
    // Time adds up over the rows: 300 ms after the heard contact is too soon, 320 ms is enough.
    // The contact refused in between does not restart the wait.
    for (const auto& row : cases) {
        RunFrame(row.after);
        game.PhysicContactHandler(0, 0, row.strength, {row.distance, 0, 0}, kWorldUp);
        EXPECT_THAT(TakeCalls("Play3D"), SizeIs(row.sounds)) << row.after << " " << row.distance;
    }
}

TEST_F(Mixer, AContactIsAsLoudAsItsStrengthInStepsOf1To255) {
    // 3 / 255 is one bit below 3 times the step.
    RunFrame(20);
    game.PhysicContactHandler(0, 0, 3, {100, 0, 0}, kWorldUp);
    ASSERT_THAT(engine.sound.GetChannels(), SizeIs(1));
    EXPECT_EQ(engine.sound.GetChannels().begin()->second.volume, 3.0f * 0.003921569f);
}

TEST_F(Mixer, IsRecalculatedOnlyAfterItsInterval) {
    // The third call comes 100 + 20 = 120 ms after the first and goes through, so the refused one
    // in between did not count.
    for (const auto& [after, calls] : {std::pair{200u, 1u}, {100u, 0u}, {20u, 1u}}) {
        RunFrame(after);
        game.RecalculateAudio();
        EXPECT_THAT(TakeCalls("Recalculate"), SizeIs(calls));
    }
}

}  // namespace
