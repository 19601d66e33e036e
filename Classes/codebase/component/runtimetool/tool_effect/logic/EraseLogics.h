#pragma once

#include <string>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_effect/logic/CanvasLogic.h"

namespace pearl {

/// The picture `targetPath` starts out whole and wears away under the brush, also while the finger rests.
class Logic_2 : public CanvasLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_2);

    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void interrupt() override;

private:
    void rub();

    Vec2 previous_;
    Vec2 current_;
};

/// Wipes off what other tools have painted on the bones that `boneName` lists as {a,b,c}.
class Logic_11 : public CanvasLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_11);

    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;

protected:
    void forgetBones();

private:
    void collectCanvases();

    std::vector<Ref<ScribbleArmatureNode>> canvases_;
    /// The bones that have shown no canvas so far.
    std::vector<std::string> boneNames_;
};

/// The same, but a new record replaces the bones instead of adding to them.
class Logic_11_1 final : public Logic_11 {
public:
    PEARL_RUNTIME_CLASS(Logic_11_1);

    void dataRefresh() override;
};

}  // namespace pearl
