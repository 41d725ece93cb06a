// kosha-entry-block: writes the program's entry block (data resource 161).
//
//   kosha-entry-block dictd INDEX DATA OUTPUT
//   kosha-entry-block synthetic COUNT OUTPUT
//
// The first form reads a dictd dictionary (FreeDict's English-Hindi one: its .index and its .dict or
// .dict.dz); the second makes COUNT synthetic entries for measuring the loader. Both print
//   entries: N written, M left out, K cut
// and exit with 0, or print what went wrong and exit with 1.
#include "data/EntryBlock.h"
#include "tools/entry-block/DictdReader.h"
#include "tools/entry-block/EntryBlockBuilder.h"
#include "tools/entry-block/FreeDictArticle.h"
#include "tools/entry-block/SyntheticEntries.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: kosha-entry-block dictd INDEX DATA OUTPUT\n"
                 "       kosha-entry-block synthetic COUNT OUTPUT\n";
    return 2;
}

void Write(const std::string& path, const std::string& block)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return Usage();
    }
    const std::string mode = argv[1];
    try {
        kosha::EntryBlockBuilder builder;
        std::string output;
        if (mode == "dictd" && argc == 5) {
            for (const kosha::DictdArticle& article : kosha::DictdReader::Read(argv[2], argv[3])) {
                builder.Add(kosha::FreeDictArticle::Parse(article));
            }
            output = argv[4];
        } else if (mode == "synthetic" && argc == 4) {
            char* end = nullptr;
            const unsigned long long count = std::strtoull(argv[2], &end, 10);
            if (end == argv[2] || *end != '\0') {
                return Usage();
            }
            if (count > static_cast<unsigned long long>(kosha::EntryBlock::MaxEntryCount)) {
                std::cerr << "kosha-entry-block: the block's header can count at most "
                          << kosha::EntryBlock::MaxEntryCount << " entries, not " << count << '\n';
                return 1;
            }
            for (const kosha::DictionaryEntry& entry : kosha::SyntheticEntries::Make(count)) {
                builder.Add(entry);
            }
            output = argv[3];
        } else {
            return Usage();
        }
        const std::string block = builder.Build();
        Write(output, block);
        const kosha::EntryBlockBuilder::Counts& counts = builder.GetCounts();
        std::cout << "entries: " << counts.written << " written, " << counts.leftOut << " left out, " << counts.cut
                  << " cut\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kosha-entry-block: " << error.what() << '\n';
        return 1;
    }
}
