// Mouse clicks on a widget that has no click of its own (a label, a frame, a picture).
#pragma once

#include <functional>

#include <QObject>

namespace qtview {

// An event filter that runs click on a left release inside the widget and doubleClick on a double
// click; the widget still receives both.
class ClickForwarder : public QObject {
public:
    ClickForwarder(QObject* parent, std::function<void()> click, std::function<void()> doubleClick);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void()> click_, doubleClick_;
};

}  // namespace qtview
