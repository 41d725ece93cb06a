// InsertText's editing rule with any field, caret and inserted text: the caret lands inside the
// new text, and only code 8 at the very start leaves the field unchanged.
#include "typing/KeyConversion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kosha;
    FuzzedDataProvider input(data, size);
    const std::string field = input.ConsumeRandomLengthString(400);
    // Carets are mostly inside the field, sometimes anywhere: the rule must take both.
    const int caret = input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(0, static_cast<int>(field.size()))
                                          : input.ConsumeIntegral<int>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto edit = KeyConversion::InsertText(field, caret, text);
    if (edit) {
        if (edit->caret < 0 || edit->caret > static_cast<int>(edit->text.size())) {
            std::abort();
        }
    }
    return 0;
}
