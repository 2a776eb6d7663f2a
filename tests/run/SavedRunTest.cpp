/*
 * Plays runs into many states through a test rig, stores them, starts them again from what the
 * files hold and compares the outcome. The early tests check single gains, references and the
 * moments at which a run is written. A table of closing states then says for each state whether
 * the run as it stands, the last save point or no run must come back. The later tests hand the
 * loader sample, damaged or hand-edited data. Resume leaves the continued run in run, or null when
 * the data makes none, so pointers and references into a run have to be fetched again after it.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "combat/Attack.h"
#include "combat/Deaths.h"
#include "model/Consumables.h"
#include "run/RunRig.h"
#include "run/snapshot/MapJson.h"
#include "run/snapshot/RunSnapshot.h"
#include "state/Samples.h"

namespace ninefold {
namespace {

using SavedRun = RunRig;

// The ordered variant of the parser keeps members as they stand in the text, where the plain one
// would sort them by key, so comparing two results checks the order as well: {"b":1,"a":2} gives
// b, then a. Text that is not JSON throws and so fails the test.
std::vector<std::string> MemberNames(const std::string& json) {
    std::vector<std::string> names;
    const auto object = nlohmann::ordered_json::parse(json);
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

// Two checks work together here. The four stats show that derived values are computed again to the
// same result, and the second encoding shows that a resumed run would store exactly what was
// stored before.
TEST_F(SavedRun, ComesBackWithItsReferencesGainsAndFullHealth) {
    ClearNextRoom();
    const auto weapon = std::make_shared<Item>(
        Item::Equipable(catalogue.SpecialItems[0], {}, {{4, EnchantmentTypes::health}}, 2, SpecialItemTypes::Primal));
    weapon->Augmentation = catalogue.FindTalent(TalentNames::agility);
    // Quotes, a backslash and a tab have to be escaped in JSON, and the accented letters take
    // several bytes each, so the name survives only if writing and reading agree on all of them.
    weapon->name = "Épée \"of\" \\ the\tFjörd";
    // A staff with a sword beside it earns the special blessing, which the resumed run owes to the items alone.
    const auto staff = std::ranges::find(catalogue.itemBases, WeaponTypes::Staff, &ItemBase::WeapType);
    run->inventory.EquipItem(std::make_shared<Item>(Item::Equipable(*staff)), false);
    // The flag sends this weapon to the off hand, next to the staff, where the comparison after
    // resuming looks for it.
    run->inventory.EquipItem(weapon, true);
    ASSERT_TRUE(run->hero.effects.IsActive(EffectNames::GandalfBlessing));
    run->inventory.AddItemToInventory(CreatePotion(PotionTypes::fire, 2, 1), 5);
    run->talents.SelectTalent(TalentNames::heavenly_body);
    run->talents.SelectTalent(TalentNames::fireball);
    Player& player = run->combat.player;
    player.BaseMaxHealth.SetBaseValue(100);
    player.AddPermanentGain(player.Strength, 7);
    run->combat.buffs.ApplyBuffOnUnit(nullptr, &player, BuffType::health, {.duration = 3, .value = 50});
    // Filled after the gear, the base value and the health buff are in place, so the recorded
    // health is the maximum with all of them. A resume that set the health before restoring one of
    // them could cut it down.
    player.SetCurrentHealth(player.MaxHealth());
    player.SetCurrentMana(player.MaxMana());
    const std::array before = {player.CurrentHealth(), player.CurrentMana(), player.DamageMax(), player.DodgeChance()};
    const GameSaveData stored = run->saves.TakeSnapshot().Encode();

    SaveAndResume();
    const Player& resumed = run->combat.player;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{resumed.CurrentHealth(), resumed.CurrentMana(), resumed.DamageMax(), resumed.DodgeChance()}),
              before);
    EXPECT_EQ(*run->hero.worn.Offhand(), *weapon);
    EXPECT_EQ(run->saves.TakeSnapshot().Encode(), stored);
    // Continuing a run takes its file away, so the run is not on disk again until something saves
    // it.
    EXPECT_FALSE(files.Exists("run.dat"));
}

// However many charges kills added or casts spent, a continued run's talent starts with its own, and keeps its
// cooldown.
TEST_F(SavedRun, ActiveTalentsKeepTheirCooldownsAndComeBackWithFullCharges) {
    run->talents.SelectTalent(TalentNames::merciless_strike);
    // The pairs are charges left and cooldown: more charges than the talent's own 2, fewer, and
    // none with a cooldown running. They have to come back as (2, 0), (2, 0) and (2, 4).
    for (const auto& [charges, cooldown] : {std::pair{7, 0}, {1, 0}, {0, 4}}) {
        // Looked up anew on each pass, because the pass before replaced the run that owned the
        // talent.
        Talent& talent = run->hero.talents.GetTalentWithName(TalentNames::merciless_strike);
        ASSERT_EQ(talent.Charges, 2);
        talent.ChargesLeft = charges;
        talent.Cooldown = cooldown;
        SaveAndResume();
        const Talent& resumed = run->hero.talents.GetTalentWithName(TalentNames::merciless_strike);
        EXPECT_EQ(std::pair(resumed.ChargesLeft, resumed.Cooldown), std::pair(2, cooldown));
    }
}

TEST_F(SavedRun, KeepsTheGainsOfAShrineAndOfSoulbane) {
    Enter(RoomTypes::Shrine);
    run->shrines.CloseShrinePanel();
    // Swaps the room's shrine for one of a known type, so the gain does not depend on which shrine
    // the room was given. The click that follows opens the room again with the new one.
    run->shrines.LoadShrinesForRooms({Shrine{.Type = ShrineTypes::Abilities}});
    run->rooms.RoomClicked({});
    run->shrines.PrayAtShrine();
    run->shrines.CloseShrinePanel();
    run->hero.worn.MainHand()->baseEnchantments = {{1, EnchantmentTypes::soulbane}};
    Clear(RoomTypes::Elite);
    // Read after both gains, the prayer's and the one from the elite fight won with soulbane on
    // the weapon.
    const float strength = run->combat.player.Strength.Value();

    SaveAndResume();
    EXPECT_FLOAT_EQ(run->combat.player.Strength.Value(), strength);
    // The total alone could also be reached through bonuses on top, so the base value itself must
    // have grown to at least 4.
    EXPECT_GE(run->combat.player.Strength.BaseValue(), 1 + 3);
}

TEST_F(SavedRun, IsWrittenAgainOnceItsRewardIsTaken) {
    Enter(RoomTypes::Elite);
    WinFight();
    // Level-ups and the reward list can lie in front of the item, so both are dealt with until the
    // item's own panel is on top.
    while (!run->panels.IsTop(RunPanels::ItemReward)) {
        run->levelUp.Confirm();
        run->rewards.CloseRewardsScreen();
    }
    // The name is copied now, since the prize is no longer on offer once everything is taken.
    const std::string prize = run->rewards.ShownPrize()->item->name;
    TakeEverything();

    // No save is asked for in this test, so the prize can be in the bag only if taking it wrote
    // the run again.
    Resume();
    EXPECT_TRUE(
        std::ranges::any_of(run->inventory.Slots(), [&](const ItemPtr& item) { return item && item->name == prize; }));
}

TEST_F(SavedRun, IsWrittenAgainOnceItsLevelUpIsChosen) {
    Enter(RoomTypes::Sacrificial);  // gives no reward that could cause the second save
    // Enough experience for a level-up, which then waits behind the won fight.
    run->skills.AddXP(catalogue.levelProgMax);
    WinFight();
    // No other choice is made before TakeEverything, so the first talent on offer is the one
    // expected to be learnt.
    const TalentNames chosen = run->levelUp.Offer()[0]->talentName;
    TakeEverything();

    Resume();
    EXPECT_TRUE(run->hero.talents.Owned(chosen));
}

// Closing a reward is what leads to a second save, and here a fight or a death follows before the
// clock has run.
TEST_F(SavedRun, IsNotWrittenAgainInAFightOrAfterADeath) {
    for (const bool dies : {false, true}) {
        // Both passes begin with a fresh run, because the second one ends in a death and the first
        // inside a fight.
        run = RunScene::Start(game);
        run->rewards.ShowItemReward(Ring());
        run->saves.SaveRun();
        run->rewards.CloseItemRewardScreen();
        if (dies) {
            run->combat.KillPlayer(true);
        } else {
            Enter(RoomTypes::Normal);
        }
        // Lets everything still scheduled happen, so that a write merely put off until later would
        // show up as run.dat.
        run->clock.RunUntilIdle();
        EXPECT_FALSE(files.Exists("run.dat")) << dies;
    }
}

// What a closing window leaves for the next start.
struct Kept {
    Currencies purse;
    float heroLevel = 0;
    // One text per slot in slot order, with an empty text for an empty slot, so an item that moved
    // to another slot counts as a difference.
    std::vector<std::string> bag;
    std::set<std::tuple<int, int, RoomTypes, bool>> rooms;  // where, what, and whether cleared
    int wins = 0;
    // False also stands for a start without a run, in which case everything but the wins stays at
    // its default.
    bool continues = false;

    bool operator==(const Kept&) const = default;

    // Found by the test library when a comparison fails. It prints counts instead of the full bag
    // and map, so two values that differ only in an item's name or a room's place can print alike.
    friend void PrintTo(const Kept& kept, std::ostream* out) {
        *out << "coins " << kept.purse.coins << ", dust " << kept.purse.magicDust << "/" << kept.purse.fieryDust
             << ", level " << kept.heroLevel << ", "
             << std::ranges::count_if(kept.bag, [](const auto& item) { return !item.empty(); }) << " in the bag, "
             << kept.rooms.size() << " rooms ("
             << std::ranges::count(kept.rooms, true, [](const auto& room) { return std::get<3>(room); })
             << " cleared), wins " << kept.wins << (kept.continues ? ", continues" : ", no Continue");
    }
};

// The achievement is searched for by type and its ID is then the index into the progress list, so
// the catalogue must hold an achievement of type RunWin.
int Wins(const PlayerData& progress, const Catalogue& catalogue) {
    return progress.AchievementsProgress
        [std::ranges::find(catalogue.achievements, AchievementTypes::RunWin, &Achievement::Type)->ID];
}

Kept Observe(const RunScene* run, const MainGameController& game) {
    // The wins belong to the player's progress and not to the run, which is why they are filled in
    // even when there is no run.
    Kept kept{.wins = Wins(game, game.catalogue)};
    if (!run) return kept;
    kept.continues = true;
    kept.purse = run->inventory.Purse();
    kept.heroLevel = run->combat.player.Level.Value();
    // An item is noted by name and number of enchantments: a Ring with one enchantment becomes
    // "Ring 1", so an enchantment lost in the file is noticed too.
    for (const ItemPtr& item : run->inventory.Slots())
        kept.bag.push_back(item ? fmt::format("{} {}", item->name, item->Enchantments.size()) : "");
    for (const Room& room : run->map.Map().Rooms())
        kept.rooms.emplace(room.Position.x, room.Position.y, room.Type, room.Cleared);
    return kept;
}

// Where the close keeps the run as it stands, where the last save point's is all there is, and where none is.
enum class Keeps { TheRun, TheSavePoint, NoRun };

// Declared ahead because the two types need each other: ClosingState takes the rig in its function
// pointers, and the rig has ClosingState in its parameter.
class ClosedRun;
// One row of the table. toSavePoint runs before the run is saved and intoState after it, so
// whatever intoState changes is known to the run but not to the save point. Both are plain
// function pointers, so the lambdas given for them cannot capture anything.
struct ClosingState {
    std::string_view name;
    void (*toSavePoint)(ClosedRun&);
    void (*intoState)(ClosedRun&);
    Keeps keeps;

    // Without this the test library would describe a parameter by its raw bytes.
    friend void PrintTo(const ClosingState& state, std::ostream* out) { *out << state.name; }
};

// The parameter interface is mixed in separately because the rig is already a fixture of its own.
// The bool beside the state tells whether the run was continued from its file before it is closed.
class ClosedRun : public RunRig, public testing::WithParamInterface<std::tuple<ClosingState, bool>> {
public:
    // Jumps straight to the last level instead of playing up to it. It can be const because the
    // change is made in the run behind the pointer and not in the rig.
    void BeatFinalBoss() const {
        run->statistics.CurrentLevel = kLastLevel;
        run->levels.Restore(IDNames::Vexmire);
        Clear(RoomTypes::Boss);
    }

    // Acts as the next launch of the game. The second controller shares just the catalogue and the
    // files with the first, so whatever it shows must have passed through the files. The progress
    // is loaded first, and the Load type makes Start continue the stored run; a null result turns
    // into a Kept without Continue.
    Kept StartAgain() {
        MainGameController again{catalogue, files};
        again.LoadData();
        again.gameType = GameTypes::Load;
        const auto continued = RunScene::Start(again);
        return Observe(continued.get(), again);
    }
};

// Stands in the table where a state needs no step of its own, so the test can call both functions
// without asking whether they are set.
void Nothing(ClosedRun& /*rig*/) {}

