/*
 * Keeps dress and make-up values in two maps, the workshop flags in an array, and compares the
 * calendar day with a stored one. The dress maps are empty until setupDressDataMap fills them, and
 * that call also fixes which names the setter and getter accept.
 */
#include "Classes/shell/GameData.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace pearl {

void GameData::setJewelrySceneFlag(int index, bool entered) {
    // An index outside 0 to 2 is ignored.
    if (index >= 0 && index < std::ssize(jewelryFlags_)) jewelryFlags_[index] = entered;
}

void GameData::setupDressDataMap() {
    dressInMake_ = {{"earings", 0}, {"necklace", 0}, {"contact_lens", 0}, {"mascara", 0}};
    dress_ = {{"accessories", 0}, {"dress", 1}, {"shoes", 1},      {"top", 0},      {"bottom", 0},
              {"gloves", 0},      {"braid", 1}, {"braid_deco", 0}, {"tail_deco", 0}};
}

void GameData::setDressDataByName(const std::string& name, int value) {
    // The pointer leads into the map itself, so this changes an existing entry and never adds one.
    if (int* entry = findDressData(name, __func__)) *entry = value;
}

int GameData::getDressDataByName(const std::string& name) {
    const int* entry = findDressData(name, __func__);
    return entry ? *entry : -1;
}

bool GameData::isNewDay() const {
    const std::time_t now = Clock::get().wallSeconds();
    std::tm today{};
    localtime_r(&now, &today);
    // tm_year counts from 1900, so 124 becomes 2024.
    const int year = today.tm_year + 1900;

    Settings& settings = Settings::get();
    // The fallback is today's own value, so with nothing stored neither this test nor the year's
    // fires. The year is compared too because tm_yday repeats annually.
    if (settings.getInt("Day", today.tm_yday) != today.tm_yday) {
        Log::debug("==== New Day !!! ====");
        return true;
    }
    if (settings.getInt("Year", year) != year) {
        Log::debug("==== Same day, New Year, Also a New Day !!! ====");
        return true;
    }
    Log::debug("==== Same day, Same year ====");
    settings.setInt("Year", year);
    settings.setInt("Day", today.tm_yday);
    return false;
}

int* GameData::findDressData(const std::string& name, const char* caller) {
    for (DressMap* map : {&dress_, &dressInMake_}) {
        if (const auto place = map->find(name); place != map->end()) return &place->second;
    }
    Log::debug("%s : \"%s\" is not exist ", caller, name);
    return nullptr;
}

}  // namespace pearl
