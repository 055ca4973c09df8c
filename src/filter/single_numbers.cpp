// The single-number condition "单注号码=": deletes the listed numbers, by group form, from the current
// lists, or adds them.
#include <bitset>
#include <vector>

#include "filter/condition_steps.h"

namespace filter::detail {

namespace {

void appendCode(std::string& out, int code) {
    out += static_cast<char>('0' + code / 100);
    out += static_cast<char>('0' + code / 10 % 10);
    out += static_cast<char>('0' + code % 10);
    out += ' ';
}

bool isGroup6(int code) {
    int a = code / 100, b = code / 10 % 10, c = code % 10;
    return a != b && a != c && b != c;
}

// Every number of the list in group form, each followed by one blank, into out; their codes into
// held. Returns how many.
int copyInGroupForm(const std::string& list, std::string& out, std::bitset<1000>& held) {
    int count = 0;
    ForEachNumber(list, [&](const int* d) {
        int code = GroupCode(d);
        appendCode(out, code);
        held.set(static_cast<std::size_t>(code));
        ++count;
    });
    return count;
}

}  // namespace

bool SingleNumbersFilter(Run& r) {
    auto& box = r.box(9);
    if (IsBlank(box.text())) return false;

    // The value in group form, each number followed by one blank; a rest of one or two digits goes.
    std::vector<int> value;
    std::bitset<1000> listed;
    std::string normal;
    ForEachNumber(box.text(), [&](const int* d) {
        int code = GroupCode(d);
        value.push_back(code);
        listed.set(static_cast<std::size_t>(code));
        appendCode(normal, code);
    });
    box.setText(normal);

    if (r.option(10).value()) {
        auto keepUnlisted = [&](const std::string& list, std::string& out, int& count) {
            ForEachNumber(list, [&](const int* d) {
                int code = GroupCode(d);
                if (listed.test(static_cast<std::size_t>(code))) return;
                appendCode(out, code);
                ++count;
            });
        };
        keepUnlisted(r.list6().text(), r.new6, r.count6);
        keepUnlisted(r.list3().text(), r.new3, r.count3);
    } else if (r.option(11).value()) {
        std::bitset<1000> held6, held3;
        r.count6 = copyInGroupForm(r.list6().text(), r.new6, held6);
        r.count3 = copyInGroupForm(r.list3().text(), r.new3, held3);
        // 组三 numbers and triples go to the 组三 list; a number already there is not added again.
        for (int code : value) {
            bool six = isGroup6(code);
            auto& held = six ? held6 : held3;
            if (held.test(static_cast<std::size_t>(code))) continue;
            held.set(static_cast<std::size_t>(code));
            appendCode(six ? r.new6 : r.new3, code);
            ++(six ? r.count6 : r.count3);
        }
    }

    r.ctx.silentGroup6List = r.new6;
    r.ctx.silentGroup3List = r.new3;
    r.ctx.silentGroup6Count = std::to_string(r.count6);
    r.ctx.silentGroup3Count = std::to_string(r.count3);
    return true;
}

}  // namespace filter::detail