// The coins come after the save point and so tell the two outcomes apart: a close that keeps the
// run has 7 more than one that falls back to the save point.
void Sell(ClosedRun& rig) {
    rig.Give(ResourceTypes::Coins, 7);  // as if something had been sold since
}

// Brings an enchanted ring to the forge and takes the mode's action on it.
void ForgeARing(ClosedRun& rig, ForgeModes mode) {
    // The bag has to be empty before this, since the ring is looked up in slot 0 below.
    rig.run->inventory.AddItemToInventory(ClosedRun::Ring({{1, EnchantmentTypes::health}}));
    rig.Enter(RoomTypes::Forge);
    rig.run->forge.ModeClicked(mode);
    const auto& items = rig.run->forge.Choice().Items();
    // The forge numbers its own list of items, so the ring's position there is worked out by
    // searching for the bag's item and may differ from its bag slot.
    rig.run->forge.SlotClicked(
        static_cast<int>(std::ranges::find(items, rig.run->inventory.Slots()[0]) - items.begin()));
    rig.run->forge.ActionButtonClicked();
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. Rows that expect TheRun change the run after the save point; otherwise a close that
// stored nothing would pass as well.
const ClosingState kClosingStates[] = {
    {"OnTheMap", Nothing, Sell, Keeps::TheRun},
    {"BagWithAnItemsInfo", Nothing,
     [](ClosedRun& rig) {
         Sell(rig);
         rig.run->inventory.AddItemToInventory(ClosedRun::Ring());
         rig.run->itemPanel.ShowItem(rig.run->inventory.Slots()[0], ItemModes::Inventory);
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::Item));
     },
     Keeps::TheRun},
    {"Menu", Nothing,
     [](ClosedRun& rig) {
         Sell(rig);
         rig.run->ui.ShowMenuPanel();
         // A failed assertion leaves just this lambda, not the test, which is why the caller
         // checks for fatal failures afterwards.
         ASSERT_TRUE(rig.run->ui.CanSaveAndExit());
     },
     Keeps::TheRun},
    {"Shop", Nothing,
     [](ClosedRun& rig) {
         Sell(rig);
         rig.Enter(RoomTypes::Shop);
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::Shop));
     },
     Keeps::TheRun},
    {"ChestOnOffer", Nothing, [](ClosedRun& rig) { rig.Enter(RoomTypes::Chest); }, Keeps::TheSavePoint},
    {"GiftOnOffer", Nothing,
     [](ClosedRun& rig) {
         // A gift may be a talent or a talisman instead, which it gives at once.
         const auto itemOnOffer = [&] { return rig.run->rewards.ShownPrize() && rig.run->rewards.ShownPrize()->item; };
         // Tries up to 20 gift rooms until one offers an item. Gifts taken on the way came after
         // the save point, so they must be gone after the next start.
         for (int gift = 0; gift < 20 && !itemOnOffer(); ++gift) {
             rig.TakeEverything();
             rig.Enter(RoomTypes::Gift);
         }
         ASSERT_TRUE(itemOnOffer());
     },
     Keeps::TheSavePoint},
    {"PrimalItemOnOffer", Nothing, [](ClosedRun& rig) { rig.Enter(RoomTypes::Primal); }, Keeps::TheSavePoint},
    {"WheelPaid", Nothing,
     [](ClosedRun& rig) {
         rig.Enter(RoomTypes::Roulette);
         rig.run->roulette.GoToWheel();
         // The price is paid but the wheel has not been spun, so storing the run at this moment
         // would keep the cost without its prize.
         ASSERT_EQ(rig.run->roulette.Step(), RouletteWheel::Steps::Paid);
     },
     Keeps::TheSavePoint},
    {"WheelMidSpin", Nothing,
     [](ClosedRun& rig) {
         rig.Enter(RoomTypes::Roulette);
         rig.run->roulette.GoToWheel();
         rig.run->roulette.SpinTheWheel();
         // A short step of the clock leaves the wheel turning, with the outcome not yet handed
         // over.
         rig.run->clock.Advance(100ms);
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::Roulette));
     },
     Keeps::TheSavePoint},
    {"ExchangedItemOnOffer", Nothing,
     [](ClosedRun& rig) {
         rig.run->inventory.AddItemToInventory(ClosedRun::Ring());
         rig.Enter(RoomTypes::Exchange);
         rig.run->exchange.ActionButtonClicked();
         rig.run->exchange.ExchangeItem();
         // The ring has been given away and the new item is still waiting to be taken, so the run
         // as it stands would have neither.
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::ItemReward));
     },
     Keeps::TheSavePoint},
    {"ForgeExtractionPaid", Nothing,
     [](ClosedRun& rig) {
         ForgeARing(rig, ForgeModes::Extract);
         // Extraction stops halfway to ask for an enchantment, unlike reforging, which is finished
         // when its panel opens.
         ASSERT_EQ(rig.run->forge.Step(), Forge::Steps::ChoosingEnchantment);
     },
     Keeps::TheSavePoint},
    {"ReforgedItemShown", Nothing,
     [](ClosedRun& rig) {
         ForgeARing(rig, ForgeModes::Reforge);
         // The same panel as for an exchanged item, but here it merely shows what the bag already
         // holds. The panel on top therefore does not decide by itself whether the run can be
         // kept.
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::ItemReward));
     },
     Keeps::TheRun},
    {"TalismanShown", Nothing,
     [](ClosedRun& rig) {
         Sell(rig);
         rig.run->rewards.CreateTalismanFromRoom();
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::ItemReward));
     },
     Keeps::TheRun},
    {"LevelUpOnOffer", Nothing,
     [](ClosedRun& rig) {
         rig.run->skills.AddXP(rig.catalogue.levelProgMax);
         // The level-up has been earned but not chosen, and the save point from before the
         // experience is what must return.
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::LevelUp));
     },
     Keeps::TheSavePoint},
    {"PanelBeforeTheSacrificialPath", [](ClosedRun& rig) { rig.BeatFinalBoss(); },
     [](ClosedRun& rig) {
         Sell(rig);
         rig.run->road.NewLevelButtonClicked();
         ASSERT_TRUE(rig.run->panels.IsTop(RunPanels::PreSacrificial));
     },
     Keeps::TheRun},
    {"SacrificialPath",
     [](ClosedRun& rig) {
         // Here the save point itself lies on the sacrificial path. The same sale that is kept on
         // the ordinary map is lost there, because the run falls back to the save point.
         rig.BeatFinalBoss();
         rig.run->road.NewLevelButtonClicked();
         rig.run->road.EnterSacrificialPath();
         rig.ClearNextRoom();
     },
     Sell, Keeps::TheSavePoint},
    {"InAFight", Nothing, [](ClosedRun& rig) { rig.Enter(RoomTypes::Normal); }, Keeps::NoRun},
    {"AfterTheDeath", Nothing,
     [](ClosedRun& rig) {
         rig.run->combat.KillPlayer(true);
         // Lets everything that follows the death finish, so that the close meets a run that is
         // really over.
         rig.run->clock.RunUntilIdle();
     },
     Keeps::NoRun},
};

