#include "sim/CampaignPlayer.h"
#include "sim/ToolCommand.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "content/DataController.h"
#include "content/SalePrice.h"
#include "content/StageKey.h"
#include "core/GameSettings.h"
#include "home/HomeScene.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "restaurant/CookPage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/RecipePaper.h"
#include "services/StandInAdvertService.h"
#include "sim/ReferenceBot.h"
#include "startup/scene/StartupScenes.h"
#include "towers/TowerController.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks {

namespace {

constexpr float DT = 1.0f / 60.0f;
// At 60 frames a second the bot decides four times per second of battle.
constexpr int DECISION_FRAMES = 15;
// 216,000 frames, an hour at DT. A battle still open then makes PlayBattle return false, which
// Play reports as a dead end.
constexpr int MAX_BATTLE_FRAMES = 60 * 60 * 60;
constexpr int MAX_ATTEMPTS = 8;
// Played compares the time since _sessionStart with this, and EndSession backdates by the same
// amount.
constexpr double SESSION_SECONDS = 30 * 60;
constexpr double DAY_SECONDS = 24 * 60 * 60;
// 1 January 2027, 08:00 UTC: the first session's morning.
constexpr double START_UNIX = 1798790400.0 + 8 * 3600;
// Positions in the build list given in Open, where Title is 0. Reordering that list means changing
// these two as well.
constexpr int HOME = 1;
constexpr int BATTLE = 2;

const char* const END = "Canvas/EndPanel/Board/";
const char* const UPGRADES = "Canvas/UIRoot/Strip/UpgradePage/";
// Ends without a slash because the counter's index is appended straight to it.
const char* const COUNTERS = "Canvas/UIRoot/Strip/KitchenPage/Counters/Counter";
const char* const COOK_PAGE = "Canvas/Overlay/CookPage/";
// The upgrade page's tables, in the order the policy breaks ties.
const std::array<const char*, 4> TABLES = {"Knife", "Sauce", "Spicy", "Machine"};

int32_t LevelOf(const PlayerData& r, int table) {
    switch (table) {
        case 0:
            return r.knifeLevel;
        case 1:
            return r.sauceLevel;
        case 2:
            return r.spicyLevel;
        default:
            return r.machineLevel;
    }
}

const PlayerData& Record() {
    return PlayerDataController::Instance().playerData;
}

}  // namespace

CampaignPlayer::CampaignPlayer(const CampaignTool::Options& options) : _o(options) {}
CampaignPlayer::~CampaignPlayer() = default;

// Root, seed, clock and store are all set before the first scene is loaded, so the scenes start on
// the campaign's settings and record.
bool CampaignPlayer::Open(std::string& error) {
    std::string root;
    if (!PlayingResources(_o.resourceRoot, root, error))
        return false;
    _h = std::make_unique<HeadlessHarness>(GameSettings(), DT);
    Engine& engine = _h->engine();
    engine.resources.SetRoot(root);
    engine.random.SetSeed(_o.seed);
    // Nobody looks at these frames: the sprite renderers are not turned into draw lists.
    engine.Extension<RenderSystem>().buildWithoutDevice = false;
    engine.clock.SetFixed(START_UNIX);
    // The campaign plays on a record of its own; a save it starts from is only read.
    MemoryStore& store = UseMemoryStore(engine);
    if (!_o.save.empty() && !StartFromSave(store, _o.save, error))
        return false;
    engine.SetBuildList({
        {"Title", "Scenes/Title", BuildTitleScene},
        {"Home", "Scenes/Home", [](Engine& e) { BuildHomeScene(e); }},
        {"Game", "Scenes/Game", [](Engine& e) { BuildTowerBattle(e); }},
        {"Loading", "Scenes/Loading", BuildLoadingScene},
        {"Intro", "Scenes/Intro", BuildIntroScene},
    });
    // Scene 0 is the title. It is left to move on by itself, with 120 engine seconds to reach
    // home.
    engine.LoadScene(0);
    if (!StepUntilScene(HOME, 120)) {
        error = "the title did not lead home";
        return false;
    }
    return true;
}

