/*
 * Sets up the stage for the tool tests and turns what the tools do into one line of words. The
 * constructor saves the pictures, reads the figure, opens a scene and registers the manager on
 * content_; addWorker and addSpy then put tools there. Spy effects, the spy logic, manager
 * callbacks and engine events all end in note, which appends to one shared string, and heard hands
 * that string over and empties it. painted looks at the result from the other side, through the
 * pixels of a bone's canvas.
 */
#include "tests/tools/ToolFixture.h"

#include "Classes/codebase/component/runtimetool/tool_core/Effect.h"
#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"

namespace pearl {
namespace {

constexpr const char* kFigure = R"({"name": "figure", "movements": [], "bones": [
    {"name": "face"},
    {"name": "cheek", "at": [30, -250]},
    {"name": "hair", "at": [200, 250], "scale": 2, "displays": ["quarter.png"]},
    {"name": "spot_1", "at": [-200, 0], "displays": ["patch.png"]},
    {"name": "spot_2", "at": [200, 0], "displays": ["patch.png"]},
    {"name": "spot_3"},
    {"name": "shine_1", "at": [-200, 200], "opacity": 0, "displays": ["patch.png"]},
    {"name": "eye_l", "at": [-60, 200], "opacity": 0, "displays": ["patch.png"]},
    {"name": "eye_r", "at": [60, 200], "opacity": 0, "displays": ["patch.png"]},
    {"name": "h_close_eye1", "at": [0, 300], "displays": ["brush.png"]}]})";

// Kept outside the class because effects, logics and callbacks reach it through static functions.
// It outlives a single test, so the constructor clears it.
std::string notes;

// Puts the tag first, as in a.before, so that a test with two tools can tell which one acted.
void noteOf(const Tool* tool, const std::string& what) {
    ToolFixture::note(tool->getToolTag() + "." + what);
}

class SpyEffect final : public Effect {
public:
    explicit SpyEffect(std::string state) : state_(std::move(state)) {}
    void execute(Tool* tool, bool retake) override { noteOf(tool, retake ? state_ + "(retake)" : state_); }

private:
    std::string state_;
};

class SpyLogic final : public OperateLogic {
public:
    void touchDown(Vec2) override { noteOf(getTool(), "logicDown"); }
    void touchMove(Vec2, Vec2) override { noteOf(getTool(), "logicMove"); }
    void touchEnd(Vec2) override { noteOf(getTool(), "logicUp"); }
    void touchClick(Vec2) override { noteOf(getTool(), "logicClick"); }
};

// addSpy hands these names to the manager, so a name changed here must change there too.
const CreateDynamic kSpies[] = {
    {"SpyBefore", []() -> Object* { return make<SpyEffect>("before"); }},
    {"SpyUsing", []() -> Object* { return make<SpyEffect>("using"); }},
    {"SpyAfter", []() -> Object* { return make<SpyEffect>("after"); }},
    {"SpyClick", []() -> Object* { return make<SpyEffect>("click"); }},
    {"SpyLogic", []() -> Object* { return make<SpyLogic>(); }},
};

// Rows count from the top, so 50 pixels in each of the first 50 rows are the upper left corner;
// the rest keeps the pixel a new Image starts with. With one corner white, a flipped picture can
// be told from an upright one.
Image upperLeftQuarter() {
    Image image(100, 100);
    for (int row = 0; row < 50; ++row) std::fill_n(&image.at(0, row), 50, kWhite);
    return image;
}

}  // namespace

ToolFixture::ToolFixture() {
    const std::pair<const char*, Image> pictures[] = {
        {"normal.png", {100, 120, kWhite}},     {"select.png", {60, 80, kWhite}},
        {"use.png", {40, 60, kWhite}},          {"brush.png", {40, 40, kWhite}},
        {"patch.png", {100, 100, kWhite}},      {"quarter.png", upperLeftQuarter()},
        {"red.png", {200, 200, kRed}},          {"blue.png", {200, 200, kBlue}},
        {"makeup/lip/1.png", {200, 200, kRed}}, {"makeup/lip/2.png", {200, 200, kBlue}},
    };
    // The bones of the figure name some of these files, so they are written before the skeleton is
    // read and built.
    for (const auto& [name, image] : pictures) image.save(newAssetPath(name));
    ArmatureLibrary::get().read("figure.ExportJson", kFigure);

    Scene* scene = openStage();
    content_ = Node::create();
    scene->addChild(content_);
    figure_ = Armature::create("figure");
    figure_->setPosition(kFigurePlace);
    content_->addChild(figure_);
    manager()->registerManager(content_, 49);

    notes.clear();
    for (const std::string word : {"begin", "move", "done", "click"}) {
        // The listener outlives the loop, so it holds its own copy of the word. A logic_done event
        // whose data is named face is noted as done:face; the colon sets it apart from the notes
        // of tools, which use a dot.
        Events::get().onEvent(content_, "logic_" + word,
                              [word](const CustomEvent& event) { note(word + ":" + event.get<LogicData>()->name); });
    }
    Events::get().onEvent(content_, kCancelCurrentToolEvent,
                          [](const CustomEvent& event) { noteOf(event.get<Tool>(), "cancelled"); });
}

