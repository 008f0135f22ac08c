// The events page's two dialogs, kinds of the dialog window that game flow keeps above this folder.
#pragma once

#include "platform/element.h"

namespace sapper {

class EventDialogs {
  public:
    virtual ~EventDialogs() = default;
    virtual void EventWelcome() = 0;
    virtual void EventPlayRestart() = 0;
    // The window shows the kind of this root and takes touches.
    virtual bool Accepts(const ui::Element& root) const = 0;
    // The window leaves, whichever kind it shows.
    virtual void Hide() = 0;
};

}  // namespace sapper
