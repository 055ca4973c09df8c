#include "app/startup.h"

#include <sys/stat.h>

#include <fstream>

#include "app/colour_ranges.h"
#include "app/layout.h"
#include "app/menus.h"
#include "app/navigation.h"
#include "app/presets.h"
#include "app/program.h"
#include "data/history_file.h"
#include "data/later_steps.h"
#include "data/settings.h"
#include "numbers/file_dialogs.h"
#include "numbers/text_cipher.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace app {

namespace {

// The first line of a GBK text file beside the program, without its line end; empty when the
// file is missing.
std::string firstLine(const fs::path& file) {
    const std::string text = platform::fromGbk(platform::readFileOrEmpty(file));
    return text.substr(0, text.find_first_of("\r\n"));
}

// The game's name in the window title and the welcome text.
std::string gameName(int lotteryKind) {
    switch (lotteryKind) {
        case 1: return "体彩排列3";
        case 2: return "时时乐";
        case 5: return "时时彩";
        default: return "福彩3D";
    }
}

// Each game comes in two editions; TitleChoice "2" selects the second.
std::string editionName(const std::string& titleChoice) { return titleChoice == "2" ? "组选大底" : "三码组选"; }

}  // namespace

int readLotteryKind(const fs::path& programFolder) {
    const std::string kind = platform::Trim(firstLine(programFolder / "softtype6.txt"));
    if (kind == "1") return 1;
    if (kind == "2") return 2;
    if (kind == "5") return 5;
    return 0;
}

std::string readDataFolderName(const fs::path& programFolder) {
    const std::string name = firstLine(programFolder / "dataNAME.txt");
    return platform::isPlainName(name) ? name : std::string();
}

bool emptyScratchFolder(const fs::path& base, const fs::path& scratch) {
    const fs::path root = base.lexically_normal();
    const fs::path rel = scratch.lexically_normal().lexically_relative(root);
    if (rel.empty() || rel == "." || *rel.begin() == "..") return false;

    std::error_code ec;
    fs::path at = root;
    bool present = true;
    for (auto it = rel.begin(); it != rel.end() && present; ++it) {
        if (it->empty()) continue;
        at /= *it;
        const bool last = std::next(it) == rel.end();
        const fs::file_status st = fs::symlink_status(at, ec);
        if (!fs::exists(st)) {
            present = false;  // nothing there to delete
        } else if (!last && (fs::is_symlink(st) || !fs::is_directory(st))) {
            return false;  // the way leads through a link or a file: leave it alone
        }
    }
    if (present) {
        // remove_all deletes a link itself, never what it points to.
        fs::remove_all(scratch, ec);
        if (ec) return false;
    }
    // The scratch folder holds the person's numbers and reports: readable by its owner only.
    ::mkdir(scratch.c_str(), 0700);
    return fs::is_directory(fs::symlink_status(scratch, ec));
}

bool isRealFolderInside(const fs::path& base, const fs::path& folder) {
    const fs::path rel = folder.lexically_normal().lexically_relative(base.lexically_normal());
    if (rel.empty() || rel == "." || *rel.begin() == "..") return false;
    std::error_code ec;
    fs::path at = base.lexically_normal();
    for (const auto& part : rel) {
        if (part.empty()) continue;
        at /= part;
        const fs::file_status st = fs::symlink_status(at, ec);
        if (fs::is_symlink(st) || !fs::is_directory(st)) return false;
    }
    return true;
}

bool tempFolderCheck(const fs::path& scratch, const std::string& group6Text) {
    const fs::path file = scratch / "TEST.TXT";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << platform::toGbk(group6Text) << "\r\n";
    }
    const long long length = platform::fileLength(file);
    std::error_code ec;
    fs::remove(file, ec);
    return length >= 20;
}

std::string nextStartCount(const std::string& entry) { return platform::NumberText(platform::Val(entry) + 1); }

bool needsResolutionHint(const forms::ScreenInfo& screen) {
    const long long tx = static_cast<long long>(screen.twipsPerPixelX);
    const long long ty = static_cast<long long>(screen.twipsPerPixelY);
    if (tx <= 0 || ty <= 0) return false;
    const long long w = static_cast<long long>(screen.widthTwips) / tx;
    const long long h = static_cast<long long>(screen.heightTwips) / ty;
    return w < 1024 || h < 768;
}

