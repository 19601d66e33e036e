#pragma once

#include <functional>

#include "Classes/shell/WholeSeconds.h"
#include "engine/scene/Scene.h"

namespace pearl {

/// The fade through white with which every scene comes in. Null without a scene.
Scene* fadeInto(Scene* scene);

/// Changes scenes by way of a loading screen, which stays for a least time and while an ad is showing.
class SceneController final : public Object {
public:
    using Factory = std::function<Scene*()>;

    static SceneController* getInstance();

    /// What to show after the loading screen. Without a factory, or a scene from it, the loading screen is popped.
    /// `prepare` is called once the loading screen is up and has let go of what the last scene used.
    void setNextScene(Factory factory, std::function<void()> prepare = {}) {
        factory_ = std::move(factory);
        prepare_ = std::move(prepare);
    }
    /// Calls what `setNextScene` was given to prepare, once.
    void prepareNextScene();
    Scene* getNextScene() const;

    /// Fade into a loading screen that shows `layer`. While one is up or on its way, it stays.
    void replaceLoaing(Node* layer);
    void pushLoaing(Node* layer);
    Scene* getLoadingScene(Node* layer) const;
    /// Put a loading screen up, and start to count its time. Nothing is pushed over a fade or a loading screen.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// From the request for a loading screen until the next scene is built.
    bool isChanging() const;

    /// Counted in whole seconds of the wall clock, so 2 is between 1 and 2 s. An ad that has not shown itself within
    /// the longest time is given up.
    float getLoadingMinTime() const { return minTime_; }
    void setLoadingMinTime(float seconds) { minTime_ = seconds; }
    float getLoadingMaxTime() const { return maxTime_; }
    void setLoadingMaxTime(float seconds) { maxTime_ = seconds; }

    /// What the loading screen reports.
    void setAdClose(bool closed) { adClosed_ = closed; }
    void setAdsShow() { adShowing_ = true; }
    void enterLoading() { inLoading_ = true; }
    void exitLoading() { inLoading_ = false; }
    bool isInloading() const { return inLoading_; }
    void resLoading() { resourcesLoaded_ = false; }
    void loadingComplete() { resourcesLoaded_ = true; }

private:
    SceneController() = default;

    bool canPush() const;
    void startWaiting();
    void timeCheckSchedule();
    void checkGotoNext();
    bool gotoNextScene();

    float maxTime_ = 5;
    float minTime_ = 2;
    Factory factory_;
    std::function<void()> prepare_;
    bool resourcesLoaded_ = false;
    bool minTimeReached_ = false;
    bool adClosed_ = false;
    bool adShowing_ = false;
    bool inLoading_ = false;
    WholeSeconds waited_;
};

}  // namespace pearl
