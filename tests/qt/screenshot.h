// Screenshots for people to look at: tests of the Qt view save what a window shows under
// $FERNO_SCREENSHOTS, or the build folder's screenshots/ when that is not set.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace qttest {

inline std::filesystem::path screenshotDir() {
    const char* env = std::getenv("FERNO_SCREENSHOTS");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::path(FERNO_BINARY_DIR "/screenshots");
    std::filesystem::create_directories(dir);
    return dir;
}

// Paints the widget as it stands (after the pending events) and writes <dir>/<name>.png.
// Returns the file's path, or an empty path when it could not be written.
inline std::filesystem::path saveScreenshot(QWidget& w, const std::string& name) {
    QCoreApplication::processEvents();
    std::filesystem::path file = screenshotDir() / (name + ".png");
    QPixmap shot = w.grab();
    if (!shot.save(QString::fromStdString(file.string()), "PNG")) return {};
    return file;
}

}  // namespace qttest
