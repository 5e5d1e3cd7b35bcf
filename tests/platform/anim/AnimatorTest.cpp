// Animator timing of states, triggers and events at several speeds; the particle burst.

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorLibrary.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TestArt.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ks {
namespace {

// A tower-like animator: idles in a loop, attacks once on a trigger with a shot in the
// middle and a call at its very end, and dies from any state.
const char* TOWER = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true, "frames": ["Sprites/I1", "Sprites/I2"],
     "events": [{"time": 0.5, "function": "Tick"}]},
    {"name": "Attack", "length": 0.6, "loop": false, "frames": ["Sprites/A1", "Sprites/A2", "Sprites/A3"],
     "events": [{"time": 0.3, "function": "Shot"}, {"time": 0.6, "function": "AttackEnd"}]},
    {"name": "Die", "length": 0.5, "loop": false}
  ],
  "transitions": [
    {"from": "Idle", "to": "Attack", "trigger": "Attack"},
    {"from": "Attack", "to": "Idle", "exitTime": 1.0},
    {"from": "*", "to": "Die", "trigger": "Die"}
  ]})";

// Receives the events that the controller names under "function". Each handler counts the call
// first and then passes the name on to onCall, so a test can note the order or act from within an
// event.
class Calls : public Component {
public:
    std::map<std::string, int> count;
    std::function<void(const std::string&)> onCall;
    void Awake() override {
        // The names are string literals, so the pointers captured by the handlers stay valid after
        // the loop.
        for (const char* name : {"Tick", "Shot", "AttackEnd"})
            AddMessage(name, [this, name] {
                ++count[name];
                if (onCall)
                    onCall(name);
            });
    }
};

// Builds a temporary resource folder holding the five sprite files and the controller, laid out
// under the paths that the JSON and SetController use.
class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::TempFolder("anim");
        for (const char* s : {"I1", "I2", "A1", "A2", "A3"})
            test::WriteSolid(root / "Sprites" / (std::string(s) + ".png"), 10, 10, 0xFFFFFFFF);
        test::WriteText(root / "Animations/Tower.json", TOWER);
        h.engine().resources.SetRoot(root.string());
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The renderer and the event receiver are in place before the controller is set, since setting
    // it already shows the first frame. The object owns both components, so the pointers handed
    // out end with it.
    Animator* Make(Calls** calls) {
        GameObject* o = h.engine().CreateObject("tower");
        o->AddComponent<SpriteRenderer>();
        *calls = o->AddComponent<Calls>();
        auto* a = o->AddComponent<Animator>();
        a->SetController("Animations/Tower");
        return a;
    }
    // Advances the animator directly in small steps without running engine frames. The slack of
    // 1e-4 stops rounding in the running sum from adding a step: 1 s at 0.05 has to be 20 steps,
    // not 21.
    static void Run(Animator* a, float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            a->Advance(dt);
    }
    // Gives an empty string when no sprite is set, so that a comparison fails instead of crashing.
    std::string Shown(Animator* a) {
        auto sprite = a->gameObject()->GetComponent<SpriteRenderer>()->sprite;
        return sprite ? sprite->name : std::string();
    }

    std::filesystem::path root;
    HeadlessHarness h;
};

TEST_F(AnimatorFixture, StatesTriggersAndEventsFollowThePlaybackSpeed) {
    // An attack lasts 0.6 s of animator time. At speed 1 it is still running 0.55 s after the
    // trigger, while at speed 2 that is already 1.1 s and the animator is back in Idle.
    struct Case {
        float speed;
        int ticksInOneSecond;
        const char* stateAfterAttack;  // 0.55 s after the trigger
        int shots, ends;               // 1.05 s after the trigger
        const char* finalState;
    } cases[] = {
        {1, 1, "Attack", 1, 1, "Idle"},
        {2, 2, "Idle", 1, 1, "Idle"},
        {0, 0, "Attack", 0, 0, "Attack"},  // paused: the trigger is taken, time stands still
    };
    for (auto& c : cases) {
        Calls* calls = nullptr;
        Animator* a = Make(&calls);
        a->SetSpeed(c.speed);
        EXPECT_TRUE(a->IsCurrentState("Idle"));
        EXPECT_FALSE(a->IsCurrentState("Idle", 1));
        Run(a, 1.0f);
        EXPECT_EQ(calls->count["Tick"], c.ticksInOneSecond) << "speed " << c.speed;
        // The value keeps counting through loops instead of wrapping at 1, so speed 2 gives 2
        // after one second.
        EXPECT_NEAR(a->normalizedTime(), c.speed, 1e-3) << "speed " << c.speed;
        a->SetTrigger("Attack");
        // A trigger is taken up by the next advance, not by SetTrigger itself.
        Run(a, 0.05f);
        EXPECT_TRUE(a->IsCurrentState("Attack")) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(a->length(), 0.6f);
        Run(a, 0.5f);
        EXPECT_EQ(a->currentStateName(), c.stateAfterAttack) << "speed " << c.speed;
        Run(a, 0.5f);
        EXPECT_EQ(calls->count["Shot"], c.shots) << "speed " << c.speed;
        EXPECT_EQ(calls->count["AttackEnd"], c.ends) << "speed " << c.speed;
        EXPECT_EQ(a->currentStateName(), c.finalState) << "speed " << c.speed;
        // Removed at once, because no engine frame runs between the cases to carry out a delayed
        // Destroy.
        h.engine().DestroyImmediate(a->gameObject());
    }
}

