// A list box: its items, the current one, the ticks of a check-box list and the top item.
#include <algorithm>

#include <QListWidget>

#include "forms/form.h"
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

using forms::Prop;

// Changes the person makes on the QListWidget reach the model inside fromUser. Changes of the
// model come back through applyKind.
class ListBoxView : public WidgetView<QListWidget, forms::ListBox> {
public:
    ListBoxView(FormView& f, forms::ListBox& c) : WidgetView(f, c, new QListWidget) {
        w_->setSelectionMode(QAbstractItemView::SingleSelection);
        // A change of the widget's current row writes the model's list index.
        QObject::connect(w_, &QListWidget::currentRowChanged, w_,
                         [this](int row) { fromUser([&] { model().setListIndex(row); }); });
        QObject::connect(w_, &QListWidget::itemChanged, w_, [this](QListWidgetItem* item) {
            // Row and tick state are read before fromUser; a tick both records the selection and
            // makes its row current.
            int row = w_->row(item);
            bool on = item->checkState() == Qt::Checked;
            fromUser([&] {
                model().setSelected(row, on);
                model().setListIndex(row);
            });
        });
        QObject::connect(w_, &QListWidget::itemDoubleClicked, w_,
                         [this] { fromUser([&] { form_.form()->raise(*control_, forms::Event::DblClick); }); });
    }

protected:
    void applyKind(Prop p) override {
        forms::ListBox& l = model();
        switch (p) {
            // The column width derives from the widget's width, so a resize lays the columns out
            // again.
            case Prop::Geometry: layoutColumns(l); break;
            case Prop::Items:
            case Prop::Other: {
                // Items and Other rebuild every item from the model, which drops ticks and the
                // current row; running Value again restores them.
                layoutColumns(l);
                w_->clear();
                for (int i = 0; i < l.listCount(); ++i) {
                    auto* item = new QListWidgetItem(qs(l.item(i)), w_);
                    // Only a check-style list gets checkable items; their ticks are set under
                    // Value.
                    if (l.checkStyle()) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                }
                applyKind(Prop::Value);
                break;
            }
            case Prop::Value: {
                for (int i = 0; i < w_->count(); ++i)
                    if (l.checkStyle()) w_->item(i)->setCheckState(l.selected(i) ? Qt::Checked : Qt::Unchecked);
                if (w_->currentRow() != l.listIndex()) w_->setCurrentRow(l.listIndex());
                // item returns null for a top index out of range, and then nothing scrolls.
                if (QListWidgetItem* top = w_->item(l.topIndex()))
                    w_->scrollToItem(top, QAbstractItemView::PositionAtTop);
                break;
            }
            default: break;
        }
    }

private:
    // Several columns: the items flow down each column and on into the next.
    void layoutColumns(const forms::ListBox& l) {
        // Zero or fewer columns leave the widget's flow as it was.
        if (l.columns() <= 0) return;
        w_->setFlow(QListView::TopToBottom);
        w_->setWrapping(true);
        w_->setResizeMode(QListView::Adjust);
        // A 206-pixel widget with a 3-pixel frame and 2 columns gives (206 - 6) / 2 = 100;
        // std::max keeps the width at least 1 when the frames take all the room.
        int width = (w_->width() - 2 * w_->frameWidth()) / l.columns();
        // Each cell is one line of text plus 6 pixels high.
        w_->setGridSize(QSize(std::max(width, 1), w_->fontMetrics().height() + 6));
    }
};

}  // namespace

std::unique_ptr<ControlView> makeListBoxView(FormView& f, forms::Control& c) {
    return std::make_unique<ListBoxView>(f, static_cast<forms::ListBox&>(c));
}

}  // namespace qtview