// The close saves where "Save and exit" could with nothing lost, and only there; after Continue has taken the file,
// what it held is put back wherever else a save point's file would still stand.
TEST_P(ClosedRun, KeepsWhatSaveAndExitWouldOrWhatTheLastSavePointStored) {
    const auto& [state, continued] = GetParam();
    // Gives the run the means to pay for what the states buy, well before the save point, so that
    // these sums belong to both outcomes.
    Give(ResourceTypes::Coins, 1000);
    Give(ResourceTypes::FieryDust, 50);
    state.toSavePoint(*this);
    // Progress and run are stored separately, and the wins compared below come from the progress.
    game.SaveData();
    run->saves.SaveRun();
    if (continued) Resume();
    // Taken after a possible Resume, because run then points to another object than before.
    Kept expected = Observe(run.get(), game);

    // Stops the test when a state was not reached, as the comparison would otherwise be made for
    // some other state.
    ASSERT_NO_FATAL_FAILURE(state.intoState(*this));
    if (state.keeps == Keeps::TheRun) expected = Observe(run.get(), game);
    // A win counted since is stored by its own achievement.
    if (state.keeps != Keeps::TheRun) expected.wins = Wins(*game.saves.LoadProgress(), catalogue);
    // The wins were read from the stored progress just before, so this replaces everything else
    // and carries them over.
    if (state.keeps == Keeps::NoRun) expected = Kept{.wins = expected.wins};
    run->saves.SaveBeforeClosing();
    EXPECT_EQ(StartAgain(), expected);

    run->ui.ShowMenuPanel();  // where the menu opens, its button asks the same
    // The menu does not open on top in every state, so the button is asked only where the player
    // could see it.
    if (run->panels.IsTop(RunPanels::Menu)) {
        EXPECT_EQ(run->ui.CanSaveAndExit(), state.keeps == Keeps::TheRun);
    }
}

