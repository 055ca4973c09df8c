#include "qt/control_views.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTimer>

#include "forms/form.h"
#include "forms/utf8.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"

namespace qtview {

using forms::Control;
using forms::Kind;
using forms::Prop;

// ---- base -----------------------------------------------------------------------------------

ControlView::ControlView(FormView& form, Control& c) : form_(form), control_(&c) {}

ControlView::~ControlView() = default;

void ControlView::adopt(QWidget* w) {
    w->setParent(form_.containerFor(control_->parent()));
    w->setObjectName(QString::fromStdString(control_->key()));
}

bool ControlView::shownByModel() const {
    if (!control_ || !control_->visible()) return false;
    const Control* p = control_->parent();
    if (p && p->kind() == Kind::TabStrip)
        return control_->tab() == static_cast<const forms::TabStrip*>(p)->activeTab();
    return true;
}

void ControlView::applyVisibility() {
    if (QWidget* w = widget()) w->setVisible(shownByModel());
}

void ControlView::applyParent() {
    QWidget* w = widget();
    if (!w) return;
    QWidget* want = form_.containerFor(control_->parent());
    if (w->parentWidget() != want) {
        w->setParent(want);
        applyGeometry();
        applyVisibility();
    }
}

void ControlView::applyGeometry() {
    if (QWidget* w = widget())
        w->setGeometry(form_.scale().rect(control_->left(), control_->top(), control_->width(), control_->height()));
}

void ControlView::applyColours() {
    QWidget* w = widget();
    if (!w) return;
    QPalette pal = w->palette();
    QColor back = toQColor(control_->backColor());
    QColor fore = toQColor(control_->foreColor());
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
    // A disabled control keeps its background and shows its text in the style's grey.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(group, role, fore);
    w->setPalette(pal);
}

void ControlView::applyFont() {
    if (QWidget* w = widget()) w->setFont(makeFont(control_->fontName(), control_->fontSize(), control_->bold()));
}

void ControlView::apply(Prop p) {
    if (!control_) return;
    QWidget* w = widget();
    if (!w) return;
    QSignalBlocker block(w);
    switch (p) {
        case Prop::Geometry: applyGeometry(); break;
        case Prop::Visible: applyVisibility(); break;
        case Prop::Enabled: w->setEnabled(control_->enabled()); break;
        case Prop::Colour: applyColours(); break;
        case Prop::Font: applyFont(); break;
        case Prop::Other:
            applyParent();
            w->setToolTip(qs(control_->toolTip()));
            break;
        case Prop::Caret:
            // The form gave this control the focus.
            if (form_.alive() && form_.form()->focus() == control_ && w->isVisible() && !w->hasFocus()) w->setFocus();
            break;
        default: break;
    }
}

void ControlView::applyAll() {
    if (!control_) return;
    Busy b(*this);
    for (Prop p : {Prop::Other, Prop::Font, Prop::Colour, Prop::Items, Prop::Text, Prop::Value, Prop::Caret,
                   Prop::Picture, Prop::Grid, Prop::Geometry, Prop::Enabled, Prop::Visible})
        apply(p);
}

namespace {

// Raises Click on a left release inside the widget and DblClick on a double click.
class ClickForwarder : public QObject {
public:
    ClickForwarder(QObject* parent, std::function<void()> click, std::function<void()> dbl)
        : QObject(parent), click_(std::move(click)), dbl_(std::move(dbl)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            auto* w = static_cast<QWidget*>(o);
            if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) click_();
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            dbl_();
        }
        return false;
    }

private:
    std::function<void()> click_, dbl_;
};

}  // namespace

void ControlView::forwardClicks(QWidget* w) {
    w->installEventFilter(new ClickForwarder(
        w,
        [this] {
            if (attached() && form_.alive()) form_.form()->click(*control_);
        },
        [this] {
            if (attached() && form_.alive()) form_.form()->raise(*control_, forms::Event::DblClick);
        }));
}

namespace {

// ---- passive painters -----------------------------------------------------------------------

// A framed panel that draws its caption exactly as the model holds it (no mnemonic, no trimming).
class FrameWidget : public QWidget {
public:
    const forms::Frame* model = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!model) return;
        QPainter p(this);
        QString caption = qs(model->caption());
        QFontMetrics fm(font());
        int textTop = 0;
        int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
        if (model->border()) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
            p.setPen(palette().color(QPalette::Light));
            p.drawRect(QRect(1, lineY + 1, width() - 3, height() - 3 - lineY));
        }
        if (!caption.isEmpty()) {
            int w = fm.horizontalAdvance(caption);
            QRect r(8, textTop, w + 4, fm.height());
            p.fillRect(r, palette().color(QPalette::Window));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
        }
    }
};

