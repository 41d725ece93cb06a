#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace kosha {

enum class ControlKind
{
    Static, // a static text
    Edit,   // an edit field
    CheckBox,
    PushButton, // a push button; may show an icon instead of its caption
    ComboBox,   // a drop-down list
    TreeView,
    GroupBox,
    Custom, // a place for a control of the program's own (bound with Dialog::BindControl)
};

// Style flags of a control in a template.
enum ControlStyle : unsigned
{
    StyleNone = 0,
    StyleHidden = 0x1,
    StyleDefaultButton = 0x2, // the button that Enter presses
    StyleMultiLine = 0x4,
    StyleReadOnly = 0x8,
    StyleVScroll = 0x10,
    StyleBorder = 0x20,
    StyleCheckable = 0x40, // a push button that stays down when checked
    StyleDisabled = 0x80,
    StyleRightAlign = 0x100,
    StyleCentre = 0x200,
};

// One control of a layout template. The rectangle is in pixels of the dialog's client area.
// Captions and items are Windows-1252 byte strings. A drop-down box lists its items, in order,
// with none selected, each time the dialog is created or run.
struct ControlTemplate
{
    int id = 0;
    ControlKind kind = ControlKind::Static;
    Rect rect;
    std::string caption;
    unsigned style = StyleNone;
    std::vector<std::string> items = {};
};

// A dialog layout: the client size, the caption and the controls, identified by the template id.
struct LayoutTemplate
{
    int id = 0;
    std::string caption;
    int width = 0;
    int height = 0;
    std::vector<ControlTemplate> controls;

    const ControlTemplate* Find(int controlId) const;
};

// The layout template with the given id, or nullptr. The templates live in resources/layouts/,
// one file LayoutNNN.cpp per template defining `LayoutTemplate MakeLayoutNNN()` in namespace
// kosha::layouts; the build collects them into the index that this function searches.
const LayoutTemplate* FindLayoutTemplate(int id);

} // namespace kosha
