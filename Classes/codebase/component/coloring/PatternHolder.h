#pragma once

#include "Classes/codebase/component/coloring/Pattern.h"

namespace pearl {

/// The second base of the nodes that work on a generated region map: it holds the pattern and passes its news on.
class PatternHolder : public PatternLoadDelegate {
public:
    /// The delegate must outlive this node, or be taken away again.
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }
    Pattern* getPatternNode() const { return pattern_; }
    void setPatternNode(Pattern* pattern);
    /// From the end of loading on, shows the region map instead of the drawing, and saves it as "pattern_debug.png".
    void debugPattern(bool debug) { debug_ = debug; }

    void loadPercent(Pattern* pattern, float progress) override;
    void loadEnded(Pattern* pattern) override;

protected:
    ~PatternHolder();

    /// Replaces the pattern by a new one, a hidden child of `owner` with its middle at `middle`.
    /// Null when the drawing cannot be loaded.
    Pattern* loadPattern(Node* owner, Vec2 middle, const std::string& path, int tolerance);
    bool isPatternReady() const { return pattern_ && !pattern_->isLoading(); }
    /// Takes away whatever would cover the region map.
    virtual void uncoverPattern() = 0;

private:
    Ref<Pattern> pattern_;
    PatternLoadDelegate* delegate_ = nullptr;
    bool debug_ = false;
};

}  // namespace pearl