// The limit is measured in unscaled engine time, so a changed game speed does not stretch it. When
// the scene is already active, just the two closing steps are taken.
bool CampaignPlayer::StepUntilScene(int index, double seconds) {
    Engine& engine = _h->engine();
    const double end = engine.time.unscaledTime + seconds;
    auto active = [&] { return engine.activeScene() ? engine.activeScene()->buildIndex() : -1; };
    while (active() != index) {
        if (engine.time.unscaledTime > end)
            return false;
        _h->Step();
    }
    _h->Step(2);  // its components start
    return true;
}

// True means that the tap was sent, not that the button did anything. Callers that need the effect
// look at the state afterwards, as Upgrade does with the level. A missing or inactive object gives
// false.
bool CampaignPlayer::TapObject(GameObject* o) {
    if (!o || !o->activeInHierarchy())
        return false;
    _h->TapScreen(ScreenBounds(*o->GetComponent<RectTransform>()).Center());
    _h->Step();
    return true;
}

bool CampaignPlayer::Tap(const std::string& path) {
    return TapObject(_h->engine().Find(path));
}

std::string CampaignPlayer::StageKey() const {
    const PlayerData& r = Record();
    return StageKey::Join(r.currentThemeNum.value_or(""), r.currentStageNum.value_or(""));
}

double CampaignPlayer::Hours() const {
    return _elapsed / 3600.0;
}

// Both move by the same amount, so _elapsed stays the distance from START_UNIX. Advancing one
// alone would upset the session times.
void CampaignPlayer::Wait(double seconds) {
    _h->engine().clock.Advance(seconds);
    _elapsed += seconds;
}

// With four sessions a day the slots are 21,600 s apart. If the first session reaches 1,850 s, it
// is past 1,800, so _session becomes 1 and the clock waits 19,750 s. When play has already run
// past the next slot there is no wait, and the new session starts at once.
void CampaignPlayer::Played(double seconds) {
    Wait(seconds);
    if (_elapsed - _sessionStart < SESSION_SECONDS)
        return;
    // The session is over: the phone goes away until the next one.
    ++_session;
    const double next = _session * (DAY_SECONDS / _o.sessionsPerDay);
    if (next > _elapsed)
        Wait(next - _elapsed);
    _sessionStart = _elapsed;
}

// Backdating the start makes the session look full, so Played(0) closes it by the same path as a
// session that ran its time.
void CampaignPlayer::EndSession() {
    _sessionStart = _elapsed - SESSION_SECONDS;
    Played(0);
}

bool CampaignPlayer::CookOn(int counter) {
    HomeScene* home = _h->engine().FindObjectOfType<HomeScene>(true);
    CookPage* page = home ? home->cookPage.Get() : nullptr;
    if (!page || !Tap(COUNTERS + std::to_string(counter) + "/SelectCook"))
        return false;
    _h->Advance(1.5);  // the recipe page slides in
    // The best dish: the dearest one whose materials are in stock, the quicker of equals.
    int best = -1;
    long long bestPrice = -1, bestTime = 0;
    for (size_t i = 0; i < page->recipePaperList.size(); ++i) {
        if (!Tap(std::string(COOK_PAGE) + "Paper" + std::to_string(i) + "/ShowRecipe"))
            continue;
        CookingTable* table = page->cookingTable.Get();
        if (!table || !table->makeButton || !table->makeButton->gameObject()->activeInHierarchy())
            continue;
        const CookData& dish = page->recipePaperList[i]->cookData;
        const long long price = SalePrice(dish).value_or(0);
        const long long time = std::atoll(dish.time.c_str());
        if (price > bestPrice || (price == bestPrice && time < bestTime)) {
            best = static_cast<int>(i);
            bestPrice = price;
            bestTime = time;
        }
    }
    if (best < 0) {
        Tap(std::string(COOK_PAGE) + "Exit");
        _h->Advance(1.5);
        return false;
    }
    Tap(std::string(COOK_PAGE) + "Paper" + std::to_string(best) + "/ShowRecipe");
    Tap(std::string(COOK_PAGE) + "Table/Make");
    _h->Advance(1.5);
    return true;
}

