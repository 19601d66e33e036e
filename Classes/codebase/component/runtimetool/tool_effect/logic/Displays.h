#pragma once

#include <functional>

namespace pearl {

class Action;
class Node;

/// Runs `action` on a bone's display in place of what it was running, and then `done`. A display is outside the tree,
/// so it is put on stage for that long. It may outlive the logic, so `done` must hold that by a `Weak`.
void animateDisplay(Node* display, Action* action, std::function<void()> done = {});

}  // namespace pearl
