#pragma once

#include <QSize>
#include <QStringList>

class QDialog;
class QWidget;

namespace belvane {

// Twips at 96 dots per inch.
inline constexpr double TwipsPerPixel = 15.0;

// How much a form grows over its twips design, across and down; both at least 1.
struct Growth
{
    double x = 1.0;
    double y = 1.0;
};

// The forms are drawn in twips, 15 to the pixel, for an 8-point system font. With the
// fonts, languages and scales of this desktop the same captions may need more room, so
// each form is laid out at 15 twips to the pixel times the smallest factors (never below
// 1), one across and one down, at which every caption, tab, time field and fixed-size
// control shows all of its text. A form never shrinks below its design.
class TwipsLayout
{
public:
    // Records where a widget sits, in twips relative to its parent.
    static void place(QWidget *widget, int left, int top, int width, int height);

    // Every text a placed label may come to show (a date in any month, each state of a
    // status text); the form is laid out so that the widest of them fits.
    static void setTexts(QWidget *label, const QStringList &texts);

    // Lays out every placed widget below form and fixes the form's client size; returns
    // the factors used. atLeast is room in pixels the form needs for parts not placed in
    // twips (a status bar's panels, a menu bar).
    static Growth apply(QWidget *form, QSize clientTwips, QSize atLeast = {});

    // The growth the placed widgets below form need.
    static Growth fitFactor(const QWidget *form);

    // The room a widget needs to show all of its text (or, for a fixed-size widget, its
    // fixed size); an empty size when it has no opinion.
    static QSize wantedSize(const QWidget *widget);
};

// Centres a dialog on the screen, its title bar never above the available area.
void centreDialog(QWidget *dialog);

// The room a window's client area may take on its screen: the available area less the
// window manager's frame (estimated before the window is first shown).
QSize availableClientSize(const QWidget *window);

} // namespace belvane
