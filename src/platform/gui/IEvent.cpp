/*
 * Keeps an event's result and translates between mouse event ids and pairs of button and action.
 * Both directions use one table, whose rows and columns must stay in the order of the MouseNumber
 * and MouseAction values.
 */
#include "IEvent.hpp"

IEvent::IEvent(IWindow* window, unsigned long eventId, const IEventParameter1& parameter1,
               const IEventParameter2& parameter2)
    : window_(window), eventId_(eventId), parameter1_(parameter1), parameter2_(parameter2)
{
}

IEvent::~IEvent() = default;

IEvent& IEvent::setResult(const IEventResult& result)
{
    result_ = result;
    // The flag tells a result of 0 from no result at all.
    hasResult_ = true;
    return *this;
}

namespace {
// Event ids by button (rows) and action (click, double click, down, up).
constexpr unsigned long mouseEventIds[3][4] = {
    {WM_BUTTON1CLICK, WM_BUTTON1DBLCLK, WM_BUTTON1DOWN, WM_BUTTON1UP},
    {WM_BUTTON2CLICK, WM_BUTTON2DBLCLK, WM_BUTTON2DOWN, WM_BUTTON2UP},
    {WM_BUTTON3CLICK, WM_BUTTON3DBLCLK, WM_BUTTON3DOWN, WM_BUTTON3UP},
};
} // namespace

unsigned long IMouseClickEvent::eventIdFor(MouseNumber button, MouseAction action)
{
    // An enum can hold a value outside its names, which would index past the table. In range,
    // button2 with down reads row 1, column 2: WM_BUTTON2DOWN.
    if (button < button1 || button > button3 || action < click || action > up) return 0;
    return mouseEventIds[button][action];
}

bool IMouseClickEvent::isMouseClickEvent(unsigned long eventId)
{
    for (const auto& row : mouseEventIds)
        for (unsigned long id : row)
            if (id == eventId) return true;
    return false;
}

IMouseClickEvent::MouseAction IMouseClickEvent::mouseAction() const
{
    for (const auto& row : mouseEventIds)
        for (int action = 0; action < 4; ++action)
            if (row[action] == eventId()) return static_cast<MouseAction>(action);
    // An id outside the table also gives click, so only isMouseClickEvent tells the two apart.
    return click;
}

IMouseClickEvent::MouseNumber IMouseClickEvent::mouseNumber() const
{
    for (int button = 0; button < 3; ++button)
        for (unsigned long id : mouseEventIds[button])
            if (id == eventId()) return static_cast<MouseNumber>(button);
    return button1;
}
