/*
 * Draws the game's art and icons in labelled grids, so that they can be looked over side by side.
 * Helper functions turn sprites, hero looks and catalogue icons into exhibits, each a label with a
 * function that draws it into a cell. Sheets pages through them, then audits each sheet and hands
 * it to the album. The drawing functions run later than they are made and may refer to the
 * catalogue or the sprite names, so both must outlive the exhibits.
 */
#include <fmt/format.h>

#include "model/Harmful.h"
#include "model/Palette.h"
#include "playtest/screens/Chapters.h"
#include "screens/Cards.h"
#include "screens/HeroFigure.h"

namespace ninefold {
namespace {

constexpr float kLabelHeight = 30;

struct Exhibit {
    std::string label;
    std::function<void(Gui&, const Rect&)> draw;
};
using Exhibits = std::vector<Exhibit>;

// Lays exhibits out in a grid, on as many sheets as they need.
class Sheets {
public:
    explicit Sheets(Album& album) : album_(album) {}

    const Drawings& AllDrawings() const { return canvas_.AllDrawings(); }

    void Draw(std::string_view name, int columns, int rows, std::span<const Exhibit> exhibits) {
        for (int sheet = 1; !exhibits.empty(); ++sheet) {
            // With 4 columns and 7 rows a sheet holds 28, so 30 exhibits give a sheet of 28 and
            // one of 2. An empty list gives no sheet.
            const auto shown = exhibits.first(std::min<std::size_t>(exhibits.size(), columns * rows));
            exhibits = exhibits.subspan(shown.size());
            gui_.BeginFrame({}, 0);
            gui_.Fill(gui_.Screen(), theme::kInk);
            for (int index = 0; const Exhibit& exhibit : shown)
                DrawCell(gui_.Screen().Cell(index++, columns, rows, 4), exhibit);
            gui_.EndFrame();
            const std::string file = fmt::format("art/{}-{}", name, sheet);
            // The audit looks at the frame just ended, so it has to come before the next
            // BeginFrame.
            album_.Audit(gui_, file);
            album_.Add(canvas_, file);
        }
    }

private:
    void DrawCell(Rect cell, const Exhibit& exhibit) {
        gui_.Fill(cell, theme::kSelected);

        // CutBottom also takes the strip off the cell, so the exhibit drawn next stays clear of
        // its label.
        const Vec2 label = cell.CutBottom(kLabelHeight).Center();
        exhibit.draw(gui_, cell.Inset(6));
        // Shrinks a long label to the cell's width: 400 wide in a cell of 200 gives 0.5, while a
        // short one stops at 0.6. The zoom lasts as long as this variable, so it must stay named
        // until the text is drawn.
        const auto small = gui_.Zoomed(std::min(0.6f, cell.w / gui_.Measure(exhibit.label, kCaption).x), label);
        gui_.TextAt(label, exhibit.label, kCaption);
    }

