// Every tower of the content must come with its animations: a tower whose attack has no
// shot event never fires, and an effect that does not enter "AttackEffect" at once never
// hits.

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/ContentStore.h"
#include "platform/Resources.h"
#include "platform/anim/AnimatorGraph.h"

namespace ks {
namespace {

std::string ResourceRoot() {
    // KS_RESOURCES points the tests at another resource folder; without it the path is relative to
    // the working directory.
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : "resources";
}

// Loads the real content tables, then gives the tests helpers that report a missing or broken
// asset as a failure.
class TowerAnimations : public ::testing::Test {
protected:
    void SetUp() override {
        resources.SetRoot(ResourceRoot());
        store.Load([&](const std::string& table) { return resources.LoadText("Datas/" + table); });
        // The tests loop over this list, so an empty one would let them pass without checking a
        // single tower.
        ASSERT_FALSE(store.towerDataList.empty());
    }
    // Returns null after recording the failure, so that the caller can skip to the next tower and
    // one run lists every missing controller.
    std::shared_ptr<AnimatorGraph> Controller(const std::string& path) {
        std::optional<std::string> text = resources.LoadText(path);
        if (!text) {
            ADD_FAILURE() << path << " is missing";
            return nullptr;
        }
        std::string error;
        auto c = AnimatorGraph::Parse(path, *text, error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    void ExpectFramesExist(const AnimatorState& s) {
        EXPECT_FALSE(s.frames.empty()) << s.name;
        for (const std::string& frame : s.frames)
            EXPECT_TRUE(resources.Exists(frame, {".png"})) << frame;
    }
    // The pointer refers into the state's own event list, so it is valid only while the controller
    // lives. Null means no event calls that function.
    const AnimationEvent* EventOf(const AnimatorState& s, const std::string& function) {
        for (const AnimationEvent& e : s.events)
            if (e.function == function)
                return &e;
        return nullptr;
    }
    Resources resources;
    ContentStore store;
};

TEST_F(TowerAnimations, EveryTowerIdlesAndShootsOnceFromBothAttacks) {
    for (const auto& [number, tower] : store.towerDataList) {
        if (tower.IsPlaceholder())
            continue;
        // Adds the tower's name to each failure below, since the messages themselves mostly name
        // just a state or a frame.
        SCOPED_TRACE(tower.name);
        auto c = Controller("Animations/Towers/" + tower.name);
        if (!c)
            continue;
        EXPECT_EQ(c->defaultState, "FrontIdle");
        for (const char* name : {"FrontIdle", "FrontAttack", "BackAttack"}) {
            int i = c->StateIndex(name);
            // This has to be an ASSERT: a missing state has a negative index, which the cast to
            // size_t would turn into a huge one. The attack loop below looks up the same names
            // without checking again.
            ASSERT_GE(i, 0) << name;
            ExpectFramesExist(c->states[size_t(i)]);
        }
        for (const char* attack : {"FrontAttack", "BackAttack"}) {
            const AnimatorState& s = c->states[size_t(c->StateIndex(attack))];
            EXPECT_FALSE(s.loop);
            // The count comes first, so that the shot found below is the only event; a second one
            // could fire the tower twice in an attack.
            ASSERT_EQ(s.events.size(), 1u);
            const AnimationEvent* shot = EventOf(s, "ShootBullet");
            ASSERT_TRUE(shot);
            EXPECT_GT(shot->time, 0);
            // The shot must fall strictly inside the clip, neither on its first moment nor at its
            // end.
            EXPECT_LT(shot->time, s.length);
            bool entered = false, returns = false;
            for (const AnimatorTransition& t : c->transitions) {
                entered |= t.to == attack && t.trigger == attack;
                // The way back has to run on exit time. The clip does not loop, so without this
                // transition the tower would stay in its attack state.
                returns |= t.from == attack && t.to == "FrontIdle" && t.exitTime;
            }
            EXPECT_TRUE(entered && returns) << attack;
        }
    }
}

TEST_F(TowerAnimations, EveryEffectEntersItsBlastOnTheTriggerAndHitsOnce) {
    for (const auto& [number, tower] : store.towerDataList) {
        if (tower.IsPlaceholder())
            continue;
        SCOPED_TRACE(tower.name);
        auto c = Controller("Animations/Effects/Towers/" + tower.name + "Effect");
        if (!c)
            continue;
        int i = c->StateIndex("AttackEffect");
        ASSERT_GE(i, 0);
        const AnimatorState& s = c->states[size_t(i)];
        ExpectFramesExist(s);
        EXPECT_FALSE(s.loop);
        ASSERT_EQ(s.events.size(), 1u);
        ASSERT_TRUE(EventOf(s, "PutDamageWithTowerDamageType"));
        // The effect's end check reads the length of its state: the hit must come before.
        EXPECT_LT(s.events[0].time + 0.01f, s.length);
        bool fromAnywhere = false;
        // "*" stands for a transition from any state, so the trigger works whatever state the
        // effect is in.
        for (const AnimatorTransition& t : c->transitions)
            fromAnywhere |= t.from == "*" && t.to == "AttackEffect" && t.trigger == "PlayEffect";
        EXPECT_TRUE(fromAnywhere);
    }
}

}  // namespace
}  // namespace ks
