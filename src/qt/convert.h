// Small conversions between the form model and Qt: texts, colours, fonts, twips and caret places.
#pragma once

#include <cmath>
#include <string>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "forms/types.h"

namespace qtview {

// The font that Chinese text falls back to wherever a control names a font this machine lacks.
inline const char* kCjkFont = "WenQuanYi Micro Hei";

inline QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string u8(const QString& s) { return s.toStdString(); }
// A caption on a button: every "&" is shown as it stands, none makes a mnemonic.
inline QString plainCaption(const std::string& caption) { return qs(caption).replace('&', QStringLiteral("&&")); }

inline QColor toQColor(forms::Colour c) { return QColor(forms::red(c), forms::green(c), forms::blue(c)); }
inline forms::Colour fromQColor(const QColor& c) { return forms::rgb(c.red(), c.green(), c.blue()); }

// Twips to pixels at the screen's logical resolution (15 twips a pixel at 96 dpi).
class Scale {
public:
    explicit Scale(double dpi = 96) : dpi_(dpi > 0 ? dpi : 96) {}
    double dpi() const { return dpi_; }
    int px(double twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }
    double twips(int px) const { return px * 1440.0 / dpi_; }
    // Edges are rounded, not sizes, so that controls that touch in twips touch on screen.
    QRect rect(double left, double top, double width, double height) const {
        int x = px(left), y = px(top);
        return QRect(x, y, px(left + width) - x, px(top + height) - y);
    }

private:
    double dpi_;
};

// A font with the given family (falling back to the CJK font), size in points and weight.
QFont makeFont(const std::string& family, double pointSize, bool bold);

// Caret places: the model counts code points of its text (a line break "\r\n" is two), the
// widget counts UTF-16 units of what it shows (a line break is one).
int modelToWidgetPos(const std::string& modelText, int pos, bool multiLine);
int widgetToModelPos(const std::string& modelText, int widgetPos, bool multiLine);
// The text a widget shows for a model text (multi-line boxes show "\r\n" as one break).
QString shownText(const std::string& modelText, bool multiLine);

}  // namespace qtview
