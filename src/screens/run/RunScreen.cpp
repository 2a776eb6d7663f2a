/*
 * Draws the whole screen of a run from the state in RunScene and passes taps back to its
 * controllers. Draw divides the canvas into upper bar, stage, page and tabs, paints them, then
 * lays the open panels and the pop-ups over them. DrawPage and DrawPanel choose the view for the
 * current tab or panel and hand it the parts of the scene it needs. The screen itself holds little
 * more than the services, the stage view and the particles of the shrine.
 */
#include "screens/run/RunScreen.h"

#include "gui/Gui.h"
#include "run/RunScene.h"
#include "screens/Cards.h"
#include "screens/run/BagTab.h"
#include "screens/run/BraceletView.h"
#include "screens/run/ExitPanels.h"
#include "screens/run/HeroTab.h"
#include "screens/run/Hud.h"
#include "screens/run/ItemPanelViews.h"
#include "screens/run/LevelUpView.h"
#include "screens/run/MapTab.h"
#include "screens/run/PassivesView.h"
#include "screens/run/Popups.h"
#include "screens/run/RewardViews.h"
#include "screens/run/RoadPanels.h"
#include "screens/run/RoomPanels.h"
#include "screens/run/RunPages.h"
#include "screens/run/UnitDescriptionView.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr float kTabsHeight = 136;
constexpr float kShortestPage = 790;
// On a canvas of kMinCanvasHeight the page is 790 high. Of the height beyond that it takes 36
// percent, so 500 more makes it 790 + 180 = 970, and the stage gets the rest.
constexpr float kPageShareOfExtraHeight = 0.36f;
constexpr float kPagePadding = 14;

// In the order of RunTabs.
constexpr std::array<Tab, EnumCount<RunTabs>> kTabs{{
    {"hero", "Hero", "glyph/visored-helm"},
    {"bag", "Bag", "glyph/knapsack"},
    {"skills", "Skills", "glyph/spell-book"},
    {"log", "Log", "glyph/scroll-unfurled"},
    {"map", "Map", "glyph/treasure-map"},
    {"options", "Options", "glyph/cog"},
}};

// The shop panel is placed with this height too, so both follow the notch together.
float UpperBarHeight(const RunScene& run) {
    return kUpperBarHeight + (run.game.Notch ? kNotchHeight : 0);
}

void DrawTabs(Gui& gui, const Rect& rect, RunScene& run) {
    // A copy, as the alert changes from frame to frame while the table is constant.
    auto tabs = kTabs;
    tabs[IndexOf(RunTabs::Inventory)].alert = run.inventory.IsFull();
    gui.Fill(rect, theme::kPanel);
    // The tab is cast to an index and the tapped index back to a tab, so a row of kTabs out of
    // place would open the wrong page.
    if (const auto tapped = gui.Tabs("tab", rect.Inset(8, 4), tabs, static_cast<int>(run.ui.Tab())))
        run.ui.ActivateTab(static_cast<RunTabs>(*tapped));
}

}  // namespace

// The scene and the settings are held by reference, so both must outlive the screen.
RunScreen::RunScreen(RunScene& run, RunServices services)
    : run_(run), services_(std::move(services)), stageView_(run.combat) {}

void RunScreen::Draw(Gui& gui) {
    Rect stage = gui.Screen();
    const Rect upperBar = stage.CutTop(UpperBarHeight(run_));
    const Rect tabs = stage.CutBottom(kTabsHeight);
    // Every tab has the same height, so that the hero stands still whichever is chosen.
    const Rect page = stage.CutBottom(kShortestPage + (gui.Screen().h - kMinCanvasHeight) * kPageShareOfExtraHeight);

    // Painted from back to front. The page is drawn before the tabs handle their tap, so a newly
    // chosen tab shows its page from the next frame on.
    DrawStage(gui, stage);
    DrawUpperBar(gui, upperBar, run_);
    DrawPage(gui, page);
    DrawTabs(gui, tabs, run_);

    // A copy, as a tap on one panel opens and closes others.
    for (const RunPanels panel : std::vector(run_.panels.Panels())) {
        // Asked again, as a panel drawn earlier in this loop may have closed this one. A panel
        // opened during the loop is not in the copy and waits for the next frame.
        if (run_.panels.IsOpen(panel)) DrawPanel(gui, panel);
    }
    // The pop-ups come after the panels so that they stay visible over an open dialog.
    DrawGainPopups(gui, stage, run_);
    DrawAchievementPopup(gui, upperBar, run_.achievementPopups);
    // While the clock has work left, further frames are needed even if nobody touches the screen.
    if (!run_.clock.Idle()) gui.KeepAwake();
}

