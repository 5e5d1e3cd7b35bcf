#include "progress/SaveTool.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "platform/Chars.h"

#include "progress/PlayerDataFields.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

// DateFromJson matches these same words, so a change on one side needs the same change on the
// other. A kind other than Utc and Local falls to the default and is read back as Unspecified.
const char* KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        default:
            return "Unspecified";
    }
}

// ticks and text tell the same moment twice. Someone editing a dump by hand must remove ticks for
// a changed text to count, because DateFromJson looks for ticks first.
JsonValue DateJson(const DateTime& d) {
    JsonValue v = JsonValue::Object();
    v.Set("ticks", JsonValue(d.ticks));
    v.Set("kind", JsonValue(KindName(d.kind)));
    v.Set("text", JsonValue(d.ToIsoString()));
    return v;
}

// An absent text becomes null and an empty one becomes "", so the two stay distinct through a dump
// and a write.
JsonValue TextJson(const PlayerData::Text& t) {
    return t ? JsonValue(*t) : JsonValue();
}

// A new type of record field needs an overload here and a matching one in FromJsonVisitor, or a
// dump could not be written back.
struct ToJsonVisitor {
    JsonValue operator()(const PlayerData::Text& t) const { return TextJson(t); }
    JsonValue operator()(bool b) const { return JsonValue(b); }
    JsonValue operator()(int32_t n) const { return JsonValue(n); }
    JsonValue operator()(float f) const { return JsonValue(f); }
    JsonValue operator()(const DateTime& d) const { return DateJson(d); }
    JsonValue operator()(LocalType t) const { return JsonValue(LocalTypeName(t)); }
    JsonValue operator()(const std::array<bool, PlayerData::TABLE_COUNT>& a) const {
        JsonValue v = JsonValue::Array();
        for (bool b : a)
            v.Push(JsonValue(b));
        return v;
    }
    JsonValue operator()(const std::map<std::string, int32_t>& m) const {
        JsonValue v = JsonValue::Object();
        for (const auto& [k, n] : m)
            v.Set(k, JsonValue(n));
        return v;
    }
    JsonValue operator()(const std::map<std::string, float>& m) const {
        JsonValue v = JsonValue::Object();
        for (const auto& [k, f] : m)
            v.Set(k, JsonValue(f));
        return v;
    }
    JsonValue operator()(const std::map<int32_t, std::optional<CookSaveData>>& m) const {
        JsonValue v = JsonValue::Object();
        for (const auto& [k, entry] : m) {
            // A counter that is in the map without an entry is dumped as null instead of being
            // left out. FromJsonVisitor turns the null back into an empty optional, so the key
            // survives the round trip.
            if (!entry) {
                v.Set(std::to_string(k), JsonValue());
                continue;
            }
            JsonValue e = JsonValue::Object();
            e.Set("startTime", DateJson(entry->startTime));
            JsonValue dish = JsonValue::Object();
            for (const auto& f : CookDataFields())
                dish.Set(f.name, JsonValue(entry->cookData.*f.member));
            e.Set("cookData", std::move(dish));
            v.Set(std::to_string(k), std::move(e));
        }
        return v;
    }
};

// Checks that an object has exactly these members.
void ExpectMembers(const JsonValue& v, std::initializer_list<const char*> allowed) {
    // Refuses names outside the list and nothing else; a listed member that is absent shows up
    // later, when the caller asks for it. This lets DateFromJson list both ticks and text while
    // needing just one of them.
    for (const auto& [key, value] : v.Members()) {
        (void)value;
        bool known = false;
        for (const char* a : allowed)
            known = known || key == a;
        if (!known)
            throw JsonError("unknown field \"" + key + "\"");
    }
}

