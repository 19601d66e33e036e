#pragma once

#include "Classes/hostbridge/jni/JavaPeer.h"

namespace pearl {

/// The peer of the host's MoreGamesJni.
class MoreGamesJNI final : public JavaPeer, public SinglePeer<MoreGamesJNI> {
public:
    MoreGamesJNI();

    void initMoreGame() { call(__func__); }
    void refresh() { call(__func__); }
    void show(int type, const TextMap* params) { call(__func__, {type, params}); }
    std::vector<std::string> getIconsPath() { return ask<std::vector<std::string>>(__func__); }
    std::string getButtonImagePath() { return ask<std::string>(__func__); }
    std::string getDefaultAppIconPath() { return ask<std::string>(__func__); }
    std::string getFirstAppIconPath() { return ask<std::string>(__func__); }
    std::string getSmallButtonImagePath() { return ask<std::string>(__func__); }

    void onDownloadImagesFinished();
    void onDidAppear();
    void onDidDisappear();
};

}  // namespace pearl
