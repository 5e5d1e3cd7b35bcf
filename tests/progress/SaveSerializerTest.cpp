#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "progress/NrbfStream.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

using nrbf::Graph;
using nrbf::Object;

TEST(SaveSerializer, RecordsSurviveWriteAndRead) {
    for (const PlayerData& p : {PlayerData(), test::FullRecord(), test::SharedRecord()}) {
        PlayerData back = SaveSerializer::Read(SaveSerializer::Write(p));
        EXPECT_EQ(test::FirstDifference(p, back), "");
    }
}

// The one-pass reader may only ever take a save the general reader reads the same and
// without a repair: every byte of a written save is changed in a few ways, and every cut.
TEST(SaveSerializer, TheOnePassReaderGivesWhatTheGeneralReaderGives) {
    for (const PlayerData& p : {PlayerData(), test::FullRecord(), test::SharedRecord()}) {
        auto own = SaveSerializer::ReadOwnLayout(SaveSerializer::Write(p));
        ASSERT_TRUE(own) << "a save as the writer lays it out";
        EXPECT_EQ(test::FirstDifference(p, *own), "");
    }
    const auto good = SaveSerializer::Write(test::FullRecord());
    size_t taken = 0;
    for (size_t i = 0; i < good.size(); ++i) {
        const uint8_t was = good[i];
        for (uint8_t now : {uint8_t(was ^ 0x01), uint8_t(was ^ 0x80), uint8_t(0), uint8_t(0xFF)}) {
            if (now == was)
                continue;
            auto bytes = good;
            bytes[i] = now;
            auto own = SaveSerializer::ReadOwnLayout(bytes);
            if (!own)
                continue;
            ++taken;
            SCOPED_TRACE("byte " + std::to_string(i) + " set to " + std::to_string(now));
            std::vector<std::string> repairs;
            PlayerData general;
            ASSERT_NO_THROW(general = SaveSerializer::ReadThroughGraph(bytes, &repairs));
            EXPECT_EQ(test::FirstDifference(general, *own), "");
            EXPECT_TRUE(repairs.empty()) << repairs.front();
        }
    }
    EXPECT_GT(taken, 0u) << "changed numbers and letters are still our layout";
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(SaveSerializer::ReadOwnLayout(std::span(good.data(), cut))) << cut;
}

// Values run parallel to memberNames, so the position of the name picks the value, which Resolve
// turns into the object it refers to. For an absent name k equals names.size(), and at() throws.
const Object& Member(const Graph& g, const Object& o, const std::string& name) {
    const auto& names = o.classInfo->memberNames;
    size_t k = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    return g.Resolve(o.values.at(k), name);
}

