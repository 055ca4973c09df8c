#include "qt/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "qt/convert.h"

namespace qtview {

namespace {

// Captions of check boxes and option buttons were sized for a 13-pixel indicator with the text
// 3 pixels behind it; the style's wider spacing would cut their last character.
class CompactIndicators : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override {
        switch (m) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 3;
            default: return QProxyStyle::pixelMetric(m, option, widget);
        }
    }
};

// Qt's own dialogs (file, colour, input) speak the program's language. Without the translations
// installed they stay in English; nothing else depends on them.
void loadQtTranslations() {
    auto* qtbase = new QTranslator(qApp);
    if (qtbase->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtbase);
    else
        delete qtbase;
}

}  // namespace

void prepareApplication() {
    loadQtTranslations();
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new CompactIndicators(fusion));
    // Controls without a font of their own use 9 points, with the CJK font behind any other.
    QApplication::setFont(makeFont(std::string(), 9, false));
}

}  // namespace qtview
