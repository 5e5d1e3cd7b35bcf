#pragma once
// The small enumerations the game passes between its parts. All are 32-bit signed
// integers, so the values below are also what the save file and the tables hold.

#include <cstdint>

#include "core/SceneIndex.h"

namespace ks {

enum class MouseButton : int32_t { LEFT = 0, RIGHT = 1, MIDDLE = 2, NONE = 3 };

/// The kind of request on the tower panels.
enum class ButtonType : int32_t { Create = 0, Upgrade = 1, Sell = 2, LevelUp = 3, None = 4 };

/// How a tower's bomb sprite is turned while it flies.
enum class BomeRotation : int32_t { TowerDirection = 0, MissileDirection = 1, Animation = 2 };

/// Whether a missile turns to face its target.
enum class MissileRotation : int32_t { None = 0, LookTarget = 1 };

/// Where on an enemy an attack lands.
enum class AttackPoint : int32_t { UnitBottom = 0, UnitCenter = 1 };

/// How a tower's attack travels.
enum class AttackType : int32_t { Direct = 0, Curve = 1, Instant = 2, Near = 3, Special = 4 };

/// One target or an area.
enum class DamageType : int32_t { Single = 0, Splash = 1 };

/// What an attack leaves on an enemy.
enum class DebuffType : int32_t { None = 0, Slow = 1, Stun = 2 };

/// The kind of floating number.
enum class TextType : int32_t { Damage = 0, Income = 1 };

enum class XDir : int32_t { Left = 0, Middle = 1, Right = 2 };
enum class YDir : int32_t { Top = 0, Middle = 1, Bottom = 2 };
enum class ZDir : int32_t { Front = 0, Middle = 1, Back = 2 };

/// Which of a unit's two sprites to use.
enum class UnitType : int32_t { Big = 0, Small = 1 };

/// The player's text language.
enum class LocalType : int32_t { English = 0, Korean = 1, Japanese = 2 };

}  // namespace ks
