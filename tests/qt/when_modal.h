// Answering a dialog from a test: dialogs run their own event loop, so the answer is queued
// before the call that shows the dialog.
#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace qttest {

// Runs f on the modal window as soon as one is up.
inline void whenModal(std::function<void(QWidget*)> f, int triesLeft = 500) {
    QTimer::singleShot(triesLeft == 500 ? 0 : 5, [f = std::move(f), triesLeft]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible())
            f(w);
        else if (triesLeft > 0)
            whenModal(std::move(f), triesLeft - 1);
    });
}

}  // namespace qttest
