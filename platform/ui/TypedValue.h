#pragma once

namespace kx::ui {

// A control that holds what the user typed until it is left (an amount, a
// number or a date of a data-aware edit). Forms hook the focus-out of their
// controls to run exit handlers, and such a hook sees the event before the
// control does; so the control hands its value over from an application-wide
// filter, which sees every focus-out first, whatever key or click caused it.
class TypedValueHolder
{
public:
    virtual ~TypedValueHolder() = default;
    virtual void handOverTypedValue() = 0;

protected:
    // Called by each holder's constructor; the filter is installed once.
    static void watchFocusOut();
};

} // namespace kx::ui
