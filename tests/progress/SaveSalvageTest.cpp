/*
 * Checks that a save damaged in one place still loads and loses only what the damage touched. Each
 * table case takes the bytes of a full record, parses them into a Graph to find where a member
 * lies, edits those bytes, reads them back and compares the result with the good record changed as
 * expected. The graph's offsets and text views belong to the very vector being edited, so
 * positions must be worked out before an edit that changes its length. Further tests cover clean
 * saves, members in another order, a cap on repair lines and the dump command.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "ProgressFixture.h"
#include "progress/NrbfStream.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTool.h"

namespace ks {
namespace {

using nrbf::Graph;
using nrbf::Object;
using nrbf::Value;

// Finding things in a good stream, by member name as the reader does.
const Value& MemberValue(const Object& o, const std::string& name) {
    // A name that is not found gives an index one past the last name, so with one value a member
    // at() throws and no neighbour's bytes get edited by mistake.
    const auto& names = o.classInfo->memberNames;
    size_t k = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    return o.values.at(k);
}
const Value& RootValue(const Graph& g, const std::string& name) {
    return MemberValue(g.Root(), name);
}
// Gives the object a member leads to, where MemberValue gives the member's own slot in the stream.
// Edit through the slot to replace or redirect the member, and through the object to change what
// it holds.
const Object& Member(const Graph& g, const Object& o, const std::string& name) {
    return g.Resolve(MemberValue(o, name), name);
}
// The pairs of one of the record's maps, in stream order.
const Object& Pair(const Graph& g, const std::string& map, size_t i) {
    const Object& pairs = Member(g, Member(g, g.Root(), map), "KeyValuePairs");
    return g.Resolve(pairs.values.at(i), map);
}
// Looks the entry up by its key, values[0] of the pair, because a pair's place in the array need
// not equal its counter number.
const Object& CookingEntry(const Graph& g, int32_t counter) {
    const Object& pairs = Member(g, Member(g, g.Root(), "nowCookingList"), "KeyValuePairs");
    for (const Value& v : pairs.values) {
        const Object& pair = g.Resolve(v, "pair");
        if (pair.values[0].AsInt32() == counter)
            return g.Resolve(pair.values[1], "entry");
    }
    throw std::runtime_error("no counter " + std::to_string(counter));
}
// Works by pointer distance, so `b` must be the vector the graph was parsed from, and not yet
// spliced: an erase or insert moves the bytes the view points at.
size_t TextAt(const std::vector<uint8_t>& b, const Object& text) {
    return static_cast<size_t>(reinterpret_cast<const uint8_t*>(text.text.data()) - b.data());
}

// Width of a typed member's value, which stands in the stream without a record byte. The default
// serves the four-byte types, Int32 and Single.
size_t PrimitiveBytes(nrbf::PrimitiveType t) {
    switch (t) {
        case nrbf::PrimitiveType::Boolean:
            return 1;
        case nrbf::PrimitiveType::DateTime:
            return 8;
        default:
            return 4;
    }
}

// Where a value's bytes end in the stream (values of typed members and whole records).
size_t End(const Graph& g, const std::vector<uint8_t>& b, const Value& v) {
    // A null is its record byte alone; a reference is a record byte and a four-byte id, hence 5.
    // An inline value is a whole record: text ends with its last character, and any other record
    // ends where its last value ends, found by calling End again.
    switch (v.kind) {
        case Value::Kind::Null:
            return v.offset + 1;
        case Value::Kind::Reference:
            return v.offset + 5;
        case Value::Kind::Primitive:
            return v.offset + PrimitiveBytes(v.primitive);
        case Value::Kind::Inline: {
            const Object& o = g.objects[v.bits];
            if (o.kind == Object::Kind::String)
                return TextAt(b, o) + o.text.size();
            // Without a last value there is nothing to measure from, and a guessed end would make
            // Splice cut into the next record.
            if (o.values.empty())
                throw std::runtime_error("no end known for an empty record");
            return End(g, b, o.values.back());
        }
    }
    return v.offset;
}

// The stream with one value's bytes replaced, as another writer could have written it.
void Splice(std::vector<uint8_t>& b, const Graph& g, const Value& v,
            std::vector<uint8_t> replacement) {
    // Measured before the erase, while the graph's offsets still fit. After a replacement of
    // another length, later offsets in `g` are wrong by the difference: a 5-byte reference turned
    // into a 1-byte null moves what follows back by 4. So a case splices once and looks up nothing
    // afterwards.
    size_t end = End(g, b, v);
    b.erase(b.begin() + static_cast<long>(v.offset), b.begin() + static_cast<long>(end));
    b.insert(b.begin() + static_cast<long>(v.offset), replacement.begin(), replacement.end());
}
constexpr uint8_t OBJECT_NULL = 0x0A;

// Writes low byte first, as the stream stores its numbers: 999 becomes E7 03 00 00. The length
// stays the same, so the graph's offsets remain usable after a poke.
void Poke32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (size_t k = 0; k < 4; ++k)
        b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}
void PokeReference(std::vector<uint8_t>& b, const Value& reference, int32_t id) {
    // A failed ASSERT leaves only this helper, with the bytes untouched; the test body then stops
    // at its own check that something changed.
    ASSERT_EQ(reference.kind, Value::Kind::Reference);
    Poke32(b, reference.offset + 1, static_cast<uint32_t>(id));
}
// The bits of a quiet float NaN: every exponent bit set and a fraction that is not zero.
constexpr uint32_t NOT_A_NUMBER = 0x7FC00000;

// A counter flag array (one record byte, id, length, element type) of another length.
void ResizeFlags(std::vector<uint8_t>& b, const Graph& g, size_t length) {
    // Counted from the array's offset, the record byte is at 0, the id at 1, the length at 5, the
    // element type at 9 and the flags from 10 on, one byte each.
    const Object& arr = g.Resolve(RootValue(g, "unlockedTableNumber"), "");
    Poke32(b, arr.offset + 5, static_cast<uint32_t>(length));
    auto first = b.begin() + static_cast<long>(arr.offset + 10);
    // The stored length and the bytes present must agree, or the records after the array would be
    // read from the wrong place. For 4, the flags at 4 and 5 are erased; for 8, two flags of value
    // 1 are added after the sixth.
    if (length < 6)
        b.erase(first + static_cast<long>(length), first + 6);
    else
        b.insert(first + 6, length - 6, 1);
}

// A good save edited in one place: the reader still gives a record, the named field is
// salvaged as `expect` says, every other field is the good record's, and a repair line
// names the field.
struct Salvage {
    const char* name;
    // `g` must come from these same bytes before the edit. A lambda that gives up on a failed
    // ASSERT returns without changing them.
    void (*change)(std::vector<uint8_t>& bytes, const Graph& g);
    const char* field;  // named by a repair line
    // Receives a copy of the good record and turns it into the expected one. An empty body means
    // that the salvage loses nothing, as with five flags, where the missing sixth comes back as it
    // was.
    void (*expect)(PlayerData& good);
};

// The cases lean on what test::FullRecord() holds: the key order of its maps, its counters 0, 3
// and 5, and its flags. A change to that record can move the pairs picked here by index.
const Salvage SALVAGES[] = {
    {"materialList null",
     [](auto& b, const Graph& g) { Splice(b, g, RootValue(g, "materialList"), {OBJECT_NULL}); },
     "materialList is null at byte ", [](PlayerData& p) { p.materialList.clear(); }},
    {"cookMasteryList null",
     [](auto& b, const Graph& g) { Splice(b, g, RootValue(g, "cookMasteryList"), {OBJECT_NULL}); },
     "cookMasteryList is null", [](PlayerData& p) { p.cookMasteryList.clear(); }},
    {"nowCookingList null",
     [](auto& b, const Graph& g) { Splice(b, g, RootValue(g, "nowCookingList"), {OBJECT_NULL}); },
     "nowCookingList is null", [](PlayerData& p) { p.nowCookingList.clear(); }},
    {"materialList refers to the record",
     [](auto& b, const Graph& g) { PokeReference(b, RootValue(g, "materialList"), g.rootId); },
     "materialList is not a dictionary", [](PlayerData& p) { p.materialList.clear(); }},
    {"materialList refers to nothing",
     [](auto& b, const Graph& g) { PokeReference(b, RootValue(g, "materialList"), 999); },
     "materialList refers to object 999 that the stream never writes",
     [](PlayerData& p) { p.materialList.clear(); }},
    {"duplicate key",
     [](auto& b, const Graph& g) {
         // The pairs go in key order ("10", "1000", "2", "4"): the last becomes a second "2".
         const Object& key = g.Resolve(Pair(g, "materialList", 3).values[0], "key");
         // Guards the index: keys sort as text, so "10" and "1000" come before "2". The new key is
         // as long as the old, and the first "2" must win while the pair that was "4" is dropped.
         ASSERT_EQ(key.text, "4");
         b[TextAt(b, key)] = '2';
     },
     "materialList has the key \"2\" twice", [](PlayerData& p) { p.materialList.erase("4"); }},
    {"null key",
     [](auto& b, const Graph& g) {
         // Only the key is cut out, so the pair's record and any class it declares stay in place.
         // The key's id goes with it, so nothing later may refer to this key.
         Splice(b, g, Pair(g, "materialList", 0).values[0], {OBJECT_NULL});
     },
     "materialList has a null key", [](PlayerData& p) { p.materialList.erase("10"); }},
    {"null pair",
     [](auto& b, const Graph& g) {
         // The last pair: the first one declares the pairs' class, and the key "6002" of the
         // second is also a dish's number that refers to it.
         const Object& pairs = Member(g, Member(g, g.Root(), "cookMasteryList"), "KeyValuePairs");
         // The pair's bytes run to the end of its last value, so key and mastery go with it and
         // one null byte takes the array slot.
         Splice(b, g, pairs.values.at(3), {OBJECT_NULL});
     },
     "cookMasteryList holds a null pair", [](PlayerData& p) { p.cookMasteryList.erase("6004"); }},
    {"mastery not a number",
     [](auto& b, const Graph& g) {
         // The mastery is a bare four-byte float, so its offset is already the first byte to
         // change; a reference would have a record byte to step over.
         Poke32(b, Pair(g, "cookMasteryList", 2).values[1].offset, NOT_A_NUMBER);
     },
     "cookMasteryList holds a number that is not finite",
     [](PlayerData& p) { p.cookMasteryList.erase("6003"); }},
    {"language out of range",
     [](auto& b, const Graph& g) {
         // The language is the number held as the first value of a small record, so the poke goes
         // inside that record and leaves its class intact.
         Poke32(b, g.Resolve(RootValue(g, "localType"), "").values[0].offset, 7);
     },
     "localType 7 is not a language", [](PlayerData& p) { p.localType = LocalType::English; }},
    {"language not a record",
     [](auto& b, const Graph& g) {
         // The record written in place, replaced by a reference to the material map.
         auto id = static_cast<uint32_t>(RootValue(g, "materialList").AsInt32());
         // A reference is its record byte and the id, low byte first: id 258 would be 09 02 01 00
         // 00. The target exists, so the reader meets an object of the wrong class, not a missing
         // one.
         Splice(b, g, RootValue(g, "localType"),
                {0x09, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8),
                 static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(id >> 24)});
     },
     "localType is not a LocalType record",
     [](PlayerData& p) { p.localType = LocalType::English; }},
    {"one counter flag", [](auto& b, const Graph& g) { ResizeFlags(b, g, 1); },
     "unlockedTableNumber has 1 counter, expected 6",
     [](PlayerData& p) { p.unlockedTableNumber = {true, true, false, false, false, false}; }},
    {"four counter flags", [](auto& b, const Graph& g) { ResizeFlags(b, g, 4); },
     "unlockedTableNumber has 4 counters, expected 6",
     [](PlayerData& p) { p.unlockedTableNumber[4] = false; }},
    {"five counter flags", [](auto& b, const Graph& g) { ResizeFlags(b, g, 5); },
     "unlockedTableNumber has 5 counters, expected 6", [](PlayerData&) {}},
    {"eight counter flags", [](auto& b, const Graph& g) { ResizeFlags(b, g, 8); },
     "unlockedTableNumber has 8 counters", [](PlayerData&) {}},
    {"counter flags not bools",
     [](auto& b, const Graph& g) {
         // A Byte is as wide as a Boolean, so the array keeps its size and the stream still
         // parses. Only the declared type is wrong, and the whole field falls back to a fresh
         // record's flags.
         const Object& arr = g.Resolve(RootValue(g, "unlockedTableNumber"), "");
         b[arr.offset + 9] = static_cast<uint8_t>(nrbf::PrimitiveType::Byte);
     },
     "unlockedTableNumber is not an array of bools",
     [](PlayerData& p) { p.unlockedTableNumber = PlayerData().unlockedTableNumber; }},
    {"cooking entry without its dish",
     [](auto& b, const Graph& g) {
         // The slot holds a reference, so the dish's own record stays in the stream and only the
         // link is cut. The counter keeps its key in the map, with no dish.
         Splice(b, g, MemberValue(CookingEntry(g, 3), "cookData"), {OBJECT_NULL});
     },
     "nowCookingList counter 3: cookData is null",
     [](PlayerData& p) { p.nowCookingList[3] = std::nullopt; }},
    {"cooking entry's dish is text",
     [](auto& b, const Graph& g) {
         // Borrows the id of another dish's name, so the reference leads to a real object that is
         // text where a dish is due.
         const Object& name = Member(g, Member(g, CookingEntry(g, 0), "cookData"), "name");
         PokeReference(b, MemberValue(CookingEntry(g, 3), "cookData"), name.id);
     },
     "nowCookingList counter 3: cookData is not a CookData record",
     [](PlayerData& p) { p.nowCookingList[3] = std::nullopt; }},
    {"entry for a counter the kitchen does not have",
     [](auto& b, const Graph& g) {
         // Walks the pairs itself because CookingEntry gives the entry and not the key to be
         // changed. Pokes keep the length, so the walk can go on; if no pair had key 5, the
         // unchanged bytes would fail the test.
         const Object& pairs = Member(g, Member(g, g.Root(), "nowCookingList"), "KeyValuePairs");
         for (const Value& v : pairs.values) {
             const Object& pair = g.Resolve(v, "pair");
             if (pair.values[0].AsInt32() == 5)
                 Poke32(b, pair.values[0].offset, 9);
         }
     },
     "an entry for counter 9, which the kitchen does not have",
     [](PlayerData& p) { p.nowCookingList.erase(5); }},
    {"null recipe text",
     [](auto& b, const Graph& g) {
         // A null text costs only that text: the dish stays with an empty name, while a null
         // cookData empties the counter.
         Splice(b, g, MemberValue(Member(g, CookingEntry(g, 0), "cookData"), "name"),
                {OBJECT_NULL});
     },
     "nowCookingList counter 0: cookData.name is null",
     [](PlayerData& p) { p.nowCookingList[0]->cookData.name = ""; }},
    {"invalid start time",
     [](auto& b, const Graph& g) {
         // Kind 3 in the top bits of the last byte.
         b[MemberValue(CookingEntry(g, 3), "startTime").offset + 7] |= 0xC0;
     },
     "nowCookingList counter 3: startTime is not a valid date-time",
     [](PlayerData& p) { p.nowCookingList[3]->startTime = DateTime{}; }},
    {"invalid advert time",
     [](auto& b, const Graph& g) { b[RootValue(g, "lastAdsViewTime").offset + 7] |= 0xC0; },
     "lastAdsViewTime is not a valid date-time",
     [](PlayerData& p) { p.lastAdsViewTime = DateTime{}; }},
    {"float field not a number",
     [](auto& b, const Graph& g) { Poke32(b, RootValue(g, "floatData3").offset, NOT_A_NUMBER); },
     "floatData3 is not a finite number", [](PlayerData& p) { p.floatData3 = 0; }},
    {"diamondCash declared Single",
     [](auto& b, const Graph& g) {
         // After the 72 member kinds come the primitive types of viewIntro, sfxMute, bgmMute,
         // then diamondCash.
         const std::string last = "floatData10";
         // The class record lists all member names before their kinds, so the end of the last name
         // is where the kinds begin. From there 72 skips the kinds and 3 skips the first three
         // primitive types.
         size_t types = static_cast<size_t>(
                            std::search(b.begin(), b.end(), last.begin(), last.end()) - b.begin()) +
                        last.size();
         // The declarations come before the first member's value. This also catches a name that
         // was not found, since the search then gives the end of the bytes.
         ASSERT_LT(types, g.Root().values[0].offset);
         // Single and Int32 are both four bytes, so the values after diamondCash still line up and
         // only its declared type is wrong.
         b[types + 72 + 3] = static_cast<uint8_t>(nrbf::PrimitiveType::Single);
     },
     "diamondCash is declared Single, expected Int32", [](PlayerData& p) { p.diamondCash = 0; }},
    {"text field holds a number",
     [](auto& b, const Graph& g) {
         // currentStageNum written as a typed Int32 (MemberPrimitiveTyped) instead of text.
         Splice(b, g, RootValue(g, "currentStageNum"), {0x08, 0x08, 5, 0, 0, 0});
     },
     "currentStageNum is not text", [](PlayerData& p) { p.currentStageNum = "01"; }},
    {"member renamed",
     [](auto& b, const Graph&) {
         // Changing the last letter gives "goldCasX", of equal length, so the length byte before
         // the name still holds. The unknown member must add no repair line of its own.
         const std::string name = "goldCash";
         auto at = std::search(b.begin(), b.end(), name.begin(), name.end());
         *(at + 7) = 'X';
     },
     "goldCash is missing", [](PlayerData& p) { p.goldCash = 0; }},
};

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(SaveSalvage, ADamagedFieldIsSalvagedAndTheRestKept) {
    const PlayerData good = test::FullRecord();
    const auto bytes = SaveSerializer::Write(good);
    for (const Salvage& s : SALVAGES) {
        SCOPED_TRACE(s.name);
        auto bad = bytes;
        // The graph's texts are views into the bytes it was read from: these ones.
        const Graph g = Graph::Parse(bad);
        s.change(bad, g);
        // A failed ASSERT inside a change returns only from that function. Without this check an
        // edit that never happened would go on to be read as a good save.
        ASSERT_NE(bad, bytes);
        std::vector<std::string> repairs;
        PlayerData got;
        try {
            got = SaveSerializer::Read(bad, &repairs);
        } catch (const SaveFormatError& e) {
            // A refusal fails this case alone; the loop goes on, so one run shows every case that
            // is refused.
            ADD_FAILURE() << "refused: " << e.what();
            continue;
        }
        PlayerData want = good;
        s.expect(want);
        EXPECT_EQ(test::FirstDifference(want, got), "");
        EXPECT_TRUE(AnyContains(repairs, s.field)) << testing::PrintToString(repairs);
        // Exactly one line: a single fault must not set off complaints about other fields or be
        // reported twice.
        EXPECT_EQ(repairs.size(), 1u) << testing::PrintToString(repairs);

        // What the salvage gives is a clean record from then on.
        std::vector<std::string> again;
        EXPECT_EQ(SaveSerializer::Read(SaveSerializer::Write(got), &again), got);
        EXPECT_EQ(again, std::vector<std::string>{});
    }
}

// A counter with no dish holds std::nullopt, the same value that salvage gives a counter whose
// dish is broken. The records compare equal either way, so only the repair list tells them apart.
TEST(SaveSalvage, CleanSavesGiveNoRepairLines) {
    for (const PlayerData& p : {PlayerData(), test::FullRecord(), test::SharedRecord()}) {
        std::vector<std::string> repairs;
        EXPECT_EQ(SaveSerializer::Read(SaveSerializer::Write(p), &repairs), p);
        EXPECT_EQ(repairs, std::vector<std::string>{}) << "emptied counters are not damage";
    }
}

TEST(SaveSalvage, MembersAreTakenByNameWhereverTheyStand) {
    // knifeLevel and spicyLevel have names of one length: swap them in the class record.
    auto b = SaveSerializer::Write(test::FullRecord());
    const std::string knife = "knifeLevel", spicy = "spicyLevel";
    auto k = std::search(b.begin(), b.end(), knife.begin(), knife.end());
    auto s = std::search(b.begin(), b.end(), spicy.begin(), spicy.end());
    ASSERT_NE(k, b.end());
    ASSERT_NE(s, b.end());
    // Only the names change places; the values stay where they were. A reader that went by
    // position would return the good record unchanged, so the swapped levels show that it goes by
    // name.
    std::swap_ranges(k, k + static_cast<long>(knife.size()), s);

    std::vector<std::string> repairs;
    PlayerData got = SaveSerializer::Read(b, &repairs);
    PlayerData want = test::FullRecord();
    std::swap(want.knifeLevel, want.spicyLevel);
    EXPECT_EQ(test::FirstDifference(want, got), "");
    EXPECT_EQ(repairs, std::vector<std::string>{});
}

TEST(SaveSalvage, ManyBrokenPairsAreCountedNotListed) {
    // 30 more materials, every key then made "2000": all but the first are dropped.
    PlayerData p = test::FullRecord();
    // Steps of two give the keys "2000" to "2058", all four characters long, so each can be
    // overwritten without moving a byte.
    for (int i = 0; i < 30; ++i)
        p.materialList[std::to_string(2000 + 2 * i)] = i;
    auto b = SaveSerializer::Write(p);
    const Graph g = Graph::Parse(b);
    const Object& pairs = Member(g, Member(g, g.Root(), "materialList"), "KeyValuePairs");
    for (const Value& v : pairs.values) {
        const Object& key = g.Resolve(g.Resolve(v, "pair").values[0], "key");
        // Picks out the added keys alone: "2" is too short and "1000" starts with another digit.
        // The views show the edited bytes, but each key is tested before its own overwrite.
        if (key.text.size() == 4 && key.text[0] == '2')
            std::memcpy(&b[TextAt(b, key)], "2000", 4);
    }

    std::vector<std::string> repairs;
    PlayerData got = SaveSerializer::Read(b, &repairs);
    // The four original materials and one "2000" remain. Its value is 0 because the pair written
    // first, from i = 0, is the one kept.
    EXPECT_EQ(got.materialList.size(), 5u);
    EXPECT_EQ(got.materialList.at("2000"), 0);
    // Of 30 equal keys 29 are dropped: eight get a line each, and the ninth line counts the other
    // 21.
    ASSERT_EQ(repairs.size(), 9u) << testing::PrintToString(repairs);
    EXPECT_EQ(repairs.back(), "21 more repairs to materialList are not listed");
}

TEST(SaveSalvage, DumpPrintsTheRepairsAndTheRecord) {
    test::ScratchFolder folder;
    auto b = SaveSerializer::Write(test::FullRecord());
    const Graph g = Graph::Parse(b);
    Splice(b, g, RootValue(g, "materialList"), {OBJECT_NULL});
    const auto path = (folder.root / "Save.vesk").string();
    test::WriteBytes(path, b);

    std::string out, err;
    // A save that needed repairs still counts as a success, so the status is 0.
    ASSERT_EQ(SaveTool::Command({"dump", path}, out, err), 0) << err;
    // rfind from position 0 matches only at the very start, so nothing may be printed before the
    // repair line.
    EXPECT_EQ(err.rfind("repaired: materialList is null at byte ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The repairs go to `err`, so `out` must parse as JSON on its own. The lost map appears as an
    // empty object, and goldCash shows that the other fields survived.
    JsonValue j = JsonParse(out);
    EXPECT_TRUE(j.At("materialList").Members().empty());
    EXPECT_EQ(j.At("goldCash").AsInt64(), -56);
}

}  // namespace
}  // namespace ks
