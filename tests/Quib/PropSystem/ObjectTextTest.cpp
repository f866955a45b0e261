/*
 * Writes sample objects to text and reads them back, comparing blocks, values and error reports. A
 * block travels from WriteObject through BodyOf, which cuts off the header, into Read, which loads
 * it into the fixture's interpreter and fills a second object. Several tests register further
 * types or properties over the sample ones first; this stays within the test, because each one
 * gets a newly built type list.
 */
#include "Quib/PropSystem/ObjectRefList.h"
#include "tests/Quib/PropSystem/SampleTypes.h"

namespace {

using testing::ElementsAre;

class ObjectText : public ObjectModelTest {
protected:
    /// The block of one object, from its "{".
    static std::string BodyOf(CObjWithProps& object, int expectedResult = 0) {
        CTextSource output;
        // A new record for each call, because an object already entered in it is not written again
        // and BodyOf would find no brace: substr throws when find returns npos.
        WrittenObjects written;
        EXPECT_EQ(object.WriteObject(output, written), expectedResult);
        const std::string text = output.GetText();
        return text.substr(text.find('{'));
    }

    int Read(CObjWithProps& object, const std::string& body) {
        // The entry has to exist before the body is read: ReadObjectBody returns -1 for an object
        // that the list does not hold.
        references.Add(&object);
        return object.ReadObjectBody(Load(body), references);
    }