DateTime DateFromJson(const JsonValue& v) {
    ExpectMembers(v, {"ticks", "kind", "text"});
    DateTime d;
    const std::string& kind = v.At("kind").AsString();
    if (kind == "Unspecified")
        d.kind = DateTimeKind::Unspecified;
    else if (kind == "Utc")
        d.kind = DateTimeKind::Utc;
    else if (kind == "Local")
        d.kind = DateTimeKind::Local;
    else
        throw JsonError("kind must be \"Unspecified\", \"Utc\" or \"Local\", not \"" + kind + "\"");
    if (const JsonValue* ticks = v.Find("ticks")) {
        d.ticks = ticks->AsInt64();
        // The writer packs ticks into one 64-bit word with the kind in the top two bits. A
        // negative value would spill into those bits and change the kind, so the range is checked
        // here.
        if (d.ticks < 0 || d.ticks > DateTime::MAX_TICKS)
            throw JsonError("ticks out of the date-time range");
    } else {
        DateTime parsed;
        if (!DateTime::TryParseIso(v.At("text").AsString(), parsed))
            throw JsonError("text is not an ISO 8601 date-time: " + v.At("text").AsString());
        // Only the ticks are taken from the parsed text. The kind comes from the "kind" member
        // even if the text carries its own zone mark.
        d.ticks = parsed.ticks;
    }
    return d;
}

// The game reads a lost recipe text as an empty one (and refills it from the tables), so a
// null here is written as that empty text.
std::string DishText(const JsonValue& dish, const char* name) {
    try {
        const JsonValue& text = dish.At(name);
        return text.IsNull() ? std::string() : text.AsString();
    } catch (const JsonError& e) {
        throw JsonError(std::string(name) + ": " + e.what());
    }
}

// Runs f; a fault inside is reported under the key it belongs to.
template <class F>
auto Keyed(const std::string& key, F f) {
    try {
        return f();
    } catch (const JsonError& e) {
        throw JsonError(key + ": " + e.what());
    }
}

struct FromJsonVisitor {
    const JsonValue& v;
    void operator()(PlayerData::Text& t) const {
        t = v.IsNull() ? std::nullopt : std::optional<std::string>(v.AsString());
    }
    void operator()(bool& b) const { b = v.AsBool(); }
    void operator()(int32_t& n) const { n = v.AsInt32(); }
    void operator()(float& f) const { f = v.AsFloat(); }
    void operator()(DateTime& d) const { d = DateFromJson(v); }
    void operator()(LocalType& t) const {
        const std::string& name = v.AsString();
        for (LocalType c : {LocalType::English, LocalType::Korean, LocalType::Japanese})
            if (name == LocalTypeName(c)) {
                t = c;
                return;
            }
        throw JsonError("\"" + name + "\" is not English, Korean or Japanese");
    }
    void operator()(std::array<bool, PlayerData::TABLE_COUNT>& a) const {
        const auto& items = v.Items();
        if (items.size() != a.size())
            throw JsonError("expected " + std::to_string(a.size()) + " counters, found " +
                            std::to_string(items.size()));
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = items[i].AsBool();
    }
    // A null map is what the platform writes for one never made; the game reads it as empty,
    // and so does this (the record's maps start empty).
    void operator()(std::map<std::string, int32_t>& m) const {
        if (v.IsNull())
            return;
        for (const auto& member : v.Members()) {
            const JsonValue& n = member.second;
            m[member.first] = Keyed(member.first, [&] { return n.AsInt32(); });
        }
    }
    void operator()(std::map<std::string, float>& m) const {
        if (v.IsNull())
            return;
        for (const auto& member : v.Members()) {
            const JsonValue& f = member.second;
            m[member.first] = Keyed(member.first, [&] { return f.AsFloat(); });
        }
    }
    void operator()(std::map<int32_t, std::optional<CookSaveData>>& m) const {
        if (v.IsNull())
            return;
        for (const auto& member : v.Members()) {
            const std::string& k = member.first;
            const JsonValue& e = member.second;
            int32_t counter = 0;
            auto r = chars::FromChars(k.data(), k.data() + k.size(), counter);
            if (r.ec != std::errc() || r.ptr != k.data() + k.size() || k.empty())
                throw JsonError("key \"" + k + "\" is not a counter number");
            // The game keeps only its own counters' entries; a save is not written with others.
            if (counter < 0 || counter >= PlayerData::TABLE_COUNT)
                throw JsonError("counter " + k + " is not one of the kitchen's " +
                                std::to_string(PlayerData::TABLE_COUNT));
            m[counter] = Keyed(k, [&]() -> std::optional<CookSaveData> {
                if (e.IsNull())
                    return std::nullopt;
                ExpectMembers(e, {"startTime", "cookData"});
                CookSaveData entry;
                entry.startTime =
                    Keyed("startTime", [&] { return DateFromJson(e.At("startTime")); });
                const JsonValue& dish = e.At("cookData");
                std::initializer_list<const char*> names = {
                    "number",         "languageID", "name", "materials",
                    "materialCounts", "sellPrice",  "time", "mastery"};
                Keyed("cookData", [&] {
                    ExpectMembers(dish, names);
                    for (const auto& f : CookDataFields())
                        entry.cookData.*f.member = DishText(dish, f.name);
                    return 0;
                });
                return entry;
            });
        }
    }
};