int CampaignPlayer::Kitchen() {
    HomeScene* home = _h->engine().FindObjectOfType<HomeScene>(true);
    KitchenPage* kitchen = home ? home->kitchenPage.Get() : nullptr;
    if (!kitchen)
        return 0;
    Tap("Canvas/UIRoot/Tabs/KitchenTab");
    _h->Advance(1);
    int sold = 0;
    for (size_t i = 0; i < kitchen->counters.size(); ++i) {
        KitchenCounter* c = kitchen->counters[i].Get();
        const std::string at = COUNTERS + std::to_string(i) + "/";
        // Counters are bought with diamonds as soon as they can be.
        if (c && !c->usable && c->lockButton && c->lockButton->interactable) {
            Tap(at + "Lock/Buy");
            Tap("Canvas/Overlay/CounterConfirm/Board/YesButton");  // the kitchen asks first
            _h->Step(2);
        }
        if (!c || !c->usable)
            continue;
        if (c->state == CookingState::End) {
            Tap(at + "Pan");
            _h->Advance(1.6);  // the packing is shown
            Tap("Canvas/Overlay/CompletePanel/Collect");
            _h->Step(5);
            ++sold;
        }
    }
    // The customers take the dishes and pay.
    for (int i = 0; i < 60 * 60 && !kitchen->completeFoodList.empty(); ++i)
        _h->Step();
    _h->Advance(2.5);
    for (size_t i = 0; i < kitchen->counters.size(); ++i) {
        KitchenCounter* c = kitchen->counters[i].Get();
        if (c && c->usable && c->state == CookingState::Ready && !CookOn(static_cast<int>(i)))
            break;
    }
    _cooking = 0;
    for (const Ref<KitchenCounter>& c : kitchen->counters)
        if (c && c->usable && c->state != CookingState::Ready)
            ++_cooking;
    _sold += sold;
    Played(30 + sold * 5);
    return sold;
}

// Gives the advert ten frames to appear. The countdown is followed for at most 3,600 frames, so an
// advert that sticks cannot hold up the campaign.
void CampaignPlayer::WatchAdvert() {
    Engine& engine = _h->engine();
    auto* service = engine.FindExtension<StandInAdvertService>();
    for (int i = 0; i < 10 && !(service && service->showing()); ++i)
        _h->Step();
    if (!service || !service->showing())
        return;  // none was ready: the button did nothing
    // Watched to the end of its countdown, then closed.
    for (int i = 0; service && service->showing() && service->secondsLeft() > 0 && i < 60 * 60; ++i)
        _h->Step();
    Tap("AdvertScreen/Close");
    _h->Step(10);
}

bool CampaignPlayer::PlayBattle(CampaignBattle& out) {
    Engine& engine = _h->engine();
    const double t0 = engine.time.unscaledTime;
    out.stage = StageKey();
    // A new theme opens with its story chapter over the page: it is watched to its end.
    if (auto* home = engine.FindObjectOfType<HomeScene>(true))
        for (int i = 0; i < 60 * 300 && home->UIRoot && !home->UIRoot->activeSelf(); ++i)
            _h->Step();
    if (!Tap("Canvas/UIRoot/Strip/PlayPage/StartButton") || !StepUntilScene(BATTLE, 30))
        return false;
    auto* scene = engine.FindObjectOfType<GameScene>(true);
    auto* controller = engine.FindObjectOfType<TowerController>(true);
    if (!scene || !controller)
        return false;
    // The casual player's slots come from the seed and the battle's number.
    ++_battles;
    std::optional<uint64_t> casual;
    if (_o.casual)
        casual = _o.seed * 1000003ull + static_cast<uint64_t>(_battles);
    ReferenceBot bot(*_h, *scene, *controller, casual);
    auto ended = [&] { return scene->endPanel && scene->endPanel->visible(); };
    const uint64_t startFrame = engine.time.frameCount;
    while (!ended() && static_cast<int>(engine.time.frameCount - startFrame) < MAX_BATTLE_FRAMES) {
        if ((engine.time.frameCount - startFrame) % DECISION_FRAMES == 0)
            bot.Act();
        _h->Step();
    }
    if (!ended())
        return false;
    _h->Advance(1);  // the panel's counts come up
    out.cleared = scene->endPanel->_isClear;
    out.life = static_cast<int>(scene->_playerCurrentHP);
    if (out.cleared) {
        // The advert doubles the materials shown; it is taken when offered and watched out.
        if (_o.adverts && Tap(std::string(END) + "ClearPage/Advert"))
            WatchAdvert();
        Tap(std::string(END) + "ClearPage/Accept");
        _h->Step(5);
        Tap(std::string(END) + "AcceptedPage/Home");
    } else {
        Tap(std::string(END) + "FailPage/Home");
    }
    if (!StepUntilScene(HOME, 30))
        return false;
    Played(engine.time.unscaledTime - t0);
    return true;
}