// Combines the 18 states with both values of the flag into 36 tests, named for instance Shop and
// ShopAfterContinue.
INSTANTIATE_TEST_SUITE_P(States, ClosedRun, testing::Combine(testing::ValuesIn(kClosingStates), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AfterContinue" : "");
                         });

// The fifth boss's win is counted, and its achievement saved, once the next-level button is used. A close before
// the sacrificial path keeps the run there, so that the win is not offered again.
class ClosedBeforeThePath : public ClosedRun {};

TEST_P(ClosedBeforeThePath, LeavesTheFifthLevelWonOnce) {
    BeatFinalBoss();
    game.SaveData();
    run->saves.SaveRun();
    if (std::get<1>(GetParam())) Resume();
    run->road.NewLevelButtonClicked();
    // The win counts as soon as the button is used, before the path is entered, and the close
    // falls between the two.
    ASSERT_EQ(Wins(game, catalogue), 1);
    run->saves.SaveBeforeClosing();

    MainGameController again{catalogue, files};
    again.LoadData();
    again.gameType = GameTypes::Load;
    const auto continued = RunScene::Start(again);
    ASSERT_TRUE(continued);
    // The continued run stands before the same button again. Using it must open the panel without
    // counting a second win.
    continued->road.NewLevelButtonClicked();
    EXPECT_EQ(Wins(again, catalogue), 1);
    ASSERT_TRUE(continued->panels.IsTop(RunPanels::PreSacrificial));
    continued->road.EnterSacrificialPath();
    EXPECT_GT(continued->map.Map().GetNumberOfRooms(RoomTypes::Sacrificial), 0);
}

