/*
 * Checks which sounds an entity keeps playing: the rules of its slots, the limits on weapon shots,
 * and loops that fade. Sounds are started through the entity and judged by the channels of the
 * test engine's mixer. ProcessLocalEffects brings the entity up to date with them, and the shared
 * budget then decides between entities at the end of the frame.
 */
#include "tests/cl/entity/EntityFixture.h"

namespace {

using namespace testing;

class Sounds : public EntityTest {
protected:
    std::vector<SampleHandle> Playing() const {
        std::vector<SampleHandle> samples;
        for (const auto& [handle, channel] : engine.sound.GetChannels()) {
            // Channels that have ended may still be listed, so only those still playing count.
            if (channel.playing) samples.push_back(channel.sample);
        }
        return samples;
    }

    host::Sample& SampleOf(SampleHandle sample) { return *static_cast<host::Sample*>(engine.sound.GetSample(sample)); }

    const SampleHandle a = engine.sound.Obtain("a");
    const SampleHandle b = engine.sound.Obtain("b");
};

TEST_F(Sounds, EachSlotHasItsRuleForASecondSound) {
    const struct {
        int32_t slot;
        SampleHandle second;
        // Slots 0 and 6 overlap a repeat of the same sample but let another one replace it; slot 2
        // keeps the first; slots 3 and 4 play both; -1 silences slots 4 and 6. 0x82 comes out like
        // slot 2.
        std::vector<SampleHandle> playing;
    } cases[] = {{0, a, {a, a}}, {0, b, {b}},    {1, a, {a}}, {2, b, {a}}, {3, b, {a, b}}, {4, b, {a, b}},
                 {4, -1, {}},    {6, a, {a, a}}, {6, b, {b}}, {6, -1, {}}, {7, b, {}},     {0x82, b, {a}}};
    for (const auto& [slot, second, playing] : cases) {
        entity.PlaySound(slot, a);
        entity.PlaySound(slot, second);
        EXPECT_EQ(Playing(), playing) << "slot " << slot << " sample " << second;

        // Lets the samples run out and the entity take note of it, so that no case inherits sounds
        // from the one before.
        engine.sound.Advance(2.0f);
        entity.ProcessLocalEffects();
    }
}

TEST_F(Sounds, ThePlayersShotsOverlapUpToTheLimit) {
    entity.current.flags = EntityFlag::LocalPlayer;
    // At the limit of two, the third shot stops the oldest, a.
    for (const SampleHandle shot : {a, b, b}) entity.PlaySound(kWeaponSoundSlot, shot);
    EXPECT_THAT(Playing(), ElementsAre(b, b));

    gm->pCvars->SetInt("cl_maxwpnsounds", 1000);
    for (int shot = 0; shot < 100; ++shot) entity.PlaySound(kWeaponSoundSlot, a);
    // However high the setting, no more than 64 shots sound at once.
    EXPECT_THAT(Playing(), SizeIs(64));
}

TEST_F(Sounds, NoSampleEmptiesThePlayersQueueAndLetsTheShotsRingOut) {
    entity.current.flags = EntityFlag::LocalPlayer;
    for (const SampleHandle shot : {a, a}) entity.PlaySound(kWeaponSoundSlot, shot);
    entity.PlaySound(kWeaponSoundSlot, kNoHandle);
    EXPECT_THAT(Playing(), ElementsAre(a, a));

    // The queue is empty, so the next shot gives up none of the two for the limit of two.
    entity.PlaySound(kWeaponSoundSlot, b);
    EXPECT_THAT(Playing(), UnorderedElementsAre(a, a, b));
}

TEST_F(Sounds, TheQuietestWeaponGivesWayWhenTooManyFire) {
    gm->pCvars->SetInt("cl_maxwpnsounds_played_at_once", 1);
    SampleOf(a).loudness = SampleOf(b).loudness = 100;
    CClEnt distant;
    distant.m_vOrigin.x = SampleOf(b).maxDist;
    // At the full range of the sample half of its loudness is left, so the distant b counts 50
    // against 100 for a at the listener.
    EXPECT_EQ(distant.GetSoundLoudness(b), 50);

    distant.PlaySound(kWeaponSoundSlot, b);
    entity.PlaySound(kWeaponSoundSlot, a);
    distant.ProcessLocalEffects();
    entity.ProcessLocalEffects();
    // Both entities have to report before the frame ends, since the quieter one can only be found
    // once both are known.
    budget.EndFrame();
    EXPECT_THAT(Playing(), ElementsAre(a));

    budget.BeginFrame();
    EXPECT_TRUE(budget.MayPlayWeaponSound(0));
    entity.ProcessLocalEffects();
    // After the entity's report a newcomer has to be louder than 50; an equal one is refused.
    EXPECT_FALSE(budget.MayPlayWeaponSound(50));
    EXPECT_TRUE(budget.MayPlayWeaponSound(51));
}

TEST_F(Sounds, ASampleWithoutARangeIsTheQuietestAwayFromTheListener) {
    SampleOf(b).loudness = 100;
    SampleOf(b).maxDist = 0.0f;
    const struct {
        float distance;
        // Without a range there is nothing to scale by: the result is 0 at the listener and the
        // lowest integer at any of the distances tried, whatever the loudness of 100.
        int32_t loudness;
    } cases[] = {{0.0f, 0}, {1.0f, INT32_MIN}, {5000.0f, INT32_MIN}};
    for (const auto& [distance, loudness] : cases) {
        CClEnt distant;
        distant.m_vOrigin.x = distance;
        EXPECT_EQ(distant.GetSoundLoudness(b), loudness) << distance;
    }
}

TEST_F(Sounds, ALoopOfASampleThatTheMixerDoesNotKnowIsSilent) {
    entity.current.loopSound = 4321;
    entity.CreateLoopChannel();
    entity.StartLoopFade(1.0f);
    // Three seconds outlast the fade of two, so the silence is not just that of its beginning.
    RunFrame(3000);
    EXPECT_EQ(entity.GetLoopVolume(), 0.0f);
}

TEST_F(Sounds, ALoopFadesOverTwoSecondsAndStopsWithTheEntityUnlessPaused) {
    SampleOf(a).volume = 0.8f;
    entity.current.loopSound = a;
    entity.CreateLoopChannel();
    entity.StartLoopFade(1.0f);
    entity.StartLoopSound();
    RunFrame(500);
    // A quarter of the two seconds has passed, which gives 0.8 * 0.5 / 2 = 0.2.
    EXPECT_NEAR(entity.GetLoopVolume(), 0.2f, 0.001f);

    gm->PauseGame();
    // While the game is paused this call changes nothing; the same call after the resume stops the
    // loop and reports the event.
    entity.Deactivate();
    EXPECT_TRUE(entity.IsActive());
    EXPECT_THAT(Playing(), ElementsAre(a));

    gm->ResumeGame();
    EXPECT_CALL(effects, OnEntityEvent(&entity, EventCode::None, -1, EntityLife::Deactivated));
    entity.Deactivate();
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Sounds, ALoopFadeGoesByTheTimesThatItsStartAndEndWereStoredAt) {
    SampleOf(a).volume = 0.8f;
    entity.current.loopSound = a;
    entity.CreateLoopChannel();
    // Just before 4096 s, the end lies where floats are twice as far apart, and two seconds become a little more or
    // less for most starts.
    RunFrame(4095000);
    // Steps on by a millisecond until adding two seconds rounds. Below 4096 floats lie 1/4096
    // apart and above it 1/2048, so some starts have no exact end.
    for (int tries = 0; tries < 50 && g_pTimer->GetTime() + 2.0f - g_pTimer->GetTime() == 2.0f; ++tries) RunFrame(1);
    const float start = g_pTimer->GetTime();
    const float end = start + 2.0f;
    ASSERT_NE(end - start, 2.0f);
    entity.StartLoopFade(1.0f);
    RunFrame(500);
    const float now = g_pTimer->GetTime();
    // Written out with its zero terms to keep the order of operations, and divided by the stored
    // span instead of 2, because the comparison is exact.
    EXPECT_EQ(entity.GetLoopVolume(), 0.8f * (0.0f + (1.0f - 0.0f) * (1.0f / (end - start)) * (now - start)));
}

}  // namespace
