/*
 * Photographs a layer into a folder of saved designs and reads such a folder back as icons and
 * file names. saveCreation takes the picture and hands it to the file manager, while loadCreations
 * rebuilds the lists. keepSaveReady repeats a caller's rehearsal every half second.
 */
#include "Classes/scene/common/Creations.h"

#include "Classes/manage/FileManager.h"
#include "Classes/util/UtilSet.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace pearl {

SavedCreation saveCreation(Node* layer, const CreationFormat& format) {
    RenderTexture* picture = UtilSet::captureScreen({layer}, format.size, format.offset);
    return SavedCreation(
        FileManager::getInstance()->startSaving(picture, format.folder, format.iconScale, format.iconPosition));
}

void rehearseCreation(Node* layer, const CreationFormat& format) {
    // Must pass the same size and offset as saveCreation, or what is readied would not fit the
    // real save.
    UtilSet::rehearseCapture({layer}, format.size, format.offset);
}

void keepSaveReady(Node* owner, std::function<void()> rehearse) {
    constexpr float kInterval = 0.5f;
    owner->scheduleEvery("ready the save", kInterval, [rehearse = std::move(rehearse)](float) { rehearse(); });
}

Creations loadCreations(const std::string& folder) {
    std::vector<std::string> pictures;
    std::vector<std::string> icons;
    std::vector<int> slots;
    FileManager::getInstance()->loadFile(pictures, icons, folder, &slots);

    Creations creations;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        TextureCache::get().drop(pictures[i]);
        TextureCache::get().drop(icons[i]);
        Sprite* icon = Sprite::create(icons[i]);
        // Skipping before the first push keeps the three lists in step: if the icon of slot 1
        // fails among 0, 1 and 2, slots holds 0 and 2.
        if (!icon) continue;
        icon->setName("DIYItem");
        creations.icons.push_back(icon);
        creations.pictures.push_back(pictures[i]);
        creations.slots.push_back(slots[i]);
    }
    return creations;
}

}  // namespace pearl
