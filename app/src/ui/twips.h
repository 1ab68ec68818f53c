#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <algorithm>

namespace belvane {

// Turns the forms' twip geometry into pixels: 15 twips to the pixel, grown with the
// dialog font so that captions laid out for an 8-point system font are not clipped by a
// larger one. The factor never shrinks a window below its designed size.
class Twips
{
public:
    explicit Twips(const QFont &font)
        : m_scale(std::max(1.0, QFontMetrics(font).height() / DesignLineHeight))
    {
    }

    int px(int twips) const { return int(twips * m_scale / 15.0 + 0.5); }
    QRect rect(int left, int top, int width, int height) const
    {
        return {px(left), px(top), px(width), px(height)};
    }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    double scale() const { return m_scale; }

private:
    // Line height in pixels of the 8-point font the layout was drawn for.
    static constexpr double DesignLineHeight = 13.0;
    double m_scale;
};

} // namespace belvane