// The state in the parameter is a filler that the fixture's type asks for; just the flag is used,
// both by the test and for its name.
INSTANTIATE_TEST_SUITE_P(States, ClosedBeforeThePath,
                         testing::Combine(testing::Values(ClosingState{"", Nothing, Nothing, Keeps::TheRun}),
                                          testing::Bool()),
                         [](const auto& info) { return std::get<1>(info.param) ? "AfterContinue" : "AtTheSavePoint"; });

TEST_F(SavedRun, AFailedWriteOfEitherFileKeepsThePlayerInTheRun) {
    run->ui.ShowMenuPanel();
    files.failRenames = true;
    for (const char* name : {"player.dat", "run.dat"}) {
        // Assigning replaces all files, so a pass has just one unreadable file and shows that
        // either of them is enough to hold the player back.
        files.contents = {{name, "neither readable nor movable, so never overwritten"}};
        // Both loads are made so that the broken file is met, whichever it is. With renames
        // failing it cannot be moved out of the way, and writing over it would destroy it.
        game.saves.LoadProgress();
        game.saves.LoadRun();
        run->ui.SaveEndExitClicked();
        EXPECT_FALSE(run->ui.WantsTown()) << name;
    }
    EXPECT_NE(game.messages.Current(), nullptr);

    // Once files can be moved again, the same click goes through, so the earlier failures have
    // left nothing that blocks leaving.
    files.failRenames = false;
    run->ui.SaveEndExitClicked();
    EXPECT_TRUE(run->ui.WantsTown());
}