// What was printed on a picture box, drawn at its twip places.
class PictureWidget : public QWidget {
public:
    const forms::PictureBox* model = nullptr;
    const Scale* scale = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!model || !scale) return;
        QPainter p(this);
        QPixmap pic = FormView::picture(model->picture());
        if (!pic.isNull()) p.drawPixmap(0, 0, pic);
        for (const forms::PrintedText& t : model->printed()) {
            p.setFont(makeFont(t.fontName, t.fontSize, t.bold));
            p.setPen(toQColor(t.colour));
            QFontMetrics fm(p.font());
            p.drawText(QPoint(scale->px(t.x), scale->px(t.y) + fm.ascent()), qs(t.text));
        }
    }
};

class LineWidget : public QWidget {
public:
    QLine line;
    QColor colour;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(colour);
        p.drawLine(line);
    }
};

// ---- labels, frames, pictures, images, lines ---------------------------------------------------

class LabelView : public ControlView {
public:
    LabelView(FormView& f, forms::Label& c) : ControlView(f, c), w_(new QLabel) {
        adopt(w_);
        w_->setTextFormat(Qt::PlainText);
        w_->setWordWrap(true);
        forwardClicks(w_);
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        auto& l = static_cast<forms::Label&>(*control_);
        if (p == Prop::Text) w_->setText(qs(l.caption()));
        if (p == Prop::Other) {
            Qt::Alignment h = l.alignment() == 1 ? Qt::AlignRight : l.alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            w_->setAlignment(h | Qt::AlignTop);
        }
    }

protected:
    void applyColours() override {
        ControlView::applyColours();
        w_->setAutoFillBackground(!static_cast<forms::Label&>(*control_).transparent());
    }

private:
    QLabel* w_;
};

class FrameView : public ControlView {
public:
    FrameView(FormView& f, forms::Frame& c) : ControlView(f, c), w_(new FrameWidget) {
        adopt(w_);
        w_->model = &c;
        w_->setAutoFillBackground(true);
        forwardClicks(w_);
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (control_ && (p == Prop::Text || p == Prop::Other)) w_->update();
    }
    void detach() override {
        w_->model = nullptr;
        ControlView::detach();
    }

private:
    FrameWidget* w_;
};

class PictureBoxView : public ControlView {
public:
    PictureBoxView(FormView& f, forms::PictureBox& c) : ControlView(f, c), w_(new PictureWidget) {
        adopt(w_);
        w_->model = &c;
        w_->scale = &f.scale();
        w_->setAutoFillBackground(true);
        forwardClicks(w_);
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (control_ && p == Prop::Picture) w_->update();
    }
    void detach() override {
        w_->model = nullptr;
        ControlView::detach();
    }

private:
    PictureWidget* w_;
};

class ImageView : public ControlView {
public:
    ImageView(FormView& f, forms::Image& c) : ControlView(f, c), w_(new QLabel) {
        adopt(w_);
        w_->setScaledContents(true);
        forwardClicks(w_);
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (control_ && p == Prop::Picture) w_->setPixmap(FormView::picture(control_->picture()));
    }

protected:
    void applyColours() override {}  // an image is transparent around its picture

private:
    QLabel* w_;
};

class LineView : public ControlView {
public:
    LineView(FormView& f, forms::Line& c) : ControlView(f, c), w_(new LineWidget) {
        adopt(w_);
        w_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (control_ && (p == Prop::Other || p == Prop::Value)) applyGeometry();
    }

protected:
    // A line lies between its two end points; the widget is the box around them.
    void applyGeometry() override {
        auto& l = static_cast<forms::Line&>(*control_);
        const Scale& s = form_.scale();
        QPoint a(s.px(l.x1), s.px(l.y1)), b(s.px(l.x2), s.px(l.y2));
        QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
        w_->setGeometry(box);
        w_->line = QLine(a - box.topLeft(), b - box.topLeft());
        w_->update();
    }
    void applyColours() override {
        w_->colour = toQColor(control_->foreColor());
        w_->update();
    }

private:
    LineWidget* w_;
};

// ---- buttons ---------------------------------------------------------------------------------

