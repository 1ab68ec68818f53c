#include "quartzel/frmabout.h"

#include "quartzel/membertable.h"

#include "twips.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace quartzel {

namespace {

// The copyright sign is written as a character reference so that the marked text stays
// plain ASCII for the translation tools.
QString description()
{
    return frmAbout::tr("Copyright %1 2026 the Quartzel Control developers.\nThe clock read-out control for Belvane "
                        "and other programs.")
        .arg(QChar(0x00A9));
}

QString fromView(std::string_view v) { return QString::fromLatin1(v.data(), qsizetype(v.size())); }

// The emblem, one character per pixel from the 16-colour palette below: a red "8" of the
// read-out with a blue unlit segment pattern on black, in a grey frame.
constexpr std::array<const char *, 15> EmblemRows{{
    "8888888888888888",
    "8000000000000008",
    "800rrrrrr0bbbb08",
    "80r000000rb00b08",
    "80r000000rb00b08",
    "80r000000r0bb008",
    "800rrrrrr0b00b08",
    "80r000000rb00b08",
    "80r000000r0bb008",
    "80r000000r000008",
    "800rrrrrr00ff008",
    "8000000000000008",
    "8077777777777708",
    "8000000000000008",
    "8888888888888888",
}};

QRgb emblemColour(char c)
{
    switch (c) {
    case '0': return qRgb(0, 0, 0);
    case '7': return qRgb(192, 192, 192);
    case '8': return qRgb(128, 128, 128);
    case 'r': return qRgb(255, 0, 0);
    case 'b': return qRgb(0, 0, 255);
    case 'f': return qRgb(255, 255, 255);
    default: return qRgb(0, 0, 0);
    }
}

} // namespace

QImage frmAbout::emblem()
{
    QImage image(16, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, emblemColour(EmblemRows[std::size_t(y)][x]));
    }
    return image;
}

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // A larger desktop font grows the form alike, so that no text is cut: the button
    // (345 twips high) holds one line in its frame, the description (4845 x 690 twips)
    // all of its wrapped lines.
    const int line = fontMetrics().height();
    double grow = std::max(1.0, (line + 9.0) * TwipsPerPixel / 345);
    {
        QLabel probe(description());
        probe.setWordWrap(true);
        while (grow < 4.0 && probe.heightForWidth(int(4845 * grow / TwipsPerPixel)) > int(690 * grow / TwipsPerPixel))
            grow += 0.05;
    }
    const auto px = [grow](int twips) { return int(twips * grow / TwipsPerPixel + 0.5); };
    setFixedSize(px(5760), px(2235));
    setWindowIcon(QIcon(QPixmap::fromImage(emblem())));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QPixmap::fromImage(emblem()));
    picIcon->setGeometry(px(240), px(240), px(240), px(225));

    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setPalette(black);
    lblTitle->setGeometry(px(720), px(240), px(4845), px(480));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setPalette(black);
    lblDescription->setGeometry(px(720), px(840), px(4845), px(690));
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setWordWrap(true);
    lblDescription->setText(description());

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(4320), px(1800), px(1260), px(345));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Each text step stands alone: one that fails leaves its text empty and the next runs.
    const QString title = fromView(typeinfo::LibraryTitle);
    //: %1 is the control's name
    setWindowTitle(tr("About %1").arg(title));
    //: %1 is the control's name, %2 its version number
    lblTitle->setText(tr("%1, Version: %2")
                          .arg(title, QString::number(typeinfo::FileVersionMajor) + u'.'
                                          + QString::number(typeinfo::FileVersionMinor) + u'.'
                                          + QString::number(typeinfo::FileVersionRevision)));
}

frmAbout::~frmAbout() = default;

void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The engraved rule above the button: a white line two pixels wide, a grey one drawn
    // inside it on its upper row.
    QPainter p(this);
    const int y = int(1680.0 * height() / 2235.0 + 0.5); // 1680 of the form's 2235 twips
    p.fillRect(0, y, width(), 2, Qt::white);
    p.fillRect(0, y, width(), 1, QColor(128, 128, 128));
}

} // namespace quartzel
