#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>

#include <algorithm>

class QWidget;

namespace belvane {

// Twips at 96 dots per inch.
inline constexpr double TwipsPerPixel = 15.0;

// Turns twip geometry into pixels: 15 twips to the pixel, grown with the font's line
// height over the 13 pixels of the 8-point font the forms were drawn for. Never shrinks.
class Twips
{
public:
    // At the design's own scale, 15 twips to the pixel.
    Twips() : m_scale(1.0) {}
    explicit Twips(const QFont &font)
        : m_scale(std::max(1.0, QFontMetrics(font).height() / DesignLineHeight))
    {
    }

    int px(int twips) const { return int(twips * m_scale / TwipsPerPixel + 0.5); }
    QRect rect(int left, int top, int width, int height) const
    {
        return {px(left), px(top), px(width), px(height)};
    }
    QSize size(int width, int height) const { return {px(width), px(height)}; }

private:
    static constexpr double DesignLineHeight = 13.0;
    double m_scale;
};

// The forms are drawn in twips, 15 to the pixel, for an 8-point system font. With the
// fonts of this desktop the same captions need more room, so each form is laid out at
// 15 twips to the pixel times the smallest factor (never below 1) at which every caption,
// tab and time field gets its preferred size. Proportions stay as drawn.
class TwipsLayout
{
public:
    // Records where a widget sits, in twips relative to its parent.
    static void place(QWidget *widget, int left, int top, int width, int height);

    // Lays out every placed widget below form and fixes the form's client size; returns
    // the factor used.
    static double apply(QWidget *form, QSize clientTwips);

    // The growth factor the placed widgets below form need.
    static double fitFactor(const QWidget *form);
};

// Centres a dialog on the screen.
void centreDialog(QWidget *dialog);

} // namespace belvane