class CommandButtonView : public ControlView {
public:
    CommandButtonView(FormView& f, forms::CommandButton& c) : ControlView(f, c), w_(new QPushButton) {
        adopt(w_);
        w_->setAutoDefault(false);
        QObject::connect(w_, &QPushButton::clicked, w_, [this] { fromUser([this] { form_.form()->click(*control_); }); });
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        if (p == Prop::Text) w_->setText(QString(qs(control_->caption())).replace('&', "&&"));
        if (p == Prop::Picture) {
            QPixmap pic = FormView::picture(control_->picture());
            w_->setIcon(pic.isNull() ? QIcon() : QIcon(pic));
        }
    }

private:
    QPushButton* w_;
};

class CheckBoxView : public ControlView {
public:
    CheckBoxView(FormView& f, forms::CheckBox& c) : ControlView(f, c), w_(new QCheckBox) {
        adopt(w_);
        w_->setAutoFillBackground(true);
        QObject::connect(w_, &QCheckBox::clicked, w_, [this] { fromUser([this] { form_.form()->click(*control_); }); });
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        QSignalBlocker block(w_);
        if (p == Prop::Text) w_->setText(QString(qs(control_->caption())).replace('&', "&&"));
        if (p == Prop::Value) w_->setChecked(static_cast<forms::CheckBox&>(*control_).value() == 1);
    }

private:
    QCheckBox* w_;
};

class OptionButtonView : public ControlView {
public:
    OptionButtonView(FormView& f, forms::OptionButton& c) : ControlView(f, c), w_(new QRadioButton) {
        adopt(w_);
        w_->setAutoExclusive(false);  // the model clears the other options of the container
        w_->setAutoFillBackground(true);
        QObject::connect(w_, &QRadioButton::clicked, w_, [this] { fromUser([this] { form_.form()->click(*control_); }); });
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        QSignalBlocker block(w_);
        if (p == Prop::Text) w_->setText(QString(qs(control_->caption())).replace('&', "&&"));
        if (p == Prop::Value) w_->setChecked(static_cast<forms::OptionButton&>(*control_).value());
    }

private:
    QRadioButton* w_;
};

// ---- text boxes --------------------------------------------------------------------------------

// Every character the person types or pastes goes through the form's KeyPress handling; the
// widget then shows the model's text and caret. Keys that only move the caret stay with the widget.
class TextBoxView : public ControlView {
public:
    TextBoxView(FormView& f, forms::TextBox& c) : ControlView(f, c) { build(); }
    QWidget* widget() const override { return line_ ? static_cast<QWidget*>(line_) : plain_; }

    void apply(Prop p) override {
        if (!control_) return;
        auto& box = static_cast<forms::TextBox&>(*control_);
        if (p == Prop::Other && box.multiLine() != (plain_ != nullptr)) {
            rebuild();
            return;
        }
        ControlView::apply(p);
        QWidget* w = widget();
        QSignalBlocker block(w);
        switch (p) {
            case Prop::Other:
                if (line_) {
                    line_->setReadOnly(box.locked());
                    line_->setEchoMode(box.password() ? QLineEdit::Password : QLineEdit::Normal);
                } else {
                    plain_->setReadOnly(box.locked());
                    plain_->setVerticalScrollBarPolicy(box.scrollBars() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                    plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                }
                break;
            case Prop::Text: {
                QString shown = shownText(box.text(), plain_ != nullptr);
                if (line_ && line_->text() != shown) line_->setText(shown);
                if (plain_ && plain_->toPlainText() != shown) plain_->setPlainText(shown);
                applyCaret();
                break;
            }
            case Prop::Caret: applyCaret(); break;
            default: break;
        }
    }

    // A key the widget received; true when it was handled here.
    bool key(QKeyEvent* e) {
        if (!attached() || !form_.alive()) return true;
        auto& box = static_cast<forms::TextBox&>(*control_);
        caretMoved();
        if (e->matches(QKeySequence::Paste)) {
            QString clip = QApplication::clipboard()->text();
            typeText(clip);
            return true;
        }
        if (e->matches(QKeySequence::Cut)) {
            if (box.selLength() > 0 && !box.password()) {
                QApplication::clipboard()->setText(qs(selectedText(box)));
                if (!box.locked()) fromUser([&] { eraseSelection(box, 0); });
            }
            return true;
        }
        if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) return true;
        if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
            if (!box.locked()) fromUser([&] { eraseSelection(box, 1); });
            return true;
        }
        int code = 0;
        if (e->key() == Qt::Key_Backspace) code = 8;
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) code = 13;
        else if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !e->text().isEmpty() &&
                 e->text().at(0).isPrint())
            code = static_cast<int>(e->text().toUcs4().value(0));
        if (code == 0) return false;
        fromUser([&] { form_.form()->typeKey(box, code); });
        return true;
    }

    // Committed text of an input method goes the same way as typed keys.
    void commit(const QString& text) {
        if (!attached() || !form_.alive()) return;
        caretMoved();
        typeText(text);
    }

    // The caret moved inside the widget (arrows, mouse): the model follows.
    void caretMoved() {
        if (!attached() || busy()) return;
        Busy b(*this);
        syncCaret();
    }

