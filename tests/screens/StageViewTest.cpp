/*
 * Draws the stage of a fight on a raster canvas and checks what a player would see and tap. The
 * fixture ties a driver to one frame function, so a step, wait or tap moves the arena's clock and
 * redraws the view together. Tests start a fight, act through the combat rules or emit a hit
 * signal directly, let time pass, and then search the drawn texts and shapes. Layout tests turn
 * draw commands back into boxes and measure the room between them. Timing matters throughout,
 * since the numbers show up, rise and go as the clock advances.
 */
#include "screens/run/stage/StageView.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/Folders.h"
#include "backends/raster/RasterCanvas.h"
#include "driver/GuiDriver.h"
#include "support/Arena.h"

namespace ninefold {
namespace {

// The arena underneath owns the combat, player and clock. The members here are built in
// declaration order: the gui needs the canvas, and the driver needs the gui and calls back into
// Frame.
struct Stage : ArenaTest {
    // A dummy that borrows the picture parts of the first shipped enemy, so that the view has a
    // figure to draw while health stays the test's choice.
    static EnemyBase Pictured(int health) {
        EnemyBase base = Dummy(health);
        base.PartTemplates = ShippedCatalogue().enemies.front().PartTemplates;
        return base;
    }

    // One whole frame. The clock moves before drawing, so the view and the gui see the same
    // elapsed time.
    void Frame(const Input& input, Duration elapsed) {
        clock.Advance(elapsed);
        gui.BeginFrame(input, Seconds(elapsed).count());
        // Draw returns a unit in the frame of a tap and null otherwise. Storing just the non-null
        // result keeps the last tap readable after further frames have gone by.
        if (const Unit* unit = view.Draw(gui, {0, 0, kCanvasWidth, 800}, {levels.CurrentLevel()})) tapped = unit;
        gui.EndFrame();
    }

