#pragma once

#include "Classes/codebase/component/runtimetool/tool_effect/logic/CanvasLogic.h"

namespace pearl {

/// The picture `targetPath` appears under the brush. The record is read at each touch-down.
class Logic_1 : public CanvasLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_1);

    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void clearResults() override { wipeCanvas(); }
};

/// The same, but each stroke fades away when the finger lifts.
class Logic_9 final : public Logic_1 {
public:
    PEARL_RUNTIME_CLASS(Logic_9);

    void touchEnd(Vec2 point) override;
};

/// Paints nothing, but remembers which item or colour the player chose, counting from 1.
class Logic_MakeUp : public CanvasLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_MakeUp);

    virtual void updateIndex(long index) { index_ = index; }
    long getIndex() const { return index_; }

private:
    long index_ = 1;
};

/// The chosen colour appears under the brush: the picture of that number in the folder "makeup/" + `targetPath`.
class Logic_10 : public Logic_MakeUp {
public:
    PEARL_RUNTIME_CLASS(Logic_10);

    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void clearResults() override { wipeCanvas(); }

    /// The canvas takes the new picture at the next touch-down.
    void updateIndex(long index) override;
    const std::string& getTargetImage() const { return targetImage_; }
    /// Paints this picture from now on, until the index changes. The canvas takes it at once.
    void setTargetImage(const std::string& picture);

protected:
    virtual void prepareNewCanvas() {}
    virtual void pickBrush();

private:
    std::string targetImage_;
};

/// The same on a canvas that starts out covered with the colour.
class Logic_12 final : public Logic_10 {
public:
    PEARL_RUNTIME_CLASS(Logic_12);

private:
    void prepareNewCanvas() override;
};

/// The chosen colour builds up under the tool's own brush, stroke by stroke.
class Mylogic_10_1_eff final : public Logic_10 {
public:
    PEARL_RUNTIME_CLASS(Mylogic_10_1_eff);

    using Logic_10::updateIndex;
    /// The canvas takes the new picture at once.
    virtual void updateIndex(int index);

private:
    void pickBrush() override;
};

}  // namespace pearl