private:
    // The one-line and the multi-line editor: every typed or committed character goes through
    // the model's KeyPress; no context menu, no drops.
    template <class Base>
    class Editor : public Base {
    public:
        explicit Editor(TextBoxView* v) : v_(v) { this->setAcceptDrops(false); }
    protected:
        void keyPressEvent(QKeyEvent* e) override {
            if (!v_->key(e)) Base::keyPressEvent(e);
        }
        void inputMethodEvent(QInputMethodEvent* e) override {
            if (!e->commitString().isEmpty()) {
                QInputMethodEvent rest(e->preeditString(), e->attributes());
                Base::inputMethodEvent(&rest);
                v_->commit(e->commitString());
            } else {
                Base::inputMethodEvent(e);
            }
        }
        void contextMenuEvent(QContextMenuEvent*) override {}
    private:
        TextBoxView* v_;
    };
    using Line = Editor<QLineEdit>;
    using Plain = Editor<QPlainTextEdit>;

    void build() {
        auto& box = static_cast<forms::TextBox&>(*control_);
        if (box.multiLine()) {
            plain_ = new Plain(this);
            adopt(plain_);
            plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, plain_, [this] { caretMoved(); });
            QObject::connect(plain_, &QPlainTextEdit::selectionChanged, plain_, [this] { caretMoved(); });
            QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] { widgetEdited(); });
            forwardClicks(plain_->viewport());
        } else {
            line_ = new Line(this);
            adopt(line_);
            line_->setFrame(true);
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] { caretMoved(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { caretMoved(); });
            QObject::connect(line_, &QLineEdit::textEdited, line_, [this] { widgetEdited(); });
            forwardClicks(line_);
        }
    }

    void rebuild() {
        QWidget* old = widget();
        line_ = nullptr;
        plain_ = nullptr;
        build();
        delete old;
        applyAll();
    }

    // Any edit that did not come through the keys above (it should not happen): the model takes
    // the widget's text once.
    void widgetEdited() {
        fromUser([this] {
            auto& box = static_cast<forms::TextBox&>(*control_);
            QString t = line_ ? line_->text() : plain_->toPlainText();
            if (plain_) t.replace(QChar(u'\n'), QStringLiteral("\r\n"));
            box.setText(u8(t));
        });
    }

    void typeText(const QString& text) {
        auto& box = static_cast<forms::TextBox&>(*control_);
        fromUser([&] {
            for (char32_t ch : text.toUcs4()) {
                if (ch == U'\r') continue;
                int code = ch == U'\n' ? 13 : static_cast<int>(ch);
                if (code == 13 && !box.multiLine()) continue;
                form_.form()->typeKey(box, code);
                if (!attached()) return;
            }
        });
    }

    static std::string selectedText(const forms::TextBox& box) {
        const std::string& t = box.text();
        std::size_t b0 = forms::utf8::byteOffset(t, box.selStart());
        std::size_t b1 = forms::utf8::byteOffset(t, box.selStart() + box.selLength());
        return t.substr(b0, b1 - b0);
    }

    // Removes the selection, or the given number of characters behind the caret when there is none.
    static void eraseSelection(forms::TextBox& box, int forward) {
        std::string t = box.text();
        int start = box.selStart();
        int len = box.selLength() > 0 ? box.selLength() : forward;
        if (start < forms::utf8::length(t) && t.compare(forms::utf8::byteOffset(t, start), 2, "\r\n") == 0 &&
            box.selLength() == 0)
            len = 2;  // a line break goes as one
        std::size_t b0 = forms::utf8::byteOffset(t, start);
        std::size_t b1 = forms::utf8::byteOffset(t, start + len);
        if (b1 <= b0) return;
        t.erase(b0, b1 - b0);
        box.setText(t);
        box.setSelStart(start);
        box.setSelLength(0);
    }

    // Widget caret -> model (start and length in the model's characters).
    void syncCaret() {
        auto& box = static_cast<forms::TextBox&>(*control_);
        int a, b;
        if (line_) {
            if (line_->hasSelectedText()) {
                a = line_->selectionStart();
                b = a + static_cast<int>(line_->selectedText().size());
            } else {
                a = b = line_->cursorPosition();
            }
        } else {
            QTextCursor cur = plain_->textCursor();
            a = cur.selectionStart();
            b = cur.selectionEnd();
        }
        bool multi = plain_ != nullptr;
        int ma = widgetToModelPos(box.text(), a, multi);
        int mb = widgetToModelPos(box.text(), b, multi);
        if (box.selStart() != ma || box.selLength() != mb - ma) {
            box.setSelStart(ma);
            box.setSelLength(mb - ma);
        }
    }

    // Model caret -> widget, only when they differ (so the direction of a selection survives).
    void applyCaret() {
        auto& box = static_cast<forms::TextBox&>(*control_);
        bool multi = plain_ != nullptr;
        int a = modelToWidgetPos(box.text(), box.selStart(), multi);
        int b = modelToWidgetPos(box.text(), box.selStart() + box.selLength(), multi);
        QWidget* w = widget();
        QSignalBlocker block(w);
        if (line_) {
            int ca = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            int cb = line_->hasSelectedText() ? ca + static_cast<int>(line_->selectedText().size()) : ca;
            if (ca != a || cb != b) {
                if (a == b) line_->setCursorPosition(a);
                else line_->setSelection(a, b - a);
            }
        } else {
            QTextCursor cur = plain_->textCursor();
            if (cur.selectionStart() != a || cur.selectionEnd() != b) {
                cur.setPosition(a);
                if (b != a) cur.setPosition(b, QTextCursor::KeepAnchor);
                plain_->setTextCursor(cur);
            }
        }
        if (form_.alive() && form_.form()->focus() == control_ && !w->hasFocus() && w->isVisible()) w->setFocus();
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

// ---- lists ------------------------------------------------------------------------------------

class ComboBoxView : public ControlView {
public:
    ComboBoxView(FormView& f, forms::ComboBox& c) : ControlView(f, c), w_(new QComboBox) {
        adopt(w_);
        w_->setEditable(c.style() == 0);
        w_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(w_, &QComboBox::activated, w_, [this](int i) {
            fromUser([&] { static_cast<forms::ComboBox&>(*control_).setListIndex(i); });
        });
        connectEdit();
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        auto& c = static_cast<forms::ComboBox&>(*control_);
        QSignalBlocker block(w_);
        switch (p) {
            case Prop::Other:
                if (w_->isEditable() != (c.style() == 0)) {
                    w_->setEditable(c.style() == 0);
                    connectEdit();
                    apply(Prop::Value);
                }
                break;
            case Prop::Items: {
                w_->clear();
                QStringList items;
                for (const auto& s : c.items()) items << qs(s);
                w_->addItems(items);
                apply(Prop::Value);
                break;
            }
            case Prop::Text:
            case Prop::Value:
                if (w_->currentIndex() != c.listIndex()) w_->setCurrentIndex(c.listIndex());
                if (w_->isEditable() && w_->currentText() != qs(c.text())) w_->setEditText(qs(c.text()));
                break;
            default: break;
        }
    }

private:
    void connectEdit() {
        if (!w_->lineEdit()) return;
        QObject::connect(w_->lineEdit(), &QLineEdit::textEdited, w_, [this](const QString& t) {
            fromUser([&] { static_cast<forms::ComboBox&>(*control_).setText(u8(t)); });
        });
    }
    QComboBox* w_;
};

class ListBoxView : public ControlView {
public:
    ListBoxView(FormView& f, forms::ListBox& c) : ControlView(f, c), w_(new QListWidget) {
        adopt(w_);
        w_->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(w_, &QListWidget::currentRowChanged, w_, [this](int row) {
            fromUser([&] { static_cast<forms::ListBox&>(*control_).setListIndex(row); });
        });
        QObject::connect(w_, &QListWidget::itemChanged, w_, [this](QListWidgetItem* item) {
            int row = w_->row(item);
            bool on = item->checkState() == Qt::Checked;
            fromUser([&] {
                auto& l = static_cast<forms::ListBox&>(*control_);
                l.setSelected(row, on);
                l.setListIndex(row);
            });
        });
        QObject::connect(w_, &QListWidget::itemDoubleClicked, w_, [this] {
            fromUser([&] { form_.form()->raise(*control_, forms::Event::DblClick); });
        });
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        auto& l = static_cast<forms::ListBox&>(*control_);
        QSignalBlocker block(w_);
        switch (p) {
            case Prop::Geometry: layoutColumns(l); break;
            case Prop::Items:
            case Prop::Other: {
                layoutColumns(l);
                w_->clear();
                for (int i = 0; i < l.listCount(); ++i) {
                    auto* item = new QListWidgetItem(qs(l.item(i)), w_);
                    if (l.checkStyle()) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                }
                apply(Prop::Value);
                break;
            }
            case Prop::Value: {
                for (int i = 0; i < w_->count(); ++i)
                    if (l.checkStyle()) w_->item(i)->setCheckState(l.selected(i) ? Qt::Checked : Qt::Unchecked);
                if (w_->currentRow() != l.listIndex()) w_->setCurrentRow(l.listIndex());
                if (QListWidgetItem* top = w_->item(l.topIndex())) w_->scrollToItem(top, QAbstractItemView::PositionAtTop);
                break;
            }
            default: break;
        }
    }

private:
    // Several columns: the items flow down each column and on into the next.
    void layoutColumns(const forms::ListBox& l) {
        if (l.columns() <= 0) return;
        w_->setFlow(QListView::TopToBottom);
        w_->setWrapping(true);
        w_->setResizeMode(QListView::Adjust);
        int width = (w_->width() - 2 * w_->frameWidth()) / l.columns();
        w_->setGridSize(QSize(std::max(width, 1), w_->fontMetrics().height() + 6));
    }
    QListWidget* w_;
};

// ---- tab strip --------------------------------------------------------------------------------

// A tab strip holds its children directly; the bar across its top is left out for a strip whose
// tabs the person does not see (a page container).
class TabStripWidget : public QWidget {
public:
    QTabBar* bar;
    TabStripWidget() : bar(new QTabBar(this)) {
        bar->setDrawBase(false);
        // Every tab stays in sight across the strip's width, shortened when space is short.
        bar->setExpanding(true);
        bar->setUsesScrollButtons(false);
        bar->setElideMode(Qt::ElideRight);
        // Narrow padding so that captions fit as they do on the designed strips.
        bar->setStyleSheet(QStringLiteral(
            "QTabBar::tab { padding: 3px 4px; border: 1px solid #a0a0a0; margin-right: -1px; background: #e2e2e2; }"
            "QTabBar::tab:selected { background: palette(window); border-bottom-color: palette(window); }"));
    }

protected:
    void resizeEvent(QResizeEvent*) override { placeBar(); }
    void paintEvent(QPaintEvent*) override {
        if (bar->isHidden()) return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        int top = bar->height() - 1;
        p.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    }

public:
    void placeBar() {
        bar->setGeometry(0, 0, width(), bar->sizeHint().height());
        bar->lower();
    }
};

class TabStripView : public ControlView {
public:
    TabStripView(FormView& f, forms::TabStrip& c) : ControlView(f, c), w_(new TabStripWidget) {
        adopt(w_);
        w_->setAutoFillBackground(true);
        QObject::connect(w_->bar, &QTabBar::tabBarClicked, w_, [this](int i) {
            if (i < 0) return;
            fromUser([&] { static_cast<forms::TabStrip&>(*control_).setActiveTab(i); });
        });
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        auto& t = static_cast<forms::TabStrip&>(*control_);
        QSignalBlocker block(w_->bar);
        switch (p) {
            case Prop::Items:
                while (w_->bar->count() > 0) w_->bar->removeTab(0);
                for (int i = 0; i < t.tabCount(); ++i) w_->bar->addTab(qs(t.tabCaption(i)));
                w_->placeBar();
                apply(Prop::Value);
                break;
            case Prop::Other:
                w_->bar->setVisible(!t.tabsHidden());
                w_->update();
                break;
            case Prop::Value:
                if (t.activeTab() >= 0 && t.activeTab() < w_->bar->count()) w_->bar->setCurrentIndex(t.activeTab());
                // Children are seen only on their tab.
                if (form_.alive())
                    for (Control* child : form_.form()->children(control_))
                        if (ControlView* v = form_.viewOf(*child)) v->apply(Prop::Visible);
                break;
            case Prop::Font: w_->placeBar(); break;
            default: break;
        }
    }

private:
    TabStripWidget* w_;
};

// ---- bars -------------------------------------------------------------------------------------

class ProgressBarView : public ControlView {
public:
    ProgressBarView(FormView& f, forms::ProgressBar& c) : ControlView(f, c), w_(new QProgressBar) {
        adopt(w_);
        w_->setTextVisible(false);
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_ || p != Prop::Value) return;
        auto& b = static_cast<forms::ProgressBar&>(*control_);
        w_->setRange(b.min(), std::max(b.min(), b.max()));
        w_->setValue(b.value());
    }

protected:
    // The fore colour is the colour of the bar.
    void applyColours() override {
        ControlView::applyColours();
        QPalette pal = w_->palette();
        pal.setColor(QPalette::Highlight, toQColor(control_->foreColor()));
        w_->setPalette(pal);
    }

private:
    QProgressBar* w_;
};

