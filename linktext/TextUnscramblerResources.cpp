// TextUnscrambler's resource loader. It lives apart from the rest of the class because it reads
// the program's resources through the platform layer, while the decoding and scrambling need
// nothing but the standard library (tools and tests use them without the UI library).
#include "linktext/TextUnscrambler.h"

#include "platform/Resources.h"

#include <algorithm>
#include <cstring>

namespace kosha {

std::optional<std::vector<unsigned char>> TextUnscrambler::LoadResourceBytes(std::string_view typeName, std::int32_t id,
                                                                             std::int32_t size,
                                                                             std::int32_t* resourceSize) const
{
    if (resourceSize != nullptr) {
        *resourceSize = -1;
    }
    const auto bytes = kosha::LoadResourceBytes(typeName, id & 0xFFFF);
    if (!bytes) {
        return std::nullopt;
    }
    if (resourceSize != nullptr) {
        *resourceSize = static_cast<std::int32_t>(bytes->size());
    }
    const std::size_t wanted = static_cast<std::size_t>(std::max<std::int32_t>(0, size));
    std::vector<unsigned char> buffer(wanted + SpareBytes, 0);
    std::memcpy(buffer.data(), bytes->data(), std::min(wanted, bytes->size()));
    return buffer;
}

} // namespace kosha
