/*
 * Compares the shipped catalogue with the shipped drawings: a boss's MovesFromRoot flag must match
 * what each of its drawings does. The bosses come from the levels and from the special enemies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Folders.h"
#include "backends/raster/Manifest.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

// Whether the whole figure hangs from one part that moves.
bool MovesFromRoot(const Drawing& drawing) {
    const auto roots = std::ranges::count(drawing.parts, -1, &DrawingPart::parent);
    const auto moving = std::ranges::find_if(
        drawing.parts, [](const DrawingPart& part) { return part.parent == -1 && part.motion != Motion::Still; });
    // With exactly one root, a moving root must be that one; two roots fail even if one of them
    // moves.
    return roots == 1 && moving != drawing.parts.end();
}

TEST(BossArt, ABossMovesFromItsRootExactlyWhereItsDrawingsDo) {
    const Drawings drawings = LoadManifest(ShareFolder() / "assets");
    const Catalogue& catalogue = ShippedCatalogue();
    std::vector<const EnemyBase*> bosses;
    for (const Level& level : catalogue.AllLevels) bosses.push_back(level.boss);
    bosses.insert(bosses.end(), catalogue.SpecialEnemies.begin(), catalogue.SpecialEnemies.end());
    for (const EnemyBase* boss : bosses) {
        for (const std::string& part : boss->PartTemplates) {
            const auto drawing = drawings.find(part);
            // Stops the test here, since the next line reads through the iterator.
            ASSERT_NE(drawing, drawings.end()) << part;
            // Checks both directions: a flag without a moving root fails, and so does a moving
            // root without the flag.
            EXPECT_EQ(MovesFromRoot(drawing->second), boss->MovesFromRoot) << part;
        }
    }
}

}  // namespace
}  // namespace ninefold