class ScrollBarView : public ControlView {
public:
    ScrollBarView(FormView& f, forms::ScrollBar& c) : ControlView(f, c), w_(new QScrollBar) {
        adopt(w_);
        QObject::connect(w_, &QScrollBar::valueChanged, w_, [this](int v) {
            fromUser([&] { static_cast<forms::ScrollBar&>(*control_).setValue(v); });
        });
        // The page step shapes the thumb; a click on the track still moves by the large change.
        QObject::connect(w_, &QScrollBar::actionTriggered, w_, [this](int action) {
            if (!attached()) return;
            int large = static_cast<forms::ScrollBar&>(*control_).largeChange();
            if (action == QAbstractSlider::SliderPageStepAdd) w_->setSliderPosition(std::min(w_->maximum(), w_->value() + large));
            if (action == QAbstractSlider::SliderPageStepSub) w_->setSliderPosition(std::max(w_->minimum(), w_->value() - large));
        });
    }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (!control_) return;
        auto& b = static_cast<forms::ScrollBar&>(*control_);
        QSignalBlocker block(w_);
        if (p == Prop::Other) w_->setOrientation(b.vertical() ? Qt::Vertical : Qt::Horizontal);
        if (p == Prop::Value) {
            w_->setRange(b.min(), std::max(b.min(), b.max()));
            w_->setSingleStep(b.smallChange());
            // A thumb of p percent of the track: page / (span + page) = p / 100.
            int span = std::max(b.min(), b.max()) - b.min();
            int p = std::clamp(b.thumbPercent(), 1, 99);
            w_->setPageStep(span > 0 ? std::max(1, (p * span + (100 - p) / 2) / (100 - p)) : b.largeChange());
            w_->setValue(b.value());
        }
    }

