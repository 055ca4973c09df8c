/*
 * An event filter that turns a passive widget's mouse events into the two callbacks given at
 * construction, without consuming any event.
 */
#include "qt/click_forwarder.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qtview {

ClickForwarder::ClickForwarder(QObject* parent, std::function<void()> click, std::function<void()> doubleClick)
    : QObject(parent), click_(std::move(click)), doubleClick_(std::move(doubleClick)) {}

bool ClickForwarder::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        // A release outside the widget's rectangle means the press was dragged off, so it is no
        // click.
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) click_();
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        // A double click of any button counts, not only the left one.
        doubleClick_();
    }
    return false;
}

}  // namespace qtview
