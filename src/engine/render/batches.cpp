#include "engine/render/batches.h"

#include <algorithm>

namespace babbelwin {
namespace {

constexpr std::size_t kFurthestLookBack = 64;

Rect covering(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
}

Rect boundsOf(std::span<const SDL_Vertex> vertices) {
    const auto pointOf = [](const SDL_Vertex& vertex) {
        return Rect{{vertex.position.x, vertex.position.y}, {}};
    };
    Rect bounds = pointOf(vertices.front());
    for (const SDL_Vertex& vertex : vertices) bounds = covering(bounds, pointOf(vertex));
    return bounds;
}

}  // namespace

void Batches::add(Look look, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    const Rect bounds = boundsOf(vertices);
    Batch& batch = batchFor(look, bounds);
    batch.bounds = covering(batch.bounds, bounds);
    const auto first = static_cast<int>(batch.vertices.size());
    for (const int index : indices) batch.indices.push_back(first + index);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

Batches::Batch& Batches::batchFor(Look look, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(used_, kFurthestLookBack); ++back) {
        Batch& earlier = batches_[used_ - back];
        if (earlier.look == look) return earlier;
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
