/*
 * Keeps one pattern and relays its news to a further delegate.
 */
#include "Classes/codebase/component/coloring/PatternHolder.h"

#include "engine/storage/Files.h"

namespace pearl {

PatternHolder::~PatternHolder() {
    setPatternNode(nullptr);
}

void PatternHolder::setPatternNode(Pattern* pattern) {
    // The pattern may outlive its holder and must not keep a pointer to it. A delegate that
    // somebody else has set is left alone.
    if (pattern_ && pattern_ != pattern && pattern_->getDelegate() == this) pattern_->setDelegate(nullptr);
    pattern_ = pattern;
}

void PatternHolder::loadPercent(Pattern* pattern, float progress) {
    if (delegate_) delegate_->loadPercent(pattern, progress);
}

void PatternHolder::loadEnded(Pattern* pattern) {
    if (debug_) {
        uncoverPattern();
        pattern->show();
        pattern->savePattern(Files::get().getWritablePath() + "pattern_debug.png");
    }
    if (delegate_) delegate_->loadEnded(pattern);
}

Pattern* PatternHolder::loadPattern(Node* owner, Vec2 middle, const std::string& path, int tolerance) {
    // A pattern lent by another node has another parent and stays there.
    if (pattern_ && pattern_->getParent() == owner) pattern_->removeFromParent();
    setPatternNode(Pattern::create(path));
    if (!pattern_) return nullptr;
    pattern_->setDelegate(this);
    // Must be set before the caller starts a scan, which copies the tolerance at its start.
    pattern_->setBoundaryTolerance(tolerance);
    pattern_->setPosition(middle - pattern_->getSize().center());
    pattern_->hide();
    owner->addChild(pattern_, -1);
    return pattern_;
}

}  // namespace pearl