private:
    QScrollBar* w_;
};

// ---- web view ---------------------------------------------------------------------------------

// Shows the model's HTML and nothing else: no scripts, nothing fetched, links do not navigate.
class HtmlBrowser : public QTextBrowser {
public:
    HtmlBrowser() {
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

class WebViewView : public ControlView {
public:
    WebViewView(FormView& f, forms::WebView& c) : ControlView(f, c), w_(new HtmlBrowser) { adopt(w_); }
    QWidget* widget() const override { return w_; }
    void apply(Prop p) override {
        ControlView::apply(p);
        if (control_ && p == Prop::Text) w_->setHtml(qs(static_cast<forms::WebView&>(*control_).html()));
    }

protected:
    void applyColours() override {}  // the page brings its own colours

private:
    HtmlBrowser* w_;
};

// ---- timer ------------------------------------------------------------------------------------

// Ticks while the timer is enabled with an interval and its form is shown.
class TimerView : public ControlView {
public:
    TimerView(FormView& f, forms::Timer& c) : ControlView(f, c), timer_(new QTimer(&f)) {
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
            if (attached() && form_.alive()) form_.form()->raise(*control_, forms::Event::Tick);
            if (attached()) apply(Prop::Value);
        });
    }
    ~TimerView() override { delete timer_; }
    QWidget* widget() const override { return nullptr; }
    void apply(Prop) override {
        if (!control_) return;
        auto& t = static_cast<forms::Timer&>(*control_);
        bool run = t.enabled() && t.interval() > 0 && form_.alive() && form_.form()->visible() && form_.isVisible();
        if (!run) {
            timer_->stop();
        } else if (!timer_->isActive() || timer_->interval() != t.interval()) {
            timer_->start(t.interval());
        }
    }
    void detach() override {
        timer_->stop();
        ControlView::detach();
    }

private:
    QTimer* timer_;
};