    Album& album_;
    // Declared before gui_, which is built on it: members are made in this order and destroyed in
    // reverse.
    RasterCanvas canvas_{ShareFolder() / "assets", 1080, 1920};
    Gui gui_{canvas_};
};

// Picks sprites by the start of their name and cuts that part from the label. The exhibits come
// folder by folder, in the order given. The lambda refers to the key inside drawings, so the
// drawings must outlive the exhibits.
Exhibits InFolders(const Drawings& drawings, std::initializer_list<std::string_view> folders) {
    Exhibits exhibits;
    for (const std::string_view folder : folders) {
        for (const auto& entry : drawings) {
            const std::string& sprite = entry.first;
            if (!sprite.starts_with(folder)) continue;
            exhibits.push_back(
                {sprite.substr(folder.size()), [&sprite](Gui& gui, const Rect& cell) { gui.Portrait(cell, sprite); }});
        }
    }
    return exhibits;
}

Exhibit Hero(std::string label, const Equipment& worn, const Hat* hat = nullptr, HeroMoves move = HeroMoves::Idle) {
    // Equipment is copied into the lambda, but a hat only as a pointer, so it must point into
    // something lasting, like the catalogue.
    return {std::move(label), [=](Gui& gui, const Rect& cell) {
                HeroFigure figure;
                figure.Play(move);
                // The smaller of the two ratios wins, so the figure fits both ways: a cell 165
                // wide and 344 high gives 0.5 and 0.8, and 0.5 is used.
                figure.Draw(gui, {cell.x + cell.w * 0.33f, cell.Bottom() - 4}, {worn, hat},
                            std::min(cell.h / 430, cell.w / 330));
            }};
}

// Takes the equipment by value and puts the item in its slot, replacing what was there. Calls can
// be nested to dress the hero in several items.
Equipment Wearing(const ItemBase& base, Equipment worn = {}) {
    const ItemPtr item = std::make_shared<Item>(Item::Equipable(base));
    worn[SlotOf(*item)] = item;
    return worn;
}

Exhibits HeroLooks(const Catalogue& catalogue) {
    Exhibits exhibits;
    std::set<std::string> looks;
    std::set<WeaponTypes> weapons;
    for (const ItemBase& base : catalogue.itemBases) {
        // insert tells whether the sprite category is new, so the first armour of each look stands
        // for the others.
        if (base.Type == ItemType::Armor && looks.insert(base.SpriteCategory).second)
            exhibits.push_back(Hero(base.SpriteCategory, Wearing(base)));
    }
    for (const std::optional<Hat>& hat : catalogue.hats) {
        if (hat) exhibits.push_back(Hero(hat->Name, {}, &*hat));
    }
    for (const ItemBase& base : catalogue.itemBases) {
        // The type is tested first, so that an item for another slot cannot use up a weapon type
        // in the set.
        if (base.Type != ItemType::MainHand || !weapons.insert(base.WeapType).second) continue;
        exhibits.push_back(
            Hero(fmt::format("{}: wind-up", NameOf(base.WeapType)), Wearing(base), nullptr, HeroMoves::Attack));
    }
    const Equipment armed = Wearing(catalogue.itemBases.front());
    for (const auto& [label, move] : {std::pair{"heal", HeroMoves::Heal}, {"hurt", HeroMoves::Hurt}})
        exhibits.push_back(Hero(label, armed, nullptr, move));
    return exhibits;
}

Exhibits HeldItems(const Catalogue& catalogue) {
    Exhibits exhibits;
    for (const auto* bases : {&catalogue.itemBases, &catalogue.SpecialItems}) {
        for (const ItemBase& base : *bases) {
            // The hero holds the catalogue's first item as well, unless this one goes into the
            // same slot and replaces it. Items without a sprite on the player would show nothing
            // and are skipped.
            if (!base.OnPlayerSprite.empty())
                exhibits.push_back(Hero(base.Name, Wearing(base, Wearing(catalogue.itemBases.front()))));
        }
    }
    return exhibits;
}

// Two things of one kind must not share a glyph.
Exhibits Glyphs(const Catalogue& catalogue, Album& album) {
    Exhibits exhibits;
    std::map<std::pair<std::string_view, std::string>, std::string> owners;
    const auto add = [&](std::string_view kind, const std::string& name, const std::string& glyph, Color color) {
        // The key joins kind and glyph, so a talent and a buff may share one, but two talents may
        // not. try_emplace keeps the first owner, and later ones are reported against it. They
        // still get their exhibit, so that the likeness can be seen on the sheet.
        if (const auto [owner, fresh] = owners.try_emplace({kind, glyph}, name); !fresh)
            album.Report(name + " looks like " + owner->second, "art/glyphs");
        exhibits.push_back(
            {name, [=](Gui& gui, const Rect& cell) { gui.Tile(cell.Square(), glyph, {.color = color}); }});
    };
    for (const auto& tree : catalogue.allTalents) {
        for (const TalentBase& talent : tree) add("talent", talent.Name, talent.Sprite, TreeColor(talent.talentType));
    }
    // Harmful buffs are told from helpful ones by colour alone, so two that share a glyph are
    // still reported.
    for (const BuffBase& buff : catalogue.buffBases)
        add("buff", buff.Name, buff.Icon, IsHarmful(buff) ? theme::kHealth : theme::kGain);
    for (const auto* effects : {&catalogue.blessings, &catalogue.curses, &catalogue.SpecialEffects}) {
        for (const RunEffect& effect : *effects) add("effect", effect.Name, effect.Icon, theme::kBrass);
    }
    for (const Achievement& achievement : catalogue.achievements)
        add("achievement", achievement.Name, achievement.Sprite, theme::kExperience);
    for (const Shrine& shrine : catalogue.BaseShrines) add("shrine", shrine.Name, shrine.Icon, theme::kMana);
    for (const TownUpgrade& upgrade : catalogue.townUpgrades)
        add("upgrade", std::string(NameOf(upgrade.Name)), upgrade.Icon, theme::kQuiet);
    return exhibits;
}

}  // namespace

void DrawContactSheets(const Catalogue& catalogue, Album& album) {
    Sheets sheets(album);
    // Refers to the drawings held by the canvas in sheets, which therefore has to live until the
    // last sheet is drawn.
    const Drawings& all = sheets.AllDrawings();
    sheets.Draw("enemies", 4, 7, InFolders(all, {"enemies/"}));
    sheets.Draw("hero", 4, 8, HeroLooks(catalogue));
    sheets.Draw("held", 6, 7, HeldItems(catalogue));
    sheets.Draw("items", 8, 13, InFolders(all, {"items/"}));
    sheets.Draw("small-things", 7, 12,
                InFolders(all, {"companions/", "potions/", "scrolls/", "talismans/", "bracelets/", "effects/", "ui/"}));
    sheets.Draw("places", 3, 5, InFolders(all, {"levels/", "town/"}));
    // Glyphs reports its clashes while the list is being built, before the first of these sheets
    // is drawn.
    sheets.Draw("glyphs", 9, 17, Glyphs(catalogue, album));
}

}  // namespace ninefold
