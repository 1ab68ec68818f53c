#pragma once

// Helpers shared by the read-out tests: pixel sets written the way the drawings are
// described ("row: columns"), and reading them back off a surface.

#include "pixelsurface.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace pixelsets {

inline bool pointLess(const QPoint &a, const QPoint &b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

inline QList<QPoint> sorted(QList<QPoint> points)
{
    std::sort(points.begin(), points.end(), pointLess);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// "2:3-8; 3,7:2,4-7,9" means row 2 columns 3 to 8, rows 3 and 7 columns 2, 4 to 7 and 9.
// Rows may be ranges too ("4-6:2,3"). `dx` shifts every column.
inline QList<QPoint> rows(const QString &text, int dx = 0)
{
    auto expand = [](const QString &list) {
        QList<int> out;
        for (const QString &part : list.split(u',', Qt::SkipEmptyParts)) {
            const QStringList ends = part.trimmed().split(u'-');
            const int from = ends.first().toInt();
            const int to = ends.last().toInt();
            for (int v = from; v <= to; ++v)
                out << v;
        }
        return out;
    };
    QList<QPoint> points;
    for (const QString &group : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList halves = group.split(u':');
        Q_ASSERT(halves.size() == 2);
        for (int y : expand(halves[0]))
            for (int x : expand(halves[1]))
                points << QPoint(x + dx, y);
    }
    return sorted(points);
}

// Every pixel of `colour`, top to bottom, left to right.
inline QList<QPoint> pixelsOf(const quartzel::PixelSurface &s, QRgb colour)
{
    QList<QPoint> points;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == colour)
                points << QPoint(x, y);
    return points;
}

// Every pixel that differs from `background`.
inline QList<QPoint> paintedPixels(const quartzel::PixelSurface &s, QRgb background)
{
    QList<QPoint> points;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != background)
                points << QPoint(x, y);
    return points;
}

} // namespace pixelsets
