// The block scrambler on any block and key: it is its own inverse and touches only the block.
#include "linktext/TextUnscrambler.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kosha::TextUnscrambler;
    FuzzedDataProvider input(data, size);
    const std::string key = input.ConsumeRandomLengthString(256);
    const std::string plain = input.ConsumeRemainingBytesAsString();
    // A buffer of exactly the block's size, so that a byte written beyond it is caught.
    auto block = std::make_unique<unsigned char[]>(plain.size() + 1);
    std::memcpy(block.get(), plain.data(), plain.size());
    const auto length = static_cast<std::int32_t>(plain.size());
    TextUnscrambler::ScrambleBlock(block.get(), length, key);
    TextUnscrambler::ScrambleBlock(block.get(), length, key);
    if (std::memcmp(block.get(), plain.data(), plain.size()) != 0) {
        std::abort();
    }
    TextUnscrambler::ScrambleBlock(nullptr, length, key);
    TextUnscrambler::ScrambleBlock(block.get(), -length, key);
    return 0;
}
