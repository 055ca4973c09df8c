/*
 * Builds zip archives by hand so their parts, sizes and CRC-32 values can be set or damaged byte
 * by byte, then checks that workbookFault passes whole workbooks and names what is wrong in broken
 * ones. zipOf writes each part's local header and data, keeps a central-directory entry holding
 * that header's offset, and ends with the end record. goodParts gives a three-row sheet, and
 * kGoodSheet holds the row and cell counts workbookFault must find in it. Each failing case either
 * changes the parts before zipOf runs or changes the finished archive's bytes after it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <functional>

#include "platform/files.h"
#include "platform/workbook.h"
#include "platform/zip_check.h"
#include "temp_folder.h"

using namespace platform;

namespace {

// bytes is the part's unpacked content, and deflated chooses deflate over storing the bytes as
// they are.
struct Part {
    std::string name;
    std::string bytes;
    bool deflated = true;
    std::size_t packedCut = 0;  // bytes dropped from the end of the packed data, the sizes told to match
};

// Appends the lowest bytes of v, least significant first, since zip fields are little-endian; v =
// 20 with 2 bytes gives 0x14 0x00.
void putLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}

// Negative window bits give raw deflate with no zlib header or trailer, which is the form zip
// holds. deflateBound sizes the output so one Z_FINISH call packs the whole input, and the string
// is then cut to total_out.
std::string deflateRaw(const std::string& in) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A zip archive of the parts, its sizes and CRC-32 values those of the parts.
std::string zipOf(const std::vector<Part>& parts) {
    std::string local, central;
    for (const Part& p : parts) {
        // Because the cut comes before the fields are built, the compressed size agrees with the
        // shortened data, and only inflating the data can show the cut.
        std::string packed = p.deflated ? deflateRaw(p.bytes) : p.bytes;
        packed.resize(packed.size() - p.packedCut);
        // From "version needed" to the extra field's length, the same in both headers.
        std::string fields;
        // Version needed 20 and flags 0, then the method: 8 (Z_DEFLATED) for deflate, 0 for
        // stored.
        putLe(fields, 20, 2);
        putLe(fields, 0, 2);
        putLe(fields, p.deflated ? Z_DEFLATED : 0, 2);
        putLe(fields, 0, 4);  // time and date
        // The CRC and the uncompressed size are of the unpacked bytes, while the compressed size
        // is of the packed ones.
        putLe(fields,
              static_cast<std::uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(p.bytes.data()), static_cast<uInt>(p.bytes.size()))),
              4);
        putLe(fields, static_cast<std::uint32_t>(packed.size()), 4);
        putLe(fields, static_cast<std::uint32_t>(p.bytes.size()), 4);
        putLe(fields, static_cast<std::uint32_t>(p.name.size()), 2);
        putLe(fields, 0, 2);

        // Central entry: signature, version made by, the fields shared with the local header, four
        // zeroed fields, the local header's offset and the name.
        putLe(central, 0x02014b50, 4);
        putLe(central, 20, 2);
        central += fields;
        central.append(2 + 2 + 2 + 4, '\0');  // comment length, disk, attributes
        // local does not yet hold this part's header, so its size is the offset where that header
        // will start.
        putLe(central, static_cast<std::uint32_t>(local.size()), 4);
        central += p.name;

        putLe(local, 0x04034b50, 4);
        local += fields + p.name + packed;
    }
    // End record: two zero disk numbers, the entry count on this disk and in all, then the
    // directory's size and its offset. That offset is where the local headers end, and a zero
    // comment length closes the 22-byte record.
    std::string end;
    putLe(end, 0x06054b50, 4);
    putLe(end, 0, 4);
    putLe(end, static_cast<std::uint32_t>(parts.size()), 2);
    putLe(end, static_cast<std::uint32_t>(parts.size()), 2);
    putLe(end, static_cast<std::uint32_t>(central.size()), 4);
    putLe(end, static_cast<std::uint32_t>(local.size()), 4);
    putLe(end, 0, 2);
    return local + central + end;
}

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Each number is the cell count of one row. The cells alternate between an inline-string cell and
// an empty styled one, and their r attributes repeat A1 and B1 in every row.
std::string sheetOf(const std::vector<int>& cellsOfRows) {
    std::string sheet = kDeclaration + "<worksheet xmlns=\"x\"><sheetData>";
    for (std::size_t r = 0; r < cellsOfRows.size(); ++r) {
        sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (int c = 0; c < cellsOfRows[r]; ++c)
            sheet += c % 2 ? "<c r=\"B1\" s=\"1\"/>" : "<c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t>0</t></is></c>";
        sheet += "</row>";
    }
    return sheet + "</sheetData><pageMargins left=\"0.7\"/></worksheet>";
}

// A small workbook of three rows of two cells; _rels/.rels is stored, the others deflated.
std::vector<Part> goodParts() {
    return {
        {"[Content_Types].xml", kDeclaration + "<Types xmlns=\"t\"><Default Extension=\"xml\"/></Types>"},
        {"_rels/.rels", kDeclaration + "<Relationships xmlns=\"r\"><Relationship Id=\"rId1\"/></Relationships>", false},
        {"xl/worksheets/sheet1.xml", sheetOf({2, 2, 2})}};
}

// The sheet part with 3 rows and 6 cells, the counts of sheetOf({2, 2, 2}).
const ExpectedSheet kGoodSheet{"xl/worksheets/sheet1.xml", 3, 6};

// Throws when no part has the name, which stops a case written against a part that is not there.
Part& partNamed(std::vector<Part>& parts, const std::string& name) {
    for (Part& p : parts)
        if (p.name == name) return p;
    throw std::logic_error("no part " + name);
}

}  // namespace

TEST(WorkbookFault, WholeWorkbooksPass) {
    TempFolder dir;
    ASSERT_TRUE(writeFileAtomic(dir / "small.xlsx", zipOf(goodParts())));
    const auto fault = workbookFault(dir / "small.xlsx", kGoodSheet);
    // gtest evaluates the text after << only when the expectation fails, that is, when fault holds
    // a description, so *fault never reads an empty optional.
    EXPECT_FALSE(fault) << *fault;

    // A member whose last packed bytes are taken while a chunk of its output is still pending.
    std::vector<Part> pending = goodParts();
    // 65,537 bytes is one byte past 64 KiB. A run of one letter packs to little input but more
    // output than that.
    pending.push_back({"xl/run.bin", std::string(65'537, 'a')});
    ASSERT_TRUE(writeFileAtomic(dir / "pending.xlsx", zipOf(pending)));
    const auto pendingFault = workbookFault(dir / "pending.xlsx", kGoodSheet);
    EXPECT_FALSE(pendingFault) << *pendingFault;

    // The library's own, with a sheet part of many chunks whose boundaries cut tags.
    TextSheet sheet{"sheet", 0xFFFF99, 20'000, 9,
                    [](std::size_t r, int c, std::string& out) { out = c == 3 ? "" : std::to_string(r * 9 + c); }};
    ASSERT_FALSE(writeTextWorkbook(dir / "large.xlsx", sheet));
    const auto largeFault = workbookFault(dir / "large.xlsx", {"xl/worksheets/sheet1.xml", 20'000, 180'000});
    EXPECT_FALSE(largeFault) << *largeFault;
}

TEST(WorkbookFault, CutOrDamagedWorkbooksFail) {
    struct Case {
        const char* what;
        std::function<void(std::vector<Part>&)> change;
        std::function<void(std::string&)> damage;  // of the archive's bytes
        std::string named;                         // in the fault's description
    };
    const std::string sheet = "xl/worksheets/sheet1.xml";
    // named is the text the fault's description must contain: the damaged part's name, "zip64" or
    // "central directory".
    const std::vector<Case> cases = {
        {"a part cut short",
         [&](auto& parts) {
             std::string& bytes = partNamed(parts, sheet).bytes;
             // Cutting the XML to two thirds leaves tags unclosed, while the sizes and CRC match
             // the shortened bytes, so only the XML itself is wrong.
             bytes.resize(bytes.size() * 2 / 3);
         },
         nullptr, sheet},
        {"a stored part cut short", [](auto& parts) { partNamed(parts, "_rels/.rels").bytes.pop_back(); }, nullptr,
         "_rels/.rels"},
        {"a part emptied", [](auto& parts) { partNamed(parts, "[Content_Types].xml").bytes.clear(); }, nullptr,
         "[Content_Types].xml"},
        {"a row fewer",
         [&](auto& parts) {
             // The XML is whole but has two rows against the three kGoodSheet expects.
             partNamed(parts, sheet).bytes = sheetOf({2, 2});
         },
         nullptr, sheet},
        {"a cell fewer",
         [&](auto& parts) {
             // The middle row has one cell, giving 5 cells against the 6 expected.
             partNamed(parts, sheet).bytes = sheetOf({2, 1, 2});
         },
         nullptr, sheet},
        {"no sheet part", [&](auto& parts) { partNamed(parts, sheet).name = "xl/worksheets/sheet2.xml"; }, nullptr,
         sheet},
        {"deflated data cut short", [&](auto& parts) { partNamed(parts, sheet).packedCut = 8; }, nullptr, sheet},
        {"a changed byte in the packed data", nullptr, [](std::string& zip) { zip[zip.find("_rels/.rels") + 40] ^= 1; },
         "_rels/.rels"},
        {"a zip64 size", nullptr,
         [](std::string& zip) {
             // find returns the first central entry, the one for [Content_Types].xml. Its
             // uncompressed size starts 24 bytes past the signature, after version made by,
             // version needed, flags, method, time and date, CRC and compressed size.
             const std::size_t entry = zip.find("PK\x01\x02");
             zip.replace(entry + 24, 4, "\xFF\xFF\xFF\xFF");
         },
         "zip64"},
        {"a size other than the directory's", nullptr,
         [](std::string& zip) {
             const std::size_t entry = zip.find("PK\x01\x02");
             // Raising the low byte of the directory's uncompressed size by one makes it disagree
             // with the local header and with the inflated length.
             zip[entry + 24] = static_cast<char>(zip[entry + 24] + 1);
         },
         "[Content_Types].xml"},
        {"the archive cut short", nullptr, [](std::string& zip) { zip.resize(zip.size() - 10); }, "central directory"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Part> parts = goodParts();
        if (c.change) c.change(parts);
        std::string zip = zipOf(parts);
        // Damage works on the finished archive; cutting 10 bytes, for instance, removes most of
        // the 22-byte end record.
        if (c.damage) c.damage(zip);
        ASSERT_TRUE(writeFileAtomic(dir / "book.xlsx", zip));

        const auto fault = workbookFault(dir / "book.xlsx", kGoodSheet);

        // ASSERT ends the case before fault-> is read when no fault was found.
        ASSERT_NE(fault, std::nullopt);
        EXPECT_NE(fault->find(c.named), std::string::npos) << *fault;
    }
}
