/*
 * Gives C++ callers typed methods for the host's Java classes. Nearly every method forwards its
 * own name and arguments to JavaPeer through call, ask or trace, and the name picks the row in the
 * peer's table. SystemPeer holds what two of the peers share, so code such as the album can work
 * with either one.
 */
#pragma once

#include "Classes/hostbridge/jni/JavaPeer.h"

namespace pearl {

/// What the host's two classes of system functions have in common.
class SystemPeer : public JavaPeer {
public:
    using JavaPeer::JavaPeer;

    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& text) { call(__func__, {text}); }
    void refreshDCIM(const std::string& path) { trace(__func__, {path}); }
    int listAssetFiles(const std::string& folder);
    std::string getSdCardPath() { return ask<std::string>(__func__); }
    // The second argument of ask is the answer when the host cannot give one, so without a host
    // the network counts as available.
    bool checkNetworkAvailable() { return ask(__func__, true); }
    bool isTabletAvailable() { return ask(__func__, true); }
    float densityScale() { return ask(__func__, 0.0f); }
    void rateUs() { trace(__func__); }
    void sendEmail(const std::string& subject, const std::string& message) { call(__func__, {subject, message}); }
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& filePath) {
        call(__func__, {subject, message, filePath});
    }

protected:
    /// Logs the call, then makes it.
    void trace(std::string_view key, std::initializer_list<Argument> arguments = {});
};

/// The peer of the host's SystemFunction.
class SystemFunctionJNI final : public SystemPeer, public SinglePeer<SystemFunctionJNI> {
public:
    SystemFunctionJNI();

    void endSession() { trace(__func__); }
    // Falls back to true, so without a host the user counts as having rated.
    bool hasRated() { return ask(__func__, true); }
};

/// The peer of the host's QXSystemFunction.
class SystemFunctionManager final : public SystemPeer, public SinglePeer<SystemFunctionManager> {
public:
    SystemFunctionManager();

    void showMoreGame() { call(__func__); }
    void go2MarketDetail(const std::string& app) { call(__func__, {app}); }
    // Reaches the same Java method as rateUs does on this peer, but without the log line.
    void rating() { call(__func__); }
    void contactUs() { call(__func__); }
    // Goes to the Java method glimwire of this peer's class; the method of the same name in
    // GlimwireJNI goes to doGlimwire_always of another.
    void doGlimwire() { call(__func__); }
    void sendEmailAndAssetPic(const std::string& subject, const std::string& message, const std::string& asset) {
        call(__func__, {subject, message, asset});
    }
};

/// The peer of the host's news feature.
class GlimwireJNI final : public JavaPeer, public SinglePeer<GlimwireJNI> {
public:
    GlimwireJNI();

    void doGlimwire() { call(__func__); }
};

/// The peer of the host's PermissionJNI.
class RuntimePermissionJNI final : public JavaPeer, public SinglePeer<RuntimePermissionJNI> {
public:
    RuntimePermissionJNI();

    void requestRuntimePermissions(int code, long value);
};

}  // namespace pearl
