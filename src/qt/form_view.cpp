#include "qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "qt/control_views.h"

namespace qtview {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

double screenDpi() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

FormView::PictureLoader& pictureLoader() {
    static FormView::PictureLoader loader;
    return loader;
}

}  // namespace

FormView::FormView(forms::Form& form, double dpi)
    : form_(&form), scale_(dpi > 0 ? dpi : screenDpi()), client_(new QWidget), menuBar_(new QMenuBar) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_, 1);
    menuBar_->setNativeMenuBar(false);
    menuBar_->hide();
    setObjectName(QString::fromStdString(form.name()));
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, toQColor(forms::kButtonFace));
    client_->setPalette(pal);
    client_->setAutoFillBackground(true);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    form.setObserver(this);
    for (Control* c : form.controls()) addView(*c);
    updateMenuBar();
    applyWindowFlags();
    setWindowTitle(qs(form.caption()));
    setEnabled(form.enabled());
    applyWindowGeometry();
    reportNonClient();
}

FormView::~FormView() {
    if (form_ && form_->observer() == this) form_->setObserver(nullptr);
    // Widgets go first: their signals must not reach views that are already gone.
    delete menuBar_;
    delete client_;
    views_.clear();
}

void FormView::setPictureLoader(PictureLoader loader) { pictureLoader() = std::move(loader); }

namespace {

// The splash window's picture (7500 x 5555 twips at 96 dpi): the program's name on the window's pink.
QPixmap splashPicture() {
    QPixmap pm(500, 370);
    pm.fill(QColor(255, 192, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = QApplication::font();
    font.setPointSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(160, 30, 30));
    p.drawText(QRect(0, 60, 500, 120), Qt::AlignCenter, QApplication::applicationName());
    font.setPointSize(12);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(90, 40, 40));
    p.drawText(QRect(0, 190, 500, 40), Qt::AlignCenter, QString::fromUtf8("福彩3D · 体彩排列3 · 时时乐 · 时时彩"));
    return pm;
}

// Pictures the program draws itself when no loader gives one: the arrow of the left bar and the
// splash window's picture.
QPixmap builtinPicture(const std::string& id) {
    if (id == "splash") return splashPicture();
    if (id != "arrow") return {};
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    // Points left, at the pressed button.
    p.drawPolygon(QPolygon({QPoint(4, 16), QPoint(28, 4), QPoint(28, 28)}));
    return pm;
}

}  // namespace

QPixmap FormView::picture(const std::string& id) {
    if (id.empty()) return {};
    if (pictureLoader()) {
        QPixmap pm = pictureLoader()(id);
        if (!pm.isNull()) return pm;
    }
    return builtinPicture(id);
}

void FormView::addView(Control& c) {
    auto view = makeControlView(*this, c);
    if (!view) return;
    ControlView* raw = view.get();
    views_[&c] = std::move(view);
    raw->applyAll();
}

ControlView* FormView::viewOf(const Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second.get();
}

QWidget* FormView::widgetOf(const Control& c) const {
    ControlView* v = viewOf(c);
    return v ? v->widget() : nullptr;
}

QWidget* FormView::widgetOf(const std::string& name, int index) const {
    if (!form_) return nullptr;
    Control* c = form_->find(name, index);
    return c ? widgetOf(*c) : nullptr;
}

QWidget* FormView::containerFor(const Control* parent) const {
    if (!parent) return client_;
    ControlView* v = viewOf(*parent);
    QWidget* w = v ? v->container() : nullptr;
    return w ? w : client_;
}

void FormView::updateMenuBar() {
    bool any = false;
    if (form_)
        for (const Control* c : form_->controls())
            if (c->kind() == Kind::Menu && !c->parent() && c->visible()) any = true;
    menuBar_->setVisible(any);
    reportNonClient();
}

void FormView::reportNonClient() {
    if (!form_) return;
    QSize m = frameMargins();
    int menu = menuBar_->isVisibleTo(this) ? menuBar_->sizeHint().height() : 0;
    form_->setNonClientSize(scale_.twips(m.width()), scale_.twips(m.height() + menu));
}

// ---- model -> view ------------------------------------------------------------------------------

void FormView::controlChanged(Control& c, Prop p) {
    if (!form_) return;
    ControlView* v = viewOf(c);
    if (v && !v->busy()) v->apply(p);
}

void FormView::controlAdded(Control& c) {
    if (form_) addView(c);
}

void FormView::formChanged(Prop p) {
    if (!form_) return;
    switch (p) {
        case Prop::Text: setWindowTitle(qs(form_->caption())); break;
        case Prop::Geometry:
            if (!applying_) applyWindowGeometry();
            break;
        case Prop::Enabled: setEnabled(form_->enabled()); break;
        case Prop::Visible:
            if (!form_->visible()) {
                hide();
                emit hiddenByModel();
            }
            applyTimers();
            break;
        case Prop::Other: applyWindowFlags(); break;
        default: break;
    }
}

void FormView::formDestroyed() {
    for (auto& [c, v] : views_) v->detach();
    form_ = nullptr;
    hide();
    emit formGone();
}

