/*
 * Works out stat by stat what swapping one item for another changes, and renders the result as
 * coloured text. Both items are tallied into one list, the new one with plus and the worn one with
 * minus, so equal bonuses cancel out.
 */
#include "inventory/ItemStatsComparer.h"

#include <algorithm>

#include "model/ItemTexts.h"
#include "model/Text.h"

namespace ninefold {
namespace {

constexpr Rgb upColor{0x7fd66b};
constexpr Rgb downColor{0xff7a70};

// Triggered effects, whose amounts say nothing side by side.
bool IsBanned(EnchantmentTypes type) {
    using enum EnchantmentTypes;
    static constexpr std::array bannedTypes = {
        abandoned_hope,    abyss_repeater,  bone_carver, blaze,          assassins_blade, burn_when_damaged,
        cataclysm,         cube_of_secrets, curseeater,  deathtouch,     devastation,     doomblade,
        earthroot,         fireball,        harvester,   hearthstring,   ice_shard,       vorlin,
        messenger_of_dawn, primal,          pyromancer,  ring_of_thorns, shattered_soul,  soulbane,
        starlight,         thorn_of_blood,  torment,     war_glaive,     windtalker};
    return std::ranges::find(bannedTypes, type) != bannedTypes.end();
}

// Adds up by type: Strength 5 on the new item and 3 on the worn one end as 2. A type found only on
// the worn item becomes a negative entry.
void Tally(std::vector<StatDifference>& differences, const Item& item, float sign) {
    for (const auto* list : {&item.Enchantments, &item.baseEnchantments, &item.baseRandomEnchantments}) {
        for (const Enchantment& enchantment : *list) {
            const float amount = sign * item.StatBonus(enchantment);
            const auto entry = std::ranges::find(differences, enchantment.Type, &StatDifference::Type);
            // A banned type from the two base lists opens no entry of its own, but it does add to
            // one that exists. Enchantments therefore has to be the first list.
            if (entry != differences.end()) {
                entry->Amount += amount;
            } else if (list == &item.Enchantments || !IsBanned(enchantment.Type)) {
                differences.push_back({enchantment.Type, amount});
            }
        }
    }
}

}  // namespace

std::vector<StatDifference> CompareItems(const Item& itemToEquip, const Item* itemEquipped) {
    std::vector<StatDifference> differences;
    Tally(differences, itemToEquip, 1);
    if (itemEquipped) Tally(differences, *itemEquipped, -1);
    std::erase_if(differences, [](const StatDifference& difference) { return difference.Amount == 0; });
    // Losses follow the gains, the heaviest last: 5, 2, -1, -4. Ties keep the order of the tally.
    std::ranges::stable_sort(differences, std::greater{}, &StatDifference::Amount);
    return differences;
}

std::string DescribeDifferences(const std::vector<StatDifference>& differences) {
    std::string text;
    for (const auto& [type, amount] : differences) {
        const std::string line = SetStatText(amount, type);
        // A loss has its plus sign removed from the line.
        text += amount > 0 ? Colored(upColor, line) : Colored(downColor, Replaced(line, "+", ""));
    }
    return text;
}

}  // namespace ninefold
