#pragma once

#include "platform/FontDescription.h"
#include "platform/TextZoom.h"

#include <QFont>
#include <QString>

namespace kosha {

// A font created from a description. It remembers its face role, because the role decides how
// the program's byte strings become characters (TextConversion.h).
class Font final
{
public:
    Font() = default;
    explicit Font(const FontDescription& description) { Create(description); }

    void Create(const FontDescription& description);
    bool IsCreated() const { return created; }

    // The QFont is built on first use: building one loads and measures the face, which is most of
    // what a font costs, and many fonts belong to windows that a session may never open. A font that zooms is
    // built again when the text size has changed since.
    const QFont& QtFont() const
    {
        if (created && (!resolved || (description.zooms && resolvedZoom != TextZoom::Percent()))) {
            font = MakeQFont(description);
            resolved = true;
            resolvedZoom = TextZoom::Percent();
        }
        return font;
    }
    FaceRole Face() const { return description.face; }
    const FontDescription& Description() const { return description; }

    // The family that stands for a face role.
    static QString FamilyOf(FaceRole face);

    // Builds the QFont for a description (what QtFont gives).
    static QFont MakeQFont(const FontDescription& description);

private:
    FontDescription description;
    mutable QFont font;
    bool created = false;
    mutable bool resolved = false;
    mutable int resolvedZoom = TextZoom::DefaultPercent;
};

} // namespace kosha
