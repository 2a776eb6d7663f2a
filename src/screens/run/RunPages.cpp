/*
 * Draws the skills, log and options pages of a run and the button row under the bag. Each function
 * lays out its rectangles, draws and acts on taps in the same pass, and keeps nothing between
 * frames. What is enabled or shown is asked of the run's controllers every time, and a tap goes
 * straight back to them. Space is cut from the edges inwards, so the order of the cuts decides
 * which widget gets the remainder.
 */
#include "screens/run/RunPages.h"

#include <fmt/format.h>

#include "run/RunScene.h"
#include "screens/Cards.h"
#include "screens/ResourceIcon.h"
#include "screens/VolumeSliders.h"
#include "screens/run/Popups.h"
#include "screens/run/RunScreen.h"
#include "screens/run/TalentBarView.h"

namespace ninefold {
namespace {

constexpr float kActionHeight = 140;
constexpr float kLogLineGap = 8;

// Attack shows what the hero strikes with.
constexpr EnumArray<WeaponTypes, std::string_view> kAttackGlyphs{{"glyph/broadsword", "glyph/pocket-bow",
                                                                  "glyph/crescent-staff", "glyph/plain-dagger",
                                                                  "glyph/polearm", "glyph/fist"}};

void DrawPotionButton(Gui& gui, const Rect& rect, HealingPotion& potion) {
    const bool tapped = gui.Button(
        "fight.potion", rect, fmt::to_string(potion.Value()),
        {.enabled = potion.CanUse(), .style = ButtonStyle::Quiet, .icon = "ui/healing_potion", .stacked = true});
    // Drawn after the button so that it lies over the icon. The fill is the share still to wait,
    // so 3 turns left of a maximum of 6 would give 0.5. The cast keeps the division from being
    // done in whole numbers.
    if (potion.Cooldown() > 0) {
        gui.Cooldown(rect.Inset(8), static_cast<float>(potion.Cooldown()) / HealingPotion::potionCooldownMax);
        gui.Text(rect.TopPart(104), fmt::to_string(potion.Cooldown()),
                 {.size = 56, .font = Font::Bold, .align = Align::Center, .outline = true});
    }
    // The tap is acted on last, so the button and the cooldown of one frame show the same state of
    // the potion.
    if (tapped) potion.UseHealingPotion();
}

}  // namespace

void DrawSkillsTab(Gui& gui, Rect page, RunScene& run) {
    page.CutTop(12);
    Rect row = page.CutTop(kActionHeight, 24);
    DrawPotionButton(gui, row.CutRight(164, 20), run.healingPotion);
    // A tap here takes effect before the attack button below asks CanAttack, so that button
    // already shows the state after the turn has ended.
    if (gui.Button("fight.end", row.CutRight(344, 20), "End turn", {.enabled = run.ui.CanEndTurn(), .textSize = 54}))
        run.ui.EndTurnButtonClicked();
    const std::string counter = run.combat.InCombat ? fmt::to_string(run.combat.attacksLeft) : "";
    if (gui.Button("fight.attack", row, "Attack",
                   {.enabled = run.ui.CanAttack(),
                    .style = ButtonStyle::Red,
                    .icon = kAttackGlyphs[run.hero.worn.MainHandType()],
                    .badge = counter,
                    .textSize = 58})) {
        run.ui.AttackButtonClicked();
    }
    // The page has lost 12 + 140 + 24 = 176 of its height by now, and the talent bar fills the
    // rest.
    DrawTalentBar(gui, page, run.talentBar, run.context);
    if (run.ui.ShowsAttackHint()) DrawHint(gui, row, "Tap to attack");
}

void DrawLogTab(Gui& gui, const Rect& page, const LogsController& logs) {
    gui.Panel(page.Inset(0, 6), PanelStyle::Well);
    const Rect list = page.Inset(theme::kMargin, 22);
    if (logs.Lines().empty()) return gui.Text(list, "Your battles will be told here.", kCaption);

    // The scroll view needs the full height before a line is drawn. The measuring loop must
    // therefore use the same style, width and gap as the drawing loop; three lines of 40 make 3 *
    // (40 + 8) = 144.
    float height = 0;
    for (const std::string& line : logs.Lines()) height += gui.Measure(line, {}, list.w).y + kLogLineGap;
    const ScrollView view = gui.Scroll("log", list, height, {.followEnd = true});
    Rect area = view.content;
    for (const std::string& line : logs.Lines()) gui.Paragraph(area, line, {}, kLogLineGap);
}

void DrawOptionsTab(Gui& gui, const Rect& page, UIController& ui, const RunServices& services) {
    // Of the 650, the sliders and the gap under them take 364, which leaves 286 for the two button
    // rows.
    Rect area = page.Centered(page.w - 2 * theme::kMargin, 650);
    const Rect volumes = area.CutTop(320, 44);
    gui.Panel(volumes, PanelStyle::Well);
    DrawVolumeSliders(gui, volumes.Inset(40, 30), services.settings);

    if (gui.Button("options.menu", area.Row(0, 2, 30), "Menu", {.icon = "glyph/hamburger-menu"})) ui.ShowMenuPanel();
    if (gui.Button(
            "options.community", area.Row(1, 2, 30), "Community",
            {.enabled = services.community.CanOpen(), .style = ButtonStyle::Quiet, .icon = "glyph/conversation"})) {
        services.community.Open();
    }
}

void DrawBagButtons(Gui& gui, const Rect& row, RunScene& run) {
    const Rect left = row.Column(0, 2, theme::kGap);
    const Rect right = row.Column(1, 2, theme::kGap);
    if (run.itemPanel.IsSelling()) {
        // Asked once for both buttons, so a tap on the first cannot change how the second is drawn
        // in this frame.
        const bool enabled = run.shop.CanLeaveSellingMode();
        if (gui.Button("bag.shop", left, "Back to shop",
                       {.enabled = enabled, .style = ButtonStyle::Gold, .icon = "glyph/shop"})) {
            run.shop.BackToShop();
        }
        if (gui.Button("bag.stopSelling", right, "Stop selling", {.enabled = enabled, .style = ButtonStyle::Red}))
            run.shop.ExitSellingMode();
        // The crafting buttons use the same two rectangles, so they must not be drawn in selling
        // mode.
        return;
    }
    const auto craft = [&](std::string_view name, const Rect& rect, std::string_view label, Crafting& crafting) {
        // This only picks the colour. Whether the button can be tapped depends on CanOpen alone,
        // so a quiet button may still open its panel.
        const bool affordable = crafting.CanAfford(CraftOptions::OneOfOne);
        if (gui.Button(name, rect, label,
                       {.enabled = crafting.CanOpen(),
                        .style = affordable ? ButtonStyle::Green : ButtonStyle::Quiet,
                        .icon = ResourceIcon(crafting.Ingredient())})) {
            crafting.Open();
        }
    };
    craft("bag.alchemy", left, "Alchemy", run.alchemy);
    craft("bag.enchanting", right, "Enchanting", run.enchanting);
}

}  // namespace ninefold
