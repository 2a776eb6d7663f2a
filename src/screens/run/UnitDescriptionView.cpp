/*
 * Draws the dialog that describes one unit: vitals first, then defences, talents and effects in a
 * scrolling list. It works in two passes, because the dialog and the scroll view need the full
 * height before anything is drawn. The height functions add up that size, and the draw functions
 * then cut the same amounts off the top of one shared `area`. A size changed in one pass must
 * change in the other, or rows are cut off or followed by a blank stretch.
 */
#include "screens/run/UnitDescriptionView.h"

#include "progression/UnitDescription.h"
#include "screens/Captioned.h"
#include "screens/Grid.h"
#include "screens/run/StatIcons.h"

namespace ninefold {
namespace {

constexpr float kWidth = 1000;
constexpr float kBarHeight = 52;
constexpr float kAttributesHeight = 110;
constexpr float kHeadingHeight = 76;
constexpr float kChipHeight = 64;
constexpr int kChipColumns = 3;
constexpr float kIconSize = 92;

using Entries = std::vector<UnitInfo::Entry>;

// Measuring and drawing both go through this caption, so the height reserved for an entry fits
// what is drawn later.
Caption CaptionOf(const UnitInfo::Entry& entry) {
    return {entry.Name, entry.Description, entry.Negative ? theme::kLossText : theme::kText, 30};
}

// The width must be that of the dialog's body, where the entry will be drawn. The gap after it is
// included, so the last entry has one too.
float EntryHeight(Gui& gui, const UnitInfo::Entry& entry) {
    return CaptionedHeight(gui, DialogBodyWidth(kWidth), kIconSize, CaptionOf(entry)) + theme::kGap;
}

// An empty list takes no room, as DrawEntries then leaves out the heading too.
float EntriesHeight(Gui& gui, const Entries& entries) {
    float height = entries.empty() ? 0 : kHeadingHeight;
    for (const UnitInfo::Entry& entry : entries) height += EntryHeight(gui, entry);
    return height;
}

int ChipRows(const UnitInfo& info) {
    return RowsFor(static_cast<int>(info.Defences.size()), kChipColumns);
}

// Two rows of chips, for example, take 76 + 2 * 64 = 204.
float DefencesHeight(const UnitInfo& info) {
    return info.Defences.empty() ? 0 : kHeadingHeight + kChipHeight * static_cast<float>(ChipRows(info));
}

void DrawHeading(Gui& gui, Rect& area, std::string_view text) {
    Rect row = area.CutTop(kHeadingHeight);
    const TextStyle style{.size = 38, .color = theme::kGold, .font = Font::Title};
    gui.Text(row.CutLeft(gui.Measure(text, style).x + theme::kGap), text, style);
    gui.Divider(row);
}

void DrawVitals(Gui& gui, Rect& area, const UnitInfo& info) {
    const std::string health = std::to_string(info.Health) + "/" + std::to_string(info.MaxHealth);
    // MaxHealth is raised to at least 1 for the division only, so a unit at 0/0 gets an empty bar
    // instead of a division by zero.
    gui.Bar("unit.health", area.CutTop(kBarHeight, theme::kGap),
            static_cast<float>(info.Health) / static_cast<float>(std::max(info.MaxHealth, 1)), {.label = health});

    const Rect row = area.CutTop(kAttributesHeight, theme::kGap);
    const std::array<std::pair<std::string_view, std::string_view>, 3> attributes = {
        {{"Strength", info.Strength}, {"Dexterity", info.Dexterity}, {"Intellect", info.Intellect}}};
    for (int column = 0; const auto& [label, value] : attributes) {
        Rect cell = row.Column(column++, attributes.size(), theme::kGap);
        gui.Panel(cell, PanelStyle::Well);
        cell = cell.Inset(8);
        gui.Text(cell.CutTop(38), label, {.size = theme::kSmallText, .color = theme::kQuiet, .align = Align::Center});
        gui.Text(cell, value, {.size = 42, .font = Font::Bold, .align = Align::Center});
    }

    // This last row has no gap after it, which is why the total height counts two gaps for three
    // rows.
    const StatIcon icon = IconOf(info.DamageAttribute);
    gui.IconText(area.CutTop(kBarHeight), icon.glyph, std::string(NameOf(info.DamageAttribute)) + " damage",
                 {.color = icon.color, .font = Font::Bold, .align = Align::Center}, icon.color);
}

void DrawDefences(Gui& gui, Rect& area, const UnitInfo& info) {
    if (info.Defences.empty()) return;
    DrawHeading(gui, area, "Defences");
    const Rect chips = area.CutTop(DefencesHeight(info) - kHeadingHeight);
    for (int index = 0; const UnitInfo::Defence& defence : info.Defences) {
        // A defence without `Against` is plain armor, so its icon and name are chosen here.
        const StatIcon icon = defence.Against ? IconOf(*defence.Against) : IconOf(SheetStats::armor);
        const std::string label(defence.Against ? NameOf(*defence.Against) : "Armor");
        gui.IconText(chips.Cell(index++, kChipColumns, ChipRows(info)).Inset(4, 9), icon.glyph,
                     label + " " + defence.Value, {.size = 32}, icon.color);
    }
}

void DrawEntries(Gui& gui, Rect& area, std::string_view heading, const Entries& entries, Color color) {
    if (!entries.empty()) DrawHeading(gui, area, heading);
    for (const UnitInfo::Entry& entry : entries) {
        // EntryHeight gets the same inputs as in the measuring pass, so the cuts add up to the
        // height given to the scroll view.
        const Rect icon = DrawCaptioned(gui, area.CutTop(EntryHeight(gui, entry)), kIconSize, CaptionOf(entry));
        gui.Tile(icon, entry.Icon, {.color = entry.Negative ? theme::kLossText : color, .flat = true});
    }
}

}  // namespace

void DrawUnitDescription(Gui& gui, UnitDescription& description) {
    const auto silent = gui.Silenced();  // it closes without a click
    const UnitInfo& info = description.Info();
    const float height = 2 * (kBarHeight + theme::kGap) + kAttributesHeight + DefencesHeight(info) +
                         EntriesHeight(gui, info.Talents) + EntriesHeight(gui, info.Buffs);
    const DialogView dialog = gui.Dialog("unit", {.title = info.Name, .width = kWidth, .height = DialogHeight(height)});
    const ScrollView view = gui.Scroll("unit.list", dialog.body, height);
    Rect area = view.content;
    DrawVitals(gui, area, info);
    DrawDefences(gui, area, info);
    DrawEntries(gui, area, "Talents", info.Talents, theme::kExperience);
    DrawEntries(gui, area, "Effects", info.Buffs, theme::kGain);
    // Comes after the last use of `info`, so the frame is drawn whole before the panel is told to
    // close.
    if (dialog.closed) description.CloseUnitInfoPanel();
}

}  // namespace ninefold