void RunScreen::DrawStage(Gui& gui, const Rect& stage) {
    // The named local holds the clip until the end of the method, so that nothing drawn on the
    // stage spills over the bars.
    const auto clip = gui.Clipped(stage);
    const StageSetting setting{run_.levels.CurrentLevel(), run_.map.SecretTint(), run_.bracelet.Level()};
    if (const Unit* tapped = stageView_.Draw(gui, stage, setting)) run_.ui.OnUnitClicked(*tapped);
    DrawSecret(gui, stage, run_.rooms);
    DrawStageCorner(gui, stage, run_, stageView_.Marker());
}

void RunScreen::DrawPage(Gui& gui, const Rect& page) {
    constexpr float kSheenHeight = 500;
    gui.Fill(page, theme::kPanel);
    // The gradient ends in the colour of the fill beneath it, so no seam shows where it stops at
    // 500.
    gui.Box(page.TopPart(kSheenHeight), {.fill = theme::kRaised, .fillEnd = theme::kPanel});
    gui.Fill(page.TopPart(4), theme::kBrass);

    const Rect inside = page.Inset(0, kPagePadding);
    // The hero and bag pages get the full width, the other tabs the margined one.
    const Rect margined = inside.Inset(theme::kMargin, 0);
    switch (run_.ui.Tab()) {
        case RunTabs::Character: return DrawHeroTab(gui, inside, run_.skills, run_.characterSheet, run_.passives);
        case RunTabs::Inventory:
            // DrawBagTab runs first, as an argument, and returns the row for the buttons. They
            // therefore see the state after any tap in the bag.
            return DrawBagButtons(gui, DrawBagTab(gui, inside, run_.inventory, run_.itemPanel, run_.bracelet), run_);
        case RunTabs::Skills: return DrawSkillsTab(gui, margined, run_);
        case RunTabs::Logs: return DrawLogTab(gui, margined, run_.combat.logs);
        case RunTabs::Map: return DrawMapTab(gui, margined, run_);
        case RunTabs::Options: return DrawOptionsTab(gui, margined, run_.ui, services_);
    }
}

void RunScreen::DrawPanel(Gui& gui, RunPanels panel) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // panel without a view.
    switch (panel) {
        case RunPanels::Item: return DrawItemPanel(gui, run_.itemPanel, run_.comparePanel);
        case RunPanels::EnchantMode: return DrawEnchantMode(gui, run_.enchantMode, run_.inventory);
        case RunPanels::Compare: return DrawComparePanel(gui, run_.comparePanel, run_.itemPanel);
        case RunPanels::TalentInfo: return DrawTalentInfo(gui, run_.itemPanel);
        case RunPanels::Rewards: return DrawRewardList(gui, run_.rewards);
        case RunPanels::ItemReward: return DrawItemReward(gui, run_.rewards, run_.itemPanel);
        case RunPanels::Bracelet: return DrawBraceletPanel(gui, run_.bracelet);
        case RunPanels::TalismanInfo: return DrawTalismanInfo(gui, run_.bracelet);
        case RunPanels::LevelUp: return DrawLevelUpWindow(gui, run_.levelUp, run_.context);
        case RunPanels::Passives: return DrawPassivePanel(gui, run_.passives, run_.runEffects, run_.context);
        case RunPanels::UnitDescription: return DrawUnitDescription(gui, run_.unitDescription);
        // The particles belong to the screen because a burst has to live on over many frames,
        // while the panel function keeps nothing.
        case RunPanels::Shrine: return DrawShrinePanel(gui, run_.shrines, prayer_);
        case RunPanels::Shop:
            return DrawShopPanel(gui, run_.shop, run_.inventory, BelowGainPopups(UpperBarHeight(run_)));
        case RunPanels::Alchemy: return DrawCraftingPanel(gui, run_.alchemy, run_.roomContext);
        case RunPanels::Enchanting: return DrawCraftingPanel(gui, run_.enchanting, run_.roomContext);
        case RunPanels::Forge: return DrawForgePanel(gui, run_.forge, run_.roomContext);
        case RunPanels::Roulette: return DrawRoulettePanel(gui, run_.roulette, run_.inventory);
        case RunPanels::Exchange: return DrawExchangePanel(gui, run_.exchange, run_.roomContext);
        case RunPanels::StageSelect: return DrawStageSelectPanel(gui, run_.road, run_.game);
        case RunPanels::PreSacrificial: return DrawPreSacrificialPanel(gui, run_.road, run_.game);
        case RunPanels::BeastEnd: return DrawBeastEndPanel(gui, run_.road, run_.statistics);
        case RunPanels::Menu: return DrawMenuPanel(gui, run_.ui);
        // Ending has no dialog here; it only blocks what lies below.
        case RunPanels::Ending: return gui.BlockBelow();
        case RunPanels::GameOver: return DrawGameOverPanel(gui, run_.ui, run_.statistics);
    }
}

}  // namespace ninefold
