#include "data/EntrySearch.h"

namespace kosha {

std::string EntrySearch::ReduceLatinQuery(std::string_view typed)
{
    std::string reduced;
    reduced.reserve(typed.size());
    for (char c : typed) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if ((c >= 'a' && c <= 'z') || c == '-' || c == '_') {
            reduced.push_back(c);
        }
    }
    return reduced;
}

} // namespace kosha
