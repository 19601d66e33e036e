#pragma once

#include <initializer_list>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Classes/hostbridge/jni/JNIHelper.h"

namespace pearl {

/// A row of a peer's table.
struct JavaMethod {
    /// The name by which the peer asks for it, usually its wrapper's.
    std::string_view key;
    const char* name;
    const char* signature;
    /// What the log calls it when the host lacks it; its name when null.
    const char* label = nullptr;
    /// Takes the place of the peer's `notSetUp`.
    const char* notSetUp = nullptr;
};

/// All that tells one peer from another. An empty message is not logged.
struct PeerTable {
    std::span<const JavaMethod> methods;
    const char* noClass;
    const char* noObject = "Cache Java Obj Failed!";
    /// "%s" is the method's label.
    const char* noMethod = "get %s id Failed!";
    /// "%s" is the method's key.
    const char* notSetUp = "";
};

/// The native side of one object of the host. Until `init`, and for a method that the host lacks or that throws, a
/// call does nothing and gives its fallback. No exception is ever left pending.
class JavaPeer {
public:
    using TextMap = std::map<std::string, std::string>;

    explicit JavaPeer(const PeerTable& table) : table_(table) {}
    JavaPeer(const JavaPeer&) = delete;
    JavaPeer& operator=(const JavaPeer&) = delete;
    virtual ~JavaPeer();

    /// Stops at the first method that the object lacks; those before it stay usable.
    bool init(JNIEnv* env, jobject object);

protected:
    /// A `long` is Java's, and a map becomes a HashMap.
    using Argument = std::variant<bool, int, long, std::string_view, const TextMap*>;
    using Result = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;

    bool isSetUp() const { return object_ != nullptr; }
    bool has(std::string_view key) const { return indexOf(key) < ids_.size(); }
    Result call(std::string_view key, std::initializer_list<Argument> arguments = {}) const;

    template <class T>
    T ask(std::string_view key, T fallback = {}, std::initializer_list<Argument> arguments = {}) const {
        const Result result = call(key, arguments);
        return std::holds_alternative<T>(result) ? std::get<T>(result) : fallback;
    }

private:
    /// The size of the table when the key is not in it.
    std::size_t indexOf(std::string_view key) const;
    void release();

    const PeerTable& table_;
    /// The object keeps its class, and with it the ids, alive.
    jobject object_ = nullptr;
    std::vector<jmethodID> ids_;
};

/// Makes `Peer` a singleton that the host can take down.
template <class Peer>
class SinglePeer {
public:
    static Peer* getInstance() {
        const std::lock_guard lock(mutex_);
        if (!instance_) instance_ = new Peer;
        return instance_;
    }

    /// The next `getInstance` makes a peer that is not set up.
    static void destroy() {
        const std::lock_guard lock(mutex_);
        delete std::exchange(instance_, nullptr);
    }

private:
    static inline std::mutex mutex_;
    static inline Peer* instance_ = nullptr;
};

namespace signature {

inline constexpr const char* kPlain = "()V";
inline constexpr const char* kTakesFlag = "(Z)V";
inline constexpr const char* kTakesText = "(Ljava/lang/String;)V";
inline constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kTakesThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kGivesFlag = "()Z";
inline constexpr const char* kGivesText = "()Ljava/lang/String;";

}  // namespace signature

}  // namespace pearl
