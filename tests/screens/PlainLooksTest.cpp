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
    for (const auto& [kind, draw, plain, part] : kCases) {
        gui.BeginFrame({}, 0.1f);
        draw();
        gui.EndFrame();
        EXPECT_TRUE(Shown(gui, *app.canvas.FindDrawing(plain), part)) << kind;
        EXPECT_THAT(gui.Audit(), Not(Contains(HasSubstr("missing picture")))) << kind;
    }
    gui.BeginFrame({}, 0.1f);
    gui.Sprite({0, 0, 100, 100}, "glyph/no-such-glyph");
    gui.EndFrame();
    EXPECT_THAT(gui.Audit(), Contains(HasSubstr("missing picture"))) << "a name in the game's own code has no stand-in";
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
    weapon.replace(weapon.find("\"ID\":0,"), 7, "\"ID\":4321,");
    return {{"run-midway.dat", sample, true}, {"its weapon unknown", nrbf::Encode(stranger), false}};
}

TEST(PlainLooks, ARunSavedElsewhereContinuesWithTheHeroOnTheStage) {
    for (const auto& [sample, contents, weaponPictured] : SampleRuns()) {
        HeadlessGame::Setup setup;
        setup.files.contents["run.dat"] = contents;
        HeadlessGame app{ShippedCatalogue(), setup};
        app.player.Tap("town.play");
        app.player.Wait();
        app.player.Tap("start.continue");
        while (!app.game.Run()) app.player.Step();
        app.player.Wait(1s);

        const Equipment& worn = app.game.Run()->hero.worn;
        ASSERT_EQ(worn.MainHand()->Sprite.empty(), !weaponPictured) << sample;
        EXPECT_EQ(worn.MainHand()->OnPlayerSprite, "") << sample;
        EXPECT_EQ(worn.Armor()->SpriteCategory, "chain") << sample;
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing("hero/leather_tunic"))) << sample;
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing("held/wayfarers_sword"))) << sample;

        app.player.Tap("tab.bag");
        app.player.Wait();
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing("items/wayfarers_sword")))
            << sample << ": the weapon's slot";
        EXPECT_TRUE(Shown(app.game.Screen(), *app.canvas.FindDrawing(worn.Armor()->Sprite))) << sample;
    }
}

}  // namespace
}  // namespace ninefold
