// Writes and reads save records with the platform's own binary serializer, so the game's
// reader and writer can be checked against it.
//   SaveInterop write CASE FILE   writes the record of CASE (fresh, full, shared, holes)
//   SaveInterop check CASE FILE   reads FILE and compares it field for field with CASE
//   SaveInterop bench N           times N writes and reads of the full record
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

static class SaveInterop {
    static CookData Dish(string number, string languageID, string name, string materials,
                         string counts, string price, string time, string mastery) {
        var d = new CookData();
        d.number = number; d.languageID = languageID; d.name = name; d.materials = materials;
        d.materialCounts = counts; d.sellPrice = price; d.time = time; d.mastery = mastery;
        return d;
    }

    static CookSaveData Cooking(long ticks, DateTimeKind kind, CookData dish) {
        var c = new CookSaveData();
        c.startTime = new DateTime(ticks, kind);
        c.cookData = dish;
        return c;
    }

    static PlayerData Full() {
        var p = new PlayerData();
        p.ID = null;
        p.createDateTime = "261222";
        p.lastVersion = "Release.Ver.29.B.191109";
        p.lastSaveDateTime = "";
        p.viewIntro = true; p.sfxMute = false; p.bgmMute = true;
        p.diamondCash = 1234; p.goldCash = -56;
        p.knifeLevel = 50; p.spicyLevel = 3; p.sauceLevel = 0; p.machineLevel = 7;
        p.currentStageNum = "05"; p.maxClearStageNum = "10";
        p.currentThemeNum = "2"; p.maxClearThemeNum = "3";
        p.materialList["2"] = 7; p.materialList["4"] = 0; p.materialList["10"] = 99;
        p.materialList["1000"] = int.MaxValue;
        p.cookMasteryList["6001"] = 4.5f; p.cookMasteryList["6002"] = 0f;
        p.cookMasteryList["6003"] = 5f; p.cookMasteryList["6004"] = 0.1f;
        p.localType = LocalType.Japanese;
        p.unlockedTableNumber = new bool[] { true, true, true, false, true, false };
        p.nowCookingList[0] = Cooking(639000000000000000L, DateTimeKind.Local,
            Dish("6001", "D101", "김치찌개", "2|4", "1|2", "120", "60", "0"));
        p.nowCookingList[1] = null;
        p.nowCookingList[3] = Cooking(638999999999999999L, DateTimeKind.Utc,
            Dish("6002", "D102", "おにぎり", "6", "3", "80", "30", "1"));
        p.nowCookingList[5] = null;
        p.lastAdsViewTime = new DateTime(638000000000000000L, DateTimeKind.Local);
        int i = 0;
        foreach (var f in typeof(PlayerData).GetFields())
            if (f.Name.StartsWith("total") || f.Name == "maxContinuedKillCount")
                f.SetValue(p, 100 + i++);
        p.stringData1 = "한국어 텍스트"; p.stringData2 = "日本語のテキスト"; p.stringData3 = "";
        for (int k = 1; k <= 10; ++k) {
            typeof(PlayerData).GetField("intData" + k).SetValue(p, -k * 1000);
            typeof(PlayerData).GetField("floatData" + k).SetValue(p, k * 0.25f - 1f);
        }
        return p;
    }

    // One dish and one text object each reached from two places.
    static PlayerData Shared() {
        var p = new PlayerData();
        string text = "같은 글 / 同じ文";
        p.ID = text; p.stringData1 = text;
        var dish = Dish("6003", "D103", "ラーメン", "4|8", "2|1", "150", "90", "2");
        var cooking = Cooking(638500000000000000L, DateTimeKind.Unspecified, dish);
        p.nowCookingList[0] = cooking;
        p.nowCookingList[2] = cooking;
        p.nowCookingList[4] = Cooking(638500000000000001L, DateTimeKind.Local, dish);
        p.materialList["4"] = 3; p.materialList["8"] = 5;
        return p;
    }

