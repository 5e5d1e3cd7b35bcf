// Window and application events reach the engine: the back key, the mouse, focus, the
// background and termination (where the game saves), and closing the window.

#include <SDL.h>

#include "platform/sdl/SdlTestSupport.h"

namespace ks {
namespace {

// Records the callbacks in the order they arrive, so a test can compare the whole sequence and
// notice one that came twice.
class Lifecycle : public Component {
public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

class SdlEvents : public test::SdlFixture {
protected:
    // Static, like the two helpers below, so the captureless lambdas in the case table can call
    // it.
    static void PushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    static void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlEvents, LifecycleEventsPauseAndEndTheGame) {
    auto* l = h.engine().CreateObject("saver")->AddComponent<Lifecycle>();
    // Creating the window in SetUp() may have queued events of its own; left in, they could show
    // up in the first case.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The cases run in order on one backend and the paused state carries over: losing focus
    // pauses, so MINIMIZED adds nothing, and SDL_QUIT comes when SDL_APP_TERMINATING has already
    // paused the game.
    struct Case {
        std::function<void()> push;
        std::vector<std::string> seen;
        bool keepsRunning;
    } cases[] = {
        {[] { PushWindow(SDL_WINDOWEVENT_FOCUS_LOST); }, {"blur", "pause"}, true},
        {[] { PushWindow(SDL_WINDOWEVENT_MINIMIZED); },
         {},
         true},  // already paused: once is enough
        {[] { PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); }, {"focus", "resume"}, true},
        {[] { Push(SDL_APP_WILLENTERBACKGROUND); }, {"pause"}, true},
        {[] { Push(SDL_APP_DIDENTERFOREGROUND); }, {"resume"}, true},
        {[] { Push(SDL_APP_TERMINATING); }, {"pause"}, false},
        {[] { Push(SDL_QUIT); }, {}, false},
    };
    for (auto& c : cases) {
        l->seen.clear();
        c.push();
        // There is no Step() in between: the callbacks must run inside PumpEvents() itself, whose
        // result says whether the game goes on.
        EXPECT_EQ(backend->PumpEvents(h.engine()), c.keepsRunning);
        EXPECT_EQ(l->seen, c.seen);
    }
}

TEST_F(SdlEvents, EscapeIsTheBackKeyAndKeysKeepTheirNames) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushKey(SDL_KEYDOWN, SDLK_a);
    // Must be true: Escape is a key for the game to handle and doesn't end the run by itself.
    ASSERT_TRUE(backend->PumpEvents(h.engine()));
    h.Step();
    EXPECT_TRUE(h.engine().input.GetKeyDown(Input::BACK_KEY));
    EXPECT_TRUE(h.engine().input.GetKeyDown("Space"));
    EXPECT_TRUE(h.engine().input.GetKeyDown("A"));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    backend->PumpEvents(h.engine());
    h.Step();
    EXPECT_TRUE(h.engine().input.GetKeyUp("Escape"));
}

TEST_F(SdlEvents, MouseButtonIsTheFinger) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The virtual window is 540x960, half the layout.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 135;
    e.button.y = 720;
    SDL_PushEvent(&e);
    backend->PumpEvents(h.engine());
    h.Step();
    EXPECT_TRUE(h.engine().input.GetPointerDown());
    // x is 135 * 2 = 270; y flips to count from the bottom, (960 - 720) * 2 = 480.
    EXPECT_NEAR(h.engine().input.PointerPosition().x, 270, 2);
    EXPECT_NEAR(h.engine().input.PointerPosition().y, 480, 2);
    e.button.button = SDL_BUTTON_RIGHT;  // other buttons are not the finger
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    backend->PumpEvents(h.engine());
    h.Step();
    // The right button's release must leave the left button's press held.
    EXPECT_TRUE(h.engine().input.GetPointer());
}

}  // namespace
}  // namespace ks
