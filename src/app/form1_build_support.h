// Small helpers for the builders of Form1's pages: where a control goes and its rectangle.
#pragma once

#include <string>
#include <vector>

#include "forms/form.h"

namespace app::build {

struct Rect {
    double left, top, width, height;
};

// A container and the tab of it (for a tab strip; -1 otherwise) that new controls go into.
struct In {
    forms::Control* parent;
    int tab = -1;
};

template <class T>
T& put(forms::Form& f, In in, const std::string& name, int index, Rect r, const std::string& caption = {}) {
    T& c = f.add<T>(name, index, in.parent, in.tab);
    c.move(r.left, r.top, r.width, r.height);
    if (!caption.empty()) c.setCaption(caption);
    return c;
}

// Labels the program reads nowhere get an array of their own per page, numbered in order.
class Labels {
public:
    Labels(forms::Form& f, std::string name) : f_(f), name_(std::move(name)) {}
    forms::Label& operator()(In in, Rect r, const std::string& caption) {
        return put<forms::Label>(f_, in, name_, next_++, r, caption);
    }

private:
    forms::Form& f_;
    std::string name_;
    int next_ = 0;
};

inline std::vector<std::string> numberItems(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

forms::TextBox& multiLineBox(forms::Form& f, In in, const std::string& name, int index, Rect r);

// Page builders, one per page of PageTabs (and the filter page's tabs).
void buildUpdatePage(forms::Form& f, forms::Control& page);
void buildHistoryPage(forms::Form& f, forms::Control& page);
void buildBasePage(forms::Form& f, forms::Control& page);
void buildFilterPage(forms::Form& f, forms::Control& page);
void buildKillPage(forms::Form& f, forms::Control& page);
void buildOneClickPage(forms::Form& f, forms::Control& page);
void buildDigitGroupPage(forms::Form& f, forms::Control& page);
void buildVerificationPage(forms::Form& f, forms::Control& page);
void buildHelpPage(forms::Form& f, forms::Control& page);
void buildToolsPage(forms::Form& f, forms::TabStrip& page);
void buildUpgradePage(forms::Form& f, forms::Control& page);
void buildContactPage(forms::Form& f, forms::Control& page);

}  // namespace app::build