    // The full record with holes the platform writes without complaint: fields that hold
    // no map, a counter whose entry has no recipe, a recipe missing a text, a language
    // number no build knows, and four counter flags instead of six.
    static PlayerData Holes() {
        var p = Full();
        p.materialList = null;
        p.cookMasteryList = null;
        p.nowCookingList[0].cookData = null;
        p.nowCookingList[3].cookData.time = null;
        p.localType = (LocalType)7;
        p.unlockedTableNumber = new bool[] { true, false, true, true };
        return p;
    }

    static PlayerData Case(string name) {
        switch (name) {
            case "fresh": return new PlayerData();
            case "full": return Full();
            case "shared": return Shared();
            case "holes": return Holes();
        }
        throw new ArgumentException("unknown case " + name);
    }

    static List<string> problems = new List<string>();

    static void Compare(object want, object got, string path) {
        if (want == null || got == null) {
            if (want != got) problems.Add(path + ": expected " + (want ?? "null") + ", found " + (got ?? "null"));
            return;
        }
        if (want.GetType() != got.GetType()) {
            problems.Add(path + ": type " + got.GetType() + ", expected " + want.GetType());
            return;
        }
        var t = want.GetType();
        if (t == typeof(DateTime)) {
            var a = (DateTime)want; var b = (DateTime)got;
            if (a.Ticks != b.Ticks || a.Kind != b.Kind)
                problems.Add(path + ": expected " + a.Ticks + "/" + a.Kind + ", found " + b.Ticks + "/" + b.Kind);
        } else if (t.IsPrimitive || t.IsEnum || t == typeof(string)) {
            if (!want.Equals(got)) problems.Add(path + ": expected " + want + ", found " + got);
        } else if (t.IsArray) {
            var a = (Array)want; var b = (Array)got;
            if (a.Length != b.Length) { problems.Add(path + ": length " + b.Length + ", expected " + a.Length); return; }
            for (int i = 0; i < a.Length; ++i) Compare(a.GetValue(i), b.GetValue(i), path + "[" + i + "]");
        } else if (want is IDictionary) {
            var a = (IDictionary)want; var b = (IDictionary)got;
            if (a.Count != b.Count) problems.Add(path + ": " + b.Count + " entries, expected " + a.Count);
            foreach (DictionaryEntry e in a) {
                if (!b.Contains(e.Key)) { problems.Add(path + ": missing key " + e.Key); continue; }
                Compare(e.Value, b[e.Key], path + "[" + e.Key + "]");
            }
        } else {
            foreach (var f in t.GetFields(BindingFlags.Public | BindingFlags.Instance))
                Compare(f.GetValue(want), f.GetValue(got), path + "." + f.Name);
        }
    }

    static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "write") {
                using (var f = File.Create(args[2])) new BinaryFormatter().Serialize(f, Case(args[1]));
                return 0;
            }
            if (args.Length == 3 && args[0] == "check") {
                object got;
                using (var f = File.OpenRead(args[2])) got = new BinaryFormatter().Deserialize(f);
                Compare(Case(args[1]), got, "PlayerData");
                foreach (var p in problems) Console.Error.WriteLine(p);
                return problems.Count == 0 ? 0 : 1;
            }
            if (args.Length == 2 && args[0] == "bench") {
                int n = int.Parse(args[1]);
                var record = Full();
                var formatter = new BinaryFormatter();
                for (int i = 0; i < 50; ++i) RoundTrip(formatter, record);  // warm the JIT
                var watch = Stopwatch.StartNew();
                for (int i = 0; i < n; ++i) RoundTrip(formatter, record);
                watch.Stop();
                Console.WriteLine((watch.Elapsed.TotalMilliseconds * 1e6 / n).ToString("F0"));
                return 0;
            }
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
        Console.Error.WriteLine("usage: SaveInterop write|check CASE FILE | bench N");
        return 2;
    }

    static void RoundTrip(BinaryFormatter formatter, PlayerData record) {
        var stream = new MemoryStream();
        formatter.Serialize(stream, record);
        stream.Position = 0;
        formatter.Deserialize(stream);
    }
}
