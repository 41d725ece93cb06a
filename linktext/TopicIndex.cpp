#include "linktext/TopicIndex.h"

#include <algorithm>

namespace kosha {

namespace {

// Position of the first byte equal to sign in [from, limit), or limit when there is none.
std::int32_t CollectUntil(const unsigned char* data, std::int32_t from, std::int32_t limit, char sign)
{
    std::int32_t j = from;
    while (j < limit && data[j] != static_cast<unsigned char>(sign)) {
        ++j;
    }
    return j;
}

std::string_view Bytes(const unsigned char* data, std::int32_t from, std::int32_t to)
{
    return {reinterpret_cast<const char*>(data) + from, static_cast<std::size_t>(std::max(0, to - from))};
}

} // namespace

const char* const TopicIndex::TopicKeyText =
    "%DH''-&@O&DE&L5#ND'3;'D6'UQ''-#:2'3;'+/#:2'3;()P'@('/5'+/$47#:2$-D#:2'#+''-'D6&L5&@O#LP#:2$%,#:2"
    "''-&@O(%6''-'+/#:2&@O()P'Q;#:2&P/'3;#:2&H;''-''-'D6(%6&@O#:2()P'7E'7E()P#;C";

void TopicIndex::BuildTopicTree(const unsigned char* data, std::int32_t size, TopicTreeSink& sink)
{
    topicData = data;
    topicDataSize = data == nullptr ? 0 : std::max(0, size);
    const std::int32_t end = topicDataSize;
    std::int32_t fields = 0;
    std::int32_t n = 0;
    std::string item;
    for (std::int32_t pos = 0; pos < end && n < MaxEntries; ++pos) {
        if (data[pos] == TopicSign) {
            // A topic name of up to 99 bytes, then the name of its first entry.
            std::int32_t j = CollectUntil(data, pos + 1, std::min(end, pos + 1 + MaxNameBytes), TopicSign);
            sink.AddTopic(Bytes(data, pos + 1, j), n);
            pos = j;
            j = CollectUntil(data, pos + 1, std::min(end, pos + 1 + MaxNameBytes), FieldSign);
            item.assign(Bytes(data, pos + 1, j));
            item += TopicItemSuffix;
            sink.AddEntry(item, n);
            ++fields;
            pos = j - 1;
        } else if (data[pos] == FieldSign) {
            const std::int32_t j = CollectUntil(data, pos + 1, end, FieldSign);
            if (j >= end) {
                // The closing number sign of the last entry is followed by nothing: reading it as
                // the start of another entry name would add an empty item whose entry does not
                // exist. A field cut off by the end of the data is dropped the same way.
                break;
            }
            switch (fields % 3) {
            case 0:
                item.assign(Bytes(data, pos + 1, j));
                item += TopicItemSuffix;
                sink.AddEntry(item, n);
                break;
            case 1:
                textAStart[static_cast<std::size_t>(n)] = pos + 1;
                textAEnd[static_cast<std::size_t>(n)] = j - 1;
                break;
            default:
                textBStart[static_cast<std::size_t>(n)] = pos + 1;
                textBEnd[static_cast<std::size_t>(n)] = j - 1;
                ++n;
                break;
            }
            pos = j - 1;
            if (j + 1 < end && data[j + 1] == TopicSign) {
                pos = j;
            }
            ++fields;
        }
    }
    topicEntryCount = n;
}

std::string_view TopicIndex::Slice(std::int32_t first, std::int32_t last) const
{
    if (topicData == nullptr || first < 0 || last >= topicDataSize || last < first - 1) {
        return {};
    }
    return Bytes(topicData, first, last + 1);
}

std::string_view TopicIndex::TextA(std::int32_t n) const
{
    if (n < 0 || n >= topicEntryCount) {
        return {};
    }
    return Slice(textAStart[static_cast<std::size_t>(n)], textAEnd[static_cast<std::size_t>(n)]);
}

std::string_view TopicIndex::TextB(std::int32_t n) const
{
    if (n < 0 || n >= topicEntryCount) {
        return {};
    }
    return Slice(textBStart[static_cast<std::size_t>(n)], textBEnd[static_cast<std::size_t>(n)]);
}

} // namespace kosha