TEST_F(SavedRun, OfAnotherWriterLoadsAndOurTextsHaveItsMembersInOrder) {
    files.contents["run.dat"] = ReadSample("run-midway.dat");
    // Read before Resume, which takes the file away, so that the sample's own texts can still be
    // compared at the end.
    const GameSaveData theirs = *game.saves.LoadRun();
    Resume();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->inventory.Purse().coins, 345);
    EXPECT_EQ(run->combat.player.CurrentHealth(), 131);
    EXPECT_EQ(run->healingPotion.Cooldown(), 2);
    EXPECT_EQ(run->hero.worn.MainHand()->OnPlayerSprite, "") << "its reference means nothing here";

    const GameSaveData ours = run->saves.TakeSnapshot().Encode();
    // Names and their order are compared here and not the values, as the resumed run is free to
    // write other values. The effects and buffs further down have to match completely.
    EXPECT_EQ(MemberNames(ours.ItemMainHandJson), MemberNames(theirs.ItemMainHandJson));
    EXPECT_EQ(MemberNames(ours.SavedPlayerDataJson), MemberNames(theirs.SavedPlayerDataJson));
    EXPECT_EQ(MemberNames(ours.roomsJson.cells[4]), MemberNames(theirs.roomsJson.cells[4]));
    EXPECT_EQ(MemberNames(ours.shrinesJson.at(0)), MemberNames(theirs.shrinesJson.at(0)));
    EXPECT_EQ(MemberNames(ours.UnlockedTalentsJson.at(0)), MemberNames(theirs.UnlockedTalentsJson.at(0)));
    EXPECT_EQ(ours.UnlockedEffectsJson, theirs.UnlockedEffectsJson);
    EXPECT_EQ(ours.BuffsJson, theirs.BuffsJson);
}

void PutBuffsThatTalentsEnd(RunScene& run) {
    using enum BuffType;
    // Type and duration together tell which talent a buff belongs to: ability_power appears once
    // with the lasting duration and once with the long one, and the two end by different rules.
    for (const auto& [type, duration] : {std::pair{damage, kLastingBuff},
                                         {ability_power, kLastingBuff},
                                         {mana_regen, kLastingBuff},
                                         {cooldown_reduction, kLastingBuff},
                                         {ability_power, kLongBuff},
                                         {combo, kLongBuff},
                                         {fire_trap, 5}}) {
        // The unique source keeps the two ability_power buffs apart, so that all seven stand side
        // by side before the save.
        run.combat.buffs.ApplyBuffOnUnit(nullptr, &run.combat.player, type,
                                         {.duration = duration, .source = Source::Unique(), .value = 1});
    }
    // Low enough that healing to the maximum later crosses the threshold of the low-health
    // talents.
    run.combat.player.SetCurrentHealth(1);
}

