#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kosha {

// `count` texts in ascending byte order: "r000000", "r000001", ...
inline std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "r%06d", i);
        rows.emplace_back(text);
    }
    return rows;
}

// Appends one row per text to a list's rows (a ListGridPool or a ListGridModel): column 0 holds the text, every
// other column c of the `columnCount` the text followed by c.
template <class Rows> void AppendRows(Rows& list, int columnCount, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        const int row = list.GetRowCount();
        list.InsertRow(row, text);
        for (int c = 1; c < columnCount; ++c) {
            list.SetCellText(row, c, text + std::to_string(c));
        }
    }
}

} // namespace kosha
