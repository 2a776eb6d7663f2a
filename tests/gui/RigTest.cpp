#include "gui/Rig.h"

#include <gtest/gtest.h>

#include "gui/Gui.h"
#include "platform/MemoryCanvas.h"

namespace ninefold {
namespace {

TEST(Rig, AHeldThingFollowsEveryJointAboveIt) {
    MemoryCanvas canvas;
    canvas.drawings["sword"] = {};
    canvas.drawings["knight"] = {.parts = {{.id = "hand", .pivot = {0, -60}, .parent = 1, .grip = Vec2{0, -30}},
                                           {.id = "arm", .pivot = {0, -100}}}};
    Gui gui(canvas);
    gui.BeginFrame({}, 0);
    // The upper arm points forward and the forearm up; then all is doubled and mirrored.
    const RigPoints points = DrawRig(
        gui, "knight", {500, 1000},
        {.scale = 2, .style = {.flip = true}, .turns = {{"arm", -90}, {"hand", -90}}, .held = {{"hand", "sword"}}});
    EXPECT_NEAR(points.held.at(0).origin.x, 420, 0.01);
    EXPECT_NEAR(points.held.at(0).origin.y, 740, 0.01);
}

}  // namespace
}  // namespace ninefold
