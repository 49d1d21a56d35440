// Something that takes over the mouse in the section view for a while: a pick, or the entry of a shape.
#pragma once

#include "core/drawing/ViewInf.h"

// All points are in world coordinates.
class ViewTool
{
public:
    virtual ~ViewTool() = default;

    // What the user is to do, for the status bar.
    virtual QString Hint() const = 0;
    // The frame whose area the view shows in place of the case's, or none.
    virtual const ViewInf* Area() const { return nullptr; }
    virtual void Draw(const ViewInf& vif) const = 0;

    virtual void OnClick(const ViewInf& vif, CDPoint point) = 0;
    virtual void OnRightClick(const ViewInf& /*vif*/, CDPoint /*point*/) {}
    // The point is not set when the cursor has left the view. Answers the point that a click would take.
    virtual CDPoint OnMove(const ViewInf& vif, CDPoint point) = 0;
    // True when a drag from this point moves something of the tool's; otherwise it scrolls the view.
    virtual bool Grab(const ViewInf& /*vif*/, CDPoint /*point*/) { return false; }
    virtual CDPoint OnDrag(const ViewInf& /*vif*/, CDPoint point) { return point; }

    // As its OK and cancel buttons.
    virtual void Accept() = 0;
    virtual void Cancel() = 0;
};
