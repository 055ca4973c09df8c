/*
 * Implements the Host over Qt. Message, input, file and colour boxes are built when asked for, and
 * each is first placed above the program's windows. Opening with the desktop, event processing and
 * the screen size in twips are also handled here. Each form gets one FormView, kept in views_ and
 * moved to orphans_ when its form goes. showModal runs a nested event loop until the form hides,
 * unloads or a quit is requested; quit keeps the first exit code and queues the application's
 * exit.
 */
#include "qt/qt_host.h"

#include <filesystem>

#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "platform/files.h"

namespace qtview {

using forms::Answer;
using forms::Buttons;

// An empty title falls back to the application's display name.
QtHost::QtHost(QString title)
    : title_(title.isEmpty() ? QGuiApplication::applicationDisplayName() : std::move(title)) {}

// QPointer turns null once its FormView is deleted, so only views still alive are deleted here;
// deleting null does nothing.
QtHost::~QtHost() {
    for (auto& [form, view] : views_) delete view.data();
    for (auto& view : orphans_) delete view.data();
}

// ---- message box and input box ------------------------------------------------------------------

namespace {

// One button of a message box: the Answer it returns, its label and the role Qt places it by.
struct ButtonSpec {
    Answer answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The buttons of each set, in the order they are added; a value no case lists gets a single OK
// button.
std::vector<ButtonSpec> buttonsOf(Buttons b) {
    constexpr auto Accept = QMessageBox::AcceptRole, Reject = QMessageBox::RejectRole;
    switch (b) {
        case Buttons::OK: return {{Answer::OK, "确定", Accept}};
        case Buttons::OKCancel: return {{Answer::OK, "确定", Accept}, {Answer::Cancel, "取消", Reject}};
        case Buttons::YesNo:
            return {{Answer::Yes, "是(&Y)", QMessageBox::YesRole}, {Answer::No, "否(&N)", QMessageBox::NoRole}};
        case Buttons::YesNoCancel:
            return {{Answer::Yes, "是(&Y)", QMessageBox::YesRole},
                    {Answer::No, "否(&N)", QMessageBox::NoRole},
                    {Answer::Cancel, "取消", Reject}};
        case Buttons::RetryCancel: return {{Answer::Retry, "重试(&R)", Accept}, {Answer::Cancel, "取消", Reject}};
        case Buttons::AbortRetryIgnore:
            return {{Answer::Abort, "中止(&A)", Reject},
                    {Answer::Retry, "重试(&R)", Accept},
                    {Answer::Ignore, "忽略(&I)", QMessageBox::ActionRole}};
    }
    return {{Answer::OK, "确定", Accept}};
}

// None, and any value no case lists, gives no icon.
QMessageBox::Icon iconOf(forms::Icon i) {
    switch (i) {
        case forms::Icon::Information: return QMessageBox::Information;
        case forms::Icon::Exclamation: return QMessageBox::Warning;
        case forms::Icon::Critical: return QMessageBox::Critical;
        case forms::Icon::Question: return QMessageBox::Question;
        case forms::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box as wide as the window system's title bar needs to show the title whole: the title
// in a bold 11-point font, with room for the bar's icon and buttons. The box itself allows the
// title only 50 pixels more than its own text, so a short message ("输出成功") cut its title.
void widenForTitle(QMessageBox& box) {
    // Room for the title bar's icon and buttons: a title 200 pixels wide asks for a box 340 pixels
    // wide.
    constexpr int kTitleBarExtras = 140;
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(11);
    const int want = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    // The spacer fills a new bottom row across every column, so it widens the box without moving
    // its content; a layout that is not a grid is left as it is.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

// The owner starts as the active window. If there is none, the first visible window is taken.
// Popups and the dialog itself are skipped, and a stay-on-top window replaces an owner that is not
// on top.
void placeAboveProgramWindows(QWidget& dialog) {
    QWidget* owner = QApplication::activeWindow();
    bool onTop = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &dialog || !w->isVisible() || !w->isWindow() || w->windowType() == Qt::Popup) continue;
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            onTop = true;
            if (!owner || !owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) owner = w;
        } else if (!owner) {
            owner = w;
        }
    }
    if (onTop) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // winId makes the native window, so that both windowHandle calls below return a window.
    dialog.winId();  // the native window, so that it can name the window it belongs to
    if (owner && owner != &dialog && owner->windowHandle() && dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
}

// Returns the Answer of the clicked button; a box closed without a click returns the escape
// answer.
Answer QtHost::message(const forms::MessageRequest& m) {
    QMessageBox box(iconOf(m.icon), m.title.empty() ? title_ : qs(m.title), qs(m.text));
    placeAboveProgramWindows(box);
    box.setTextFormat(Qt::PlainText);
    std::vector<ButtonSpec> specs = buttonsOf(m.buttons);
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    Answer escape = forms::escapeAnswer(m.buttons);
    for (const ButtonSpec& s : specs) {
        QPushButton* b = box.addButton(QString::fromUtf8(s.text), s.role);
        made.emplace_back(b, s.answer);
        if (s.answer == escape) box.setEscapeButton(b);
    }
    // An out-of-range default is clamped: 5 with two buttons gives 1, and -1 gives 0.
    int def = std::clamp(m.defaultButton, 0, static_cast<int>(made.size()) - 1);
    box.setDefaultButton(static_cast<QPushButton*>(made[static_cast<std::size_t>(def)].first));
    widenForTitle(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [b, a] : made)
        if (b == clicked) return a;
    return escape;
}

// Returns nullopt when the box is cancelled or closed, and otherwise the text as UTF-8, which may
// be empty.
std::optional<std::string> QtHost::inputBox(const std::string& prompt, const std::string& title,
                                            const std::string& initial) {
    QInputDialog dlg;
    placeAboveProgramWindows(dlg);
    dlg.setWindowTitle(title.empty() ? title_ : qs(title));
    dlg.setLabelText(qs(prompt));
    dlg.setTextValue(qs(initial));
    dlg.setOkButtonText(QStringLiteral("确定"));
    dlg.setCancelButtonText(QStringLiteral("取消"));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return u8(dlg.textValue());
}

// ---- file and colour dialogs ----------------------------------------------------------------------

QString nameFilter(const std::string& description, const std::string& patterns) {
    QString name = qs(description).trimmed();
    // A description that already ends in "(...)" keeps its words; the patterns come from the pair.
    static const QRegularExpression trailing(QStringLiteral("\\s*[(（][^()（）]*[)）]\\s*$"));
    name.remove(trailing);
    // Semicolons become spaces and runs of spaces collapse; an empty description and empty
    // patterns give "(*)".
    QString pats = qs(patterns).replace(';', ' ').simplified();
    if (pats.isEmpty()) pats = QStringLiteral("*");
    return name.isEmpty() ? QStringLiteral("(%1)").arg(pats) : QStringLiteral("%1 (%2)").arg(name, pats);
}

// Returns the chosen paths, or an empty vector when the dialog is cancelled.
std::vector<std::string> QtHost::fileDialog(const forms::FileDialogRequest& r) {
    // Without a folder of the caller's, the dialog opens where the person chose a file last in this
    // run, else in the home folder: never in the folder the program happened to be started from.
    QString folder = !r.initialDir.empty() ? qs(r.initialDir) : !lastFolder_.isEmpty() ? lastFolder_ : QDir::homePath();
    QFileDialog dlg(nullptr, r.title.empty() ? title_ : qs(r.title), folder);
    placeAboveProgramWindows(dlg);
    QStringList filters;
    for (const auto& [desc, pats] : r.filters) filters << nameFilter(desc, pats);
    if (!filters.isEmpty()) dlg.setNameFilters(filters);
    if (r.save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite);  // the callers decide about existing files
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!r.fileName.empty()) dlg.selectFile(qs(r.fileName));
    if (dlg.exec() != QDialog::Accepted) return {};
    std::vector<std::string> out;
    for (const QString& f : dlg.selectedFiles()) out.push_back(u8(f));
    // The folder of the first chosen file becomes the next start folder.
    if (!dlg.selectedFiles().isEmpty()) lastFolder_ = QFileInfo(dlg.selectedFiles().front()).absolutePath();
    return out;
}

// x and y are pixels of the primary screen; without a screen nothing moves.
void QtHost::placePointer(int x, int y) {
    // Some Wayland desktops ignore the request; the pointer then stays where the person left it.
    if (QScreen* s = QGuiApplication::primaryScreen()) QCursor::setPos(s, x, y);
}

// Returns nullopt when the dialog is cancelled or closed.
std::optional<forms::Colour> QtHost::chooseColour(forms::Colour initial) {
    QColorDialog dlg(toQColor(initial));
    placeAboveProgramWindows(dlg);
    dlg.setWindowTitle(title_);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return fromQColor(dlg.selectedColor());
}

// ---- desktop, event loop, screen ----------------------------------------------------------------------

bool QtHost::openWithDesktop(const std::string& target) {
    // Only web addresses and files that exist: nothing else reaches the desktop.
    if (platform::isWebAddress(target)) {
        QUrl url(qs(target), QUrl::StrictMode);
        // Strict parsing rejects malformed addresses, and any scheme other than http or https is
        // refused.
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
        return QDesktopServices::openUrl(url);
    }
    std::error_code ec;
    std::filesystem::path p(target);
    // An empty target, a folder, a missing file or a failed check (reported in ec) returns false.
    if (target.empty() || !std::filesystem::is_regular_file(p, ec)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(std::filesystem::absolute(p, ec).string())));
}

// Runs the pending events once, so windows repaint during long work; handlers may run inside this
// call.
void QtHost::yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

forms::ScreenInfo QtHost::screen() const {
    forms::ScreenInfo info;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return info;
    // A twip is 1/1440 inch: at 96 dpi that is 15 twips per pixel, so a screen 1920 pixels wide is
    // 28800 twips. Without a screen, the default ScreenInfo is returned.
    double dpi = s->logicalDotsPerInch() > 0 ? s->logicalDotsPerInch() : 96;
    double tpp = 1440.0 / dpi;
    info.twipsPerPixelX = info.twipsPerPixelY = tpp;
    info.widthTwips = s->geometry().width() * tpp;
    info.heightTwips = s->geometry().height() * tpp;
    return info;
}

// ---- windows -------------------------------------------------------------------------------------

FormView& QtHost::viewOf(forms::Form& f) {
    auto it = views_.find(&f);
    // An entry whose view was deleted holds a null QPointer and is replaced by a new view.
    if (it != views_.end() && it->second) return *it->second;
    auto* v = new FormView(f);
    views_[&f] = v;
    // The entry and any main-form mark are dropped at once. The view waits in orphans_ until
    // deleteLater deletes it, after which its QPointer reads null.
    connect(v, &FormView::formGone, this, [this, v, key = &f] {
        views_.erase(key);
        if (mainForm_ == key) mainForm_ = nullptr;
        orphans_.emplace_back(v);
        v->deleteLater();
    });
    connect(v, &FormView::hiddenByModel, this, [this, key = &f, v] {
        // Hiding the main form ends the program only when the form is no longer loaded as well.
        if (mainForm_ == key && v->form() && !v->form()->loaded()) quit(0);
    });
    return *v;
}

FormView* QtHost::existingView(const forms::Form& f) const {
    auto it = views_.find(&f);
    return it == views_.end() ? nullptr : it->second.data();
}

void QtHost::setMainForm(forms::Form& f) { mainForm_ = &f; }

void QtHost::showForm(forms::Form& f) {
    FormView& v = viewOf(f);
    // A window that is already shown keeps its modality.
    if (!v.isVisible()) v.setWindowModality(Qt::NonModal);
    v.show();
    v.raise();
    v.activateWindow();
}

void QtHost::hideForm(forms::Form& f) {
    if (FormView* v = existingView(f)) v->hide();
}

void QtHost::showModal(forms::Form& f) {
    QPointer<FormView> v = &viewOf(f);
    // viewOf comes first so the view exists; a form that is not visible returns at once.
    if (!f.visible()) return;
    bool gone = false;
    // Qt applies modality when a window is shown, so the window is hidden before the change and
    // shown after it.
    v->hide();
    v->setWindowModality(Qt::ApplicationModal);
    v->show();
    v->raise();
    v->activateWindow();
    QEventLoop loop;
    connect(v, &FormView::hiddenByModel, &loop, &QEventLoop::quit);
    connect(v, &FormView::formGone, &loop, [&] {
        gone = true;
        loop.quit();
    });
    connect(this, &QtHost::quitRequested, &loop, &QEventLoop::quit);
    // Returns when the form is hidden or unloaded (or the program ends).
    while (!gone && v && f.visible() && !quitting_) loop.exec();
    // A view that survives goes back to hidden and non-modal, ready for showForm.
    if (v && !gone) {
        v->hide();
        v->setWindowModality(Qt::NonModal);
    }
}

void QtHost::quit(int code) {
    // exitCode_ keeps the first call's code; quitRequested ends any modal loop of showModal.
    if (!quitting_) exitCode_ = code;
    quitting_ = true;
    emit quitRequested();
    // After the current handler: the main loop ends with the code (or exec returns it at once).
    QMetaObject::invokeMethod(
        qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

// ---- pictures -----------------------------------------------------------------------------------------

QImage QtHost::renderPicture(const forms::PictureBox& p, int widthPx, int heightPx) const {
    QScreen* s = QGuiApplication::primaryScreen();
    Scale scale(s ? s->logicalDotsPerInch() : 96);
    // Sizes of zero or less become 1 pixel.
    QImage img(std::max(1, widthPx), std::max(1, heightPx), QImage::Format_RGB32);
    // Points of the fonts are measured at the same resolution as the twips of the places.
    int dpm = static_cast<int>(std::lround(scale.dpi() / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(toQColor(p.backColor()));
    QPainter painter(&img);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const forms::PrintedText& t : p.printed()) {
        painter.setFont(makeFont(t.fontName, t.fontSize, t.bold));
        painter.setPen(toQColor(t.colour));
        QFontMetrics fm(painter.font(), &img);
        // The printed place is the top of the text and drawText takes the baseline, so the ascent
        // is added.
        painter.drawText(QPoint(scale.px(t.x), scale.px(t.y) + fm.ascent()), qs(t.text));
    }
    painter.end();
    return img;
}

bool QtHost::savePicture(const forms::PictureBox& p, int widthPx, int heightPx, const std::string& path) {
    // Returns false for a non-positive size, an empty path, a failed BMP encoding or a failed
    // write. The image is encoded whole in memory, then written in one atomic step.
    if (widthPx <= 0 || heightPx <= 0 || path.empty()) return false;
    QImage img = renderPicture(p, widthPx, heightPx);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "BMP")) return false;
    return platform::writeFileAtomic(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace qtview
