// kosha-literals: prepares the program's stored literals.
//
//   kosha-literals groups BASE [--crlf] (--text TEXT | FILE | -)
//   kosha-literals hex [--crlf] (--text TEXT | FILE | -)
//
// Prints the encoded text as a C++ string literal, ready to paste into a source file.
// --crlf turns every line feed of the input into CR LF first (the mark-up of the link label
// separates lines with CR LF). With a FILE, a final line feed of the file is dropped.
#include "tools/literals/LiteralEncoder.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: kosha-literals groups BASE [--crlf] (--text TEXT | FILE | -)\n"
                 "       kosha-literals hex [--crlf] (--text TEXT | FILE | -)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return Usage();
    }
    const std::string mode = argv[1];
    int next = 2;
    int base = 0;
    if (mode == "groups") {
        if (argc < 3) {
            return Usage();
        }
        char* end = nullptr;
        base = static_cast<int>(std::strtol(argv[2], &end, 10));
        if (end == argv[2] || *end != '\0') {
            std::cerr << "kosha-literals: BASE must be a number\n";
            return 2;
        }
        next = 3;
    } else if (mode != "hex") {
        return Usage();
    }
    bool crlf = false;
    std::string text;
    bool haveText = false;
    for (int i = next; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--crlf") {
            crlf = true;
        } else if (arg == "--text" && i + 1 < argc) {
            text = argv[++i];
            haveText = true;
        } else if (!haveText) {
            std::ostringstream content;
            if (arg == "-") {
                content << std::cin.rdbuf();
            } else {
                std::ifstream file(arg, std::ios::binary);
                if (!file) {
                    std::cerr << "kosha-literals: cannot read " << arg << "\n";
                    return 1;
                }
                content << file.rdbuf();
            }
            text = content.str();
            if (!text.empty() && text.back() == '\n') {
                text.pop_back();
            }
            haveText = true;
        } else {
            return Usage();
        }
    }
    if (!haveText) {
        return Usage();
    }
    if (crlf) {
        std::string converted;
        for (char c : text) {
            if (c == '\n' && (converted.empty() || converted.back() != '\r')) {
                converted += '\r';
            }
            converted += c;
        }
        text = converted;
    }
    try {
        const std::string encoded =
            mode == "hex" ? kosha::LiteralEncoder::HexEncode(text) : kosha::LiteralEncoder::EncodeGroups(text, base);
        std::cout << kosha::LiteralEncoder::CppLiteral(encoded) << "\n";
    } catch (const std::invalid_argument& e) {
        std::cerr << "kosha-literals: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
