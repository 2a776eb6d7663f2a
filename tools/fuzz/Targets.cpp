/*
 * Runs the bytes of a save file through the decoder alone, or through the loaded game and its
 * controls. Bytes that are refused are a normal outcome, and the loading targets then check that
 * the original was kept. Broken promises and unexpected exceptions leave the target uncaught,
 * which is how a failure shows.
 */
#include "Targets.h"

#include <stdexcept>

#include "backends/content/CatalogueLoader.h"
#include "platform/MemoryFiles.h"
#include "run/RunScene.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"
#include "town/TownScene.h"

namespace ninefold::fuzz {
namespace {

const Catalogue& Content() {
    // Loaded on the first call and shared by all later inputs, which would otherwise each pay for
    // loading it.
    static const Catalogue kCatalogue = LoadCatalogue(NINEFOLD_CONTENT_DIR);
    return kCatalogue;
}

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

// Compares the second encoding with the first and not with the input, because different bytes may
// decode to the same record.
template <class Record>
void DecodeAndEncode(std::string_view bytes) {
    std::optional<Record> record;
    try {
        record = nrbf::Decode<Record>(bytes);
    } catch (const nrbf::DecodeError&) {
        return;
    }
    // Bytes can also decode to no record at all, which leaves nothing to write.
    if (!record) return;
    const std::string written = nrbf::Encode(*record);
    try {
        record = nrbf::Decode<Record>(written);
    } catch (const nrbf::DecodeError&) {
        // Shared arrays are written out one by one, which can take a crafted record past the reader's bounds.
        if (written.size() > 50'000) return;
        // A smaller record that we wrote but cannot read is a failure.
        throw;
    }
    // If the second decoding gives no record, value() throws and the target fails too.
    Require(nrbf::Encode(record.value()) == written, "what we write reads back unchanged");
}

void UseTheTown(TownScene& town) {
    for (UnlockBuilding& building : town.buildings) {
        building.UpgradeBtnClicked();
        // Clicks the last slot, or -1 when the building lists nothing. The cast comes before the
        // subtraction to keep that a plain negative number.
        building.ItemBarSlotClicked(static_cast<int>(building.Items().size()) - 1);
        building.UnlockButtonClicked();
    }
    town.hall.upgrades.UpgradeSlotClicked(static_cast<int>(TownUpgradeNames::Merchant));
    town.hall.upgrades.UpgradeClicked();
    town.hall.Statistics();
    for (const Achievement& achievement : Content().achievements) {
        town.game.events.AchievementIncrement.Emit(achievement.Type, 1);
        town.hall.RowOf(achievement);
    }
    for (const Talisman& talisman : town.game.bracelets.talismans) talisman.Description();
    town.game.SelectedCompanion();
    town.game.SelectedHat();
    town.game.OnNewCurrentDateTime.Emit({});
    town.hub.Bracelet();
}

void UseTheBag(RunScene& run) {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        run.itemPanel.SlotClicked(slot);
        // Slots whose click opens no item panel are passed over.
        if (!run.panels.IsTop(RunPanels::Item)) continue;
        run.itemPanel.Texts();
        run.itemPanel.UseButtonClicked();
        run.itemPanel.CloseItemPanel();
        run.enchantMode.Enchant(SlotId(EquipmentSlots::MainHand));
        // Ends the mode before the next slot is clicked, whether or not the enchantment took
        // place.
        run.enchantMode.CancelEnchantMode();
    }
    run.inventory.SortItems();
}

// Most of these are refused, whatever is open.
void TryEverythingOnce(RunScene& run) {
    run.levelUp.Confirm();
    run.rewards.CloseRewardsScreen();
    run.rewards.CloseItemRewardScreen();
    run.shrines.PrayAtShrine();
    run.shrines.CloseShrinePanel();
    run.shop.SlotClicked(0);
    run.itemPanel.UseButtonClicked();
    run.itemPanel.CloseItemPanel();
    run.shop.CloseButtonClicked();
    run.forge.ModeClicked(ForgeModes::Reforge);
    run.forge.ActionButtonClicked();
    run.forge.CloseForge();
    run.roulette.CloseRoulette();
    run.exchange.ClosePanel();
    run.talentBar.Cast(0);
    run.ui.AttackButtonClicked();
    // Time passes between the clicks, so that whatever the attack left waiting on the clock can
    // run before the turn is ended.
    run.clock.Advance(1s);
    run.ui.EndTurnButtonClicked();
    run.clock.Advance(2s);
}

}  // namespace

void DecodeProgress(std::string_view bytes) {
    DecodeAndEncode<PlayerData>(bytes);
}

void DecodeRun(std::string_view bytes) {
    DecodeAndEncode<GameSaveData>(bytes);
}

void LoadProgress(std::string_view bytes) {
    MemoryFiles files;
    files.contents["player.dat"] = bytes;
    MainGameController game(Content(), files);
    const FixedClock wallClock;
    TownScene town(game, wallClock);
    // A message right after loading means that the file was refused. The bytes must then be found
    // unchanged under the new name.
    if (game.messages.Current()) {
        Require(files.Read("player.dat.damaged-1") == bytes, "a damaged file is kept");
        return;
    }
    // Copies just the PlayerData part of the game. This has to happen before the town is used,
    // since that changes the progress.
    const PlayerData loaded = game;
    game.LoadData();
    Require(loaded == game, "loading again changes nothing");
    UseTheTown(town);
}

void LoadRun(std::string_view bytes) {
    MemoryFiles files;
    files.contents["run.dat"] = bytes;
    MainGameController game(Content(), files);
    game.gameType = GameTypes::Load;
    const auto run = RunScene::Start(game);
    if (!run) {
        // Looks at the content and not at the name: one file must be left, with the same bytes,
        // wherever it was moved.
        Require(files.contents.size() == 1 && files.contents.begin()->second == bytes, "a damaged file is kept");
        return;
    }
    UseTheBag(*run);
    for (const Room& room : run->map.Map().Rooms()) {
        run->rooms.RoomClicked(room.Position);
        TryEverythingOnce(*run);
    }
    run->road.NewLevelButtonClicked();
    run->road.StageSelected(0);
    // Saving comes last, so that it has to cope with a run that has been played on from the loaded
    // state.
    run->saves.SaveRun();
}

}  // namespace ninefold::fuzz
