#include "towers/PanelRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Chars.h"

#include "core/GlobalConstant.h"

namespace ks {

// The first column gives pivot x 0 and the last gives 1, so the frame widens rightwards at the
// left edge and leftwards at the right edge.
Vec2 PanelRules::PanelPivot(float column) {
    constexpr float maxColumn = GlobalConstant::NUMBER_OF_HORIZONTAL_TILES - 1;
    return {column / maxColumn, 0.5f};
}

float PanelRules::UpgradePanelWidth(int board) {
    switch (board) {
        case LevelUp:
        case Upgrade1:
            return 260;
        case Upgrade2:
            return 330;
        default:
            return 170;
    }
}

float PanelRules::OpenStep(float size, float target, float powerDeltaTime) {
    // The clamp stops a long frame from overshooting; target must not be below 0.
    return std::clamp(size + OPEN_SPEED * powerDeltaTime, 0.0f, target);
}

PanelRules::UpgradeChoice PanelRules::ChooseUpgradeBoard(
    bool isElite, const std::vector<std::string>& upgradeTo) {
    if (!isElite)
        return {LevelUp, {}};
    if (upgradeTo.size() == 2)
        return {Upgrade2, upgradeTo};
    if (upgradeTo.size() == 1 && upgradeTo[0] != TowerData::NO_UPGRADE)
        return {Upgrade1, upgradeTo};
    return {LastTree, {}};
}

bool PanelRules::IsToolLevelOpen(std::string_view type, int32_t unLockLevel,
                                 const KitchenToolLevels& levels) {
    const int32_t* level = levels.ForType(type);
    // A type with no tool opens only what asks for level 0 or less.
    if (!level)
        return unLockLevel <= 0;
    return *level >= unLockLevel;
}

std::string PanelRules::CutFloatOnePlace(float value) {
    if (!std::isfinite(value))
        return "0";
    // Round on the number as the table writes it (1.25 shows as 1.3), halves away from
    // zero, rather than on its nearest binary value.
    char text[64];
    auto [end, ec] = chars::ToCharsFixed(text, text + sizeof text, value);
    if (ec != std::errc())
        return "0";
    std::string digits(text, end);
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    size_t dot = digits.find('.');
    if (dot == std::string::npos)
        return (negative && digits != "0" ? "-" : "") + digits;
    std::string whole = digits.substr(0, dot);
    std::string fraction = digits.substr(dot + 1);
    int tenth = fraction[0] - '0';
    if (fraction.size() > 1 && fraction[1] >= '5')
        ++tenth;
    if (tenth == 10) {
        tenth = 0;
        // Carry into the whole part, digit by digit.
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0 && whole[static_cast<size_t>(i)] == '9'; --i)
            whole[static_cast<size_t>(i)] = '0';
        if (i < 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[static_cast<size_t>(i)];
    }
    // A value with a fraction keeps its one decimal even when it rounds to .0.
    return (negative ? "-" : "") + whole + "." + static_cast<char>('0' + tenth);
}

PanelRules::AttackIcons PanelRules::AttackTypeIcons(const TowerData& data) {
    AttackIcons icons;
    if (data.slow == 1)
        icons.first = "Slow";
    else if (data.stun == 1)
        icons.first = "Stun";
    // Fills the first free icon: a splash tower that slows shows "Slow" then "Range", while one
    // without slow or stun shows "Range" first.
    if (data.splash == 1)
        (icons.first.empty() ? icons.first : icons.second) = "Range";
    return icons;
}

}  // namespace ks
