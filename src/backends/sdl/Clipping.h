#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/Geometry.h"

namespace ninefold {

// Geometry for the card to draw: corners, and triangles between them.
struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    bool Empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Adds the part of a convex polygon that lies within `clip`, its colours and places on the texture following it.
// Cutting here costs less than changing the card's clip between draws.
void AddClipped(std::span<const SDL_Vertex> polygon, const Rect& clip, Mesh& mesh);

}  // namespace ninefold
