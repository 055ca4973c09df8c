#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>

#include "forms/form.h"
#include "forms/utf8.h"
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"

namespace qtview {

namespace {

using forms::Prop;

// Every character the person types goes through the form's KeyPress handling; a paste, or an input
// method's text of more than one character, reaches the form as one edit without KeyPress. The
// widget then shows the model's text and caret. Keys that only move the caret stay with the widget.
class TextBoxView : public ControlView {
public:
    TextBoxView(FormView& f, forms::TextBox& c) : ControlView(f, c) { build(); }
    QWidget* widget() const override { return line_ ? static_cast<QWidget*>(line_) : plain_; }

    void apply(Prop p) override {
        // A box that became multi-line, or one-line, gets the other editor.
        if (control_ && p == Prop::Other && box().multiLine() != (plain_ != nullptr)) {
            rebuild();
            return;
        }
        ControlView::apply(p);
    }

protected:
    void applyKind(Prop p) override {
        auto& box = this->box();
        switch (p) {
            case Prop::Other:
                if (line_) {
                    line_->setReadOnly(box.locked());
                    line_->setEchoMode(box.password() ? QLineEdit::Password : QLineEdit::Normal);
                } else {
                    plain_->setReadOnly(box.locked());
                    plain_->setVerticalScrollBarPolicy(box.scrollBars() ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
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

public:
    // A key the widget received; true when it was handled here.
    bool key(QKeyEvent* e) {
        if (!attached() || !form_.alive()) return true;
        auto& box = this->box();
        caretMoved();
        if (e->matches(QKeySequence::Paste)) {
            insertText(QApplication::clipboard()->text());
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
        if (e->key() == Qt::Key_Backspace)
            code = 8;
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            code = 13;
        else if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                 !e->text().isEmpty() && e->text().at(0).isPrint())
            code = static_cast<int>(e->text().toUcs4().value(0));
        if (code == 0) return false;
        fromUser([&] { form_.form()->typeKey(box, code); });
        return true;
    }

    // Committed text of an input method: one character is a typed key, more are one edit.
    void commit(const QString& text) {
        if (!attached() || !form_.alive()) return;
        caretMoved();
        const QList<uint> chars = text.toUcs4();
        if (chars.size() == 1 && chars[0] != '\r' && chars[0] != '\n')
            fromUser([&] { form_.form()->typeKey(box(), static_cast<int>(chars[0])); });
        else
            insertText(text);
    }

    // The caret moved inside the widget (arrows, mouse): the model follows.
    void caretMoved() {
        if (!attached() || busy()) return;
        Busy b(*this);
        syncCaret();
    }

private:
    forms::TextBox& box() const { return static_cast<forms::TextBox&>(*control_); }

    // The one-line and the multi-line editor: typed keys and committed text go to the model;
    // no context menu, no drops.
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
        auto& box = this->box();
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
            auto& box = this->box();
            QString t = line_ ? line_->text() : plain_->toPlainText();
            if (plain_) t.replace(QChar(u'\n'), QStringLiteral("\r\n"));
            box.setText(u8(t));
        });
    }

    // The model takes the text in one edit; the widget then shows the model's text once.
    void insertText(const QString& text) {
        fromUser([&] { form_.form()->insertText(box(), u8(text)); });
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
        auto& box = this->box();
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
        auto& box = this->box();
        bool multi = plain_ != nullptr;
        int a = modelToWidgetPos(box.text(), box.selStart(), multi);
        int b = modelToWidgetPos(box.text(), box.selStart() + box.selLength(), multi);
        QWidget* w = widget();
        QSignalBlocker block(w);
        if (line_) {
            int ca = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            int cb = line_->hasSelectedText() ? ca + static_cast<int>(line_->selectedText().size()) : ca;
            if (ca != a || cb != b) {
                if (a == b)
                    line_->setCursorPosition(a);
                else
                    line_->setSelection(a, b - a);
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

}  // namespace

std::unique_ptr<ControlView> makeTextBoxView(FormView& f, forms::Control& c) {
    return std::make_unique<TextBoxView>(f, static_cast<forms::TextBox&>(c));
}

}  // namespace qtview
