/*
 * Checks that a look the catalogue has no picture for is replaced by a plain drawing of the same
 * kind, and that the screen audit then reports no missing picture. The tests draw a frame,
 * directly or by playing a saved run, and search the recorded draw commands for the expected
 * drawing with Shown. Direct frames go through BeginFrame, the drawing call and EndFrame before
 * the commands and the audit are read. The last test feeds saved runs through the real start menu,
 * so decoding, the stage and the bag are covered as well.
 */
#include <gmock/gmock.h>

#include "driver/HeadlessGame.h"
#include "gui/Rig.h"
#include "screens/HeroFigure.h"
#include "screens/ItemSlot.h"
#include "state/GameSaveData.h"
#include "state/Samples.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Compares addresses, not pixels, so the bitmap must be the canvas's own object and not a copy.
// Commands that merely preload a picture do not count as showing it.
bool Shown(const Gui& gui, const Bitmap& bitmap) {
    return std::ranges::any_of(gui.Drawn(), [&](const DrawCommand& command) {
        const auto* picture = std::get_if<shape::Picture>(&command.shape);
        return picture && picture->bitmap == &bitmap && !command.preload;
    });
}

// Every part of it, or the whole of one without parts; or the one part named.
bool Shown(const Gui& gui, const Drawing& drawing, std::string_view part = "") {
    if (drawing.parts.empty()) return Shown(gui, drawing.whole);
    return std::ranges::all_of(drawing.parts, [&](const DrawingPart& each) {
        // With a part named, the other parts pass without being looked for, so the name has to
        // match one of the ids for anything to be tested.
        return (!part.empty() && each.id != part) || Shown(gui, each.bitmap);
    });
}

ItemPtr Worn(ItemType type, std::string_view spriteCategory, std::string_view onPlayerSprite = "") {
    auto item = std::make_shared<Item>(Item::Equipable({.Type = type}));
    item->SpriteCategory = spriteCategory;
    item->OnPlayerSprite = onPlayerSprite;
    return item;
}

TEST(PlainLooks, StandForEachKindOfLookThatWeDoNotHave) {
    HeadlessGame app{ShippedCatalogue()};
    Gui& gui = app.game.Screen();
    HeroFigure figure;
    // Sets neither Type nor WeapType, so this case shows what an item left at its defaults is
    // drawn as.
    const Item stranger{.name = "Chain Mail", .Sprite = "items/chain_mail"};
    const Hat crown{.sprite = "hats/crown"};
    const Companion griffin{.Object = "companions/griffin"};
    Equipment chain;
    chain[EquipmentSlots::Armor] = Worn(ItemType::Armor, "chain");
    chain[EquipmentSlots::MainHand] = Worn(ItemType::MainHand, "", "held/flail");
    Equipment plate;
    plate[EquipmentSlots::Armor] = Worn(ItemType::Armor, "plate_iron");

    const struct {
        const char* kind;
        std::function<void()> draw;
        std::string_view plain;
        std::string_view part;
    } kCases[] = {
        {"hero",
         [&] {
             figure.Draw(gui, {500, 900}, {chain});
         },
         "hero/leather_tunic", ""},
        {"hat",
         [&] {
             // The armor here is plate rather than chain, and the check is limited to the Heads
             // part: an unknown hat must leave the plain head visible.
             figure.Draw(gui, {500, 900}, {plate, &crown});
         },
         "hero/leather_tunic", "Heads"},
        {"held item",
         [&] {
             figure.Draw(gui, {500, 900}, {chain});
         },
         "held/wayfarers_sword", ""},
        {"item",
         [&] {
             DrawItemPicture(gui, {100, 100, 160, 160}, stranger);
         },
         "items/wayfarers_sword", ""},
        {"enemy",
         [&] {
             DrawRig(gui, "enemies/chain_golem", {500, 900}, {});
         },
         "enemies/sporeling", ""},
        {"companion",
         [&] {
             DrawCompanion(gui, {500, 900}, &griffin);
         },
         "companions/slime", ""},
    };
    // The draw functions capture the locals by reference and share one figure, so they have to run
    // inside this test. Each case gets a frame of its own and is judged after EndFrame.
    for (const auto& [kind, draw, plain, part] : kCases) {
        gui.BeginFrame({}, 0.1f);
        draw();
        gui.EndFrame();
        EXPECT_TRUE(Shown(gui, *app.canvas.FindDrawing(plain), part)) << kind;
        EXPECT_THAT(gui.Audit(), Not(Contains(HasSubstr("missing picture")))) << kind;
    }
    gui.BeginFrame({}, 0.1f);
    // The opposite case: a name without a fallback must still be reported, which also proves that
    // the audit text searched for above is the one really produced.
    gui.Sprite({0, 0, 100, 100}, "glyph/no-such-glyph");
    gui.EndFrame();
    EXPECT_THAT(gui.Audit(), Contains(HasSubstr("missing picture"))) << "a name in the game's own code has no stand-in";
}

