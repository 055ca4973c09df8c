// A widget that paints with a function of its view: the surfaces of frames, picture boxes and
// lines, which draw what their model holds.
#pragma once

#include <functional>

#include <QPainter>
#include <QWidget>

namespace qtview {

class PaintedWidget : public QWidget {
public:
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!paint) return;
        QPainter p(this);
        paint(p);
    }
};

}  // namespace qtview
