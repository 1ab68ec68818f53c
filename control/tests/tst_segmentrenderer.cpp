/*
 * Checks that SegmentRenderer paints exact pixel sets on a PixelSurface, and that resolveColor
 * turns colour numbers into RGB. The drawing covers lines, seven-segment digits in eight cells,
 * colon separators, the AM/PM and ALARM words, and the unlit backdrop. Each test makes a fresh
 * surface filled with Background, draws on it, and compares either every non-background pixel
 * (paintedPixels) or the pixels of one colour (pixelsOf) with a sorted expected list. Expected
 * lists come from pixelsets::rows specs of the form "rows:columns; ..." or from segmentPixels and
 * glyphPixels, which shift per-segment patterns to a cell's x offset.
 */
#include "colors.h"
#include "pixelsets.h"
#include "pixelsurface.h"
#include "segmentrenderer.h"

#include <QTest>

using namespace quartzel;

namespace {

// Three different colours, so a painted pixel can be told from the fill, and lit pixels from unlit
// ones.
constexpr QRgb Background = 0xFF000000u;
constexpr QRgb Lit = 0xFFFF0000u;
constexpr QRgb Unlit = 0xFF0000FFu;

// The pixels of each segment as the drawing describes them, relative to a cell at x = 0.
QList<QPoint> segmentPixels(QChar segment)
{
    // The horizontal segments a and d are a 6-pixel bar with a 4-pixel bar beside them (10
    // pixels). The others are 8 pixels each, so digit 8 has 10+8+8+10+8+8+8 = 60 pixels.
    switch (segment.unicode()) {
    case u'a': return pixelsets::rows(QStringLiteral("2:3-8; 3:4-7"));
    case u'b': return pixelsets::rows(QStringLiteral("3-7:9; 4-6:8"));
    case u'c': return pixelsets::rows(QStringLiteral("8-12:9; 9-11:8"));
    case u'd': return pixelsets::rows(QStringLiteral("12:4-7; 13:3-8"));
    case u'e': return pixelsets::rows(QStringLiteral("8-12:2; 9-11:3"));
    case u'f': return pixelsets::rows(QStringLiteral("3-7:2; 4-6:3"));
    case u'g': return pixelsets::rows(QStringLiteral("7,8:4-7"));
    }
    // An unknown segment letter adds no pixels, so a typo in a segment string silently shrinks the
    // expected set.
    return {};
}

// Sorting makes the expected list independent of the order the segment letters are given in,
// matching the sorted output of paintedPixels and pixelsOf.
QList<QPoint> glyphPixels(const QString &segments, int x0)
{
    QList<QPoint> points;
    for (QChar s : segments)
        for (const QPoint &p : segmentPixels(s))
            points << p + QPoint(x0, 0);
    return pixelsets::sorted(points);
}

} // namespace

class TestSegmentRenderer : public QObject
{
    Q_OBJECT

private slots:
    void drawLine_data();
    void drawLine();
    void digitGlyph_data();
    void digitGlyph();
    void digitEightExactPixels();
    void digitOneInLastCell();
    void separator_data();
    void separator();
    void word_data();
    void word();
    void unlitAll();
    void litOverUnlit();
    void digitOutOfRangePaintsNothing();
    void shortStyleClipsTheWords();
    void resolveColor_data();
    void resolveColor();
};

