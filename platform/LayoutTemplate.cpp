#include "platform/LayoutTemplate.h"

namespace kosha {

const ControlTemplate* LayoutTemplate::Find(int controlId) const
{
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace kosha
