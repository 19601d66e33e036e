#include "Classes/manage/FileManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Classes/util/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Threads.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace pearl {
namespace {

constexpr const char* kEarringFolder = "earingDIY";
constexpr const char* kSlotKey = "diyindex";
constexpr const char* kEarringSlotKey = "eardiyindex";
constexpr const char* kCountKey = "DiyNums";
constexpr const char* kEarringCountKey = "EarDiyNums";

std::string directoryOf(const std::string& folder) {
    return FileUtility::getStoragePath() + "/" + folder + "/";
}

std::string picturePath(const std::string& dir, int slot) {
    return formatted("%s%d.png", dir, slot);
}

std::string iconPath(const std::string& dir, int slot) {
    return picturePath(dir + "icon/", slot);
}

std::string asideOf(const std::string& file) {
    return file + ".new";
}

/// 0 when there is none. A picture that waits aside to be put in place holds its slot.
int lowestFreeSlot(const std::string& dir) {
    for (int slot = 1; slot <= FileManager::kSlots; ++slot) {
        const std::string picture = picturePath(dir, slot);
        if (!Files::get().exists(picture) && !Files::get().exists(asideOf(picture))) return slot;
    }
    return 0;
}

int nextInRing(int slot) {
    return slot >= 1 && slot < FileManager::kSlots ? slot + 1 : 1;
}

bool putInPlace(const std::string& file) {
    if (!Files::get().exists(asideOf(file)) || std::rename(asideOf(file).c_str(), file.c_str()) == 0) return true;
    Log::error("%s: the picture cannot be put in its place", file);
    return false;
}

const char* slotKeyOf(const std::string& folder) {
    return folder == kEarringFolder ? kEarringSlotKey : kSlotKey;
}

/// Once its picture waits aside, a save is whole: what remains is to store its slot and move icon and picture into
/// place, and a game killed before the end of that has it finished here on its next start. The slot is stored
/// first, as in a save, so that no creation is ever in place while the ring still names its slot as the oldest; one
/// whose slot cannot be stored waits aside for a later start.
void finishInterruptedSave(const std::string& folder) {
    const std::string dir = directoryOf(folder);
    for (int slot = 1; slot <= FileManager::kSlots; ++slot) {
        const std::string picture = picturePath(dir, slot);
        if (!Files::get().exists(asideOf(picture)) || !Settings::get().setInt(slotKeyOf(folder), slot)) continue;
        if (putInPlace(iconPath(dir, slot))) putInPlace(picture);
    }
}

/// Icon and picture wait aside until both are whole, so the earlier ones are there until all has gone well. The
/// picture is written last: as long as it waits aside, its save is complete, and what remains is to store the slot and
/// move both into place.
bool writeInPlace(const Image& icon, const std::string& iconFile, const Image& picture, const std::string& pictureFile,
                  const char* slotKey, int slot) {
    const int storedSlot = Settings::get().getInt(slotKey);
    bool saved = icon.save(asideOf(iconFile)) && picture.save(asideOf(pictureFile));
    if (saved) {
        saved = Settings::get().setInt(slotKey, slot) && putInPlace(iconFile) && putInPlace(pictureFile);
        // Also when the slot could not be stored, for the setting would hold it in memory.
        if (!saved) Settings::get().setInt(slotKey, storedSlot);
    }
    if (!saved) {
        for (const std::string& file : {pictureFile, iconFile}) std::remove(asideOf(file).c_str());
    }
    return saved;
}

int storedCount(const char* key) {
    constexpr float kLimit = 1e9f;
    return static_cast<int>(std::clamp(Settings::get().getFloat(key), -kLimit, kLimit));
}

}  // namespace

/// The saves whose files are being written, in the order in which they were started.
struct FileManager::Writes {
    struct Pending {
        std::shared_future<bool> saved;
        std::string dir;
        int slot;
        bool intoFreeSlot;
        bool earring;
    };

    FileManager* owner;
    std::vector<Pending> pending;
};

FileManager* FileManager::getInstance() {
    static FileManager instance;
    return &instance;
}

Image FileManager::drawIcon(RenderTexture* picture, float scale, Vec2 position) {
    Sprite* sprite = Sprite::create(SpriteFrame{picture->getTexture()});
    sprite->setAnchor({});
    sprite->setPosition(position);
    sprite->setScale(scale);
    RenderTexture* icon = RenderTexture::create(picture->getSize() * scale);
    icon->paint(sprite);
    return icon->readPixels();
}

FileManager::FileManager() : writes_(std::make_shared<Writes>(Writes{this, {}})) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FileUtility::getStoragePath(), error), end; entry != end;
         entry.increment(error)) {
        if (entry->is_directory(error)) finishInterruptedSave(entry->path().filename());
    }
    ring_ = getIndex();
    earringRing_ = getEarDiyIndex();
}

FileManager& FileManager::operator=(FileManager&& other) {
    finishSaving();
    other.finishSaving();
    ring_ = other.ring_;
    earringRing_ = other.earringRing_;
    return *this;
}