// ---- menus ------------------------------------------------------------------------------------

// A menu without a parent is an entry of the menu bar; a menu under another is an entry of that
// menu's drop-down, which exists once the first entry arrives. "-" is a separator.
class MenuView : public ControlView {
public:
    MenuView(FormView& f, forms::Menu& c) : ControlView(f, c), action_(new QAction(&f)) {
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            fromUser([this] { form_.form()->click(*control_); });
        });
        if (!c.parent()) {
            f.menuBar()->addAction(action_);
        } else if (c.parent()->kind() == Kind::Menu) {
            if (auto* parent = dynamic_cast<MenuView*>(f.viewOf(*c.parent()))) parent->submenu()->addAction(action_);
        }
    }
    ~MenuView() override {
        delete action_;
        delete menu_;
    }
    QWidget* widget() const override { return nullptr; }

    QMenu* submenu() {
        if (!menu_) {
            menu_ = new QMenu;
            menu_->setTitle(action_->text());
            QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
                if (!control_ || control_->parent()) return;  // only the bar's menus click when opened
                fromUser([this] { form_.form()->click(*control_); });
            });
            action_->setMenu(menu_);
        }
        return menu_;
    }

    void apply(Prop p) override {
        if (!control_) return;
        auto& m = static_cast<forms::Menu&>(*control_);
        switch (p) {
            case Prop::Text:
                action_->setSeparator(m.caption() == "-");
                action_->setText(qs(m.caption()));
                if (menu_) menu_->setTitle(qs(m.caption()));
                break;
            case Prop::Visible:
                action_->setVisible(m.visible());
                if (!m.parent()) form_.updateMenuBar();
                break;
            case Prop::Enabled: action_->setEnabled(m.enabled()); break;
            case Prop::Value:
                action_->setCheckable(m.checked());
                action_->setChecked(m.checked());
                break;
            default: break;
        }
    }
    bool visibleEntry() const { return control_ && control_->visible(); }

