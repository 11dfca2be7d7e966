#pragma once

#include <optional>
#include <vector>

namespace babbelwin {

// Hands out rectangles of a square page in rows of a few set heights, and takes them back, so that a page
// that served one screen's pictures can serve the next one's.
class Shelves {
public:
    // A top-left corner, in pixels from the page's.
    struct Spot {
        int x = 0;
        int y = 0;
    };

    explicit Shelves(int side) : side_(side) {}

    // Nothing if the page has no such room left.
    std::optional<Spot> take(int width, int height);
    // `width` is the one that it was taken with.
    void giveBack(Spot spot, int width);
    // Whether all that was taken has been given back.
    bool isEmpty() const { return shelves_.empty(); }

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int top;
        int height;
        int pieces = 0;
        std::vector<Span> free;
    };

    std::optional<Spot> takeFrom(Shelf& shelf, int width);
    Shelf* emptyShelfFor(int height);
    Shelf* newShelf(int height);
    void mergeEmptyShelves();

    int side_;
    std::vector<Shelf> shelves_;  // from the top down, each starting where the one above ends
};

}  // namespace babbelwin
