#include "tools/entry-block/FreeDictArticle.h"

#include <cctype>

namespace kosha {

namespace {

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return TrimRight(text);
}

bool HasAsciiLetter(std::string_view text)
{
    for (char c : text) {
        if (IsAsciiLetter(c)) {
            return true;
        }
    }
    return false;
}

// Opening minus closing brackets of any of the three kinds.
int BracketBalance(std::string_view text)
{
    int balance = 0;
    for (char c : text) {
        if (c == '{' || c == '[' || c == '(') {
            ++balance;
        } else if (c == '}' || c == ']' || c == ')') {
            --balance;
        }
    }
    return balance;
}

// A quoted line without its quotes: the opening one, the closing one and a stray quote pasted after the closing
// one (a quote left over when the quotes inside are counted). `stray` tells whether there was such a quote.
std::string_view Unquote(std::string_view line, bool& stray)
{
    stray = false;
    line = Trim(line);
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
    }
    if (!line.empty() && line.back() == '"') {
        line.remove_suffix(1);
    }
    line = TrimRight(line);
    std::size_t quotes = 0;
    for (char c : line) {
        quotes += c == '"' ? 1 : 0;
    }
    if (quotes % 2 == 1 && !line.empty() && line.back() == '"') {
        line.remove_suffix(1);
        stray = true;
    }
    return Trim(line);
}

// Drops an editor's comment after the closing quote: `"--"4.चरम/अधम"        #??"`.
std::string_view StripComment(std::string_view line)
{
    const std::size_t hash = line.rfind('#');
    if (hash == std::string_view::npos) {
        return line;
    }
    const std::string_view before = TrimRight(line.substr(0, hash));
    if (before.size() > 1 && before.back() == '"') {
        return before;
    }
    return line;
}

// The first line: "headword /pronunciation/ <Label:note>", the pronunciation optional.
void ParseHead(std::string_view line, const std::string& indexHeadword, DictionaryEntry& entry)
{
    std::string_view head = Trim(line);
    const std::size_t open = head.rfind('<');
    if (!head.empty() && head.back() == '>' && open != std::string_view::npos) {
        std::string_view label = head.substr(open + 1, head.size() - open - 2);
        const std::size_t colon = label.find(':');
        if (colon != std::string_view::npos) {
            entry.note = std::string(Trim(label.substr(colon + 1)));
            label = label.substr(0, colon);
        }
        entry.partOfSpeech = std::string(Trim(label));
        head = TrimRight(head.substr(0, open));
    }
    if (head.size() >= 2 && head.back() == '/') {
        const std::size_t start = head.rfind(" /", head.size() - 2);
        if (start != std::string_view::npos) {
            entry.pronunciation = std::string(Trim(head.substr(start + 2, head.size() - start - 3)));
            head = TrimRight(head.substr(0, start));
        }
    }
    // The dictionary writes some spaces of its headwords as a tilde or an underscore, as it does in meanings.
    std::string headword;
    for (char c : head) {
        headword.push_back(c == '~' || c == '_' ? ' ' : c);
    }
    entry.headword = FreeDictArticle::RestoreSpaces(headword);
    // A homograph number glued to a word ("pallet1", "pallet2") is not part of what a person types or reads.
    const std::size_t digits = entry.headword.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < entry.headword.size() &&
        std::isalpha(static_cast<unsigned char>(entry.headword[digits]))) {
        entry.headword.resize(digits + 1);
    }
    if (entry.headword.empty()) {
        entry.headword = indexHeadword;
    }
}

// ""aggressive","Adj","1.आक्रामक"" (also with one opening quote, a tilde before the headword, or the meaning
// without its quotes): the pasted headword, label and meaning text.
bool PastedArticle(std::string_view line, std::string& headword, std::string& label, std::string_view& rest)
{
    std::size_t p = 0;
    while (p < line.size() && (line[p] == '"' || line[p] == '~')) {
        ++p;
    }
    const std::size_t q = line.find("\",\"", p);
    if (q == std::string_view::npos || q == p) {
        return false;
    }
    const std::string_view word = line.substr(p, q - p);
    if (word.size() > 80 || !HasAsciiLetter(word) || FreeDictArticle::HasDevanagari(word) ||
        word.find('"') != std::string_view::npos) {
        return false;
    }
    const std::size_t r = q + 3;
    const std::size_t e = line.find("\",", r);
    if (e == std::string_view::npos || e == r || e - r > 15) {
        return false;
    }
    const std::string_view tag = line.substr(r, e - r);
    for (char c : tag) {
        if (!IsAsciiLetter(c) && c != ' ' && c != '/' && c != '.') {
            return false;
        }
    }
    rest = line.substr(e + 2);
    while (!rest.empty() && (rest.front() == '"' || IsBlank(rest.front()))) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && (rest.back() == '"' || IsBlank(rest.back()))) {
        rest.remove_suffix(1);
    }
    headword = std::string(Trim(word));
    label = std::string(tag);
    return true;
}