QSize FormView::frameMargins() const { return frameGeometry().size() - geometry().size(); }

void FormView::applyWindowGeometry() {
    ++applying_;
    Qt::WindowStates want = Qt::WindowNoState;
    if (form_->windowState() == forms::WindowState::Minimized) want = Qt::WindowMinimized;
    if (form_->windowState() == forms::WindowState::Maximized) want = Qt::WindowMaximized;
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) != want) setWindowState(want);
    if (want == Qt::WindowNoState) {
        // The form's size is the window's outer size, frame included (as far as the window system
        // says); a minimized or maximized window keeps the size the window system gives it.
        QSize m = margins_ = frameMargins();
        QSize inner(std::max(1, scale_.px(form_->width()) - m.width()),
                    std::max(1, scale_.px(form_->height()) - m.height()));
        if (form_->fixedDialog())
            setFixedSize(inner);
        else
            resize(inner);
        const QPoint place(scale_.px(form_->left()), scale_.px(form_->top()));
        if (pos() != place) move(place);
        // Already there as far as Qt knows; but a window system that fits a larger window on the
        // screen moves it before it says so, so the place is asked for again.
        else if (isVisible() && windowHandle())
            windowHandle()->setPosition(geometry().topLeft());
    }
    --applying_;
}

void FormView::applyWindowFlags() {
    Qt::WindowFlags f = Qt::Window;
    if (form_->fixedDialog())
        f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else if (!form_->maxButton())
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    if (form_->borderless()) f |= Qt::FramelessWindowHint;
    if (form_->topMost()) f |= Qt::WindowStaysOnTopHint;
    if (windowFlags() == f) return;
    bool shown = isVisible();
    setWindowFlags(f);
    if (shown) show();
}

void FormView::applyTimers() {
    if (!form_) return;
    for (auto& [c, v] : views_)
        if (c->kind() == Kind::Timer) v->apply(Prop::Value);
}

// ---- view -> model ------------------------------------------------------------------------------

void FormView::focusMoved(QWidget* now) {
    if (!form_ || !now || now->window() != this) return;
    // The control whose widget holds the focus widget (a combo's editor belongs to the combo).
    for (QWidget* w = now; w && w != client_; w = w->parentWidget())
        for (auto& [c, v] : views_)
            if (v->widget() == w) {
                if (!v->busy()) form_->setFocus(const_cast<Control*>(c));
                return;
            }
}

void FormView::closeEvent(QCloseEvent* e) {
    // The form decides: QueryUnload may keep it; otherwise it unloads and the model hides the window.
    e->ignore();
    if (!form_ || !form_->enabled()) return;
    if (form_->raiseForm(forms::Event::QueryUnload)) return;
    if (!form_) return;
    form_->unload();
    if (form_ && !form_->visible()) hide();
}

void FormView::keyPressEvent(QKeyEvent* e) {
    // Escape that no control took presses the form's cancel button, as in a dialog.
    if (form_ && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && form_->pressEscape()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FormView::frameArrived() {
    // The window system has just put its frame around the window (telling it with a resize or
    // only with a move): the outer size stays the form's.
    reportNonClient();
    applyWindowGeometry();
}

void FormView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    reportNonClient();
    if (!form_ || applying_) return;
    if (frameMargins() != margins_ && form_->windowState() == forms::WindowState::Normal) {
        frameArrived();
        return;
    }
    QSize outer = size() + frameMargins();
    if (outer.width() == scale_.px(form_->width()) && outer.height() == scale_.px(form_->height())) return;
    ++applying_;
    form_->move(form_->left(), form_->top(), scale_.twips(outer.width()), scale_.twips(outer.height()));
    --applying_;
    form_->raiseForm(forms::Event::Resize);
}

void FormView::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!form_ || applying_ || !isVisible()) return;
    if (frameMargins() != margins_ && form_->windowState() == forms::WindowState::Normal) {
        frameArrived();
        return;
    }
    // The form takes the new place after the size that came with it: a window system that moves a
    // window to fit an enlargement on the screen moves it back when the form refuses the size.
    if (placePending_) return;
    placePending_ = true;
    QTimer::singleShot(0, this, [this] {
        placePending_ = false;
        takePlace();
    });
}

void FormView::takePlace() {
    if (!form_ || applying_ || !isVisible()) return;
    QPoint p = pos();
    if (p.x() == scale_.px(form_->left()) && p.y() == scale_.px(form_->top())) return;
    ++applying_;
    form_->move(scale_.twips(p.x()), scale_.twips(p.y()), form_->width(), form_->height());
    --applying_;
}

void FormView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    reportNonClient();
    applyTimers();
}

void FormView::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !form_ || applying_) return;
    forms::WindowState s = isMinimized()   ? forms::WindowState::Minimized
                           : isMaximized() ? forms::WindowState::Maximized
                                           : forms::WindowState::Normal;
    if (s == form_->windowState()) return;
    ++applying_;
    form_->setWindowState(s);
    --applying_;
    // The size may follow in a resize of its own, which raises Resize again with the new size.
    form_->raiseForm(forms::Event::Resize);
}

void FormView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    applyTimers();
}

}  // namespace qtview