FileManager::~FileManager() {
    finishSaving();
}

bool FileManager::saveFile(RenderTexture* picture, const std::string& folder, float iconScale, Vec2 iconPosition) {
    const std::shared_future<bool> saved = startSaving(picture, folder, iconScale, iconPosition);
    finishSaving();
    return saved.valid() && saved.get();
}

std::shared_future<bool> FileManager::startSaving(RenderTexture* picture, const std::string& folder, float iconScale,
                                                  Vec2 iconPosition) {
    if (!picture) return {};
    finishSaving();
    const std::string dir = directoryOf(folder);
    for (const std::string& level : {FileUtility::getStoragePath(), dir, dir + "icon"}) {
        FileUtility::createDirectory(level);
    }

    const bool earring = folder == kEarringFolder;
    const int freeSlot = lowestFreeSlot(dir);
    const int slot = freeSlot ? freeSlot : nextInRing(earring ? earringRing_ : ring_);
    // Only taking the pixels from GL belongs to this frame; encoding and writing them can wait on another thread.
    Image pixels = picture->readPixels();
    // An icon much smaller than the picture is drawn through mipmaps, which its pixels spare reading from GL again.
    if (iconScale < 1) picture->getTexture()->buildMipmapsFrom(pixels);
    auto save = [icon = drawIcon(picture, iconScale, iconPosition), picture = std::move(pixels),
                 pictureFile = picturePath(dir, slot), iconFile = iconPath(dir, slot), key = slotKeyOf(folder), slot,
                 writes = std::weak_ptr(writes_)] {
        const bool saved = writeInPlace(icon, iconFile, picture, pictureFile, key, slot);
        // Lets the store know as soon as the files are there, rather than at its next use.
        Scheduler::get().runOnMainThread([writes] {
            if (const auto live = writes.lock()) live->owner->storeWritten(false);
        });
        return saved;
    };
    std::shared_future<bool> saved =
        std::async(std::launch::async,
                   [file = picturePath(dir, slot), save = std::move(save)] { return orOnThrow(file, false, save); });
    writes_->pending.push_back({saved, dir, slot, freeSlot != 0, earring});
    return saved;
}

void FileManager::finishSaving() {
    storeWritten(true);
}

void FileManager::storeWritten(bool waiting) {
    auto& pending = writes_->pending;
    while (!pending.empty() &&
           (waiting || pending.front().saved.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        const Writes::Pending save = std::move(pending.front());
        pending.erase(pending.begin());
        if (!save.saved.get()) continue;
        if (!save.intoFreeSlot) (save.earring ? earringRing_ : ring_) = save.slot;
        TextureCache::get().drop(picturePath(save.dir, save.slot));
        TextureCache::get().drop(iconPath(save.dir, save.slot));
    }
}

void FileManager::loadFile(std::vector<std::string>& pictures, std::vector<std::string>& icons,
                           const std::string& folder, std::vector<int>* slots) {
    finishSaving();
    const std::string dir = directoryOf(folder);
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!FileUtility::isFile(picturePath(dir, slot)) || !FileUtility::isFile(iconPath(dir, slot))) continue;
        pictures.push_back(picturePath(dir, slot));
        icons.push_back(iconPath(dir, slot));
        if (slots) slots->push_back(slot);
    }
}

void FileManager::deleteFile(const std::string& folder, int slot) const {
    Log::debug("==== %s ====", picturePath(directoryOf(folder), slot));
}

int FileManager::checkFileCount(const std::string& dir) {
    finishSaving();
    int count = 0;
    for (int slot = 1; slot <= kSlots; ++slot) count += Files::get().exists(picturePath(dir, slot));
    return count;
}

void FileManager::getFilesPathByDir(const std::string& dir, std::vector<std::string>& out) {
    finishSaving();
    if (!FileUtility::isDir(dir)) return;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(dir, error), end; entry != end; entry.increment(error)) {
        const std::string path = entry->path();
        if (FileUtility::isFile(path) && (path.ends_with(".png") || path.ends_with(".jpg"))) out.push_back(path);
    }
    if (error) Log::error("invalid path");
}

void FileManager::setInex(int slot) {
    Settings::get().setInt(kSlotKey, slot);
}

int FileManager::getIndex() {
    finishSaving();
    return Settings::get().getInt(kSlotKey);
}

void FileManager::setEarDiyInex(int slot) {
    Settings::get().setInt(kEarringSlotKey, slot);
}

int FileManager::getEarDiyIndex() {
    finishSaving();
    return Settings::get().getInt(kEarringSlotKey);
}

void FileManager::setAddDiyNums(long count) {
    Settings::get().setFloat(kCountKey, static_cast<float>(count));
}

int FileManager::getAddDiyNums() const {
    return storedCount(kCountKey);
}

void FileManager::setEarDiyNums(long count) {
    Settings::get().setFloat(kEarringCountKey, static_cast<float>(count));
}

int FileManager::getEarDiyNums() const {
    return storedCount(kEarringCountKey);
}

}  // namespace pearl
