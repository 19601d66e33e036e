#pragma once

#include <string_view>

#include "Classes/shell/GameController.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TestHost.h"

namespace pearl {

/// A test that launches the real game on its Java host and plays it by touches. A step that cannot be taken throws.
class GameTest : public EngineTest, public TestHost {
public:
    ~GameTest() override;

    /// Starts the game as the host does. The splash is then running.
    void launch(Size screen = kPhone);
    /// The same, then navigates to that scene and waits until it has faded in. Set `GameData` and assets before.
    void launchInto(SceneId scene, Size screen = kPhone);
    template <class T>
    T* launchInto(SceneId scene, Size screen = kPhone) {
        launchInto(scene, screen);
        return waitFor<T>();
    }

    /// The first node of that type in the running scene; null when there is none, and during a fade.
    template <class T>
    static T* findRunning() {
        return static_cast<T*>(findNode([](Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }
    template <class T>
    T* waitFor(float limit = 20) {
        require(runUntil([] { return findRunning<T>() != nullptr; }, limit), "the awaited scene or layer has not come");
        return findRunning<T>();
    }
    void waitUntil(const std::function<bool()>& done, std::string_view complaint) {
        require(runUntil(done), complaint);
    }
    /// Waits until the scene change under way is over.
    void waitForArrival();

    /// The node of that name that can be seen in the running scene; null when there is none.
    static Node* findShown(std::string_view name);
    /// Waits until the widget is shown and takes touches, then taps it.
    void tapWidget(std::string_view name);
    /// Taps "btn_home", "btn_map", "btn_music", "btn_rate" or "btn_more", unfolding the bar first if need be.
    void tapInBar(std::string_view name);
    void tapNext() { tapWidget("btn_next"); }
    /// Answers the open dialog, and waits until it has closed.
    void answerDialog(bool yes);

private:
    static Node* findNode(const std::function<bool(Node*)>& matches);
    static void require(bool holds, std::string_view complaint);
};

}  // namespace pearl
