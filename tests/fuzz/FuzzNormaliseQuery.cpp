// The search folding on any byte string: the folded query is never longer than the query.
#include "data/NormaliseQuery.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    if (kosha::NormaliseQuery(query).size() > size) {
        std::abort();
    }
    return 0;
}
