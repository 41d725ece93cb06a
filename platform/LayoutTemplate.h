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

// How a control follows its dialog's size, by the edges of the dialog it keeps its distance to: left and top (the
// default) keep it where the template puts it; right or bottom alone move it with that edge; left and right, or
// top and bottom, stretch it.
enum ControlAnchor : unsigned
{
    AnchorLeft = 0x1,
    AnchorTop = 0x2,
    AnchorRight = 0x4,
    AnchorBottom = 0x8,
    AnchorTopLeft = AnchorLeft | AnchorTop,
    AnchorTopRight = AnchorRight | AnchorTop,
    AnchorBottomLeft = AnchorLeft | AnchorBottom,
    AnchorBottomRight = AnchorRight | AnchorBottom,
    AnchorTopLeftRight = AnchorLeft | AnchorRight | AnchorTop,
    AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
};

// The rectangle that a control of the template rectangle `rect` and anchors `anchor` takes in a dialog that is
// dx wider and dy taller than its template (negative: narrower, shorter).
Rect AnchoredRect(const Rect& rect, unsigned anchor, int dx, int dy);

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
    unsigned anchor = AnchorTopLeft;
};

// A dialog layout: the client size, the caption and the controls, identified by the template id. The dialog
// opens at the template's size (less when the screen is smaller) and can be made larger, or smaller down to the
// minimum size (0: the template sets none, and the dialog's own stands).
struct LayoutTemplate
{
    int id = 0;
    std::string caption;
    int width = 0;
    int height = 0;
    std::vector<ControlTemplate> controls;
    int minimumWidth = 0;
    int minimumHeight = 0;

    const ControlTemplate* Find(int controlId) const;
};

// The layout template with the given id, or nullptr. The templates live in resources/layouts/,
// one file LayoutNNN.cpp per template defining `LayoutTemplate MakeLayoutNNN()` in namespace
// kosha::layouts; the build collects them into the index that this function searches.
const LayoutTemplate* FindLayoutTemplate(int id);

} // namespace kosha
