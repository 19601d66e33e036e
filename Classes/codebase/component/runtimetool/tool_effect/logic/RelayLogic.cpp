#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/OperateLogic.h"

namespace pearl {

/// Does no work of its own, but tells the scene of everything that the tool does.
class Logic_7 final : public OperateLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_7);

    void touchDown(Vec2 point) override {
        OperateLogic::touchDown(point);
        post(kLogicBeginEvent, record().boneName);
    }

    void touchMove(Vec2 previous, Vec2 current) override {
        OperateLogic::touchMove(previous, current);
        post(kLogicMoveEvent, record().boneName);
    }

    void touchEnd(Vec2 point) override {
        OperateLogic::touchEnd(point);
        post(kLogicDoneEvent, record().boneName);
    }

    void touchClick(Vec2 point) override {
        OperateLogic::touchClick(point);
        post(kLogicClickEvent, record().boneName);
    }
};
PEARL_REGISTER(Logic_7);

}  // namespace pearl
