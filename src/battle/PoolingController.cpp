#include "battle/PoolingController.h"

#include "battle/BattlePrefabs.h"
#include "battle/DamageNumbers.h"
#include "battle/MaterialPostBox.h"
#include "battle/SpriteText.h"
#include "battle/Unit.h"
#include "battle/UnitSoul.h"
#include "content/DataController.h"
#include "core/GlobalConstant.h"

namespace ks {

namespace {
// Text other than these three, an empty one included, gives NONE.
Unit::MOVETYPE MoveTypeOf(const std::string& text) {
    if (text == "Run")
        return Unit::MOVETYPE::RUN;
    if (text == "Roll")
        return Unit::MOVETYPE::ROLL;
    if (text == "Jump")
        return Unit::MOVETYPE::JUMP;
    return Unit::MOVETYPE::NONE;
}

template <class T>
void Bind(ObjectPool<T>& pool, PoolingController* c, GameObject* holder) {
    pool.controller = c;
    pool.holder = holder;
}
}  // namespace

GameObject* PoolingController::Holder(Ref<GameObject>& slot, const char* name) {
    if (!slot)
        slot = engine().CreateObject(name, gameObject());
    return slot.Get();
}

void PoolingController::Awake() {
    RegisterBattleTemplates(engine());
    Holder(textPoolObject, "TextPool");
    Holder(towerPoolObject, "TowerPool");
    Holder(missilePoolObject, "MissilePool");
    Holder(effectPoolObject, "EffectPool");
    Bind(_unitPool, this, Holder(unitPoolObject, "UnitPool"));
    _unitPool.keyOf = [](const Unit& u) { return std::to_string(static_cast<int>(u.moveType)); };
    Bind(_spriteTextPool, this, Holder(spriteTextPoolObject, "SpriteTextPool"));
    if (!_damageNumbers)
        _damageNumbers = gameObject()->AddComponent<DamageNumbers>();
    Holder(spritePoolObject, "SpritePool");
    Bind(_soulPool, this, Holder(soulPoolObject, "SoulPool"));
    Bind(_postBoxPool, this, Holder(postBoxPoolObject, "PostBoxPool"));
    Bind(_instantTextPool, this, textPoolObject.Get());
    _unitPool.Clear();
    _spriteTextPool.Clear();
    ClearSpriteNumberPool();
    _soulPool.Clear();
}

Unit* PoolingController::MakeUnit(const std::string& moveType, const std::string& name) {
    std::string path =
        GlobalConstant::UNIT_PREFABS_BASE + (moveType == "Run" ? "RunUnit" : moveType + "Unit");
    GameObject* o = engine().Instantiate(path, gameObject());
    // A missing template throws here, while the soul and sprite text makers answer with null.
    if (!o)
        throw std::out_of_range("no unit template " + path);
    o->name = name;
    o->transform.localPosition = {0, 0, 0};
    o->transform.localEulerAngles = {0, 0, 0};
    o->transform.localScale = {1, 1, 1};
    return o->GetComponent<Unit>();
}

// An index that is not in unitDataList throws from at(). A reused unit may have served another
// index of the same movement type, so its name is set again. It still stands at the parking place
// in the world, and the caller has to position it.
Unit* PoolingController::GetUnusingUnit(const std::string& indexNum, GameObject* parent) {
    const UnitData& data = DataController::Instance().unitDataList.at(indexNum);
    Unit::MOVETYPE kind = MoveTypeOf(data.moveType);
    Unit* unit = _unitPool.Take(
        parent, std::to_string(static_cast<int>(kind)),
        [&](Unit& u) { return u.state == Unit::UNITSTATE::DEAD && u.moveType == kind; },
        [&] { return MakeUnit(data.moveType, data.name); });
    unit->state = Unit::UNITSTATE::ALIVE;
    unit->gameObject()->name = data.name;
    if (unit->boxCollider)
        unit->boxCollider->SetEnabled(true);
    return unit;
}

void PoolingController::ReturnUnit(Unit* unit) {
    if (!unit)
        return;
    // InitializeUnit runs before the state is set, so DEAD is what remains; GetUnusingUnit accepts
    // no other state.
    unit->InitializeUnit();
    unit->state = Unit::UNITSTATE::DEAD;
    if (unit->boxCollider)
        unit->boxCollider->SetEnabled(false);
    _unitPool.Give(unit);
}

SpriteRenderer* PoolingController::TakeGlyph(const std::string& path, int order) {
    auto free = _freeGlyphs.find(path);
    while (free != _freeGlyphs.end() && !free->second.empty()) {
        SpriteRenderer* g = free->second.front().Get();
        free->second.pop_front();
        if (g && !g->gameObject()->activeSelf()) {
            g->gameObject()->SetActive(true);
            return g;
        }
    }
    GameObject* o = engine().CreateObject(path, spritePoolObject.Get());
    auto* look = o->AddComponent<SpriteRenderer>();
    look->SetSprite(path);
    look->SetSortingLayer("ObjectUI");
    look->sortingOrder = order;
    _glyphSet.push_back(look);
    return look;
}

SpriteText* PoolingController::GetUnusingSpriteText(TextType type, const std::string& inputText,
                                                    GameObject* parent) {
    SpriteText* text = _spriteTextPool.Take(
        parent, [](SpriteText& t) { return !t.used; },
        [&] {
            GameObject* o = engine().Instantiate(GlobalConstant::ETC_SPRITETEXT_PATH, gameObject());
            if (!o)
                return static_cast<SpriteText*>(nullptr);
            o->name = "damage" + std::to_string(_spriteTextPool.size());
            o->transform.localPosition = {0, 0, 0};
            return o->GetComponent<SpriteText>();
        });
    if (!text)
        return nullptr;
    text->used = true;
    text->poolingController = this;
    const std::string base = type == TextType::Income ? INCOME_GLYPH_BASE : DAMAGE_GLYPH_BASE;
    const int order = type == TextType::Income ? 1 : 0;
    std::vector<SpriteRenderer*> glyphs;
    glyphs.reserve(inputText.size());
    // One glyph per character: damage "25" takes the pictures "2" and "5" under the red base.
    for (char c : inputText)
        glyphs.push_back(TakeGlyph(base + c, order));
    text->ChangeText(glyphs);
    return text;
}

void PoolingController::ShowDamage(const Unit* unit, int32_t damage, Vec3 at) {
    if (_damageNumbers)
        _damageNumbers->Show(unit, damage, at);
}

void PoolingController::ReturnSpriteText(SpriteText* text) {
    if (!text)
        return;
    text->used = false;
    // Serves only to reach ParkObject with the sprite holder. Glyphs are parked before the text
    // itself, and being inactive is what lets TakeGlyph accept them again.
    PoolingBase parkGlyph;
    parkGlyph.holder = spritePoolObject;
    for (SpriteRenderer* g : text->ClearSpriteText()) {
        parkGlyph.ParkObject(g->gameObject());
        _freeGlyphs[g->gameObject()->name].push_back(g);
    }
    _spriteTextPool.Give(text);
}

void PoolingController::ClearUnitPool() {
    _unitPool.Clear();
}
void PoolingController::ClearTextPool() {
    _spriteTextPool.Clear();
}
void PoolingController::ClearSoulPool() {
    _soulPool.Clear();
}

void PoolingController::ClearSpriteNumberPool() {
    for (auto& r : _glyphSet)
        if (SpriteRenderer* g = r.Get())
            engine().Destroy(g->gameObject());
    _glyphSet.clear();
    _freeGlyphs.clear();
    if (_damageNumbers)
        _damageNumbers->Clear();
}

UnitSoul* PoolingController::GetUnusingUnitSoul(GameObject* parent) {
    UnitSoul* soul = _soulPool.Take(
        parent, [](UnitSoul& s) { return !s.used; },
        [&] {
            GameObject* o = engine().Instantiate(SOUL_PATH, gameObject());
            if (!o)
                return static_cast<UnitSoul*>(nullptr);
            o->name = "Soul";
            return o->GetComponent<UnitSoul>();
        });
    if (soul)
        soul->used = true;
    return soul;
}

void PoolingController::ReturnUnitSoul(UnitSoul* soul) {
    if (!soul)
        return;
    soul->used = false;
    _soulPool.Give(soul);
}

MaterialPostBox* PoolingController::GetUnusingPostBox(GameObject* parent) {
    MaterialPostBox* box = _postBoxPool.Take(
        parent, [](MaterialPostBox& b) { return !b.used; },
        [&] {
            GameObject* o = engine().Instantiate(POSTBOX_PATH, gameObject());
            // Without a template a bare box is built. It has no scaleTransform, so it flies
            // without swelling.
            if (!o) {
                o = engine().CreateObject("PostBox", gameObject());
                o->AddComponent<MaterialPostBox>();
            }
            o->name = "PostBox";
            auto* b = o->GetComponent<MaterialPostBox>();
            b->poolingController = this;
            return b;
        });
    if (box)
        box->used = true;
    return box;
}

void PoolingController::ReturnPostBox(MaterialPostBox* postBox) {
    if (!postBox)
        return;
    postBox->used = false;
    // Stops a box returned in mid-flight. Its callback stays until SetCallBack replaces it, so
    // each user has to set one.
    postBox->moveStart = false;
    _postBoxPool.Give(postBox);
}

InstantText* PoolingController::GetUnusingInstantText(GameObject* parent) {
    InstantText* text = _instantTextPool.Take(
        parent, [](InstantText& t) { return !t.used; },
        [&] {
            GameObject* o = engine().Instantiate(INSTANTTEXT_PATH, textPoolObject.Get());
            if (!o) {
                o = engine().CreateObject("InstantText", textPoolObject.Get());
                o->AddComponent<InstantText>();
            }
            o->name = "InstantText";
            return o->GetComponent<InstantText>();
        });
    // InitText puts the text at its parent's origin, so SetText with a start widget has to come
    // afterwards.
    if (text) {
        text->used = true;
        // It hands itself back once it has risen.
        text->InitText(this);
    }
    return text;
}

void PoolingController::ReturnInstantText(InstantText* text) {
    if (!text)
        return;
    text->used = false;
    text->transform().SetParent(&textPoolObject->transform, true);
    _instantTextPool.Give(text);
}

}  // namespace ks
