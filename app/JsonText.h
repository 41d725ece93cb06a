#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kosha {

// A JSON document of texts, arrays and objects, for `kosha --print --json`, written without Qt in the layout of
// Qt's indented JSON (QJsonDocument::Indented), which the program's JSON has always had:
//
//   {
//       "entries": [
//           {
//               "headword": "water",
//               "senses": [
//               ]
//           }
//       ],
//       "query": "water"
//   }
//
// Four spaces a level, an empty array or object as its brackets on two lines, the members of an object in the
// order of their names (setting a name again replaces its value in place). Texts are UTF-8: a byte order mark
// at the start is dropped, a byte that starts no well-formed UTF-8 sequence becomes U+FFFD; '"', '\\' and the
// control characters are escaped (\b \f \n \r \t, the others as \u00XX), everything else is written as it is.
class JsonValue final
{
public:
    JsonValue() = default; // an empty object
    static JsonValue Text(std::string_view utf8);
    static JsonValue Array();
    static JsonValue Object();

    // For an object: sets a member.
    JsonValue& Set(std::string_view name, JsonValue value);
    // For an array: adds an element at the end.
    JsonValue& Append(JsonValue value);
    bool IsEmpty() const { return elements.empty(); }

    // The whole document, ending with a line break.
    std::string Document() const;

private:
    enum class Kind
    {
        Text,
        Array,
        Object,
    };
    void Write(std::string& out, int level) const;

    Kind kind = Kind::Object;
    std::string text;
    // An array's elements; an object's members, ordered by name.
    std::vector<std::pair<std::string, JsonValue>> elements;
};

} // namespace kosha
