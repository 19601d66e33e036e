#pragma once

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"

namespace pearl {

/// The sound of a layout's node, found under it by the node's name followed by "_Audio".
class AudioComponent final : public Node {
public:
    explicit AudioComponent(std::string sound) : sound_(std::move(sound)) {}

    void play() const { AudioPlayer::get().playEffect(sound_); }

private:
    std::string sound_;
};

}  // namespace pearl
