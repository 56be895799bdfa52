#pragma once
// A window or control that answers main-menu items by name. A chosen item
// goes first to the focused control (then the controls that contain it),
// then to its window, then to the application.

#include "menus/menuhandlers.h"

class MenuCommandTarget {
public:
    virtual ~MenuCommandTarget() = default;
    virtual const MenuHandlers& menuHandlers() const = 0;
};
