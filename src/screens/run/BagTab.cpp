/*
 * Draws the bag page of a run and the dialog for choosing an item to enchant. Both go through
 * DrawSlots, which places the worn and bag slots with SlotLayout and hands back the tapped slot
 * id; the page passes it to ItemPanel, the dialog to EnchantMode. No state is kept here between
 * frames: the layout follows from the given rectangle, and the contents are read from the
 * controllers while drawing.
 */
#include "screens/run/BagTab.h"

#include "inventory/BraceletController.h"
#include "inventory/ItemPanel.h"
#include "model/Palette.h"
#include "screens/Captioned.h"
#include "screens/Cards.h"
#include "screens/ItemSlot.h"
#include "screens/ResourceIcon.h"
#include "screens/run/BraceletView.h"

namespace ninefold {
namespace {

constexpr int kRows = 4;
constexpr int kBagColumns = 5;
constexpr int kWornColumns = 2;
constexpr float kSlotGap = 8;
constexpr float kGutter = 22;
constexpr float kResourceHeight = 76;
constexpr float kResourceIconSize = 36;
constexpr float kButtonLabelHeight = 34;

// The hero's side has two columns: the worn slots, then room for two buttons in its last row.
constexpr EnumArray<EquipmentSlots, int> kWornCells{{0, 2, 1, 5, 3}};
// Cells count row by row in two columns. These three and the five in kWornCells use 0 to 7 once
// each; a number used twice would draw two things on one spot.
constexpr int kSpareCell = 4;
constexpr int kBraceletCell = 6;
constexpr int kSortCell = 7;

// The worn slots to the left of the bag's, all of one size.
class SlotLayout {
public:
    // CutLeft takes the worn columns and the gutter off `area`, and bag_ then gets the rest. This
    // relies on worn_ being declared before bag_, since members are initialised in that order.
    explicit SlotLayout(Rect area) : worn_(area.CutLeft(Span(area.w, kWornColumns), kGutter)), bag_(area) {}

    // Room for kRows rows. At five columns the bag side holds 20 slots; more would run out below.
    static float Height(float width) { return Span(width, kRows); }
    Rect WornCell(int index) const { return worn_.SquareCell(index, kWornColumns, kSlotGap); }
    Rect BagCell(int index) const { return bag_.SquareCell(index, kBagColumns, kSlotGap); }
    float GutterX() const { return worn_.Right() + kGutter / 2; }

private:
    static float Span(float width, int slots) {
        // The pitch is a slot and its gap. Each side has one gap fewer than it has slots, hence
        // the two gaps added back. A width of 986 gives a pitch of 140: 272 for the worn side, 22
        // for the gutter and 692 for the bag, which is 986 again.
        const float pitch = (width - kGutter + 2 * kSlotGap) / (kWornColumns + kBagColumns);
        return pitch * static_cast<float>(slots) - kSlotGap;
    }

    Rect worn_;
    Rect bag_;
};

// Gives the id of the slot that was tapped.
std::optional<int> DrawSlots(Gui& gui, const std::string& name, const Rect& area, const InventoryController& inventory,
                             const std::function<bool(int)>& isDimmed) {
    const SlotLayout layout(area);
    std::optional<int> tapped;
    const auto draw = [&](int slotId, const Rect& rect, std::string_view placeholder) {
        const Item* item = inventory.ItemAt(slotId).get();
        const bool dimmed = isDimmed(slotId);
        // An empty slot is still drawn, but disabled.
        const ItemSlotOptions options{.enabled = item && !dimmed,
                                      .dimmed = dimmed,
                                      .counter = inventory.SlotCounter(slotId),
                                      .placeholder = placeholder};
        // The tap is just noted here. The callers act on it once all slots are drawn, so the
        // inventory does not change halfway through.
        if (ItemSlot(gui, name + ".slot." + std::to_string(slotId), rect, item, options)) tapped = slotId;
    };
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) {
        draw(SlotId(slot), layout.WornCell(kWornCells[slot]), PlaceholderGlyph(slot));
    }
    gui.Line({layout.GutterX(), area.y + 6}, {layout.GutterX(), area.Bottom() - 6}, theme::kBrass, 3);
    // Bag slots use their index as id, while worn slots get theirs from SlotId. Both share the one
    // `tapped` result and the same naming pattern.
    for (int slot = 0; slot < kInventorySlots; ++slot) draw(slot, layout.BagCell(slot), {});
    return tapped;
}

// Each amount under its icon, so that eight of seven digits fit in a row.
void DrawResources(Gui& gui, const Rect& rect, const InventoryController& inventory) {
    gui.Fill(rect, theme::kWell, theme::kRadius);
    for (const ResourceTypes resource : EnumValues<ResourceTypes>) {
        // The enum's value is the column, so the values must run from 0 without holes.
        Rect cell = rect.Inset(10, 4).Column(static_cast<int>(resource), EnumCount<ResourceTypes>);
        gui.Sprite(cell.CutTop(kResourceIconSize).Centered(kResourceIconSize, kResourceIconSize),
                   ResourceIcon(resource));
        gui.Text(cell, std::to_string(inventory.Amount(resource)),
                 {.size = theme::kSmallText, .font = Font::Bold, .align = Align::Center});
    }
}

void DrawFillLevel(Gui& gui, Rect rect, const InventoryController& inventory) {
    // Free slots are null entries, so this holds as long as Slots() has kInventorySlots of them.
    const auto held = kInventorySlots - std::ranges::count(inventory.Slots(), nullptr);
    const Color color = inventory.IsFull() ? theme::kLossText : theme::kQuiet;
    rect = rect.Inset(10, 16);
    gui.Text(rect.CutBottom(36),
             inventory.IsFull() ? "Full" : std::to_string(held) + "/" + std::to_string(kInventorySlots),
             {.size = theme::kSmallText, .color = color, .font = Font::Bold, .align = Align::Center});
    gui.Sprite(rect, "glyph/knapsack", {.tint = color});
}

}  // namespace

