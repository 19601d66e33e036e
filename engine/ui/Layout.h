#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace pearl {

class Timeline;

/// The root of a tree of widgets read from a layout file (docs/assets.md).
class Layout final : public Node {
public:
    /// Sized to the visible area, with every node pinned for that size and its timeline ready to play.
    /// Null, and logged, when the file is missing or damaged.
    static Layout* load(const std::string& path);
    /// The same from a file's content; `path` is for the log.
    static Layout* read(const std::string& path, std::string_view bytes);

    /// Null when the file has no animations. Until it is told to play or go to a frame, every node is at rest.
    Timeline* getTimeline() const { return timeline_; }

private:
    Ref<Timeline> timeline_;
};

}  // namespace pearl