TEST_F(AnimatorFixture, FramesShareTheStateLengthAndLoop) {
    Calls* calls = nullptr;
    Animator* a = Make(&calls);
    struct Step {
        float advance;
        // Two frames share a length of 1 s, so I1 covers the first half and I2 the second. The
        // running times are 0.25, 0.75, 1.25, 1.45 and 1.55, and the last three fall at 0.25, 0.45
        // and 0.55 of the second loop.
        const char* frame;
    } steps[] = {{0.25f, "I1"}, {0.5f, "I2"}, {0.5f, "I1"}, {0.2f, "I1"}, {0.1f, "I2"}};
    EXPECT_EQ(Shown(a), "I1");
    for (auto& s : steps) {
        Run(a, s.advance);
        EXPECT_EQ(Shown(a), s.frame) << a->normalizedTime();
    }
    // A one-shot state holds its last frame once over.
    a->Play("Attack");
    // Three frames share 0.6 s, 0.2 s each, so 0.45 s falls in the third and is 0.45 / 0.6 = 0.75
    // of the state.
    Run(a, 0.45f);
    EXPECT_EQ(Shown(a), "A3");
    EXPECT_NEAR(a->normalizedTime(), 0.75f, 1e-3);
}

TEST_F(AnimatorFixture, LongFramesStillCallEveryEventInOrder) {
    Calls* calls = nullptr;
    Animator* a = Make(&calls);
    std::vector<std::string> order;
    calls->onCall = [&](const std::string& n) { order.push_back(n); };
    a->Advance(3.0f);  // a hitch: three loops in one step
    // Tick sits at 0.5 in each loop, and the step passes it at 0.5, 1.5 and 2.5.
    EXPECT_EQ(calls->count["Tick"], 3);
    a->SetTrigger("Attack");
    a->Advance(2.0f);  // the whole attack and back to idle within one step
    EXPECT_TRUE(a->IsCurrentState("Idle"));
    // The attack uses 0.6 s of the second step, with AttackEnd due exactly at its end and still
    // called. The other 1.4 s go to Idle and pass Tick once more.
    std::vector<std::string> expected{"Tick", "Tick", "Tick", "Shot", "AttackEnd", "Tick"};
    EXPECT_EQ(order, expected);
}

TEST_F(AnimatorFixture, PlayRestartsAndAnyStateTriggerInterrupts) {
    Calls* calls = nullptr;
    Animator* a = Make(&calls);
    a->Play("Attack");
    Run(a, 0.2f);
    a->Play("Attack");  // from its start again
    EXPECT_NEAR(a->normalizedTime(), 0, 1e-6);
    Run(a, 0.2f);
    a->SetTrigger("Die");
    Run(a, 0.05f);
    EXPECT_TRUE(a->IsCurrentState("Die"));
    // Without the restart the attack would have run for 0.4 s in all and passed the shot at 0.3.
    EXPECT_EQ(calls->count["Shot"], 0);
    // An event that plays another state is not undone by the rest of the step.
    a->Play("Attack");
    calls->onCall = [&](const std::string& n) {
        if (n == "Shot")
            a->Play("Idle", 0, 0.9f);
    };
    // The shot falls 0.3 s into this step and its handler switches to Idle at 0.9. The 0.1 s left
    // over must not be added, or the time would read 1.0.
    a->Advance(0.4f);
    EXPECT_TRUE(a->IsCurrentState("Idle"));
    EXPECT_NEAR(a->normalizedTime(), 0.9f, 1e-4);
    LogCapture log;
    // An unknown state is logged and leaves the current one playing.
    a->Play("Dance");
    EXPECT_TRUE(log.Contains("no state 'Dance'"));
    EXPECT_TRUE(a->IsCurrentState("Idle"));
}

