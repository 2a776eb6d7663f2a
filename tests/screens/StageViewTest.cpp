#include "screens/run/stage/StageView.h"

#include <algorithm>

#include "app/Folders.h"
#include "backends/raster/RasterCanvas.h"
#include "driver/GuiDriver.h"
#include "support/Arena.h"

namespace ninefold {
namespace {

struct Stage : ArenaTest {
    static EnemyBase Pictured(int health) {
        EnemyBase base = Dummy(health);
        base.PartTemplates = ShippedCatalogue().enemies.front().PartTemplates;
        return base;
    }

    void Frame(const Input& input, Duration elapsed) {
        clock.Advance(elapsed);
        gui.BeginFrame(input, Seconds(elapsed).count());
        if (const Unit* unit = view.Draw(gui, {0, 0, kCanvasWidth, 800}, {levels.CurrentLevel()})) tapped = unit;
        gui.EndFrame();
    }

    RasterCanvas canvas{ShareFolder() / "assets", 540, 960};
    Gui gui{canvas};
    StageView view{combat};
    GuiDriver driver{gui, [this](const Input& input, Duration elapsed) { Frame(input, elapsed); }};
    const Unit* tapped = nullptr;
};

TEST_F(Stage, ShowsAHitOnlyWhenItsBoltArrives) {
    Fight({Pictured(500)});
    driver.Step();
    Cast(Learn(TalentNames::spark, 770));
    driver.Wait(300ms);
    EXPECT_TRUE(driver.Shows("500/500"));
    EXPECT_FALSE(driver.Shows("77"));
    driver.Wait(200ms);
    EXPECT_TRUE(driver.Shows("423/500"));
    EXPECT_TRUE(driver.Shows("77"));
}

TEST_F(Stage, ShowsAnEnemysHitWhenItsBlowLands) {
    EnemyBase brute = Pictured(500);
    brute.DamageMin = brute.DamageMax = 7;
    Fight({brute});
    driver.Step();
    combat.EndTurn();
    driver.Wait(450ms);
    ASSERT_EQ(player.CurrentHealth(), 93);
    EXPECT_FALSE(driver.Shows("93/100")) << "the blow is still on its way";
    driver.Wait(300ms);
    EXPECT_TRUE(driver.Shows("93/100"));
}

TEST_F(Stage, ShowsAnEnemysBaseArmourAsItStands) {
    EnemyBase guard = Pictured(500);
    guard.Armor = 3;
    Fight({guard});
    Put(Foe(0), BuffType::vulnerability, 50);
    driver.Step();
    EXPECT_TRUE(driver.Shows("1.5"));
    const auto zeros = [&] { return std::ranges::count(gui.Texts(), std::string("0")); };
    const auto armouredZeros = zeros();
    Fight({Pictured(500)});
    driver.Step();
    EXPECT_EQ(zeros(), armouredZeros + 1) << "an unarmoured enemy's shield reads 0";
}

TEST_F(Stage, OnlyTheLivingCanBeTapped) {
    Fight({Pictured(5), Pictured(500)});
    combat.PlayerAttackingEnemy();
    driver.Wait();
    EXPECT_FALSE(driver.CanTap("stage.enemy.0"));
    driver.Tap("stage.enemy.1");
    EXPECT_EQ(tapped, &Foe(1));
    driver.Tap("stage.hero");
    EXPECT_EQ(tapped, &player);
}

TEST_F(Stage, FitsThreeBossesWithFullRowsAndEveryEffectWithoutTouchingTheRulesStream) {
    combat.enemies.RestoreSacrificialPath(9);
    combat.InitiateNewRoom(RoomTypes::Sacrificial);
    for (Unit* unit : combat.aliveUnits) {
        for (const BuffType type : EnumValues<BuffType>) Put(*unit, type, 1);
    }
    Random untouched = game.random;
    for (const Effects effect : EnumValues<Effects>) {
        combat.visuals.CreateVisualEffect(effect, player, combat.FrontEnemy(), {20, true});
        driver.Wait(200ms);
        EXPECT_EQ(gui.Audit(), std::vector<std::string>{}) << NameOf(effect);
    }
    EXPECT_EQ(game.random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace ninefold
