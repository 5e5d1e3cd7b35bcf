/*
 * Pins down the order in which the engine calls components, from creation to shutdown, and what
 * handles and searches give for doomed or inactive objects. In most tests Recorder components
 * write their label and the name of each call into a Journal, and Step() runs one frame whose
 * entries are then compared. Waking happens at once, inside AddComponent or SetActive, while Start
 * waits for a frame. Destroy() only dooms its target; the end steps and the removal come with the
 * next Step().
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
using test::Journal;
using test::Only;
using test::Recorder;
using V = std::vector<std::string>;

TEST(Lifecycle, RunsInOrderFromCreationToDestruction) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* o = h.engine().CreateObject("A");
    o->AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (V{"a.Awake", "a.OnEnable"}));
    h.Step();
    EXPECT_EQ(j, (V{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    j.clear();
    h.engine().Destroy(o);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(o->IsAlive());
    h.Step();
    // A doomed object gets no more frame calls, only its end steps.
    EXPECT_EQ(j, (V{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ObjectMadeInsideUpdateStartsNextFrame) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    auto* parent = h.engine().CreateObject("P")->AddComponent<Recorder>(&j, "p");
    bool made = false;
    parent->onUpdate = [&] {
        // One C is enough: a second one, made in the next frame under the same label, would mix
        // its entries with the first one's.
        if (made)
            return;
        made = true;
        h.engine().CreateObject("C")->AddComponent<Recorder>(&j, "c");
    };
    // C wakes as soon as it is added, in the middle of this frame, but its Start, Update and
    // LateUpdate wait for the next.
    h.Step();
    EXPECT_EQ(Only(j, "c."), (V{"c.Awake", "c.OnEnable"}));
    h.Step();
    EXPECT_EQ(Only(j, "c."), (V{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, ObjectDestroyedInsideUpdateStopsAtOnceAndDiesAtFrameEnd) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    // Made before the victim, so its Update comes first; in the other order the victim would
    // already have had its Update when it was doomed.
    auto* killer = h.engine().CreateObject("K")->AddComponent<Recorder>(&j, "k");
    GameObject* victim = h.engine().CreateObject("V");
    victim->AddComponent<Recorder>(&j, "v");
    h.Step();
    j.clear();
    // The raw pointer is of no use once the object is gone, so the checks after the frame go
    // through this handle.
    Ref<GameObject> handle = victim;
    killer->onUpdate = [&] { h.engine().Destroy(victim); };
    h.Step();
    // The victim comes after the killer in the frame; once doomed it gets no more calls.
    EXPECT_EQ(Only(j, "v."), (V{"v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Lifecycle, ComponentAddedInAwakeIsAwokenAndStarted) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* o = h.engine().CreateObject("A");
    o->SetActive(false);  // so that Awake waits until the hook is set
    auto* second = o->AddComponent<Recorder>(&j, "b");
    // The object gains a component while it is still waking another one; the newcomer must get the
    // full set of calls, each of them once.
    second->onAwake = [&] { o->AddComponent<Recorder>(&j, "c"); };
    o->SetActive(true);
    h.Step();
    EXPECT_EQ(Only(j, "c."), (V{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenActivatedAndChildrenFollow) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* parent = h.engine().CreateObject("P");
    parent->SetActive(false);
    // The child is active in itself and held back only by its parent, which is why the two flags
    // below differ.
    GameObject* child = h.engine().CreateObject("C", parent);
    child->AddComponent<Recorder>(&j, "c");
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    h.Step();
    EXPECT_TRUE(j.empty()) << "nothing runs on an inactive object, not even Awake";
    parent->SetActive(true);
    // Activating the parent wakes the child inside the call, without waiting for a frame.
    EXPECT_EQ(j, (V{"c.Awake", "c.OnEnable"}));
    h.Step();
    parent->SetActive(false);
    // Switching off works at once too, and the frame after it adds nothing.
    EXPECT_EQ(j.back(), "c.OnDisable");
    j.clear();
    h.Step();
    EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButStillAwakes) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* o = h.engine().CreateObject("A");
    auto* r = o->AddComponent<Recorder>(&j, "a");
    // AddComponent has already run Awake and OnEnable by now, so disabling can only hold back what
    // comes with the frame.
    r->SetEnabled(false);
    h.Step();
    EXPECT_EQ(j, (V{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    h.Step();
    // Start was put off, not lost: it runs once, in the first frame after the component is enabled
    // again.
    EXPECT_EQ(Only(j, "a.Start").size(), 1u);
    EXPECT_EQ(j.back(), "a.LateUpdate");
}

TEST(Lifecycle, DestroyingAParentTakesItsChildren) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* p = h.engine().CreateObject("P");
    GameObject* c = h.engine().CreateObject("C", p);
    c->AddComponent<Recorder>(&j, "c");
    Ref<GameObject> child = c;
    h.Step();
    h.engine().Destroy(p);
    h.Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(j.back(), "c.OnDestroy");
    // The parent alone was passed to Destroy(), yet no object is left in the engine.
    EXPECT_EQ(h.engine().ObjectCount(), 0u);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* o = h.engine().CreateObject("A");
    auto* r = o->AddComponent<Recorder>(&j, "a");
    Ref<Recorder> handle = r;
    h.Step();
    h.engine().Destroy(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr) << "a doomed component is no longer found";
    h.Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(o->IsAlive());
    EXPECT_EQ(j.back(), "a.OnDestroy");
}

TEST(Lifecycle, ExceptionEndsOnlyThatCallAndIsLoggedWithNames) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    LogCapture log;
    // Made before "Fine", so in each frame the exception comes before the other object's Update
    // and would stop it if it were let through.
    auto* bad = h.engine().CreateObject("Broken")->AddComponent<Recorder>(&j, "bad");
    h.engine().CreateObject("Fine")->AddComponent<Recorder>(&j, "ok");
    bad->onUpdate = [] { throw std::out_of_range("key 9999 is not in the table"); };
    h.Step();
    h.Step();
    EXPECT_EQ(Only(j, "ok.Update").size(), 2u) << "the frame goes on for everyone else";
    EXPECT_EQ(Only(j, "bad.LateUpdate").size(), 2u) << "the thrower's other calls go on too";
    EXPECT_EQ(
        log.Count("Exception in Update of 'Broken' (test::Recorder): key 9999 is not in the table"),
        2);
    // The hook throws in both frames, and each throw is counted and logged separately.
    EXPECT_EQ(h.engine().exceptionCount(), 2);
}

TEST(Lifecycle, HandleComparesAndCountsAsNoneAfterDestroy) {
    HeadlessHarness h;
    GameObject* o = h.engine().CreateObject("A");
    Ref<GameObject> a = o, b = o;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a);
    // Takes effect inside the call, so the handle is empty without a Step().
    h.engine().DestroyImmediate(o);
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == nullptr);
    // Reaching through an empty handle throws instead of reading a freed object.
    EXPECT_THROW((void)a->name, std::runtime_error);
}

TEST(Lifecycle, FindsObjectsAndComponentsByNameAndPath) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    GameObject* canvas = h.engine().CreateObject("Canvas");
    GameObject* board = h.engine().CreateObject("Board", canvas);
    GameObject* title = h.engine().CreateObject("Title", board);
    title->AddComponent<Recorder>(&j, "t");
    EXPECT_EQ(h.engine().Find("Title"), title);
    // A path given to the engine starts at the root object, while one given to an object starts at
    // its children, so "Canvas" is left out in the next check.
    EXPECT_EQ(h.engine().Find("Canvas/Board/Title"), title);
    EXPECT_EQ(canvas->Find("Board/Title"), title);
    EXPECT_EQ(canvas->Find("Board/Nothing"), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(title->GetComponentInParent<Recorder>(), title->GetComponent<Recorder>());
    // Title stays active in itself, but its parent now hides it from searches; passing true
    // includes such objects again.
    board->SetActive(false);
    EXPECT_EQ(h.engine().Find("Title"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST(Lifecycle, ShutdownQuitsThenDestroysNewestFirst) {
    Journal j;
    {
        // The harness ends with this block, before the journal is compared, so its destructor must
        // add nothing after the explicit Shutdown().
        HeadlessHarness h;
        h.engine().CreateObject("First")->AddComponent<Recorder>(&j, "first");
        h.engine().CreateObject("Second")->AddComponent<Recorder>(&j, "second");
        h.Step();
        j.clear();
        h.engine().Shutdown();
    }
    EXPECT_EQ(j, (V{"second.OnDisable", "second.OnDestroy", "first.OnDisable", "first.OnDestroy"}));
}

}  // namespace ks