TEST_F(AnimatorFixture, UpdateRunsOnFrameTimeTimesSpeed) {
    Calls* calls = nullptr;
    Animator* a = Make(&calls);
    a->SetSpeed(2);
    // Runs whole engine frames, so that the component's own update is tested here and not a direct
    // call to Advance.
    h.Advance(1.0);
    EXPECT_NEAR(a->normalizedTime(), 2.0f, 0.05f);
    a->SetSpeed(0);
    h.Advance(1.0);
    EXPECT_NEAR(a->normalizedTime(), 2.0f, 0.05f);
}

TEST_F(AnimatorFixture, AnimatorOnAnInterfaceImageSetsItsSprite) {
    GameObject* canvas = h.engine().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = h.engine().CreateObject("box", canvas);
    auto* img = box->AddComponent<Image>();
    auto* a = box->AddComponent<Animator>();
    a->SetController("Animations/Tower");
    // The sprite is there as soon as the controller is set, without any step. Here it goes to the
    // Image, as the object has no SpriteRenderer.
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->name, "I1");
}

TEST_F(AnimatorFixture, BrokenControllersAreRefusedWithTheReason) {
    // Each text breaks one rule. A state without a "length" is accepted, as the cases after the
    // second rely on it to reach their own error; only an explicit 0 is refused.
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "two states named 'A'"},
        {R"({"states": [{"name": "A", "length": 0}]})", "has no length"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "T"}]})",
         "unknown state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "neither trigger nor exit"},
        {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "no default state 'Z'"},
        {R"({"states": [{"name": "A", "events": [{"time": 1}]}]})", "calls nothing"},
        {R"({"states": []})", "no \"states\" list"},
        {R"({"states": [)", "unexpected end"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorGraph::Parse("X", c.json, error)) << c.json;
        // Looks for a part of the message, so the wording around the reason is free to change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    LogCapture log;
    GameObject* o = h.engine().CreateObject("o");
    auto* a = o->AddComponent<Animator>();
    a->SetController("Animations/Missing");
    // Asking again for the same missing path must not repeat the message, hence the count of 1
    // below.
    a->SetController("Animations/Missing");
    EXPECT_EQ(log.Count("Invalid Animator Path : Animations/Missing"), 1);
    // With no controller loaded, a trigger and a frame must pass without effect, and the state
    // name stays empty.
    a->SetTrigger("Attack");
    h.Step();
    EXPECT_EQ(a->currentStateName(), "");
}

TEST_F(AnimatorFixture, ParticleBurstPlaysOnRealTimeAndFades) {
    GameObject* canvas = h.engine().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = h.engine().CreateObject("touch", canvas);
    auto* p = o->AddComponent<ParticleEmitter>();
    p->SetAnchoredPosition({120, -300});
    EXPECT_FALSE(p->isPlaying());
    h.engine().time.timeScale = 0;  // the game's own pause leaves touch effects running
    p->Play();
    // The whole burst exists as soon as Play returns, before any frame has run.
    EXPECT_EQ(p->particleCount(), size_t(p->burstCount));
    h.Step();
    // Each particle is drawn as one quad and nothing else in this scene draws any, so the two
    // counts must agree.
    size_t quads = 0;
    for (auto& c : RenderSystem::Of(h.engine()).frame().commands())
        if (c.kind == DrawCommand::Kind::Quad)
            ++quads;
    EXPECT_EQ(quads, size_t(p->burstCount));
    // Just past the lifetime, every particle of the burst is gone and the emitter counts as
    // finished, although scaled time has stood still.
    h.Advance(p->lifetime + 0.1);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_FALSE(p->isPlaying());
    // Switches to steady emission for 10 s, so that half a second in it is still going.
    p->ratePerSecond = 100;
    p->duration = 10;
    p->Play();
    h.Advance(0.5);
    EXPECT_TRUE(p->isEmitting());
    // Stop only ends the emission and lets living particles play out; Clear is what removes them.
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_GT(p->particleCount(), 0u);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0u);
}

}  // namespace
}  // namespace ks
