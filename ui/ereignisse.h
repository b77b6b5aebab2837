#pragma once
// The event handlers a control can be bound to, and how the window class
// names them to the form builder.

#include <QString>

#include <functional>

namespace ui {

class Control;

// Click: the sender is the control that was clicked.
using ClickHandler = std::function<void(Control& Sender)>;
// Mouse wheel: WheelDelta is 120 per notch, positive when turned away from the
// user. A handler that sets Handled keeps Qt from handling the wheel itself.
using WheelHandler = std::function<void(Control& Sender, int WheelDelta, bool& Handled)>;

// Maps the handler names of the form description to handlers. A resolver
// returns an empty function for a name it does not know; the builder then
// stops with a start-up error.
struct HandlerResolver {
    std::function<ClickHandler(const QString& name)> click;
    std::function<WheelHandler(const QString& name)> wheel;
};

}  // namespace ui
