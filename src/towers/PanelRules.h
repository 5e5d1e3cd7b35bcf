#pragma once
// The rules of the build, upgrade and confirmation panels that do not need a screen:
// where a panel opens, which board an upgrade panel shows, what its buttons cost and
// whether they are locked, and how numbers are written on the boards.

#include <string>
#include <vector>

#include "content/TowerData.h"
#include "platform/Math.h"
#include "towers/TowerBuff.h"

namespace ks {

struct PanelRules {
    /// Frame height of an opening panel, and how fast its width grows (per power second).
    static constexpr float PANEL_HEIGHT = 85;
    static constexpr float OPEN_SPEED = 1500;
    static constexpr float BUILD_PANEL_WIDTH = 410;
    /// A panel opens this far below or above its slot, toward the middle of the screen.
    static constexpr float VERTICAL_OFFSET = 1.543f;

    /// The boards of the upgrade panel, by the number the panel keeps for them.
    enum Board : int {
        LastTree = 4,  // sell only
        Upgrade1 = 1,  // one upgrade branch and sell
        Upgrade2 = 2,  // two upgrade branches and sell
        LevelUp = 3,   // level-up and sell (a tower that is not elite yet)
    };

    /// The frame pivot of a panel at a slot column (0 to 6): the left column opens to the
    /// right, the right column to the left.
    static Vec2 PanelPivot(float column);
    /// The panel's vertical shift from its slot: down when the camera looks from at or
    /// below the slot, up otherwise.
    static float PanelVerticalShift(float cameraY, float slotY) {
        return cameraY <= slotY ? -VERTICAL_OFFSET : VERTICAL_OFFSET;
    }
    /// The open width of an upgrade board.
    static float UpgradePanelWidth(int board);
    /// One frame of the opening animation: the new width, clamped to [0, target].
    static float OpenStep(float size, float target, float powerDeltaTime);

    /// Which board an upgrade panel opens for a tower, and the upgrade targets it offers
    /// (in button order). An elite tower whose list names one real tower offers it as a
    /// single branch.
    struct UpgradeChoice {
        Board board = LastTree;
        std::vector<std::string> branches;
    };
    static UpgradeChoice ChooseUpgradeBoard(bool isElite,
                                            const std::vector<std::string>& upgradeTo);

    /// What a sell button shows: what the sale pays, the record's refund, elite or not.
    static int32_t SellPrice(const TowerData& data) { return data.refund; }

    /// Whether the player's kitchen tool for a tower type has reached an upgrade's unlock
    /// level. A type without a tool opens only upgrades that need no level.
    static bool IsToolLevelOpen(std::string_view type, int32_t unLockLevel,
                                const KitchenToolLevels& levels);

    /// What a panel shows of a tower's hit and attack rate with its kitchen tool's buff, as
    /// the tower in battle gets them.
    static float BuffedPower(float power, const TowerBuff& buff) {
        return power + power * static_cast<float>(buff.addDamage + buff.machineDamage) / 100.0f;
    }
    static float BuffedSpeed(float attackSpeed, const TowerBuff& buff) {
        return attackSpeed * static_cast<float>(buff.addSpeed + 100) / 100.0f;
    }

    /// A board number: one decimal when it has a fraction, none when it is whole.
    static std::string CutFloatOnePlace(float value);

    /// The two attack-kind icon names of a record ("Slow", "Stun", "Range"); an empty name
    /// is a hidden icon. A splash tower without slow or stun shows "Range" first.
    struct AttackIcons {
        std::string first, second;
    };
    static AttackIcons AttackTypeIcons(const TowerData& data);
};

}  // namespace ks
