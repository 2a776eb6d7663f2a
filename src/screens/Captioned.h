#pragma once

#include <string>

#include "gui/Gui.h"

namespace ninefold {

// A title and a text beside a square picture: a talent, a buff, a talisman.
struct Caption {
    std::string title;
    std::string text;
    Color titleColor = theme::kGold;
    float textSize = theme::kBodyText;
};

float CaptionedHeight(Gui& gui, float width, float pictureSize, const Caption& caption);

// Draws the texts, and gives the place for the picture.
Rect DrawCaptioned(Gui& gui, Rect rect, float pictureSize, const Caption& caption);

}  // namespace ninefold
