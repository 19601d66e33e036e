#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Armature.h"

namespace pearl {

/// The tiara on the bench: how each stroke of a tool changes its layers of tarnish, dirt and cracks.
class Tiara final {
public:
    /// Regions, as the tools report them. The cracks are "crack1" to "crack3".
    static constexpr char kTarnish[] = "process";
    static constexpr char kChippings[] = "chipping";
    static constexpr char kCrack[] = "crack";

    /// `folder` holds the pictures of the later stages. A layer that the armature lacks is logged and left out.
    Tiara(Armature* armature, std::string folder);

    /// Whether a tool that works on that region would find anything to rub.
    bool hasRegion(const std::string& region) const;

    /// One stroke each. True once that work is done, and for every stroke after.
    bool polish();
    bool clean();
    /// The crack of that name glows and closes a little; any other name lets them all cool.
    bool mend(const std::string& region);
    void coolCracks();

private:
    Bone* findLayer(const std::string& name) const;
    void showPicture(Bone* layer, const std::string& name) const;

    Ref<Armature> armature_;
    std::string folder_;
    Bone* metal_;
    Bone* tarnish_;
    Bone* chippings_;
    Bone* dirt_;
    std::vector<Bone*> cracks_;
    int polishCount_ = 0;
};

}  // namespace pearl
