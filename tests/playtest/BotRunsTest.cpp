/*
 * Lets bots play whole runs on the shipped catalogue and checks that these end without failures,
 * repeat exactly and survive being resumed. PlayBatch turns options into careers, Failures lists
 * what went wrong in them, and Summary or BalanceReport condenses them for comparison. The last
 * test turns the view round: it damages fresh runs on purpose to prove that the checks used on the
 * bots do complain.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/runs/Invariants.h"
#include "playtest/runs/Report.h"
#include "playtest/runs/ResumeCheck.h"
#include "run/RunScene.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Checks for failures on the way, so a caller that ignores the returned summary still tests
// something.
nlohmann::ordered_json Play(const BatchOptions& options) {
    const std::vector<Career> careers = PlayBatch(ShippedCatalogue(), options);
    EXPECT_THAT(Failures(careers), IsEmpty());
    return Summary(careers, 0);
}

TEST(BotRuns, EndCleanlyAndAlikeOnAnyThreadsAndAtAnyFrameRate) {
    for (const Policy policy : EnumValues<Policy>) {
        SCOPED_TRACE(NameOf(policy));
        BatchOptions options{.seeds = {1, 10}, .profile = Profile::veteran, .run = {.policy = policy}};
        // The baseline uses the default thread count and frame rate; later summaries must equal it
        // in full.
        const auto alone = Play(options);
        options.threads = 8;
        for (const int framesPerSecond : {0, 7, 144}) {
            options.run.framesPerSecond = framesPerSecond;
            EXPECT_EQ(Play(options), alone) << framesPerSecond;
        }
        options.seeds = {2, 11};
        // Guards against a digest that never changes: other seeds must give another one, or the
        // equalities above would mean little.
        EXPECT_NE(Play(options)["digest"], alone["digest"]);
    }
}

TEST(BotRuns, LoseNothingWhenResumedAfterEveryRoom) {
    for (const Policy policy : EnumValues<Policy>) {
        Play({.seeds = {1, 10},
              .profile = Profile::veteran,
              .run = {.policy = policy, .resumeEveryRoom = true},
              .threads = 4});
    }
}

TEST(BotRuns, ACareerBuysInTheTown) {
    const auto careers = PlayBatch(ShippedCatalogue(), {.seeds = {1, 4}, .careerRuns = 5, .threads = 4});
    EXPECT_THAT(Failures(careers), IsEmpty());
    // A career passes with at least one purchase count above zero; it need not have bought
    // everything.
    for (const Career& career : careers) EXPECT_THAT(career.purchases, testing::Contains(testing::Gt(0)));
}

// A fight counts as reaching exhaustion exactly when the game put the exhaust buff on the hero in it.
TEST(BotRuns, CountTheFightsThatReachExhaustion) {
    const Catalogue& catalogue = ShippedCatalogue();
    // Runs record what they saw by address, so this must point into the same catalogue that
    // PlayBatch is given; a copy of the buff would never be found.
    const BuffBase& exhaust = *std::ranges::find(catalogue.buffBases, BuffType::exhaust, &BuffBase::Type);
    const auto careers = PlayBatch(catalogue, {.seeds = {1, 100}, .run = {.policy = Policy::random}, .threads = 4});
    int exhaustedRuns = 0;
    for (const Career& career : careers) {
        const RunRecord& run = career.runs.front();
        const bool exhausted = std::ranges::any_of(run.fights, &FightRecord::exhausted);
        EXPECT_EQ(exhausted, run.seen.contains(&exhaust)) << career.seed;
        // The limit lies at 38 hero turns: 37 must not count as exhausted, 38 must.
        for (const FightRecord& fight : run.fights) EXPECT_EQ(fight.exhausted, fight.heroTurns >= 38) << career.seed;
        exhaustedRuns += exhausted ? 1 : 0;
    }
    // With no exhausted run in the batch the loop above would pass without having tested the
    // positive case.
    ASSERT_GT(exhaustedRuns, 0);
    const auto caves = BalanceReport(careers, catalogue)["levels"]["Caves"];
    EXPECT_GT(caves["Boss"]["percentReachingFatigue"], 0);
    EXPECT_GT(caves["Boss"]["percentReachingFatigue"], caves["Normal"]["percentReachingFatigue"]);
}

// A run at its very start, with the first item of the catalogue as weapon. The weapon is set
// before the scene is started. Members are declared in order of dependence: game uses files and
// the scene uses game, so the scene is destroyed first.
struct NewRun {
    NewRun() {
        game.StartingWeapon = Item::Equipable(game.catalogue.itemBases.front());
        scene = RunScene::Start(game);
    }

    MemoryFiles files;
    MainGameController game{ShippedCatalogue(), files};
    std::unique_ptr<RunScene> scene;
};

TEST(BotRuns, TheChecksNoticeABrokenRun) {
    // Pairs one act of damage with a part of the complaint it must cause. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const std::pair<void (*)(RunScene&), const char*> kBreakages[] = {
        {[](RunScene& scene) { scene.inventory.AddResource(ResourceTypes::Coins, -1, false); }, "negative"},
        {[](RunScene& scene) { scene.inventory.AddItemToInventory(scene.shop.ItemsInSlots()[0]); }, "two places"},
        {[](RunScene& scene) { scene.combat.player.SetCurrentHealth(0); }, "without health"},
        {[](RunScene& scene) { scene.combat.turns.StartFight(); }, "outside a fight"},
    };
    const NewRun sound;
    for (const auto& [breakIt, complaint] : kBreakages) {
        const NewRun run;
        // Each breakage gets its own fresh run, shown to be in order first, so the complaint can
        // come only from the damage done next.
        EXPECT_EQ(FindViolation(*run.scene), "");
        breakIt(*run.scene);
        EXPECT_THAT(std::string(FindViolation(*run.scene)), HasSubstr(complaint));
    }

    const NewRun run;
    // Two runs started separately must count as equal, or the differences looked for below would
    // prove nothing.
    EXPECT_EQ(FindResumeDifference(*sound.scene, *run.scene), "");
    // The file keeps no special effect, and the items that would bring it back are not worn.
    const NewRun blessed;
    blessed.scene->runEffects.EnableSpecialEffect(EffectNames::GandalfBlessing);
    EXPECT_EQ(FindResumeDifference(*blessed.scene, *run.scene), "");
    run.scene->talents.SelectTalent(TalentNames::heavy_strike);
    EXPECT_THAT(FindResumeDifference(*sound.scene, *run.scene), HasSubstr("rank of"));
    // An empty map leaves the hero without a room to go to.
    run.scene->map.LoadMap({});
    EXPECT_THAT(std::string(FindDeadEnd(*run.scene)), HasSubstr("no way on"));
}

}  // namespace
}  // namespace ninefold
