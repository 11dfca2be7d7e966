// The page is rolled over a cylinder that lies on it and travels from right to left. The page is cut into
// strips along that cylinder, so the roll's outline is straight at any slant.
#include <algorithm>
#include <array>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/grid_node.h"
#include "engine/render/mesh.h"

namespace babbelwin {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;

// The part of the action's time after which the last of the shadow has left the window.
constexpr float kGoneAt = 0.53F;
// From 0, an even pace, to 1, a start and an end at rest.
constexpr float kEasing = 0.3F;
// The roll starts as a tight, slanting dog-ear, then widens and straightens. Degrees from upright.
constexpr float kFirstSlant = 42;
constexpr float kLastSlant = 8;
// Lengths in page heights.
constexpr float kFirstRadius = 0.05F;
constexpr float kLastRadius = 0.14F;
constexpr float kEyeHeight = 3.5F;
constexpr float kOutlineStep = 0.015F;

// How bright the paper is where it stands on edge.
constexpr float kEdgeLight = 0.62F;
constexpr Color kPaper{255, 250, 240};
constexpr float kShowThrough = 0.14F;
constexpr Color kShadow{50, 30, 40};
// The shadow's strength at equal steps from the paper's edge outwards.
constexpr std::array kShadowFalloff{0.3F, 0.16F, 0.07F, 0.02F, 0.0F};

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 leftOf(Vec2 course) {
    return {-course.y, course.x};
}

Color dimmed(Color color, float light) {
    const auto channel = [light](float value) { return static_cast<std::uint8_t>(value * light); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

float lightAt(float turn) {
    const float facing = std::cos(std::clamp(turn, 0.0F, kHalfTurn));
    return std::lerp(kEdgeLight, 1.0F, std::abs(facing));
}

// The part of a convex polygon that reaches at least `least` in a direction.
Polygon cut(const Polygon& polygon, Vec2 direction, float least) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = dot(from, direction) - least;
        const float toBeyond = dot(to, direction) - least;
        if (fromBeyond >= 0) kept.push_back(from);
        if (fromBeyond * toBeyond < 0) kept.push_back(lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

// The page at one moment. A point's "turn" is how far round the roll it has come, in radians: up to 0 it
// lies flat, from a quarter turn on it shows its back, and from half a turn on it lies flat on top.
class Curl {
public:
    Curl(Size page, float travel)
        : page_(page), radius_(page.height * std::lerp(kFirstRadius, kLastRadius, travel)) {
        const float slant = std::lerp(kFirstSlant, kLastSlant, travel) * kRadiansPerDegree;
        outward_ = {std::cos(slant), -std::sin(slant)};
        const float start = dot({page.width, 0}, outward_);
        const float end = dot({0, page.height}, outward_) - radius_ - shadowWidth();
        foot_ = std::lerp(start, end, travel);
    }

    float shadowWidth() const { return radius_; }
    // The shadow comes in as the corner rises.
    float shadowStrength() const {
        return std::clamp(turnOf({page_.width, 0}) / kQuarterTurn - 1, 0.0F, 1.0F);
    }
    float turnOf(Vec2 point) const { return (dot(point, outward_) - foot_) / radius_; }
    float liftOf(Vec2 point) const { return 1 - std::cos(std::clamp(turnOf(point), 0.0F, kHalfTurn)); }

    // The page from one turn on, anticlockwise.
    Polygon beyond(float turn) const { return cut(whole(), outward_, foot_ + turn * radius_); }
    Polygon before(float turn) const { return upTo(whole(), turn); }
    Polygon between(float from, float to) const { return upTo(beyond(from), to); }

    // Where a point of the page is seen: what is lifted is nearer the eye, and so a little larger.
    Vec2 project(Vec2 point) const {
        const float turn = turnOf(point);
        if (turn <= 0) return point;
        const float reach = turn < kHalfTurn ? std::sin(turn) : kHalfTurn - turn;
        const Vec2 rolled = point + outward_ * ((reach - turn) * radius_);
        const float eye = kEyeHeight * page_.height;
        return lerp(page_.middle(), rolled, eye / (eye - liftOf(point) * radius_));
    }

    void addTo(Mesh& mesh, const Polygon& piece, Color color, float alpha = 1) const {
        std::vector<Vertex> corners;
        for (const Vec2 point : piece) {
            const Vec2 uv{point.x / page_.width, point.y / page_.height};
            corners.push_back({project(point), uv, dimmed(color, lightAt(turnOf(point))), alpha});
        }
        mesh.addPolygon(corners);
    }

    // The outline of the page's back as it is seen.
    Polygon outlineOfBack() const {
        const Polygon back = beyond(kQuarterTurn);
        Polygon outline;
        for (std::size_t i = 0; i < back.size(); ++i) {
            const Vec2 next = back[(i + 1) % back.size()];
            const auto steps =
                static_cast<int>(std::ceil((next - back[i]).length() / (kOutlineStep * page_.height)));
            for (int step = 0; step < steps; ++step) {
                outline.push_back(
                    project(lerp(back[i], next, static_cast<float>(step) / static_cast<float>(steps))));
            }
        }
        return outline;
    }

private:
    Polygon whole() const {
        return {{0, 0}, {page_.width, 0}, {page_.width, page_.height}, {0, page_.height}};
    }
    Polygon upTo(const Polygon& piece, float turn) const {
        return cut(piece, outward_ * -1, -(foot_ + turn * radius_));
    }

    Size page_;
    float radius_;
    Vec2 outward_;    // across the roll, towards the corner that was lifted first
    float foot_ = 0;  // how far in that direction the roll touches the page
};

// The convex hull of some points, clockwise.
Polygon hullOf(Polygon points) {
    constexpr float kLeastBend = 1;  // in square units; less is rounding
    const auto turnsRight = [](Vec2 a, Vec2 b, Vec2 c) { return dot(leftOf(b - a), c - b) < -kLeastBend; };
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair{point.x, point.y}; });
    Polygon hull;
    // The upper half from left to right, then the lower half back.
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const std::size_t first = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= first + 2 && !turnsRight(hull[hull.size() - 2], hull.back(), point)) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// A point of an outline, and a direction away from it.
struct Ray {
    Vec2 from;
    Vec2 direction;
};

// Rays all round a convex, clockwise outline: a fan of them at each corner.
std::vector<Ray> raysAround(const Polygon& outline) {
    constexpr float kWidestGap = 0.3F;  // radians
    const std::size_t count = outline.size();
    const auto angleAfter = [&](std::size_t i) {
        const Vec2 normal = leftOf(outline[(i + 1) % count] - outline[i % count]);
        return std::atan2(normal.y, normal.x);
    };
    std::vector<Ray> rays;
    for (std::size_t i = 0; i < count; ++i) {
        const float first = angleAfter(i);
        const float sweep = std::abs(std::remainder(angleAfter(i + 1) - first, 2 * kHalfTurn));
        const int gaps = 1 + static_cast<int>(sweep / kWidestGap);
        for (int gap = 0; gap <= gaps; ++gap) {
            const float angle = first - sweep * static_cast<float>(gap) / static_cast<float>(gaps);
            rays.push_back({outline[(i + 1) % count], {std::cos(angle), std::sin(angle)}});
        }
    }
    return rays;
}

// Even within a convex, clockwise outline, and fading away around it.
Mesh shadowOf(const Polygon& outline, float width, float strength) {
    const auto at = [&](const Ray& ray, std::size_t ring) {
        const float distance = width * static_cast<float>(ring) / (kShadowFalloff.size() - 1);
        return Vertex{ray.from + ray.direction * distance, {}, kShadow, kShadowFalloff.at(ring) * strength};
    };
    const std::vector<Ray> rays = raysAround(outline);
    Mesh mesh;
    std::vector<Vertex> core;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const Ray& ray = rays[i];
        const Ray& next = rays[(i + 1) % rays.size()];
        core.push_back(at(ray, 0));
        for (std::size_t ring = 1; ring < kShadowFalloff.size(); ++ring) {
            mesh.addPolygon(std::array{at(ray, ring - 1), at(ray, ring), at(next, ring), at(next, ring - 1)});
        }
    }
    mesh.addPolygon(core);
    return mesh;
}

void drawTurningPage(Canvas& canvas, Texture& picture, Texture& blank, float travel, int strips) {
    const Curl curl(picture.size(), travel);
    Mesh front;
    Mesh paper;
    Mesh showThrough;
    const auto addBack = [&](const Polygon& piece) {
        curl.addTo(paper, piece, kPaper);
        curl.addTo(showThrough, piece, kWhite, kShowThrough);
    };
    curl.addTo(front, curl.before(0), kWhite);
    const float stripTurn = kQuarterTurn / static_cast<float>(strips);
    for (int strip = 0; strip < strips; ++strip) {
        const float turn = static_cast<float>(strip) * stripTurn;
        curl.addTo(front, curl.between(turn, turn + stripTurn), kWhite);
        addBack(curl.between(kQuarterTurn + turn, kQuarterTurn + turn + stripTurn));
    }
    addBack(curl.beyond(kHalfTurn));

    front.draw(canvas, picture);
    shadowOf(hullOf(curl.outlineOfBack()), curl.shadowWidth(), curl.shadowStrength()).draw(canvas, blank);
    paper.draw(canvas, blank);
    showThrough.draw(canvas, picture);
}

}  // namespace

Action pageTurn(float seconds, int columns, int rows) {
    const auto blank = Texture::fromImage({1, 1, {kWhite.r, kWhite.g, kWhite.b, kOpaque}});
    return GridNode::play(seconds, [=](Canvas& canvas, Texture& picture, float progress) {
        const float time = progress / kGoneAt;
        if (time >= 1) return;
        const float travel = std::lerp(time, time * time * (3 - 2 * time), kEasing);
        drawTurningPage(canvas, picture, *blank, travel, std::max({columns, rows, 1}));
    });
}

}  // namespace babbelwin