TEST(SaveSerializer, DictionariesAreWrittenAsThePlatformWritesThem) {
    PlayerData p = test::FullRecord();
    for (int i = 0; i < 30; ++i)
        p.materialList[std::to_string(2000 + 2 * i)] = i;
    auto bytes = SaveSerializer::Write(p);
    Graph g = Graph::Parse(bytes);
    const Object& root = g.Root();
    EXPECT_EQ(root.classInfo->name, "PlayerData");
    EXPECT_EQ(g.libraries.at(2), SaveSerializer::GAME_LIBRARY);

    const Object& materials = Member(g, root, "materialList");
    EXPECT_EQ(materials.classInfo->name,
              "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, "
              "Culture=neutral, PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, "
              "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
    const auto& members = materials.classInfo->memberNames;
    EXPECT_EQ(std::vector<std::string_view>(members.begin(), members.end()),
              (std::vector<std::string_view>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    EXPECT_EQ(materials.values[2].AsInt32(), 37) << "the smallest table prime holding 34 entries";
    EXPECT_EQ(Member(g, materials, "KeyValuePairs").values.size(), 34u);

    // Both text-keyed maps share the one default comparer, as the platform's are one object.
    const Object& mastery = Member(g, root, "cookMasteryList");
    EXPECT_EQ(&Member(g, materials, "Comparer"), &Member(g, mastery, "Comparer"));
    EXPECT_EQ(
        Member(g, materials, "Comparer")
            .classInfo->name.rfind(
                "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib", 0),
        0u);

    // A map that never held anything has no pair array.
    // The graph reads its texts in place: the bytes must outlive it.
    const std::vector<uint8_t> freshBytes = SaveSerializer::Write(PlayerData());
    Graph fresh = Graph::Parse(freshBytes);
    const Object& empty = Member(fresh, fresh.Root(), "nowCookingList");
    EXPECT_EQ(empty.classInfo->memberNames.size(), 3u);
    EXPECT_EQ(empty.values[2].AsInt32(), 0);
}

TEST(SaveSerializer, HashSizesArePrimesThatHoldTheEntries) {
    // An exact fit keeps its size (3 gives 3) and one more entry moves up (4 gives 7). For 100 the
    // answer is 107 although 101 is prime, because sizes come from a table with gaps. A count of 0
    // gives 3 here, while a map that never held anything is written with HashSize 0, so the writer
    // must treat that case apart.
    struct Case {
        size_t count;
        int32_t size;
    } cases[] = {{0, 3},
                 {1, 3},
                 {3, 3},
                 {4, 7},
                 {8, 11},
                 {100, 107},
                 {7199369, 7199369},
                 {7199370, 7199371}};
    for (auto c : cases)
        EXPECT_EQ(SaveSerializer::HashSizeFor(c.count), c.size) << c.count;
}

TEST(SaveSerializer, AnyLibraryNameIsAcceptedForTheGameModule) {
    auto bytes = SaveSerializer::Write(test::FullRecord());
    const std::string old = SaveSerializer::GAME_LIBRARY;
    const std::string other =
        "KitchenSiege.Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    auto at = std::search(bytes.begin(), bytes.end(), old.begin(), old.end());
    ASSERT_NE(at, bytes.end());
    size_t pos = static_cast<size_t>(at - bytes.begin());
    // The name is stored behind a length byte, so the cut starts one byte before the text and
    // takes both.
    bytes.erase(bytes.begin() + static_cast<long>(pos) - 1,
                bytes.begin() + static_cast<long>(pos + old.size()));
    // One byte is a whole length prefix only below 128, as longer lengths spill into further
    // bytes; this name has 72.
    std::vector<uint8_t> name = {static_cast<uint8_t>(other.size())};
    name.insert(name.end(), other.begin(), other.end());
    bytes.insert(bytes.begin() + static_cast<long>(pos) - 1, name.begin(), name.end());
    EXPECT_EQ(test::FirstDifference(test::FullRecord(), SaveSerializer::Read(bytes)), "");
}

// A record's stream with one thing changed so that no record can be taken from it (it does
// not parse, or its root is not the record), and what the reader must say about it.
struct Refusal {
    const char* name;
    // Gets its own copy of the good bytes to damage, while g describes the undamaged ones, so
    // offsets from g hold only until a change inserts or removes bytes.
    void (*change)(std::vector<uint8_t>& bytes, const Graph& g);
    const char* message;
};

void Poke32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    // Lowest byte first, as the stream stores its integers. The caller must leave four bytes from
    // at.
    for (int k = 0; k < 4; ++k)
        b[at + static_cast<size_t>(k)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
}

const Refusal REFUSALS[] = {
    {"empty", [](std::vector<uint8_t>& b, const Graph&) { b.clear(); },
     "ends inside the stream header at byte 0"},
    {"trailing bytes", [](std::vector<uint8_t>& b, const Graph&) { b.push_back(0); },
     "after the end record"},
    {"wrong header", [](std::vector<uint8_t>& b, const Graph&) { b[0] = 'P'; },
     "not a save stream: the header record is missing at byte 0"},
    {"missing end", [](std::vector<uint8_t>& b, const Graph&) { b.pop_back(); },
     "the stream ends inside a record"},
    {"cut inside a text",
     [](std::vector<uint8_t>& b, const Graph&) {
         // Four kana of three UTF-8 bytes each make the length 12 in the message; the cut keeps
         // two of those bytes, so the prefix promises more than is left.
         const std::string text = "おにぎり";
         const std::vector<uint8_t> name(text.begin(), text.end());
         auto at = std::search(b.begin(), b.end(), name.begin(), name.end());
         ASSERT_NE(at, b.end());
         b.erase(at + 2, b.end());
     },
     "length 12 of a string is more than the stream can hold"},
    {"other root class",
     [](std::vector<uint8_t>& b, const Graph&) {
         auto at =
             std::search(b.begin(), b.end(), std::begin("PlayerData"), std::end("PlayerData") - 1);
         *(at + 7) = 'D';
     },
     "expected a PlayerData record, found \"PlayerDDta\""},
    {"root a string",
     [](std::vector<uint8_t>& b, const Graph& g) {
         auto text = std::find_if(g.objects.begin(), g.objects.end(),
                                  [](const Object& o) { return o.kind == Object::Kind::String; });
         ASSERT_NE(text, g.objects.end());
         // Bytes 1 to 4 of the header hold the root id. Aiming it at a string leaves the stream
         // well formed, so only the check on the root's kind can refuse it.
         Poke32(b, 1, text->id);
     },
     "the root object is not a class record"},
    {"duplicate id",
     [](std::vector<uint8_t>& b, const Graph& g) {
         // Adding 1 steps over the record's type byte to its id, which is replaced by the id that
         // member 17 refers to, so two records claim the same one.
         Poke32(b, g.Resolve(g.Root().values[18], "").offset + 1, g.Root().values[17].AsInt32());
     },
     "is used twice"},
};

TEST(SaveSerializer, MalformedStreamsAreRefusedWithWhatAndWhere) {
    const auto good = SaveSerializer::Write(test::FullRecord());
    const Graph g = Graph::Parse(good);
    for (const Refusal& r : REFUSALS) {
        auto bytes = good;
        r.change(bytes, g);
        try {
            SaveSerializer::Read(bytes);
            ADD_FAILURE() << r.name << ": accepted";
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos)
                << r.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(" at byte "), std::string::npos) << r.name;
        }
    }
}

TEST(SaveSerializer, NestingAndNullRunsAreBounded) {
    // A header, then a chain of object arrays each holding the next.
    std::vector<uint8_t> b = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    // Each level adds nine bytes: the record type, the id i and a length of 1, whose single
    // element is the next level. The depth limit must trip before the data runs out.
    for (int i = 1; i <= 100; ++i) {
        b.push_back(16);  // ArraySingleObject
        for (int v : {i, 1})
            for (int k = 0; k < 4; ++k)
                b.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks the type but drops the text, so the message is examined here
                // and the exception thrown on for it.
                Graph::Parse(b);
            } catch (const SaveFormatError& e) {
                EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos)
                    << e.what();
                throw;
            }
        },
        SaveFormatError);

    // A few bytes claiming two billion nulls.
    std::vector<uint8_t> nulls = {0,    1,    0,    0,    0,  0xFF, 0xFF, 0xFF, 0xFF, 1, 0,
                                  0,    0,    0,    0,    0,  0,    16,   1,    0,    0, 0,
                                  0xFF, 0xFF, 0xFF, 0x7F, 14, 0xFF, 0xFF, 0xFF, 0x7F, 11};
    // The claimed count has to be weighed against the remaining bytes before memory is set aside;
    // a failed allocation would be another exception type and fail the test.
    try {
        Graph::Parse(nulls);
        ADD_FAILURE() << "accepted";
    } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("than the stream can hold"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace ks