ToolFixture::~ToolFixture() {
    ToolManager::releaseManager();
}

// The bean comes by value and its target is overwritten with the figure, so a target set by the
// caller has no effect. A test that wants more than the "none" effects replaces them afterwards,
// as addSpy does.
Tool* ToolFixture::addWorker(const std::string& logic, ToolBean bean, const std::string& defaultEffect) {
    Tool* tool = Tool::create("normal.png", "select.png", "use.png");
    tool->setToolTag("worker");
    tool->setPosition(kWorkerPlace);
    tool->setDragPoint(kMiddle);
    tool->setDefaultState(manager()->addDefaultEffect(defaultEffect));
    tool->setBeforeState(manager()->addBeforeEffect("none"));
    tool->setUsingState(manager()->addUsingEffect("none"));
    tool->setAfterState(manager()->addAfterEffect("none"));
    tool->setClickState(manager()->addClickEffect("none"));
    tool->setLogicCode(manager()->addLogic(logic));
    bean.target = figure_.get();
    tool->setLogicData(bean);
    content_->addChild(tool);
    manager()->registerTool(tool);
    return tool;
}

// Starts from a worker with empty data and replaces its tag, its place and four effects. The
// default effect stays Default_1, which leaves no note.
Tool* ToolFixture::addSpy(const std::string& tag, Vec2 place) {
    Tool* tool = addWorker("SpyLogic", {});
    tool->setToolTag(tag);
    tool->setPosition(place);
    tool->setBeforeState(manager()->addBeforeEffect("SpyBefore"));
    tool->setUsingState(manager()->addUsingEffect("SpyUsing"));
    tool->setAfterState(manager()->addAfterEffect("SpyAfter"));
    tool->setClickState(manager()->addClickEffect("SpyClick"));
    return tool;
}

// The touch callback, which can refuse a tool, is not set here; a test that needs a refusal
// installs its own.
void ToolFixture::spyOnCallbacks() {
    manager()->setToolBeginCallback([](Tool* tool) { noteOf(tool, "onBegin"); });
    manager()->setToolMoveCallback([](Tool* tool) { noteOf(tool, "onMove"); });
    manager()->setToolEndCallback([](Tool* tool) { noteOf(tool, "onEnd"); });
    manager()->setToolClickCallback([](Tool* tool) { noteOf(tool, "onClick"); });
    manager()->setToolNotUseCallback([](Tool* tool) { noteOf(tool, "onNotUse"); });
}

void ToolFixture::note(const std::string& word) {
    notes += (notes.empty() ? "" : " ") + word;
}

std::string ToolFixture::heard() {
    return std::exchange(notes, {});
}

Color ToolFixture::painted(const std::string& bone, Vec2 point) const {
    // The bone must already show a ScribbleArmatureNode: the cast to a reference throws
    // std::bad_cast for another kind of display.
    const RenderTexture* canvas = dynamic_cast<ScribbleArmatureNode&>(*figure_->getDisplay(bone)).getCanvas();
    // The origin of the bone lies at the middle of its canvas, hence the added centre. Image rows
    // run downwards while y runs upwards: on a canvas 200 high, a point 60 below the bone gets y
    // 100 - 60 = 40 and so row 160.
    const Vec2 place = figure_->getBone(bone)->toLocal(point) + canvas->getSize().center();
    return canvas->readPixels().at(place.x, canvas->getSize().height - place.y);
}

void ToolFixture::grab(Vec2 point) {
    press(point);
    // Holding still is what begins the use here. ToolManagerTest checks that 0.25 seconds are too
    // short for it.
    runFor(0.35f);
}

// Each step starts from where the finger is now, so three steps of {0, 20} end 60 higher. A count
// of zero or less moves nothing.
void ToolFixture::slide(Vec2 step, int steps) {
    while (steps-- > 0) leapTo(getFinger() + step);
}

}  // namespace pearl
