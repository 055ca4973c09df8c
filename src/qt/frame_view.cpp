// A framed panel that draws its caption exactly as the model holds it (no mnemonic, no trimming).
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/painted_view.h"

namespace qtview {

namespace {

class FrameView : public PaintedView<forms::Frame> {
public:
    FrameView(FormView& f, forms::Frame& c) : PaintedView(f, c, {forms::Prop::Text, forms::Prop::Other}) {}

private:
    // The border, and the caption over its top edge.
    void draw(QPainter& p) override {
        const QString caption = qs(model().caption());
        const QPalette& pal = w_->palette();
        QFontMetrics fm(w_->font());
        const int width = w_->width(), height = w_->height();
        const int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
        if (model().border()) {
            p.setPen(pal.color(QPalette::Mid));
            p.drawRect(QRect(0, lineY, width - 1, height - 1 - lineY));
            p.setPen(pal.color(QPalette::Light));
            p.drawRect(QRect(1, lineY + 1, width - 3, height - 3 - lineY));
        }
        if (!caption.isEmpty()) {
            QRect r(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
            p.fillRect(r, pal.color(QPalette::Window));
            p.setPen(pal.color(QPalette::WindowText));
            p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
        }
    }
};

}  // namespace

std::unique_ptr<ControlView> makeFrameView(FormView& f, forms::Control& c) {
    return std::make_unique<FrameView>(f, static_cast<forms::Frame&>(c));
}

}  // namespace qtview
