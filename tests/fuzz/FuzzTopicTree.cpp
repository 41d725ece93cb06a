// The topic text parser on arbitrary bytes of any size, as if the topic resource were damaged,
// cut short or replaced: the tree walk and every entry text it records must stay inside the data.
#include "linktext/TopicIndex.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

class CountingSink final : public kosha::TopicTreeSink
{
public:
    explicit CountingSink(std::string_view data) : text(data) {}

    void AddTopic(std::string_view name, std::int32_t value) override { Visit(name, value); }
    void AddEntry(std::string_view itemText, std::int32_t value) override { Visit(itemText, value); }

    std::size_t bytes = 0;

private:
    void Visit(std::string_view piece, std::int32_t value)
    {
        if (value < 0 || value > kosha::TopicIndex::MaxEntries) {
            std::abort();
        }
        // Reading every byte lets the address sanitizer see a view that points outside the data.
        for (char c : piece) {
            bytes += static_cast<unsigned char>(c);
        }
        (void)text;
    }

    std::string_view text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is copied into a buffer of exactly its size so that one byte beyond it is caught.
    auto copy = std::make_unique<unsigned char[]>(size == 0 ? 1 : size);
    std::copy(data, data + size, copy.get());
    auto index = std::make_unique<kosha::TopicIndex>();
    CountingSink sink(std::string_view(reinterpret_cast<const char*>(copy.get()), size));
    index->BuildTopicTree(size == 0 ? nullptr : copy.get(), static_cast<std::int32_t>(size), sink);

    const std::int32_t count = index->EntryCount();
    if (count < 0 || count > kosha::TopicIndex::MaxEntries) {
        std::abort();
    }
    std::size_t bytes = 0;
    for (std::int32_t n = -1; n <= count; ++n) {
        for (std::string_view text : {index->TextA(n), index->TextB(n)}) {
            for (char c : text) {
                bytes += static_cast<unsigned char>(c);
            }
        }
    }
    (void)bytes;
    return 0;
}
