#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace pearl {

/// Layout files read and parsed ahead of their use, so that `Layout::load` only builds the nodes.
class LayoutLibrary final {
public:
    using Document = std::shared_ptr<const nlohmann::json>;

    static LayoutLibrary& get();

    /// Reads and parses the file on another thread. Until `releasePrepared`, each `Layout::load` of it builds from that
    /// instead of the file, and a file that is missing or not JSON is logged once.
    void prepare(const std::string& path);
    void releasePrepared();
    bool isPrepared(const std::string& path) const { return prepared_.contains(path); }
    /// Told of each `Layout::load`.
    void setLoadListener(std::function<void(const std::string& path)> listener) { loadListener_ = std::move(listener); }

    /// The file parsed, from what was prepared or else from the file itself. Null, and logged, when the file is missing
    /// or not JSON.
    Document open(const std::string& path);

private:
    std::function<void(const std::string&)> loadListener_;
    std::map<std::string, std::shared_future<Document>> prepared_;
};

}  // namespace pearl
