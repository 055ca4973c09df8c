#include "app/startup.h"

#include <fstream>

#include "app/program.h"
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

struct Edition {
    const char* title[2];
    const char* welcome[2];
};

const Edition& edition(int lotteryKind) {
    static const Edition d3{{"福彩3D三码组选 V", "福彩3D组选大底 V"},
                            {"欢迎使用福彩3D三码组选!请先更新开奖号数据,再查看历史成绩。",
                             "欢迎使用福彩3D组选大底!请先更新开奖号数据,再查看历史成绩。"}};
    static const Edition p3{{"体彩排列3三码组选 V", "体彩排列3组选大底 V"},
                            {"欢迎使用体彩排列3三码组选!请先更新开奖号数据,再查看历史成绩。",
                             "欢迎使用体彩排列3组选大底!请先更新开奖号数据,再查看历史成绩。"}};
    static const Edition ssl{{"时时乐三码组选 V", "时时乐组选大底 V"},
                             {"欢迎使用时时乐三码组选!请先更新开奖号数据,再查看历史成绩。",
                              "欢迎使用时时乐组选大底!请先更新开奖号数据,再查看历史成绩。"}};
    static const Edition ssc{{"时时彩三码组选 V", "时时彩组选大底 V"},
                             {"欢迎使用时时彩三码组选!请先更新开奖号数据,再查看历史成绩。",
                              "欢迎使用时时彩组选大底!请先更新开奖号数据,再查看历史成绩。"}};
    switch (lotteryKind) {
        case 1: return p3;
        case 2: return ssl;
        case 5: return ssc;
        default: return d3;
    }
}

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

bool emptyScratchFolder(const fs::path& dataRoot, const fs::path& scratch) {
    const fs::path root = dataRoot.lexically_normal();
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
    fs::create_directory(scratch, ec);
    return fs::is_directory(fs::symlink_status(scratch, ec));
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
    return edition(lotteryKind).title[titleChoice == "2" ? 1 : 0] + versionLabel + "  (开奖数据每日更新)";
}

std::string welcomeText(int lotteryKind, const std::string& titleChoice) {
    return edition(lotteryKind).welcome[titleChoice == "2" ? 1 : 0];
}

}  // namespace app
