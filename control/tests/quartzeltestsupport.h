/*
 * Test doubles record what the control tells its container, presenter and property bag, with hooks
 * that run after each record. `pixels` turns "row: columns" specs into points. `expectedReadout`
 * builds a reference surface in layers: background, every segment, separator and word in the unlit
 * colour, then the lit parts for each cell character, the AM/PM word and the alarm word.
 * `firstDifference` compares that reference with the control's surface and ignores alpha.
 */
#pragma once

// Test doubles for the control's seams and an independent description of what the
// read-out should look like, written from the drawings ("row: columns") rather than
// from the renderer's tables.

#include "quartzel/containerservices.h"
#include "quartzel/propertybag.h"
#include "quartzel/quartzel.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace testsupport {

// A container that says which mode it is in and records what it is told.
class RecordingServices final : public quartzel::ContainerServices
{
public:
    explicit RecordingServices(bool userMode) : userMode(userMode) {}

    bool UserMode() const override { return userMode; }
    QObject *Extender() const override { return extender; }
    bool TypingInProgress() const override { return typing; }
    void PropertyChanged(const QString &name) override
    {
        changed << name;
        // The hook runs after the name is appended, so it already finds its own change in
        // `changed`.
        if (onChanged)
            onChanged(name);
    }

    bool userMode;
    bool typing = false;
    QPointer<QObject> extender;
    QStringList changed;
    std::function<void(const QString &)> onChanged;
};

class CountingPresenter final : public quartzel::MessagePresenter
{
public:
    void showError(QWidget *, const QString &title, const QString &text) override
    {
        ++count;
        lastTitle = title;
        lastText = text;
        // The hook runs after `count` and the texts are updated, so it sees this call already
        // counted.
        if (onShow)
            onShow();
    }

    int count = 0;
    QString lastTitle;
    QString lastText;
    std::function<void()> onShow;
};

// A bag that keeps what is written, in order, with the types the control chose.
class RecordingBag final : public quartzel::PropertyBag
{
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override
    {
        reads << name;
        // Names match case-insensitively and the first stored entry wins, so "alarmtime" finds an
        // entry stored as "AlarmTime".
        for (const auto &e : stored) {
            if (e.first.compare(name, Qt::CaseInsensitive) == 0)
                return e.second;
        }
        return defaultValue;
    }
    // Writes go only to `written` and never to `stored`, so a later read still returns the stored
    // value or the default.
    void WriteProperty(const QString &name, const QVariant &value) override { written.append({name, value}); }

    QList<QPair<QString, QVariant>> stored;
    QList<QPair<QString, QVariant>> written;
    QStringList reads;
};

// "2:3-8; 3,7:2,4-7,9": row 2 columns 3 to 8, rows 3 and 7 columns 2, 4 to 7 and 9.
inline QList<QPoint> pixels(const QString &spec, int dx = 0)
{
    const auto expand = [](const QString &list) {
        QList<int> out;
        for (const QString &part : list.split(u',', Qt::SkipEmptyParts)) {
            const QStringList ends = part.trimmed().split(u'-');
            // A part without '-' has the same first and last element and gives one value. "4-7"
            // gives 4, 5, 6 and 7, and a reversed range such as "7-4" gives nothing.
            for (int v = ends.first().toInt(); v <= ends.last().toInt(); ++v)
                out << v;
        }
        return out;
    };
    QList<QPoint> out;
    for (const QString &group : spec.split(u';', Qt::SkipEmptyParts)) {
        const QStringList halves = group.split(u':');
        for (int y : expand(halves[0]))
            for (int x : expand(halves[1]))
                out << QPoint(x + dx, y);
    }
    // Points keep spec order and duplicates are not removed. Painting does not depend on either.
    return out;
}

// Segments a..g, relative to the cell origin.
inline const std::array<QString, 7> &segmentPixels()
{
    // Rows are absolute. Columns are relative to a cell, and callers shift them by the cell origin
    // through `dx`.
    static const std::array<QString, 7> s{
        QStringLiteral("2:3-8; 3:4-7"),   // a
        QStringLiteral("3-7:9; 4-6:8"),   // b
        QStringLiteral("8-12:9; 9-11:8"), // c
        QStringLiteral("12:4-7; 13:3-8"), // d
        QStringLiteral("8-12:2; 9-11:3"), // e
        QStringLiteral("3-7:2; 4-6:3"),   // f
        QStringLiteral("7-8:4-7"),        // g
    };
    return s;
}

