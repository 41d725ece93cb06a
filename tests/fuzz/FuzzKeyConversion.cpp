// The key conversion on random key sequences, from any remembered state and any field text with
// the caret anywhere in it: a replaced text keeps its caret inside it and never grows by more than
// the few codes one key can add.
#include "typing/KeyConversion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kosha;
    FuzzedDataProvider input(data, size);
    KeyConversionState state;
    state.prev1 = input.ConsumeIntegral<unsigned char>();
    state.prev2 = input.ConsumeIntegral<unsigned char>();
    state.lastWasG = input.ConsumeBool();
    FieldEdit field;
    field.text = input.ConsumeRandomLengthString(300);
    field.caret = input.ConsumeIntegralInRange<int>(0, static_cast<int>(field.text.size()));

    // The rest are keys, each applied as the query input applies them: a replaced result is
    // written back, a default one is inserted by the field itself.
    while (input.remaining_bytes() > 0) {
        const auto key = input.ConsumeIntegral<unsigned char>();
        const std::size_t before = std::min(field.text.size(), KeyConversion::ConvertReadLimit);
        const KeyStepResult step = KeyConversion::ConvertKey(state, field.text, field.caret, key);
        state = step.state;
        switch (step.action) {
        case KeyAction::Replaced:
            if (step.edit.caret < 0 || step.edit.caret > static_cast<int>(step.edit.text.size()) ||
                step.edit.text.size() > before + 4) {
                std::abort();
            }
            field = step.edit;
            break;
        case KeyAction::Swallowed:
            break;
        case KeyAction::Default:
            if (key == KeyConversion::BackspaceCode) {
                if (field.caret > 0) {
                    field.text.erase(static_cast<std::size_t>(field.caret - 1), 1);
                    --field.caret;
                }
            } else if (key >= 32) {
                field.text.insert(static_cast<std::size_t>(field.caret), 1, static_cast<char>(key));
                ++field.caret;
            }
            break;
        }
        // A field of the program never holds more than this; keep the run's texts realistic.
        if (field.text.size() > 400) {
            field.text.resize(400);
            field.caret = std::min(field.caret, 400);
        }
    }

    // The typing guide's helper over the same bytes as one key sequence.
    KeyConversionState fresh;
    const std::string keys(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 200));
    const FieldEdit typed = KeyConversion::TypeKeys(keys, fresh);
    if (typed.caret < 0 || typed.caret > static_cast<int>(typed.text.size())) {
        std::abort();
    }
    return 0;
}
