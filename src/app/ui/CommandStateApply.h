#pragma once

#include "app/core/CommandEnabling.h"

namespace lomira {

// Shows a menu action, tool-bar button or pop-up item as the enabling table
// says; a control the window did not make is left alone.
template <typename Control> void ApplyCommandState(Control* control, const CommandState& state) {
    if (!control)
        return;
    control->setEnabled(state.enabled);
    control->setVisible(state.visible);
}

} // namespace lomira
