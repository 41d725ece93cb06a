// The group decoder of stored literals on any text and any base the stored literals may use: one
// character per complete group, never a read past the text.
#include "linktext/TextUnscrambler.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kosha::TextUnscrambler;
    FuzzedDataProvider input(data, size);
    TextUnscrambler unscrambler;
    unscrambler.SetBase(input.ConsumeIntegralInRange<std::int32_t>(TextUnscrambler::GroupSmallestBase,
                                                                   TextUnscrambler::GroupLargestBase));
    const std::string encoded = input.ConsumeRemainingBytesAsString();
    if (unscrambler.DecodeGroups(encoded).size() != encoded.size() / 3) {
        std::abort();
    }
    return 0;
}
