#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace pearl {

class Node;

/// What can be seen on the screen just now, as the places where a finger would find it.
struct Sights {
    using Places = std::vector<Rect>;

    /// Under a dialog, a designer or the tiara picker, only that is looked at.
    static Sights look();
    static Rect screen();
    /// The nearest point of it: the window reports no touch beyond.
    static Vec2 onScreen(Vec2 point);

    /// What leaves the scene, what ends a step of it, and all the other buttons.
    Places exits;
    Places waysOn;
    Places buttons;
    /// And whatever else is there to be dragged.
    Places tools;
    /// In strips, grids and wheels.
    Places items;
    /// Any other picture that is no backdrop: beads, flaps, arrows, the parts of a face.
    Places pictures;

private:
    void add(Node* node, Rect window);
};

}  // namespace pearl