// A look that we do not have, or none, gives the plain look of the item's own kind, in its slot and in the hand.
TEST(PlainLooks, AnItemIsDrawnAsThePlainOneOfItsKind) {
    HeadlessGame app{ShippedCatalogue()};
    Gui& gui = app.game.Screen();
    const auto consumable = [](ConsumableType type) {
        // Scrolls get the potion path too, so the scroll picture expected below can only come from
        // ConsumType and not from the folder in Sprite.
        return Item{.Sprite = "potions/elsewhere", .Type = ItemType::Consumable, .ConsumType = type};
    };
    const struct {
        Item item;
        std::string_view plain;
        std::string_view held;
    } kCases[] = {
        {{.Sprite = "items/elsewhere", .Type = ItemType::MainHand, .WeapType = WeaponTypes::Sword},
         "items/wayfarers_sword",
         "held/wayfarers_sword"},
        {{.Type = ItemType::MainHand, .WeapType = WeaponTypes::Bow}, "items/ashwood_bow", "held/ashwood_bow"},
        {{.Type = ItemType::MainHand, .WeapType = WeaponTypes::Staff}, "items/novices_staff", "held/novices_staff"},
        {{.Type = ItemType::MainHand, .WeapType = WeaponTypes::Dagger}, "items/belt_knife", "held/belt_knife"},
        {{.Type = ItemType::MainHand, .WeapType = WeaponTypes::Polearm}, "items/militia_spear", "held/militia_spear"},
        {{.Type = ItemType::Offhand, .OffhandType = OffhandTypes::Shield}, "items/barrel_lid", "held/barrel_lid"},
        {{.Type = ItemType::Offhand, .OffhandType = OffhandTypes::Wand}, "items/hazel_switch", "held/hazel_switch"},
        {{.Type = ItemType::Offhand, .OffhandType = OffhandTypes::Arrow}, "items/goose_quills", "held/goose_quills"},
        {{.Sprite = "items/elsewhere", .Type = ItemType::Armor}, "items/travellers_tunic", ""},
        {{.Type = ItemType::Ring}, "items/copper_band", ""},
        {{.Type = ItemType::Necklace}, "items/boar_tusk_cord", ""},
        {consumable(ConsumableType::Potion), "potions/str", ""},
        {consumable(ConsumableType::Scroll), "scrolls/Strength", ""},
    };
    for (const auto& [item, plain, held] : kCases) {
        gui.BeginFrame({}, 0.1f);
        ItemSlot(gui, "slot", {100, 100, 200, 200}, &item);
        if (!held.empty()) {
            Equipment worn;
            // The hand follows the item's type, because the figure draws what it finds in the
            // equipment slots. A row with a held picture is therefore drawn twice in one frame, in
            // the slot and on the hero.
            worn[item.Type == ItemType::Offhand ? EquipmentSlots::Offhand : EquipmentSlots::MainHand] =
                std::make_shared<Item>(item);
            HeroFigure().Draw(gui, {500, 900}, {worn});
        }
        gui.EndFrame();
        EXPECT_TRUE(Shown(gui, *app.canvas.FindDrawing(plain))) << plain;
        EXPECT_TRUE(held.empty() || Shown(gui, *app.canvas.FindDrawing(held))) << held;
        EXPECT_THAT(gui.Audit(), Not(Contains(HasSubstr("missing picture")))) << plain;
    }
}

struct SampleRun {
    std::string name;
    std::string contents;
    bool weaponPictured;  // its number is one of ours
};

// The sample as it was written, and with its weapon's number one that our catalogue does not have.
std::vector<SampleRun> SampleRuns() {
    const std::string sample = ReadSample("run-midway.dat");
    GameSaveData stranger = *nrbf::Decode<GameSaveData>(sample);
    std::string& weapon = stranger.ItemMainHandJson;
    // The 7 characters of "ID":0, give way to the new number, leaving the rest of the JSON as it
    // was. If the sample no longer held that text, find would return npos and replace would throw,
    // so the change cannot be skipped silently.
    weapon.replace(weapon.find("\"ID\":0,"), 7, "\"ID\":4321,");
    return {{"run-midway.dat", sample, true}, {"its weapon unknown", nrbf::Encode(stranger), false}};
}

TEST(PlainLooks, ARunSavedElsewhereContinuesWithTheHeroOnTheStage) {
    for (const auto& [sample, contents, weaponPictured] : SampleRuns()) {
        HeadlessGame::Setup setup;
        // The save has to be among the files before the game is built from this setup, so that the
        // start panel can offer to continue it.
        setup.files.contents["run.dat"] = contents;
        HeadlessGame app{ShippedCatalogue(), setup};
        app.player.Tap("town.play");
        app.player.Wait();
        app.player.Tap("start.continue");
        while (!app.game.Run()) app.player.Step();
        app.player.Wait(1s);

        const Equipment& worn = app.game.Run()->hero.worn;
        // Confirms that the two samples really differ: the known number yields a weapon with a
        // sprite, the unknown one a weapon without.
        ASSERT_EQ(worn.MainHand()->Sprite.empty(), !weaponPictured) << sample;
        EXPECT_EQ(worn.MainHand()->OnPlayerSprite, "") << sample;
        EXPECT_EQ(worn.Armor()->SpriteCategory, "chain") << sample;
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing("hero/leather_tunic"))) << sample;
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing("held/wayfarers_sword"))) << sample;

        app.player.Tap("tab.bag");
        app.player.Wait();
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing("items/wayfarers_sword")))
            << sample << ": the weapon's slot";
        // The armor is the contrast: it is looked up by its own sprite, so its slot must show that
        // picture.
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing(worn.Armor()->Sprite))) << sample;
    }
}

}  // namespace
}  // namespace ninefold
