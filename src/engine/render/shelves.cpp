/*
 * Packs rectangles into a square page as rows, each cut into pieces from left to right. A request
 * is rounded up to a row height, then tried in rows of just that height, in an empty row at least
 * as tall, and last in a new row at the bottom. A piece given back joins the free spans it
 * touches, and a row that loses its last piece joins the empty rows beside it. Rows never leave a
 * gap between them, which splitting and merging both rely on.
 */
#include "engine/render/shelves.h"

#include <algorithm>

namespace babbelwin {
namespace {

constexpr int kLowestShelf = 8;

// Heights go up by halves and thirds, so that a picture wastes at most a third of its row.
int shelfHeightFor(int height) {
    // The steps run 8, 12, 16, 24, 32, 48: a height of 20 is too much for 8, 12 and 16, and gets
    // 24.
    int step = kLowestShelf;
    while (step < height) {
        const int between = step + step / 2;
        if (between >= height) return between;
        step *= 2;
    }
    return step;
}

}  // namespace

std::optional<Shelves::Spot> Shelves::take(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return {};
    // Rounding can pass the page's own height: with a side of 100, a height of 97 rounds to 128
    // and is cut to 100.
    const int rowHeight = std::min(shelfHeightFor(height), side_);
    for (Shelf& shelf : shelves_) {
        if (shelf.height != rowHeight) continue;
        if (const auto spot = takeFrom(shelf, width)) return spot;
    }
    Shelf* shelf = emptyShelfFor(rowHeight);
    if (shelf == nullptr) shelf = newShelf(rowHeight);
    if (shelf == nullptr) return {};
    return takeFrom(*shelf, width);
}

std::optional<Shelves::Spot> Shelves::takeFrom(Shelf& shelf, int width) {
    const auto span =
        std::ranges::find_if(shelf.free, [width](const Span& free) { return free.width >= width; });
    if (span == shelf.free.end()) return {};
    const Spot spot{span->x, shelf.top};
    span->x += width;
    span->width -= width;
    if (span->width == 0) shelf.free.erase(span);
    ++shelf.pieces;
    return spot;
}

// An empty row that is taller is cut down, and what it loses becomes an empty row below it.
Shelves::Shelf* Shelves::emptyShelfFor(int height) {
    const auto empty = std::ranges::find_if(
        shelves_, [height](const Shelf& shelf) { return shelf.pieces == 0 && shelf.height >= height; });
    if (empty == shelves_.end()) return nullptr;
    // The insert below may move the whole vector, so the row is found again by its index and not
    // through the iterator.
    const auto index = empty - shelves_.begin();
    if (empty->height > height) {
        Shelf rest{.top = empty->top + height, .height = empty->height - height, .free = {{0, side_}}};
        empty->height = height;
        shelves_.insert(std::next(empty), std::move(rest));
    }
    return &shelves_[static_cast<std::size_t>(index)];
}

Shelves::Shelf* Shelves::newShelf(int height) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > side_) return nullptr;
    return &shelves_.emplace_back(Shelf{.top = top, .height = height, .free = {{0, side_}}});
}

void Shelves::giveBack(Spot spot, int width) {
    const auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& row) { return row.top == spot.y; });
    if (shelf == shelves_.end() || shelf->pieces == 0) return;
    auto& free = shelf->free;
    // Free spans stay sorted by x, so only the two neighbours can need joining: 10 to 15 given
    // back between 0 to 10 and 15 to 20 leaves one span, 0 to 20.
    auto next = std::ranges::find_if(free, [&](const Span& span) { return span.x > spot.x; });
    next = free.insert(next, {spot.x, width});
    if (std::next(next) != free.end() && next->x + next->width == std::next(next)->x) {
        next->width += std::next(next)->width;
        free.erase(std::next(next));
    }
    if (next != free.begin() && std::prev(next)->x + std::prev(next)->width == next->x) {
        std::prev(next)->width += next->width;
        free.erase(next);
    }
    if (--shelf->pieces == 0) {
        free = {{0, side_}};
        mergeEmptyShelves();
    }
}

// Empty rows side by side become one, and those at the bottom go, so that a tall picture finds room again.
void Shelves::mergeEmptyShelves() {
    std::vector<Shelf> merged;
    for (Shelf& shelf : shelves_) {
        if (shelf.pieces == 0 && !merged.empty() && merged.back().pieces == 0) {
            // The merged row keeps the top and the full-width free span of its first; only the
            // height has to grow.
            merged.back().height += shelf.height;
        } else {
            merged.push_back(std::move(shelf));
        }
    }
    while (!merged.empty() && merged.back().pieces == 0) merged.pop_back();
    shelves_ = std::move(merged);
}

}  // namespace babbelwin
