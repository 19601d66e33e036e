#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "Classes/codebase/component/coloring/BoundaryFillNode.h"

namespace pearl {

class Pattern;

/// Hears, on the main thread, how a pattern's scan is getting on.
class PatternLoadDelegate {
public:
    /// Every frame, with a share from 0 to 1.
    virtual void loadPercent(Pattern* pattern, float progress) = 0;
    virtual void loadEnded(Pattern* pattern) = 0;

protected:
    ~PatternLoadDelegate() = default;
};

/// Turns a drawing of black lines on transparency into a region map: each enclosed area gets a colour of its own.
class Pattern final : public BoundaryFillNode {
public:
    /// The palette runs from the one to the other in each channel, red fastest.
    static constexpr Color _patternStartColor{10, 10, 10};
    static constexpr Color _patternEndColor{250, 250, 250};
    static constexpr int _patternColorStep = 5;

    static Pattern* create(const std::string& path) { return makeAndInit<Pattern>(path); }
    bool init(const std::string& path) override;
    ~Pattern() override;

    /// The delegate must outlive the pattern, or be taken away again.
    PatternLoadDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }

    /// Scans at once, or on a worker. Either way the picture changes and the delegate is told in a later frame.
    void fillPattern();
    void fillPatternAsync();
    bool isLoading() const { return loading_; }
    int getRegionCount() const { return regionCount_; }

    Image getPatternImage() const { return pixels_; }
    bool savePattern(const std::string& path) const { return pixels_.save(path); }

private:
    struct RegionMap {
        Image image;
        int regions = 0;
    };

    void stopWorker();
    void scan(Image image, int tolerance, const std::stop_token& stop);
    bool takeResult();
    void report();

    PatternLoadDelegate* delegate_ = nullptr;
    /// Owns the report, which goes on while the pattern is off stage.
    Ref<Object> reporter_;
    int regionCount_ = 0;
    bool loading_ = false;

    // All that the worker shares.
    std::atomic<float> progress_ = 0;
    std::mutex mutex_;
    std::optional<RegionMap> result_;
    std::jthread worker_;
};

}  // namespace pearl
