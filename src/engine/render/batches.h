#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/scene/geometry.h"

namespace babbelwin {

// Triangles that wait to be drawn, gathered into as few calls as give the same picture. To a software
// rasteriser, a call costs as much as a hundred sprites.
class Batches {
public:
    struct Look {
        SDL_Texture* texture = nullptr;
        bool blended = false;
        SDL_Rect clip{};

        // Whether a batch of this look can draw triangles of the other. Blending an opaque picture changes
        // nothing, so a blended batch takes opaque triangles too.
        bool takes(const Look& other) const;
    };
    struct Batch {
        Look look;
        Rect bounds;  // within the clip
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // They join an earlier batch of their look, unless something that they overlap was added since.
    void add(Look look, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Drops the batches that lie wholly in this part of a clip, which is about to be painted over.
    void dropWithin(const Rect& area, const SDL_Rect& clip);
    // In the order of drawing.
    std::span<const Batch> all() const { return std::span(batches_).first(used_); }
    void clear() { used_ = 0; }

private:
    Batch& batchFor(Look look, const Rect& bounds);

    std::vector<Batch> batches_;  // those beyond `used_` are kept for their memory
    std::size_t used_ = 0;
};

}  // namespace babbelwin
