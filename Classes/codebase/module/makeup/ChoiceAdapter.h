#pragma once

#include <map>
#include <string>

#include "Classes/codebase/component/gridview/Adapter.h"

namespace pearl {

/// An adapter that marks the chosen item, and remembers the choice in each category.
class ChoiceAdapter final : public Adapter {
public:
    static constexpr int kMarkTag = 10;

    /// Without a picture for the mark, nothing is marked or remembered.
    static ChoiceAdapter* create(GridView* grid, const std::string& chooseImage) {
        return make<ChoiceAdapter>(grid, chooseImage);
    }

    ChoiceAdapter(GridView* grid, std::string chooseImage) : Adapter(grid), chooseImage_(std::move(chooseImage)) {}

    /// Replaces the items. In a new category the first counts as chosen.
    void setData(const NodeList& items, const std::string& category);
    const std::string& getCategory() const { return category_; }
    void setChoose(long index);
    /// Marks the remembered choice.
    void defaultChoose();

    void itemView(Node* item, long index) override;

private:
    std::string chooseImage_;
    std::string category_;
    std::map<std::string, long> chosen_;
};

}  // namespace pearl
