// Labels moved off the dots and off each other, and kept inside the picture.
#include "core/chart/label_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace tally {
namespace {

const PictureRect kBounds{0, 0, 200, 100};

struct Case {
    const char* name;
    std::vector<PictureRect> labels;
    std::vector<PictureRect> dots;
};

TEST(PlaceLabels, NoLabelMeetsADotAnotherLabelOrTheEdge) {
    const Case cases[] = {
        {"label on a dot", {{50, 50, 20, 10}}, {{55, 52, 6, 6}}},
        {"three labels on one spot", {{50, 50, 20, 10}, {50, 50, 20, 10}, {50, 50, 20, 10}}, {}},
        {"label past the top edge", {{10, -4, 20, 10}}, {}},
        {"label among a row of dots",
         {{40, 45, 30, 10}, {44, 47, 30, 10}},
         {{30, 44, 6, 6}, {40, 44, 6, 6}, {50, 44, 6, 6}, {60, 44, 6, 6}, {70, 44, 6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PictureRect> placed = PlaceLabels(c.labels, c.dots, kBounds);
        ASSERT_EQ(placed.size(), c.labels.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const PictureRect& p = placed[i];
            EXPECT_EQ(p.width, c.labels[i].width);
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x + p.width, kBounds.width);
            EXPECT_LE(p.y + p.height, kBounds.height);
            for (const PictureRect& d : c.dots) {
                EXPECT_FALSE(Overlap(p, d)) << "label " << i;
            }
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(p, placed[j])) << "labels " << j << " and " << i;
            }
        }
    }
}

TEST(PlaceLabels, AFreeLabelStaysWhereItWasWantedAndAMovedOneStaysNear) {
    const std::vector<PictureRect> labels{{10, 10, 20, 10}, {100, 50, 20, 10}};
    const std::vector<PictureRect> dots{{105, 52, 6, 6}};
    const std::vector<PictureRect> placed = PlaceLabels(labels, dots, kBounds);
    EXPECT_EQ(placed[0], labels[0]);
    EXPECT_NE(placed[1], labels[1]);
    EXPECT_LE(std::abs(placed[1].y - labels[1].y) + std::abs(placed[1].x - labels[1].x), 12);
}

}  // namespace
}  // namespace tally
