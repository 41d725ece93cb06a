#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The dictionary's entry block (DataResource, 161) and article block (ArticleResource, 163), carried in the
// kosha executable itself, outside Qt's resource system: `kosha --print` reads them without loading Qt, and the
// window library (which the executable loads for a window) reads the same bytes through the executable's
// exported kosha_embedded_block. Test programs and tools that link the window code get their own copy.
//
// The bytes of block `id` and their number in *size; null for an id that is not embedded.
extern "C" const char* kosha_embedded_block(int id, std::size_t* size);

namespace kosha {

// The same as a view that lives as long as the process; nothing for an id that is not embedded.
inline std::optional<std::string_view> EmbeddedBlock(int id)
{
    std::size_t size = 0;
    const char* bytes = kosha_embedded_block(id, &size);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return std::string_view(bytes, size);
}

} // namespace kosha
