// kosha-entry-block: writes the program's entry block (data resource 161) and its article block (163).
//
//   kosha-entry-block dictd INDEX DATA OUTPUT [ARTICLES]
//   kosha-entry-block synthetic COUNT OUTPUT [ARTICLES]
//
// The first form reads a dictd dictionary (FreeDict's English-Hindi one: its .index and its .dict or
// .dict.dz); the second makes COUNT synthetic entries for measuring the loader. The article block is written
// when ARTICLES is given. Both print the builder's summary (EntryBlockBuilder::Summary) and exit with 0, or
// print what went wrong and exit with 1.
#include "data/EntryBlock.h"
#include "tools/entry-block/DictdReader.h"
#include "tools/entry-block/EntryBlockBuilder.h"
#include "tools/entry-block/FreeDictArticle.h"
#include "tools/entry-block/SyntheticEntries.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: kosha-entry-block dictd INDEX DATA OUTPUT [ARTICLES]\n"
                 "       kosha-entry-block synthetic COUNT OUTPUT [ARTICLES]\n";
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
        std::string articles;
        if (mode == "dictd" && (argc == 5 || argc == 6)) {
            for (const kosha::DictdArticle& article : kosha::DictdReader::Read(argv[2], argv[3])) {
                for (const kosha::DictionaryEntry& entry : kosha::FreeDictArticle::ParseAll(article)) {
                    builder.Add(entry);
                }
            }
            output = argv[4];
            articles = argc == 6 ? argv[5] : "";
        } else if (mode == "synthetic" && (argc == 4 || argc == 5)) {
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
            articles = argc == 5 ? argv[4] : "";
        } else {
            return Usage();
        }
        Write(output, builder.Build());
        if (!articles.empty()) {
            Write(articles, builder.BuildArticles());
        }
        std::cout << builder.Summary();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kosha-entry-block: " << error.what() << '\n';
        return 1;
    }
}
