/*
 * Gathers triangles into batches while keeping the order of drawing wherever pictures overlap. An
 * addition is measured within its clip, then looks back through the latest batches for one to
 * join, and opens a new one if there is none. Emptied batches stay in the vector, so that later
 * frames reuse their memory.
 */
#include "engine/render/batches.h"

#include <algorithm>
#include <utility>

namespace babbelwin {
namespace {

constexpr std::size_t kFurthestLookBack = 64;
// In pixels. A backdrop that is scaled to fit the window may miss its edge by a rounding error.
constexpr float kSlack = 0.01F;

Rect rectOf(const SDL_Rect& pixels) {
    return {{static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
            {static_cast<float>(pixels.w), static_cast<float>(pixels.h)}};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.left() <= inner.left() + kSlack && inner.right() <= outer.right() + kSlack &&
           outer.bottom() <= inner.bottom() + kSlack && inner.top() <= outer.top() + kSlack;
}

Rect boundsOf(std::span<const SDL_Vertex> vertices) {
    SDL_FPoint low = vertices.front().position;
    SDL_FPoint high = low;
    for (const SDL_Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {{low.x, low.y}, {high.x - low.x, high.y - low.y}};
}

}  // namespace

bool Batches::Look::takes(const Look& other) const {
    return texture == other.texture && (blended || !other.blended) && SDL_RectEquals(&clip, &other.clip);
}

void Batches::add(Look look, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // boundsOf reads the first vertex, so there must be one.
    if (vertices.empty()) return;
    const Rect bounds = boundsOf(vertices).intersection(rectOf(look.clip));
    if (bounds.isEmpty()) return;
    Batch& batch = batchFor(look, bounds);
    batch.bounds = batch.bounds.covering(bounds);
    const auto first = static_cast<int>(batch.vertices.size());
    // Indices count from the first of the added vertices, so they move up by what the batch
    // already holds: after one quad, 0, 1, 2 become 4, 5, 6.
    for (const int index : indices) batch.indices.push_back(first + index);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

void Batches::dropWithin(const Rect& area, const SDL_Rect& clip) {
    const Rect hidden = area.intersection(rectOf(clip));
    if (hidden.isEmpty()) return;
    // The count restarts at 0 and grows with each batch that is kept, so those stay in order at
    // the front, and the dropped ones end up beyond it.
    for (Batch& batch : std::span(batches_).first(std::exchange(used_, 0))) {
        if (!encloses(hidden, batch.bounds)) std::swap(batches_[used_++], batch);
    }
}

Batches::Batch& Batches::batchFor(Look look, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(used_, kFurthestLookBack); ++back) {
        Batch& earlier = batches_[used_ - back];
        // This is asked before the overlap: triangles that join a batch are drawn after its own,
        // but if they went past one that they overlap, they would end up beneath it.
        if (earlier.look.takes(look)) return earlier;
        if (earlier.bounds.overlaps(bounds)) break;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.look = look;
    batch.bounds = bounds;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

}  // namespace babbelwin
