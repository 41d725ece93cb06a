#pragma once

#include <string>
#include <string_view>

namespace kosha {

class EntryKeyMap;
class ListGridModel;

// The part of LoadEntries that checks an entry block and turns its records into rows of the entry list: row r
// holds r + 1, the headword, text2, text3, the category name, text4 mapped, text2 mapped and text1 folded
// (columns 0 to 7). The headword is the one the article block prints for the row (`a few`, `one's`) when the
// program has an article block for this entry block, else the key text1 (`a_few`).
class EntryListLoader final
{
public:
    // The list's columns: its first seven columns must exist; an eighth receives the folded keys. The list's window, if
    // it has one, then sets its scroll bars from the model. Checks the block as EntryBlock::Check does and fills the
    // list in the same pass; returns an empty text for a sound block. For a damaged block it returns Check's
    // description of the first fault and leaves the list without rows. The block's bytes are only read.
    //
    // The list is sized once, SpareRows rows and SparePool pool bytes beyond what the block needs. The list
    // reads the block in place (ListGridPool::BorrowPool), so the caller keeps the block's bytes alive and
    // unchanged for as long as the list holds these rows; the cells of the three texts point into it. A mapped
    // key is stored apart only when the mapping changes it (most keys share the bytes of their text); the
    // category names are stored once and shared, the running numbers one after the other.
    //
    // `articles` is empty or an article block that passed ArticleBlock::Check. When it has one row for each entry,
    // its headword table is appended to the pool in one piece and column 1 points into it (a row whose headword
    // is empty shows its key); otherwise column 1 shows the keys. Column 7 holds FoldHeadword(text1), stored apart
    // only where folding changes the key (a key with a hyphen or an underscore), like the mapped keys.
    static std::string Load(ListGridModel& rows, std::string_view block, const EntryKeyMap& keyMap,
                            std::string_view articles = {});

    // Whether an article block that passed its check belongs to `block`: one row for each of its entries.
    static bool ArticlesFit(std::string_view articles, std::string_view block);

    // The entry list's columns.
    static constexpr int SerialColumn = 0;
    static constexpr int KeyColumn = 1;
    static constexpr int MainTextColumn = 2;
    static constexpr int FurtherTextColumn = 3;
    static constexpr int CategoryColumn = 4;
    static constexpr int SecondKeyColumn = 5;
    static constexpr int MainKeyColumn = 6;
    static constexpr int FoldedKeyColumn = 7;
    static constexpr int ColumnCount = 8;

    static constexpr int SpareRows = 1000;
    static constexpr int SparePool = 500000;
};

} // namespace kosha