private:
    QAction* action_;
    QMenu* menu_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlView> makeControlView(FormView& f, Control& c) {
    switch (c.kind()) {
        case Kind::Label: return std::make_unique<LabelView>(f, static_cast<forms::Label&>(c));
        case Kind::TextBox: return std::make_unique<TextBoxView>(f, static_cast<forms::TextBox&>(c));
        case Kind::CommandButton: return std::make_unique<CommandButtonView>(f, static_cast<forms::CommandButton&>(c));
        case Kind::CheckBox: return std::make_unique<CheckBoxView>(f, static_cast<forms::CheckBox&>(c));
        case Kind::OptionButton: return std::make_unique<OptionButtonView>(f, static_cast<forms::OptionButton&>(c));
        case Kind::ComboBox: return std::make_unique<ComboBoxView>(f, static_cast<forms::ComboBox&>(c));
        case Kind::ListBox: return std::make_unique<ListBoxView>(f, static_cast<forms::ListBox&>(c));
        case Kind::Frame: return std::make_unique<FrameView>(f, static_cast<forms::Frame&>(c));
        case Kind::TabStrip: return std::make_unique<TabStripView>(f, static_cast<forms::TabStrip&>(c));
        case Kind::ProgressBar: return std::make_unique<ProgressBarView>(f, static_cast<forms::ProgressBar&>(c));
        case Kind::ScrollBar: return std::make_unique<ScrollBarView>(f, static_cast<forms::ScrollBar&>(c));
        case Kind::PictureBox: return std::make_unique<PictureBoxView>(f, static_cast<forms::PictureBox&>(c));
        case Kind::Image: return std::make_unique<ImageView>(f, static_cast<forms::Image&>(c));
        case Kind::Line: return std::make_unique<LineView>(f, static_cast<forms::Line&>(c));
        case Kind::Timer: return std::make_unique<TimerView>(f, static_cast<forms::Timer&>(c));
        case Kind::Menu: return std::make_unique<MenuView>(f, static_cast<forms::Menu&>(c));
        case Kind::WebView: return std::make_unique<WebViewView>(f, static_cast<forms::WebView&>(c));
        case Kind::Grid: return std::make_unique<GridView>(f, static_cast<forms::Grid&>(c));
    }
    return nullptr;
}

}  // namespace qtview
