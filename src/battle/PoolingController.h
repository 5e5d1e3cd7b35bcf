#pragma once
// The battle's one owner of pooled objects: units, floating bounty numbers and their glyphs,
// souls, post boxes and "+1" texts here, and any further pool a battle part registers
// (the towers keep their towers, missiles and effects in pools of their own made with
// ObjectPool and Pool<T>()). Everything is made once and reused; pools only grow.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "battle/PoolingBase.h"
#include "core/Enumerations.h"
#include "platform/Engine.h"

namespace ks {

class GameScene;
class Unit;
class SpriteText;
class SpriteRenderer;
class UnitSoul;
class MaterialPostBox;
class InstantText;
class DamageNumbers;

class PoolingController : public Component {
public:
    static constexpr const char* DAMAGE_GLYPH_BASE = "Sprites/UI/SpriteNumber/Solid/Red/";
    static constexpr const char* INCOME_GLYPH_BASE = "Sprites/UI/SpriteNumber/Solid/Yellow/";
    static constexpr const char* SOUL_PATH = "Prefabs/Effects/Unit/Soul";
    static constexpr const char* POSTBOX_PATH = "Prefabs/UI/PostBox";
    static constexpr const char* INSTANTTEXT_PATH = "Prefabs/UI/InstantText";

    Ref<GameScene> gameScene;
    Ref<GameObject> textPoolObject, towerPoolObject, unitPoolObject, spriteTextPoolObject,
        missilePoolObject, effectPoolObject, spritePoolObject, soulPoolObject, postBoxPoolObject;

    /// Makes the holders (when the scene has not set them) and the pools.
    void Awake() override;

    Unit* GetUnusingUnit(const std::string& indexNum, GameObject* parent);
    void ReturnUnit(Unit* unit);
    /// A floating number: "C25" in yellow income digits, "25" in red damage digits.
    SpriteText* GetUnusingSpriteText(TextType type, const std::string& inputText,
                                     GameObject* parent);
    void ReturnSpriteText(SpriteText* text);
    /// A hit's damage figure over a unit (one figure per unit and frame).
    void ShowDamage(const Unit* unit, int32_t damage, Vec3 at);
    DamageNumbers* damageNumbers() const { return _damageNumbers.Get(); }
    UnitSoul* GetUnusingUnitSoul(GameObject* parent);
    void ReturnUnitSoul(UnitSoul* soul);
    MaterialPostBox* GetUnusingPostBox(GameObject* parent);
    void ReturnPostBox(MaterialPostBox* postBox);
    InstantText* GetUnusingInstantText(GameObject* parent);
    void ReturnInstantText(InstantText* text);

    void ClearUnitPool();
    void ClearTextPool();
    void ClearSpriteNumberPool();
    void ClearSoulPool();

    /// Another part's pool of T, made on first request, parked under the given holder.
    template <class T>
    ObjectPool<T>& Pool(GameObject* holderObject = nullptr) {
        auto key = std::type_index(typeid(T));
        auto it = _extraPools.find(key);
        if (it == _extraPools.end()) {
            auto pool = std::make_shared<ObjectPool<T>>();
            pool->controller = this;
            pool->holder = holderObject ? holderObject : gameObject();
            it = _extraPools.emplace(key, pool).first;
        }
        return *static_cast<ObjectPool<T>*>(it->second.get());
    }

    const ObjectPool<Unit>& unitPool() const { return _unitPool; }
    const ObjectPool<SpriteText>& spriteTextPool() const { return _spriteTextPool; }
    const std::vector<Ref<SpriteRenderer>>& glyphs() const { return _glyphSet; }
    const ObjectPool<UnitSoul>& soulPool() const { return _soulPool; }

private:
    GameObject* Holder(Ref<GameObject>& slot, const char* name);
    SpriteRenderer* TakeGlyph(const std::string& path, int order);
    Unit* MakeUnit(const std::string& moveType, const std::string& name);

    ObjectPool<Unit> _unitPool;
    ObjectPool<SpriteText> _spriteTextPool;
    Ref<DamageNumbers> _damageNumbers;
    std::vector<Ref<SpriteRenderer>> _glyphSet;
    // Parked glyphs by picture, so a number finds its digits without a search; each list is
    // oldest parked first, and the oldest is taken.
    std::unordered_map<std::string, std::deque<Ref<SpriteRenderer>>> _freeGlyphs;
    ObjectPool<UnitSoul> _soulPool;
    ObjectPool<MaterialPostBox> _postBoxPool;
    ObjectPool<InstantText> _instantTextPool;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _extraPools;
};

}  // namespace ks
