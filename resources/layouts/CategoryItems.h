#pragma once

#include "data/CategoryNames.h"

#include <string>
#include <vector>

namespace kosha::layouts {

// The category box of both entry panels: an item for every category, then the category names 1 to 8, so that
// item k other than 0 stands for CategoryNames[k].
inline std::vector<std::string> CategoryItems()
{
    std::vector<std::string> items{"All categories"};
    for (int k = 1; k < static_cast<int>(CategoryNames::Count); ++k) {
        items.emplace_back(CategoryNames::At(k));
    }
    return items;
}

} // namespace kosha::layouts
