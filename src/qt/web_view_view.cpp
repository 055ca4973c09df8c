// A web view: the model's HTML and nothing else: no scripts, nothing fetched, links do not
// navigate.
#include <QTextBrowser>

#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

// A text browser that loads no resource and follows no link.
class HtmlBrowser : public QTextBrowser {
public:
    HtmlBrowser() {
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

class WebViewView : public WidgetView<HtmlBrowser, forms::WebView> {
public:
    WebViewView(FormView& f, forms::WebView& c) : WidgetView(f, c, new HtmlBrowser) {}

protected:
    void applyKind(forms::Prop p) override {
        if (p == forms::Prop::Text) w_->setHtml(qs(model().html()));
    }
    void applyColours() override {}  // the page brings its own colours
};

}  // namespace

std::unique_ptr<ControlView> makeWebViewView(FormView& f, forms::Control& c) {
    return std::make_unique<WebViewView>(f, static_cast<forms::WebView&>(c));
}

}  // namespace qtview
