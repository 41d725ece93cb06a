/*
 * Places the two dictionary blocks in the executable's read-only data and hands them out by id.
 * The assembler statement puts each block file between a begin and an end label.
 * kosha_embedded_block picks the pair of labels for an id and gives the distance between them as
 * the size.
 */
#include "app/EmbeddedBlocks.h"

#include "data/ArticleBlock.h"
#include "data/EntryBlock.h"

// The assembler copies the block files that tools/entry-block builds into the read-only data of this object
// (their paths come from app/CMakeLists.txt), between a start and an end label for each.
#define KOSHA_EMBED(name, file)                                                                                        \
    ".balign 16\n"                                                                                                     \
    ".globl " name "_begin\n"                                                                                          \
    ".hidden " name "_begin\n" name "_begin:\n"                                                                        \
    ".incbin \"" file "\"\n"                                                                                           \
    ".globl " name "_end\n"                                                                                            \
    ".hidden " name "_end\n" name "_end:\n"

// Both blocks go into one section, pushed and later popped so that the compiler's own output
// around it stays where it was. The .balign 16 starts each block on a 16-byte boundary.
__asm__(".pushsection .rodata.kosha_blocks,\"a\"\n" KOSHA_EMBED("kosha_entry_block", KOSHA_ENTRY_BLOCK_FILE)
            KOSHA_EMBED("kosha_article_block", KOSHA_ARTICLE_BLOCK_FILE) ".popsection\n");

extern "C" {
// The labels defined above, declared without a size so that only their addresses are used. C
// linkage keeps the names unmangled, so they match the labels.
__attribute__((visibility("hidden"))) extern const char kosha_entry_block_begin[];
__attribute__((visibility("hidden"))) extern const char kosha_entry_block_end[];
__attribute__((visibility("hidden"))) extern const char kosha_article_block_begin[];
__attribute__((visibility("hidden"))) extern const char kosha_article_block_end[];

const char* kosha_embedded_block(int id, std::size_t* size)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    if (id == kosha::DataResource) {
        begin = kosha_entry_block_begin;
        end = kosha_entry_block_end;
    } else if (id == kosha::ArticleResource) {
        begin = kosha_article_block_begin;
        end = kosha_article_block_end;
    } else {
        // For an id that is not embedded, *size is left as it was; EmbeddedBlock starts it at 0.
        return nullptr;
    }
    *size = static_cast<std::size_t>(end - begin);
    return begin;
}
}
