#pragma once

#include "engine/scene/Layer.h"

namespace pearl {

/// The root of what the director shows.
class Scene : public Layer {
public:
    /// A new scene, holding `layer` if there is one.
    static Scene* create(Node* layer = nullptr);
};

/// Stands in as the running scene while the old one fades into a colour and the new one out of it.
class FadeTransition final : public Scene {
public:
    /// Null without an incoming scene.
    static FadeTransition* create(float seconds, Scene* incoming, Color through = kWhite);

    FadeTransition(float seconds, Scene* incoming, Color through);

    Scene* getIncoming() const { return incoming_; }

protected:
    void draw(const DrawState& state) override;

private:
    friend class Director;

    Scene* getShown() const { return elapsed_ < duration_ / 2 ? outgoing_ : incoming_; }

    float duration_;
    float elapsed_ = 0;
    Color through_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
};

}  // namespace pearl
