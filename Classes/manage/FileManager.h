#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace pearl {

class RenderTexture;

/// The store of the player's creations: up to five pictures in each folder, each with its icon.
class FileManager final {
public:
    static constexpr int kSlots = 5;

    static FileManager* getInstance();
    /// The picture scaled, and moved within its new size.
    static Image drawIcon(RenderTexture* picture, float scale, Vec2 position = {});

    /// Takes up the rings where the last run left them, once it has finished any save that a kill cut short. Such a
    /// save whose slot cannot be stored waits, and holds its slot, until a later start.
    FileManager();
    /// Takes up the other's rings once both have finished saving.
    FileManager& operator=(FileManager&& other);
    /// Waits for the files under way.
    ~FileManager();

    /// Saves into the lowest free slot or, in a full folder, the next of a ring, and stores which. The icon is the
    /// picture scaled and moved. A failure is logged and leaves the files and the stored slot as they were; a kill
    /// at any moment leaves either, and never lets the next save replace this creation before the older ones.
    bool saveFile(RenderTexture* picture, const std::string& folder, float iconScale, Vec2 iconPosition = {});
    /// The same, but only the pictures are taken now: they are encoded and written on another thread, so that a save
    /// holds up no frame. Whatever reads the folders or the stored slots, or saves again, waits for them first.
    /// Invalid when there is no picture; else it tells whether the files were written.
    std::shared_future<bool> startSaving(RenderTexture* picture, const std::string& folder, float iconScale,
                                         Vec2 iconPosition = {});
    /// Waits for the saves under way, and stores their slots.
    void finishSaving();
    /// Appends the paths by slot, picture and icon side by side, leaving out a slot that lacks either; and to `slots`,
    /// when given, the slot of each.
    void loadFile(std::vector<std::string>& pictures, std::vector<std::string>& icons, const std::string& folder,
                  std::vector<int>* slots = nullptr);
    /// Only logs the picture's path: creations are replaced, never removed.
    void deleteFile(const std::string& folder, int slot) const;
    /// How many slots of `dir`, which ends with "/", hold a picture.
    int checkFileCount(const std::string& dir);
    /// Appends the PNG and JPEG files of `dir`, in no order.
    void getFilesPathByDir(const std::string& dir, std::vector<std::string>& out);

    /// The slot of the last save into any folder but "earingDIY".
    void setInex(int slot);
    int getIndex();
    /// The slot of the last save into "earingDIY".
    void setEarDiyInex(int slot);
    int getEarDiyIndex();
    /// How many pendant and earring designs there are.
    void setAddDiyNums(long count);
    int getAddDiyNums() const;
    void setEarDiyNums(long count);
    int getEarDiyNums() const;

private:
    struct Writes;

    /// Stores the slots of the saves that have been written, in order; when `waiting`, of every save under way.
    void storeWritten(bool waiting);

    std::shared_ptr<Writes> writes_;
    /// Shared by every folder but "earingDIY". Both move only when a full folder is saved into.
    int ring_;
    int earringRing_;
};

}  // namespace pearl
