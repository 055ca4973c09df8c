// The Host of the running program: message boxes, the input box, file and colour dialogs, the
// desktop, the event loop and the windows of the forms, all through Qt.
#pragma once

#include <map>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "forms/form.h"
#include "forms/host.h"
#include "qt/form_view.h"

namespace qtview {

class QtHost : public QObject, public forms::Host {
    Q_OBJECT
public:
    // title: the caption of message boxes that bring none (the application's title by default).
    explicit QtHost(QString title = {});
    ~QtHost() override;

    using forms::Host::message;
    forms::Answer message(const forms::MessageRequest& m) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::vector<std::string> fileDialog(const forms::FileDialogRequest& r) override;
    void placePointer(int x, int y) override;
    std::optional<forms::Colour> chooseColour(forms::Colour initial) override;
    bool openWithDesktop(const std::string& target) override;
    void yield() override;
    forms::ScreenInfo screen() const override;
    void showModal(forms::Form& f) override;
    void showForm(forms::Form& f) override;
    void hideForm(forms::Form& f) override;
    bool savePicture(const forms::PictureBox& p, int widthPx, int heightPx, const std::string& path) override;
    void quit(int code) override;
    bool quitting() const override { return quitting_; }
    int exitCode() const { return exitCode_; }

    const QString& title() const { return title_; }
    // The window of a form, made when first needed; it lives until the form or the host goes.
    FormView& viewOf(forms::Form& f);
    FormView* existingView(const forms::Form& f) const;
    // Unloading this form ends the program.
    void setMainForm(forms::Form& f);
    // What was printed on a picture box, drawn on an image of the given pixel size.
    QImage renderPicture(const forms::PictureBox& p, int widthPx, int heightPx) const;

signals:
    void quitRequested();

private:
    QString title_;
    QString lastFolder_;  // where the person chose a file last in this run
    std::map<const forms::Form*, QPointer<FormView>> views_;
    std::vector<QPointer<FormView>> orphans_;  // views whose form is gone, deleted later
    const forms::Form* mainForm_ = nullptr;
    bool quitting_ = false;
    int exitCode_ = 0;
};

// Puts a dialog above the program's windows: it belongs to the active one (or to one that is
// shown) and stays on top while a window of the program does (the splash window), so that no
// window of the program hides it. It gets no parent widget: a disabled main window would disable
// the dialog with it.
void placeAboveProgramWindows(QWidget& dialog);

// The filter text a file dialog shows for one (description, patterns) pair:
// {"文本文件 (*.txt)", "*.txt;*.TXT"} gives "文本文件 (*.txt *.TXT)".
QString nameFilter(const std::string& description, const std::string& patterns);

}  // namespace qtview
