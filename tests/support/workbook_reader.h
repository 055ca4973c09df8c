// Reads back the parts of an .xlsx workbook that the grid export promises: the sheet names, and per
// sheet row the cells' texts, whether each is a text cell (a shared or an inline string), has the
// header fill or the text format.
// Unpacks the workbook with the unzip tool.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

inline std::string unzipMember(const std::filesystem::path& zip, const std::string& member) {
    // Runs unzip -p through popen and returns whatever it wrote to stdout; stderr is discarded, so
    // a missing member or a failed popen yields an empty string rather than an error.
    std::string cmd = "unzip -p '" + zip.string() + "' '" + member + "' 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

inline std::string unescapeXml(std::string s) {
    // &amp; is decoded last and each search resumes after the inserted text, so "&amp;lt;" becomes
    // "&lt;" and is not decoded a second time.
    for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }
    return s;
}

// A text as a reader shows it: the "_xHHHH_" escapes of characters XML cannot hold decoded.
inline std::string decodeEscapes(const std::string& s) {
    std::string out;
    // Only uppercase hex digits match, and each escape becomes a single byte: "a_x0009_b" gives
    // "a", a tab, then "b".
    static const std::regex escape("_x([0-9A-F]{4})_");
    std::size_t at = 0;
    for (std::sregex_iterator it(s.begin(), s.end(), escape), end; it != end; ++it) {
        out.append(s, at, static_cast<std::size_t>(it->position()) - at);
        out.push_back(static_cast<char>(std::stoi((*it)[1], nullptr, 16)));  // control characters only
        at = static_cast<std::size_t>(it->position() + it->length());
    }
    return out + s.substr(at);
}

inline std::vector<std::string> allMatches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> out;
    std::regex re(pattern);
    // Collects capture group 1 of each match, so every pattern passed in must hold one group.
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

inline std::string attribute(const std::string& element, const std::string& name) {
    std::smatch m;
    // The leading space makes the name start an attribute, so a longer attribute name ending in it
    // does not match; an absent attribute gives an empty string.
    std::regex re(" " + name + "=\"([^\"]*)\"");
    return std::regex_search(element, m, re) ? m[1].str() : "";
}

struct Workbook {
    std::vector<std::string> sheetNames;
    struct Cell {
        std::string text;
        bool isText = false;
        bool filled = false;
        bool textFormat = false;
    };
    std::map<int, std::vector<Cell>> rows;  // by sheet row number

    explicit Workbook(const std::filesystem::path& file) {
        sheetNames = allMatches(unzipMember(file, "xl/workbook.xml"), "<sheet name=\"([^\"]*)\"");
        auto strings = allMatches(unzipMember(file, "xl/sharedStrings.xml"), "<si><t[^>]*>([^<]*)</t></si>");
        std::string styles = unzipMember(file, "xl/styles.xml");
        // The text from "<tag" up to its closing tag, or empty when the section is absent; fillId
        // and the s attribute index into the lists built from these sections.
        auto section = [&](const std::string& tag) {
            auto from = styles.find("<" + tag), to = styles.find("</" + tag + ">");
            return from == std::string::npos ? std::string() : styles.substr(from, to - from);
        };
        auto fills = allMatches(section("fills"), "(<fill>.*?</fill>)");
        auto xfs = allMatches(section("cellXfs"), "(<xf [^>]*>)");

        // Only the first sheet's cells are read, though sheetNames lists every sheet.
        std::string sheet = unzipMember(file, "xl/worksheets/sheet1.xml");
        std::regex rowRe("<row r=\"(\\d+)\"[^>]*>([\\s\\S]*?)</row>");
        // Groups: 2 is the style index, 4 the cell type, 6 the value and 7 an inline string; the s
        // attribute must come before t.
        std::regex cellRe(
            "<c r=\"[A-Z]+\\d+\"( s=\"(\\d+)\")?( t=\"(\\w+)\")?"
            "(/>|><v>([^<]*)</v></c>|><is><t[^>]*>([^<]*)</t></is></c>)");
        for (std::sregex_iterator r(sheet.begin(), sheet.end(), rowRe), end; r != end; ++r) {
            auto& cells = rows[std::stoi((*r)[1])];
            std::string body = (*r)[2];
            // Cells are appended in document order and their column letters are ignored, so an
            // index in texts is the cell's position within its row.
            for (std::sregex_iterator c(body.begin(), body.end(), cellRe); c != end; ++c) {
                Cell cell;
                // A numeric cell keeps an empty text, because group 6 is read only as a
                // shared-string index.
                cell.isText = (*c)[4] == "s" || (*c)[4] == "inlineStr";
                if ((*c)[4] == "s") cell.text = decodeEscapes(unescapeXml(strings.at(std::stoul((*c)[6]))));
                if ((*c)[4] == "inlineStr") cell.text = decodeEscapes(unescapeXml((*c)[7]));
                // A cell without a style index has neither the fill nor the text format.
                std::string xf = (*c)[2].matched ? xfs.at(std::stoul((*c)[2])) : "";
                std::string fillId = attribute(xf, "fillId");
                cell.filled =
                    !fillId.empty() && fills.at(std::stoul(fillId)).find("rgb=\"FFFFFF99\"") != std::string::npos;
                // Built-in number format 49 is the "@" text format of SpreadsheetML.
                cell.textFormat = attribute(xf, "numFmtId") == "49";
                cells.push_back(cell);
            }
        }
    }

    std::vector<std::string> texts(int row) const {
        std::vector<std::string> out;
        // rows.at throws for a row number the sheet does not hold.
        for (const auto& c : rows.at(row)) out.push_back(c.text);
        return out;
    }
};

}  // namespace testing_support
