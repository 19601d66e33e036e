#include "Classes/hostbridge/moregames/KWTMoreGameManager.h"

#include "Classes/hostbridge/moregames/MoreGamesJNI.h"

namespace pearl {

KWTMoreGameManager* KWTMoreGameManager::getInstance() {
    static auto* instance = new KWTMoreGameManager;
    return instance;
}

void KWTMoreGameManager::show(MoreGameAnimationType type, const std::map<std::string, std::string>* params) {
    MoreGamesJNI::getInstance()->show(type, params);
}

void KWTMoreGameManager::refresh() {
    MoreGamesJNI::getInstance()->initMoreGame();
}

std::vector<std::string> KWTMoreGameManager::getIconsPath() {
    return MoreGamesJNI::getInstance()->getIconsPath();
}

std::string KWTMoreGameManager::getFirstAppIconPath() {
    return MoreGamesJNI::getInstance()->getFirstAppIconPath();
}

std::string KWTMoreGameManager::getDefaultAppIconPath() {
    return MoreGamesJNI::getInstance()->getDefaultAppIconPath();
}

std::string KWTMoreGameManager::getButtonImagePath() {
    return MoreGamesJNI::getInstance()->getButtonImagePath();
}

std::string KWTMoreGameManager::getSmallButtonImagePath() {
    return MoreGamesJNI::getInstance()->getSmallButtonImagePath();
}

}  // namespace pearl
