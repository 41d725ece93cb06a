#pragma once

#include <string>
#include <string_view>

namespace kosha {

// Folds a script query (glyph codes, docs/script-encoding.md) into its canonical search
// form: look-alike and variant codes merge into one code, marks that do not matter for
// search are removed, and the short-i sign and the half form स् as typed after their
// consonant are moved to where the encoder writes them. The result is never longer than
// the query. A pure function: the caller's string is not changed.
std::string NormaliseQuery(std::string_view query);

} // namespace kosha
