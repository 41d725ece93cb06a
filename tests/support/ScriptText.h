#pragma once

#include "data/ScriptCodec.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace kosha {

// A byte string written as its codes, for glyph codes and the other 8-bit texts of the program.
inline std::string Bytes(std::initializer_list<int> codes)
{
    std::string text;
    for (const int code : codes) {
        text.push_back(static_cast<char>(code));
    }
    return text;
}

// The glyph codes of a Hindi text (UTF-8); the test fails where the script cannot store it.
inline std::string Codes(std::string_view utf8)
{
    const ScriptEncodeResult result = ScriptCodec::Encode(utf8);
    EXPECT_TRUE(result.ok) << utf8 << ": " << result.error;
    return result.codes;
}

} // namespace kosha