    CObjectRefList references;
};

// The two pointer lines carry serial numbers: an address of a 64-bit build fits neither in their 8 digits nor in the 32
// bits that a reader reads them into, and a file that holds one could not be read back.
TEST_F(ObjectText, HoldsWhatDiffersFromTheDefaultsAndLinksParentsByIndex) {
    CWidget form;
    CWidget panel;
    CGauge gauge;
    panel.parent = &form;
    panel.pos = {10, 20};
    panel.label.text = "OK";
    panel.SetName("Panel1");
    gauge.parent = &panel;
    gauge.tag = -5;
    gauge.visible = false;

    CTextSource output;
    WrittenObjects written;
    // The cast gives the braced list one element type, without which it does not compile. The
    // panel comes twice to show that the second call succeeds but adds no text.
    for (CWidget* object : {&panel, static_cast<CWidget*>(&gauge), &panel}) {
        EXPECT_EQ(object->WriteObject(output, written), 0);
    }
    // The form was never written, so the panel has its serial number but parent_index -1; the
    // gauge gets 0, the index of the panel's block. The gauge's own property stands before the
    // inherited ones, and neither its untouched name nor its zero weight gets a line.
    EXPECT_EQ(output.GetText(),
              Format("construct_object \"CWidget\"\r\nobject_ptr 0x%08X\r\nobject_index 0\r\n{\r\n"
                     "\tpos.x 10\r\n\tpos.y 20\r\n\tlabel.text \"OK\"\r\n"
                     "\tparent_ptr 0x%08X\r\n\tparent_index -1\r\n\tids \"Panel1\"\r\n}\r\n\r\n"
                     "construct_object \"CGauge\"\r\nobject_ptr 0x%08X\r\nobject_index 1\r\n{\r\n"
                     "\tvisible 0\r\n\ttag -5\r\n\tparent_ptr 0x%08X\r\n\tparent_index 0\r\n}\r\n\r\n",
                     panel.GetSerial(), form.GetSerial(), gauge.GetSerial(), panel.GetSerial()));
}

TEST_F(ObjectText, LeavesOutChildrenCirclesAndNamelessProperties) {
    auto gauge = MakeLive<CGauge>();
    // The buddy leads back to the gauge itself, the note is an owned child and 4 sits in a
    // property with an empty name. All three differ from the defaults, yet only the two parent
    // lines remain.
    gauge->buddy = gauge.get();
    gauge->note = std::make_unique<TLabel>(TLabel{"made by InitInstance"});
    gauge->unnamed = 4;
    EXPECT_EQ(BodyOf(*gauge), "{\r\n\tparent_ptr 0x00000000\r\n\tparent_index -1\r\n}\r\n\r\n");
}

// A quote inside a text is doubled: written as it is, it would end the text there, and the rest would be read as
// property lines.
TEST_F(ObjectText, ReadsBackEqual) {
    // Each label holds something that could mislead the reader: a quote, a closing brace, a line
    // end with a comment mark, bytes beyond ASCII, or nothing but a blank.
    for (const char* label : {"\"", "say \"hi\" }", "two\r\nlines // and no comment", "\xC0\xFF", " "}) {
        CGauge original;
        original.label.text = label;
        original.pos = {-3, 4};
        original.weight = -0.25f;
        original.color = 0xFF7F0000;
        original.align = TAlign::left;
        original.letters = Flags(Letter::a) | Letter::c;
        original.SetName("Gauge 1");

        CGauge copy;
        // The copy of the round before is gone and the new one may lie at the same address, where
        // FindByObject could return the old entry.
        references.Clear();
        ASSERT_EQ(Read(copy, BodyOf(original)), 0) << label;
        EXPECT_EQ(copy.label.text, label);
        EXPECT_EQ(copy.label.timesSet, 1);
        EXPECT_EQ(BodyOf(copy), BodyOf(original));
        EXPECT_EQ(references.FindByObject(&copy)->parent_index, -1);
    }
}

// A property that a derived class registers again hides its namesake, whose line would come after it and, read back,
// overwrite it.
TEST_F(ObjectText, WritesOnlyTheNamesakeThatIsReadBack) {
    Types().FindClassInfo("CGauge")->RegisterProperty("tag", "int", field_traits::OffsetOf(&CGauge::unnamed), 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can not register property 'tag' of Class 'CGauge' property already registred."));
    CGauge original;
    // Own properties are written before inherited ones, so with both lines present the block would
    // say tag 7 and then tag -5, and the copy would end up with -5 in unnamed.
    original.unnamed = 7;
    original.tag = -5;
    CGauge copy;
    ASSERT_EQ(Read(copy, BodyOf(original)), 0);
    EXPECT_EQ(copy.unnamed, 7);
}

// The line of the value is left unfinished, and the object's block ends there, also when the value is a member.
TEST_F(ObjectText, EndsTheBlockAtAMemberThatHasNoText) {
    RegisterEnum<int32_t>("Few", {{"zero", 0}, {"one", 1}});
    RegisterStruct<TPoint2D>("TPoint2D").Property("x", &TPoint2D::x, "Few").Property("y", &TPoint2D::y, "Few");
    EXPECT_THAT(TakeErrors(), ElementsAre("can not register struct 'TPoint2D' this name is already in use"));
    CWidget widget;
    // Few names only 0 and 1. So x becomes "one", y with its 2 has no text, and the tag of 3,
    // which would follow, gets no line.
    widget.pos = {1, 2};
    widget.tag = 3;
    EXPECT_EQ(BodyOf(widget, -1), "{\r\n\tpos.x one\r\n\tpos.y }\r\n\r\n");
}

TEST_F(ObjectText, StopsAtTheFirstFaultAndKeepsWhatItHasRead) {
    const struct {
        const char* rest;
        const char* scriptError;
        const char* report;
    } rows[] = {
        {"pos.z 1 }", "can't find property 'z'", nullptr},
        {"tag.weight 1 }", "", "invalid ardesation 'tag' not a class or struct"},
        {"parent_index x }", "integer expected, but 'x' found", "Script Error"},
        {"", "", "Script Error"},
        {"parent.tag 1 }", "", nullptr},
        {"align sideways }", "", nullptr},
        {"ids \"open }", "", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rest);
        // One interpreter serves all rows, so a message counts only if the error list has grown;
        // otherwise LastScriptError could return that of an earlier row.
        const size_t errorsBefore = script.GetErrors().size();
        CWidget widget;
        EXPECT_EQ(Read(widget, std::string("{ tag 1 tag 2 ") + row.rest), -1);
        // A property given twice keeps the later value, and the failure after it does not undo it.
        EXPECT_EQ(widget.tag, 2);
        EXPECT_EQ(widget.GetName(), "0");
        EXPECT_EQ(script.GetErrors().size() > errorsBefore ? LastScriptError() : "", row.scriptError);
        EXPECT_EQ(TakeErrors(), row.report ? std::vector<std::string>{row.report} : std::vector<std::string>());
    }
}

TEST_F(ObjectText, NeedsItsBraceAndItsEntry) {
    CWidget widget;
    // This call must come before Read, which would enter the widget in the list: here the brace is
    // there and the entry is missing, below it is the other way round.
    EXPECT_EQ(widget.ReadObjectBody(Load("{ }"), references), -1);
    EXPECT_EQ(Read(widget, "tag 1 }"), xUnexpectedToken);
}

TEST_F(ObjectText, LetsAPropertyReadItsOwnValue) {
    const PropertyReader readTwice = [](void*, const CPropInfo&, CInterpriter& source, void* place) {
        auto* point = static_cast<TPoint2D*>(place);
        return source.ReadInteger(&point->x) | source.ReadInteger(&point->y);
    };
    // Registered at offset 0 of the struct, so the place handed to the reader is the point itself,
    // and one property can take both numbers although its type is int.
    Types().FindClassInfo("TPoint2D")->RegisterPropertyEx("both", "int", nullptr, nullptr, 0, readTwice, 0, 0);
    CWidget widget;
    EXPECT_EQ(Read(widget, "{ pos.both 3 4 }"), 0);
    EXPECT_EQ(widget.pos, TPoint2D(3, 4));
}

TEST_F(ObjectText, ListsEveryValueOfAStruct) {
    struct Room {
        TLabel track{"a.ogg"};
        // The fixture registers no name for client, so this value has no text. Unlike an object's
        // block, the list skips it, goes on to volume and still returns 0. The other two are
        // listed although they hold the values of a new Room.
        TAlign broken = TAlign::client;
        float volume = 0.5f;
    } room;
    const CClassInfo* info = RegisterStruct<Room>("Room")
                                 .Property("track", &Room::track)
                                 .Property("broken", &Room::broken)
                                 .Property("volume", &Room::volume)
                                 .GetClassInfo();
    CTextSource output;
    EXPECT_EQ(info->WriteValues(&room, output), 0);
    EXPECT_STREQ(output.GetText(), "track.text\t\t\"a.ogg\"\nvolume\t\t0.500000\n");
}

}  // namespace