// The rows pin the line rule. The start point is painted and the end point is not. The axis with
// the larger delta is stepped, with x chosen on a tie. The other coordinate is rounded to the
// nearest pixel. Pixels off the surface are dropped.
void TestSegmentRenderer::drawLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("expected");

    auto pts = [](std::initializer_list<QPoint> l) { return pixelsets::sorted(QList<QPoint>(l)); };
    QTest::newRow("horizontal: start painted, end not") << QLine(3, 2, 9, 2) << pixelsets::rows("2:3-8");
    QTest::newRow("horizontal backwards starts at the right") << QLine(9, 2, 3, 2) << pixelsets::rows("2:4-9");
    // Going backwards, it still starts at the first point and stops before the second, so rows 4
    // and 3 are painted rather than rows 3 and 2.
    QTest::newRow("vertical backwards paints rows 4 and 3") << QLine(79, 4, 79, 2) << pixelsets::rows("3-4:79");
    QTest::newRow("vertical forwards paints rows 2 and 3") << QLine(79, 2, 79, 4) << pixelsets::rows("2-3:79");
    // dy = 3 exceeds dx = 2, so y is stepped. At y = 3, x = 77 + 2/3 rounds to 78. At y = 4, x =
    // 77 + 4/3 rounds to 78.
    QTest::newRow("slanted word stroke (77,2)-(79,5)") << QLine(77, 2, 79, 5)
                                                       << pts({{77, 2}, {78, 3}, {78, 4}});
    QTest::newRow("slanted stroke backwards mirrors it") << QLine(79, 5, 77, 2)
                                                         << pts({{79, 5}, {78, 4}, {78, 3}});
    QTest::newRow("x is the major axis on equal deltas") << QLine(0, 0, 3, 3)
                                                         << pts({{0, 0}, {1, 1}, {2, 2}});
    // Stepping x with y = x/4: x = 1 gives 0.25, which rounds to row 0. x = 2 gives 0.5, which
    // rounds up to row 1. x = 3 gives 0.75, which rounds to row 1.
    QTest::newRow("shallow slope rounds to the nearest row") << QLine(0, 0, 4, 1)
                                                             << pts({{0, 0}, {1, 0}, {2, 1}, {3, 1}});
    QTest::newRow("zero length paints nothing") << QLine(5, 5, 5, 5) << QList<QPoint>{};
    // The line would cover 95..104. Only 95..97 survive, so the long-style surface ends after
    // column 97.
    QTest::newRow("clipped at the right edge") << QLine(95, 5, 105, 5) << pixelsets::rows("5:95-97");
    QTest::newRow("clipped at the left edge") << QLine(-3, 0, 2, 0) << pixelsets::rows("0:0-1");
    // Row -5 is above the surface, so every pixel of the line is dropped.
    QTest::newRow("entirely outside paints nothing") << QLine(0, -5, 10, -5) << QList<QPoint>{};
}

void TestSegmentRenderer::drawLine()
{
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, expected);
    // Each row gets its own surface, so pixels from one row's drawing cannot leak into another
    // row's comparison.
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawLine(line.x1(), line.y1(), line.x2(), line.y2(), Lit);
    QCOMPARE(pixelsets::paintedPixels(surface, Background), expected);
}

// Cells 2 and 5 hold separators, so the digit cells sit at x = 0, 10, 25, 35, 50 and 60. Each step
// is 10 pixels, and passing a separator adds 5 more. For example, cell 3 is at 3 * 10 - 5 = 25.
void TestSegmentRenderer::digitGlyph_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("segments");
    QTest::addColumn<int>("x0");

    QTest::newRow("0 in cell 0") << 0 << 0 << "afbecd" << 0;
    QTest::newRow("1 in cell 1") << 1 << 1 << "bc" << 10;
    QTest::newRow("2 in cell 3 (after the first separator)") << 2 << 3 << "abged" << 25;
    QTest::newRow("3 in cell 4") << 3 << 4 << "abgcd" << 35;
    QTest::newRow("4 in cell 6 (after the second separator)") << 4 << 6 << "fbgc" << 50;
    QTest::newRow("5 in cell 7") << 5 << 7 << "afgcd" << 60;
    QTest::newRow("6 has its top segment") << 6 << 0 << "afgecd" << 0;
    QTest::newRow("7 has no upper-left segment") << 7 << 1 << "abc" << 10;
    QTest::newRow("8 in cell 3") << 8 << 3 << "afbgecd" << 25;
    QTest::newRow("9 has its bottom segment") << 9 << 6 << "afbgcd" << 50;
}

void TestSegmentRenderer::digitGlyph()
{
    QFETCH(int, digit);
    QFETCH(int, cell);
    QFETCH(QString, segments);
    QFETCH(int, x0);
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawDigit(cell, digit, Lit);
    // The first compare checks that the lit pixels are exactly the glyph. The second checks that
    // no other colour was painted anywhere, by comparing the count of all non-background pixels.
    QCOMPARE(pixelsets::pixelsOf(surface, Lit), glyphPixels(segments, x0));
    QCOMPARE(pixelsets::paintedPixels(surface, Background).size(), glyphPixels(segments, x0).size());
}

void TestSegmentRenderer::digitEightExactPixels()
{
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawDigit(0, 8, Lit);
    const QList<QPoint> expected =
        pixelsets::rows("2,13:3-8; 3,7,8,12:2,4-7,9; 4-6,9-11:2,3,8,9");
    // Checking the count guards the hand-written spec itself: it must equal the 60 pixels of all
    // seven segments.
    QCOMPARE(expected.size(), 60);
    QCOMPARE(pixelsets::paintedPixels(surface, Background), expected);
}

void TestSegmentRenderer::digitOneInLastCell()
{
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawDigit(7, 1, Lit);
    // Segments b and c shifted by 60 give column 69 over rows 3-12 and column 68 over rows 4-6 and
    // 9-11.
    QCOMPARE(pixelsets::paintedPixels(surface, Background), pixelsets::rows("3-12:69; 4-6,9-11:68"));
}