    RasterCanvas canvas{ShareFolder() / "assets", 540, 960};
    Gui gui{canvas};
    StageView view{combat};
    GuiDriver driver{gui, [this](const Input& input, Duration elapsed) { Frame(input, elapsed); }};
    const Unit* tapped = nullptr;
};

// The spark takes 77, so 500 becomes 423. At 300ms neither the new health nor the number may show;
// at 500ms both must, which ties the display to the bolt's arrival and not to the cast.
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

// Equal minimum and maximum damage make the blow exactly 7, so the hero goes from 100 to 93.
TEST_F(Stage, ShowsAnEnemysHitWhenItsBlowLands) {
    EnemyBase brute = Pictured(500);
    brute.DamageMin = brute.DamageMax = 7;
    Fight({brute});
    driver.Step();
    combat.EndTurn();
    driver.Wait(450ms);
    // The rules have already taken the 7 at 450ms, while the screen must still lag behind. Without
    // this check, a blow that had not been dealt at all would look the same as one on its way.
    ASSERT_EQ(player.CurrentHealth(), 93);
    EXPECT_FALSE(driver.Shows("93/100")) << "the blow is still on its way";
    driver.Wait(300ms);
    EXPECT_TRUE(driver.Shows("93/100"));
}

TEST_F(Stage, ShowsAnEnemysBaseArmourAsItStands) {
    EnemyBase guard = Pictured(500);
    guard.Armor = 3;
    Fight({guard});
    // Vulnerability of 50 halves the armour of 3, hence the 1.5 below; a view that read the bare
    // base value would show 3.
    Put(Foe(0), BuffType::vulnerability, 50);
    driver.Step();
    EXPECT_TRUE(driver.Shows("1.5"));
    // Counts texts that are exactly 0, so 500/500 does not add to it. Other zeros may stand on the
    // stage, which is why the two fights are compared by their difference: the shield adds one.
    const auto zeros = [&] { return std::ranges::count(gui.Texts(), std::string("0")); };
    const auto armouredZeros = zeros();
    Fight({Pictured(500)});
    driver.Step();
    EXPECT_EQ(zeros(), armouredZeros + 1) << "an unarmoured enemy's shield reads 0";
}

TEST_F(Stage, OnlyTheLivingCanBeTapped) {
    // The first enemy has 5 health so that one plain attack kills it, and the second has 500 so
    // that it outlives the test. Control names go by position, and the survivor keeps number 1
    // after the death.
    Fight({Pictured(5), Pictured(500)});
    combat.PlayerAttackingEnemy();
    driver.Wait();
    EXPECT_FALSE(driver.CanTap("stage.enemy.0"));
    driver.Tap("stage.enemy.1");
    EXPECT_EQ(tapped, &Foe(1));
    driver.Tap("stage.hero");
    EXPECT_EQ(tapped, &player);
}

// Where the numbers and the target marker were drawn, at the last frame.
struct Drawn {
    // Keyed by the text drawn, so a test must give its hits different numbers; a second label with
    // the same text is dropped by insert.
    std::map<std::string, Rect> numbers;
    std::vector<Rect> markers;
};

// Picks the wanted labels and the marker out of the last frame's draw commands and returns their
// boxes after each command's transform, so boxes from differently placed figures can be compared.
Drawn Spots(const Gui& gui, const std::set<std::string>& numbers) {
    Drawn drawn;
    for (const DrawCommand& command : gui.Drawn()) {
        if (const auto* label = std::get_if<shape::Label>(&command.shape); label && numbers.contains(label->text)) {
            // A label's origin lies on its baseline. The box reaches 0.7 of the size above it and
            // 0.1 below: at size 40, from -28 to 4, which is 32 high.
            const Vec2 from = command.transform.Apply(Vec2{0, -label->size * 0.7f});
            const Vec2 to = command.transform.Apply(Vec2{label->width, label->size * 0.1f});
            drawn.numbers.insert({label->text, {from.x, from.y, to.x - from.x, to.y - from.y}});
        }
        const auto* path = std::get_if<shape::Path>(&command.shape);
        // The marker is recognised by its shape and colour: a path of three points in ink. Another
        // such triangle on the stage would be counted too, so the callers insist on finding
        // exactly one.
        if (path && path->points.size() == 3 && path->color == theme::kInk) {
            // Starts as an empty box on the first point and grows to take in the others.
            Rect box = Rect::Around(command.transform.Apply(path->points[0]), 0, 0);
            for (const Vec2 point : path->points) {
                const Vec2 at = command.transform.Apply(point);
                // The far edges are worked out before x and y move, because they depend on the old
                // origin.
                const float right = std::max(box.Right(), at.x);
                const float bottom = std::max(box.Bottom(), at.y);
                box.x = std::min(box.x, at.x);
                box.y = std::min(box.y, at.y);
                box.w = right - box.x;
                box.h = bottom - box.y;
            }
            drawn.markers.push_back(box);
        }
    }
    return drawn;
}

// Boxes that merely share an edge have an intersection without width or height, and do not count
// as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.w > 0 && both.h > 0;
}

TEST_F(Stage, NumbersOnOneTargetSpreadOutClearOfTheMarker) {
    Fight({Pictured(5000), Pictured(5000), Pictured(5000)});
    combat.EnemySelected(Foe(1));
    driver.Step();
    // Emits the hit signal itself, so the damage, the critical flag and the moment are exact and
    // no attack has to be played out. The middle enemy, which is also the marked one, is the
    // default.
    const auto hit = [&](int damage, bool critical = false, int foe = 1) {
        combat.visuals.UnitHit.Emit({.target = &Foe(foe), .damage = damage, .critical = critical});
    };
    // A volley lands in one moment, and blows follow while it rises.
    for (const int damage : {111, 222}) hit(damage);
    hit(444, true);
    // The first lane of the neighbour in front lies towards the marker.
    hit(8888, true, 0);
    hit(777, false, 0);
    driver.Wait(300ms);
    hit(555);
    driver.Wait(500ms);

    // A critical hit is written with an exclamation mark. Numbers are compared within one target's
    // group; those of different targets are not held against each other here.
    const std::vector<std::vector<std::string>> byTarget{{"111", "222", "444!", "555"}, {"777", "8888!"}};
    const Drawn drawn = Spots(gui, {"111", "222", "444!", "555", "777", "8888!"});
    ASSERT_EQ(drawn.markers.size(), 1u);
    // Four on the marked enemy and two on its neighbour. A number that had already faded would be
    // missing, and at() below would throw.
    ASSERT_EQ(drawn.numbers.size(), 6u);
    for (const auto& [number, box] : drawn.numbers)
        EXPECT_FALSE(Overlap(box, drawn.markers[0])) << number << " covers the marker";
    for (const auto& numbers : byTarget) {
        // Starting the inner loop one further on compares each pair once and no number with
        // itself.
        for (auto one = numbers.begin(); one != numbers.end(); ++one) {
            for (auto other = std::next(one); other != numbers.end(); ++other) {
                EXPECT_FALSE(Overlap(drawn.numbers.at(*one), drawn.numbers.at(*other))) << *one << " covers " << *other;
            }
        }
    }
}

// How far apart two things are, or 0 when they touch.
float Apart(const Rect& a, const Rect& b) {
    // Along each axis one difference is the gap and the other is negative when the boxes are
    // apart. The larger axis gap wins, not the diagonal: 3 across and 10 down gives 10.
    return std::max({a.x - b.Right(), b.x - a.Right(), a.y - b.Bottom(), b.y - a.Bottom(), 0.0f});
}

TEST_F(Stage, NumbersKeepAGapToEachOtherAndToTheMarker) {
    constexpr float kSeenGap = 8;  // between their outlines
    struct Hit {
        int foe;
        int damage;
        bool critical = false;
        // Waited before this hit; at 0ms it falls in the same moment as the one before.
        Duration after = 0ms;
    };
    struct Case {
        std::string_view name;
        int foes;
        int target;
        std::vector<Hit> hits;
    };
    const std::vector<Case> cases{
        {"a volley on three", 3, 1, {{0, 58}, {1, 15}, {2, 77}}},
        {"a volley and its echo", 3, 0, {{0, 58}, {1, 15}, {2, 77}, {0, 31, false, 300ms}, {1, 42}, {2, 96}}},
        {"blows on the last in the row", 3, 2, {{2, 58}, {2, 15}, {2, 770, true}}},
        {"two side by side", 2, 1, {{0, 5815, true}, {1, 1558, true}, {0, 88}, {1, 99}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const EnemyBase foe = Pictured(100000);
        test.foes == 2 ? Fight({foe, foe}) : Fight({foe, foe, foe});
        combat.EnemySelected(Foe(test.target));
        // Lets the new fight settle before the first hit, since the cases share one view.
        driver.Wait(1s);
        std::set<std::string> numbers;
        for (const Hit& hit : test.hits) {
            if (hit.after > 0ms) driver.Wait(hit.after);
            combat.visuals.UnitHit.Emit({.target = &Foe(hit.foe), .damage = hit.damage, .critical = hit.critical});
            // Must match the drawn text, mark included, or Spots will not find the label.
            numbers.insert(std::to_string(hit.damage) + (hit.critical ? "!" : ""));
        }
        // Catches the numbers while they are on their way up; in the echo case the first volley is
        // by then 550ms old.
        driver.Wait(250ms);

        Drawn drawn = Spots(gui, numbers);
        ASSERT_EQ(drawn.markers.size(), 1u);
        ASSERT_EQ(drawn.numbers.size(), numbers.size());
        // The height is 0.8 of the text size, so dividing by 0.8 gives the size back. A box 32
        // high means size 40, and each side grows by 4.4.
        for (auto& [number, box] : drawn.numbers) box = box.Inset(-0.11f * box.h / 0.8f, 0);  // the outline
        for (auto one = drawn.numbers.begin(); one != drawn.numbers.end(); ++one) {
            // Just the sideways gap counts. For a marker from 100 to 120 and a number starting at
            // 130, the second difference is 10 and the first is negative.
            const Rect& marker = drawn.markers[0];
            // It rises past the marker's height.
            EXPECT_GE(std::max(marker.x - one->second.Right(), one->second.x - marker.Right()), kSeenGap)
                << one->first << " and the marker";
            for (auto other = std::next(one); other != drawn.numbers.end(); ++other)
                EXPECT_GE(Apart(one->second, other->second), kSeenGap) << one->first << " and " << other->first;
        }
        // Clears the stage for the next case. The first two cases both use 58, 15 and 77, and a
        // leftover label could be mistaken for a new one.
        driver.Wait(3s);
    }
}

TEST_F(Stage, FitsThreeBossesWithFullRowsAndEveryEffectWithoutTouchingTheRulesStream) {
    combat.enemies.RestoreSacrificialPath(9);
    combat.InitiateNewRoom(RoomTypes::Sacrificial);
    // Loads each living unit, hero or boss, with one of each buff to make the rows as full as they
    // get.
    for (Unit* unit : combat.aliveUnits) {
        for (const BuffType type : EnumValues<BuffType>) Put(*unit, type, 1);
    }
    // A copy that stays where the stream is now. If drawing the effects took a number from the
    // game's own stream, the two draws at the end would differ; the wide range makes a chance
    // match unlikely.
    Random untouched = game.random;
    for (const Effects effect : EnumValues<Effects>) {
        combat.visuals.CreateVisualEffect(effect, player, combat.FrontEnemy(), {20, true});
        driver.Wait(200ms);
        // An empty audit means that the layout has no complaints in the frame after this effect's
        // 200ms; the name tells which effect spoiled it.
        EXPECT_EQ(gui.Audit(), std::vector<std::string>{}) << NameOf(effect);
    }
    EXPECT_EQ(game.random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace ninefold