// "--"10.कम्पोज़ करना"" and its variants: the text after the marks and the sense number. `numbered` tells
// whether a number was given.
bool PastedSenseMarks(std::string_view line, std::string_view& text, bool& numbered)
{
    std::size_t p = 0;
    const auto skip = [&](std::string_view chars) {
        while (p < line.size() && chars.find(line[p]) != std::string_view::npos) {
            ++p;
        }
    };
    skip("\" ");
    skip("*? ");
    if (line.substr(p, 2) == "--" || line.substr(p, 2) == "__") {
        skip("-_");
    } else if (p < line.size() && line[p] == '-') {
        ++p;
        std::size_t d = p;
        while (d < line.size() && (line[d] == ' ' || line[d] == '"')) {
            ++d;
        }
        if (d >= line.size() || !IsDigit(line[d])) {
            return false;
        }
    } else {
        return false;
    }
    skip("\" ");
    if (p + 1 < line.size() && line[p] == 'i' && IsDigit(line[p + 1])) {
        ++p;
    }
    numbered = p < line.size() && IsDigit(line[p]);
    skip("0123456789");
    if (numbered && p < line.size() && (line[p] == '.' || line[p] == '\'' || line[p] == ' ')) {
        ++p;
    }
    text = line.substr(p);
    while (!text.empty() && (text.back() == '"' || IsBlank(text.back()))) {
        text.remove_suffix(1);
    }
    text = Trim(text);
    return true;
}

// Adds the senses of a pasted text: "2.धार/फल", ".चौकसी~करना/ जाँचना/2.छोड़~जाना/3.असावधानी~करना" (several senses
// split at "/2.", "/3." ...). Returns how many were added.
std::size_t AddPastedSenses(DictionaryEntry& entry, std::string_view text)
{
    const auto dropNumber = [](std::string_view piece) {
        piece = Trim(piece);
        if (!piece.empty() && piece.front() == '.') {
            piece.remove_prefix(1);
        }
        std::size_t d = 0;
        while (d < piece.size() && IsDigit(piece[d])) {
            ++d;
        }
        if (d < piece.size() && piece[d] == '.') {
            piece.remove_prefix(d + 1);
        }
        return Trim(piece);
    };
    std::size_t added = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool split = i == text.size();
        if (!split && text[i] == '/' && i + 1 < text.size() && IsDigit(text[i + 1])) {
            std::size_t d = i + 1;
            while (d < text.size() && IsDigit(text[d])) {
                ++d;
            }
            split = d < text.size() && text[d] == '.';
        }
        if (split) {
            entry.senses.push_back({FreeDictArticle::RestoreSpaces(dropNumber(text.substr(start, i - start))), {}});
            ++added;
            start = i + 1;
        }
    }
    return added;
}

// Where the examples of an article go: the last sense, made if the article has none yet.
DictionarySense& CurrentSense(DictionaryEntry& entry)
{
    if (entry.senses.empty()) {
        entry.senses.push_back({});
    }
    return entry.senses.back();
}

std::string ExampleText(std::string_view text)
{
    // A leading '#' marks an editor's note ("#(तुलनात्मक~अर्थ~मे)"); the text is kept, the mark is not.
    while (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    return FreeDictArticle::RestoreSpaces(text);
}

} // namespace

bool FreeDictArticle::HasDevanagari(std::string_view text)
{
    // U+0900 to U+097F are E0 A4 80 to E0 A5 BF in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xE0) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (second == 0xA4 || second == 0xA5) {
                return true;
            }
        }
    }
    return false;
}