void TestSegmentRenderer::separator_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("firstColumn");
    // The second argument of pixelsets::rows shifts the spec so that its column 0 lands at
    // firstColumn.
    QTest::newRow("cell 2 pulled five pixels left") << 2 << 22;
    QTest::newRow("cell 5 pulled ten pixels left") << 5 << 47;
}

void TestSegmentRenderer::separator()
{
    QFETCH(int, cell);
    QFETCH(int, firstColumn);
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawSeparator(cell, Lit);
    // Two 3-pixel bars at rows 5 and 10, each with one pixel above and one below in the middle
    // column: 10 pixels per separator.
    const QList<QPoint> expected = pixelsets::rows("5,10:0-2; 4,6,9,11:1", firstColumn);
    QCOMPARE(expected.size(), 10);
    QCOMPARE(pixelsets::paintedPixels(surface, Background), expected);
}

void TestSegmentRenderer::word_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pixels");
    QTest::addColumn<int>("count");

    // The words sit right of the digits. AM starts at column 72, PM at column 87, and ALARM fills
    // rows 9-14 up to column 95. The counts 32, 30 and 71 are reused in the backdrop totals below.
    QTest::newRow("AM") << "AM"
                        << "2:72-75,77,80; 3,4:72,75,77-80; 5:72-75,77,80; 6,7:72,75,77,80" << 32;
    QTest::newRow("PM, its P open below row 5") << "PM"
                        << "2:87-90,92,95; 3,4:87,90,92-95; 5:87-90,92,95; 6,7:87,92,95" << 30;
    QTest::newRow("ALARM")
        << "ALARM"
        << "9:72-75,77,82-85,87-90,92,95; 10,11:72,75,77,82,85,87,90,92-95;"
           "12:72-75,77,82-85,87-89,92,95; 13:72,75,77,82,85,87,89,92,95;"
           "14:72,75,77-79,82,85,87,89,92,95"
        << 71;
}

void TestSegmentRenderer::word()
{
    QFETCH(QString, word);
    QFETCH(QString, pixels);
    QFETCH(int, count);
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    // ALARM has its own draw call. The other two words share one call whose flag is true for AM.
    if (word == u"ALARM")
        r.DrawAlarmIndicator(Lit);
    else
        r.DrawAmPmIndicator(word == u"AM", Lit);
    const QList<QPoint> expected = pixelsets::rows(pixels);
    QCOMPARE(expected.size(), count);
    QCOMPARE(pixelsets::paintedPixels(surface, Background), expected);
}

void TestSegmentRenderer::unlitAll()
{
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawUnlitAll(Unlit);

    const QList<QPoint> painted = pixelsets::paintedPixels(surface, Background);
    // All six digit cells with every segment (6 * 60), both separators (2 * 10), and the three
    // words (32 + 30 + 71) make 513 pixels.
    QCOMPARE(painted.size(), 6 * 60 + 2 * 10 + 32 + 30 + 71);
    QCOMPARE(pixelsets::pixelsOf(surface, Unlit), painted);

    // The gaps between the cells, left of the first and right of the last, and the rows
    // above and below the read-out stay background.
    for (int x : {0, 1, 10, 11, 20, 21, 25, 26, 35, 36, 45, 46, 50, 51, 60, 61, 70, 71})
        for (int y = 0; y < surface.height(); ++y)
            QVERIFY2(surface.pixel(x, y) == Background, qPrintable(QStringLiteral("column %1 row %2").arg(x).arg(y)));
    // Rows 0-1 and 15-16 lie above and below every glyph and word.
    for (int y : {0, 1, 15, 16})
        for (int x = 0; x < surface.width(); ++x)
            QVERIFY2(surface.pixel(x, y) == Background, qPrintable(QStringLiteral("column %1 row %2").arg(x).arg(y)));
    // Every painted pixel lies in the box from column 2 to 95 and row 2 to 14.
    for (const QPoint &p : painted) {
        QVERIFY(p.x() >= 2 && p.x() <= 95);
        QVERIFY(p.y() >= 2 && p.y() <= 14);
    }
}

void TestSegmentRenderer::litOverUnlit()
{
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawUnlitAll(Unlit);
    r.DrawDigit(3, 7, Lit);
    r.DrawAmPmIndicator(false, Lit);

    // Digit 7 lights segments a, b and c (10 + 8 + 8 = 26), and PM adds 30.
    QCOMPARE(pixelsets::pixelsOf(surface, Lit).size(), 26 + 30);
    // Lit pixels overwrite unlit ones in place, so the painted count stays at the backdrop's 513.
    QCOMPARE(pixelsets::paintedPixels(surface, Background).size(), 513);
    // Switching the 7 off again means painting it unlit; nothing returns to background.
    r.DrawDigit(3, 7, Unlit);
    // The lit PM is covered only by repainting the AM/PM area unlit. Nothing here clears pixels
    // back to Background.
    r.DrawUnlitAmPm(Unlit);
    QCOMPARE(pixelsets::pixelsOf(surface, Lit).size(), 0);
    QCOMPARE(pixelsets::pixelsOf(surface, Unlit).size(), 513);
}

