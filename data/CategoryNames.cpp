#include "data/CategoryNames.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kosha {

namespace {

// Static storage, fixed before the program's entry point runs and never changed.
constexpr std::array<std::string_view, CategoryNames::Count> Names{
    "etc", "noun", "adjective", "verb", "adverb", "pronoun", "preposition", "abbreviation", "phrase",
};

constexpr bool NamesFitTheirLengths()
{
    for (std::size_t i = 0; i < CategoryNames::Count; ++i) {
        if (Names[i].size() > CategoryNames::MaxLengths[i]) {
            return false;
        }
    }
    return true;
}
static_assert(NamesFitTheirLengths(), "a category name is longer than its slot");

struct LabelIndex
{
    std::string_view label;
    int index;
};

// FreeDict's grammatical labels, lower-cased. Phrasal verbs, idioms and verb phrases share "phrase".
// Interrogatives (when, where, why, which, whose) are adverbs, pronouns or determiners by turns, so they
// go with conjunctions, determiners, interjections and affixes, which are too few to deserve a filter of
// their own, to index 0.
constexpr LabelIndex Labels[] = {
    {"n", 1},        {"propn", 1},     {"adj", 2},     {"v", 3},    {"vt", 3},   {"vi", 3},
    {"vti", 3},      {"auxv", 3},      {"mv", 3},      {"vneg", 3}, {"adv", 4},  {"pron", 5},
    {"rel pron", 5}, {"refl pron", 5}, {"interro", 0}, {"prep", 6}, {"abbr", 7}, {"phrv", 8},
    {"phrvt", 8},    {"phrvi", 8},     {"idm", 8},     {"vp", 8},
};

} // namespace

std::string_view CategoryNames::At(int index)
{
    if (index < 0 || index >= static_cast<int>(Count)) {
        return {};
    }
    return Names[static_cast<std::size_t>(index)];
}

int CategoryNames::IndexOfPartOfSpeech(std::string_view label)
{
    // A label may carry a note after a colon ("Abbr:and the following"), several labels joined by a
    // slash ("N/Det", of which the first decides) and a stray full stop ("Adv.").
    label = label.substr(0, label.find_first_of(":/"));
    while (!label.empty() && (label.back() == '.' || label.back() == ' ')) {
        label.remove_suffix(1);
    }
    while (!label.empty() && label.front() == ' ') {
        label.remove_prefix(1);
    }
    std::string lower(label);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const LabelIndex& entry : Labels) {
        if (entry.label == lower) {
            return entry.index;
        }
    }
    return 0;
}

} // namespace kosha