Rect DrawBagTab(Gui& gui, const Rect& page, InventoryController& inventory, ItemPanel& itemPanel,
                BraceletController& bracelet) {
    Rect area = page.Inset(theme::kMargin, 0);
    const float slotsHeight = SlotLayout::Height(area.w);
    const float spare = area.h - kResourceHeight - slotsHeight - theme::kTapSize;
    // What is left of the height is shared out as four gaps: above, below and two between the
    // parts. A spare of 100 gives four of 25. With 400 the inner gaps stop at 40, and 160 is left
    // above and below. When the page is too short the gaps become 0.
    const float gap = std::clamp(spare / 4, 0.0f, 40.0f);
    // After the two cuts below, exactly theme::kTapSize of height remains, which is the row given
    // back to the caller.
    area = area.Centered(area.w, area.h - spare + 2 * gap);

    DrawResources(gui, area.CutTop(kResourceHeight, gap), inventory);
    const Rect slots = area.CutTop(slotsHeight, gap);
    const auto tapped = DrawSlots(gui, "bag", slots, inventory, [](int) { return false; });
    if (tapped) itemPanel.SlotClicked(*tapped);

    // Built from the same rectangle as in DrawSlots, so the buttons line up with the worn slots.
    const SlotLayout layout(slots);
    DrawFillLevel(gui, layout.WornCell(kSpareCell), inventory);
    const auto button = [&](std::string_view name, int cell, std::string_view label, std::string_view icon,
                            bool enabled) {
        return gui.Button(name, layout.WornCell(cell), label,
                          {.enabled = enabled, .style = ButtonStyle::Quiet, .icon = icon, .stacked = true});
    };
    if (button("bag.bracelet", kBraceletCell, "Bracelet", bracelet.Icon(), bracelet.CanOpen()))
        bracelet.OpenBraceletPanel();
    // The talismans go over the button's icon, so they are drawn after it and keep clear of the
    // label at its bottom.
    const Rect braceletFace = layout.WornCell(kBraceletCell).Inset(15);
    DrawWornTalismans(gui, braceletFace.TopPart(braceletFace.h - kButtonLabelHeight), bracelet);
    if (button("bag.sort", kSortCell, "Sort", "glyph/stack", inventory.CanSort())) inventory.SortItems();
    return area;
}

void DrawEnchantMode(Gui& gui, EnchantMode& enchantMode, const InventoryController& inventory) {
    const DialogView dialog =
        gui.Dialog("enchant", {.title = "Choose an item to enchant", .width = 1050, .height = 1060, .closable = false});
    Rect body = dialog.body;
    // A reference into the enchant mode. It is last used before Enchant or CancelEnchantMode can
    // run, and must not be read after them.
    const Item& scroll = enchantMode.CurrentScroll();
    const Caption caption{.title = scroll.Name(), .text = scroll.Description, .titleColor = TierColor(scroll.Tier)};
    DrawItemPicture(gui, DrawCaptioned(gui, body.CutTop(140, theme::kGap), 140, caption), scroll);

    // The same slots as on the bag page, with those that cannot take the scroll dimmed and thereby
    // disabled.
    const auto tapped = DrawSlots(gui, "enchant", body.CutTop(SlotLayout::Height(body.w)), inventory,
                                  [&](int slotId) { return !enchantMode.CanEnchant(slotId); });
    if (tapped) enchantMode.Enchant(*tapped);
    const Rect cancel = body.BottomPart(theme::kButtonHeight).Centered(kLoneButtonWidth, theme::kButtonHeight);
    if (gui.Button("enchant.cancel", cancel, "Cancel", {.style = ButtonStyle::Quiet})) enchantMode.CancelEnchantMode();
}

}  // namespace ninefold
