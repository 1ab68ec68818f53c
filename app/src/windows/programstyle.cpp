/*
 * Replaces two of the base style's pictures with ones built into the program and hands every other
 * request to QProxyStyle. The frame border is drawn only when the base style is Fusion; its pixmap
 * is made once, on first use, and kept in a mutable member so that const drawing can fill it. The
 * extension button's icon is made anew on each request, left to right or right to left.
 */
#include "windows/programstyle.h"

#include "windows/pictures.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace belvane {

namespace {

// Fusion's room above a frame without a title.
constexpr int GroupBoxTopMargin = 3;

} // namespace

ProgramStyle::ProgramStyle() = default;

bool ProgramStyle::isFusion() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && isFusion()) {
        if (m_groupBoxFrame.isNull())
            m_groupBoxFrame = QPixmap::fromImage(pictureImage(picturedata::groupBoxFrame));
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        // An untitled, non-checkable group box gets 3; one with a title or a check box clears its
        // title row first. With a font height of 16 and an indicator of 13, that is 16 + 3 = 19. A
        // widget that is not a QGroupBox also gets the taller margin.
        const int topMargin = box && !box->isCheckable() && box->title().isEmpty()
                                  ? GroupBoxTopMargin
                                  : std::max(pixelMetric(PM_ExclusiveIndicatorHeight),
                                             option->fontMetrics.height())
                                        + GroupBoxTopMargin;
        // The 6-pixel margins keep the picture's corners whole and stretch only its edges and
        // middle.
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0),
                          QMargins(6, 6, 6, 6), m_groupBoxFrame);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    // Every menu bar asks for its extension button's picture when it is made, though the
    // button shows only on a bar too narrow for its menus.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // Without an option, the application's layout direction decides.
        const bool rtl = option ? option->direction == Qt::RightToLeft
                                : QGuiApplication::isRightToLeft();
        return QIcon(QPixmap::fromImage(
            pictureImage(rtl ? picturedata::toolBarExtensionRtl : picturedata::toolBarExtension)));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace belvane
