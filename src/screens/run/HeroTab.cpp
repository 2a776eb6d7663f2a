/*
 * Lays out the hero page: skill tracks in a column on the left, and to the right the class name
 * with the passives button above a two-column sheet of stats. The page is divided by cutting
 * strips off one rectangle, so the order of the cuts decides the layout. The numbers come from the
 * controllers it is given, and opening the passives is the one change made here.
 */
#include "screens/run/HeroTab.h"

#include "model/Palette.h"
#include "progression/CharacterStatsController.h"
#include "progression/PassivePanel.h"
#include "progression/SkillsController.h"
#include "screens/run/StatIcons.h"

namespace ninefold {
namespace {

constexpr float kTracksWidth = 310;
constexpr float kMaxHeight = 980;

// Attributes borrow the colour of their enchantment and weapon skills that of their talent tree.
// The three attribute enchantments must have a colour, since the result is dereferenced unchecked.
Color TrackColor(SkillType skill) {
    switch (skill) {
        case SkillType::Level: return theme::kExperience;
        case SkillType::Strength: return *EnchantmentColor(EnchantmentTypes::Strength);
        case SkillType::Dexterity: return *EnchantmentColor(EnchantmentTypes::Dexterity);
        case SkillType::Intellect: return *EnchantmentColor(EnchantmentTypes::Intellect);
        case SkillType::Swords: return TreeColor(TalentTypes::SWORD);
        case SkillType::Bows: return TreeColor(TalentTypes::BOW);
        case SkillType::EleMagic: return TreeColor(TalentTypes::ELEM_MAGIC);
        case SkillType::HolyMagic: return TreeColor(TalentTypes::HOLY_MAGIC);
        case SkillType::DarkMagic: return TreeColor(TalentTypes::DARK_MAGIC);
        case SkillType::Polearms: return TreeColor(TalentTypes::POLEARM);
        case SkillType::Daggers: return TreeColor(TalentTypes::DAGGER);
    }
    return {};
}

// A label to the left, its value to the right.
void DrawEntry(Gui& gui, Rect rect, std::string_view label, std::string_view value) {
    const TextStyle labelStyle{.size = theme::kSmallText, .color = theme::kQuiet};
    // The label takes its measured width and a little spare; the value is aligned in whatever
    // remains.
    gui.Text(rect.CutLeft(gui.Measure(label, labelStyle).x + 2, 8), label, labelStyle);
    gui.Text(rect, value, {.size = 30, .font = Font::Bold, .align = Align::Right});
}

void DrawTracks(Gui& gui, const Rect& rect, const SkillsController& skills) {
    gui.Panel(rect, PanelStyle::Well);
    for (const SkillType skill : EnumValues<SkillType>) {
        Rect row = rect.Inset(20, 12).Row(static_cast<int>(skill), EnumCount<SkillType>);
        // Of the 48 units, 38 go to the text and the last 10 are the bar.
        row = row.Centered(row.w, 48);
        DrawEntry(gui, row.CutTop(38), SkillName(skill), std::to_string(skills.SkillLevel(skill)));

        const SkillTrack& track = skills.Tracks()[skill];
        // Divided as floats, since whole numbers would give 0 until the track is full. The cap
        // keeps the bar inside its groove.
        const float share = std::min(static_cast<float>(track.Prog) / static_cast<float>(track.ProgMax), 1.0f);
        gui.Fill(row, theme::kRaised, row.h / 2);
        // A started bar is at least as wide as it is high, which leaves room for its round ends.
        // On a row 270 wide, a share of 0.01 would be 2.7 and is drawn as 10; a share of 0 draws
        // nothing.
        if (share > 0) gui.Fill(row.LeftPart(std::max(row.w * share, row.h)), TrackColor(skill), row.h / 2);
    }
}

void DrawSheet(Gui& gui, const Rect& rect, const CharacterStatsController& sheet) {
    // Two stats to a row. The number of stats must stay even, or the division would leave the last
    // one without a row.
    constexpr int kRows = EnumCount<SheetStats> / 2;
    gui.Panel(rect, PanelStyle::Well);
    const Rect inner = rect.Inset(8, 10);
    for (int row = 1; row < kRows; row += 2) gui.Fill(inner.Row(row, kRows), theme::kRaised.Faded(0.45f), 10);
    gui.Fill(inner.Centered(2, inner.h), theme::kRim);
    for (const SheetStats stat : EnumValues<SheetStats>) {
        Rect cell = inner.Cell(static_cast<int>(stat), 2, kRows).Inset(14, 0);
        const StatIcon icon = IconOf(stat);
        gui.Sprite(cell.CutLeft(38, 8), icon.glyph, {.tint = icon.color});
        DrawEntry(gui, cell, CharacterStatsController::Label(stat), sheet.Text(stat));
    }
}

}  // namespace

void DrawHeroTab(Gui& gui, const Rect& page, const SkillsController& skills, const CharacterStatsController& sheet,
                 PassivePanel& passives) {
    Rect area = page.Inset(theme::kMargin, theme::kGap);
    // On a taller page the content stops growing and stays in the middle.
    area = area.Centered(area.w, std::min(area.h, kMaxHeight));
    DrawTracks(gui, area.CutLeft(kTracksWidth, 12), skills);

    Rect header = area.CutTop(theme::kTapSize, 12);
    const ButtonOptions options{
        .enabled = passives.CanOpen(), .style = ButtonStyle::Quiet, .icon = "glyph/spell-book", .textSize = 38};
    if (gui.Button("hero.passives", header.CutRight(280, 8), "Passives", options)) passives.Open();
    gui.Text(header.Inset(12, 20), skills.ClassLabel(), {.size = 48, .color = theme::kGold, .font = Font::Title});
    DrawSheet(gui, area, sheet);
}

}  // namespace ninefold
