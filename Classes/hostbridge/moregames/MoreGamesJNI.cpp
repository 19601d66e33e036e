#include "Classes/hostbridge/moregames/MoreGamesJNI.h"

#include "Classes/hostbridge/moregames/KWTMoreGameManager.h"
#include "engine/core/Format.h"

namespace pearl {
namespace {

using namespace signature;

constexpr const char* kFailed = "MoreGamesJNI::%s() failed!";

constexpr JavaMethod kMethods[] = {
    {"initMoreGame", "init", kPlain, nullptr, "MoreGamesJNI::init failed!"},
    {"refresh", "refreshIcons", kPlain, nullptr, kFailed},
    {"show", "show", "(ILjava/util/HashMap;)V", nullptr, kFailed},
    {"getIconsPath", "getIconsPath", "()Ljava/util/ArrayList;", nullptr, kFailed},
    {"getButtonImagePath", "getButtonImagePath", kGivesText},
    {"getDefaultAppIconPath", "getDefaultAppIconPath", kGivesText},
    {"getFirstAppIconPath", "getFirstAppIconPath", kGivesText},
    {"getSmallButtonImagePath", "getSmallButtonImagePath", kGivesText},
};

constexpr PeerTable kTable{.methods = kMethods, .noClass = "get MoreGamesJni class Failed!"};

void relay(const char* event, Slot<> KWTMoreGameManager::*slot, void (KWTMoreGameDelegate::*method)()) {
    JNIHelper::logProgress(formatted("----------->MoreGamesJNI::%s()", event));
    KWTMoreGameManager* manager = KWTMoreGameManager::getInstance();
    (manager->*slot)();
    manager->delegate.tell(method);
}

}  // namespace

MoreGamesJNI::MoreGamesJNI() : JavaPeer(kTable) {}

void MoreGamesJNI::onDownloadImagesFinished() {
    relay(__func__, &KWTMoreGameManager::onImagesDownloaded, &KWTMoreGameDelegate::downloadImagesFinished);
}

void MoreGamesJNI::onDidAppear() {
    relay(__func__, &KWTMoreGameManager::onAppeared, &KWTMoreGameDelegate::moreGameDidAppear);
}

void MoreGamesJNI::onDidDisappear() {
    relay(__func__, &KWTMoreGameManager::onDisappeared, &KWTMoreGameDelegate::moreGameDidDisappear);
}

}  // namespace pearl
