/*
 * Feeds an entity blocks of raw data and checks the ragdoll pose and animation overlays that come
 * out. A block is a row of records, each a 16-bit type, a 16-bit payload size and the payload,
 * which Record and its helpers build in memory order. Send delivers a block as one received state,
 * and the results are read from the tag table, the current channels or the render record.
 */
#include "engine/EntityRawData.h"
#include "tests/cl/entity/EntityFixture.h"

namespace {

using namespace testing;

template <class T>
std::string Bytes(std::initializer_list<T> values) {
    // The length is passed along, so zero bytes within the values do not end the string.
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string Record(int type, const std::string& payload) {
    // The size covers the payload without the four bytes of the header: Tags({1, 2}) is 8 bytes
    // long and says 4. A negative type wraps, so -3 is sent as 65533.
    return Bytes({static_cast<uint16_t>(type), static_cast<uint16_t>(payload.size())}) + payload;
}

std::string Tags(std::initializer_list<uint16_t> tags) {
    return Record(edmtRagdollTagTable, Bytes(tags));
}

class RawData : public EntityTest {
protected:
    void Send(const std::string& data) {
        // A block of exactly this size, so that the sanitizer sees any read beyond it.
        const std::vector<char> block(data.begin(), data.end());
        entity.current.flags = EntityFlag::RawData;
        // The block is gone once Send returns, so whatever the entity keeps has to be copied out
        // of it. An empty string still counts as a state, one without records.
        entity.OnStateReceived(static_cast<int32_t>(block.size()), block.data());
    }

    float PitchOf(int tag) const {
        // Needs a table that has been received and a tag below its count, since neither is checked
        // here.
        const XQuat& rotation = entity.GetRagdollTags()->table[tag].rotation;
        return XEuler::FromMatrix3(XMatrix3::FromQuat(rotation)).pitch;
    }

    RenderEntityRecord Render() const {
        RenderEntityRecord record;
        CClEnt::FillRenderRecord(entity, record);
        return record;
    }
};

TEST_F(RawData, APoseIsInterpolatedOnlyWhileItIsFresh) {
    // A tag above 32767 shows that tags stay unsigned. A table alone gives no pose, so the ragdoll
    // is not active yet.
    Send(Tags({40000}));
    EXPECT_EQ(entity.GetRagdollTags()->table[0].tag, 40000);
    EXPECT_EQ(Render().channel0.ragdollActive, 0);

    Send(Record(edmtRagdollEulers, Bytes({0.0f, 20.0f, 0.0f})) +
         Record(edmtRagdollRoot, Bytes({1.f, 2.f, 3.f}) + '\1'));
    fraction = 0.5f;
    entity.Lerp();
    // The first pose has none before it and applies in full, even at fraction 0.5. The next one,
    // 60, does have one, so halfway from 20 gives 40.
    EXPECT_NEAR(PitchOf(0), 20.0f, 0.1f);
    EXPECT_EQ(Render().channel0.ragdollActive, 1);
    EXPECT_EQ(Render().channel0.ragdollRoot, (XVec3{1.0f, 2.0f, 3.0f}));

    Send(Record(edmtRagdollEulers, Bytes({0.0f, 60.0f, 0.0f})));
    entity.Lerp();
    EXPECT_NEAR(PitchOf(0), 40.0f, 0.1f);

    // A state without a pose leaves the last result standing: even at fraction 0 the pitch stays
    // at 40 and does not return to 20.
    Send("");
    fraction = 0.0f;
    entity.Lerp();
    EXPECT_NEAR(PitchOf(0), 40.0f, 0.1f);

    Send(Record(edmtRagdollReset, ""));
    // The reset empties the table but does not take it away, so the pointer can still be followed.
    EXPECT_EQ(entity.GetRagdollTags()->count, 0);
    EXPECT_EQ(Render().channel0.ragdollActive, 0);
}

TEST_F(RawData, PackedHalvesOfFewerThanTwelveBytesMakeUpAPoseOfFiveTags) {
    Send(Record(edmtRagdollConfirmTable, Bytes<uint16_t>({1, 2, 3, 4, 5})));
    // A packed rotation takes three bytes, so nine make the three even tags 0, 2 and 4, and six
    // make the odd tags 1 and 3. A byte covers the circle in 255 steps: 17 * 360 / 255 = 24 and 34
    // gives 48.
    Send(Record(edmtRagdollEulersEven, Bytes<uint8_t>({0, 17, 0, 0, 17, 0, 0, 17, 0})));
    Send(Record(edmtRagdollEulersOdd, Bytes<uint8_t>({0, 34, 0, 0, 34, 0})));
    entity.Lerp();

    for (int tag = 0; tag < 5; ++tag) EXPECT_NEAR(PitchOf(tag), tag % 2 == 0 ? 24.0f : 48.0f, 0.1f) << tag;
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RawData, RotationsWithoutATableAreSkippedAndAnOverlayLastsOneState) {
    // The rotations are passed over without ending the block, because the overlay behind them is
    // still read.
    Send(Record(edmtRagdollEulers, Bytes({1.f, 2.f, 3.f})) +
         Record(edmtAnimOverlay1, Bytes({6}) + Bytes({1.f, .5f, .25f})));
    EXPECT_EQ(entity.GetRagdollTags(), nullptr);
    EXPECT_EQ(entity.current.channel1.overlayAnim, 6);
    EXPECT_EQ(entity.current.channel1.overlayWeight, 0.5f);
    EXPECT_EQ(entity.current.channel1.overlayTime, 0.25f);

    Send("");
    EXPECT_EQ(entity.current.channel1.overlayAnim, kNoOverlayAnim);
}

TEST_F(RawData, ABadRecordGivesItsMessageAndEndsTheReading) {
    const std::pair<std::string, const char*> cases[] = {
        {Record(5, ""), "Bad entity raw data type"},
        {Record(-3, ""), "Bad entity raw data type"},
        {Record(1, std::string(11, 0)), "Bad entity raw data size (edmtRagdollEulers)"},
        {Record(9, std::string(2, 0)), "Bad entity raw data size (edmtRagdollEulers)"},
        {Record(3, std::string(1, 0)), "Bad entity raw data size (edmtRagdollTagTable)"},
        {Record(1, std::string(12, 0)), "Bad entity raw data - euler table sizes mismatch"},
        {Record(9, std::string(6, 0)), "Bad entity raw data - euler table sizes mismatch"},
        {Record(2, std::string(4, 0)), "Bad entity raw data - confirm table sizes mismatch"},
    };
    // Five tags make the well-formed sizes below disagree with the table: twelve bytes of type 1
    // hold one rotation, and four bytes of type 2 hold two tags.
    Send(Tags({1, 2, 3, 4, 5}));
    for (const auto& [record, message] : cases) {
        // The good table after the bad record would bring the count down to 1 if reading went on.
        Send(record + Tags({1}));
        EXPECT_THAT(TakeLog(), ElementsAre(message));
        EXPECT_EQ(entity.GetRagdollTags()->count, 5) << message;
    }
}

TEST_F(RawData, ARecordThatIsCutShortChangesNothing) {
    Send(Tags({1, 2}));
    for (const std::string& record : {Tags({7, 8, 9}), Record(1, std::string(24, 1)), Record(2, std::string(4, 1)),
                                      Record(6, std::string(13, 1)), Record(7, std::string(16, 1)), Record(9, "abc")}) {
        // Begins at 1 because an empty block is valid and logs nothing. The cuts fall both inside
        // the four-byte header and inside the payload, and each has to give exactly one message.
        for (size_t length = 1; length < record.size(); ++length) {
            Send(record.substr(0, length));
            EXPECT_THAT(TakeLog(), SizeIs(1));
        }
    }
    EXPECT_EQ(entity.GetRagdollTags()->count, 2);
    EXPECT_EQ(Render().channel0.ragdollActive, 0);
    EXPECT_EQ(Render().channel0.ragdollRoot, XVec3{});
    EXPECT_EQ(entity.current.channel0.overlayAnim, kNoOverlayAnim);
}

}  // namespace
