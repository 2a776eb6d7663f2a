#pragma once

#include "playtest/screens/Tour.h"

namespace ninefold {

// Each starts in the town of a first start.
void TourFirstRun(Tour& tour);
void TourTown(Tour& tour);
void TourMonument(Tour& tour);
void TourGear(Tour& tour);
void TourRooms(Tour& tour);
void TourFights(Tour& tour);
// These two take no pictures: they put each text of the catalogue into the panels that show it.
void TourItemTexts(Tour& tour);
void TourTalentTexts(Tour& tour);

void DrawContactSheets(const Catalogue& catalogue, Album& album);

}  // namespace ninefold