TEST_F(SavedRun, BuffsStillEndByTheirTalentsRules) {
    using enum BuffType;
    for (const TalentNames talent : {TalentNames::berserker, TalentNames::damaged_vessel, TalentNames::last_breath,
                                     TalentNames::chain_reaction, TalentNames::combo_master, TalentNames::fire_trap})
        run->talents.SelectTalent(talent);
    PutBuffsThatTalentsEnd(*run);

    SaveAndResume();
    CombatController& combat = run->combat;
    ASSERT_EQ(combat.player.buffs.size(), 7U);
    combat.HealUnit(combat.player, combat.player.MaxHealth());
    // Of the seven buffs the four lasting ones go, which leaves the long ability_power, the combo
    // and the fire trap.
    EXPECT_EQ(combat.player.buffs.size(), 3U) << "the low-health buffs are given up";
    // The hit must be critical while the combo buff is there, and the buff must be gone after it.
    EXPECT_TRUE(RollAttack(combat, combat.player, 1, DamageAttributes::Physical).Critical);
    EXPECT_FALSE(combat.player.HasBuff(combo));
    EXPECT_TRUE(combat.state.chainReactionActive);
    // Searches by the talent and not by the type, so it succeeds only if loading has tied the buff
    // to the resumed run's own talent.
    EXPECT_TRUE(combat.player.FindBuff(run->hero.talents.GetTalentWithName(TalentNames::fire_trap)));
}

TEST_F(SavedRun, BuffsOfTalentsNotOwnedAreNoLongerTheirs) {
    using enum BuffType;
    run->talents.SelectTalent(TalentNames::berserker);
    PutBuffsThatTalentsEnd(*run);

    SaveAndResume();
    CombatController& combat = run->combat;
    // Seven buffs went in; the two ability_power ones are no longer told apart and become one,
    // which makes six.
    ASSERT_EQ(combat.player.buffs.size(), 6U) << "with no source, the second ability power takes the first one's place";
    combat.HealUnit(combat.player, combat.player.MaxHealth());
    EXPECT_EQ(combat.player.buffs.size(), 5U) << "only the berserker's rage is given up";
    EXPECT_FALSE(combat.state.chainReactionActive);
    EXPECT_FALSE(combat.state.comboActive);
    // The buff itself is still there, as the next check shows, but it is not tied to a talent that
    // the hero does not own.
    EXPECT_FALSE(combat.player.FindBuff(run->hero.talents.GetTalentWithName(TalentNames::fire_trap)));
    EXPECT_TRUE(combat.player.HasBuff(fire_trap));
}

TEST_F(SavedRun, ThatMakesNoRunIsSetAside) {
    const GameSaveData sound = run->saves.TakeSnapshot().Encode();
    // In turn: armor text in the main hand's place, a level far out of range, a map of one cell
    // holding an empty object, and player text with its last character cut off.
    const std::vector<void (*)(GameSaveData&)> damages = {
        [](GameSaveData& data) { data.ItemMainHandJson = data.ItemArmorJson; },
        [](GameSaveData& data) { data.CurrentLevel = 99; },
        [](GameSaveData& data) {
            data.roomsJson = {1, 1, {"{}"}};
        },
        [](GameSaveData& data) { data.SavedPlayerDataJson.pop_back(); },
    };
    for (const auto damage : damages) {
        // A fresh copy for each damage, so that a pass fails for its own reason and not for one
        // left by the pass before.
        GameSaveData data = sound;
        damage(data);
        // Emptied first so that the count at the end is meaningful: run.dat is gone, yet one file
        // remains, so the data was moved to another name and not deleted.
        files.contents.clear();
        game.saves.SaveRun(data);
        Resume();
        EXPECT_EQ(run, nullptr);
        EXPECT_FALSE(files.Exists("run.dat"));
        EXPECT_EQ(files.contents.size(), 1U);
    }
}

TEST_F(SavedRun, WithEmptyWornTextsGoesOnWithTheSlotsEmptyAndNoAttacks) {
    GameSaveData data = run->saves.TakeSnapshot().Encode();
    data.ItemMainHandJson = data.ItemArmorJson = "";
    game.saves.SaveRun(data);
    Resume();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->hero.worn.MainHand(), nullptr);
    EXPECT_EQ(run->hero.worn.Armor(), nullptr);

    Enter(RoomTypes::Normal);
    CombatController& combat = run->combat;
    EXPECT_FALSE(combat.CanAttack());
    EXPECT_FALSE(
        combat.CanTalentBeUsedWithCurrentWeapon(run->hero.talents.GetTalentWithName(TalentNames::double_arrow)));
    // Nothing is checked about the panel. The point is that describing a hero without weapon and
    // armor gets through at all.
    run->unitDescription.ShowUnitInfoPanel(combat.player);
    run->panels.Close(RunPanels::UnitDescription);
    // The enemies are killed directly, since a hero without a weapon cannot attack them.
    for (Enemy* enemy : combat.GetEnemies()) KillUnit(combat, *enemy);
    run->clock.RunUntilIdle();
    EXPECT_FALSE(combat.InCombat);

    TakeEverything();
    // Shows that the emptied slot is still usable: with a weapon in it the next fight allows
    // attacks again.
    run->inventory.EquipItem(std::make_shared<Item>(Item::Equipable(catalogue.itemBases[0])), false);
    Enter(RoomTypes::Normal);
    EXPECT_TRUE(combat.CanAttack());
}

