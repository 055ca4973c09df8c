#include "qt/convert.h"

#include <QApplication>
#include <QStringList>

#include "forms/utf8.h"

namespace qtview {

QFont makeFont(const std::string& family, double pointSize, bool bold) {
    QFont f = QApplication::font();
    QStringList families;
    if (!family.empty()) families << qs(family);
    for (const QString& fam : f.families())
        if (!families.contains(fam)) families << fam;
    if (!families.contains(kCjkFont)) families << kCjkFont;
    f.setFamilies(families);
    if (pointSize > 0) f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

namespace {

// Steps through the model's code points (stop gets the index of each and the widget's count
// before it), counting what the widget shows for each; reads the text in place, as a caret is
// placed after every edit of a box that may hold megabytes.
template <class Stop>
int walk(const std::string& m, bool multiLine, Stop stop) {
    int i = 0, w = 0;
    for (std::size_t b = 0; b < m.size(); ++i) {
        if (stop(i, w)) return i;
        char32_t cp = forms::utf8::next(m, b);
        if (multiLine && cp == U'\r' && b < m.size() && m[b] == '\n') continue;
        w += cp > 0xFFFF ? 2 : 1;
    }
    stop(i, w);
    return i;
}

}  // namespace

int modelToWidgetPos(const std::string& modelText, int pos, bool multiLine) {
    int result = 0;
    walk(modelText, multiLine, [&](int i, int w) {
        result = w;
        return i >= pos;
    });
    return result;
}

int widgetToModelPos(const std::string& modelText, int widgetPos, bool multiLine) {
    return walk(modelText, multiLine, [&](int, int w) { return w >= widgetPos; });
}

QString shownText(const std::string& modelText, bool multiLine) {
    QString s = qs(modelText);
    if (multiLine) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QChar(u'\r'), QChar(u'\n'));
    }
    return s;
}

}  // namespace qtview
