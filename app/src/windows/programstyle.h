#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace belvane {

// The program's widget style: the desktop's own, except for the pictures that the main
// window's first frame needs (a frame's border, the menu bar's extension button). The
// Fusion style reads those from PNG files in a way that loads every image-format plugin,
// and through the SVG one the SVG module; here the same pictures come decoded with the
// program (windows/picturedata.h) and are drawn as Fusion draws them. Installed by main()
// before the first window.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    bool isFusion() const;

    mutable QPixmap m_groupBoxFrame;
};

} // namespace belvane
