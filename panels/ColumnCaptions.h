#pragma once

namespace kosha {

// The English names of the list columns, which the headers show beside their Hindi captions (EntryListCaption):
// the serial number, the headword, the meaning, the further meanings and the category.
inline const char* EnglishColumnCaption(int column)
{
    static const char* const english[] = {"No.", "Word", "Meaning", "Other meanings", "Category"};
    return column >= 0 && column < 5 ? english[column] : "";
}

} // namespace kosha
