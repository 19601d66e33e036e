#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace pearl {

/// How one kind of creation is photographed and filed.
struct CreationFormat {
    const char* folder;
    Size size;
    /// Of the layer's middle from the picture's.
    Vec2 offset{};
    float iconScale = 1;
    Vec2 iconPosition{};
};

/// A save whose files may still be on their way to the disk. The store of creations waits for them wherever it is read.
class SavedCreation final {
public:
    explicit SavedCreation(std::shared_future<bool> written) : written_(std::move(written)) {}

    /// Whether the pictures have been taken, which is all that the frame of the save has to wait for.
    explicit operator bool() const { return written_.valid(); }
    /// Waits for the files. False, and logged, when they could not be written.
    bool isWritten() const { return written_.valid() && written_.get(); }

private:
    std::shared_future<bool> written_;
};

/// Stores a picture of the layer, with its icon, in the folder's next slot.
SavedCreation saveCreation(Node* layer, const CreationFormat& format);
/// Readies in the coming frames what such a save of the layer as it is now would have to build in its own.
void rehearseCreation(Node* layer, const CreationFormat& format);
/// While `owner` is on stage, has `rehearse` go through its save now and then, so that the frame of the real save
/// finds built what it would otherwise build itself. Going through it costs little, unless the player has painted
/// since, when a canvas's mipmaps are built anew.
void keepSaveReady(Node* owner, std::function<void()> rehearse);

/// What the player has saved in one folder. The lists run in step, in the order of the slots.
struct Creations {
    /// Sprites named "DIYItem".
    std::vector<Ref<Node>> icons;
    /// The full-size files.
    std::vector<std::string> pictures;
    /// Where each is stored. Creations that are left out make these differ from the places in the lists.
    std::vector<int> slots;
};

/// Reads the folder afresh, so a slot that was saved over shows its new picture. A creation whose picture is gone or
/// whose icon cannot be loaded is left out.
Creations loadCreations(const std::string& folder);

}  // namespace pearl
