#include "engine/render/TileRuns.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

namespace pearl {
namespace {

/// Software GL draws in tiles of this many pixels square. A tile comes out as it does in the whole frame when it is
/// drawn again with every drawing of the frame, none of the upright ones cut by the clip but those that cover the
/// screen; turned drawings come out the same inside a clip.
constexpr float kTile = 64;
/// A frame whose changes take in more of the screen than this is drawn whole.
constexpr float kMostOfTheScreen = 0.5f;

/// The tiles that take in all of `area`, in pixels, with a pixel more all round for smoothing that strays past a
/// picture's edge.
Rect inTiles(const Rect& area) {
    const float left = std::floor((area.x - 1) / kTile) * kTile;
    const float bottom = std::floor((area.y - 1) / kTile) * kTile;
    const float right = std::ceil((area.right() + 1) / kTile) * kTile;
    const float top = std::ceil((area.top() + 1) / kTile) * kTile;
    return {left, bottom, right - left, top - bottom};
}

/// The screen is a target, so its pixels count from the top.
AffineTransform toScreen(const KeptFrame& frame) {
    const Rect& viewport = frame.viewport;
    const Vec2 zoom{viewport.width / frame.size.width, viewport.height / frame.size.height};
    return AffineTransform::placing({0, viewport.height}, {}, {zoom.x, -zoom.y});
}

/// The tiles of each drawing that differs from the last frame's, as it was and as it is; nothing when a change that is
/// not a drawing, such as a mask or a clear, asks for the whole frame.
std::optional<std::vector<Rect>> changedTiles(const KeptFrame& last, const KeptFrame& frame) {
    const AffineTransform pixels = toScreen(frame);
    const Rect screen = Rect::from({}, frame.viewport.size());
    std::vector<Rect> tiles;
    bool whole = false;
    const auto add = [&](const KeptDrawing& drawing) {
        whole = whole || drawing.kind != KeptDrawing::Kind::Draw;
        const Rect area = inTiles(pixels.boundsOf(drawing.reach())).intersection(screen);
        if (!whole && area.width > 0 && area.height > 0) tiles.push_back(area);
    };
    const std::vector<KeptDrawing>& before = last.drawings;
    const std::vector<KeptDrawing>& now = frame.drawings;
    if (before.size() == now.size()) {
        for (std::size_t index = 0; index < now.size() && !whole; ++index) {
            if (before[index] == now[index]) continue;
            add(before[index]);
            add(now[index]);
        }
    } else {
        // What lies between the drawings that both begin with and those that both end with.
        const auto [firstOld, firstNew] = std::ranges::mismatch(before, now);
        const auto [lastOld, lastNew] = std::ranges::mismatch(before | std::views::reverse, now | std::views::reverse);
        std::for_each(firstOld, std::max(firstOld, lastOld.base()), add);
        std::for_each(firstNew, std::max(firstNew, lastNew.base()), add);
    }
    if (whole) return std::nullopt;
    return tiles;
}

bool isMostOf(const Rect& screen, const std::vector<Rect>& runs) {
    float area = 0;
    for (const Rect& run : runs) area += run.width * run.height;
    return area > kMostOfTheScreen * screen.width * screen.height;
}

/// Makes runs that meet into one; returns whether any did.
bool joinRunsThatMeet(std::vector<Rect>& runs) {
    bool joined = false;
    for (std::size_t one = 0; one < runs.size(); ++one) {
        for (std::size_t other = one + 1; other < runs.size();) {
            if (!runs[one].meets(runs[other])) {
                ++other;
                continue;
            }
            runs[one] = runs[one].unitedWith(runs[other]);
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(other));
            other = one + 1;
            joined = true;
        }
    }
    return joined;
}

/// Grows each run over the upright drawings that it would cut, but those that cover the screen; returns whether any
/// grew.
bool growOverUprightDrawings(const KeptFrame& frame, std::vector<Rect>& runs) {
    const AffineTransform pixels = toScreen(frame);
    const Rect screen = Rect::from({}, frame.viewport.size());
    const Rect design = Rect::from({}, frame.size);
    bool grew = false;
    for (const KeptDrawing& drawing : frame.drawings) {
        const Rect reach = drawing.reach();
        const bool upright = drawing.quad.transform.isUpright();
        if (drawing.kind != KeptDrawing::Kind::Draw || !upright || reach.covers(design)) continue;
        const Rect shown = pixels.boundsOf(reach);
        const Rect tiles = inTiles(shown).intersection(screen);
        for (Rect& run : runs) {
            if (!run.meets(shown) || run.covers(tiles)) continue;
            run = run.unitedWith(tiles);
            grew = true;
        }
    }
    return grew;
}

}  // namespace

std::vector<Rect> runsToDraw(const KeptFrame& before, const KeptFrame& now) {
    if (!before.valid || before.viewport != now.viewport || before.size != now.size) return {};
    std::optional<std::vector<Rect>> runs = changedTiles(before, now);
    if (!runs) return {};
    const Rect screen = Rect::from({}, now.viewport.size());
    for (bool grew = true; grew;) {
        if (isMostOf(screen, *runs)) return {};
        const bool joined = joinRunsThatMeet(*runs);
        grew = growOverUprightDrawings(now, *runs) || joined;
    }
    return *runs;
}

}  // namespace pearl
