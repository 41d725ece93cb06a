// kosha-banner-texts: prepares the main window's stored title and banner texts.
//
//   kosha-banner-texts DEFINITIONS OUTPUT_HEADER
//
// Reads the plain texts from DEFINITIONS (tools/banner-texts/banner-texts.txt), scrambles or
// group-encodes each as its line says, checks that the program's own decoders give the plain
// text back and that it fits the window's limit, and writes the C++ header the window includes
// (mainwindow/BannerTexts.h). Run by hand after changing a text; the header is committed.
#include "data/UnscrambleText.h"
#include "linktext/TextUnscrambler.h"
#include "tools/banner-texts/TextScrambler.h"
#include "tools/literals/LiteralEncoder.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The longest plain text the window gives room to, by name.
const std::map<std::string, std::size_t> PlainLimits{
    {"TitleText", 49},  {"BannerText1", 11}, {"BannerText2", 59},
    {"BannerText3", 7}, {"BannerText4", 39}, {"BannerText5", 47},
};

// The longest stored form, by name (a group-encoded text takes three characters per character).
const std::map<std::string, std::size_t> StoredLimits{{"TitleText", 147}, {"BannerText4", 119}};

struct Definition
{
    std::string name;
    std::string kind;
    std::int32_t parameter = 0;
    std::string text;
};

Definition Parse(const std::string& line, int lineNumber)
{
    std::istringstream in(line);
    Definition d;
    std::string parameter;
    in >> d.name >> d.kind >> parameter;
    in >> std::ws;
    std::getline(in, d.text);
    // A text in double quotes keeps its leading and trailing spaces.
    if (d.text.size() >= 2 && d.text.front() == '"' && d.text.back() == '"')
        d.text = d.text.substr(1, d.text.size() - 2);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (d.name.empty() || d.text.empty())
        throw std::runtime_error(where + "expected NAME KIND PARAMETER TEXT");
    if (!PlainLimits.contains(d.name))
        throw std::runtime_error(where + "unknown text " + d.name);
    if (d.kind != "plain") {
        char* end = nullptr;
        const long value = std::strtol(parameter.c_str(), &end, 10);
        if (parameter.empty() || *end != '\0')
            throw std::runtime_error(where + "the parameter must be a number");
        d.parameter = static_cast<std::int32_t>(value);
    }
    if (d.text.size() > PlainLimits.at(d.name))
        throw std::runtime_error(where + d.name + " is longer than " + std::to_string(PlainLimits.at(d.name)));
    return d;
}

std::string StoredLine(const Definition& d)
{
    using kosha::LiteralEncoder;
    std::string stored;
    std::string back;
    std::string comment;
    std::string extra;
    if (d.kind == "plain") {
        stored = d.text;
        back = d.text;
        comment = "stored as it is";
    } else if (d.kind == "scramble") {
        const auto scrambled = kosha::TextScrambler::Scramble(d.text, d.parameter);
        if (!scrambled)
            throw std::runtime_error(d.name + " holds a character that has no scrambled form");
        stored = *scrambled;
        back = kosha::UnscrambleText(stored, d.parameter);
        comment = "scrambled; read with UnscrambleText and the key below";
        extra = "inline constexpr std::int32_t BannerKey" + d.name.substr(d.name.size() - 1) + " = " +
                std::to_string(d.parameter) + ";\n";
    } else if (d.kind == "groups") {
        stored = LiteralEncoder::EncodeGroups(d.text, d.parameter);
        kosha::TextUnscrambler unscrambler;
        unscrambler.SetBase(d.parameter);
        back = unscrambler.DecodeGroups(stored);
        comment = "group-encoded; read with TextUnscrambler::DecodeGroups and the base below";
        // The window keeps one base for its title and one for the banner.
        const std::string stem = d.name == "TitleText" ? "Title" : "Banner";
        extra = "inline constexpr std::int32_t " + stem + "Base = " + std::to_string(d.parameter) + ";\n";
    } else {
        throw std::runtime_error(d.name + ": unknown kind " + d.kind);
    }
    if (back != d.text)
        throw std::runtime_error(d.name + " does not decode back to its plain text");
    if (StoredLimits.contains(d.name) && stored.size() > StoredLimits.at(d.name))
        throw std::runtime_error(d.name + " is too long when stored");
    return "// " + d.name + ": " + comment + ".\n" + extra + "inline constexpr std::string_view " + d.name + "{\n    " +
           LiteralEncoder::CppLiteral(stored, 96, "    ") + ",\n    " + std::to_string(stored.size()) + "};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kosha-banner-texts DEFINITIONS OUTPUT_HEADER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "kosha-banner-texts: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string body;
    try {
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            if (line.empty() || line[0] == '#')
                continue;
            body += "\n" + StoredLine(Parse(line, lineNumber));
        }
    } catch (const std::exception& e) {
        std::cerr << "kosha-banner-texts: " << e.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "#pragma once\n\n"
           "// The main window's title and banner texts as the program stores them. Generated by\n"
           "// kosha-banner-texts from tools/banner-texts/banner-texts.txt; change the texts there and\n"
           "// run the tool again rather than editing this file.\n\n"
           "#include <cstdint>\n#include <string_view>\n\nnamespace kosha::banner {\n"
        << body << "\n} // namespace kosha::banner\n";
    if (!out) {
        std::cerr << "kosha-banner-texts: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
