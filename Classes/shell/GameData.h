#pragma once

#include <array>
#include <map>
#include <string>

#include "Classes/shell/SingleTon.h"
#include "engine/scene/Sprite.h"

namespace pearl {

/// What outlives a scene. None of it is stored: a new process starts afresh.
class GameData final : public SingleTon<GameData> {
public:
    /// The indices of the jewellery flags.
    enum Jewelry { kTiara, kNecklace, kEarrings };

    using JewelryFlags = std::array<bool, 3>;
    using DressMap = std::map<std::string, int>;
    using MakeMap = std::map<std::string, Ref<Sprite>>;

    /// The customer, from 1 to 4.
    long getModelId() const { return modelId_; }
    void setModelId(long id) { modelId_ = id; }
    int getCrownID() const { return crownId_; }
    void setCrownID(int id) { crownId_ = id; }
    bool getIsFromHomePage() const { return fromHomePage_; }
    void setIsFromHomePage(bool fromHomePage) { fromHomePage_ = fromHomePage; }

    /// Which workshops have been entered since the title.
    JewelryFlags getJewelrySceneFlag() const { return jewelryFlags_; }
    void setJewelrySceneFlag(int index, bool entered);

    /// Both put the customer's clothes and make-up back to their defaults.
    void setupDressDataMap();
    void clearDressData() { setupDressDataMap(); }
    /// A name that neither map has is logged, and reads as -1.
    void setDressDataByName(const std::string& name, int value);
    int getDressDataByName(const std::string& name);
    DressMap& getDressMapInMake() { return dressInMake_; }

    MakeMap getSaveMakeMap() const { return savedMake_; }
    void setSaveMakeMap(const MakeMap& pictures) { savedMake_ = pictures; }
    void clearMakeMap() { savedMake_.clear(); }
    Sprite* getMakeSprite() const { return makeSprite_; }
    void setMakeSprite(Sprite* sprite) { makeSprite_ = sprite; }
    Node* getModelSkeleton() const { return modelSkeleton_; }
    void setModelSkeleton(Node* skeleton) { modelSkeleton_ = skeleton; }
    void clearModelSkeleton() { modelSkeleton_ = nullptr; }

    /// Whether today differs from the stored date, which is that of the first call ever.
    bool isNewDay() const;

private:
    friend class SingleTon<GameData>;

    GameData() = default;
    int* findDressData(const std::string& name, const char* caller);

    long modelId_ = 1;
    int crownId_ = 0;
    bool fromHomePage_ = true;
    Ref<Node> modelSkeleton_;
    Ref<Sprite> makeSprite_;
    DressMap dressInMake_;
    DressMap dress_;
    MakeMap savedMake_;
    JewelryFlags jewelryFlags_{};
};

}  // namespace pearl
