/*
 * Plays ten thousand random actions on one hero's items and looks for items copied or lost and for
 * bonuses left behind. Step picks an action and updates held_ by what should happen; CheckItems
 * compares that tally with a fresh count, and CheckStats compares the hero with a twin built from
 * scratch. The tally is updated before the action, because the outcome is foretold from the state
 * before the click.
 */
#include <gmock/gmock.h>

#include <map>

#include "inventory/ItemGeneration.h"
#include "model/Consumables.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

// Handles items at random, in and out of turn, and keeps its own count of what the hero should hold.
class RandomHandlingTest : public HeroRig {
protected:
    // The hero starts with items on, and they must be in the tally before the first step.
    RandomHandlingTest() { held_ = Census(); }

    void Step() {
        const int slot =
            dice_.Percent() < 75 ? dice_.Range(0, kInventorySlots) : SlotId(dice_.Pick(EnumValues<EquipmentSlots>));
        switch (dice_.Range(0, 12)) {
            case 0: return Find();
            case 1: return Forge(inventory.ItemAt(slot));
            case 2: return inventory.SortItems();
            case 3: return Drop();
            case 4: return Use(itemPanel.CanUse(), &ItemPanel::UseButtonClicked);
            case 5: return Use(itemPanel.CanEquipOffhand(), &ItemPanel::OffhandButtonClicked);
            case 6: return itemPanel.CloseItemPanel();
            case 7: return dice_.Percent() < 20 ? enchantMode.CancelEnchantMode() : void();
            default:
                // The click spends the scroll, so the loss is booked while the mode can still name
                // it.
                if (enchantMode.CanEnchant(slot)) Lose(enchantMode.CurrentScroll());
                return itemPanel.SlotClicked(slot);
        }
    }

    void CheckItems() {
        // A fresh count has no entry for what is gone, so a key left at 0 would make the maps
        // differ.
        std::erase_if(held_, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(Census(), held_);
        for (const ItemPtr& item : inventory.Slots()) ASSERT_TRUE(!item || !item->OnPlayer);
    }

    // A second hero, given the same talents, effects and worn items just once, must come out the same.
    void CheckStats() {
        HeroState twinState(catalogue, game.bracelets);
        Player twin(twinState, combat.aliveUnits);
        const RunContext twinRun{game, twinState, twin, combat, panels, statistics};
        Talents twinTalents(twinRun);
        RunEffects twinEffects(twinRun);
        for (const Talent* talent : hero.talents.passiveTalentList) {
            // Talents that come from items are left to the worn items restored below. Copying them
            // here would hide one that the hero should have lost.
            if (!talent->FromItem) twinTalents.RestoreTalent(talent->talentName, talent->Level, 0);
        }
        std::vector<EffectNames> effects;
        for (const RunEffect* effect : hero.effects.ActiveEffects()) effects.push_back(effect->EffectName);
        twinEffects.RestoreEffects(effects);
        // The controller is a temporary, but what it gives the twin stays in twinState and twin.
        // The bag is passed empty because carried items must give no bonus.
        InventoryController(twinRun, twinTalents, twinEffects).Restore(hero.worn, {}, {});

        for (const TalentNames name : EnumValues<TalentNames>) {
            ASSERT_EQ(hero.talents.Owned(name) != nullptr, twinState.talents.Owned(name) != nullptr) << NameOf(name);
        }
        for (const auto stat :
             {&Unit::Strength,         &Unit::Dexterity,     &Unit::Intellect,          &Unit::BaseArmor,
              &Unit::BaseThorns,       &Unit::LifeSteal,     &Unit::BaseMaxHealth,      &Unit::BaseHealthRegen,
              &Unit::BaseHealingPower, &Unit::HealthPerKill, &Unit::BaseMaxMana,        &Unit::BaseManaRegen,
              &Unit::BaseAbilityPower, &Unit::ManaPerKill,   &Unit::BaseCriticalChance, &Unit::BaseCriticalDamage,
              &Unit::BaseDodgeChance,  &Unit::FireDamage,    &Unit::ShadowDamage,       &Unit::PoisonResistBase}) {
            // The hero's floats have been added to and taken from many times, the twin's just
            // once, so tiny differences are allowed.
            ASSERT_NEAR((player.*stat).Value(), (twin.*stat).Value(), 0.01f);
        }
    }

    // Read by the test's last check, which fails if the random steps hardly ever got as far as
    // equipping.
    int equipped_ = 0;

private:
    // Equipment is known by its number; the copies of a scroll are all alike.
    using Key = std::pair<int, int>;

    static Key KeyOf(const Item& item) {
        return item.IsScroll() ? Key(static_cast<int>(item.EnchantType), item.ConsumableLevel) : Key(item.ID, 0);
    }

    std::map<Key, int> Census() const {
        std::map<Key, int> census;
        for (const ItemPtr& item : inventory.Slots()) {
            if (item) census[KeyOf(*item)] += item->Quantity;
        }
        for (const ItemPtr& item : hero.worn) {
            if (item) ++census[KeyOf(*item)];
        }
        return census;
    }

    void Lose(const Item& item) { --held_[KeyOf(item)]; }

    void Find() {
        ItemPtr item = CreateEnchantScroll(dice_);
        if (dice_.Percent() < 70) {
            item = CreateItemOutOfBase(dice_.Pick(catalogue.itemBases), {}, run);
            // A number of its own replaces the one from the base, so two items of the same base
            // are counted apart.
            item->ID = ++lastNumber_;
            if (item->Type == ItemType::MainHand && dice_.Percent() < 70) item->Augmentation = FewAugmentations();
        }
        // An item that finds no room is lost and must not be counted. Asked after the next line,
        // the question would be about a bag already changed.
        if (inventory.HasRoomFor(*item)) ++held_[KeyOf(*item)];
        inventory.AddItemToInventory(item);
    }

    const TalentBase* FewAugmentations() {
        using enum TalentNames;
        // With four talents to draw from, several items often share one, and taking off one of
        // them must not end it.
        return catalogue.FindTalent(dice_.Pick(std::array{holy_path, shield_knowledge, dual_wielding, shadow_cloak}));
    }

    void Forge(const ItemPtr& target) {
        if (!target || target->IsConsumable()) return;
        inventory.ChangeItem(target, [&](Item& item) {
            switch (dice_.Range(0, 3)) {
                case 0: return ReforgeItem(item, run);
                case 1: return item.UpgradeItem(1, game.events);
                default: return item.Enchantments.clear();
            }
        });
    }

    void Drop() {
        if (itemPanel.CanDrop()) Lose(itemPanel.ShownItem());
        itemPanel.DropButtonClicked();
    }

    void Use(bool allowed, void (ItemPanel::*button)()) {
        if (allowed && !itemPanel.ShownItem().IsConsumable()) ++equipped_;
        (itemPanel.*button)();
    }

    Random dice_{7};
    std::map<Key, int> held_;
    int lastNumber_ = 0;
};

TEST_F(RandomHandlingTest, NoItemIsCopiedOrLostAndNoBonusLingers) {
    Learn(TalentNames::dual_daggers, TalentNamed(TalentNames::dual_daggers).PrimaryValues);
    for (int step = 0; step < 10'000; ++step) {
        Step();
        // An ASSERT inside a helper leaves only that helper; this macro is what stops the test at
        // the first bad step.
        ASSERT_NO_FATAL_FAILURE(CheckItems()) << "step " << step;
        if (step % 5 == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckStats()) << "step " << step;
        }
    }
    EXPECT_GT(equipped_, 100);
}

}  // namespace
}  // namespace ninefold
