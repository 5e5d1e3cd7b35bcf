#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace fs = std::filesystem;

namespace ks {

struct ResourcesFixture : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("ks-res-" + std::to_string(::getpid()));
    void Write(const std::string& rel, const std::string& text) {
        // An output stream does not create missing folders, so without this the write would fail
        // unnoticed.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    void SetUp() override {
        Write("Datas/TowerData.csv", "Key,Name\n1001,Knife\n");
        // Shares its stem with the CSV, so a lookup has to choose between the two by extension.
        Write("Datas/TowerData.png", "not text");
        Write("Sprites/Units/Tomato/TomatoRun01.png", "png");
        Write("Sprites/Units/Tomato/TomatoSmall.png", "png");
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(ResourcesFixture, FindsByExtensionlessPathPreferringTextForText) {
    Resources r;
    r.SetRoot(root.string());
    EXPECT_EQ(r.LoadText("Datas/TowerData").value_or(""), "Key,Name\n1001,Knife\n");
    EXPECT_EQ(r.FindFile("Datas/TowerData", {".png"}), root.string() + "/Datas/TowerData.png");
    EXPECT_FALSE(r.LoadText("Datas/Missing").has_value());
    EXPECT_TRUE(r.Exists("Sprites/Units/Tomato/TomatoRun01"));
    EXPECT_FALSE(r.Exists("Sprites/Units/Tomato/TomatoRun01.png")) << "paths carry no extension";
    EXPECT_EQ(r.List("Sprites/Units/Tomato"),
              (std::vector<std::string>{"Sprites/Units/Tomato/TomatoRun01",
                                        "Sprites/Units/Tomato/TomatoSmall"}));
}

// A page starts before its film and music are there: they are listed as on their way,
// found as present, and the waiting callbacks hear once whether they came.
TEST_F(ResourcesFixture, FilesOnTheirWayArePresentUntilTheHostSaysOtherwise) {
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "they arrive" : "they never come");
        fs::remove_all(root / "Sounds");
        Write(".arriving", "Sounds/Music.wav 0 4\nVideos/Film.ogv 4 9\n\n");
        Resources r;
        r.SetRoot(root.string());
        EXPECT_TRUE(r.Arriving("Sounds/Music"));
        EXPECT_FALSE(r.Arriving("Datas/TowerData"));
        EXPECT_EQ(r.FindFile("Sounds/Music", {".wav"}), root.string() + "/Sounds/Music.wav");
        EXPECT_TRUE(r.Exists("Videos/Film"));
        EXPECT_FALSE(r.Exists(".arriving")) << "the list is the host's, not a resource";

        std::vector<std::string> heard;
        auto note = [&heard](std::string what) {
            return [&heard, what](bool arrived) { heard.push_back(what + (arrived ? "+" : "-")); };
        };
        r.WhenArrived("Sounds/Music", note("music"));
        r.WhenArrived("Datas/TowerData", note("table"));  // here already: told at once
        r.WhenArrived("Videos/Film", note("film"));
        r.WhenArrived("Videos/Film", [&](bool) {
            // Asked again from a callback, after the report: told at once, not lost.
            r.WhenArrived("Videos/Film", note("again"));
        });
        EXPECT_EQ(heard, std::vector<std::string>{"table+"});

        if (arrives)
            Write("Sounds/Music.wav", "RIFF");  // the film stays away even so
        LogCapture log;
        r.FilesArrived(arrives);
        r.FilesArrived(!arrives);  // the first report holds
        EXPECT_FALSE(r.Arriving("Sounds/Music"));
        EXPECT_EQ(r.Exists("Sounds/Music"), arrives);
        EXPECT_FALSE(r.Exists("Videos/Film"));
        const std::vector<std::string> want =
            arrives ? std::vector<std::string>{"table+", "music+", "film-", "again-"}
                    : std::vector<std::string>{"table+", "music-", "film-", "again-"};
        EXPECT_EQ(heard, want);
        EXPECT_EQ(log.Contains("will not arrive"), !arrives);
    }
}

TEST(Resources, TemplatesAreFactoriesUnderTheirPaths) {
    HeadlessHarness h;
    LogCapture log;
    // The factory receives the parent given to Instantiate and has to pass it to CreateObject
    // itself, or the new object would not hang under the pool.
    h.engine().resources.RegisterTemplate("Prefabs/Units/RunUnit",
                                          [](Engine& e, GameObject* parent) {
                                              GameObject* o = e.CreateObject("RunUnit", parent);
                                              e.CreateObject("Body", o);
                                              return o;
                                          });
    GameObject* pool = h.engine().CreateObject("Pool");
    GameObject* u = h.engine().Instantiate("Prefabs/Units/RunUnit", pool);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->transform.parent(), &pool->transform);
    EXPECT_NE(u->Find("Body"), nullptr);
    EXPECT_EQ(h.engine().Instantiate("Prefabs/Units/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("No object template at 'Prefabs/Units/Nothing'"));
}

TEST(Resources, CacheLoadsEachItemOnceAndRemembersMisses) {
    int loads = 0;
    ResourceCache<std::string> cache([&](const std::string& p) -> std::shared_ptr<std::string> {
        ++loads;
        return p == "missing" ? nullptr : std::make_shared<std::string>(p + "!");
    });
    EXPECT_EQ(*cache.Get("a"), "a!");
    EXPECT_EQ(cache.Get("a"), cache.Get("a"));
    EXPECT_EQ(cache.Get("missing"), nullptr);
    EXPECT_EQ(cache.Get("missing"), nullptr);
    // Five Get calls cause two loads, one for "a" and one for "missing": the null result is
    // remembered as well.
    EXPECT_EQ(loads, 2);
}

}  // namespace ks
