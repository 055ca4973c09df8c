#include "qt/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "qt/convert.h"

namespace qtview {

void prepareApplication() {
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
    // Controls without a font of their own use 9 points, with the CJK font behind any other.
    QApplication::setFont(makeFont(std::string(), 9, false));
}

}  // namespace qtview