TEST_F(SavedRun, AnEmptyShrineTextIsARoomWithoutAShrine) {
    // Two shrine rooms stand side by side, and the two shrine texts below belong to them in the
    // same order.
    LevelMap map;
    map.Place({.Type = RoomTypes::Shrine, .Visible = true, .Position = {0, 0}});
    map.Place({.Type = RoomTypes::Shrine, .Visible = true, .Position = {1, 0}});
    run->map.LoadMap(map);
    GameSaveData data = run->saves.TakeSnapshot().Encode();
    // The last shrine of the catalogue is used, so that a loader falling back to the first one
    // would be caught in either room.
    data.shrinesJson = {"", ShrineToJson(catalogue.BaseShrines.back())};
    game.saves.SaveRun(data);
    Resume();

    ASSERT_NE(run, nullptr);
    const auto& shrines = run->shrines.CurrentLevelShrines();
    // The room without a shrine keeps an empty place in the list; dropping it would hand the
    // second room's shrine to the first.
    ASSERT_EQ(shrines.size(), 2U);
    EXPECT_FALSE(shrines[0]) << "not the first of the catalogue";
    run->rooms.RoomClicked({0, 0});
    EXPECT_TRUE(run->panels.Empty());
    run->rooms.RoomClicked({1, 0});
    EXPECT_TRUE(run->panels.IsTop(RunPanels::Shrine));
    EXPECT_EQ(run->shrines.CurrentShrine().Name, catalogue.BaseShrines.back().Name);
    // The empty place is also written back as it was read, so saving again does not shift or
    // invent a shrine.
    EXPECT_EQ(run->saves.TakeSnapshot().Encode().shrinesJson, data.shrinesJson);
}

TEST(SavedPlayer, StatsThatAreNotFiniteAreStoredAsTheNearestNumbers) {
    SavedPlayerData hero;
    hero.stats[0] = INFINITY;
    hero.stats[1] = -INFINITY;
    hero.stats[2] = NAN;
    const std::string json = hero.ToJson();
    // JSON has no notation for infinity or for a value that is not a number, so such words in the
    // text would make it unreadable.
    EXPECT_EQ(json.find("inf"), std::string::npos);
    EXPECT_EQ(json.find("nan"), std::string::npos);
    const auto back = SavedPlayerData::FromJson(json);
    ASSERT_TRUE(back);
    // Numbers far beyond any stat show where the loader's limits lie, without repeating the limits
    // here. Positive and negative infinity have to come back as those same limits, and NaN as 0.
    const auto huge = SavedPlayerData::FromJson(R"({"Strength":1e30,"Dexterity":-1e30,"Intellect":7})").value();
    EXPECT_EQ(back->stats[0], huge.stats[0]);
    EXPECT_EQ(back->stats[1], huge.stats[1]);
    EXPECT_EQ(back->stats[2], 0);
}

TEST_F(SavedRun, ValuesOutOfRangeAreBroughtInAndUnknownNamesSkipped) {
    GameSaveData data = run->saves.TakeSnapshot().Encode();
    // This level is brought down to the last one, whereas a CurrentLevel out of range, tried in an
    // earlier test, makes the whole run unusable.
    data.GCCurrentLevel = 77;
    // An unknown talent, a text that is not JSON, and a known talent with too high a level. The
    // first two are skipped and the third is kept at the highest level, so one slot remains.
    data.UnlockedTalentsJson = {R"({"Name":999})", "[", R"({"Name":30,"Level":9})"};
    data.BuffsJson = {R"({"Type":-4})"};
    data.itemsInSlotsJson[0] =
        R"({"name":"x","ID":1e30,"Tier":44,"Augmentation":{"instanceID":100058},"baseEnchantsTypes":[1,900]})";
    game.saves.SaveRun(data);
    Resume();

    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->statistics.CurrentLevel, kLastLevel);
    ASSERT_EQ(run->talentBar.Slots().size(), 1U);
    EXPECT_EQ(run->talentBar.Slots()[0]->Level, kMaxTalentLevel);
    EXPECT_TRUE(run->combat.player.buffs.empty());
    const Item& item = *run->inventory.Slots()[0];
    EXPECT_EQ(item.Tier, ItemTiers::I);
    EXPECT_EQ(item.Augmentation, nullptr) << "a passive talent's number, but of another kind";
    // The text gives two enchantment types and no levels at all, and the list of levels is still
    // filled up to the same length of 2.
    EXPECT_EQ(item.baseEnchantsLevels.size(), 2U);
}

}  // namespace

}  // namespace ninefold