int CampaignPlayer::Upgrade() {
    int bought = 0;
    Tap("Canvas/UIRoot/Tabs/UpgradeTab");
    _h->Advance(1);  // the strip slides over
    const PlayerData& r = Record();
    auto* button = _h->engine().Find(std::string(UPGRADES) + "Board/UpgradeButton");
    for (int guard = 0; button && guard < 400; ++guard) {
        // The lowest tool first; the first in table order among equals.
        int pick = 0;
        for (int t = 1; t < 4; ++t)
            if (LevelOf(r, t) < LevelOf(r, pick))
                pick = t;
        Tap(std::string(UPGRADES) + "Tables/" + TABLES[pick] + "/Table");
        _h->Step(2);
        auto* b = button->GetComponent<Button>();
        if (!b || !b->interactable)
            break;
        const int before = LevelOf(r, pick);
        TapObject(button);
        _h->Step(2);
        if (LevelOf(r, pick) == before)
            break;
        ++bought;
    }
    Tap("Canvas/UIRoot/Tabs/PlayTab");
    _h->Advance(1);
    Played(bought * 3.0 + 5);
    return bought;
}

// Adds the state of the record to a battle that already has its stage, attempt and outcome. The
// level order, knife, spicy, sauce, machine, is the one the chart's tool series rely on.
void CampaignPlayer::Fill(CampaignBattle& b) const {
    const PlayerData& r = Record();
    b.levels[0] = r.knifeLevel;
    b.levels[1] = r.spicyLevel;
    b.levels[2] = r.sauceLevel;
    b.levels[3] = r.machineLevel;
    b.gold = r.goldCash;
    b.diamonds = r.diamondCash;
    b.materials = 0;
    for (const auto& [kind, count] : r.materialList)
        b.materials += count;
    b.hours = Hours();
}

void CampaignPlayer::Play(CampaignTool::Result& result, void (*line)(const std::string&, void*),
                          void* context) {
    int attempt = 1;
    std::string tried;
    while (true) {
        const std::string key = StageKey();
        if (key != tried) {
            attempt = 1;
            tried = key;
        }
        CampaignBattle b;
        b.attempt = attempt;
        if (!PlayBattle(b)) {
            result.deadEnd = key + " (the battle did not come to an end)";
            break;
        }
        Kitchen();
        // Lost and short of gold: the kitchen works while the game is closed, session after
        // session, until a level is bought (a week at most).
        if (Upgrade() == 0 && !b.cleared)
            for (int s = 0; s < 7 * _o.sessionsPerDay; ++s) {
                // Nothing left to cook: the stage before is won again for its materials.
                const auto played = StageKey::Parse(key);
                const int stage = played ? played->stage : 0;
                if (_cooking == 0 && stage > 1) {
                    Tap("Canvas/UIRoot/Strip/PlayPage/StageBoard/Stage" +
                        std::to_string(stage - 1));
                    _h->Step(5);
                    CampaignBattle replay;
                    replay.attempt = 0;
                    if (PlayBattle(replay)) {
                        Fill(replay);
                        result.battles.push_back(replay);
                        if (line)
                            line(CampaignTool::BattleJson(replay), context);
                    }
                } else {
                    EndSession();
                }
                Kitchen();
                if (Upgrade() > 0)
                    break;
            }
        Fill(b);
        result.battles.push_back(b);
        if (line)
            line(CampaignTool::BattleJson(b), context);
        if (b.cleared) {
            result.lastCleared = b.stage;
            if (b.stage == _o.until) {
                result.reached = true;
                break;
            }
            if (StageKey() == key) {
                result.deadEnd = key + " (cleared, but the next stage did not open)";
                break;
            }
        } else if (++attempt > MAX_ATTEMPTS) {
            result.deadEnd = key + " (lost " + std::to_string(MAX_ATTEMPTS) + " times)";
            break;
        }
    }
    result.hours = Hours();
    const PlayerData& r = Record();
    result.recordOpen =
        StageKey::Join(r.maxClearThemeNum.value_or(""), r.maxClearStageNum.value_or(""));
}

}  // namespace ks
