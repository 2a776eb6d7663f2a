/*
 * Declares the drawing functions of the town's view and panels, which DrawTownScreen and its
 * helpers call once per frame for what is open. They take the scene parts they work on by
 * reference, so state stays with the caller.
 */
#pragma once

#include "gui/Gui.h"
#include "screens/town/TownScreen.h"
#include "town/TownScene.h"

// The pieces of the town's screen.
namespace ninefold {

void DrawTownView(Gui& gui, TownScene& town);
// The name and the sprite point into constant tables, so the views stay valid for the whole
// program.
std::string_view BuildingName(Buildings kind);
std::string_view BuildingSprite(Buildings kind);

void DrawBuildingPanel(Gui& gui, TownScene& town, Buildings kind);

void DrawHallPanel(Gui& gui, TownScene& town);
void DrawUpgradesTab(Gui& gui, Rect area, TownScene& town);
void DrawUpgradePanel(Gui& gui, TownScene& town);
void DrawTalentsTab(Gui& gui, Rect area, TownScene& town);
void DrawHallTalentPanel(Gui& gui, TownScene& town);

void DrawSignInButton(Gui& gui, const Rect& rect, GameServices& services);
// Empties figure whenever no hero is previewed, so keep no reference to its content.
void DrawMonumentPanel(Gui& gui, TownController& hub, Monument& monument, std::optional<HeroFigure>& figure);
void DrawHeroPreviewPanel(Gui& gui, Monument& monument, HeroFigure& figure);

void DrawCosmeticsPanel(Gui& gui, TownScene& town);
void DrawCollectionPanel(Gui& gui, TownScene& town);
void DrawTownBraceletPanel(Gui& gui, TownController& hub);
void DrawSettingsPanel(Gui& gui, TownController& hub, Settings& settings);

void DrawNewGamePanel(Gui& gui, TownController& hub);
void DrawGameModePanel(Gui& gui, TownController& hub);
void DrawWeaponPanel(Gui& gui, TownController& hub);
void DrawLoadingScreen(Gui& gui, const TownController& hub);

}  // namespace ninefold