void TestSegmentRenderer::digitOutOfRangePaintsNothing()
{
    PixelSurface surface(PixelSurface::LongStyleSize, Background);
    SegmentRenderer r(surface);
    // Digits outside 0-9 leave the surface untouched instead of drawing a partial glyph.
    r.DrawDigit(0, 10, Lit);
    r.DrawDigit(0, -1, Lit);
    QCOMPARE(pixelsets::paintedPixels(surface, Background).size(), 0);
}

void TestSegmentRenderer::shortStyleClipsTheWords()
{
    // The short-style surface is 72 columns wide, and every word pixel lies at column 72 or
    // beyond. So the unlit count is digits and separators only, and the lit ALARM paints nothing.
    PixelSurface surface(PixelSurface::ShortStyleSize, Background);
    SegmentRenderer r(surface);
    r.DrawUnlitAll(Unlit);
    r.DrawAlarmIndicator(Lit);
    QCOMPARE(surface.width(), 72);
    QCOMPARE(pixelsets::pixelsOf(surface, Unlit).size(), 6 * 60 + 2 * 10);
    QCOMPARE(pixelsets::pixelsOf(surface, Lit).size(), 0);
}

// A plain value is read with red in the low byte, green in the middle and blue in the third byte.
// A value with the top bit set picks a system colour by its low number from the palette. A number
// with no matching role gives black.
void TestSegmentRenderer::resolveColor_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QRgb>("expected");

    QTest::newRow("255 is pure red") << 255u << qRgb(255, 0, 0);
    QTest::newRow("16711680 is pure blue") << 16711680u << qRgb(0, 0, 255);
    QTest::newRow("green in the middle byte") << 0x00FF00u << qRgb(0, 255, 0);
    QTest::newRow("mixed value keeps byte order") << 0x123456u << qRgb(0x56, 0x34, 0x12);
    QTest::newRow("system 15 button face") << 0x8000000Fu << qRgb(15, 0, 0);
    QTest::newRow("system 18 button text") << 0x80000012u << qRgb(18, 0, 0);
    QTest::newRow("system 5 window is the base colour") << 0x80000005u << qRgb(5, 0, 0);
    QTest::newRow("system 8 window text") << 0x80000008u << qRgb(8, 0, 0);
    QTest::newRow("system 13 highlight") << 0x8000000Du << qRgb(13, 0, 0);
    QTest::newRow("system 14 highlight text") << 0x8000000Eu << qRgb(14, 0, 0);
    QTest::newRow("system 16 button shadow") << 0x80000010u << qRgb(16, 0, 0);
    QTest::newRow("system 20 button highlight") << 0x80000014u << qRgb(20, 0, 0);
    QTest::newRow("system 24 tooltip background") << 0x80000018u << qRgb(24, 0, 0);
    QTest::newRow("system 25 has no colour: black") << 0x80000019u << qRgb(0, 0, 0);
    QTest::newRow("system number past the table: black") << 0x800000FFu << qRgb(0, 0, 0);
}

void TestSegmentRenderer::resolveColor()
{
    QFETCH(quint32, colour);
    QFETCH(QRgb, expected);
    // Each role carries its Windows number in red, so a wrong role shows as a wrong number.
    QPalette palette;
    // Only these nine numbers have roles, which is why 25 and 255 fall back to black.
    const std::pair<int, QPalette::ColorRole> roles[] = {
        {15, QPalette::Button}, {18, QPalette::ButtonText}, {5, QPalette::Base},
        {8, QPalette::WindowText}, {13, QPalette::Highlight}, {14, QPalette::HighlightedText},
        {16, QPalette::Dark}, {20, QPalette::Light}, {24, QPalette::ToolTipBase},
    };
    for (const auto &[number, role] : roles)
        palette.setColor(QPalette::All, role, QColor(number, 0, 0));
    // The palette is passed in, so the test needs no application object and no platform palette.
    QCOMPARE(quartzel::resolveColor(colour, palette), expected);
}

// No QApplication is created. The surface and the palette are built by hand in each test.
QTEST_APPLESS_MAIN(TestSegmentRenderer)
#include "tst_segmentrenderer.moc"
