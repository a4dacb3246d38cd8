#include "core/chart/label_placement.h"

#include <array>
#include <utility>

namespace tally {

namespace {

// The search walks out in rings of this step, up and down before sideways,
// so that a label stays beside the row it marks where it can.
constexpr double kStep = 2;
constexpr int kRings = 40;

bool Inside(const PictureRect& box, const PictureRect& bounds) {
    return box.x >= bounds.x && box.y >= bounds.y && box.x + box.width <= bounds.x + bounds.width &&
           box.y + box.height <= bounds.y + bounds.height;
}

bool Free(const PictureRect& box, std::span<const PictureRect> obstacles,
          std::span<const PictureRect> placed, const PictureRect& bounds) {
    if (!Inside(box, bounds)) {
        return false;
    }
    for (const PictureRect& o : obstacles) {
        if (Overlap(box, o)) {
            return false;
        }
    }
    for (const PictureRect& p : placed) {
        if (Overlap(box, p)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Overlap(const PictureRect& a, const PictureRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::vector<PictureRect> PlaceLabels(std::span<const PictureRect> wanted,
                                     std::span<const PictureRect> obstacles,
                                     const PictureRect& bounds) {
    constexpr std::array<std::pair<int, int>, 8> kDirections{
        {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
    std::vector<PictureRect> placed;
    placed.reserve(wanted.size());
    for (const PictureRect& want : wanted) {
        PictureRect chosen = want;
        bool found = Free(want, obstacles, placed, bounds);
        for (int ring = 1; ring <= kRings && !found; ++ring) {
            for (const auto& [dx, dy] : kDirections) {
                PictureRect moved = want;
                moved.x += dx * ring * kStep;
                moved.y += dy * ring * kStep;
                if (Free(moved, obstacles, placed, bounds)) {
                    chosen = moved;
                    found = true;
                    break;
                }
            }
        }
        placed.push_back(chosen);
    }
    return placed;
}

}  // namespace tally
