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

// Steps through the model's code points, counting what the widget shows for each.
template <class Stop>
int walk(const std::u32string& m, bool multiLine, Stop stop) {
    int w = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (stop(static_cast<int>(i), w)) return static_cast<int>(i);
        if (multiLine && m[i] == U'\r' && i + 1 < m.size() && m[i + 1] == U'\n') continue;
        w += m[i] > 0xFFFF ? 2 : 1;
    }
    stop(static_cast<int>(m.size()), w);
    return static_cast<int>(m.size());
}

}  // namespace

int modelToWidgetPos(const std::string& modelText, int pos, bool multiLine) {
    std::u32string m = forms::utf8::decode(modelText);
    int result = 0;
    walk(m, multiLine, [&](int i, int w) {
        result = w;
        return i >= pos;
    });
    return result;
}

int widgetToModelPos(const std::string& modelText, int widgetPos, bool multiLine) {
    std::u32string m = forms::utf8::decode(modelText);
    return walk(m, multiLine, [&](int, int w) { return w >= widgetPos; });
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
