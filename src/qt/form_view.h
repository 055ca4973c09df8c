// The window of any form: a top-level widget with a menu bar and a client area holding one view
// per control, placed at the controls' twip geometry scaled to the screen. It observes the form
// and turns the person's clicks, keys and window actions into the form's events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <QPixmap>
#include <QWidget>

#include "forms/form.h"
#include "qt/control_view.h"
#include "qt/convert.h"

class QMenuBar;

namespace qtview {

class FormView : public QWidget, public forms::FormObserver {
    Q_OBJECT
public:
    // Builds the window and a view for every control; the view observes the form from now on.
    explicit FormView(forms::Form& form, double dpi = 0);
    ~FormView() override;

    // Null once the form has been destroyed.
    forms::Form* form() const { return form_; }
    bool alive() const { return form_ != nullptr; }
    const Scale& scale() const { return scale_; }
    QWidget* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }

    ControlView* viewOf(const forms::Control& c) const;
    QWidget* widgetOf(const forms::Control& c) const;
    QWidget* widgetOf(const std::string& name, int index = -1) const;
    // The widget that holds the children of a control (the client area for the form itself).
    QWidget* containerFor(const forms::Control* parent) const;
    // Shows the menu bar only while it has a visible menu.
    void updateMenuBar();

    // forms::FormObserver
    void controlChanged(forms::Control& c, forms::Prop p) override;
    void controlAdded(forms::Control& c) override;
    void formChanged(forms::Prop p) override;
    void formDestroyed() override;

    // Pictures are named by an id in the model; the program says how an id becomes a pixmap
    // (the arrow of the left bar is drawn here when the loader gives none).
    using PictureLoader = std::function<QPixmap(const std::string&)>;
    static void setPictureLoader(PictureLoader loader);
    static QPixmap picture(const std::string& id);

signals:
    // The model hid or unloaded the form.
    void hiddenByModel();
    // The form was destroyed; the view shows nothing any more.
    void formGone();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void addView(forms::Control& c);
    void applyWindowGeometry();
    void applyWindowFlags();
    void applyTimers();
    // The person moved the focus: the form's focus follows (raising LostFocus and GotFocus).
    void focusMoved(QWidget* now);
    // Tells the form how much of its outer size is frame, title and menu bar.
    void reportNonClient();
    void frameArrived();
    // The window's place, as the window system left it, becomes the form's.
    void takePlace();
    QSize frameMargins() const;

    forms::Form* form_;
    Scale scale_;
    QWidget* client_;
    QMenuBar* menuBar_;
    std::unordered_map<const forms::Control*, std::unique_ptr<ControlView>> views_;
    int applying_ = 0;
    bool placePending_ = false;
    QSize margins_;  // frame margins the window had when its size was last set
};

}  // namespace qtview