double mainWindowLeft(double screenWidth, double windowWidth) {
    const double left = screenWidth / 2 - windowWidth / 2;
    return left == 0 ? screenWidth / 6 : left;
}

std::string windowTitle(int lotteryKind, const std::string& titleChoice, const std::string& versionLabel) {
    return gameName(lotteryKind) + editionName(titleChoice) + " V" + versionLabel + "  (开奖数据每日更新)";
}

std::string welcomeText(int lotteryKind, const std::string& titleChoice) {
    return "欢迎使用" + gameName(lotteryKind) + editionName(titleChoice) + "!请先更新开奖号数据,再查看历史成绩。";
}

}  // namespace app

namespace app {

namespace {

using std::chrono::milliseconds;

constexpr const char* kRestoredMessage = "恢复完成,请重新运行程序";
constexpr const char* kRestoreImpossibleMessage = "备份文件缺失或已损坏,无法自动恢复";
constexpr const char* kResolutionHint =
    "你好,为了更好地看见软件的所有功能,请把分辨率设置为 1024 X 768 ,谢谢 ,设置方法: 右击--桌面--属性--设置--屏幕分辨率";
constexpr const char* kForumPath = "BBs/dispbbs.asp?boardid=15&Id=3060";
constexpr const char* kAlreadyRunningMessage = "程序已经在运行,请勿重复打开";
constexpr const char* kTempFolderMessage = "临时目录读取出错 请先重启电脑后再删除 QZQTEMP 这个目录,然后再打开本软件 ";
constexpr const char* kUpdateQuestion = "请问是否现在更新开奖号,建议点  [是] ";
constexpr const char* kHistoryPageHint = "请点击第2项:<<历史成绩查看>> 就可以使用软件了";

// The folders below the data root are their owner's alone, as the data root is.
void makeFolder(const fs::path& p) { platform::makeOwnFolder(p); }

// The three files that the backup folder keeps, by their names in the data folder.
std::vector<std::string> backedUpNames(const data::Session& s) {
    return {s.settings[data::kHistoryFileName], s.settings[data::kVerificationFileName],
            data::SettingsFileName(s.lotteryKind)};
}

// Installs a data file from the program folder when the data folder lacks it.
void installWhenMissing(const data::Session& s, const std::string& name) {
    if (!platform::isPlainName(name)) return;
    std::error_code ec;
    const fs::path target = s.dataFolder / name;
    if (fs::exists(fs::symlink_status(target, ec))) return;
    numbers::CopyFileOver(s.programFolder / name, target);
}

// Puts the three backups back after a failed history check. They are used only when all three
// are there and the backed-up history passes the check value of the backed-up settings; the
// three files are replaced together.
bool restoreBackups(data::Session& s) {
    const std::vector<std::string> names = backedUpNames(s);
    for (const auto& name : names)
        if (!platform::isPlainName(name) || !platform::fileExists(s.backupFolder / name)) return false;

    auto settingsBytes = platform::readFile(s.backupFolder / names[2]);
    if (!settingsBytes) return false;
    data::SettingsTable backedUp;
    data::ParseSettings(backedUp, *settingsBytes);
    const std::string check = data::FileCheckValue(s.backupFolder / names[0], data::CheckSalt(s.lotteryKind));
    if (backedUp[data::kHistoryCheckValue] != check) return false;

    std::vector<platform::NamedBytes> files;
    for (const auto& name : names) {
        auto bytes = platform::readFile(s.backupFolder / name);
        if (!bytes) return false;
        files.push_back({name, std::move(*bytes)});
    }
    return platform::writeFilesTogether(s.dataFolder, files);
}

// The history failed its check: the damaged-data question. Either answer ends the program.
void damagedHistory(Program& prog) {
    data::Session& s = prog.session;
    const forms::Answer a =
        prog.host.message(s.settings[data::kDamagedDataMessage], forms::Buttons::OKCancel, forms::Icon::Information);
    if (a != forms::Answer::OK) {
        prog.host.quit(0);
        return;
    }
    if (restoreBackups(s)) {
        prog.host.message(kRestoredMessage, forms::Buttons::OK, forms::Icon::Information);
        prog.host.quit(0);
    } else {
        prog.host.message(kRestoreImpossibleMessage, forms::Buttons::OK, forms::Icon::Critical);
        prog.host.quit(1);
    }
}

void hideDrawEntry(forms::Form& f) {
    for (const char* name : {"Frame1", "Frame2", "Frame3"})
        if (f.has(name)) f.control(name).setVisible(false);
    for (int i = 0; i <= 2; ++i)
        if (f.has("MEUPDATAText", i)) f.control("MEUPDATAText", i).setVisible(false);
}

void widenHistoryColumns(forms::Grid& msf, int lotteryKind) {
    auto add = [&](int c, double d) { msf.setColWidth(c, msf.colWidth(c) + d); };
    if (lotteryKind == 2) {
        add(0, 450);
        add(1, 100);
        add(3, -100);
        add(2, -100);
    } else if (lotteryKind == 5) {
        add(1, 300);
        add(3, -100);
        add(2, -100);
    }
}

// What the steps of start-up share.
struct StartUp {
    Program& prog;
    forms::Host& host;
    data::Session& s;
    forms::Form& f;
    forms::ScreenInfo screen;  // read when the window is sized
};

// The splash window is up before the long work starts. The data root must exist: without it
// nothing can be kept, and the program ends.
bool showSplashAndMakeDataRoot(StartUp& c) {
    c.host.yield();
    showSplash(c.prog);
    waitFor(
        c.host, [&] { return c.prog.splash.ticked || !c.prog.fpicture56.loaded(); }, milliseconds(2000));

    data::Session& s = c.s;
    s.dataRoot = platform::dataHome() / "FernoData";
    // The data root is its owner's alone: no other user reaches the data folders below it.
    platform::makeOwnFolder(s.dataRoot);
    platform::keepFolderToOwner(s.dataRoot);
    if (!platform::dirExists(s.dataRoot)) {
        c.host.message("无法创建数据文件夹 " + s.dataRoot.string(), forms::Buttons::OK, forms::Icon::Critical);
        c.host.quit(1);
        return false;
    }
    s.dataFolder = s.dataRoot;
    s.downloadBusy = false;
    return true;
}

// The window's size from the screen; the game and the data folder from the files beside the
// program.
void sizeWindowAndChooseGame(StartUp& c) {
    data::Session& s = c.s;
    forms::Form& f = c.f;
    c.screen = c.host.screen();
    setWindowHeight(f, 10350);
    setWindowWidth(f, 12050);
    setWindowHeight(f, c.screen.heightTwips - 500);
    setWindowWidth(f, c.screen.widthTwips - 300);
    if (f.has("ALLFrame1")) f.control("ALLFrame1").move(0, 0, f.width(), f.height());
    s.lotteryKind = readLotteryKind(s.programFolder);
    s.versionText = "9.0";
    const std::string folderName = readDataFolderName(s.programFolder);
    makeFolder(s.dataFolder / "Ferno");
    s.dataFolder /= "Ferno";
    if (!folderName.empty()) {
        makeFolder(s.dataFolder / folderName);
        s.dataFolder /= folderName;
    }
    // A data folder moved to another disk and reached through a link is the person's choice: the
    // folder is resolved once, and only the folders below it must be real ones.
    std::error_code ec;
    if (fs::path real = fs::canonical(s.dataFolder, ec); !ec) s.dataFolder = real;
    // The folder that is locked is its owner's alone also where a link leads to it: any user who
    // could open it could hold its lock. A folder of another user is shared on purpose.
    platform::keepFolderToOwner(s.dataFolder);
    makeFolder(s.dataFolder / "QZQTEMP");
    s.tempFolder = s.dataFolder / "QZQTEMP";
    s.scratchFolder = s.tempFolder / "TEMP";
    s.baseSetReady = true;
}

// One copy of the program per data folder: a second one would remove the first one's staged files
// as leftovers and write over its saves. The lock comes before anything of the folder is read,
// cleaned or backed up, and is held until the program ends; a folder that can take no lock file
// (read-only) is left to the steps below.
bool onlyCopyOnTheDataFolder(StartUp& c) {
    if (c.prog.dataFolderLock.take(c.s.dataFolder) != platform::FolderLock::Result::HeldByOther) return true;
    c.host.message(kAlreadyRunningMessage, forms::Buttons::OK, forms::Icon::Critical);
    c.host.quit(1);
    return false;
}

// A save that the last run could not finish is completed or undone first, so that the files
// read here belong together; then the missing data files come from the program folder.
void installDataFilesAndLoadSettings(StartUp& c) {
    data::Session& s = c.s;
    platform::finishInterruptedWrites(s.dataFolder);
    installWhenMissing(s, data::SettingsFileName(s.lotteryKind));
    if (s.hooks.disableProxy) s.hooks.disableProxy();
    data::LoadSettings(s);
    const std::string& backupName = s.settings[data::kBackupFolderName];
    s.backupFolder = platform::isPlainName(backupName) ? s.dataFolder / backupName : s.dataFolder;
    makeFolder(s.backupFolder);
    platform::finishInterruptedWrites(s.backupFolder);
    installWhenMissing(s, s.settings[data::kHistoryFileName]);
    installWhenMissing(s, s.settings[data::kVerificationFileName]);
    installWhenMissing(s, "NEW.TXT");
    installWhenMissing(s, "allsoft.htm");
}

// The window's title and welcome text by game and edition, its place on the screen, an empty
// scratch folder, and the presets of the pages.
void titleAndPlaceWindow(StartUp& c) {
    data::Session& s = c.s;
    forms::Form& f = c.f;
    s.versionLabel = numbers::MarkerFileVersion(s.programFolder, data::MarkerKey(s.settings));
    if (s.versionLabel.empty() || s.versionLabel == "NO") s.versionLabel = "9.3";
    const std::string& choice = s.settings[data::kTitleChoice];
    f.setCaption(windowTitle(s.lotteryKind, choice, s.versionLabel));
    if (f.has("MEUPDATAText", 5)) f.control("MEUPDATAText", 5).setText(welcomeText(s.lotteryKind, choice));
    f.move(mainWindowLeft(c.screen.widthTwips, f.width()), 0, f.width(), f.height());
    emptyScratchFolder(s.dataFolder, s.scratchFolder);
    ApplyMainWindowPresets(c.prog);
    ApplyPageLayout(c.prog);
}

// The history against the check value of the settings. A history that fails it ends the program
// (with the backups put back when the person agrees); one that passes refreshes the backups.
bool historyPassesItsCheck(StartUp& c) {
    data::Session& s = c.s;
    s.lastCheckValue = data::HistoryCheckValue(s);
    if (s.lastCheckValue != s.settings[data::kHistoryCheckValue]) {
        damagedHistory(c.prog);
        return false;
    }
    std::error_code ec;
    if (!fs::equivalent(s.dataFolder, s.backupFolder, ec))
        for (const auto& name : backedUpNames(s))
            if (platform::isPlainName(name)) numbers::CopyFileOver(s.dataFolder / name, s.backupFolder / name);
    return true;
}

// One more start in the settings; the first start of an installation brings the resolution
// hint on a small screen and the forum page.
void countTheStart(StartUp& c) {
    data::Session& s = c.s;
    s.startupDone = true;
    s.historyReloadPending = true;
    s.settings[data::kStartCount] = nextStartCount(s.settings[data::kStartCount]);
    data::SaveSettings(s, c.host);
    if (platform::Val(s.settings[data::kStartCount]) < 2) {
        if (needsResolutionHint(c.screen))
            c.host.message(kResolutionHint, forms::Buttons::OK, forms::Icon::Information);
        openWebPage(c.prog, s.settings[data::kServerBaseUrl3] + kForumPath);
    }
}

// The update page with only the first two steps of the left bar open; NEW.TXT exists from here on.
void showUpdatePageWithLaterStepsLocked(StartUp& c) {
    forms::Form& f = c.f;
    ShowPage(c.prog, 0);
    data::SetLaterStepsEnabled(f, false);
    f.show();
    f.raiseForm(forms::Event::Resize);
    hideDrawEntry(f);
    c.host.yield();
    hideDrawEntry(f);
    const fs::path newTxt = c.s.dataFolder / "NEW.TXT";
    if (!platform::fileExists(newTxt)) platform::writeFileAtomic(newTxt, std::string());
}

// The scratch folder takes and gives back a test file; a folder that does not ends the program.
// The test file is written and deleted only in a real folder inside the data folder.
bool temporaryFolderUsable(StartUp& c) {
    data::Session& s = c.s;
    if (!isRealFolderInside(s.dataFolder, s.scratchFolder) ||
        !tempFolderCheck(s.scratchFolder, c.f.control("Text16", 0).text())) {
        c.host.message(kTempFolderMessage, forms::Buttons::OK, forms::Icon::Critical);
        c.host.quit(1);
        return false;
    }
    return true;
}

// The history grid's columns by game, the pictures of the list buttons, the draw entry's tab,
// the pair table label and the colour ranges.
void applyFinalPresets(StartUp& c) {
    forms::Form& f = c.f;
    widenHistoryColumns(f.get<forms::Grid>("msf"), c.s.lotteryKind);
    f.show();
    c.host.yield();
    const std::string picture = f.control("Command22", 0).picture();
    for (int i = 38; i <= 42; ++i) f.control("Command23", i).setPicture(picture);
    f.get<forms::TabStrip>("XTab4", 0).setActiveTab(4);
    f.control("Label14").setCaption("当前合差表: 绝对值表");
    fillColourRangeTableAtStart(c.prog);
}

// The update offer, then the page of further software in the hidden web view.
void offerUpdateAndLoadSoftwarePage(StartUp& c) {
    data::Session& s = c.s;
    if (c.host.message(kUpdateQuestion, forms::Buttons::YesNo, forms::Icon::Information) == forms::Answer::Yes) {
        if (s.hooks.updateDrawHistory) s.hooks.updateDrawHistory(1);
    } else {
        c.host.message(kHistoryPageHint, forms::Buttons::OK, forms::Icon::Exclamation);
    }
    if (c.host.quitting()) return;
    auto& web = c.f.get<forms::WebView>("webr1");
    const auto& page = c.f.control("jcFrames20");
    web.move(page.left(), page.top(), page.width(), page.height());
    loadWebAddress(c.prog, web, s.settings[data::kServerBaseUrl1] + "allsoft.htm");
}

}  // namespace

void startUp(Program& prog) {
    StartUp c{prog, prog.host, prog.session, prog.form1, {}};
    // The program's order: the game and its folders first, the lock of the data folder (another
    // copy on it ends this one), then the data files and settings they hold, the window, the
    // history check (which ends the program when it fails), the start count, the first page, the
    // temporary folder (which may end it too) and the update offer.
    if (!showSplashAndMakeDataRoot(c)) return;
    sizeWindowAndChooseGame(c);
    if (!onlyCopyOnTheDataFolder(c)) return;
    installDataFilesAndLoadSettings(c);
    titleAndPlaceWindow(c);
    if (!historyPassesItsCheck(c)) return;
    countTheStart(c);
    showUpdatePageWithLaterStepsLocked(c);
    if (!temporaryFolderUsable(c)) return;
    applyFinalPresets(c);
    offerUpdateAndLoadSoftwarePage(c);
}

bool confirmShutdown(Program& prog) {
    const forms::Answer a =
        prog.host.message("请问是否退出本软件!", forms::Buttons::OKCancel, forms::Icon::Information, 1);
    if (a != forms::Answer::OK) return false;
    // Every other window of the program that is open closes through its own Unload; the main
    // window itself is unloaded by the caller when this returns true.
    for (forms::Form* f : {&prog.boxf, &prog.cufa, &prog.fpicture56, &prog.setDisplayOption})
        if (f->loaded()) f->unload();
    prog.host.quit(0);
    return true;
}

void bindStartupHandlers(Program& prog) {
    forms::Form& f = prog.form1;
    buildSplash(prog);
    bindNavigation(prog);
    bindResizeHandlers(f, prog.resize);
    f.onForm(forms::Event::Load, [&prog](forms::EventArgs&) { startUp(prog); });
    f.onForm(forms::Event::QueryUnload, [&prog](forms::EventArgs& e) { e.cancel = !confirmShutdown(prog); });
}

void run(Program& prog) {
    bindStartupHandlers(prog);
    prog.form1.load();
}

}  // namespace app
