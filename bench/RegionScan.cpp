/*
 * Draws a picture of many regions, saves it as an asset and reports the median time that Pattern
 * takes to fill its region map, with the number of regions found.
 */
#include "Classes/codebase/component/coloring/Pattern.h"
#include "bench/Figures.h"
#include "bench/Measure.h"
#include "engine/core/Format.h"
#include "tests/support/Driver.h"

namespace pearl {
namespace {

/// Rings crossed by a grid: some hundreds of regions, from slivers to whole cells.
Image lineDrawing(int side) {
    constexpr int kCell = 128;
    constexpr int kRingGap = 45;
    constexpr int kLine = 3;
    Image image(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto radius = static_cast<int>(std::hypot(column - side / 2, row - side / 2));
            // A pixel is black where any of the three remainders is 0, 1 or 2, which makes lines
            // three pixels wide: columns 128 to 130, or radii 45 to 47.
            if (std::min({row % kCell, column % kCell, radius % kRingGap}) < kLine) image.at(column, row) = kBlack;
        }
    }
    return image;
}

}  // namespace

void measureRegionScan() {
    Driver driver;
    driver.openStage();
    lineDrawing(1024).save(driver.newAssetPath("drawing.png"));

    int regions = 0;
    const auto scan = [&regions] {
        Pattern* pattern = Pattern::create("drawing.png");
        if (!pattern) throw std::runtime_error("the drawing cannot be loaded");
        // Loading stays outside the timing, and each turn takes a new pattern, so no scan can
        // profit from the one before.
        const double time = millisecondsOf([pattern] { pattern->fillPattern(); });
        regions = pattern->getRegionCount();
        return time;
    };
    const double time = mediansInTurn(9, {scan}).front();
    report("region scan, 1024x1024", time, {Target::kAtMost, 50, "ms"}, formatted("%d regions", regions));
}

}  // namespace pearl