inline QString digitSegments(int digit)
{
    // Indexed by digit, so only 0 to 9 are valid. For example, 7 lights "abc": the top bar and
    // both right-hand bars.
    static const char *const lit[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    return QString::fromLatin1(lit[digit]);
}

inline const QString SeparatorPixels = QStringLiteral("5,10:7-9; 4,6,9,11:8");
inline const QString AmPixels = QStringLiteral("2:72-75,77,80; 3-4:72,75,77-80; 5:72-75,77,80; 6-7:72,75,77,80");
inline const QString PmPixels = QStringLiteral("2:87-90,92,95; 3-4:87,90,92-95; 5:87-90,92,95; 6-7:87,92,95");
inline const QString AlarmPixels = QStringLiteral(
    "9:72-75,77,82-85,87-90,92,95; 10-11:72,75,77,82,85,87,90,92-95; 12:72-75,77,82-85,87-89,92,95;"
    "13:72,75,77,82,85,87,89,92,95; 14:72,75,77-79,82,85,87,89,92,95");

// Cells 2 and 5 hold the separators. For example, the separator at origin 15 has its dots at
// columns 22 to 24, before the next digit's segments start at 27 (origin 25 plus column 2).
inline constexpr std::array<int, 8> CellOrigins{0, 10, 15, 25, 35, 40, 50, 60};

struct Readout
{
    QString cells;            // eight characters: digits, ':' lit, anything else unlit
    enum { NoWord, Am, Pm } word = NoWord;
    bool alarm = false;
    QRgb lit = qRgb(255, 0, 0);
    QRgb unlit = qRgb(0, 0, 255);
    QRgb words = qRgb(255, 0, 0);
    QRgb alarmColour = qRgb(255, 0, 0);
    QRgb background = qRgb(0, 0, 0);
};

// What the control's surface should hold for a read-out, at the control's width.
inline QImage expectedReadout(const Readout &r, int width)
{
    // The height is fixed at 17 rows. At a narrower width the AM, PM and alarm words (columns 72
    // to 95) fall partly outside, and `paint` drops those points rather than failing.
    QImage img(width, 17, QImage::Format_ARGB32);
    img.fill(r.background);
    const auto paint = [&img](const QList<QPoint> &points, QRgb c) {
        for (const QPoint &p : points) {
            if (img.rect().contains(p))
                img.setPixel(p, c);
        }
    };
    // Every segment and separator is first painted unlit, so the parts that stay dark carry the
    // unlit colour rather than the background.
    for (int cell = 0; cell < 8; ++cell) {
        const int x0 = CellOrigins[std::size_t(cell)];
        if (cell == 2 || cell == 5) {
            paint(pixels(SeparatorPixels, x0), r.unlit);
            continue;
        }
        for (const QString &seg : segmentPixels())
            paint(pixels(seg, x0), r.unlit);
    }
    paint(pixels(AmPixels), r.unlit);
    paint(pixels(PmPixels), r.unlit);
    paint(pixels(AlarmPixels), r.unlit);
    // When `cells` is shorter than eight, the remaining cells stay unlit. So does any cell holding
    // a character that is neither a digit nor ':'.
    for (int cell = 0; cell < 8 && cell < r.cells.size(); ++cell) {
        const int x0 = CellOrigins[std::size_t(cell)];
        const QChar c = r.cells[cell];
        if (c == u':') {
            paint(pixels(SeparatorPixels, x0), r.lit);
        } else if (c.isDigit()) {
            // Subtracting 'a' maps a segment letter to its index in `segmentPixels()`, from 'a' to
            // 0 up to 'g' to 6.
            for (QChar s : digitSegments(c.digitValue()))
                paint(pixels(segmentPixels()[std::size_t(s.unicode() - u'a')], x0), r.lit);
        }
    }
    if (r.word == Readout::Am)
        paint(pixels(AmPixels), r.words);
    if (r.word == Readout::Pm)
        paint(pixels(PmPixels), r.words);
    // The alarm word sits in rows 9 to 14 and the AM/PM words in rows 2 to 7, so the colours never
    // overpaint each other.
    if (r.alarm)
        paint(pixels(AlarmPixels), r.alarmColour);
    return img;
}

// The first pixel where two images differ, as text, or empty when they agree.
inline QString firstDifference(const QImage &actual, const QImage &expected)
{
    // Sizes are checked first so the pixel loop cannot read past either image.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Forcing alpha to opaque lets an opaque surface match the ARGB32 reference. Only the
            // RGB part is printed.
            const QRgb a = actual.pixel(x, y) | 0xFF000000u;
            const QRgb e = expected.pixel(x, y) | 0xFF000000u;
            if (a != e)
                return QStringLiteral("(%1,%2) is #%3, expected #%4").arg(x).arg(y)
                    .arg(a & 0xFFFFFF, 6, 16, QLatin1Char('0')).arg(e & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

} // namespace testsupport