bool ReadText(const std::string& path, std::string& text, std::string& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = "cannot open " + path + "\n";
        return false;
    }
    // For an empty file the failure flag lands on s, not on in, so the function returns true with
    // an empty text and leaves the complaint to the JSON parser.
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        err = "cannot read " + path + "\n";
        return false;
    }
    text = s.str();
    return true;
}

}  // namespace

JsonValue SaveTool::ToJson(const PlayerData& data) {
    JsonValue root = JsonValue::Object();
    for (const auto& f : PlayerDataFields())
        root.Set(f.name,
                 std::visit([&](auto member) { return ToJsonVisitor{}(data.*member); }, f.member));
    return root;
}

PlayerData SaveTool::FromJson(const JsonValue& json) {
    if (json.kind() != JsonValue::Kind::Object)
        throw JsonError("the save must be a JSON object");
    auto fields = PlayerDataFields();
    // Unknown keys are looked for before any value is converted, so a misspelt field is reported
    // by the name the user typed and not as the missing field it was meant to be.
    for (const auto& [key, value] : json.Members()) {
        (void)value;
        bool known = false;
        for (const auto& f : fields)
            known = known || key == f.name;
        if (!known)
            throw JsonError("unknown field \"" + key + "\"");
    }
    PlayerData data;
    for (const auto& f : fields) {
        const JsonValue& v = json.At(f.name);
        try {
            std::visit([&](auto member) { FromJsonVisitor{v}(data.*member); }, f.member);
        } catch (const JsonError& e) {
            throw JsonError(std::string(f.name) + ": " + e.what());
        }
    }
    return data;
}

int SaveTool::Command(const std::vector<std::string>& args, std::string& out, std::string& err) {
    const std::string usage = std::string("usage: kitchen-siege-tool ") + USAGE + "\n";
    if (args.size() == 2 && args[0] == "dump") {
        std::vector<uint8_t> bytes;
        try {
            bytes = SaveFile::ReadAll(args[1]);
        } catch (const std::exception& e) {
            err = std::string(e.what()) + "\n";
            return 1;
        }
        std::vector<std::string> repairs;
        try {
            // out is assigned only once reading, conversion and formatting have all succeeded, so
            // a failed dump leaves it untouched.
            out = JsonWrite(ToJson(SaveSerializer::Read(bytes, &repairs)), 2) + "\n";
        } catch (const std::exception& e) {
            err = args[1] + " is not a readable save: " + e.what() + "\n";
            return 1;
        }
        // A salvaged save is still dumped: the lines say what the game will load instead.
        for (const std::string& line : repairs)
            err += "repaired: " + line + "\n";
        return 0;
    }
    if (args.size() == 3 && args[0] == "write") {
        std::string text;
        if (!ReadText(args[1], text, err))
            return 1;
        PlayerData data;
        try {
            data = FromJson(JsonParse(text, JsonReadOptions{16}));
        } catch (const std::exception& e) {
            err = args[1] + ": " + e.what() + "\n";
            return 1;
        }
        try {
            // The complete byte vector is built before WriteAtomically is entered, so a failure
            // while serializing cannot touch the target file.
            SaveFile::WriteAtomically(args[2], SaveSerializer::Write(data));
        } catch (const std::exception& e) {
            err = std::string(e.what()) + "\n";
            return 1;
        }
        return 0;
    }
    err = usage;
    return 2;
}

}  // namespace ks
