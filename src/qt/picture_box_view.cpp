// A picture box: its picture, then what was printed on it, at the printed twip places.
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/painted_view.h"

namespace qtview {

namespace {

class PictureBoxView : public PaintedView<forms::PictureBox> {
public:
    PictureBoxView(FormView& f, forms::PictureBox& c) : PaintedView(f, c, {forms::Prop::Picture}) {}

private:
    // The picture, then every printed text at its place.
    void draw(QPainter& p) override {
        QPixmap pic = FormView::picture(model().picture());
        if (!pic.isNull()) p.drawPixmap(0, 0, pic);
        const Scale& scale = form_.scale();
        for (const forms::PrintedText& t : model().printed()) {
            p.setFont(makeFont(t.fontName, t.fontSize, t.bold));
            p.setPen(toQColor(t.colour));
            QFontMetrics fm(p.font());
            p.drawText(QPoint(scale.px(t.x), scale.px(t.y) + fm.ascent()), qs(t.text));
        }
    }
};

}  // namespace

std::unique_ptr<ControlView> makePictureBoxView(FormView& f, forms::Control& c) {
    return std::make_unique<PictureBoxView>(f, static_cast<forms::PictureBox&>(c));
}

}  // namespace qtview