std::string FreeDictArticle::RestoreSpaces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '~' || IsBlank(c)) {
            if (!out.empty() && out.back() != ' ') {
                out.push_back(' ');
            }
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

std::vector<DictionaryEntry> FreeDictArticle::ParseAll(const DictdArticle& article)
{
    std::vector<DictionaryEntry> entries(1);
    std::string_view text = article.text;
    bool head = true;
    // Whether the line before was the current sense's own line (no example has followed it yet).
    bool afterSenseLine = false;
    // Whether the last example's closing quote is still to come.
    bool openExample = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view trimmed = Trim(line);
        if (head) {
            if (trimmed.empty()) {
                continue;
            }
            ParseHead(trimmed, article.headword, entries.front());
            head = false;
            continue;
        }
        if (trimmed.empty()) {
            continue;
        }
        DictionaryEntry& entry = entries.back();

        if (openExample) {
            std::string& last = CurrentSense(entry).examples.back();
            std::string_view more = trimmed;
            if (more.back() == '"') {
                more.remove_suffix(1);
                openExample = false;
            }
            const std::string joined = RestoreSpaces(more);
            if (!joined.empty()) {
                last += (last.empty() ? "" : " ") + joined;
            }
            continue;
        }

        if (IsDigit(trimmed.front())) {
            std::size_t d = 0;
            while (d < trimmed.size() && IsDigit(trimmed[d])) {
                ++d;
            }
            if (d < trimmed.size() && trimmed[d] == '.') {
                entry.senses.push_back({RestoreSpaces(trimmed.substr(d + 1)), {}});
                afterSenseLine = true;
                continue;
            }
        }

        if (trimmed.front() != '"') {
            // A line of no known form: a sense when it holds Hindi ("पासबुक" without its number), else an example.
            if (HasDevanagari(trimmed)) {
                entry.senses.push_back({RestoreSpaces(trimmed), {}});
                afterSenseLine = true;
            } else {
                CurrentSense(entry).examples.push_back(ExampleText(trimmed));
                afterSenseLine = false;
            }
            continue;
        }

        const std::string_view quoted = StripComment(trimmed);
        std::string word;
        std::string label;
        std::string_view rest;
        if (PastedArticle(quoted, word, label, rest)) {
            DictionaryEntry pasted;
            pasted.headword = RestoreSpaces(word);
            pasted.partOfSpeech = std::move(label);
            pasted.pasted = true;
            AddPastedSenses(pasted, rest);
            entries.push_back(std::move(pasted));
            afterSenseLine = true;
            continue;
        }

        std::string_view marked;
        bool numbered = false;
        if (PastedSenseMarks(quoted, marked, numbered)) {
            if (HasDevanagari(marked) || (marked.empty() && numbered)) {
                entry.pastedSenses += AddPastedSenses(entry, marked);
                afterSenseLine = true;
            } else {
                CurrentSense(entry).examples.push_back(ExampleText(marked));
                afterSenseLine = false;
            }
            continue;
        }

        bool stray = false;
        const std::string_view inner = Unquote(quoted, stray);
        if (stray && HasDevanagari(inner) && !HasAsciiLetter(inner)) {
            const bool spaceless = inner.find(' ') == std::string_view::npos;
            // What is left of a number: ".चौकसी~करना/ जाँचना/2.छोड़~जाना".
            if (inner.front() == '.') {
                entry.pastedSenses += AddPastedSenses(entry, inner);
                afterSenseLine = true;
                continue;
            }
            if (afterSenseLine && !entry.senses.empty() &&
                (spaceless || (BracketBalance(entry.senses.back().text) > 0 && BracketBalance(inner) < 0))) {
                // The rest of a meaning that the source cut at its line length.
                std::string& sense = entry.senses.back().text;
                while (!sense.empty() && (sense.back() == '.' || sense.back() == ' ')) {
                    sense.pop_back();
                }
                sense += (sense.empty() ? "" : " ") + RestoreSpaces(inner);
                continue;
            }
            if (!afterSenseLine && spaceless) {
                entry.pastedSenses += AddPastedSenses(entry, inner);
                afterSenseLine = true;
                continue;
            }
        }

        if (inner.empty()) {
            continue;
        }
        CurrentSense(entry).examples.push_back(ExampleText(inner));
        afterSenseLine = false;
        // An example whose closing quote is on a later line.
        openExample = trimmed.back() != '"';
    }

    if (head) {
        entries.front().headword = article.headword;
    }
    for (DictionaryEntry& entry : entries) {
        for (const DictionarySense& sense : entry.senses) {
            if (HasDevanagari(sense.text)) {
                entry.meanings.push_back(sense.text);
            }
        }
    }
    return entries;
}

DictionaryEntry FreeDictArticle::Parse(const DictdArticle& article)
{
    return std::move(ParseAll(article).front());
}

} // namespace kosha
